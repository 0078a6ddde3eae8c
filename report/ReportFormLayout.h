#pragma once

#include <QString>

#include "platform/ReportPage.h"

namespace rezadiv {

// The face in which every text of the report is set: metrically the same as
// Arial, with Cyrillic letters.
inline const QString ReportFontFamily = QStringLiteral("Liberation Sans");

// The empty report form: an A4 portrait sheet with its static texts, the
// date of printing, the closing rule and the named fields that BuildReport fills.
ReportPage MakeReportPage();

}  // namespace rezadiv
