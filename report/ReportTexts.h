#pragma once

#include <string_view>

namespace rezadiv {

// The heading that the main window shows above the screen of a calculation
// type (0 to 5), line breaks included; "" outside that range.
std::string_view ReportTypeHeading(int calcType);

// The entries of the region picker, in its order.
inline constexpr int ReportRegionCount = 6;
// The text of entry `index` (0 to 5) of the region picker; "" outside that range.
std::string_view ReportRegionName(int index);

}  // namespace rezadiv
