#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/AnnualLoss.h"
#include "calc/CalcOutcome.h"
#include "calc/Governing.h"
#include "calc/OtherCriteria.h"
#include "calc/PipeInputs.h"
#include "calc/PipeProduct.h"

namespace rezadiv {

// The title of the list wherever it is written: a sheet, a workbook, a PDF.
inline constexpr const char* ProjectListTitleText = "Ведомость тепловой изоляции трубопроводов";

// The lines above and below the list of an object.
struct ProjectHeader {
    std::string object;
    std::string designer;  // "Выполнил", the title block's "Разработал"
    std::string checker;   // "Проверил"
    // The building site: the id of a climate station, or none.
    std::optional<int> site{};
    // The title block's fields (document/TitleFields.h), each may be empty;
    // a date of signing is "ДД.ММ.ГГГГ".
    std::string organisation{};
    std::string designation{};  // the design's "шифр"
    std::string stage{};        // "П", "Р"
    std::string designerDate{};
    std::string checkerDate{};
    std::string normController{};  // "Н. контр."
    std::string normControlDate{};
    std::string approver{};  // "Утвердил"
    std::string approverDate{};

    bool operator==(const ProjectHeader&) const = default;
};

// One pipe of the list as the designer enters it. A row keeps every input it
// was given whatever its calculation; the calculation only decides which of
// them it reads, so changing it and back loses nothing.
struct PipeRow {
    std::string mark;  // "Т1-3"
    std::string description;
    double lengthM = 0.0;
    Calculation calculation = Calculation::AllCriteria;
    PipeInputs inputs;
    // The hours of the heating period of a pipe working only then: they
    // choose the table of the norms (InputsAtSite hands them on) and count
    // in its annual heat loss.
    std::optional<double> heatingHours;

    bool operator==(const PipeRow&) const = default;
};

// What a row comes to; never stored, always computed from the row.
struct PipeResult {
    // The row's calculation as it ran: every criterion's outcome with the
    // cylinder and check it proposed. The figures below are taken from it.
    PipeRun run;
    double thicknessM = 0.0;       // required thickness, 0 when none
    std::optional<int> governing;  // the type of the governing criterion
    std::vector<CalcMessage> messages;
    bool stopped = false;     // no thickness: the calculation stopped
    bool anyStopped = false;  // some criterion stopped with a message
    PipeProduct product;
    std::optional<int> cylinders;    // count to order; none without a cylinder
    std::optional<double> volumeM3;  // insulation volume; none without a cylinder
    // The heat the pipe loses in a year at its cylinder, or why it has no figure.
    AnnualLoss annualLoss;
    // A row of one calculation: its insulation against every other criterion
    // that applies to the pipe; empty by all criteria.
    OtherCriteria others;
};

// Cylinders of one size over the whole object.
struct CylinderTotal {
    CylinderSize size;
    int cylinders = 0;
    double volumeM3 = 0.0;

