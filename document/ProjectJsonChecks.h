#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "calc/CalcTypes.h"

// The checks of a project file's text that every part of its reading shares:
// the shape of the top, the kinds of values, and refusals that name where
// the fault is. Only the reader and the version rules include this.

namespace rezadiv::projectfile {

using Json = nlohmann::ordered_json;
// A refusal in Russian, or none.
using Error = std::optional<std::string>;

// Refusals of one row: "Строка 3 (Т1-3), поле "length_m": ..."
class RowErrors {
public:
    RowErrors(std::size_t index, const Json& row);
    std::string Row(std::string_view what) const;
    std::string Field(std::string_view field, std::string_view what) const;

private:
    std::size_t number_;
    std::string mark_;
};

// A JSON number that is finite, as a double.
std::optional<double> FiniteNumber(const Json& value);
// The calculation of a row: its number, or the word of all criteria.
std::optional<Calculation> ParseCalculation(const Json& value);
// The economic region: its number or its word.
std::optional<int> ParseRegionValue(const Json& value);

// The format and version of the top object, and no key it does not know.
Error CheckFormat(const Json& json);

// Where the parser stopped, as line and position: "ошибка в строке 3, позиция 7".
std::string ParseErrorText(std::string_view text, std::size_t byte);

// "Поле "site"" for a refusal of a key of the top of the file.
std::string TopField(std::string_view name);

}  // namespace rezadiv::projectfile
