#include "app/Unit1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include <cstdlib>

#include "app/CylinderLine.h"
#include "app/MainWindowDesign.h"
#include "app/PipeListWindow.h"
#include "app/ProtocolCommand.h"
#include "app/SiteDialog.h"
#include "app/StaleLine.h"
#include "app/TitleDialog.h"
#include "app/TitleSettings.h"
#include "calc/SiteRegion.h"
#include "platform/Fonts.h"
#include "platform/InfoBox.h"
#include "platform/QtText.h"
#include "report/ReportPrinting.h"
#include "report/SystemPrintDialog.h"
#include "report/Unit2.h"
#include "screen/CalcScreen.h"
#include "screen/CalculateCommand.h"
#include "screen/KeptSession.h"
#include "screen/ScreenPipeRow.h"
#include "screen/SeasonHint.h"
#include "screen/ScreenProtocol.h"
#include "text/SiteText.h"

TForm1* Form1 = nullptr;

namespace {

namespace colors = rezadiv::platform::colors;
using rezadiv::Q;
using rezadiv::Utf8;

// The menu labels in the order of their numbers in the lift effect.
constexpr TForm1::Label* TForm1::*MenuLabels[] = {&TForm1::Label1, &TForm1::Label2,
                                                  &TForm1::Label3, &TForm1::Label4,
                                                  &TForm1::Label5, &TForm1::List_Lab};

// The group of the settings file that holds the window's session.
const QString SessionGroup = QStringLiteral("window");

TForm1::Label* MenuLabel(const TForm1& form, int number) {
    return form.*MenuLabels[number - 1];
}

}  // namespace

TForm1::TForm1(QWidget* parent, const QString& settingsPath) : QWidget(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Программа тепловых расчетов"));
    setWindowIcon(rezadiv::WindowIcon());
    setFixedSize(ClientWidth, ClientHeight);
    QPalette face = palette();
    face.setColor(QPalette::Window, colors::ButtonFace);
    setPalette(face);
    // Panels, boxes and lists take the window's face unless they have their
    // own; setting it here, before they exist, spares each a change of face.
    setFont(rezadiv::WindowFont());
    rezadiv::CreateStartDesign(*this);
    ConnectMenuHandlers();
    if (!settingsPath.isEmpty()) {
        settings_ = std::make_unique<rezadiv::platform::ProgramSettings>(settingsPath);
        rezadiv::RestoreSession(state_, settings_->Read(SessionGroup));
        titleFields_ = rezadiv::ReadTitleSettings(*settings_);
    }
    FormCreate();
}

// The window appears as soon as its picture and captions are drawn; what it
// does not show at start is made right after that first drawing, or at once
// when a handler needs it earlier.
void TForm1::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (!designComplete_ && !completionQueued_) {
        completionQueued_ = true;
        QMetaObject::invokeMethod(this, &TForm1::CompleteDesign, Qt::QueuedConnection);
    }
}

void TForm1::CompleteDesign() {
    if (designComplete_) {
        return;
    }
    designComplete_ = true;
    rezadiv::CreateScreenDesign(*this);
    ConnectScreenHandlers();
    // A region kept from the last run; the list starts on the first otherwise.
    RegK_List->setCurrentIndex(state_.Region);
    if (state_.Site.site != nullptr) {
        ShowRegionHint();
    }
}

// The window opens in the middle of the screen, frame included, which is
// known only once the window exists.
void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (placed_ || event->spontaneous()) {
        return;
    }
    placed_ = true;
    if (const QScreen* screen = this->screen()) {
        const QRect frame = frameGeometry();
        move(screen->availableGeometry().center() - QPoint(frame.width() / 2, frame.height() / 2));
    }
}

