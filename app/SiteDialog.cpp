/*
 * Runs the dialog in which a building site is picked by name, by coordinates or declined. Text in
 * the search box rebuilds the list of stations, the list's current row decides which figures are
 * shown, and the result is read back from that same row. Each row carries its station's id, which
 * links the list to the station data. The search by coordinates goes the same way: it writes the
 * found station's name into the search box and then selects its row. Refusing a site is kept in a
 * flag of its own, apart from the selection.
 */
#include "app/SiteDialog.h"
#include <algorithm>

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "calc/SiteRegion.h"
#include "engine/GreatCircle.h"
#include "platform/QtText.h"
#include "text/SiteText.h"
#include "text/TypedPlace.h"

namespace rezadiv {

namespace {

// Enough for any name a designer types a few letters of; the list scrolls.
constexpr std::size_t MostFound = 100;

// The stations a search text finds; every station while it is empty.
std::vector<const ClimateStation*> Found(const QString& text) {
    const QByteArray query = text.trimmed().toUtf8();
    // The text is trimmed first, so a box holding only spaces also lists every station. This full
    // list is not cut at MostFound; the limit applies to searches alone.
    if (query.isEmpty()) {
        std::vector<const ClimateStation*> all;
        for (const ClimateStation& station : ClimateStations()) {
            // Only addresses are collected, so the stations must outlive the returned list.
            all.push_back(&station);
        }
        return all;
    }
    // The view borrows the bytes of the local array, which therefore has to live until the search
    // returns.
    return SearchStations(std::string_view(query.constData(), query.size()), MostFound);
}

// Down and Up in the search box walk the list of found stations.
class SearchKeys : public QObject {
public:
    SearchKeys(QObject* parent, QListWidget* results) : QObject(parent), results_(results) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Down || key == Qt::Key_Up) {
                const int step = key == Qt::Key_Down ? 1 : -1;
                const int row =
                    std::clamp(results_->currentRow() + step, 0, results_->count() - 1);
                results_->setCurrentRow(row);
                // The key ends here and the focus stays in the search box, so typing can go on
                // while the selection moves.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QListWidget* results_;
};

// Enter in a coordinate box finds the nearest station; it does not choose
// the station selected before.
class FindOnEnter : public QObject {
public:
    FindOnEnter(QObject* parent, QPushButton* find) : QObject(parent), find_(find) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                find_->click();
                // Passed on, Enter would reach the dialog and press its default button, closing it
                // with the station selected before the search.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPushButton* find_;
};

// A coordinate box: wide enough for "−179,9999".
QLineEdit* CoordinateBox(QWidget* parent, const char* example) {
    auto* box = new QLineEdit(parent);
    box->setPlaceholderText(QString::fromUtf8(example));
    box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("−179,99999")) + 16);
    return box;
}

QLabel* BoxCaption(QWidget* parent, std::string_view caption, QLineEdit* box) {
    auto* label = new QLabel(Q(caption) + QStringLiteral(", °:"), parent);
    label->setBuddy(box);
    return label;
}

}  // namespace

std::optional<SiteChoice> SystemSiteChooser::ChooseSite(QWidget* parent,
                                                        const ClimateStation* current) {
    SiteDialog dialog(parent, current);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    // The flag is asked first because a row usually is still selected when the site is declined.
    // The caller can thus tell three outcomes apart: nothing for a cancel, a null station for no
    // site, and otherwise the selected station.
    return SiteChoice{dialog.NoSiteChosen() ? nullptr : dialog.Selected()};
}

