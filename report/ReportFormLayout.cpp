/*
 * Builds the blank A4 report form from one compile-time table of fields. MakeReportPage walks the
 * table in order and adds a page field for each row, with FontOf turning the row's size and face
 * into a font. Fixed captions come from ReportFormTextOf, while BuildReport later sets the
 * calculated texts by field name, so a page has to be made here before it is filled. Places are
 * absolute and no row is derived from another: making one field taller or moving it leaves its
 * neighbours where they are, and they must be moved by hand.
 */
#include "report/ReportFormLayout.h"

#include <array>

#include "screen/ReportSheet.h"

namespace rezadiv {

namespace {

using Kind = ReportFieldKind;

// One choice instead of two flags, so a row cannot ask for the heading look without the bold that
// FontOf gives along with it.
enum class Face { Plain, Bold, Heading };

// One row of the form. The rows are initialised by position, so reordering these members means
// reordering the values in every row.
struct FormField {
    // The key by which BuildReport reaches a filled field: a renamed row needs the same name in
    // what ReportFieldTexts returns.
    const char* name;
    // Left, top, width and height in millimetres from the sheet's corner. QRProduct at {27.5,
    // 227.4, 169.6, 8.7} reaches 197.1 across and 236.1 down, which clears the heading under it at
    // 238.0.
    ReportPlace place;
    double points;
    Face face;
    // Handed to the page unchanged. QRSysData1 is the one PrintDate and QRLabel19 the one Rule;
    // the other rows are Fixed or Growing.
    Kind kind;
    // UTF-8. The table is constexpr, so this has to point to text with static storage that is
    // known while compiling.
    const char* text;
    // The distance between line tops in millimetres, last and defaulted so that rows can leave it
    // out; only QRLabel7 sets it. Its lines start at 67.7, 71.95, 76.2, 80.45 and 84.7, within
    // 0.05 mm of the tops of QRCon to QRRegion, so a change to those tops must be matched in the
    // pitch.
    double linePitch = 0.0;
};

// The five captions stand level with the five values on their right, whose
// tops are 4.25 mm apart.
constexpr double CharacteristicsPitch = 4.25;

// Filled fields start empty: BuildReport gives each its text.
constexpr std::array FormFields{
    FormField{"QRLabel10",
              {27.5, 21.2, 59.5, 6.6},
              14,
              Face::Bold,
              Kind::Fixed,
              ReportFormTextOf("QRLabel10")},
    FormField{"QRLabel1",
              {143.9, 21.2, 53.2, 6.6},
              14,
              Face::Bold,
              Kind::Fixed,
              ReportFormTextOf("QRLabel1")},
    FormField{"QRLabel2",
              {74.1, 31.2, 72.2, 5.8},
              11,
              Face::Plain,
              Kind::Fixed,
              ReportFormTextOf("QRLabel2")},
    FormField{"QRDate",
              {167.2, 31.8, 10.8, 4.5},
              10,
              Face::Plain,
              Kind::Fixed,
              ReportFormTextOf("QRDate")},
    FormField{"QRSysData1", {177.8, 31.8, 9.5, 4.5}, 10, Face::Plain, Kind::PrintDate, ""},
    FormField{"QRLabel3",
              {25.4, 38.1, 23.0, 4.5},
              10,
              Face::Heading,
              Kind::Growing,
              ReportFormTextOf("QRLabel3")},
    FormField{"QRRegName", {50.8, 38.1, 146.3, 10.8}, 10, Face::Plain, Kind::Fixed, ""},
    FormField{"QRLabel9",
              {50.8, 50.8, 93.4, 8.7},
              10,
              Face::Plain,
              Kind::Fixed,
              ReportFormTextOf("QRLabel9")},
    FormField{"QRLabel4",
              {25.4, 61.4, 43.7, 4.5},
              10,
              Face::Heading,
              Kind::Growing,
              ReportFormTextOf("QRLabel4")},
    FormField{"QRLabel7",
              {27.5, 67.7, 34.1, 23.5},
              10,
              Face::Plain,
              Kind::Fixed,
              ReportFormTextOf("QRLabel7"),
              CharacteristicsPitch},
    FormField{"QRCon", {129.1, 67.7, 11.4, 4.5}, 10, Face::Plain, Kind::Growing, ""},
    FormField{"QRStat", {129.1, 72.0, 11.4, 4.5}, 10, Face::Plain, Kind::Growing, ""},
    FormField{"QRLabel8",
              {129.1, 76.2, 36.5, 4.5},
              10,
              Face::Plain,
              Kind::Growing,
              ReportFormTextOf("QRLabel8")},
    FormField{"QRType", {129.1, 80.4, 11.4, 4.5}, 10, Face::Plain, Kind::Growing, ""},
    FormField{"QRRegion", {129.1, 84.7, 15.9, 4.5}, 10, Face::Plain, Kind::Growing, ""},
    FormField{"QRLabel5",
              {25.4, 93.1, 38.6, 4.5},
              10,
              Face::Heading,
              Kind::Growing,
              ReportFormTextOf("QRLabel5")},
    FormField{"QRN1", {27.5, 99.5, 99.7, 4.5}, 10, Face::Plain, Kind::Fixed, ""},
    FormField{"QRD1", {131.2, 99.0, 14.0, 5.0}, 11, Face::Bold, Kind::Growing, ""},
    FormField{"QRN2", {27.5, 108.0, 99.7, 4.5}, 10, Face::Plain, Kind::Fixed, ""},
    FormField{"QRD2", {131.2, 107.4, 14.0, 5.0}, 11, Face::Bold, Kind::Growing, ""},
    FormField{"QRN3", {27.5, 116.4, 99.7, 4.5}, 10, Face::Plain, Kind::Fixed, ""},
    FormField{"QRD3", {131.2, 115.9, 14.0, 5.0}, 11, Face::Bold, Kind::Growing, ""},
    FormField{"QRN4", {27.5, 124.9, 99.7, 4.5}, 10, Face::Plain, Kind::Fixed, ""},
    FormField{"QRD4", {131.2, 124.4, 14.0, 5.0}, 11, Face::Bold, Kind::Growing, ""},
    FormField{"QRN5", {27.5, 133.3, 99.7, 4.5}, 10, Face::Plain, Kind::Fixed, ""},
    FormField{"QRD5", {131.2, 132.8, 14.0, 5.0}, 11, Face::Bold, Kind::Growing, ""},
    FormField{"QRN6", {27.5, 141.8, 99.7, 6.6}, 10, Face::Plain, Kind::Fixed, ""},
    FormField{"QRD6", {131.2, 141.3, 14.0, 5.0}, 11, Face::Bold, Kind::Growing, ""},
    FormField{"QRN7", {27.5, 152.4, 99.7, 8.7}, 10, Face::Plain, Kind::Fixed, ""},
    FormField{"QRD7", {131.2, 156.1, 14.0, 5.0}, 11, Face::Bold, Kind::Growing, ""},
    FormField{"QRN8", {27.5, 165.1, 99.7, 4.5}, 10, Face::Plain, Kind::Fixed, ""},
    FormField{"QRD8", {131.2, 164.6, 14.0, 5.0}, 11, Face::Bold, Kind::Growing, ""},
    FormField{"QRN9", {27.5, 173.6, 99.7, 4.5}, 10, Face::Plain, Kind::Fixed, ""},
    FormField{"QRD9", {131.2, 173.0, 14.0, 5.0}, 11, Face::Bold, Kind::Growing, ""},
    FormField{"QRLabel6",
              {25.4, 179.9, 37.0, 4.5},
              10,
              Face::Heading,
              Kind::Growing,
              ReportFormTextOf("QRLabel6")},
    FormField{"QRResName", {27.5, 186.3, 99.7, 8.7}, 10, Face::Plain, Kind::Fixed, ""},
    FormField{"QRRes", {131.2, 185.7, 13.8, 6.6}, 11, Face::Bold, Kind::Growing, ""},
    FormField{"QRQDir", {27.5, 196.8, 99.7, 6.6}, 10, Face::Plain, Kind::Fixed, ""},
    FormField{"QRResQDir", {131.2, 196.3, 12.4, 6.6}, 11, Face::Bold, Kind::Growing, ""},
    FormField{"QRQReDir", {27.5, 205.3, 99.7, 6.6}, 10, Face::Plain, Kind::Fixed, ""},
    FormField{"QRResQReDir", {131.2, 204.8, 12.4, 6.6}, 11, Face::Bold, Kind::Growing, ""},
    FormField{"QRLabel19", {25.4, 212.7, 171.7, 4.5}, 10, Face::Heading, Kind::Rule, ""},
    // Below the rule: the cylinder to order and what the calculation said.
    FormField{"QRProductHead",
              {25.4, 221.0, 55.0, 4.5},
              10,
              Face::Heading,
              Kind::Growing,
              ReportFormTextOf("QRProductHead")},
    FormField{"QRProduct", {27.5, 227.4, 169.6, 8.7}, 10, Face::Plain, Kind::Fixed, ""},
    FormField{"QRMessagesHead",
              {25.4, 238.0, 35.0, 4.5},
              10,
              Face::Heading,
              Kind::Growing,
              ReportFormTextOf("QRMessagesHead")},
    FormField{"QRMessages", {27.5, 244.4, 169.6, 17.5}, 10, Face::Plain, Kind::Fixed, ""},
    FormField{"QRSite", {25.4, 264.5, 171.7, 9.0}, 10, Face::Plain, Kind::Fixed, ""},
    FormField{"QRProgram", {25.4, 278.0, 80.0, 4.5}, 10, Face::Plain, Kind::Growing, ""},
};

// The third value is true for Bold and Heading, the fourth for Heading alone; Plain sets neither.
ReportFont FontOf(const FormField& f) {
    return {ReportFontFamily, f.points, f.face != Face::Plain, f.face == Face::Heading};
}

}  // namespace

// Every call starts again from the constant table, so texts set on one page do not reach the next.
ReportPage MakeReportPage() {
    // The margins are left, top, right and bottom. In millimetres they leave 25 to 200 across and
    // 10 to 287 down; the widest fields end at 197.1 and the lowest, QRProgram, at 282.5.
    ReportPage page({QPageSize::A4, QPageLayout::Portrait, QMarginsF(25.0, 10.0, 10.0, 10.0)});
    for (const FormField& f : FormFields) {
        // The name and text become QStrings here, so the page holds its own copies rather than
        // pointers into the table.
        page.AddField({QString::fromUtf8(f.name), f.place, FontOf(f), f.kind,
                       QString::fromUtf8(f.text), f.linePitch});
    }
    return page;
}

}  // namespace rezadiv
