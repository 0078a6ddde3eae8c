#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "document/Project.h"

namespace rezadiv::testing {

// A list of `rows` pipes of every calculation in turn, one of which (every
// seventh) stops with a message; marks "Т-1", "Т-2", … in order. The pipes
// work all year but the channel, of at most 5000 h a year.
inline Project SampleProject(std::size_t rows) {
    struct Template {
        Calculation calculation;
        PipeInputs::Map values;
        std::optional<bool> indoors;
        std::optional<bool> over5000Hours{};
    };
    const std::array<Template, 7> templates{{
        {Calculation::AllCriteria,
         {{InputId::Air, 5}, {InputId::Diameter, 108}, {InputId::Coolant, 150}},
         false},
        {Calculation::NormFlux,
         {{InputId::Air, 20}, {InputId::Diameter, 57}, {InputId::Coolant, 90}},
         true},
        {Calculation::Condensation,
         {{InputId::Air, 20},
          {InputId::Coolant, 5},
          {InputId::Humidity, 60},
          {InputId::Diameter, 89}},
         true},
        {Calculation::SurfaceTemp,
         {{InputId::Air, 20},
          {InputId::Coolant, 150},
          {InputId::Surface, 45},
          {InputId::Diameter, 159}},
         false},
        {Calculation::Freezing,
         {{InputId::Air, -20},
          {InputId::Diameter, 76},
          {InputId::Wall, 5},
          {InputId::Water, 20},
          {InputId::NoFlowHours, 20}},
         std::nullopt},
        {Calculation::Channel,
         {{InputId::Height, 0.6},
          {InputId::Width, 0.7},
          {InputId::Diameter, 219},
          {InputId::Ground, 5},
          {InputId::GroundConductivity, 1.8},
          {InputId::Depth, 2},
          {InputId::Supply, 65},
          {InputId::Return, 50}},
         std::nullopt,
         false},
        {Calculation::NormFlux,
         {{InputId::Air, 300}, {InputId::Diameter, 108}, {InputId::Coolant, 300}},
         std::nullopt},
    }};
    Project project;
    project.SetHeader({"Котельная № 2, тепловые сети", "Иванов И. И.", "Петров П. П."});
    for (std::size_t i = 0; i < rows; ++i) {
        const Template& t = templates[i % templates.size()];
        PipeRow row;
        row.mark = "Т-" + std::to_string(i + 1);
        row.description = "Участок " + std::to_string(i + 1);
        row.lengthM = 3.6 + static_cast<double>(i % 5) * 2.5;
        row.calculation = t.calculation;
        row.inputs.values = t.values;
        // The sample's pipes are computed without their supports' K, as
        // their figures were worked out; the supports' rule has tests of its own.
        if (IsReadBy(RowOf(InputId::LossK), NumberOf(t.calculation))) {
            row.inputs.values[InputId::LossK] = 1.0;
        }
        row.inputs.indoors = t.indoors;
        row.inputs.over5000Hours = t.over5000Hours;
        project.Insert(project.RowCount(), std::move(row));
    }
    return project;
}

}  // namespace rezadiv::testing
