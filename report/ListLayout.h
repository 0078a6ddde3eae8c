#pragma once

#include <QDate>
#include <QPagedPaintDevice>
#include <QPainter>

#include "document/Project.h"
#include "report/ListSheet.h"

namespace rezadiv::listreport {

// Measures everything printed, lays it onto sheets, then paints every sheet
// in order: the header band, the table of pipes, the materials summary and
// the signatures. False when the device could not start a new sheet.
bool PaintListSheets(const Project& project, const Sheet& sheet, const QDate& date,
                     QPainter& painter, QPagedPaintDevice& device);

}  // namespace rezadiv::listreport
