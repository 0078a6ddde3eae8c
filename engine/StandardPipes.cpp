#include "engine/StandardPipes.h"

#include <array>

namespace rezadiv {

namespace {

constexpr std::array<StandardPipe, 25> Pipes{{
    {15}, {18},  {21},  {28},  {35},  {42},  {45},  {48},  {57},  {60},  {64},  {70},  {76},
    {89}, {102}, {108}, {114}, {133}, {140}, {159}, {169}, {194}, {219}, {273}, {325},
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

}  // namespace rezadiv
