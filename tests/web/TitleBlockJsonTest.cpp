// The page's particulars of its calculations' protocols: read into the
// header by the fields' keys, refused as the desktop's dialog refuses them.
#include "web/TitleBlockJson.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <variant>

namespace rezadiv::web {
namespace {

using Json = nlohmann::ordered_json;

TEST(TitleHeaderOf, ReadsTheObjectAndEveryFieldByItsKey) {
    const auto read = TitleHeaderOf(Json::parse(R"({
      "object": "Котельная № 5", "organisation": "ООО «Теплосеть-Проект»",
      "designation": "2027-044-ТИ", "stage": "Р", "designer": "Смирнов С. С.",
      "designer_date": "20.01.2027", "checker": "Орлова Е. А.", "approver_date": "29.02.2028",
      "unknown": "x", "checker_date": 12})"));
    // Without this stop a refusal would make std::get throw, and the test would end without naming
    // the alternative that was wrong. That a header comes back also shows that the unknown key
    // refuses nothing.
    ASSERT_TRUE(std::holds_alternative<ProjectHeader>(read));
    const ProjectHeader& header = std::get<ProjectHeader>(read);
    EXPECT_EQ(header.object, "Котельная № 5");
    EXPECT_EQ(header.organisation, "ООО «Теплосеть-Проект»");
    EXPECT_EQ(header.designation, "2027-044-ТИ");
    EXPECT_EQ(header.stage, "Р");
    EXPECT_EQ(header.designer, "Смирнов С. С.");
    EXPECT_EQ(header.designerDate, "20.01.2027");
    EXPECT_EQ(header.checker, "Орлова Е. А.");
    // 2028 is a leap year, so 29 February is a real date and is taken, whereas 31.02.2027 is
    // refused in the next test.
    EXPECT_EQ(header.approverDate, "29.02.2028");
    // A value that is no text is none.
    EXPECT_EQ(header.checkerDate, "");
}

TEST(TitleHeaderOf, RefusesTheFirstFieldItsRuleRefuses) {
    // Each title must yield the text alternative. In the second row both dates break the rule,
    // 1.1.2027 for want of two-digit day and month, yet only the designer's is named. The last row
    // is valid JSON but an array, so it is refused as a whole and no field is named.
    const struct {
        const char* title;
        const char* refusal;
    } cases[] = {
        {R"({"checker_date": "31.02.2027"})", "Дата (Проверил): нужна дата в виде ДД.ММ.ГГГГ"},
        {R"({"designer_date": "1.1.2027", "checker_date": "завтра"})",
         "Дата (Разработал): нужна дата в виде ДД.ММ.ГГГГ"},
        {R"({"stage": "Э"})", "Стадия: нужна стадия «П», «Р» или пусто"},
        {R"(["designer"])", "Неверные реквизиты"},
    };
    for (const auto& c : cases) {
        const auto read = TitleHeaderOf(Json::parse(c.title));
        ASSERT_TRUE(std::holds_alternative<std::string>(read)) << c.title;
        EXPECT_EQ(std::get<std::string>(read), c.refusal) << c.title;
    }
}

TEST(TitleFieldsJson, NamesTheObjectBesideTheFields) {
    const Json facts = TitleFieldsJson();
    EXPECT_EQ(facts["object"], Json::parse(R"({"key": "object", "caption": "Объект"})"));
    // The count is exact, so a field added to the title block or dropped from it must be changed
    // here as well.
    EXPECT_EQ(facts["fields"].size(), 11u);
}

}  // namespace
}  // namespace rezadiv::web
