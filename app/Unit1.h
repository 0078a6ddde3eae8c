#pragma once

#include <QWidget>

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "app/ListDialogs.h"
#include "calc/CalcFrontend.h"
#include "platform/Edit.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Memo.h"
#include "platform/Panel.h"
#include "document/Project.h"
#include "platform/ProgramSettings.h"
#include "report/PrintDialogPort.h"
#include "screen/CalcState.h"
#include "screen/InputBoxes.h"
#include "screen/ScreenResult.h"

class QComboBox;
class QPushButton;

namespace rezadiv {
class PipeListWindow;
class SiteChooser;
}

// The main window: the left column with the product captions, the menu and
// the calculation-type labels, and the right half with the heading, the
// information pages and the input screen of the chosen type. Its handlers
// drive the calculation state of the whole program.
class TForm1 : public QWidget, public rezadiv::CalcFrontend, public rezadiv::InputBoxes {
    Q_OBJECT

public:
    static constexpr int ClientWidth = 792;
    static constexpr int ClientHeight = 558;

    // With a settings path the window restores the session kept there at
    // start and keeps its own there; without one it keeps nothing.
    explicit TForm1(QWidget* parent = nullptr, const QString& settingsPath = {});
    ~TForm1() override;

    // The calculation state: the type on the screen, its records and options.
    const rezadiv::CalcState& State() const { return state_; }

    // CalcFrontend
    void InfoBox(std::string_view text, rezadiv::MessageSeverity severity) override;
    void ShowResult(double thickness) override;
    void ShowNoResult() override;
    // The selected item of the region list, 0 to 5.
    int RegionIndex() const;

    // InputBoxes, over InputEdits
    std::string Text(int field) const override;
    void SetText(int field, const std::string& text) override;

    void FormCreate();
    // Makes the controls that the window does not show at start: the input
    // panels, option panels, pages, buttons and pickers. The window does it
    // itself right after it is first drawn, and every handler that needs them
    // earlier; until then they are null.
    void CompleteDesign();
    bool DesignComplete() const { return designComplete_; }
    void RegLab1Click() { SelectCalcType(1); }
    void RegLab2Click() { SelectCalcType(2); }
    void RegLab3Click() { SelectCalcType(3); }
    void RegLab4Click() { SelectCalcType(4); }
    void RegLab5Click() { SelectCalcType(5); }
    void SetupCalcScreen();
    void HideCalcScreen();
    void Button2Click();
    void RepButtonClick();
    void Stat_LabClick();
    void Type_LabClick();
    void TimeLabClick();
    void RegK_ListClick();
    void SupportsListClick();
    void Edit3Click() { OpenDiaList(rezadiv::PipeDiameter); }
    void Edit23Click() { OpenDiaList(rezadiv::PairDiameter); }
    void DiaListClick();
    void Edit24Click();
    void TempListClick();
    void Edit4KeyUp();
    // "Новый расчет": every screen's boxes and options back to their start
    // values, the results with them; the site stays the object's.
    void NewButtonClick();
    // Writes the session into the settings, where the window has them.
    void KeepSession();

    // The menu of the left column: four information pages and the exit.
    void Label1Click() { ShowPage(*Label1, &TForm1::Memo1); }
    void Label3Click() { ShowPage(*Label3, &TForm1::Memo3); }
    void Label2Click() { ShowPage(*Label2, &TForm1::Memo2); }
    void Label5Click() { ShowPage(*Label5, &TForm1::Memo4); }
    void Label4Click();
    void Label1MouseMove() { LiftMenuLabel(1); }
    void Label2MouseMove() { LiftMenuLabel(2); }
    void Label3MouseMove() { LiftMenuLabel(3); }
    void Label4MouseMove() { LiftMenuLabel(4); }
    void Label5MouseMove() { LiftMenuLabel(5); }
    void Fon_ImageMouseMove() { LowerMenuLabel(); }