void TForm1::ConnectMenuHandlers() {
    connect(RegLab1, &Label::Click, this, &TForm1::RegLab1Click);
    connect(RegLab2, &Label::Click, this, &TForm1::RegLab2Click);
    connect(RegLab3, &Label::Click, this, &TForm1::RegLab3Click);
    connect(RegLab4, &Label::Click, this, &TForm1::RegLab4Click);
    connect(RegLab5, &Label::Click, this, &TForm1::RegLab5Click);
    connect(Label1, &Label::Click, this, &TForm1::Label1Click);
    connect(Label3, &Label::Click, this, &TForm1::Label3Click);
    connect(Label2, &Label::Click, this, &TForm1::Label2Click);
    connect(Label5, &Label::Click, this, &TForm1::Label5Click);
    connect(Label4, &Label::Click, this, &TForm1::Label4Click);
    connect(Label1, &Label::MouseMove, this, &TForm1::Label1MouseMove);
    connect(Label2, &Label::MouseMove, this, &TForm1::Label2MouseMove);
    connect(Label3, &Label::MouseMove, this, &TForm1::Label3MouseMove);
    connect(Label4, &Label::MouseMove, this, &TForm1::Label4MouseMove);
    connect(Label5, &Label::MouseMove, this, &TForm1::Label5MouseMove);
    connect(Fon_Image, &rezadiv::platform::Image::MouseMove, this, &TForm1::Fon_ImageMouseMove);
    connect(List_Lab, &Label::Click, this, &TForm1::List_LabClick);
    connect(List_Lab, &Label::MouseMove, this, &TForm1::List_LabMouseMove);
    connect(Site_Lab, &Label::Click, this, &TForm1::Site_LabClick);
    // The site's label lies on the background: moving onto it drops the
    // lift of a menu label as the background does.
    connect(Site_Lab, &Label::MouseMove, this, &TForm1::Fon_ImageMouseMove);
    connect(Title_Lab, &Label::Click, this, &TForm1::Title_LabClick);
    connect(Title_Lab, &Label::MouseMove, this, &TForm1::Fon_ImageMouseMove);
}

void TForm1::ConnectScreenHandlers() {
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(RepButton, &QPushButton::clicked, this, &TForm1::RepButtonClick);
    connect(AddButton, &QPushButton::clicked, this, &TForm1::AddButtonClick);
    connect(ProtoButton, &QPushButton::clicked, this, &TForm1::ProtoButtonClick);
    connect(NewButton, &QPushButton::clicked, this, &TForm1::NewButtonClick);
    connect(Stat_Lab, &Label::Click, this, &TForm1::Stat_LabClick);
    connect(Type_Lab, &Label::Click, this, &TForm1::Type_LabClick);
    connect(TimeLab, &Label::Click, this, &TForm1::TimeLabClick);
    connect(RegK_List, &QComboBox::activated, this, &TForm1::RegK_ListClick);
    connect(SupportsList, &QComboBox::activated, this, &TForm1::SupportsListClick);
    connect(Edit3, &Edit::Click, this, &TForm1::Edit3Click);
    connect(Edit23, &Edit::Click, this, &TForm1::Edit23Click);
    connect(Edit24, &Edit::Click, this, &TForm1::Edit24Click);
    connect(DiaList, &QComboBox::activated, this, &TForm1::DiaListClick);
    connect(TempList, &QComboBox::activated, this, &TForm1::TempListClick);
    connect(Edit4, &Edit::KeyUp, this, &TForm1::Edit4KeyUp);
    connect(Edit1, &Edit::KeyUp, this, &TForm1::Edit1KeyUp);
    connect(Season_Lab, &Label::Click, this, &TForm1::Season_LabClick);
    // Whatever changes a box, the result lines then say whether they still
    // belong to the inputs; each option's handler says so itself. Enter in
    // any box calculates, as the button does.
    for (Edit* edit : InputEdits) {
        if (edit) {
            connect(edit, &QLineEdit::textChanged, this, &TForm1::ShowResultStanding);
            connect(edit, &QLineEdit::returnPressed, this, &TForm1::Button2Click);
        }
    }
}

