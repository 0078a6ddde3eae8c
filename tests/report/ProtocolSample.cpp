/*
 * Builds two protocols as plain block lists, in memory and with no input but a pipe count, for
 * tests that write them to PDF and search the sheets. Small helpers make the text blocks and the
 * tables, and the two builders string them together in reading order. Numbers worked into the
 * texts keep each pipe's lines and rows distinct, so a test can count them or look for one on a
 * given sheet.
 */
#include "ProtocolSample.h"

#include <string>

namespace rezadiv::testing {

namespace {

ProtocolBlock Text(ProtocolBlockKind kind, std::string text) {
    return {kind, std::move(text), {}};
}

// Pipe 1 is Ø57, 2 Ø108, 3 Ø1020, then again: figures of two, three and four
// digits in the right-aligned columns.
ProtocolTable PipeTable() {
    ProtocolTable table;
    table.header = {"№", "Участок", "d_н, мм", "δ, мм"};
    table.widths = {8, 52, 20, 20};
    table.numeric = {true, false, true, true};
    // Both arrays share the index (i - 1) % 3 and must keep equal length: pipe 12 takes index 2,
    // so its row reads 1020 and 100.
    const char* diameters[] = {"57", "108", "1020"};
    const char* thicknesses[] = {"40", "50", "100"};
    for (int i = 1; i <= 50; ++i) {
        table.rows.push_back({std::to_string(i), "Подающий Т1-" + std::to_string(i),
                              diameters[(i - 1) % 3], thicknesses[(i - 1) % 3]});
    }
    return table;
}

// The pipe's number ends each criterion's name, so a row belongs to one pipe only; for pipe 3 the
// thickness is 30 + 3 = 33.
ProtocolTable CriteriaTable(int pipe) {
    ProtocolTable table{{"Критерий", "δ, мм"}, {}, {70, 30}, {false, true}};
    for (const char* criterion : {"Плотность потока", "Конденсация", "Поверхность", "Замерзание"}) {
        table.rows.push_back(
            {criterion + std::string(" ") + std::to_string(pipe), std::to_string(30 + pipe)});
    }
    return table;
}

}  // namespace

ProtocolContent ManyPipesProtocol(int pipes) {
    using enum ProtocolBlockKind;
    ProtocolContent content{SampleObject, SampleDate, {Text(Title, SampleTitle)}};
    for (int pipe = 1; pipe <= pipes; ++pipe) {
        content.blocks.push_back(Text(Subheading, "Трубопровод №" + std::to_string(pipe)));
        for (int line = 1; line <= 25; ++line) {
            // Pipe and line number make each formula unique, as in q_3.12, so a line lost or
            // repeated at a sheet's end shows in a count.
            content.blocks.push_back(Text(Formula, "q_" + std::to_string(pipe) + "." +
                                                       std::to_string(line) + " = 41,5 Вт/м"));
        }
        content.blocks.push_back({Table, {}, CriteriaTable(pipe)});
    }
    return content;
}

ProtocolContent SampleProtocol() {
    using enum ProtocolBlockKind;
    ProtocolContent content;
    content.object = SampleObject;
    content.date = SampleDate;
    // The signatures reuse the table's rows for pairs of role and name and leave its header,
    // widths and numeric flags empty.
    content.blocks = {
        Text(Title, SampleTitle),
        Text(Heading, "1. Исходные данные"),
        Text(Paragraph, "Расчёт выполнен по СНиП 41-03-2003 для трубопроводов в помещении."),
        Text(Subheading, "Трубопровод Т1-1, Ø57"),
        Text(Formula, "t_m = (t_w + 40) / 2 = (150 + 40) / 2 = 95 °C"),
        Text(Formula, SampleFormula),
        Text(Formula, "q = π · (t_w − t_e) / R = 3,1416 · (150 − 20) / 9,84 = 41,5 Вт/м"),
        Text(Warning, SampleWarning),
        {Table, {}, PipeTable()},
        Text(Heading, "2. Результаты"),
        Text(Paragraph, "Толщина изоляции принята по наибольшей из найденных."),
        {Signatures,
         {},
         {{}, {{"Выполнил", "Иванов И. И."}, {"Проверил", "Петров П. П."}}, {}, {}}},
    };
    return content;
}

}  // namespace rezadiv::testing