    bool operator==(const CylinderTotal&) const = default;
};

// A longer pipe is a typing error; its cylinder count still fits an int.
inline constexpr double MaxPipeLengthM = 1e6;

// Standard cylinders are 1.2 m long.
inline constexpr double CylinderLengthM = 1.2;

// The cylinders a pipe of this length takes, twice as many for the two pipes
// of a channel: ceil(length / 1.2) with a tolerance, so 3.6 m takes 3.
int CylinderCount(double lengthM, Calculation calculation);

// The insulation volume of a cylinder size on a pipe of outer diameter d (m):
// pi/4 (Dc^2 - d^2) length, twice over for a channel.
double InsulationVolume(double pipeDiameterM, int thicknessMm, double lengthM,
                        Calculation calculation);

// The row's inputs at the project's building site, or none: a row keeps no
// site of its own, since the project holds one for the whole object. A row
// given neither K nor its supports is a steel pipe on movable supports,
// whatever its calculation: the list starts at the supports' rule.
PipeInputs InputsAtSite(const PipeRow& row, const ClimateStation* site);

// Computes a row on its own, at the building site when one is given, its
// insulation checked against every other criterion that applies to the pipe
// (CheckOtherCriteria), its annual heat loss with the pipe's K of additional
// losses; with `keepTrace`, every criterion of its calculation keeps the
// steps its method worked.
PipeResult ComputeRow(const PipeRow& row, const ClimateStation* site = nullptr,
                      bool keepTrace = false);
// The result of a row whose calculation has already run; it keeps the run,
// and the check of the other criteria when one was made.
PipeResult SummarizeRow(const PipeRow& row, PipeRun run, OtherCriteria others = {});
// The annual heat loss of a row whose calculation came to this run; a row of
// types 2 to 4 takes its flux from the norms of `criteria` (OtherCriteria).
AnnualLoss RowAnnualLoss(const PipeRow& row, const PipeRun& run,
                         const PipeRun* criteria = nullptr);

// What a field of a pipe must hold, as a refusal says it.
inline constexpr std::string_view LengthRule = "нужна длина в метрах от 0 до 1000000";
inline constexpr std::string_view CalculationRule = "нужно \"all\" или число от 1 до 5";
inline constexpr std::string_view RegionRule = "нужно число от 0 до 5 или название района";

// A calculation as the project file spells it: "all" in quotes, or the type's number.
std::string CalculationLabel(Calculation calculation);

// The text in quotes: "values.air".
std::string Quoted(std::string_view text);

// The key of an input value in the project file: "values.air".
std::string ValueKey(InputId input);

// The values in the order the checks of a row walk them: by the tool's names
// in alphabetical order. A row with several bad values is refused for the
// first of them in this order, in a list cell, a project file and the tool
// alike, and the designer reads that refusal; the input table's own order
// would name another.
inline constexpr std::array<InputId, InputIdCount> ValueCheckOrder{
    InputId::Air,          InputId::AirFreezing, InputId::AirNorms,
    InputId::AirSurface,   InputId::Coolant,     InputId::CoolantNorms,
    InputId::Depth,        InputId::Diameter,    InputId::Ground,
    InputId::GroundConductivity, InputId::HeatingHours, InputId::Height,
    InputId::Humidity,     InputId::LossK,       InputId::NoFlowHours,
    InputId::Return,       InputId::Supply,      InputId::Surface,
    InputId::Wall,         InputId::Water,       InputId::Width};

// A refusal that names a field by its key in the project file:
// "поле "length_m": нужна длина в метрах от 0 до 1000000".
std::string FieldRefusal(std::string_view field, std::string_view what);

// Why a row cannot stand in a project, naming the field; nothing when it can.
// A row may keep inputs its calculation does not read. The project file, the
// list's cells and the tool check a row by this one rule.
std::optional<std::string> CheckPipeRow(const PipeRow& row);

// An object's pipe list. Every change recomputes only the row it touches, and
// each returns what it took away, so an undo stack can put it back.
class Project {
public:
    Project() = default;
    // A project of these rows, every one computed.
    Project(ProjectHeader header, std::vector<PipeRow> rows);

    const ProjectHeader& Header() const { return header_; }
    // Returns the header it replaced. Another site recomputes every row.
    ProjectHeader SetHeader(ProjectHeader header);
    // The station of the header's site; nullptr without one.
    const ClimateStation* Site() const;

    std::size_t RowCount() const { return rows_.size(); }
    const PipeRow& Row(std::size_t index) const { return rows_[index].row; }
    const PipeResult& Result(std::size_t index) const { return rows_[index].result; }

    // Inserts a row before `index` (RowCount() appends) and computes it.
    void Insert(std::size_t index, PipeRow row);
    // Inserts a block of rows before `index` and computes them.
    void InsertBlock(std::size_t index, std::vector<PipeRow> rows);
    // Removes the row and returns it.
    PipeRow Remove(std::size_t index);
    // Removes `count` rows from `index` on and returns them.
    std::vector<PipeRow> RemoveBlock(std::size_t index, std::size_t count);
    // Puts a new row in place of the one at `index`, computes it, and returns the old one.
    PipeRow Replace(std::size_t index, PipeRow row);
    // Moves the row at `from` so that it ends up at `to`; Move(to, from) undoes it.
    void Move(std::size_t from, std::size_t to);

    // How many row calculations this project has run since it was made.
    std::size_t ComputeCount() const { return computeCount_; }

private:
    struct Entry {
        PipeRow row;
        PipeResult result;
    };
    Entry Computed(PipeRow row);

    ProjectHeader header_;
    std::vector<Entry> rows_;
    std::size_t computeCount_ = 0;
};

}  // namespace rezadiv
