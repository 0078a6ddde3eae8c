/*
 * Holds the rules a row must meet, the arithmetic of its result, and the list that keeps both
 * together. ComputeRow completes the inputs with InputsAtSite, runs the calculation, checks the
 * other criteria on the same inputs and has SummarizeRow draw the figures from the run. Project
 * stores each row beside its result, and whatever puts a row in goes through Computed, while
 * removing and moving rows compute nothing. Project does not call CheckPipeRow itself, so checking
 * a row is a separate step for whoever hands it in.
 */
#include "document/Project.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "calc/InputRules.h"
#include "calc/SupportsChoice.h"
#include "document/ProjectFileKeys.h"
#include "engine/NormFluxTables.h"

namespace rezadiv {

std::string CalculationLabel(Calculation calculation) {
    const auto type = TypeOf(calculation);
    return type ? std::to_string(*type) : Quoted(AllCriteriaToolName);
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

std::string ValueKey(InputId input) {
    return std::string(projectkeys::Values) + "." + std::string(RowOf(input).fileKey);
}

std::string FieldRefusal(std::string_view field, std::string_view what) {
    return "поле " + Quoted(field) + ": " + std::string(what);
}

std::optional<std::string> CheckPipeRow(const PipeRow& row) {
    // NaN compares false with everything and would slip through both range tests, hence isfinite
    // first. The checks below run in a fixed order and the first broken rule is the one reported.
    if (!std::isfinite(row.lengthM) || row.lengthM < 0 || row.lengthM > MaxPipeLengthM) {
        return FieldRefusal(projectkeys::Length, LengthRule);
    }
    for (const InputId id : ValueCheckOrder) {
        const std::optional<double> value = row.inputs.Given(id);
        if (!value) {
            continue;
        }
        if (!std::isfinite(*value)) {
            return FieldRefusal(ValueKey(id), NeedsNumberRule);
        }
        if (const auto broken = BrokenRule(InputOf(id), *value)) {
            return FieldRefusal(ValueKey(id), *broken);
        }
    }
    if (const ValueBound* broken = BrokenBound(row.inputs, row.calculation, false)) {
        return FieldRefusal(ValueKey(broken->input), broken->rule);
    }
    if (row.heatingHours && !AreHeatingHours(*row.heatingHours)) {
        return FieldRefusal(projectkeys::HeatingHours, HeatingHoursRule);
    }
    const std::optional<int>& region = row.inputs.region;
    if (region && (*region < 0 || *region >= RegionCount)) {
        return FieldRefusal(RowOf(OptionId::Region).name, RegionRule);
    }
    return std::nullopt;
}

int CylinderCount(double lengthM, Calculation calculation) {
    // The small subtraction keeps a quotient that rounds a hair above a whole number from costing
    // an extra cylinder; 3.7 m gives 3.08 and takes 4. At the longest pipe allowed the count is
    // 833334, or 1666668 for two pipes, which an int holds.
    const double perPipe = std::ceil(lengthM / CylinderLengthM - 1e-9);
    return static_cast<int>(std::max(perPipe, 0.0)) * PipesPerRow(calculation);
}

double InsulationVolume(double pipeDiameterM, int thicknessMm, double lengthM,
                        Calculation calculation) {
    const double d = pipeDiameterM;
    // The insulation lies on both sides of the pipe, and its thickness comes in millimetres. For d
    // = 0.1 m and 50 mm the outer diameter is 0.2 m, so 10 m of one pipe takes pi/4 * (0.04 -
    // 0.01) * 10, about 0.236 m3.
    const double outer = d + 2.0 * thicknessMm / 1000.0;
    return std::numbers::pi / 4.0 * (outer * outer - d * d) * lengthM * PipesPerRow(calculation);
}

AnnualLoss RowAnnualLoss(const PipeRow& row, const PipeRun& run, const PipeRun* criteria) {
    return AnnualLossOf(run, {row.lengthM, row.heatingHours, criteria});
}

PipeResult SummarizeRow(const PipeRow& row, PipeRun run, OtherCriteria others) {
    PipeResult result;
    result.thicknessM = run.thickness;
    if (const CriterionRun* governing = run.Governing()) {
        result.governing = governing->type;
    }
    result.messages = run.Messages();
    result.stopped = run.stopped;
    result.anyStopped = run.AnyStopped();
    result.product = ProposeProduct(run);
    if (const auto& cylinder = result.product.cylinder) {
        result.cylinders = CylinderCount(row.lengthM, row.calculation);
        result.volumeM3 = InsulationVolume(result.product.pipeDiameterM, cylinder->thicknessMm,
                                           row.lengthM, row.calculation);
    }
    result.annualLoss = RowAnnualLoss(row, run, &others.criteria);
    // The moves come last because the lines above still read both the run and the other criteria.
    result.run = std::move(run);
    result.others = std::move(others);
    return result;
}

PipeInputs InputsAtSite(const PipeRow& row, const ClimateStation* site) {
    PipeInputs inputs = row.inputs;
    inputs.site = site;
    // The row's own hours override any hours already among its inputs. All of this happens on a
    // copy, so the start supports filled in below never look like something the designer entered.
    if (row.heatingHours) {
        inputs.values[InputId::HeatingHours] = *row.heatingHours;
    }
    if (!inputs.Given(InputId::LossK) && !inputs.supports) {
        inputs.supports = StartSupports;
    }
    return inputs;
}

PipeResult ComputeRow(const PipeRow& row, const ClimateStation* site, bool keepTrace) {
    const PipeInputs inputs = InputsAtSite(row, site);
    PipeRun run = RunPipeCalculation(row.calculation, inputs, keepTrace);
    OtherCriteria others = CheckOtherCriteria(run, inputs);
    return SummarizeRow(row, std::move(run), std::move(others));
}

// The header has to be in place before the rows are computed, since Computed looks up the site in
// it.
Project::Project(ProjectHeader header, std::vector<PipeRow> rows) : header_(std::move(header)) {
    rows_.reserve(rows.size());
    for (PipeRow& row : rows) {
        rows_.push_back(Computed(std::move(row)));
    }
}

ProjectHeader Project::SetHeader(ProjectHeader header) {
    std::swap(header_, header);
    // After the swap `header` holds the old one, which is also what gets returned. The site is the
    // only header field ComputeRow receives, so changing a name or a date costs no calculation.
    if (header_.site != header.site) {
        for (Entry& entry : rows_) {
            entry = Computed(std::move(entry.row));
        }
    }
    return header;
}

const ClimateStation* Project::Site() const {
    return header_.site ? FindStation(*header_.site) : nullptr;
}

Project::Entry Project::Computed(PipeRow row) {
    ++computeCount_;
    // The result is worked out in a statement of its own: inside the braces below, the row would
    // be moved away before ComputeRow could read it.
    PipeResult result = ComputeRow(row, Site());
    return {std::move(row), std::move(result)};
}

void Project::Insert(std::size_t index, PipeRow row) {
    index = std::min(index, rows_.size());
    rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(index), Computed(std::move(row)));
}

void Project::InsertBlock(std::size_t index, std::vector<PipeRow> rows) {
    std::vector<Entry> block;
    block.reserve(rows.size());
    for (PipeRow& row : rows) {
        block.push_back(Computed(std::move(row)));
    }
    index = std::min(index, rows_.size());
    rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(index),
                 std::make_move_iterator(block.begin()), std::make_move_iterator(block.end()));
}

