/*
 * Looks up fixed texts by number in two constant tables, through one helper that checks the index.
 */
#include "report/ReportTexts.h"

#include <array>

namespace rezadiv {

namespace {

// The position is the calculation type, so the order must stay.
constexpr std::array<std::string_view, 6> TypeHeadings{
    "Программа расчетов тепловой изоляции\n с применением\nцилиндров из стекловолокна",
    "Расчет толщины изоляции\n по нормам плотности теплового потока",
    "Расчет толщины изоляции\n с целью предотвращения конденсации влаги\n на поверхности изоляции",
    "Расчет толщины изоляции\n по заданной температуре\n на поверхности изоляции",
    "Расчет толщины изоляции\n с целью предотвращения\n замерзания воды в трубопроводе",
    "Расчет толщины изоляции\n трубопроводов тепловых сетей\n двухтрубной канальной прокладки",
};

// The position is the picker's index; a seventh name will not compile until ReportRegionCount is
// raised.
constexpr std::array<std::string_view, ReportRegionCount> RegionNames{
    "Европейские районы", "Урал",           "Западная Сибирь",
    "Восточная Сибирь",   "Дальний Восток", "Районы Крайнего Севера",
};

template <typename Table>
std::string_view Entry(const Table& table, int index) {
    // The size is cast to int so that both comparisons are signed; -1 and 6 give an empty text.
    return index >= 0 && index < static_cast<int>(table.size()) ? table[index] : std::string_view{};
}

}  // namespace

std::string_view ReportTypeHeading(int calcType) {
    return Entry(TypeHeadings, calcType);
}

std::string_view ReportRegionName(int index) {
    return Entry(RegionNames, index);
}

}  // namespace rezadiv
