/*
 * Builds calculated states by running the calculate command itself: the inputs picked for a type
 * go into fresh text boxes, type and region go into the state, and the command then works on both
 * with a recorder as its frontend.
 */
#include "CalculatedStates.h"

#include <utility>
#include <vector>

#include "calc/CalcRecorder.h"
#include "screen/CalculateCommand.h"
#include "screen/TextInputBoxes.h"

namespace rezadiv::testing {

namespace {

using BoxTexts = std::vector<std::pair<int, const char*>>;

BoxTexts ComputingInputs(int type) {
    switch (type) {
        case 1:
            return {{AirTemp, "5"}, {CoolantTemp, "150"}};
        case 2:
            return {{AirTemp, "20"}, {CoolantTemp, "5"}, {Humidity, "60"}};
        case 3:
            return {{AirTemp, "20"}, {CoolantTemp, "150"}, {GivenSurfaceTemp, "45"}};
        case 4:
            return {{AirTemp, "-20"}, {WaterTemp, "10"}, {NoFlowHours, "15"}};
        default:
            // Every type other than 1 to 4 lands here.
            return {{ChannelWidth, "0,8"}};
    }
}

}  // namespace

void Calculate(CalcState& state, int type, int region) {
    TextInputBoxes boxes;
    for (const auto& [field, text] : ComputingInputs(type)) {
        boxes.SetText(field, text);
    }
    CalcRecorder frontend;
    // The command is handed type and region only through the state, so both are set before it
    // runs.
    state.CurCalcType = type;
    state.Region = region;
    RunCalculateCommand(state, boxes, frontend);
}

CalcState CalculatedState(int type, int region) {
    CalcState state;
    Calculate(state, type, region);
    return state;
}

}  // namespace rezadiv::testing
