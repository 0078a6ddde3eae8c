#include "web/InfoPages.h"

#include <array>
#include <nlohmann/json.hpp>
#include <string_view>

#include "text/InfoPageCaptions.h"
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
    {info_caption::Material, 0},
    {info_caption::Characteristics, 2},
    {info_caption::Recommendations, 1},
    {info_caption::Guidance, 3},
};

// The window pads a caption to fit its label; the page shows it as written.
std::string_view Trimmed(std::string_view caption) {
    while (!caption.empty() && caption.back() == ' ') {
        caption.remove_suffix(1);
    }
    return caption;
}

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
        pages.push_back({{"caption", Trimmed(page.caption)}, {"text", Shown(Texts[page.text])}});
    }
    return JsonText(nlohmann::ordered_json{{"pages", std::move(pages)}});
}

}  // namespace rezadiv::web
