#pragma once

#include <gtest/gtest.h>

#include <QKeySequence>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "ModalBoxes.h"
#include "ScriptedListDialogs.h"
#include "app/PipeListWindow.h"
#include "document/ProjectColumns.h"

namespace rezadiv {

// A row in a test's message: its mark and calculation.
inline void PrintTo(const PipeRow& row, std::ostream* os) {
    *os << "{" << row.mark << ", " << NumberOf(row.calculation) << ", " << row.lengthM << " m}";
}

}  // namespace rezadiv

namespace rezadiv::testing {

// A pipe-list window on the offscreen screen, driven from the keyboard as a
// user drives it, with its questions answered by a script and every message
// box read and closed.
class PipeListFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The list window opened on a file of `rows` sample pipes.
    void OpenSample(std::size_t rows, const QString& name = QStringLiteral("sample.json"));
    QString WriteSample(std::size_t rows, const QString& name);

    // The column of the list that shows this kind (and input).
    static int Column(ColumnKind kind, ColumnInput input = {});

    // Moves to the cell, opens its editor (F2), types or chooses the text and
    // confirms with Enter.
    void Edit(int row, int column, const QString& text);
    // Presses keys on the table, where the user works.
    void Press(const QKeySequence& keys);
    // Clicks the cell with the mouse, with Ctrl or Shift held if asked.
    void Click(int row, int column, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // The rows that have a selected cell, ascending.
    std::vector<int> SelectedRows() const;

    QString Cell(int row, int column) const;
    const Project& GetProject() const { return window->Model().GetProject(); }
    std::vector<PipeRow> Rows() const;
    // The marks of the rows, in order.
    std::vector<std::string> Marks() const;

    QTemporaryDir dir;
    std::unique_ptr<PipeListWindow> window;
    ScriptedListDialogs* dialogs = nullptr;
    ModalBoxes boxes;
};

}  // namespace rezadiv::testing