void TForm1::FormCreate() {
    Head_Lab->SetCaption(Q(rezadiv::TypeHeadings[0]));
    Site_Lab->SetCaption(Q(rezadiv::SiteLabelText(state_.Site.site)));
}

void TForm1::InfoBox(std::string_view text, rezadiv::MessageSeverity) {
    rezadiv::platform::ShowInformationBox(Q(text));
}

void TForm1::ShowResult(double thickness) {
    Res_Lab->SetCaption(Q(rezadiv::ResultLineText(thickness)));
}

void TForm1::ShowNoResult() {
    Res_Lab->SetCaption(Q(rezadiv::NoResultLine));
}

// Reading a control that is not made yet makes it first, as it would have
// been from the start; that changes nothing a reader could see.
void TForm1::EnsureDesign() const {
    const_cast<TForm1*>(this)->CompleteDesign();
}

int TForm1::RegionIndex() const {
    EnsureDesign();
    return RegK_List->currentIndex();
}

// The region list is one of the inputs: what it shows is read into the
// state, as the boxes are, when the calculation on the screen is used.
void TForm1::ReadRegion() {
    state_.Region = RegionIndex();
}

std::string TForm1::Text(int field) const {
    EnsureDesign();
    const Edit* edit = field >= 0 && field < rezadiv::CalcRecordSize ? InputEdits[field] : nullptr;
    return edit ? Utf8(edit->text()) : std::string{};
}

void TForm1::SetText(int field, const std::string& text) {
    CompleteDesign();
    Edit* edit = field >= 0 && field < rezadiv::CalcRecordSize ? InputEdits[field] : nullptr;
    if (edit) {
        edit->SetText(Q(text));
    }
}

void TForm1::SelectCalcType(int calcType) {
    // The site's figure stays with the screen that takes it.
    if (const auto text = rezadiv::LeaveSite(state_.Site, state_.CurCalcType)) {
        SetText(rezadiv::AirTemp, *text);
    }
    state_.CurCalcType = calcType;
    SetupCalcScreen();
}

void TForm1::SetupCalcScreen() {
    CompleteDesign();
    const int t = state_.CurCalcType;
    for (auto* memo : {Memo1, Memo2, Memo3, Memo4}) {
        memo->hide();
    }
    // Only the surface temperature of type 3 carries a recommendation.
    const bool recommends = t == 3;
    Panel7->SetShowHint(recommends);
    Edit7->SetShowHint(recommends);
    if (recommends) {
        SetSurfaceTempHint(
            rezadiv::SurfaceTempHint(state_.StatFlag[3], state_.TypeFlag[3], Edit4Temperature()));
    }
    Head_Lab->SetCaption(Q(rezadiv::TypeHeadings[t]));
    Cyl_Lab->hide();
    rezadiv::FitCylinderLine(*Cyl_Lab, t);
    PlaceInputPanels(t);
    RepButton->show();
    Button2->show();
    rezadiv::PlaceAddButton(*AddButton, t, Cyl_Lab->height());
    rezadiv::PlaceProtocolButton(*ProtoButton, *AddButton);
    Res_Lab->show();
    ShowOptionPanels(t);
    FillDiaList(t);
    FollowPicker(*DiaList, DiaListTarget, t);
    FollowPicker(*TempList, rezadiv::SupplyTemp, t);
    NewButton->show();
    // A calculation written back brings the air it ran at, which may be the
    // site's figure; what the box held beneath it is what the box carried here.
    const std::string carriedAir = Text(rezadiv::AirTemp);
    if (state_.DoneFlag[t] == 1) {
        rezadiv::WriteInputs(state_, *this, *this);
    } else {
        if (state_.KeptFlag[t] == 1) {
            rezadiv::WriteKeptBoxes(state_, *this);
        }
        ShowNoResult();
    }
    FollowSiteInAirBox(carriedAir);
    ShowResultStanding();
}

