#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "document/ProtocolContent.h"
#include "document/ProtocolPipes.h"

// What every part of the protocol's prose writes with: the collector of its
// blocks and the few words and figures all parts state alike.

namespace rezadiv::protocol {

using Kind = ProtocolBlockKind;

inline constexpr std::string_view NotGiven = "—";

// Collects the blocks of the protocol in order.
class Blocks {
public:
    void Add(Kind kind, std::string text) { blocks_.push_back({kind, std::move(text), {}}); }
    void AddTable(ProtocolTable table) { blocks_.push_back({Kind::Table, {}, std::move(table)}); }
    void AddSignatures(ProtocolTable table) {
        blocks_.push_back({Kind::Signatures, {}, std::move(table)});
    }
    // Where the last block's figure came from, as a clause after it; nothing
    // for an empty source.
    void AddSource(const std::string& source) {
        if (!source.empty() && !blocks_.empty()) {
            blocks_.back().text += "; " + source;
        }
    }
    std::vector<ProtocolBlock> Take() { return std::move(blocks_); }

private:
    std::vector<ProtocolBlock> blocks_;
};

// The text, or a dash for none.
std::string OrDash(const std::string& text);

// Metres as millimetres: "40 мм".
std::string Millimetres(double metres);

// A criterion or a calculation by its caption.
std::string CriterionName(int type);
std::string CriterionName(Calculation calculation);

// A pipe by its mark, else by its place in the list from 1.
std::string Mark(const ProtocolPipe& pipe, std::size_t index);

}  // namespace rezadiv::protocol
