#pragma once

#include <QDialog>

#include <optional>

#include "engine/ClimateStations.h"

class QFormLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace rezadiv {

// What the designer chose as the building site: a station, or no site.
struct SiteChoice {
    const ClimateStation* station = nullptr;
};

// Asks for the building site: the window's dialog in the program, answers
// given in advance in the tests.
class SiteChooser {
public:
    virtual ~SiteChooser() = default;
    // The choice, or nothing when the designer cancels.
    virtual std::optional<SiteChoice> ChooseSite(QWidget* parent, const ClimateStation* current) = 0;
};

class SystemSiteChooser : public SiteChooser {
public:
    std::optional<SiteChoice> ChooseSite(QWidget* parent, const ClimateStation* current) override;
};

// The stations of the climatology code found by name as the designer types,
// the figures of the one selected, and the choice of no site at all.
class SiteDialog : public QDialog {
public:
    SiteDialog(QWidget* parent, const ClimateStation* current);

    // The station selected in the list, or nullptr.
    const ClimateStation* Selected() const;
    // True when the designer asked for no site.
    bool NoSiteChosen() const { return noSite_; }

    QLineEdit* SearchBox() const { return search_; }
    QListWidget* Results() const { return results_; }

private:
    void ShowFound(const QString& text);
    void ShowFigures();
    void ChooseNoSite();

    QLineEdit* search_;
    QListWidget* results_;
    QLabel* stationName_;
    QFormLayout* figures_;
    QPushButton* choose_;
    bool noSite_ = false;
};

}  // namespace rezadiv
