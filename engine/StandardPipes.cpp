#include "engine/StandardPipes.h"

#include <array>

namespace rezadiv {

namespace {

constexpr std::array<StandardPipe, 25> Pipes{{
    {15, 15},   {18, 15},   {21, 15},   {28, 20},   {35, 25},   {42, 32},   {45, 40},
    {48, 40},   {57, 50},   {60, 50},   {64, 50},   {70, 65},   {76, 65},   {89, 80},
    {102, 80},  {108, 100}, {114, 100}, {133, 125}, {140, 125}, {159, 150}, {169, 150},
    {194, 175}, {219, 200}, {273, 250}, {325, 300},
}};

// Whole millimetres divided by a thousand give the nearest double to the
// size in metres, the figure the norms were computed with.
constexpr double MmPerM = 1000.0;

}  // namespace

std::span<const StandardPipe> StandardPipes() {
    return Pipes;
}

double OuterDiameterM(const StandardPipe& pipe) {
    return pipe.outerMm / MmPerM;
}

double NominalBoreM(const StandardPipe& pipe) {
    return pipe.boreMm / MmPerM;
}

}  // namespace rezadiv
