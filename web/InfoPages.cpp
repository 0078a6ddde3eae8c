#include "web/InfoPages.h"

#include <array>
#include <nlohmann/json.hpp>
#include <string_view>

#include "web/JsonText.h"

namespace rezadiv::web {

namespace {

// The texts of app/pages/Memo1.txt … Memo4.txt, in that order.
constexpr std::array<std::string_view, 4> Texts{
#include "InfoPageTexts.inc"
};

struct InfoPage {
    const char* caption;  // as the window's menu names the page
    std::size_t text;     // the index of its text
};

// The window's menu, top to bottom, and the page each item opens.
constexpr InfoPage Pages[] = {
    {"Общие сведения о материале", 0},
    {"Технические характеристики", 2},
    {"Рекомендации по применению", 1},
    {"Методические указания", 3},
};

// A page file ends its last line; the page shows no empty line after it.
std::string_view Shown(std::string_view text) {
    if (!text.empty() && text.back() == '\n') {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

std::string InfoPagesJson() {
    nlohmann::ordered_json pages = nlohmann::ordered_json::array();
    for (const InfoPage& page : Pages) {
        pages.push_back({{"caption", page.caption}, {"text", Shown(Texts[page.text])}});
    }
    return JsonText(nlohmann::ordered_json{{"pages", std::move(pages)}});
}

}  // namespace rezadiv::web
