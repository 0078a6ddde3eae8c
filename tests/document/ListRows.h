#pragma once

#include <algorithm>
#include <string_view>

#include <gtest/gtest.h>

#include "document/ProjectColumns.h"

namespace rezadiv::testing {

// The column of the pipe list under its caption.
inline const ProjectColumn& Column(std::string_view caption) {
    const auto columns = ProjectColumns();
    const auto it = std::find_if(columns.begin(), columns.end(),
                                 [&](const ProjectColumn& c) { return c.caption == caption; });
    EXPECT_NE(it, columns.end()) << caption;
    return *it;
}

// Rows that between them fill every kind of cell. Those the norms or the
// channel compute are given K = 1, as their figures were worked out.
inline PipeRow OutdoorPipe() {
    PipeRow row;
    row.mark = "Т1-3";
    row.description = "Подача";
    row.lengthM = 12.5;
    row.inputs.values = {{InputId::Air, -5.5},
                         {InputId::Diameter, 57},
                         {InputId::Coolant, 300},
                         {InputId::LossK, 1}};
    row.inputs.metalCover = true;
    row.inputs.region = 3;
    return row;
}

// A channel of at most 5000 h a year, and not said how many.
inline PipeRow ChannelPipe() {
    PipeRow row;
    row.mark = "К1";
    row.lengthM = 3.6;
    row.calculation = Calculation::Channel;
    row.inputs.values = {
        {InputId::Diameter, 108}, {InputId::Ground, 5},     {InputId::GroundConductivity, 1.8},
        {InputId::Depth, 2},      {InputId::Height, 0.555}, {InputId::Width, 0.8},
        {InputId::Supply, 65},    {InputId::Return, 50}, {InputId::LossK, 1}};
    row.inputs.over5000Hours = false;
    return row;
}

inline PipeRow StoppedPipe() {
    PipeRow row;
    row.mark = "Х";
    row.lengthM = 1;
    row.calculation = Calculation::NormFlux;
    row.inputs.values = {{InputId::Air, 300},
                         {InputId::Diameter, 108},
                         {InputId::Coolant, 300},
                         {InputId::LossK, 1}};
    return row;
}

// The row with another calculation; it keeps every input it was given.
inline PipeRow Calculated(PipeRow row, Calculation calculation) {
    row.calculation = calculation;
    return row;
}

// Cold water in a basement, against condensation; the example object's В1-1.
inline PipeRow ColdWaterPipe() {
    PipeRow row;
    row.mark = "В1-1";
    row.lengthM = 30;
    row.calculation = Calculation::Condensation;
    row.inputs.values = {{InputId::Air, 20},
                         {InputId::Diameter, 89},
                         {InputId::Coolant, 8},
                         {InputId::Humidity, 65}};
    row.inputs.indoors = true;
    row.inputs.metalCover = false;
    return row;
}

// Steam calculated by its surface temperature alone; the example object's П-1.
inline PipeRow SteamPipe() {
    PipeRow row;
    row.mark = "П-1";
    row.lengthM = 15.6;
    row.calculation = Calculation::SurfaceTemp;
    row.inputs.values = {{InputId::Air, 20},
                         {InputId::Diameter, 133},
                         {InputId::Coolant, 180},
                         {InputId::Surface, 45},
                         {InputId::LossK, 1}};  // the norms it is checked against at K = 1
    row.inputs.indoors = true;
    row.inputs.metalCover = true;
    return row;
}

// Condensation needs no insulation on this one.
inline PipeRow DryPipe() {
    PipeRow row;
    row.calculation = Calculation::Condensation;
    row.inputs.values = {{InputId::Air, 25},
                         {InputId::Diameter, 108},
                         {InputId::Coolant, 10},
                         {InputId::Humidity, 20}};
    return row;
}

}  // namespace rezadiv::testing
