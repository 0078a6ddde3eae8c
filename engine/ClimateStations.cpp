/*
 * Looks up weather stations in one constant table, built from the rows included below: by id, by
 * part of a name, by whole name and by distance from a place. The two name lookups fold the query
 * and the station name in the same way and then compare bytes, so a change to the folding affects
 * both. Results are pointers into that static table: they stay valid for the whole run and the
 * caller must not free them.
 */
#include "engine/ClimateStations.h"

#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "engine/GreatCircle.h"

namespace rezadiv {

namespace {

constexpr ClimateStation Stations[] = {
#include "ClimateStationRows.inc"
};

// A name as the search compares it: Latin and Cyrillic letters in lower
// case, "ё" as "е". UTF-8 in, UTF-8 out.
std::string Folded(std::string_view text) {
    // Works on raw UTF-8 bytes. "Ё" is D0 81, code 0x401, and becomes 0x435, written D0 B5. The
    // lead byte may change too: "Р" is 0x420 (D0 A0) and its lower case 0x440 is D1 80, so both
    // bytes are built anew from the code.
    std::string folded;
    folded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 'A' && c <= 'Z') {
            folded += static_cast<char>(c - 'A' + 'a');
            continue;
        }
        // A lead byte at the very end of the text has no second byte to read and is copied
        // unchanged.
        if ((c == 0xD0 || c == 0xD1) && i + 1 < text.size()) {
            // Cyrillic: U+0410..U+042F upper, U+0401 Ё, U+0451 ё.
            const unsigned code =
                ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3Fu);
            unsigned lower = code;
            if (code >= 0x410 && code <= 0x42F) {
                lower = code + 0x20;
            } else if (code == 0x401 || code == 0x451) {
                lower = 0x435;  // е
            }
            folded += static_cast<char>(0xC0 | (lower >> 6));
            folded += static_cast<char>(0x80 | (lower & 0x3F));
            // The second byte is already used, so the loop must step over it.
            ++i;
            continue;
        }
        folded += static_cast<char>(c);
    }
    return folded;
}

}  // namespace

std::span<const ClimateStation> ClimateStations() {
    return Stations;
}

const ClimateStation* FindStation(long long id) {
    const auto count = static_cast<long long>(std::size(Stations));
    // Id 1 is element 0, which holds only while the rows stand in id order without gaps.
    return id >= 1 && id <= count ? &Stations[id - 1] : nullptr;
}

std::vector<const ClimateStation*> SearchStations(std::string_view query, std::size_t limit) {
    const std::string wanted = Folded(query);
    std::vector<const ClimateStation*> found;
    // find() reports an empty string at position 0 of every name, so without this return an empty
    // query would match the whole table.
    if (wanted.empty()) {
        return found;
    }
    std::vector<const ClimateStation*> starting;
    std::vector<const ClimateStation*> holding;
    for (const ClimateStation& station : Stations) {
        const std::string name = Folded(station.name);
        const std::size_t at = name.find(wanted);
        if (at == std::string::npos) {
            continue;
        }
        // A match as long as the name itself is the whole name.
        if (name.size() == wanted.size()) {
            found.push_back(&station);
        } else {
            (at == 0 ? starting : holding).push_back(&station);
        }
    }
    found.insert(found.end(), starting.begin(), starting.end());
    found.insert(found.end(), holding.begin(), holding.end());
    // The cut comes after the groups are joined, so the weakest matches drop out first.
    if (found.size() > limit) {
        found.resize(limit);
    }
    return found;
}

std::vector<const ClimateStation*> StationsNamed(std::string_view name) {
    const std::string wanted = Folded(name);
    std::vector<const ClimateStation*> named;
    for (const ClimateStation& station : Stations) {
        if (!wanted.empty() && Folded(station.name) == wanted) {
            named.push_back(&station);
        }
    }
    return named;
}

const ClimateStation* NearestStation(double latitude, double longitude) {
    // Written so that a NaN fails every test.
    if (!(std::abs(latitude) <= 90.0 && std::abs(longitude) <= 180.0)) {
        return nullptr;
    }
    const ClimateStation* nearest = nullptr;
    double least = std::numeric_limits<double>::infinity();
    for (const ClimateStation& station : Stations) {
        const double distance =
            GreatCircleDistanceKm(latitude, longitude, station.latitude, station.longitude);
        // The strict comparison keeps the earlier station on a tie.
        if (distance < least) {
            least = distance;
            nearest = &station;
        }
    }
    return nearest;
}

}  // namespace rezadiv
