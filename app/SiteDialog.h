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
    virtual std::optional<SiteChoice> ChooseSite(QWidget* parent,
                                                 const ClimateStation* current) = 0;
};

class SystemSiteChooser : public SiteChooser {
public:
    std::optional<SiteChoice> ChooseSite(QWidget* parent, const ClimateStation* current) override;
};

// The stations of the climatology code found by name as the designer types,
// or the one nearest to the coordinates typed, the figures of the one
// selected, and the choice of no site at all.
class SiteDialog : public QDialog {
public:
    SiteDialog(QWidget* parent, const ClimateStation* current);

    // The station selected in the list, or nullptr.
    const ClimateStation* Selected() const;
    // True when the designer asked for no site.
    bool NoSiteChosen() const { return noSite_; }

    QLineEdit* SearchBox() const { return search_; }
    QListWidget* Results() const { return results_; }
    QLineEdit* LatitudeBox() const { return latitude_; }
    QLineEdit* LongitudeBox() const { return longitude_; }
    QPushButton* NearestButton() const { return findNearest_; }
    // The station found for the coordinates and how far it lies, or why the
    // coordinates were refused.
    QLabel* NearestLine() const { return nearest_; }

private:
    void ShowFound(const QString& text);
    void ShowFigures();
    void ChooseNoSite();
    void SelectStation(int id);
    // Selects the station nearest to the coordinates in the boxes.
    void FindNearest();

    QLineEdit* search_;
    QListWidget* results_;
    QLabel* stationName_;
    QFormLayout* figures_;
    QPushButton* choose_;
    QLineEdit* latitude_;
    QLineEdit* longitude_;
    QPushButton* findNearest_;
    QLabel* nearest_;
    bool noSite_ = false;
};

}  // namespace rezadiv
