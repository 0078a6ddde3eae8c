// The annual heat loss in the pipe-list window: each pipe's K of additional
// losses in its cell, undone as any edit; the heating period's hours in
// their cell; the object's sum under the cylinders to order, in sight.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>

#include "PipeListFixture.h"

namespace rezadiv::testing {
namespace {

class PipeListAnnualLossTest : public PipeListFixture {
protected:
    QString AnnualLoss(int row) const { return Cell(row, Column(ColumnKind::AnnualLoss)); }
    QString Sum() const { return window->AnnualLossTotal()->text(); }
    static int KColumn() { return Column(ColumnKind::Value, InputId::LossK); }
    // The label that names a control.
    QLabel* CaptionOf(const QWidget* control) const {
        for (QLabel* label : window->findChildren<QLabel*>()) {
            if (label->buddy() == control) {
                return label;
            }
        }
        ADD_FAILURE() << "no caption";
        return nullptr;
    }
};

// The sample's first pipe, by all criteria outdoors at 5 °C, 3,6 m, at K = 1:
// working all year, the norms of over 5000 h govern with 108×60,
// 49,174230063900076 W/m, 1,5508 MWh a year. Its K cleared, it is a steel
// pipe on movable supports, K = 1,2 for DN 100: the norms need 76,9 mm,
// 108×80, K·q = 1,2 · 40,62788196099827 W/m, 1,5375 MWh a year.
TEST_F(PipeListAnnualLossTest, ThePipesKEntersItsThicknessAndLossAndIsUndone) {
    OpenSample(1);
    EXPECT_EQ(Cell(0, KColumn()), QStringLiteral("1"));
    EXPECT_EQ(AnnualLoss(0), QStringLiteral("1,55"));
    EXPECT_EQ(Sum(), QStringLiteral("Годовые теплопотери объекта: 1,55 МВт·ч (1,33 Гкал) в год"));

    Edit(0, KColumn(), QString());
    EXPECT_EQ(GetProject().Row(0).inputs.Given(InputId::LossK), std::nullopt);
    EXPECT_EQ(Cell(0, Column(ColumnKind::Cylinder)), QStringLiteral("108×80"));
    EXPECT_EQ(AnnualLoss(0), QStringLiteral("1,54"));
    EXPECT_EQ(Sum(), QStringLiteral("Годовые теплопотери объекта: 1,54 МВт·ч (1,32 Гкал) в год"));
    EXPECT_TRUE(window->IsModified());

    window->UndoAction->trigger();
    EXPECT_EQ(Cell(0, KColumn()), QStringLiteral("1"));
    EXPECT_EQ(AnnualLoss(0), QStringLiteral("1,55"));
    EXPECT_FALSE(window->IsModified());
}

TEST_F(PipeListAnnualLossTest, AKOutOfRangeIsRefusedNamingTheField) {
    OpenSample(1);
    for (const QString& text : {QStringLiteral("3,5"), QStringLiteral("0,9")}) {
        Edit(0, KColumn(), text);
        EXPECT_EQ(window->statusBar()->currentMessage(),
                  QStringLiteral("Коэффициент дополнительных потерь: нужно число от 1 до 3"))
            << text.toStdString();
        EXPECT_EQ(Cell(0, KColumn()), QStringLiteral("1")) << text.toStdString();
        EXPECT_EQ(window->UndoStack().count(), 0);
    }
}

// Without a site a pipe of the heating period asks for its hours.
TEST_F(PipeListAnnualLossTest, TheHeatingPeriodAsksForItsHoursWithoutASite) {
    OpenSample(2);
    const auto editable = [&](int row, ColumnKind kind) {
        return window->Model()
            .flags(window->Model().index(row, Column(kind)))
            .testFlag(Qt::ItemIsEditable);
    };
    EXPECT_FALSE(editable(0, ColumnKind::AnnualLoss));
    EXPECT_TRUE(editable(0, ColumnKind::HeatingHours));
    EXPECT_TRUE(editable(1, ColumnKind::HeatingHours));
    Edit(0, Column(ColumnKind::Choice, OptionId::Season), QStringLiteral("отопительный период"));
    // Nor the table of the norms is known: they stop until the hours are given.
    EXPECT_EQ(AnnualLoss(0), QStringLiteral("расчет не выполнен"));
    // The second pipe, by the norms indoors, works all year.
    EXPECT_EQ(Sum(), QStringLiteral("Годовые теплопотери объекта: 1,01 МВт·ч (0,87 Гкал) в год"));
    Edit(0, Column(ColumnKind::HeatingHours), QStringLiteral("4000"));
    EXPECT_EQ(Cell(0, Column(ColumnKind::HeatingHours)), QStringLiteral("4000"));
    EXPECT_EQ(AnnualLoss(0), QStringLiteral("0,80"));
    EXPECT_EQ(GetProject().Row(0).heatingHours, 4000.0);
    EXPECT_EQ(window->UndoStack().count(), 2);
}

// The header's line and the sum stand whole in the window and overlap nothing.
TEST_F(PipeListAnnualLossTest, TheHeaderAndTheSumStandClearOfTheirNeighbours) {
    OpenSample(7);
    QApplication::processEvents();
    const QWidget* line = window->ObjectEdit()->parentWidget();
    const std::vector<const QWidget*> header{window->ObjectEdit(), CaptionOf(window->SiteButton()),
                                             window->SiteField(), window->SiteButton()};
    for (std::size_t i = 0; i < header.size(); ++i) {
        ASSERT_NE(header[i], nullptr);
        EXPECT_TRUE(header[i]->isVisible()) << i;
        EXPECT_TRUE(line->rect().contains(header[i]->geometry())) << i;
        for (std::size_t j = i + 1; j < header.size(); ++j) {
            EXPECT_FALSE(header[i]->geometry().intersects(header[j]->geometry())) << i << " " << j;
        }
    }
    // The caption shows whole.
    EXPECT_GE(header[1]->width(), header[1]->sizeHint().width());
    EXPECT_GE(window->ObjectEdit()->width(), 200);

    const QLabel* sum = window->AnnualLossTotal();
    const QWidget* group = sum->parentWidget();
    EXPECT_TRUE(sum->isVisible());
    EXPECT_TRUE(group->rect().contains(sum->geometry()));
    EXPECT_FALSE(sum->geometry().intersects(window->Totals()->geometry()));
    EXPECT_GE(sum->width(), sum->sizeHint().width());
    EXPECT_GE(sum->height(), sum->sizeHint().height());
    // A screenshot for a look by eye, when asked for.
    if (const QByteArray folder = qgetenv("REZADIV_SCREENSHOTS"); !folder.isEmpty()) {
        window->grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/pipe-list.png"));
        for (const ColumnKind kind : {ColumnKind::AnnualLoss, ColumnKind::HeatingHours}) {
            window->Table()->scrollTo(window->Model().index(0, Column(kind)));
            window->grab().save(QString::fromLocal8Bit(folder) +
                                QStringLiteral("/pipe-list-%1.png").arg(Column(kind)));
        }
    }
}

}  // namespace
}  // namespace rezadiv::testing