PipeRow Project::Remove(std::size_t index) {
    PipeRow removed = std::move(rows_.at(index).row);
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(index));
    return removed;
}

std::vector<PipeRow> Project::RemoveBlock(std::size_t index, std::size_t count) {
    index = std::min(index, rows_.size());
    // The index is clamped first so that this subtraction cannot wrap round. With 5 rows, index 4
    // and count 3 remove one row; index 9 becomes 5 and removes none.
    count = std::min(count, rows_.size() - index);
    const auto first = rows_.begin() + static_cast<std::ptrdiff_t>(index);
    const auto last = first + static_cast<std::ptrdiff_t>(count);
    std::vector<PipeRow> removed;
    removed.reserve(count);
    for (auto entry = first; entry != last; ++entry) {
        removed.push_back(std::move(entry->row));
    }
    rows_.erase(first, last);
    return removed;
}

PipeRow Project::Replace(std::size_t index, PipeRow row) {
    Entry& entry = rows_.at(index);
    PipeRow old = std::move(entry.row);
    entry = Computed(std::move(row));
    return old;
}

void Project::Move(std::size_t from, std::size_t to) {
    const auto first = rows_.begin();
    const auto f = static_cast<std::ptrdiff_t>(from);
    const auto t = static_cast<std::ptrdiff_t>(to);
    if (from >= rows_.size() || to >= rows_.size() || from == to) {
        return;
    }
    // Rotating carries each result along with its row. For A B C D, moving 0 to 2 gives B C A D,
    // and moving 2 to 0 gives C A B D; the rows outside that range stay put.
    if (from < to) {
        std::rotate(first + f, first + f + 1, first + t + 1);
    } else {
        std::rotate(first + t, first + f, first + f + 1);
    }
}

}  // namespace rezadiv
