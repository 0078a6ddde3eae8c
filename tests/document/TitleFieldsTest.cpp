// The title block's fields: their dates, the project file's keys for them,
// and the protocol's content that every writer draws the block from.
#include <gtest/gtest.h>

#include "document/ProjectJson.h"
#include "document/ProtocolBuilder.h"
#include "document/TitleFields.h"

namespace rezadiv {
namespace {

struct DateCase {
    const char* text;
    bool date;
};

class SigningDateTest : public ::testing::TestWithParam<DateCase> {};

TEST_P(SigningDateTest, IsARealDateWrittenDayMonthYear) {
    EXPECT_EQ(IsSigningDate(GetParam().text), GetParam().date) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Cases, SigningDateTest,
                         ::testing::Values(DateCase{"11.01.2027", true},
                                           DateCase{"29.02.2028", true},  // a leap year
                                           DateCase{"29.02.2000", true},
                                           DateCase{"29.02.2027", false},
                                           DateCase{"29.02.1900", false},
                                           DateCase{"31.04.2027", false},
                                           DateCase{"00.01.2027", false},
                                           DateCase{"01.13.2027", false},
                                           DateCase{"1.01.2027", false},
                                           DateCase{"2027-01-11", false},
                                           DateCase{"11.01.27", false},
                                           DateCase{"11,01,2027", false},
                                           DateCase{"", false}));

// A file of the program before the title block: its header as it was,
// every new field empty, and written again to the same bytes.
constexpr const char* OlderFile = R"({
  "format": "rezadiv-project",
  "version": 2,
  "object": "Котельная",
  "designer": "Иванов И. И.",
  "checker": "Петров П. П.",
  "site": 282,
  "pipes": []
}
)";

TEST(TitleFieldsFile, AnOlderFileOpensWithoutThem) {
    const ProjectFileRead read = ParseProjectJson(OlderFile);
    ASSERT_TRUE(read.file) << read.error;
    EXPECT_EQ(read.file->header, (ProjectHeader{"Котельная", "Иванов И. И.", "Петров П. П.", 282}));
    EXPECT_EQ(ProjectJsonText(read.file->header, {}), OlderFile);
}

ProjectHeader FullHeader() {
    ProjectHeader h{"Котельная", "Иванов И. И.", "Петров П. П."};
    h.organisation = "ООО «Теплопроект»";
    h.designation = "2027-015-ТС";
    h.stage = "Р";
    h.designerDate = "11.01.2027";
    h.checkerDate = "12.01.2027";
    h.normController = "Сидорова А. В.";
    h.normControlDate = "13.01.2027";
    h.approver = "Кузнецов В. Н.";
    h.approverDate = "14.01.2027";
    return h;
}

constexpr const char* FullHeaderFile = R"({
  "format": "rezadiv-project",
  "version": 2,
  "object": "Котельная",
  "designer": "Иванов И. И.",
  "checker": "Петров П. П.",
  "organisation": "ООО «Теплопроект»",
  "designation": "2027-015-ТС",
  "stage": "Р",
  "designer_date": "11.01.2027",
  "checker_date": "12.01.2027",
  "norm_controller": "Сидорова А. В.",
  "norm_control_date": "13.01.2027",
  "approver": "Кузнецов В. Н.",
  "approver_date": "14.01.2027",
  "pipes": []
}
)";

// The fields make the file version 2 (version 1 has no place for them),
// and read back as they were written.
TEST(TitleFieldsFile, RoundTripsEveryField) {
    EXPECT_EQ(ProjectJsonText(FullHeader(), {}), FullHeaderFile);
    const ProjectFileRead read = ParseProjectJson(FullHeaderFile);
    ASSERT_TRUE(read.file) << read.error;
    EXPECT_EQ(read.file->header, FullHeader());
}

// One field alone is written, the empty ones are not.
TEST(TitleFieldsFile, WritesOnlyTheFieldsThatHoldAText) {
    ProjectHeader h;
    h.stage = "П";
    EXPECT_EQ(ProjectJsonText(h, {}), R"({
  "format": "rezadiv-project",
  "version": 2,
  "object": "",
  "designer": "",
  "checker": "",
  "stage": "П",
  "pipes": []
}
)");
}

struct RefusedCase {
    const char* name;
    const char* fields;
    int version;
    const char* error;
};

