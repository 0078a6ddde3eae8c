#pragma once

#include <string>
#include <string_view>

#include "api/CalcAnswer.h"
#include "api/RequestValue.h"

namespace rezadiv::api {

// The page's refusals of a request, in Russian, naming an input as the
// pipe list names its column: "Температура теплоносителя: нужно число".

// An input the calculation cannot take.
std::string PageRefusal(const InputRefused& refused, Calculation calculation);

// A calculation that cannot run on inputs that all read.
std::string PageRefusal(const CalcRefused& refused, Calculation calculation);

// A request that is not an object of the page's keys.
std::string NotARequestRefusal();
std::string UnknownKeyRefusal(std::string_view key);
std::string NotAGroupRefusal(std::string_view group);
std::string NoCalculationRefusal();
std::string BadCalculationRefusal();
std::string BadSiteRefusal();

}  // namespace rezadiv::api
