#pragma once

#include <QByteArray>
#include <QString>

namespace rezadiv {

// The styles.xml of the protocol's package: the text in Russian, the A4
// portrait page with the protocol's margins (report/ProtocolPage.h), and the
// default master page whose header names the object on the left and the date
// on the right over a thin rule, and whose footer reads "Лист N из M" with
// the page's number and the count of pages as fields the reader fills in.
QByteArray OdtStyles(const QString& object, const QString& date);

}  // namespace rezadiv
