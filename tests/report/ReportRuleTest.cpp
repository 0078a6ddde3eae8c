/*
 * Renders the report page onto an in-memory sheet and measures the horizontal rule that closes the
 * results. The sheet is sized for 300 dots per inch and painted on white, then the longest dark
 * run in a band of rows is converted back to millimetres and compared with the expected start and
 * length.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "report/ReportFormLayout.h"

namespace rezadiv {
namespace {

constexpr double MillimetresPerInch = 25.4;
constexpr int Dpi = 300;

double ToMillimetres(int pixels) {
    return pixels * MillimetresPerInch / Dpi;
}
int ToPixels(double millimetres) {
    return static_cast<int>(millimetres * Dpi / MillimetresPerInch);
}

struct DarkRun {
    int start = 0;
    int length = 0;
};

// The longest horizontal run of dark pixels between two rows.
DarkRun LongestDarkRun(const QImage& image, int fromRow, int toRow) {
    DarkRun longest;
    for (int y = fromRow; y <= toRow; ++y) {
        DarkRun current;
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                // A run's start is fixed at its first dark pixel, while its length is still zero.
                current.start = current.length == 0 ? x : current.start;
                ++current.length;
                longest = current.length > longest.length ? current : longest;
            } else {
                current.length = 0;
            }
        }
    }
    return longest;
}

TEST(ReportRuleTest, DrawsTheClosingRuleUnderTheResultsAtItsLength) {
    constexpr double left = 25.4, top = 212.7, height = 4.5, length = 171.7;
    QImage sheet(ToPixels(210.0), ToPixels(297.0), QImage::Format_RGB32);
    // The resolution is in dots per metre: 300 / 25.4 * 1000 gives 11811 after truncation.
    sheet.setDotsPerMeterX(static_cast<int>(Dpi / MillimetresPerInch * 1000));
    sheet.setDotsPerMeterY(static_cast<int>(Dpi / MillimetresPerInch * 1000));
    sheet.fill(Qt::white);
    {
        QPainter painter(&sheet);
        MakeReportPage().Render(painter, QDate(2024, 1, 31));
    }
    const DarkRun rule = LongestDarkRun(sheet, ToPixels(top), ToPixels(top + height));
    // 0.2 mm is about 2.4 pixels at this resolution, so a shift of two pixels still passes.
    EXPECT_NEAR(ToMillimetres(rule.start), left, 0.2);
    EXPECT_NEAR(ToMillimetres(rule.length), length, 0.2);
}

}  // namespace
}  // namespace rezadiv
