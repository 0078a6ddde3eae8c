#pragma once

#include <QWidget>

#include "platform/ReportPage.h"

namespace rezadiv {

// The report window: created at start-up and never shown, it only carries
// the report page, which lives as long as the program runs.
class TForm2 : public QWidget {
public:
    explicit TForm2(QWidget* parent = nullptr);

    ReportPage QuickRep1;
};

// Set by the program when it creates the report window at start-up.
extern TForm2* Form2;

}  // namespace rezadiv