rezadiv::CalcState TForm1::StateAsShown() const {
    rezadiv::CalcState asShown = state_;
    asShown.Region = RegionIndex();
    return asShown;
}

rezadiv::ScreenResult TForm1::ResultOnScreen() const {
    return rezadiv::ScreenResultOf(StateAsShown(), *this);
}

void TForm1::ShowResultStanding() {
    if (!DesignComplete()) {
        return;
    }
    const bool stale = ResultOnScreen() == rezadiv::ScreenResult::Stale;
    rezadiv::ShowAsStale(*Res_Lab, stale);
    rezadiv::ShowAsStale(*Cyl_Lab, stale);
}

bool TForm1::RefusesStaleResult() {
    const auto refusal = rezadiv::RefuseStaleResult(StateAsShown(), *this);
    if (refusal) {
        InfoBox(*refusal, rezadiv::MessageSeverity::Warning);
    }
    return refusal.has_value();
}

void TForm1::PlaceInputPanels(int calcType) {
    for (int k = 1; k < rezadiv::LayoutFieldCount; ++k) {
        Panel* panel = InputPanels[k];
        if (!panel) {
            continue;
        }
        if (rezadiv::IsFieldShown(calcType, k)) {
            panel->move(rezadiv::FieldLeft[calcType][k],
                        rezadiv::FieldTop[calcType][k] + rezadiv::FieldTopOffset);
            panel->show();
            InputEdits[k]->resize(InputEdits[k]->width(), rezadiv::ScreenBoxHeight);
        } else {
            panel->hide();
        }
    }
}

void TForm1::ShowOptionPanels(int calcType) {
    const bool siteAndCover = rezadiv::ShowsLocationAndCover(calcType);
    Stat_Pan->setVisible(siteAndCover);
    Con_Panel->setVisible(siteAndCover);
    Type_Panel->setVisible(siteAndCover);
    if (siteAndCover) {
        Stat_Lab->SetCaption(Q(rezadiv::StatCaption(state_.StatFlag[calcType])));
        Type_Lab->SetCaption(Q(rezadiv::TypeCaption(state_.TypeFlag[calcType])));
    }
    const bool regionAndHours = rezadiv::ShowsRegionAndHours(calcType);
    if (regionAndHours) {
        RegK_Pan->move(rezadiv::RegionPanelLeft, rezadiv::RegionPanelTop(calcType));
        TimeLab->SetCaption(Q(rezadiv::TimeCaption(state_.TimeFlag[calcType])));
    }
    RegK_Pan->setVisible(regionAndHours);
    TimePan->setVisible(regionAndHours);
    if (regionAndHours) {
        SupportsList->setCurrentIndex(state_.SupportsFlag[calcType]);
    }
    SupportsList->setVisible(regionAndHours);
}

void TForm1::FillDiaList(int calcType) {
    DiaList->clear();
    for (std::string_view item : rezadiv::DiameterItemsOf(calcType)) {
        DiaList->addItem(Q(item));
    }
    diaListType_ = calcType;
    // A list left open over its box shows the box's value among the new items.
    if (DiaListTarget != 0) {
        SelectBoxValue(*DiaList, rezadiv::DiameterItemsOf(calcType), DiaListTarget);
    }
}

void TForm1::HideCalcScreen() {
    CompleteDesign();
    for (Panel* panel : InputPanels) {
        if (panel) {
            panel->hide();
        }
    }
    for (QWidget* control :
         std::initializer_list<QWidget*>{Button2, RepButton, AddButton, ProtoButton, NewButton, Res_Lab, Cyl_Lab, Stat_Pan,
                                         Con_Panel, Type_Panel, TimePan, RegK_Pan, Season_Pan, SupportsList}) {
        control->hide();
    }
}

