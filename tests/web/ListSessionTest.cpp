// The page's pipe list: every change a step that undoes and redoes to the
// same file, the length asked of a new row, one row recomputed per edit, and
// the list with its history kept and given back whole.
#include "web/ListSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "document/ProjectColumns.h"

namespace rezadiv::web {
namespace {

using Json = nlohmann::json;

// Three pipes, the second of them at a channel.
constexpr const char* ThreePipes = R"({
  "format": "rezadiv-project", "version": 2,
  "object": "Котельная", "designer": "Иванов", "checker": "Петров",
  "pipes": [
    {"mark": "Т1", "description": "Подача", "length_m": 48, "calculation": "all",
     "values": {"air": -5, "diameter": 159, "coolant": 130},
     "location": "outdoors", "cover": "metal", "region": 0},
    {"mark": "К1", "description": "Канал", "length_m": 12, "calculation": 5,
     "values": {"diameter": 108, "supply": 150, "return": 70}},
    {"mark": "Т3", "description": "ГВС", "length_m": 36, "calculation": "all",
     "values": {"air": 18, "diameter": 57, "coolant": 65},
     "location": "indoors", "cover": "non-metal", "region": 0}
  ]
})";

std::size_t Place(const ProjectColumn& column) {
    return static_cast<std::size_t>(&column - ProjectColumns().data());
}
std::size_t Place(ColumnKind kind) {
    return Place(ColumnOf(kind));
}
std::size_t Place(InputId input) {
    return Place(*InputColumn(input));
}

std::size_t PlaceOfCaption(std::string_view caption) {
    const auto columns = ProjectColumns();
    return static_cast<std::size_t>(
        std::find_if(columns.begin(), columns.end(),
                     [&](const ProjectColumn& c) { return c.caption == caption; }) -
        columns.begin());
}

Json Ask(ListSession& session, const Json& command) {
    return Json::parse(session.Handle(command.dump()));
}

std::string Saved(ListSession& session) {
    return Ask(session, {{"op", "save"}})["text"].get<std::string>();
}

ListSession Opened() {
    ListSession session;
    Ask(session, {{"op", "open"}, {"text", ThreePipes}});
    return session;
}

std::string Cell(ListSession& session, std::size_t row, std::size_t column) {
    const Json rows = Ask(session, {{"op", "rows"}, {"from", row}, {"count", 1}});
    return rows["rows"][0]["cells"][column].get<std::string>();
}

struct StepCase {
    const char* name;
    Json command;
    const char* undoText;
    std::size_t rowsAfter;
};

void PrintTo(const StepCase& c, std::ostream* os) {
    *os << c.name;
}

class EveryChange : public testing::TestWithParam<StepCase> {};

// Each change goes into the history under the desktop's name; undone, the
// list saves byte for byte as before; made again, as after the change.
TEST_P(EveryChange, UndoesToTheSameFileAndRedoesToTheChangedOne) {
    const StepCase& c = GetParam();
    ListSession session = Opened();
    const std::string before = Saved(session);
    const Json done = Ask(session, c.command);
    ASSERT_FALSE(done.contains("error")) << done.dump();
    EXPECT_EQ(done["undo"], c.undoText);
    EXPECT_EQ(done["count"], c.rowsAfter);
    EXPECT_TRUE(done["modified"].get<bool>());
    const std::string after = Saved(session);
    ASSERT_NE(after, before);

    const Json undone = Ask(session, {{"op", "undo"}});
    EXPECT_EQ(undone["count"], 3u);
    EXPECT_EQ(undone["redo"], c.undoText);
    EXPECT_FALSE(undone["modified"].get<bool>());
    EXPECT_EQ(Saved(session), before);

    Ask(session, {{"op", "redo"}});
    EXPECT_EQ(Saved(session), after);
}

