/*
 * Resolves the text of --site to one climate station and lists stations as a tab-separated table
 * or as JSON. The lookup goes from id to whole name to search, and ends in a station or a message
 * for the user. Both listings take their rows from Listed and their figures from FigureColumns, so
 * they show the same data. Stations are passed as pointers into the station table, which has to
 * outlive them.
 */
#include "api/SiteOption.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <nlohmann/json.hpp>
#include <vector>

#include "text/NumberRules.h"
#include "text/TextFormat.h"

namespace rezadiv::api {

namespace {

// More candidates than this are too many to read; the rest are counted.
constexpr std::size_t ShownCandidates = 20;

// The figures of a station a design takes, named as the station table names them.
struct FigureColumn {
    // Serves as the column heading in the table and as the key in JSON.
    std::string_view name;
    // A pointer to member, so that one loop can read each figure from any station.
    double ClimateStation::*figure;
};

// The order here is the order of the columns and of the JSON keys.
constexpr std::array<FigureColumn, 4> FigureColumns{{
    {"t_five_day_092", &ClimateStation::fiveDayTemp092},
    {"year_mean", &ClimateStation::yearMean},
    {"mean_8", &ClimateStation::meanTemp8},
    {"warmest_month_mean_max", &ClimateStation::warmestMonthMeanMax},
}};

std::vector<const ClimateStation*> Listed(std::string_view text) {
    if (!text.empty()) {
        return SearchStations(text, ClimateStations().size());
    }
    std::vector<const ClimateStation*> all;
    for (const ClimateStation& station : ClimateStations()) {
        all.push_back(&station);
    }
    return all;
}

const ClimateStation* StationById(std::string_view text) {
    long long id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    // from_chars stops at the first character that does not fit, so the end is compared too: "282"
    // is whole, "28a" is not. A number too large for long long sets the error and finds no
    // station.
    const bool whole = error == std::errc() && end == text.data() + text.size();
    return whole ? FindStation(id) : nullptr;
}

bool IsDigits(std::string_view text) {
    // The empty text is excluded explicitly, because all_of is true for an empty range.
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string Candidates(const std::vector<const ClimateStation*>& stations) {
    std::string list;
    for (std::size_t i = 0; i < stations.size() && i < ShownCandidates; ++i) {
        list += "\n  " + CandidateText(*stations[i]);
    }
    // With 23 stations, 20 are listed and the last line counts 3 more.
    if (stations.size() > ShownCandidates) {
        list += "\n  ... " + std::to_string(stations.size() - ShownCandidates) +
                " more (rezadiv-calc sites TEXT lists them all)";
    }
    return list;
}

}  // namespace

std::string CandidateText(const ClimateStation& station) {
    return std::to_string(station.id) + " " + std::string(station.name) + " (" +
           std::string(station.subject) + ")";
}

std::variant<const ClimateStation*, std::string> FindSiteOption(std::string_view text) {
    const std::string quoted = "'" + std::string(text) + "'";
    // A text of digits is settled as an id; if no station has it, it is not tried as a name.
    if (IsDigits(text)) {
        if (const ClimateStation* station = StationById(text)) {
            return station;
        }
        // The range quoted relies on the ids running from 1 without gaps.
        return "--site " + quoted + ": no station has that id (1 to " +
               std::to_string(ClimateStations().size()) + ")";
    }
    // Whole names go first, so a station can be chosen by name even when longer names contain it.
    // Several stations of the same name skip the search and go to the candidates.
    std::vector<const ClimateStation*> found = StationsNamed(text);
    if (found.empty()) {
        found = SearchStations(text, ClimateStations().size());
    }
    if (found.size() == 1) {
        return found.front();
    }
    if (found.empty()) {
        return "--site " + quoted + " names no station (rezadiv-calc sites TEXT finds one)";
    }
    return "--site " + quoted + " fits several stations; name one by its id:" + Candidates(found);
}

std::string StationsTable(std::string_view text) {
    std::string table = "id\tname\tsubject";
    for (const FigureColumn& column : FigureColumns) {
        table += "\t" + std::string(column.name);
    }
    table += "\n";
    for (const ClimateStation* station : Listed(text)) {
        table += std::to_string(station->id) + "\t" + std::string(station->name) + "\t" +
                 std::string(station->subject);
        for (const FigureColumn& column : FigureColumns) {
            table += "\t" + WithDecimalComma(FormatShortestPlain(station->*column.figure));
        }
        table += "\n";
    }
    return table;
}

std::string StationsJson(std::string_view text) {
    // The ordered type keeps the keys as inserted, where plain json would sort them. Starting from
    // array() makes an empty result "[]" rather than "null".
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const ClimateStation* station : Listed(text)) {
        nlohmann::ordered_json object{
            {"id", station->id}, {"name", station->name}, {"subject", station->subject}};
        for (const FigureColumn& column : FigureColumns) {
            // Figures stay JSON numbers, without the decimal comma of the table.
            object[std::string(column.name)] = station->*column.figure;
        }
        list.push_back(std::move(object));
    }
    return list.dump();
}

}  // namespace rezadiv::api