void TForm1::Button2Click() {
    ReadRegion();
    // A value put into the air box any way other than typing counts too.
    rezadiv::NoteAirTyped(state_.Site, state_.CurCalcType, state_.CurrentOptions(),
                          Text(rezadiv::AirTemp));
    // Whatever the last calculation proposed goes before a message can come.
    Cyl_Lab->hide();
    const rezadiv::CalcOutcome outcome = rezadiv::RunCalculateCommand(state_, *this, *this);
    rezadiv::ShowCylinderLine(*Cyl_Lab, outcome.proposal, InputPanels);
    ShowResultStanding();
    KeepSession();
}

void TForm1::NewButtonClick() {
    rezadiv::CalcState start;
    start.CurCalcType = state_.CurCalcType;
    start.Site.site = state_.Site.site;
    rezadiv::ProposeSiteRegion(start);
    state_ = start;
    RegK_List->setCurrentIndex(state_.Region);
    ShowRegionHint();
    rezadiv::WriteStartBoxes(*this);
    SetupCalcScreen();
    KeepSession();
}

void TForm1::KeepSession() {
    if (settings_) {
        // The region as the list shows it, as every box as it holds its text.
        settings_->Write(SessionGroup, rezadiv::KeepSession(StateAsShown(), *this));
    }
}

void TForm1::RepButtonClick() {
    if (RefusesStaleResult()) {
        return;
    }
    if (!PrintDialog1) {
        PrintDialog1 = std::make_unique<rezadiv::SystemPrintDialog>(this);
    }
    const auto failure = rezadiv::RepButtonClick(
        rezadiv::Form2->QuickRep1, state_, rezadiv::ReportRegionText(state_, RegionIndex()),
        *PrintDialog1);
    if (failure) {
        rezadiv::platform::ShowInformationBox(*failure);
    }
}

// A click flips the option of the type on the screen; the state holds it,
// the label shows it.
void TForm1::Stat_LabClick() {
    // Type 2 is always calculated indoors.
    if (state_.CurCalcType == rezadiv::AlwaysIndoorsType) {
        return;
    }
    const int indoors = state_.StatFlag[state_.CurCalcType] == 1 ? 0 : 1;
    state_.StatFlag[state_.CurCalcType] = indoors;
    Stat_Lab->SetCaption(Q(rezadiv::StatCaption(indoors)));
    SetSurfaceTempHint(indoors == 1 ? rezadiv::IndoorSurfaceTempHint(Edit4Temperature())
                                    : rezadiv::OutdoorSurfaceTempHint(state_.TypeFlag[3]));
    FollowSiteInAirBox();
    ShowResultStanding();
}

void TForm1::Type_LabClick() {
    const int metal = state_.TypeFlag[state_.CurCalcType] == 1 ? 0 : 1;
    state_.TypeFlag[state_.CurCalcType] = metal;
    Type_Lab->SetCaption(Q(rezadiv::TypeCaption(metal)));
    if (state_.StatFlag[3] == 0) {
        SetSurfaceTempHint(rezadiv::OutdoorSurfaceTempHint(metal));
    }
    ShowResultStanding();
}

void TForm1::TimeLabClick() {
    const int over5000 = state_.TimeFlag[state_.CurCalcType] == 1 ? 0 : 1;
    state_.TimeFlag[state_.CurCalcType] = over5000;
    TimeLab->SetCaption(Q(rezadiv::TimeCaption(over5000)));
    ShowSeasonHint();
    ShowResultStanding();
}

void TForm1::ShowSeasonHint() {
    const QString hint =
        Q(rezadiv::SeasonHoursHint(state_.CurrentOptions(), state_.Site.site));
    Season_Pan->SetHint(hint);
    Season_Pan->SetShowHint(!hint.isEmpty());
}

void TForm1::Edit4KeyUp() {
    if (state_.StatFlag[state_.CurCalcType] == 0) {
        return;
    }
    SetSurfaceTempHint(rezadiv::IndoorSurfaceTempHint(Edit4Temperature()));
}

