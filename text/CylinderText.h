#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ProductSelection.h"

namespace rezadiv {

// The units of a cylinder's size, of a count of cylinders and of a volume of
// insulation, wherever they are written.
inline constexpr std::string_view SizeUnit = "мм";
inline constexpr std::string_view CountUnit = "шт.";
inline constexpr std::string_view VolumeUnit = "м³";

// The size of a cylinder as every list, line and page writes it: inner
// diameter × thickness in millimetres, "108×40".
std::string CylinderSizeText(const Cylinder& cylinder);

// Whether the cylinder's check holds: "выполняется", "не выполняется"; for a
// channel that the cylinders do not fit, that and whether the loss holds:
// "потери в норме, в канал не входит".
std::string CheckVerdict(const InsulationCheck& check);

// The figures of a check, as the line below the cylinder gives them: "q =
// 110,2 Вт/м (норма 116,0), tпов = 24,9 °C".
std::string CheckFigures(const InsulationCheck& check);

// The proposal of a calculation as the window and the report show it: the
// cylinder and whether its check holds, then the figures of the check; or
// the note why there is no cylinder; last, that a pipe colder than its air
// needs a vapour barrier. Nothing for a calculation that stopped. Numbers
// carry a decimal comma.
std::vector<std::string> ProposalLines(const CylinderProposal& proposal);

// The most lines ProposalLines gives for a calculation of the type: three
// where a cold pipe adds its vapour barrier, else two.
int MostProposalLines(int calcType);

}  // namespace rezadiv
