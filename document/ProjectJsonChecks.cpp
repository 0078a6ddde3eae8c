/*
 * Checks the top of a project file and single values in it, and words the refusals. CheckFormat
 * returns the first refusal it meets, or nothing when the top is sound. The value parsers return
 * nothing for a bad value and leave the wording to the caller, for which RowErrors puts the row's
 * number and mark in front.
 */
#include "document/ProjectJsonChecks.h"
#include "calc/CalcTypes.h"

#include <algorithm>
#include <cmath>

#include "calc/InputRules.h"
#include "document/ProjectFileKeys.h"
#include "document/ProjectJson.h"
#include "engine/NormFluxTables.h"

namespace rezadiv::projectfile {

namespace key = projectkeys;

// An index of 4 is shown as row 5. The row may still be unchecked here, so the mark is taken only
// from an object that holds it as a string; otherwise the number stands alone.
RowErrors::RowErrors(std::size_t index, const Json& row) : number_(index + 1) {
    if (row.is_object()) {
        const auto it = row.find(key::Mark);
        if (it != row.end() && it->is_string()) {
            mark_ = it->get<std::string>();
        }
    }
}

std::string RowErrors::Row(std::string_view what) const {
    std::string where = "Строка " + std::to_string(number_);
    if (!mark_.empty()) {
        where += " (" + mark_ + ")";
    }
    return where + ": " + std::string(what);
}

std::string RowErrors::Field(std::string_view field, std::string_view what) const {
    return Row(FieldRefusal(field, what));
}

std::optional<double> FiniteNumber(const Json& value) {
    // The type is tested first because `get<double>` throws on a string. Integers pass too: 5
    // gives 5.0.
    if (!value.is_number()) {
        return std::nullopt;
    }
    const double v = value.get<double>();
    return std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
}

std::optional<Calculation> ParseCalculation(const Json& value) {
    if (value.is_string() && value.get<std::string>() == AllCriteriaToolName) {
        return Calculation::AllCriteria;
    }
    if (value.is_number_integer()) {
        const auto n = value.get<long long>();
        // The range is tested in `long long`, before the narrowing to `int`, so a huge number
        // cannot wrap into a valid type. A number written as 2.0 is not an integer in JSON and is
        // refused.
        if (n >= 1 && n < CalcTypeCount) {
            return CalculationOfType(static_cast<int>(n));
        }
    }
    return std::nullopt;
}

std::optional<int> ParseRegionValue(const Json& value) {
    if (value.is_number_integer()) {
        const auto n = value.get<long long>();
        // Regions count from 0, unlike calculations. An integer out of range gives nothing at
        // once; only a string goes to ParseRegion.
        return n >= 0 && n < RegionCount ? std::optional<int>(static_cast<int>(n)) : std::nullopt;
    }
    return value.is_string() ? ParseRegion(value.get<std::string>()) : std::nullopt;
}

namespace {

Error CheckTopKeys(const Json& json) {
    for (const auto& [name, value] : json.items()) {
        // Names must match exactly, case included. Keys of version 2 pass here whatever the file's
        // version, since FileKeys does not tell the versions apart.
        if (std::find(key::FileKeys.begin(), key::FileKeys.end(), name) == key::FileKeys.end()) {
            return "Неизвестное поле " + Quoted(name);
        }
    }
    return std::nullopt;
}

}  // namespace

Error CheckFormat(const Json& json) {
    if (!json.is_object()) {
        return std::string("Это не файл проекта: нужен объект JSON");
    }
    const auto format = json.find(key::Format);
    if (format == json.end() || !format->is_string() || *format != ProjectFormatName) {
        return "Это не файл проекта: поле " + Quoted(key::Format) + " должно быть " +
               Quoted(ProjectFormatName);
    }
    const auto version = json.find(key::Version);
    if (version == json.end() || !version->is_number_integer() || version->get<long long>() < 1) {
        return "Поле " + Quoted(key::Version) + " должно быть целым числом от 1";
    }
    // Tested before the keys, so that a version 3 file with new fields is reported as newer and
    // not as holding an unknown field.
    if (version->get<long long>() > ProjectFormatVersion) {
        return "Файл записан более новой версией программы (версия формата " +
               std::to_string(version->get<long long>()) + ", эта программа читает версию " +
               std::to_string(ProjectFormatVersion) + ")";
    }
    return CheckTopKeys(json);
}

std::string ParseErrorText(std::string_view text, std::size_t byte) {
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i + 1 < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            ++column;
        }
    }
    return "Файл не является файлом JSON: ошибка в строке " + std::to_string(line) + ", позиция " +
           std::to_string(column);
}

std::string TopField(std::string_view name) {
    return "Поле " + Quoted(name);
}

}  // namespace rezadiv::projectfile