void TForm1::Title_LabClick() {
    rezadiv::TitleDialog dialog(titleFields_, this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    titleFields_ = dialog.Header();
    if (settings_) {
        rezadiv::WriteTitleSettings(*settings_, titleFields_);
    }
}

void TForm1::Site_LabClick() {
    CompleteDesign();
    if (!SiteChooser1) {
        SiteChooser1 = std::make_unique<rezadiv::SystemSiteChooser>();
    }
    const auto choice = SiteChooser1->ChooseSite(this, state_.Site.site);
    if (!choice) {
        return;
    }
    TakeSite(choice->station);
    if (PipeList) {
        PipeList->ShareSite(choice->station);
    }
}

void TForm1::TakeSite(const rezadiv::ClimateStation* site) {
    state_.Site.site = site;
    Site_Lab->SetCaption(Q(rezadiv::SiteLabelText(site)));
    ReadRegion();
    rezadiv::ProposeSiteRegion(state_);
    RegK_List->setCurrentIndex(state_.Region);
    ShowRegionHint();
    FollowSiteInAirBox();
    ShowResultStanding();
}

void TForm1::FollowListSite(const rezadiv::ClimateStation* site) {
    if (site != state_.Site.site) {
        CompleteDesign();
        TakeSite(site);
    }
}

void TForm1::RegK_ListClick() {
    ShowRegionHint();
    ShowResultStanding();
}

void TForm1::SupportsListClick() {
    state_.SupportsFlag[state_.CurCalcType] = SupportsList->currentIndex();
    ShowResultStanding();
}

void TForm1::ShowRegionHint() {
    const QString hint = Q(rezadiv::RegionHint(state_.Site.site, RegionIndex()));
    RegK_Pan->SetHint(hint);
    RegK_Pan->SetShowHint(!hint.isEmpty());
    RegK_List->setToolTip(hint);
}

void TForm1::Season_LabClick() {
    const int t = state_.CurCalcType;
    state_.SeasonFlag[t] = state_.SeasonFlag[t] == 1 ? 0 : 1;
    Season_Lab->SetCaption(Q(rezadiv::SeasonCaption(state_.SeasonFlag[t])));
    FollowSiteInAirBox();
    ShowResultStanding();
}

void TForm1::Edit1KeyUp() {
    rezadiv::NoteAirTyped(state_.Site, state_.CurCalcType, state_.CurrentOptions(),
                          Text(rezadiv::AirTemp));
    const QString hint = Q(rezadiv::AirBoxHint(state_.Site, state_.CurCalcType,
                                               state_.CurrentOptions()));
    Panel1->SetHint(hint);
    Edit1->SetHint(hint);
}

void TForm1::FollowSiteInAirBox() {
    FollowSiteInAirBox(Text(rezadiv::AirTemp));
}

void TForm1::FollowSiteInAirBox(const std::string& airBeneath) {
    const int t = state_.CurCalcType;
    if (!rezadiv::IsCalcType(t) || !DesignComplete()) {
        return;
    }
    const bool season = rezadiv::ShowsSeason(t, state_.StatFlag[t]);
    Season_Pan->setVisible(season);
    if (season) {
        Season_Lab->SetCaption(Q(rezadiv::SeasonCaption(state_.SeasonFlag[t])));
        ShowSeasonHint();
    }
    const rezadiv::OptionChoices options = state_.CurrentOptions();
    if (const auto text =
            rezadiv::FollowSite(state_.Site, t, options, airBeneath)) {
        SetText(rezadiv::AirTemp, *text);
    }
    const QString hint = Q(rezadiv::AirBoxHint(state_.Site, t, options));
    Panel1->SetHint(hint);
    Edit1->SetHint(hint);
    Panel1->SetShowHint(!hint.isEmpty());
    Edit1->SetShowHint(!hint.isEmpty());
}

void TForm1::SetSurfaceTempHint(std::string_view hint) {
    Panel7->SetHint(Q(hint));
    Edit7->SetHint(Q(hint));
}

double TForm1::Edit4Temperature() const {
    return rezadiv::HintCoolantTemp(Utf8(Edit4->text()));
}

void TForm1::OpenDiaList(int field) {
    DiaListTarget = field;
    PlacePicker(*DiaList, rezadiv::DiameterItemsOf(diaListType_), field);
}

void TForm1::Edit24Click() {
    PlacePicker(*TempList, rezadiv::SupplyTempItems, rezadiv::SupplyTemp);
}

// The list is a control of the window, laid over the box inside its panel.
// It opens on the value that the box holds, never on another one.
void TForm1::PlacePicker(QComboBox& picker, std::span<const std::string_view> items, int field) {
    SelectBoxValue(picker, items, field);
    MovePickerOverBox(picker, field);
    picker.show();
    picker.raise();
}

void TForm1::MovePickerOverBox(QComboBox& picker, int field) {
    const Panel* panel = InputPanels[field];
    picker.move(panel->x() + InputEdits[field]->x(), panel->y() + 1);
}

// A picker left open when another type is chosen follows its box to the new
// screen, and closes where that screen has no such box.
void TForm1::FollowPicker(QComboBox& picker, int field, int calcType) {
    if (picker.isHidden()) {
        return;
    }
    if (field > 0 && rezadiv::IsFieldShown(calcType, field)) {
        MovePickerOverBox(picker, field);
    } else {
        picker.hide();
    }
}

void TForm1::SelectBoxValue(QComboBox& picker, std::span<const std::string_view> items, int field) {
    const Edit* box = InputEdits[field];
    picker.setCurrentIndex(box ? rezadiv::MatchingItem(items, Utf8(box->text())) : -1);
}

// The picked value goes into the box, which keeps the focus: the next key
// the user presses belongs to that box, not to the first one of the window.
void TForm1::WritePick(QComboBox& picker, Edit& box) {
    box.SetText(picker.currentText());
    box.setFocus(Qt::OtherFocusReason);
    picker.hide();
}

void TForm1::DiaListClick() {
    if (Edit* target = InputEdits[DiaListTarget]) {
        WritePick(*DiaList, *target);
    } else {
        DiaList->hide();
    }
}

void TForm1::TempListClick() {
    WritePick(*TempList, *Edit24);
}

// The page takes the place of the input screen; the type on the screen and
// every record stay, so choosing the type again brings its values back.
void TForm1::ShowPage(const Label& menuLabel, Memo* TForm1::*page) {
    HideCalcScreen();
    Memo* shown = this->*page;
    shown->show();
    for (Memo* memo : {Memo1, Memo2, Memo3, Memo4}) {
        if (memo != shown) {
            memo->hide();
        }
    }
    // The heading's first line stays empty; the caption keeps its trailing
    // blanks, which shift it left of the middle.
    Head_Lab->SetCaption(QStringLiteral("\n") + menuLabel.Caption());
}

// The program ends at once: no closing of the window, no clean-up handlers
// (whose only work would be freeing memory that the process returns anyway).
// Only a pipe list with unsaved changes asks first, and may keep it running.
void TForm1::Label4Click() {
    if (PipeList && !PipeList->MaybeSave()) {
        return;
    }
    KeepSession();
    std::_Exit(0);
}

TForm1::~TForm1() {
    // Controls destroyed below must not reach a half-destroyed window.
    qApp->removeEventFilter(this);
}

void TForm1::closeEvent(QCloseEvent* event) {
    // The list goes with the program; its unsaved changes are asked about first.
    if (PipeList && !PipeList->close()) {
        event->ignore();
        return;
    }
    KeepSession();
    QWidget::closeEvent(event);
}

rezadiv::PipeListWindow& TForm1::OpenPipeList() {
    if (!PipeList) {
        PipeList = std::make_unique<rezadiv::PipeListWindow>();
        // The list is of the object the window designs: one site for both.
        PipeList->ShareSite(state_.Site.site);
        connect(PipeList.get(), &rezadiv::PipeListWindow::SiteChanged, this,
                &TForm1::FollowListSite);
    }
    PipeList->show();
    PipeList->raise();
    PipeList->activateWindow();
    return *PipeList;
}

void TForm1::List_LabClick() {
    OpenPipeList();
}

void TForm1::ProtoButtonClick() {
    ReadRegion();
    const auto screen = rezadiv::ScreenProtocolPipe(state_, *this);
    if (const auto* problem = std::get_if<rezadiv::ScreenProtocolProblem>(&screen)) {
        InfoBox(rezadiv::ScreenProtocolProblemText(*problem), rezadiv::MessageSeverity::Warning);
        return;
    }
    const auto& pipe = std::get<rezadiv::ProtocolPipe>(screen);
    if (!FileDialogs) {
        FileDialogs = std::make_unique<rezadiv::SystemListDialogs>();
    }
    const QString path = rezadiv::ChooseProtocolPath(
        *FileDialogs, this, QDir::home().filePath(QStringLiteral("Протокол расчета")));
    if (path.isEmpty()) {
        return;
    }
    const rezadiv::ProtocolHeading heading = rezadiv::HeadingOfHeader(
        titleFields_, rezadiv::ProtocolDate(QDate::currentDate()), state_.Site.site);
    const auto failure =
        rezadiv::WriteProtocolFile(rezadiv::BuildProtocol(heading, {pipe}), Utf8(path));
    if (failure) {
        rezadiv::platform::ShowInformationBox(rezadiv::ProtocolFailureMessage(*failure));
    }
}

void TForm1::AddButtonClick() {
    // A box the calculation would refuse cannot go into the list either.
    if (const auto refusal = rezadiv::RefuseBoxes(state_.CurCalcType, *this)) {
        InfoBox(*refusal, rezadiv::MessageSeverity::Stop);
        return;
    }
    if (RefusesStaleResult()) {
        return;
    }
    ReadRegion();
    if (const auto row = rezadiv::ScreenPipeRow(state_, *this)) {
        OpenPipeList().AddRow(*row);
    }
}

// A label lifts when the pointer reaches it and stays lifted while the
// pointer is over the label or its shadow. The lifted label moves off its
// resting place, so only entering another control (a page, a panel, the
// background, another window) lowers it: the pointer never lands on the
// bare picture on its way from a label to the page that a click opened.
void TForm1::LiftMenuLabel(int number) {
    if (HoverItem != 0) {
        return;
    }
    Label* label = MenuLabel(*this, number);
    label->move(label->x() - 2, label->y() - 2);
    // The shadow stands 2 px right of and below the label's resting place.
    Shadow_Lab->SetCaption(label->Caption());
    Shadow_Lab->setGeometry(label->x() + 4, label->y() + 4, label->width(), Shadow_Lab->height());
    Shadow_Lab->show();
    HoverItem = number;
    qApp->installEventFilter(this);
}

void TForm1::LowerMenuLabel() {
    if (HoverItem == 0) {
        return;
    }
    // First, so that the enter events of lowering itself find nothing lifted.
    qApp->removeEventFilter(this);
    Label* label = MenuLabel(*this, HoverItem);
    HoverItem = 0;
    label->move(label->x() + 2, label->y() + 2);
    Shadow_Lab->hide();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    const bool entered = event->type() == QEvent::Enter && watched != Shadow_Lab &&
                         HoverItem != 0 && watched != MenuLabel(*this, HoverItem);
    const bool leftWindow = event->type() == QEvent::Leave && watched == this;
    if (entered || leftWindow) {
        LowerMenuLabel();
    }
    return QWidget::eventFilter(watched, event);
}
