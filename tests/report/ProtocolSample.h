#pragma once

#include "document/ProtocolContent.h"

namespace rezadiv::testing {

// A protocol with a block of every kind and a table of 50 pipes, which runs
// from the first sheet onto the second.
ProtocolContent SampleProtocol();

// A protocol of `pipes` pipes, each under its subheading with 25 lines of
// calculation and a table of its four criteria: sheets of many page ends,
// where headings, lines and rows meet the end of a sheet.
ProtocolContent ManyPipesProtocol(int pipes);

inline constexpr char SampleObject[] = "Котельная №3, г. Тверь";
inline constexpr char SampleDate[] = "19.12.2026";
inline constexpr char SampleTitle[] = "Протокол расчёта толщины тепловой изоляции";
inline constexpr char SampleFormula[] =
    "λ_из = 0,033 + 0,00018 · t_m = 0,033 + 0,00018 · 95 = 0,0501 Вт/(м·°C)";
inline constexpr char SampleWarning[] =
    "Расчёт по нормированной плотности теплового потока не выполнен";

}  // namespace rezadiv::testing
