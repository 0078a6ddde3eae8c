// The example object as the user opens it: what the list shows of each row,
// the materials pane and the status line, and a row whose calculation is
// changed and changed back.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>

#include "PipeListFixture.h"
#include "document/ProjectJson.h"

namespace rezadiv::testing {
namespace {

class PipeListExampleTest : public PipeListFixture {
protected:
    void SetUp() override {
        PipeListFixture::SetUp();
        ASSERT_TRUE(window->OpenFile(QStringLiteral(REZADIV_EXAMPLE_PROJECT)));
        QCoreApplication::processEvents();
    }
};

constexpr int ColdWater = 4;  // В1-1, against condensation

// В1-1 changed to the norms and back keeps its humidity and its result; a
// row left on the norms keeps the humidity in its file too.
TEST_F(PipeListExampleTest, ARowKeepsItsInputsThroughAChangeOfCalculation) {
    const int calculation = Column(ColumnKind::Calculation);
    const int humidity = Column(ColumnKind::Value, InputId::Humidity);
    const int thickness = Column(ColumnKind::Thickness);
    ASSERT_EQ(Cell(ColdWater, 1), "В1-1");
    EXPECT_EQ(Cell(ColdWater, humidity), "65");
    EXPECT_EQ(Cell(ColdWater, thickness), "4,2");

    Edit(ColdWater, calculation, "по нормам теплового потока");
    EXPECT_EQ(Cell(ColdWater, humidity), "");
    EXPECT_EQ(GetProject().Row(ColdWater).inputs.Given("humidity"), 65.0);
    const QString path = dir.filePath("kept.json");
    dialogs->paths = {path};
    window->SaveAsAction->trigger();
    ASSERT_TRUE(window->OpenFile(path));
    EXPECT_EQ(GetProject().Row(ColdWater).inputs.Given("humidity"), 65.0);

    Edit(ColdWater, calculation, "против конденсации");
    EXPECT_EQ(Cell(ColdWater, humidity), "65");
    EXPECT_EQ(Cell(ColdWater, thickness), "4,2");
}

constexpr int Steam = 6;  // П-1, by the surface temperature alone

// A row whose cylinder fails another criterion is marked as one that stopped
// is, and names the criterion wherever the pointer rests on it.
TEST_F(PipeListExampleTest, ARowThatFailsAnotherCriterionIsMarked) {
    ASSERT_EQ(Cell(Steam, 1), "П-1");
    const QAbstractItemModel& model = window->Model();
    const QModelIndex number = model.index(Steam, Column(ColumnKind::RowNumber));
    EXPECT_TRUE(model.data(number, Qt::DecorationRole).isValid());
    EXPECT_FALSE(model.data(model.index(0, 0), Qt::DecorationRole).isValid());
    EXPECT_EQ(model.data(model.index(Steam, Column(ColumnKind::Length)), Qt::ToolTipRole)
                  .toString()
                  .toStdString(),
              "не выполняется по нормам теплового потока: требуется 51,0 мм");
    EXPECT_TRUE(Cell(Steam, Column(ColumnKind::Check))
                    .endsWith("; не выполняется по нормам теплового потока: требуется 51,0 мм"));
}

// By all criteria an input not given is blank, never the start value as if
// it were given; a given one shows as typed.
TEST_F(PipeListExampleTest, AllCriteriaRowsShowOnlyWhatWasGiven) {
    for (const InputId input :
         {InputId::Humidity, InputId::Wall, InputId::Water, InputId::NoFlowHours}) {
        EXPECT_EQ(Cell(0, Column(ColumnKind::Value, input)), "") << RowOf(input).name;
    }
    EXPECT_EQ(Cell(0, Column(ColumnKind::Value, InputId::Air)), "-5");
    EXPECT_EQ(Cell(0, Column(ColumnKind::Choice, OptionId::Location)), "на открытом воздухе");
}

// Every description shows whole in its column as the list opens.
TEST_F(PipeListExampleTest, DescriptionsFitTheirColumn) {
    const int description = Column(ColumnKind::Description);
    const QFontMetrics metrics(window->Table()->font());
    for (int r = 0; r < window->Model().rowCount(); ++r) {
        const QString text = Cell(r, description);
        EXPECT_LT(metrics.horizontalAdvance(text), window->Table()->columnWidth(description))
            << text.toStdString();
    }
}

// Every caption of the list shows whole in the header's height at its
// column's width, the long captions of the air of a criterion too.
TEST_F(PipeListExampleTest, CaptionsFitTheHeader) {
    const QHeaderView* header = window->Table()->horizontalHeader();
    const QFontMetrics metrics(header->font());
    for (int c = 0; c < window->Model().columnCount(); ++c) {
        const QString caption = window->Model().headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        // The header draws inside a margin on each side.
        const QRect room(0, 0, window->Table()->columnWidth(c) - 8, 1000);
        const QRect needed = metrics.boundingRect(room, Qt::TextWordWrap, caption);
        EXPECT_LE(needed.height(), header->height()) << caption.toStdString();
        EXPECT_LE(needed.width(), room.width()) << caption.toStdString();
    }
}

// The materials pane shows every size and the line of sums without scrolling.
TEST_F(PipeListExampleTest, MaterialsShowWholeWithTheirSums) {
    const QTableWidget* totals = window->Totals();
    ASSERT_EQ(totals->rowCount(), 9);
    EXPECT_EQ(totals->item(8, 0)->text(), "Итого");
    EXPECT_EQ(totals->verticalScrollBar()->maximum(), 0);
    const QRect last = totals->visualItemRect(totals->item(8, 0));
    EXPECT_TRUE(totals->viewport()->rect().contains(last));
    EXPECT_EQ(totals->horizontalHeaderItem(1)->text(), "Количество, шт.");
}

// The status line counts the rows, those without a result apart, and the
// cylinders and volume of the whole object.
TEST_F(PipeListExampleTest, StatusLineCountsRowsWithoutAResult) {
    EXPECT_EQ(window->Summary()->text(),
              "Строк: 8   Цилиндров: 377 шт.   Объем изоляции: 16,308 м³");
    Edit(ColdWater, Column(ColumnKind::Value, InputId::Air), "300");
    EXPECT_EQ(window->Summary()->text(),
              "Строк: 8, без результата: 1   Цилиндров: 352 шт.   Объем изоляции: 16,103 м³");
}

}  // namespace
}  // namespace rezadiv::testing
