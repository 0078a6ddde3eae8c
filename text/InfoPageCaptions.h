#pragma once

namespace rezadiv {

// The captions of the main window's menu items that open the information
// pages, exactly as the window draws them (the window pads one with spaces
// to fit its label); the browser page shows the same items, trimmed.
namespace info_caption {
constexpr const char* Material = "Общие сведения о материале";
constexpr const char* Characteristics = "Технические характеристики";
constexpr const char* Recommendations = "Рекомедации по применению";
constexpr const char* Guidance = "Методические указания         ";
}  // namespace info_caption

}  // namespace rezadiv
