#pragma once

#include <QDate>
#include <QPainter>

#include "platform/ReportField.h"

namespace rezadiv {

// Draws one field of a report page. The painter's origin is the sheet's
// top-left corner and its unit is a pixel of the painter's device.
void PaintReportField(QPainter& painter, const ReportField& field, const QDate& printDate);

// The text a date field shows: the system's short date form.
QString PrintDateText(const QDate& date);

}  // namespace rezadiv
