#pragma once

#include <array>
#include <string_view>

namespace rezadiv::projectkeys {

// The keys of the project file, named once for the reader, the writer and
// the refusals that name a field. The inputs of a pipe take the names of the
// input table ("air", "location", "region"), its values under Values.

// The file
inline constexpr std::string_view Format = "format";
inline constexpr std::string_view Version = "version";
inline constexpr std::string_view Object = "object";
inline constexpr std::string_view Designer = "designer";
inline constexpr std::string_view Checker = "checker";
// The building site: the id of its climate station; version 2 only.
inline constexpr std::string_view Site = "site";
// The factor of additional losses; version 2 only, absent at 1.
inline constexpr std::string_view LossFactor = "loss_factor";
inline constexpr std::string_view Pipes = "pipes";

// Every key the top of a file may hold.
inline constexpr std::array<std::string_view, 8> FileKeys{Format,  Version, Object,     Designer,
                                                          Checker, Site,    LossFactor, Pipes};

// A pipe
inline constexpr std::string_view Mark = "mark";
inline constexpr std::string_view Description = "description";
inline constexpr std::string_view Length = "length_m";
inline constexpr std::string_view Calculation = "calculation";
inline constexpr std::string_view Values = "values";
// The hours of the heating period given for a pipe; version 2 only.
inline constexpr std::string_view HeatingHours = "heating_hours";

// The keys every pipe must have.
inline constexpr std::array<std::string_view, 3> RequiredPipeKeys{Mark, Length, Calculation};

// How the file spells an input of the input table. The inputs a version 2
// file brought are spelled as JSON keys are ("service_zone", "air_norms");
// those of version 1 keep the names they always had there ("no-flow-hours").
struct FileSpelling {
    std::string_view input;
    std::string_view key;
};

inline constexpr std::array<FileSpelling, 4> OwnSpellings{{
    {"service-zone", "service_zone"},
    {"air-norms", "air_norms"},
    {"air-surface", "air_surface"},
    {"air-freezing", "air_freezing"},
}};

// The key of an input in the file.
constexpr std::string_view FileKeyOf(std::string_view input) {
    for (const FileSpelling& s : OwnSpellings) {
        if (s.input == input) {
            return s.key;
        }
    }
    return input;
}

// The input a key of the file names; the key itself when it is spelled as
// the input, empty for the input's own name where the file spells it otherwise.
constexpr std::string_view InputOfFileKey(std::string_view key) {
    for (const FileSpelling& s : OwnSpellings) {
        if (s.key == key) {
            return s.input;
        }
        if (s.input == key) {
            return {};
        }
    }
    return key;
}

// The inputs of the input table that a version 1 file never holds: a row
// given any of them is written as version 2.
inline constexpr std::array<std::string_view, 5> SecondVersionInputs{
    "air-norms", "air-surface", "air-freezing", "season", "service-zone"};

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
