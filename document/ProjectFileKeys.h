#pragma once

#include <array>
#include <string_view>

namespace rezadiv::projectkeys {

// The keys of the project file, named once for the reader, the writer and
// the refusals that name a field. The inputs of a pipe take the keys of the
// rows of the input and option tables (`fileKey`), its values under Values.

// The file
inline constexpr std::string_view Format = "format";
inline constexpr std::string_view Version = "version";
inline constexpr std::string_view Object = "object";
inline constexpr std::string_view Designer = "designer";
inline constexpr std::string_view Checker = "checker";
// The title block's fields beside the designer and the checker; version 2
// only, each written only when it holds a text.
inline constexpr std::string_view Organisation = "organisation";
inline constexpr std::string_view Designation = "designation";
inline constexpr std::string_view Stage = "stage";
inline constexpr std::string_view DesignerDate = "designer_date";
inline constexpr std::string_view CheckerDate = "checker_date";
inline constexpr std::string_view NormController = "norm_controller";
inline constexpr std::string_view NormControlDate = "norm_control_date";
inline constexpr std::string_view Approver = "approver";
inline constexpr std::string_view ApproverDate = "approver_date";
// The building site: the id of its climate station; version 2 only.
inline constexpr std::string_view Site = "site";
// K of additional losses of older files, read as the K of each of their
// pipes that has none of its own; version 2 only, never written.
inline constexpr std::string_view LossFactor = "loss_factor";
inline constexpr std::string_view Pipes = "pipes";

// Every key the top of a file may hold.
inline constexpr std::array<std::string_view, 17> FileKeys{
    Format,         Version,         Object,   Designer,     Checker,     Organisation,
    Designation,    Stage,           DesignerDate, CheckerDate, NormController, NormControlDate,
    Approver,       ApproverDate,    Site,     LossFactor,   Pipes};

// A pipe
inline constexpr std::string_view Mark = "mark";
inline constexpr std::string_view Description = "description";
inline constexpr std::string_view Length = "length_m";
inline constexpr std::string_view Calculation = "calculation";
inline constexpr std::string_view Values = "values";
// The hours of the heating period given for a pipe, beside its values (the
// input table's key of them); version 2 only.
inline constexpr std::string_view HeatingHours = "heating_hours";

// The keys every pipe must have.
inline constexpr std::array<std::string_view, 3> RequiredPipeKeys{Mark, Length, Calculation};

// The inputs of the input table that a version 1 file never holds: a row
// given any of them is written as version 2.
inline constexpr std::array<std::string_view, 8> SecondVersionInputs{
    "air-norms", "air-surface",   "air-freezing", "season",
    "service-zone", "coolant-norms", "loss-k",   "supports"};

// True for an input of SecondVersionInputs.
constexpr bool IsSecondVersionInput(std::string_view name) {
    for (const std::string_view input : SecondVersionInputs) {
        if (input == name) {
            return true;
        }
    }
    return false;
}

}  // namespace rezadiv::projectkeys
