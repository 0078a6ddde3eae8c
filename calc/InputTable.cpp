/*
 * Keeps the inputs of all calculations in one constant table and answers questions about it: which
 * row belongs to an id, a tool name or a record field, and which inputs a calculation reads. The
 * lookups hand out pointers and references into that table, so they stay valid for the whole run
 * and nobody frees them. Type 5 is the special case throughout: an input may have a second field
 * and second captions for it, which FieldOf chooses by calculation type and CaptionsAt by field. A
 * field of 0 means the record has no place for the input, and the searches guard against it.
 */
#include "calc/InputTable.h"

#include <algorithm>
#include <array>

#include "engine/CalcRecord.h"
#include "engine/Criterion.h"
#include "text/NumberRules.h"

namespace rezadiv {

namespace {

// The bits 1 to 4, so 2 + 4 + 8 + 16 = 30. Type 5 stays out, and a row it reads, such as the
// diameter, adds ReadByType(5) itself; bit 0 for all criteria is likewise added row by row.
constexpr Readers PipeTypes = ReadByType(1) | ReadByType(2) | ReadByType(3) | ReadByType(4);

// The calculation by all criteria reads every input of types 1 to 4 but the
// given surface temperature, which it sets itself.
constexpr std::array<InputRow, InputIdCount> Rows{{
    {.id = InputId::Air,
     .name = "air",
     .fileKey = "air",
     .toolUnit = "°C",
     .unit = "°C",
     .meaning = "air temperature",
     .captions = {" Температура воздуха (0С) =", "Температура воздуха",
                  "Температура окружающего воздуха (0С)"},
     .field = AirTemp,
     .start = InputStart{20, 0},
     .readers = PipeTypes | ReadByAll,
     .rule = InputRule::Temperature,
     .required = ReadByEvery},
    {.id = InputId::Diameter,
     .name = "diameter",
     .fileKey = "diameter",
     .toolUnit = "mm",
     .unit = "мм",
     .meaning = "outer pipe diameter (type 5: both pipes)",
     .captions = {" Диаметр трубопровода (мм) =", "Диаметр трубы", "Диаметр трубопровода (мм)"},
     .channelCaptions = {" Диаметры подающей и обратной трубы (мм) =", "Диаметр трубы",
                         "Диаметры подающего и обратного трубопроводов (мм)"},
     .field = PipeDiameter,
     .channelField = PairDiameter,
     .keptInMetres = true,
     .start = InputStart{108, 0},
     .readers = PipeTypes | ReadByType(5) | ReadByAll,
     .required = ReadByEvery},
    {.id = InputId::Coolant,
     .name = "coolant",
     .fileKey = "coolant",
     .toolUnit = "°C",
     .unit = "°C",
     .meaning = "coolant temperature",
     .captions = {" Температура теплоносителя (0С) =", "Температура теплоносителя",
                  "Температура теплоносителя (0С)"},
     .field = CoolantTemp,
     .start = InputStart{300, 0},
     .readers = ReadByType(1) | ReadByType(2) | ReadByType(3) | ReadByAll,
     .rule = InputRule::Temperature,
     .required = ReadByEvery},
    {.id = InputId::Surface,
     .name = "surface",
     .fileKey = "surface",
     .toolUnit = "°C",
     .unit = "°C",
     .meaning = "given surface temperature",
     .captions = {" Заданная температура на поверхности (0С) =", "Температура поверхности",
                  "Заданная температура на поверхности (0С)"},
     .field = GivenSurfaceTemp,
     .start = InputStart{20, 0},
     .readers = ReadByType(3),
     .rule = InputRule::Temperature,
     .required = ReadByEvery},
    {.id = InputId::Wall,
     .name = "wall",
     .fileKey = "wall",
     .toolUnit = "mm",
     .unit = "мм",
     .meaning = "pipe wall thickness",
     .captions = {" Толщина стенки трубопровода (мм) =", "Толщина стенки",
                  "Толщина стенки трубы (мм)"},
     .field = WallThickness,
     .start = InputStart{5, 1},
     .readers = ReadByType(4) | ReadByAll,
     // By all criteria the freezing check takes the wall of the start screen.
     .required = ReadByType(4)},
    {.id = InputId::Water,
     .name = "water",
     .fileKey = "water",
     .toolUnit = "°C",
     .unit = "°C",
     .meaning = "initial water temperature",
     .captions = {" Начальная температура воды (0С) =", "Температура воды",
                  "Начальная температура воды (0С)"},
     .field = WaterTemp,
     .start = InputStart{20, 0},
     .readers = ReadByType(4) | ReadByAll,
     .rule = InputRule::Temperature,
     .required = ReadByEvery},
    {.id = InputId::NoFlowHours,
     .name = "no-flow-hours",
     .fileKey = "no-flow-hours",
     .toolUnit = "h",
     .unit = "ч",
     .meaning = "time without flow",
     .captions = {" Время отсутствия движения (час) = ", "Время без движения воды",
                  "Заданное время прекращения движения воды (час)"},
     .field = NoFlowHours,
     .start = InputStart{20, 0},
     .readers = ReadByType(4) | ReadByAll,
     .required = ReadByEvery},
    {.id = InputId::Ground,
     .name = "ground",
     .fileKey = "ground",
     .toolUnit = "°C",
     .unit = "°C",
     .meaning = "ground temperature",
     .captions = {" Температура грунта (0С) =", "Температура грунта",
                  "Температура грунта или окружающего воздуха при глубине заложения менее 0,7м "
                  "(0С)"},
     .field = GroundTemp,
     .start = InputStart{5, 0},
     .readers = ReadByType(5),
     .rule = InputRule::Temperature,
     .required = ReadByEvery},
    {.id = InputId::GroundConductivity,
     .name = "ground-conductivity",
     .fileKey = "ground-conductivity",
     .toolUnit = "W/(m·°C)",
     .unit = "Вт/(м·°C)",
     .meaning = "ground conductivity",
     .captions = {" Коэффициент теплопроводности грунта (Вт/м 0С) =", "Теплопроводность грунта",
                  "Коэффициент теплопроводности грунта (м)"},
     .field = GroundConductivity,
     .start = InputStart{1.8, 1},
     .readers = ReadByType(5),
     .required = ReadByEvery},
    {.id = InputId::Depth,
     .name = "depth",
     .fileKey = "depth",
     .toolUnit = "m",
     .unit = "м",
     .meaning = "depth of the channel axis",
     .captions = {" Глубина заложения канала (м) =", "Глубина оси канала",
                  "Глубина заложения канала до оси канала (м)"},
     .field = ChannelDepth,
     .start = InputStart{2, 1},
     .readers = ReadByType(5),
     .required = ReadByEvery},
    {.id = InputId::Height,
     .name = "height",
     .fileKey = "height",
     .toolUnit = "m",
     .unit = "м",
     .meaning = "channel height",
     .captions = {" Высота канала (м) =", "Высота канала", "Высота канала (м)"},
     .field = ChannelHeight,
     .start = InputStart{0.555, 3},
     .readers = ReadByType(5),
     .required = ReadByEvery},
    {.id = InputId::Width,
     .name = "width",
     .fileKey = "width",
     .toolUnit = "m",
     .unit = "м",
     .meaning = "channel width",
     .captions = {" Ширина канала (м) =", "Ширина канала", "Ширина канала (м)"},
     .field = ChannelWidth,
     .start = InputStart{0.555, 3},
     .readers = ReadByType(5),
     .required = ReadByEvery},
    {.id = InputId::Supply,
     .name = "supply",
     .fileKey = "supply",
     .toolUnit = "°C",
     .unit = "°C",
     .meaning = "supply temperature",
     .captions = {" Температура в подающей трубе (0С) =", "Температура в подающей трубе",
                  "Температура теплоносителя в подающем трубопроводе (0С)"},
     .field = SupplyTemp,
     .start = InputStart{65, 0},
     .readers = ReadByType(5),
     .rule = InputRule::Temperature,
     .required = ReadByEvery},
    {.id = InputId::Return,
     .name = "return",
     .fileKey = "return",
     .toolUnit = "°C",
     .unit = "°C",
     .meaning = "return temperature",
     .captions = {" Температура в обратной трубе (0С) =", "Температура в обратной трубе",
                  "Температура теплоносителя в обратном трубопроводе (0С)"},
     .field = ReturnTemp,
     .start = InputStart{50, 0},
     .readers = ReadByType(5),
     .rule = InputRule::Temperature,
     .required = ReadByEvery},
    {.id = InputId::Humidity,
     .name = "humidity",
     .fileKey = "humidity",
     .toolUnit = "%",
     .unit = "%",
     .meaning = "relative humidity of the air",
     .captions = {" Относительная влажность воздуха (%) =", "Влажность воздуха",
                  "Относительная влажность окружающего воздуха (%)"},
     .field = Humidity,
     .start = InputStart{20, 0},
     .readers = ReadByType(2) | ReadByAll,
     .required = ReadByEvery},
    // The air of one criterion, over the site's figure and the pipe's air; no
    // screen has a box for it.
    {.id = InputId::AirNorms,
     .name = "air-norms",
     .fileKey = "air_norms",
     .toolUnit = "°C",
     .unit = "°C",
     .meaning = "air temperature of the norms",
     .captions = {"", "Температура воздуха для норм", ""},
     .standIn = CriterionAirStandIn,
     .readers = ReadByAll,
     .rule = InputRule::Temperature},
    {.id = InputId::AirSurface,
     .name = "air-surface",
     .fileKey = "air_surface",
     .toolUnit = "°C",
     .unit = "°C",
     .meaning = "air temperature of the surface temperature",
     .captions = {"", "Температура воздуха для поверхности", ""},
     .standIn = CriterionAirStandIn,
     .readers = ReadByAll,
     .rule = InputRule::Temperature},
    {.id = InputId::AirFreezing,
     .name = "air-freezing",
     .fileKey = "air_freezing",
     .toolUnit = "°C",
     .unit = "°C",
     .meaning = "air temperature against freezing",
     .captions = {"", "Температура воздуха против замерзания", ""},
     .standIn = CriterionAirStandIn,
     .readers = ReadByAll,
     .rule = InputRule::Temperature},
    // The medium the norms take where it is not the maximum: for a water
    // heat network the mean over the year. The surface temperature, the
    // vapour barrier and the product's range keep the coolant, the maximum.
    {.id = InputId::CoolantNorms,
     .name = "coolant-norms",
     .fileKey = "coolant_norms",
     .toolUnit = "°C",
     .unit = "°C",
     .meaning = "coolant temperature of the norms (of a water network: the mean of the year)",
     .captions = {"", "Температура теплоносителя для норм", ""},
     .standIn = "--coolant",
     .readers = ReadByAll,
     .rule = InputRule::Temperature},
    // The hours of the heating period of a pipe working only then; they
    // choose the table of the norms and count in the annual loss. No record
    // field holds them: the screens keep their hours option.
    {.id = InputId::HeatingHours,
     .name = "heating-hours",
     .fileKey = "heating_hours",
     .toolUnit = "h",
     .unit = "ч",
     .meaning = "hours of the heating period, for a pipe working only then",
     .captions = {"", "Продолжительность отопительного периода", ""},
     .standIn = "the site's heating period, days × 24",
     .readers = ReadByType(1) | ReadByType(5) | ReadByAll,
     .rule = InputRule::HoursOfYear},
    // K of the additional losses through the supports and fittings, over the
    // K of the pipe's supports; no screen has a box for it.
    {.id = InputId::LossK,
     .name = "loss-k",
     .fileKey = "loss_k",
     .toolUnit = "1 to 3",
     .unit = "",
     .meaning = "factor K of additional losses through supports (over --supports)",
     .captions = {"", "Коэффициент дополнительных потерь", ""},
     .standIn = "that of --supports",
     .readers = ReadByType(1) | ReadByType(5) | ReadByAll,
     .rule = InputRule::LossFactor},
}};

// A new input needs its enumerator, a row at the same place and a higher InputIdCount. Two swapped
// rows stop the build here. So does a row missing at the end: the array fills the gap with a
// zeroed row, whose id reads as Air, 0, and not as its own place.
static_assert(InIdOrder(std::span<const InputRow>(Rows)),
              "RowOf finds a row at the place of its id");

// The channel, type 5, lays a supply and a return pipe.
constexpr int ChannelType = static_cast<int>(Criterion::Channel);

}  // namespace

// A view of the constant table, not a copy; it may be kept as long as the program runs.
std::span<const InputRow> InputRows() {
    return Rows;
}

// Takes the id as the index, without a search or a range check: Wall is 4 and gives Rows[4]. The
// id must therefore be one of the enumerators, not a number cast from elsewhere.
const InputRow& RowOf(InputId id) {
    return Rows[static_cast<std::size_t>(id)];
}

// Compares the whole name, case included, and only the tool's name, not the project file's key:
// "air-norms" finds its row, while "air_norms" gives nullptr.
const InputRow* FindInputRow(std::string_view name) {
    return FindRowNamed<InputRow>(Rows, name);
}

// Tests one bit of the row's readers. The surface temperature has bit 3 alone, so it is true for 3
// and false for 0, all criteria. A number outside 0 to 5 is false before any bit is shifted.
bool IsReadBy(const InputRow& row, int calculation) {
    return RowIsReadBy(row, calculation);
}

// For type 5 the diameter gives PairDiameter, for the other types PipeDiameter. A row without a
// channel field falls back to its common one, as the ground temperature does. The result is 0 for
// an input the record does not hold, such as the heating hours.
int FieldOf(const InputRow& row, int calcType) {
    return calcType == ChannelType && row.channelField != 0 ? row.channelField : row.field;
}

// Goes the way back from FieldOf, without knowing the type: PipeDiameter and PairDiameter both
// lead to the diameter's row.
const InputRow* InputOfRecordField(int field) {
    const auto it = std::find_if(Rows.begin(), Rows.end(), [&](const InputRow& r) {
        // Rows without a channel field hold 0 there. Were field 0 let through, it would match the
        // first row, the air, instead of finding nothing.
        return field > 0 && (r.field == field || r.channelField == field);
    });
    return it == Rows.end() ? nullptr : &*it;
}

// The field alone decides, so a caller needs no calculation type. The test against 0 matters for
// rows without a channel field: 0 would equal their channelField and bring up their empty channel
// captions. A field that is not the row's own is not noticed and gets the common captions.
const InputCaptions& CaptionsAt(const InputRow& row, int field) {
    return field != 0 && field == row.channelField ? row.channelCaptions : row.captions;
}

// The list holds pointers into the table, so its entries can be kept after the vector is gone. A
// calculation number outside 0 to 5 gives an empty list, since no row counts as read by it.
std::vector<const InputRow*> InputsReadBy(int calcType) {
    std::vector<const InputRow*> inputs;
    for (const InputRow& row : Rows) {
        // Type 1 is among the readers of five rows: air, diameter, coolant, heating hours and K.
        // The last two have no record field, so three are left. All criteria, 0, keeps such rows,
        // because it also reads inputs that no record field holds, like the air of the norms.
        if (IsReadBy(row, calcType) && (calcType == 0 || FieldOf(row, calcType) != 0)) {
            inputs.push_back(&row);
        }
    }
    if (calcType != 0) {
        // Sorts by the field of this very type, so for type 5 the diameter takes its place by
        // PairDiameter and not by PipeDiameter. All criteria skips the sort: its inputs without a
        // field would all count as 0 and move to the front, out of the table's order.
        std::stable_sort(inputs.begin(), inputs.end(), [&](const InputRow* a, const InputRow* b) {
            return FieldOf(*a, calcType) < FieldOf(*b, calcType);
        });
    }
    return inputs;
}

// The decimals belong to the start value and not to the number's own digits: 0.555 is kept with 3,
// 108 with 0. An input without a start value gives an empty text, which keeps it apart from one
// that starts at 0.
std::string StartTextOf(const InputRow& row) {
    return row.start ? DecimalText(row.start->value, row.start->decimals) : std::string();
}

}  // namespace rezadiv
