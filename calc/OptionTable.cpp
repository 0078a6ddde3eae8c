/*
 * Keeps the options of all calculations in one constant table, with their words, captions and
 * readers, and finds rows by id or tool name. Where an option is a plain yes or no, its row points
 * to the flag in OptionChoices that holds it, so code can walk the table and read or set flags
 * without naming them. OptionsAsReadBy does so to force the flags a calculation reads always set.
 */
#include "calc/OptionTable.h"

#include <algorithm>
#include <array>

#include "calc/KeyedRows.h"

namespace rezadiv {

namespace {

// The calculation by all criteria reads every option of the single pipes.
constexpr Readers SinglePipes = ReadByType(1) | ReadByType(2) | ReadByType(3) | ReadByAll;
// Bits 0, 1 and 5: all criteria, the norms and the channel.
constexpr Readers NormsAndChannel = ReadByType(1) | ReadByType(5) | ReadByAll;

// In each pair of words the first is for the flag set: "indoors" goes with indoors being true,
// "outdoors" with false. Swapping a pair turns the option's meaning round without any error.
// Region and supports have more than two values, so they have neither words nor a flag.
constexpr std::array<OptionRow, OptionIdCount> Rows{{
    {.id = OptionId::Location,
     .name = "location",
     .fileKey = "location",
     .meaning = "where the pipe lies",
     .words = {"indoors", "outdoors"},
     .screen = {"Расположение\nв помещении", "Расположение\nна открытом воздухе"},
     .listCaption = "Расположение",
     .list = {"в помещении", "на открытом воздухе"},
     .report = {"В помещении", "На открытом воздухе"},
     .choice = &OptionChoices::indoors,
     .readers = SinglePipes,
     .alwaysSetBy = ReadByType(2)},
    {.id = OptionId::Cover,
     .name = "cover",
     .fileKey = "cover",
     .meaning = "cover layer of the insulation",
     .words = {"metal", "non-metal"},
     .screen = {"Покрытие\nметалл", "Покрытие\nнеметалл"},
     .listCaption = "Покрытие",
     .list = {"металл", "неметалл"},
     .report = {"Металл", "Неметаллическое"},
     .choice = &OptionChoices::metalCover,
     .readers = SinglePipes},
    {.id = OptionId::Hours,
     .name = "hours",
     .fileKey = "hours",
     .meaning = "operating hours a year",
     .words = {"over-5000", "up-to-5000"},
     .screen = {"Число часов работы\nсвыше 5000 в год", "Число часов работы\nне более 5000 в год"},
     .listCaption = "Часов работы в год",
     .list = {"свыше 5000", "не более 5000"},
     .report = {"свыше 5000 часов", "не более 5000 часов"},
     .choice = &OptionChoices::over5000Hours,
     .readers = NormsAndChannel},
    {.id = OptionId::Region,
     .name = "region",
     .fileKey = "region",
     .meaning = "region of the regional coefficient",
     .listCaption = "Район",
     .readers = NormsAndChannel},
    {.id = OptionId::Season,
     .name = "season",
     .fileKey = "season",
     .meaning = "the pipe works only in the heating period, or all year",
     .words = {"heating-season", "year-round"},
     .screen = {"Работает в отопительный период", "Работает круглый год"},
     .listCaption = "Период работы",
     .list = {"отопительный период", "круглый год"},
     .choice = &OptionChoices::heatingSeason,
     .readers = NormsAndChannel},
    {.id = OptionId::ServiceZone,
     .name = "service-zone",
     .fileKey = "service_zone",
     .meaning = "the pipe lies in a working or service zone",
     .words = {"yes", "no"},
     .listCaption = "В зоне обслуживания",
     .list = {"да", "нет"},
     .choice = &OptionChoices::serviceZone,
     .readers = ReadByAll},
    // Several words of its own (SupportsItems), as the region has its items.
    {.id = OptionId::Supports,
     .name = "supports",
     .fileKey = "supports",
     .meaning = "supports of the pipe, which give K of additional losses",
     .listCaption = "Опоры",
     .readers = NormsAndChannel},
}};

static_assert(InIdOrder(std::span<const OptionRow>(Rows)),
              "RowOf finds a row at the place of its id");

}  // namespace

std::span<const OptionRow> OptionRows() {
    return Rows;
}

const OptionRow& RowOf(OptionId id) {
    // No range check: the id must be an enumerator, and the order checked above makes it the right
    // index.
    return Rows[static_cast<std::size_t>(id)];
}

const OptionRow* FindOptionRow(std::string_view name) {
    return FindRowNamed<OptionRow>(Rows, name);
}

bool IsReadBy(const OptionRow& row, int calculation) {
    return RowIsReadBy(row, calculation);
}

bool IsAlwaysSetBy(const OptionRow& row, int calculation) {
    // IsReadBy comes first because it also turns away numbers outside 0 to 5, which must not reach
    // the shift in ReadByType.
    return IsReadBy(row, calculation) && (row.alwaysSetBy & ReadByType(calculation)) != 0;
}

OptionChoices OptionsAsReadBy(int calculation, OptionChoices options) {
    for (const OptionRow& row : Rows) {
        // The null test keeps region and supports from being written through an empty member
        // pointer. For type 2 the location becomes indoors even when outdoors was handed in; for
        // all criteria, 0, it stays as given. The caller's own options do not change, since a copy
        // is worked on.
        if (row.choice != nullptr && IsAlwaysSetBy(row, calculation)) {
            options.*row.choice = true;
        }
    }
    return options;
}

}  // namespace rezadiv