    // The pipe list: its menu label and the button that adds the calculation
    // on the screen as a row.
    void List_LabClick();
    void List_LabMouseMove() { LiftMenuLabel(6); }
    void AddButtonClick();
    // Writes the protocol of the calculation on the screen into a PDF or ODT
    // file the designer names.
    void ProtoButtonClick();
    // The file dialogs; the system's own, made at their first use (tests put
    // a stand-in here).
    std::unique_ptr<rezadiv::ListDialogs> FileDialogs;
    // The list window, made at its first use and shown.
    rezadiv::PipeListWindow& OpenPipeList();
    std::unique_ptr<rezadiv::PipeListWindow> PipeList;

    // The print dialog of the report; the system's own, made at the first
    // print command (tests put a stand-in here).
    std::unique_ptr<rezadiv::PrintDialogPort> PrintDialog1;

    // The building site: its label opens the choice of a station, whose
    // figures fill the air box of each type outdoors; type 1 outdoors also
    // says whether the pipe works all year or only in the heating period.
    void Site_LabClick();
    // "Реквизиты документов": the dialog of the object and the title
    // block's fields of the protocols this window writes, kept in the
    // settings where the window has them.
    void Title_LabClick();
    const rezadiv::ProjectHeader& TitleFields() const { return titleFields_; }
    // The site of the object, from the window's choice or the list's.
    void TakeSite(const rezadiv::ClimateStation* site);
    void FollowListSite(const rezadiv::ClimateStation* site);
    void Season_LabClick();
    void Edit1KeyUp();
    // The choice of the site; the system's dialog, made at its first use
    // (tests put a stand-in here).
    std::unique_ptr<rezadiv::SiteChooser> SiteChooser1;

    // The field whose box the diameter list was last opened for.
    int DiaListTarget = 0;

    // The number of the menu label that is lifted now, 0 when none is.
    int HoverItem = 0;

    // The controls by field number; empty where a field has no box.
    std::array<rezadiv::platform::Panel*, rezadiv::CalcRecordSize> InputPanels{};
    std::array<rezadiv::platform::Edit*, rezadiv::CalcRecordSize> InputEdits{};

    using Label = rezadiv::platform::Label;
    using Panel = rezadiv::platform::Panel;
    using Edit = rezadiv::platform::Edit;
    using Memo = rezadiv::platform::Memo;

    rezadiv::platform::Image* Fon_Image = nullptr;
    Label* Shadow_Lab = nullptr;
    Label* Label9 = nullptr;
    Label* Label6 = nullptr;
    Label* Label7 = nullptr;
    Label* Label1 = nullptr;
    Label* Label3 = nullptr;
    Label* Label2 = nullptr;
    Label* Label5 = nullptr;
    Label* Label4 = nullptr;
    Label* List_Lab = nullptr;
    Label* Label8 = nullptr;
    Label* Head_Lab = nullptr;
    Label* Res_Lab = nullptr;
    // The cylinder to order after a calculation, under the input rows.
    Label* Cyl_Lab = nullptr;

    Panel* Panel22 = nullptr;
    Label* RegLab3 = nullptr;
    Panel* Panel33 = nullptr;
    Label* RegLab2 = nullptr;
    Panel* Panel2 = nullptr;
    Label* RegLab5 = nullptr;
    Panel* Panel26 = nullptr;
    Label* RegLab1 = nullptr;
    Panel* Panel34 = nullptr;
    Label* RegLab4 = nullptr;

    Panel* Panel1 = nullptr;
    Edit* Edit1 = nullptr;
    Panel* Panel3 = nullptr;
    Edit* Edit3 = nullptr;
    Panel* Panel4 = nullptr;
    Edit* Edit4 = nullptr;
    Panel* Panel6 = nullptr;
    Edit* Edit6 = nullptr;
    Panel* Panel7 = nullptr;
    Edit* Edit7 = nullptr;
    Panel* Panel8 = nullptr;
    Edit* Edit8 = nullptr;
    Panel* Panel11 = nullptr;
    Edit* Edit11 = nullptr;
    Panel* Panel16 = nullptr;
    Edit* Edit16 = nullptr;
    Panel* Panel17 = nullptr;
    Edit* Edit17 = nullptr;
    Panel* Panel18 = nullptr;
    Edit* Edit18 = nullptr;
    Panel* Panel19 = nullptr;
    Edit* Edit19 = nullptr;
    Panel* Panel20 = nullptr;
    Edit* Edit20 = nullptr;
    Panel* Panel21 = nullptr;
    Edit* Edit21 = nullptr;
    Panel* Panel23 = nullptr;
    Edit* Edit23 = nullptr;
    Panel* Panel24 = nullptr;
    Edit* Edit24 = nullptr;
    Panel* Panel27 = nullptr;
    Edit* Edit27 = nullptr;
    Panel* Panel32 = nullptr;
    Edit* Edit32 = nullptr;