INSTANTIATE_TEST_SUITE_P(
    ListSession, EveryChange,
    testing::Values(
        StepCase{"EditOfACell",
                 {{"op", "edit"}, {"row", 0}, {"column", Place(InputId::Diameter)}, {"text", "219"}},
                 "изменение «Диаметр трубы, мм»", 3},
        StepCase{"ClearOfInputs",
                 {{"op", "clear"}, {"rows", {0, 2}},
                  {"columns", {Place(ColumnKind::Mark), Place(InputId::Air)}}},
                 "удаление содержимого ячеек", 3},
        StepCase{"RowAddedWithItsLength",
                 {{"op", "insert"}, {"row", 1}, {"length", "7,5"}}, "добавление строки", 4},
        StepCase{"ScreenAddedWithItsLength",
                 {{"op", "add"},
                  {"request", {{"type", 1}, {"values", {{"air", "5"}, {"coolant", "150"}, {"diameter", "57"}}}}},
                  {"length", "12"}},
                 "добавление строки из расчета", 4},
        StepCase{"RemovalOfRowsApart", {{"op", "remove"}, {"rows", {2, 0}}}, "удаление строк", 1},
        StepCase{"RemovalOfOneRow", {{"op", "remove"}, {"rows", {1}}}, "удаление строки", 2},
        StepCase{"DuplicateBelowTheLast", {{"op", "duplicate"}, {"rows", {0, 1}}},
                 "дублирование строки", 5},
        StepCase{"MoveDown", {{"op", "move"}, {"row", 0}, {"step", 1}}, "перемещение строки", 3},
        StepCase{"PasteOverAndBelow",
                 {{"op", "paste"}, {"row", 2},
                  {"columns", {Place(ColumnKind::Mark), Place(ColumnKind::Description)}},
                  {"text", "А1\tпервая\r\nА2\tвторая\r\n"}},
                 "вставка ячеек", 4},
        StepCase{"HeaderTexts",
                 {{"op", "header"}, {"object", "Сети"}, {"designer", "Иванов"}, {"checker", "Петров"}},
                 "изменение заголовка", 3},
        StepCase{"SiteOfAListWithRows", {{"op", "site"}, {"site", 1}},
                 "изменение пункта строительства", 3},
        StepCase{"DateOfTheTitleBlock",
                 {{"op", "title"}, {"key", "approver_date"}, {"text", "16.01.2027"}},
                 "изменение заголовка", 3}),
    [](const testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

// A field of the title block is refused as the desktop's header refuses it
// and changes nothing; one taken stands in the summary's header by its key.
TEST(ListSession, TheTitleBlocksFieldsAreRefusedByTheirRulesOrShownByTheirKeys) {
    ListSession session = Opened();
    const std::string before = Saved(session);
    const struct {
        const char* key;
        const char* text;
        const char* error;
    } refused[] = {
        {"designer_date", "31.02.2027", "Дата (Разработал): нужна дата в виде ДД.ММ.ГГГГ"},
        {"stage", "РП", "Стадия: нужна стадия «П», «Р» или пусто"},
        {"object", "Сети", "Нет такого поля заголовка"},
    };
    for (const auto& c : refused) {
        const Json answer = Ask(session, {{"op", "title"}, {"key", c.key}, {"text", c.text}});
        EXPECT_EQ(answer["error"], c.error) << c.key;
    }
    EXPECT_EQ(Saved(session), before);
    const Json taken = Ask(session, {{"op", "title"}, {"key", "stage"}, {"text", "П"}});
    EXPECT_EQ(taken["header"]["title"]["stage"], "П");
    EXPECT_EQ(taken["header"]["title"]["designer"], "Иванов");
    EXPECT_EQ(taken["header"]["title"]["organisation"], "");
}

TEST(ListSession, ANewRowIsRefusedWithTheLengthRuleAndNothingChanges) {
    ListSession session = Opened();
    const std::string before = Saved(session);
    for (const char* length : {"", "много", "-3"}) {
        for (const char* op : {"insert", "add"}) {
            const Json refused = Ask(session, {{"op", op}, {"length", length},
                                               {"request", {{"type", 1}}}});
            ASSERT_TRUE(refused.contains("error")) << op << " " << length;
            EXPECT_NE(refused["error"].get<std::string>().find("Длина"), std::string::npos)
                << refused["error"];
        }
    }
    EXPECT_EQ(Saved(session), before);
    EXPECT_EQ(Ask(session, {{"op", "summary"}})["undo"], "");
}

// The screen's pipe joins with the length asked and is calculated at the
// list's site: 12 m take ten cylinders of 1,2 m, and the totals count them.
TEST(ListSession, AScreenPipeJoinsWithItsLengthAtTheListsSite) {
    ListSession session;
    const Json site = Ask(session, {{"op", "site"}, {"site", 1}});
    EXPECT_EQ(site["undo"], "") << "a site chosen for an empty list is no step";
    const Json added = Ask(session, {{"op", "add"},
                                     {"request", {{"type", 1}, {"values", {{"air", "5"}, {"coolant", "150"}, {"diameter", "57"}}}}},
                                     {"length", "12"}});
    ASSERT_FALSE(added.contains("error")) << added.dump();
    EXPECT_EQ(added["touched"], Json::array({0}));
    EXPECT_EQ(added["header"]["site_id"], 1);
    EXPECT_EQ(Cell(session, 0, Place(ColumnKind::Length)), "12");
    EXPECT_EQ(Cell(session, 0, Place(ColumnKind::CylinderCount)), "10");
    const Json last = added["totals"].back();
    EXPECT_EQ(last[0], "Итого");
    EXPECT_NE(std::find(last.begin(), last.end(), "10"), last.end()) << last.dump();
}

// A list of no site takes the screen's with its pipe, in one step; a list
// at its own site keeps it, and the pipe is calculated there.
TEST(ListSession, AListWithoutASiteTakesTheScreensWithItsPipe) {
    const Json add{{"op", "add"},
                   {"request", {{"type", 4}, {"values", {{"diameter", "108"}, {"wall", "4"}}}, {"site", 282}}},
                   {"length", "6"}};
    ListSession bare;
    const Json added = Ask(bare, add);
    ASSERT_FALSE(added.contains("error")) << added.dump();
    EXPECT_EQ(added["header"]["site_id"], 282);
    EXPECT_EQ(Cell(bare, 0, PlaceOfCaption("Воздух против замерзания")), "−23 (Москва)");
    const Json undone = Ask(bare, {{"op", "undo"}});
    EXPECT_EQ(undone["count"], 0u);
    EXPECT_TRUE(undone["header"]["site_id"].is_null());

    ListSession atItsSite;
    Ask(atItsSite, {{"op", "site"}, {"site", 1}});
    EXPECT_EQ(Ask(atItsSite, add)["header"]["site_id"], 1);
}

// An edit of one cell of a long list computes that row alone, and the
// answer carries that row, not the list.
TEST(ListSession, AnEditOfALongListRecomputesAndAnswersOneRow) {
    ListSession session;
    std::string pipes;
    for (int i = 0; i < 1000; ++i) {
        pipes += std::string(i ? "," : "") +
                 R"({"mark": "Т", "length_m": 6, "calculation": "all", "values": {"air": -5, "diameter": 159, "coolant": 130}, "location": "outdoors", "cover": "metal", "region": 0})";
    }
    Ask(session, {{"op", "open"},
                  {"text", R"({"format": "rezadiv-project", "version": 2, "pipes": [)" + pipes + "]}"}});
    const std::size_t computed = session.GetProject().ComputeCount();
    const Json edited =
        Ask(session, {{"op", "edit"}, {"row", 500}, {"column", Place(ColumnKind::Length)}, {"text", "12"}});
    EXPECT_EQ(session.GetProject().ComputeCount(), computed + 1);
    ASSERT_EQ(edited["changed"].size(), 1u);
    EXPECT_EQ(edited["changed"][0]["index"], 500);
    EXPECT_EQ(edited["changed"][0]["cells"][Place(ColumnKind::Length)], "12");
    EXPECT_FALSE(edited.contains("rows"));
    EXPECT_FALSE(edited.contains("reshaped"));
    Ask(session, {{"op", "undo"}});
    EXPECT_EQ(session.GetProject().ComputeCount(), computed + 2);
}

// Saved, the list is unmodified until a step leads away from it; undone
// past it and changed otherwise, no undo leads back to it.
TEST(ListSession, TheSavedListIsKnownThroughUndoAndRedo) {
    ListSession session = Opened();
    const Json edit{{"op", "edit"}, {"row", 0}, {"column", Place(ColumnKind::Mark)}, {"text", "Х"}};
    const auto modified = [&] { return Ask(session, {{"op", "summary"}})["modified"].get<bool>(); };
    Ask(session, edit);
    Ask(session, {{"op", "saved"}});
    EXPECT_FALSE(modified());
    Ask(session, {{"op", "undo"}});
    EXPECT_TRUE(modified());
    Ask(session, {{"op", "redo"}});
    EXPECT_FALSE(modified());
    Ask(session, {{"op", "undo"}});
    Ask(session, {{"op", "move"}, {"row", 0}, {"step", 1}});
    Ask(session, {{"op", "undo"}});
    EXPECT_TRUE(modified());
}

// The page keeps the list and its history in the browser and gives them
// back: the restored list undoes as the first would have.
TEST(ListSession, TheStateGivesBackTheListAndItsHistory) {
    ListSession first = Opened();
    Ask(first, {{"op", "remove"}, {"rows", {1}}});
    Ask(first, {{"op", "edit"}, {"row", 0}, {"column", Place(ColumnKind::Mark)}, {"text", "Х"}});
    Ask(first, {{"op", "undo"}});
    const std::string state = Ask(first, {{"op", "state"}})["text"].get<std::string>();

    ListSession second;
    const Json restored = Ask(second, {{"op", "restore"}, {"state", state}});
    EXPECT_EQ(restored["undo"], "удаление строки");
    EXPECT_EQ(restored["redo"], "изменение «Марка»");
    EXPECT_TRUE(restored["modified"].get<bool>());
    EXPECT_EQ(Saved(second), Saved(first));
    Ask(second, {{"op", "redo"}});
    EXPECT_EQ(Cell(second, 0, Place(ColumnKind::Mark)), "Х");
    Ask(second, {{"op", "undo"}});
    Ask(second, {{"op", "undo"}});
    ListSession fresh = Opened();
    EXPECT_EQ(Saved(second), Saved(fresh));
}

// A kept history that does not fit the list it comes with is dropped, never applied.
TEST(ListSession, AHistoryOfAnotherListIsDropped) {
    ListSession session;
    const Json state{
        {"project", R"({"format": "rezadiv-project", "version": 2, "pipes": []})"},
        {"history",
         {{"undo", {{{"text", "удаление строки"},
                     {"edits", {{{"kind", "remove"}, {"places", {5}},
                                 {"file", R"({"format": "rezadiv-project", "version": 2, "pipes": []})"}}}}}}},
          {"redo", Json::array()},
          {"saved", 0}}}};
    EXPECT_EQ(Ask(session, {{"op", "restore"}, {"state", state.dump()}})["undo"], "удаление строки");
    const Json undone = Ask(session, {{"op", "undo"}});
    EXPECT_EQ(undone["count"], 0u);
    EXPECT_EQ(undone["undo"], "");
    EXPECT_TRUE(Ask(session, {{"op", "restore"}, {"state", "не JSON"}}).contains("error"));
}

TEST(ListSession, APasteWithABadCellNamesItsRowAndChangesNothing) {
    ListSession session = Opened();
    const std::string before = Saved(session);
    const Json refused = Ask(session, {{"op", "paste"}, {"row", 0},
                                       {"columns", {Place(ColumnKind::Mark), Place(InputId::Diameter)}},
                                       {"text", "А1\t57\r\nА2\tтолстая\r\n"}});
    ASSERT_TRUE(refused.contains("error"));
    EXPECT_EQ(refused["error"].get<std::string>().rfind("Вставка не выполнена.\n", 0), 0u);
    EXPECT_NE(refused["error"].get<std::string>().find("2"), std::string::npos);
    EXPECT_EQ(Saved(session), before);
}

// Copied as a spreadsheet takes it: a tab between cells, CR LF after each
// row, and an input left to its start value empty.
TEST(ListSession, CopiedCellsAreTabSeparatedWithStartValuesEmpty) {
    ListSession session = Opened();
    const Json copied = Ask(session, {{"op", "copy"}, {"rows", {2, 0}},
                                      {"columns", {Place(ColumnKind::Mark), Place(ColumnKind::Length),
                                                   Place(InputId::LossK)}}});
    EXPECT_EQ(copied["text"], "Т1\t48\t\r\nТ3\t36\t\r\n");
}

}  // namespace
}  // namespace rezadiv::web