SiteDialog::SiteDialog(QWidget* parent, const ClimateStation* current)
    : QDialog(parent),
      search_(new QLineEdit(this)),
      results_(new QListWidget(this)),
      stationName_(new QLabel(this)),
      figures_(new QFormLayout),
      choose_(new QPushButton("Выбрать", this)),
      latitude_(CoordinateBox(this, "55,75")),
      longitude_(CoordinateBox(this, "37,62")),
      findNearest_(new QPushButton("Найти", this)),
      nearest_(new QLabel(this)) {
    setWindowTitle("Пункт строительства");
    search_->setPlaceholderText("Начните вводить название, например Москва");
    search_->setClearButtonEnabled(true);
    // The dialog owns the filter as its parent, so it lives as long as the box it watches.
    search_->installEventFilter(new SearchKeys(this, results_));
    results_->setMinimumWidth(300);
    stationName_->setStyleSheet("font-weight: bold");
    stationName_->setWordWrap(true);

    auto* noSite = new QPushButton("Без пункта", this);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(choose_, QDialogButtonBox::AcceptRole);
    // A button of this role raises neither accepted nor rejected of the button box, so its click
    // is connected separately below.
    buttons->addButton(noSite, QDialogButtonBox::ResetRole);
    buttons->addButton("Отмена", QDialogButtonBox::RejectRole);
    choose_->setDefault(true);

    auto* source = new QLabel(QString("Климатические параметры по %1").arg(Q(ClimateCodeEdition)),
                              this);
    auto* details = new QVBoxLayout;
    details->addWidget(stationName_);
    details->addLayout(figures_);
    details->addStretch();
    details->addWidget(source);

    auto* columns = new QHBoxLayout;
    columns->addWidget(results_, 2);
    columns->addLayout(details, 3);

    // The button is no default of the dialog: Enter there finds, as in the boxes.
    findNearest_->setAutoDefault(false);
    auto* findOnEnter = new FindOnEnter(this, findNearest_);
    latitude_->installEventFilter(findOnEnter);
    longitude_->installEventFilter(findOnEnter);
    // A line of its own, kept while empty, so that the list never moves when
    // a station is found.
    nearest_->setWordWrap(true);
    nearest_->setMinimumHeight(nearest_->fontMetrics().height());
    auto* place = new QHBoxLayout;
    place->addWidget(new QLabel("Ближайший к координатам:", this));
    place->addWidget(BoxCaption(this, LatitudeCaption, latitude_));
    place->addWidget(latitude_);
    place->addWidget(BoxCaption(this, LongitudeCaption, longitude_));
    place->addWidget(longitude_);
    place->addWidget(findNearest_);
    place->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Название пункта:", this));
    layout->addWidget(search_);
    layout->addLayout(place);
    layout->addWidget(nearest_);
    layout->addLayout(columns);
    layout->addWidget(buttons);
    resize(900, 420);

    connect(search_, &QLineEdit::textChanged, this, &SiteDialog::ShowFound);
    connect(results_, &QListWidget::currentRowChanged, this, &SiteDialog::ShowFigures);
    connect(results_, &QListWidget::itemActivated, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(noSite, &QPushButton::clicked, this, &SiteDialog::ChooseNoSite);
    connect(findNearest_, &QPushButton::clicked, this, &SiteDialog::FindNearest);

    // This comes after the connections, so a name put into the box already fills the list through
    // textChanged. Setting an empty text on an empty box signals nothing, hence the direct call
    // that follows.
    search_->setText(current ? Q(current->name) : QString());
    ShowFound(search_->text());
    if (current) {
        // Filling the list selects its first row, so the current station is selected afterwards,
        // by id, since other stations may match the same name.
        SelectStation(current->id);
    }
    search_->setFocus();
}

const ClimateStation* SiteDialog::Selected() const {
    const QListWidgetItem* item = results_->currentItem();
    return item ? FindStation(item->data(Qt::UserRole).toInt()) : nullptr;
}

void SiteDialog::ShowFound(const QString& text) {
    results_->clear();
    for (const ClimateStation* station : Found(text)) {
        auto* item = new QListWidgetItem(Q(StationListText(*station)), results_);
        item->setData(Qt::UserRole, station->id);
    }
    // The first match is selected at once, so Enter in the search box can choose it without a
    // visit to the list.
    results_->setCurrentRow(results_->count() > 0 ? 0 : -1);
    // With nothing found the row stays at -1 and no change of row is signalled; this call still
    // clears the old figures and shows that no station matches.
    ShowFigures();
}

void SiteDialog::ShowFigures() {
    while (figures_->rowCount() > 0) {
        // Removing a row also deletes its labels, so figures of the former station do not pile up
        // in the dialog.
        figures_->removeRow(0);
    }
    const ClimateStation* station = Selected();
    // Without a station the default button is off, so Enter cannot accept an empty selection.
    choose_->setEnabled(station != nullptr);
    if (!station) {
        // Two cases have no station: an empty list, which gets the message, and a list without a
        // current row, which gets a blank name.
        stationName_->setText(results_->count() == 0 ? "Пункт с таким названием не найден"
                                                      : QString());
        return;
    }
    stationName_->setText(Q(StationListText(*station)));
    for (const StationFigure& figure : StationFigures(*station)) {
        figures_->addRow(new QLabel(Q(figure.caption) + ":", this),
                         new QLabel(Q(figure.value), this));
    }
    // The region the site will propose; its hint leaves the Far North to the designer.
    if (const auto region = SiteRegionFigure(station)) {
        auto* caption = new QLabel(Q(region->caption) + ":", this);
        auto* value = new QLabel(Q(region->value), this);
        // The dereference relies on SiteRegion giving a value whenever SiteRegionFigure does.
        value->setToolTip(Q(RegionHint(station, *SiteRegion(station))));
        figures_->addRow(caption, value);
    }
}

// Changing the current row refreshes the figures through the signal. An id that is not in the list
// leaves the selection as it was.
void SiteDialog::SelectStation(int id) {
    for (int row = 0; row < results_->count(); ++row) {
        if (results_->item(row)->data(Qt::UserRole).toInt() == id) {
            results_->setCurrentRow(row);
        }
    }
}

// The station's name goes into the search box, so that the list shows it
// among the stations of that name, selected, with its figures.
void SiteDialog::FindNearest() {
    const PlaceReading reading = ReadTypedPlace(Utf8(latitude_->text()), Utf8(longitude_->text()));
    if (!reading.place) {
        // Refused coordinates change only this line; the search text, the list and the selection
        // stay.
        nearest_->setText(Q(reading.refusal));
        return;
    }
    const TypedPlace& place = *reading.place;
    const ClimateStation* station = NearestStation(place.latitude, place.longitude);
    if (!station) {
        return;
    }
    // The list is rebuilt inside this call by textChanged, so the station can be selected only
    // after it. If the box already holds this very name, nothing is signalled and the list already
    // shows its matches.
    search_->setText(Q(station->name));
    SelectStation(station->id);
    nearest_->setText(Q(NearestStationText(
        *station, GreatCircleDistanceKm(place.latitude, place.longitude, station->latitude,
                                        station->longitude))));
}

void SiteDialog::ChooseNoSite() {
    // The flag is set before the dialog closes, because ChooseSite reads it as soon as exec
    // returns. It is not reset, so one dialog serves one choice.
    noSite_ = true;
    accept();
}

}  // namespace rezadiv