class TitleFieldsRefused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(TitleFieldsRefused, NamesTheFieldAndItsRule) {
    const std::string text = R"({"format": "rezadiv-project", "version": )" +
                             std::to_string(GetParam().version) + ", " + GetParam().fields +
                             R"(, "pipes": []})";
    const ProjectFileRead read = ParseProjectJson(text);
    EXPECT_FALSE(read.file);
    EXPECT_EQ(read.error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TitleFieldsRefused,
    ::testing::Values(
        RefusedCase{"NotADate", R"("checker_date": "31.02.2027")", 2,
                    "Поле \"checker_date\" (Дата (Проверил)): нужна дата в виде ДД.ММ.ГГГГ"},
        RefusedCase{"DateOfAnotherForm", R"("approver_date": "2027-01-14")", 2,
                    "Поле \"approver_date\" (Дата (Утвердил)): нужна дата в виде ДД.ММ.ГГГГ"},
        RefusedCase{"AnotherStage", R"("stage": "РП")", 2,
                    "Поле \"stage\" (Стадия): нужна стадия «П», «Р» или пусто"},
        RefusedCase{"NotAText", R"("organisation": 5)", 2,
                    "Поле \"organisation\" должно быть строкой"},
        RefusedCase{"InVersionOne", R"("designation": "2027-015")", 1,
                    "Поле \"designation\" хранит только версия 2 файла"}),
    [](const auto& info) { return info.param.name; });

TEST(TitleFieldsRule, RefusesTheFirstBadFieldOfAHeaderByItsCaption) {
    ProjectHeader h = FullHeader();
    EXPECT_EQ(TitleFieldsRefusal(h), std::nullopt);
    h.normControlDate = "13.1.2027";
    EXPECT_EQ(TitleFieldsRefusal(h), "Дата (Н. контр.): нужна дата в виде ДД.ММ.ГГГГ");
}

// A field found by its file key, as the page's header names it, refuses a
// text by its caption and its rule; a text field takes any text.
struct KeyedCase {
    const char* key;
    const char* text;
    std::optional<std::string> refusal;
};

TEST(TitleFieldsRule, AFieldFoundByItsFileKeyRefusesByItsCaption) {
    const KeyedCase cases[] = {
        {"designer_date", "31.02.2027", "Дата (Разработал): нужна дата в виде ДД.ММ.ГГГГ"},
        {"designer_date", "29.02.2028", std::nullopt},
        {"approver_date", "1.1.2027", "Дата (Утвердил): нужна дата в виде ДД.ММ.ГГГГ"},
        {"stage", "Э", "Стадия: нужна стадия «П», «Р» или пусто"},
        {"stage", "", std::nullopt},
        {"organisation", "31.02.2027", std::nullopt},
    };
    for (const KeyedCase& c : cases) {
        const TitleField* field = FindTitleFieldByKey(c.key);
        ASSERT_NE(field, nullptr) << c.key;
        EXPECT_EQ(field->fileKey, c.key);
        EXPECT_EQ(TitleFieldRefusal(*field, c.text), c.refusal) << c.key << " " << c.text;
    }
    EXPECT_EQ(FindTitleFieldByKey("object"), nullptr);
    EXPECT_EQ(FindTitleFieldByKey(""), nullptr);
}

// The protocol of a list carries the header's block: the signers in the
// block's order with their dates, the object in full, the document's name.
TEST(TitleFieldsProtocol, TheBuilderPutsTheHeadersFieldsIntoTheContent) {
    Project project(FullHeader(), {});
    const ProtocolContent content = ProjectProtocol(project, "20.01.2027");
    const ProtocolTitleBlock& block = content.titleBlock;
    EXPECT_EQ(block.organisation, "ООО «Теплопроект»");
    EXPECT_EQ(block.designation, "2027-015-ТС");
    EXPECT_EQ(block.stage, "Р");
    EXPECT_EQ(block.object, "Котельная");
    EXPECT_EQ(block.documentName, "Расчет толщины тепловой изоляции трубопроводов");
    EXPECT_EQ(block.signers,
              (std::vector<ProtocolSigner>{{"Разраб.", "Иванов И. И.", "11.01.2027"},
                                           {"Пров.", "Петров П. П.", "12.01.2027"},
                                           {"Н. контр.", "Сидорова А. В.", "13.01.2027"},
                                           {"Утв.", "Кузнецов В. Н.", "14.01.2027"}}));
    // The date of printing stays the header's.
    EXPECT_EQ(content.date, "20.01.2027");
}

}  // namespace
}  // namespace rezadiv