    Panel* Con_Panel = nullptr;
    Label* Con_Lab = nullptr;
    Panel* Stat_Pan = nullptr;
    Label* Stat_Lab = nullptr;
    Panel* Type_Panel = nullptr;
    Label* Type_Lab = nullptr;
    Panel* TimePan = nullptr;
    Label* TimeLab = nullptr;
    Label* Site_Lab = nullptr;
    Label* Title_Lab = nullptr;
    Panel* Season_Pan = nullptr;
    Label* Season_Lab = nullptr;
    Panel* RegK_Pan = nullptr;
    QComboBox* RegK_List = nullptr;
    // Types 1 and 5: the supports that give K, or none (K = 1), beside the hours.
    QComboBox* SupportsList = nullptr;

    Memo* Memo1 = nullptr;
    Memo* Memo2 = nullptr;
    Memo* Memo3 = nullptr;
    Memo* Memo4 = nullptr;

    QPushButton* Button2 = nullptr;
    QPushButton* RepButton = nullptr;
    QPushButton* AddButton = nullptr;
    QPushButton* ProtoButton = nullptr;
    QPushButton* NewButton = nullptr;
    QComboBox* DiaList = nullptr;
    QComboBox* TempList = nullptr;

protected:
    // While a menu label is lifted: the pointer entering any other control
    // lowers it.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ConnectMenuHandlers();
    void ConnectScreenHandlers();
    void EnsureDesign() const;

    void SelectCalcType(int calcType);
    // Whether the result line and the cylinder line belong to the boxes and
    // options on the screen, the region list as it shows now included.
    rezadiv::ScreenResult ResultOnScreen() const;
    // The state with the region the list shows, without reading it in.
    rezadiv::CalcState StateAsShown() const;
    // Fades both lines while they show a result of previous inputs.
    void ShowResultStanding();
    // Says so and returns true where a command would use a stale result.
    bool RefusesStaleResult();
    void ReadRegion();
    void PlaceInputPanels(int calcType);
    void ShowOptionPanels(int calcType);
    void FillDiaList(int calcType);
    void SetSurfaceTempHint(std::string_view hint);
    // The region list's hint: whether it shows the site's subject's region.
    void ShowRegionHint();
    // The air box of the type on the screen after the site, the location or
    // the season changed, with its hint; the season's panel with it.
    void FollowSiteInAirBox();
    // The same when the screen is shown: `airBeneath` is what the box held
    // before the screen's last calculation was written into it.
    void FollowSiteInAirBox(const std::string& airBeneath);
    // The season row's hint where its hours take the other table than the
    // hours option; the option stays the designer's.
    void ShowSeasonHint();
    double Edit4Temperature() const;
    void OpenDiaList(int field);
    void PlacePicker(QComboBox& picker, std::span<const std::string_view> items, int field);
    void MovePickerOverBox(QComboBox& picker, int field);
    void FollowPicker(QComboBox& picker, int field, int calcType);
    void SelectBoxValue(QComboBox& picker, std::span<const std::string_view> items, int field);
    void WritePick(QComboBox& picker, Edit& box);
    void ShowPage(const Label& menuLabel, Memo* TForm1::*page);
    void LiftMenuLabel(int number);
    void LowerMenuLabel();

    rezadiv::CalcState state_;
    std::unique_ptr<rezadiv::platform::ProgramSettings> settings_;
    rezadiv::ProjectHeader titleFields_;
    bool placed_ = false;
    // The type whose diameters the diameter list holds.
    int diaListType_ = 0;
    bool designComplete_ = false;
    bool completionQueued_ = false;
};

// The main window of the running program.
extern TForm1* Form1;
