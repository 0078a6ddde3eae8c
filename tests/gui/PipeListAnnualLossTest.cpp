// The annual heat loss in the pipe-list window: the factor of additional
// losses beside the site, undone as any edit; the heating period's hours in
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
    // Types the factor as a user does: the text, then Enter.
    void TypeFactor(const QString& text) {
        QLineEdit* edit = window->LossFactorEdit();
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    QString AnnualLoss(int row) const { return Cell(row, Column(ColumnKind::AnnualLoss)); }
    QString Sum() const { return window->AnnualLossTotal()->text(); }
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

// The sample's first pipe, by all criteria outdoors at 5 °C, 3,6 m: working
// all year, the norms of over 5000 h govern with 108×60, 49,174230063900076 W/m.
TEST_F(PipeListAnnualLossTest, TheFactorMultipliesEveryLossAndIsUndone) {
    OpenSample(1);
    EXPECT_EQ(window->LossFactorEdit()->text(), QStringLiteral("1,0"));
    EXPECT_EQ(AnnualLoss(0), QStringLiteral("1,55"));
    EXPECT_EQ(Sum(), QStringLiteral("Годовые теплопотери объекта: 1,55 МВт·ч (1,33 Гкал) в год"));
    const std::size_t computed = GetProject().ComputeCount();

    TypeFactor(QStringLiteral("1,15"));
    EXPECT_EQ(GetProject().Header().lossFactor, 1.15);
    EXPECT_EQ(AnnualLoss(0), QStringLiteral("1,78"));
    EXPECT_EQ(Sum(), QStringLiteral("Годовые теплопотери объекта: 1,78 МВт·ч (1,53 Гкал) в год"));
    EXPECT_EQ(GetProject().ComputeCount(), computed);
    EXPECT_TRUE(window->IsModified());
    EXPECT_EQ(window->UndoAction->text(),
              QStringLiteral("Отменить изменение коэффициента дополнительных потерь"));

    window->UndoAction->trigger();
    EXPECT_EQ(window->LossFactorEdit()->text(), QStringLiteral("1,0"));
    EXPECT_EQ(AnnualLoss(0), QStringLiteral("1,55"));
    EXPECT_FALSE(window->IsModified());
    window->RedoAction->trigger();
    EXPECT_EQ(window->LossFactorEdit()->text(), QStringLiteral("1,15"));
    EXPECT_EQ(AnnualLoss(0), QStringLiteral("1,78"));
}

TEST_F(PipeListAnnualLossTest, AFactorOutOfRangeIsRefusedNamingTheField) {
    OpenSample(1);
    for (const QString& text :
         {QStringLiteral("3,5"), QStringLiteral("0,9"), QStringLiteral("1,1x")}) {
        TypeFactor(text);
        EXPECT_EQ(window->statusBar()->currentMessage(),
                  QStringLiteral("Коэффициент дополнительных потерь: нужно число от 1 до 3"));
        EXPECT_EQ(window->LossFactorEdit()->text(), QStringLiteral("1,0")) << text.toStdString();
        EXPECT_EQ(window->UndoStack().count(), 0);
    }
    // The same factor typed again is no edit.
    TypeFactor(QStringLiteral("1"));
    EXPECT_EQ(window->UndoStack().count(), 0);
    EXPECT_EQ(window->LossFactorEdit()->text(), QStringLiteral("1,0"));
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
TEST_F(PipeListAnnualLossTest, TheFactorAndTheSumStandClearOfTheirNeighbours) {
    OpenSample(7);
    QApplication::processEvents();
    const QWidget* line = window->ObjectEdit()->parentWidget();
    const std::vector<const QWidget*> header{
        window->ObjectEdit(), CaptionOf(window->SiteButton()),     window->SiteField(),
        window->SiteButton(), CaptionOf(window->LossFactorEdit()), window->LossFactorEdit()};
    for (std::size_t i = 0; i < header.size(); ++i) {
        ASSERT_NE(header[i], nullptr);
        EXPECT_TRUE(header[i]->isVisible()) << i;
        EXPECT_TRUE(line->rect().contains(header[i]->geometry())) << i;
        for (std::size_t j = i + 1; j < header.size(); ++j) {
            EXPECT_FALSE(header[i]->geometry().intersects(header[j]->geometry())) << i << " " << j;
        }
    }
    // Captions and the factor show whole.
    for (const QWidget* widget : {header[1], header[4]}) {
        EXPECT_GE(widget->width(), widget->sizeHint().width());
    }
    const QLineEdit* factor = window->LossFactorEdit();
    EXPECT_GE(factor->width(), factor->fontMetrics().horizontalAdvance(QStringLiteral("1,15")));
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
