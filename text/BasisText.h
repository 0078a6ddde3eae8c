#pragma once

#include <string_view>

namespace rezadiv::basis {

// The documents a calculation applies and how the protocol names the source
// of a figure. A figure the program takes from its own method, and not from a
// table of a code it carries as that code's figures, says so.

inline constexpr std::string_view InsulationCode = "СП 61.13330.2012";
inline constexpr std::string_view InsulationCodeTitle =
    "«Тепловая изоляция оборудования и трубопроводов»";
inline constexpr std::string_view FormerInsulationCode = "СНиП 41-03-2003";
inline constexpr std::string_view ClimateCodeTitle = "«Строительная климатология»";
inline constexpr std::string_view AnnualLossOrder = "Приказ Минэнерго России от 30.12.2008 № 325";

inline constexpr std::string_view ProgramMethod = "принято в методике программы";
inline constexpr std::string_view ManufacturerData = "данные изготовителя";

// The program's start value of an input nobody gave.
inline constexpr std::string_view StartValue = "начальное значение программы";

// An input given, by who gave it.
inline constexpr std::string_view GivenInWindow = "задано в окне программы";
inline constexpr std::string_view GivenInRequest = "задано в запросе";
inline constexpr std::string_view GivenInList = "задано в строке перечня";

}  // namespace rezadiv::basis
