#pragma once

#include <span>
#include <string_view>

#include "calc/InputTable.h"
#include "engine/OptionChoices.h"

namespace rezadiv {

// Every option a calculation reads beside its numbers, one row each: the
// words of the tool and the project file, and how the window, the list and
// the report show it.

enum class OptionId {
    Location,
    Cover,
    Hours,
    Region,
    Season,
    ServiceZone,
    Supports,
};

inline constexpr int OptionIdCount = 7;

// The two texts of an option: for its flag set, then cleared.
struct OptionWords {
    std::string_view set;
    std::string_view clear;

    std::string_view For(bool flag) const { return flag ? set : clear; }
};

struct OptionRow {
    OptionId id;
    std::string_view name;     // of the tool and the help: "location"
    std::string_view fileKey;  // of the project file
    std::string_view meaning;  // a short English description for the help
    OptionWords words{};       // of the tool and the file; none for the region
    OptionWords screen{};      // the window's label; none where the window has no label
    std::string_view listCaption{};
    OptionWords list{};                     // the list's cells; none for the region
    OptionWords report{};                   // the report's row; none where it has no row
    bool OptionChoices::*choice = nullptr;  // none for the region
    Readers readers = 0;
    // The calculations that read the option always set, whatever they were
    // handed: condensation is calculated indoors.
    Readers alwaysSetBy = 0;
};

// Every option in the order of the help.
std::span<const OptionRow> OptionRows();

const OptionRow& RowOf(OptionId id);

// The option of the tool's name, or nullptr.
const OptionRow* FindOptionRow(std::string_view name);

// True when the calculation (AllCriteria, 0, or a type 1 to 5) reads the option.
bool IsReadBy(const OptionRow& row, int calculation);

// True when the calculation reads the option always set.
bool IsAlwaysSetBy(const OptionRow& row, int calculation);

// The options as the calculation reads them: those it reads always set are.
OptionChoices OptionsAsReadBy(int calculation, OptionChoices options);

}  // namespace rezadiv
