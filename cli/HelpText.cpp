/*
 * Builds the help texts of the command line and a Markdown table of its inputs. The general parts
 * are fixed strings, while the lists of inputs are made from the rows of InputTable(), so names,
 * readers and start values follow the table. For a row, OptionLead writes the option and the words
 * it takes, and Wrapped sets the description beside it in a column. The public functions join
 * these pieces in the order they are printed, and no state is kept between calls.
 */
#include "cli/HelpText.h"

#include <algorithm>
#include <array>
#include <vector>

#include "api/ToolRefusal.h"
#include "calc/CalcTypes.h"
#include "calc/CriterionAir.h"
#include "calc/Governing.h"
#include "calc/SupportsChoice.h"
#include "engine/RecommendedSurfaceTemp.h"
#include "text/TextFormat.h"

namespace rezadiv::cli {

// The request and answer of a calculation, as the page answers them too.
using namespace api;

namespace {

// Serves both as the short text of UsageText and as the head of HelpText. TypeHelpText and
// AllCriteriaHelpText write usage lines of their own, so a new option may have to be added there
// too.
constexpr const char* Usage =
    "Usage: rezadiv-calc TYPE [inputs] [--site NAME|ID] [--json] [--report FILE.pdf]\n"
    "                    [--protocol FILE.pdf|FILE.odt]\n"
    "       rezadiv-calc all [inputs] [--site NAME|ID] [--json] [--protocol FILE]\n"
    "       rezadiv-calc --batch FILE [--json] [--separator SEP]\n"
    "       rezadiv-calc --project FILE.json [--json] [--xlsx OUT.xlsx] [--csv OUT.csv]\n"
    "                    [--report OUT.pdf] [--protocol OUT.pdf|OUT.odt]\n"
    "       rezadiv-calc sites [TEXT] [--json]\n"
    "       rezadiv-calc help [TYPE|all]  (or: rezadiv-calc TYPE --help)\n"
    "       rezadiv-calc --version\n";

// The building site, for types 1, 3, 4 and all.
constexpr const char* Site = R"(The building site:
  --site NAME|ID     a station of the climate code SP 131.13330.2025 by its id
                     or its name (case and the letter yo aside; a part of a
                     name that only one station has will do). Outdoors it
                     gives the air of the norms (the mean of the year, or of
                     the heating period with --season heating-season), of the
                     surface temperature (the mean maximum of the warmest
                     month) and against freezing (the coldest five days,
                     0.92), where no air is given for them. Its subject of
                     the Federation gives the region of the norms where no
                     --region is given; the regions of the Far North, which
                     no subject tells, only by --region 5. Types 1, 3, 4
                     and all read it.
  sites [TEXT]       the stations whose name holds TEXT, or all of them: id,
                     name, subject and those four figures (tabs, decimal
                     commas)
)";

std::string Celsius(double temperature) {
    return FormatFixed(temperature, 0, 0) + " °C";
}

// The criteria of "all", the surface temperatures it takes named from the
// recommendation itself.
std::string AllCriteriaAbout() {
    // The five temperatures below come from the recommendation, so they follow it when it changes.
    // The other figures, such as the 20 °C and 50 °C of the norms, are plain text and must be
    // changed by hand. The line breaks are set by hand as well and leave room for short numbers.
    const SurfaceTempRecommendation& r = RecommendedSurfaceTemps;
    return "all: the thickness one pipe needs by every criterion that applies to it, in\n"
           "this order:\n"
           "  1  the norms (type 1), when the coolant is warmer than their air and not\n"
           "     colder than their tables begin (outdoors 20 °C, indoors 50 °C); to a\n"
           "     medium below 0 °C too, whose norms the program has no tables for: the\n"
           "     criterion stops there, so the calculation is not complete;\n"
           "  3  the surface temperature (type 3) at the value the window recommends:\n"
           "     indoors " +
           Celsius(r.indoorsHot) + " above a coolant of " + Celsius(r.hotCoolant) + ", else " +
           Celsius(r.indoorsOther) + "; outdoors " + Celsius(r.outdoorsMetal) +
           " under\n"
           "     a metal cover, else " +
           Celsius(r.outdoorsNonMetal) +
           "; when the coolant is warmer than that and the\n"
           "     pipe lies in a working or service zone (--service-zone, yes unless no);\n"
           "  2  condensation (type 2), when the coolant is colder than the air indoors;\n"
           "     it needs --humidity, else the calculation is not complete;\n"
           "  4  freezing (type 4), when its air is below 0 °C, the water it starts from\n"
           "     (--water, else the coolant) is above 0 °C, so water, and\n"
           "     --no-flow-hours is given.\n"
           "Each takes its own air: --air-norms, --air-surface, --air-freezing when given;\n"
           "else outdoors the figure of the --site; else --air. It needs --coolant,\n"
           "--diameter and --air or --site (indoors --air). Each runs exactly as its\n"
           "type. The largest thickness governs (the first on a tie); the cylinder and\n"
           "its check follow it. When a criterion that applies stops, none governs: the\n"
           "calculation is not complete and the status is 1. Criteria that do not apply\n"
           "are listed with the reason.\n";
}

constexpr const char* About =
    "Thickness of glass-fibre pipe insulation under SNiP 41-03-2003, computed as\n"
    "the Rezadiv window computes it, with its texts and numbers.\n";

// A raw string: its line breaks and spaces are printed as they stand here, so the columns have to
// be kept by hand. Wrapped does not touch it.
constexpr const char* Output = R"(Output:
  --json             one JSON object: type, thickness_m, result_line, messages,
                     values (fields 1 to 32 of the record), cylinder,
                     cylinder_note and check (the cylinder to order), air_c and
                     air_source (given, site or start), site; for all: type,
                     thickness_m, governing, criteria (each with applies, the
                     reason of one that does not, its air), messages, air_c,
                     air_source, cylinder, cylinder_note, check, site
  --report FILE.pdf  also write the report page into FILE.pdf; an older file is
                     replaced only once the new one is complete
  --protocol FILE    also write the calculation protocol, PDF or ODT by the
                     name's extension: the design conditions and their source,
                     every step with its figures, the governing criterion, the
                     cylinder and its check; with --json, steps hold the same
  --batch FILE       one calculation per row of a CSV file (- reads standard
                     input); with --json one JSON object per row
  --separator SEP    separator of the CSV written by --batch: , ; or tab
                     (without it, the one the input uses)
  --project FILE     compute a pipe list saved by the window, then the cylinders
                     by size and the object's annual heat loss (MWh and Gcal);
                     with --json one object per pipe (row, mark, the fields of
                     its calculation, for a row of one type unmet_criteria
                     (the other criteria its cylinder fails: type,
                     thickness_m), cylinders, volume_m3,
                     annual_heat_loss_mwh or null), then {"totals": [...]} by
                     size with annual_heat_loss_mwh and annual_heat_loss_gcal
  --xlsx OUT.xlsx    with --project: the list and its materials for Excel
  --csv OUT.csv      with --project: the list for Excel (; and decimal commas)
  --report OUT.pdf   with --project: the printed list
  --protocol OUT     with --project: the protocol of every pipe of the list
)";

// Describes what RunBatch does, including the mark, which it writes when the input was not plain
// UTF-8. A change of the separators, the encodings or the treatment of empty cells there needs a
// change here.
constexpr const char* Batch =
    R"(A batch is a CSV with a header row: the column "type" and any of the inputs,
named without dashes. An empty cell keeps the start value; an input the row's
type does not read is that row's usage error, and the other rows go on. The
separator (, ; or tab) is taken from the header line, so a Russian Excel's
";" with decimal commas needs no quotes. UTF-8 (with or without a byte order
mark) and Windows-1251 are read; the CSV written is UTF-8, with the mark when
the input came from a spreadsheet. Each row is written once computed.
)";

// Closes the general help and both special ones. For a batch the numbers 0, 1 and 2 are those of
// AllComputed, SomeStopped and UsageProblem in cli/BatchRunner.cpp and must stay equal to them.
constexpr const char* ExitStatus = R"(Exit status:
  0  computed, warnings included (a batch, a project: every row computed)
  1  the calculation stopped with a message (a batch, a project: some row
     did; all: a criterion that applies did, so it is not complete)
  2  a usage error, or a file that could not be read or written (a batch:
     the file, or some row, had a usage error); also when the output fails
)";

// The width on a terminal: every character of these texts takes one column.
std::size_t Columns(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        // In UTF-8 the bytes after the first of a character have the form 10xxxxxx, and these are
        // left out of the count. "Урал" takes 8 bytes and counts as 4 columns; the size of the
        // string would misplace the column after it.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::string PadTo(std::string text, std::size_t columns) {
    const std::size_t width = Columns(text);
    // At least one space always follows, so the next text cannot run into this one: to 5 columns,
    // "abc" gets two spaces, while "abcde" gets one and ends up 6 wide.
    return width < columns ? text + std::string(columns - width, ' ') : text + ' ';
}

// The words of the supports between `separator`s: "movable|hangers|...".
std::string SupportsArgument(std::string_view separator) {
    std::string words;
    for (const SupportsItem& item : SupportsItems) {
        // The separator goes before every word but the first. The words come from the table, so a
        // support added there appears in the help without a change here.
        words += (words.empty() ? "" : std::string(separator)) + std::string(item.word);
    }
    return words;
}

// What follows the option's name: a number, or the words it takes.
std::string Argument(const InputSpec& input) {
    // There is no default, so a compiler can warn about a kind that is not handled; such a kind
    // would end in the empty text below.
    switch (input.kind) {
        case InputKind::Value:
            return "N";
        case InputKind::Choice:
            return std::string(input.setWord) + "|" + std::string(input.clearWord);
        case InputKind::Region:
            // The range is fixed text, while RegionLines numbers the regions by counting
            // RegionItems. A change in the number of regions has to be made here too.
            return "0-5|NAME";
        case InputKind::Supports:
            return SupportsArgument("|");
    }
    return {};
}

std::string Description(const InputSpec& input) {
    std::string text(input.meaning);
    // An input without a unit gets no comma after its meaning.
    if (!input.unit.empty()) {
        text += ", " + std::string(input.unit);
    }
    return text;
}

// What stands for a value that has no start of its own, as its row says.
std::string NoStartText(const InputSpec& input) {
    // Only for inputs of the kind Value: the row's value is read without a test, so the callers
    // check the kind first.
    return std::string(input.value->standIn);
}

// The start value, with the types whose start differs named apart:
// "outdoors (type 2: indoors)".
std::string StartValues(const InputSpec& input) {
    // An input of the calculation by all criteria alone is settled here, before the list of types
    // is asked for its first entry below.
    if (input.allCriteriaOnly) {
        return input.kind == InputKind::Value ? NoStartText(input)
                                              : StartValue(input, Calculation::AllCriteria);
    }
    const auto types = TypesReading(input);
    if (input.kind == InputKind::Value && !input.value->start) {
        return NoStartText(input);
    }
    // The first type that reads the input sets the common value, so at least one type must read
    // it. With A for type 1 and B for types 2 and 3 the text is "A (type 2: B) (type 3: B)"; equal
    // exceptions are not merged.
    const std::string common = StartValue(input, types.front());
    std::string text = common;
    for (const int type : types) {
        if (const std::string start = StartValue(input, type); start != common) {
            text += " (type " + std::to_string(type) + ": " + start + ")";
        }
    }
    return text;
}

// The types that read an input, or "all" for an input of the calculation by
// all criteria alone.
std::string ReaderNumbers(const InputSpec& input) {
    // Bare numbers, such as "1–4", for the Types column of the Markdown table; ReadersText gives
    // the same readers as words, "types 1–4", for the list in the help.
    return input.allCriteriaOnly ? std::string(AllCriteriaToolName)
                                 : TypeNumbers(TypesReading(input));
}

std::string ReadersText(const InputSpec& input) {
    return input.allCriteriaOnly ? std::string(AllCriteriaToolName) + " only"
                                 : TypeList(TypesReading(input));
}

std::string RegionLines() {
    std::string lines;
    for (std::size_t i = 0; i < RegionItems.size(); ++i) {
        // Three regions go on a line, so 0 and 3 begin new ones. The first one does too, which
        // puts a line break at the very start of the text; callers whose line has already ended
        // cut it off.
        lines += (i % 3 == 0 ? "\n      " : "   ") + std::to_string(i) + " " +
                 std::string(RegionItems[i]);
    }
    return lines + "\n";
}

// The most columns a wrapped line may fill, which leaves the last one free on a terminal of 80.
constexpr std::size_t LineWidth = 79;
// The number of columns before a description. With the line width it leaves 79 - 31 = 48 columns
// for the words.
constexpr std::size_t OptionColumn = 31;

// An option as the list of inputs starts its line: its description begins at
// OptionColumn, on the next line when the option reaches that far.
std::string OptionLead(const InputSpec& input) {
    const std::string option = "  --" + std::string(input.name) + " " + Argument(input);
    // "  --coolant N" takes 13 columns and gets 18 spaces. An option of 30 columns still fits with
    // one space; from 31 on the description moves to the next line. The support words alone take
    // 38, so that option always has its description below.
    return Columns(option) < OptionColumn ? PadTo(option, OptionColumn)
                                          : option + "\n" + std::string(OptionColumn, ' ');
}

// Joins words that a line break must not part.
constexpr char Tie = '\x01';

std::string Tied(std::string words) {
    // Wrapped breaks at spaces only, so with the ties in place it moves the phrase as a single
    // word. The result must go through Wrapped, which turns the ties back into spaces; printed
    // directly, it would show control characters. A tied phrase wider than the room left beside
    // the options is not broken and runs past the line width.
    std::replace(words.begin(), words.end(), ' ', Tie);
    return words;
}

// Words laid out from `column` on, broken before LineWidth; lines after the
// first start at `column` too.
std::string Wrapped(const std::string& words, std::size_t column) {
    std::string text;
    // Counts the columns used on the current line. It starts at the column and not at zero because
    // the caller has already written that much of the first line.
    std::size_t at = column;
    std::size_t start = 0;
    while (start < words.size()) {
        std::size_t end = words.find(' ', start);
        // The last word has no space after it and runs to the end of the text.
        end = end == std::string::npos ? words.size() : end;
        const std::string word = words.substr(start, end - start);
        // The 1 is the space before the word. At column 70 a word of 8 columns fits exactly, 70 +
        // 1 + 8 = 79, and one of 9 goes to the next line. The first test lets the first word of a
        // line stand however long it is, since a break before it would only leave an empty line.
        if (at > column && at + 1 + Columns(word) > LineWidth) {
            text += "\n" + std::string(column, ' ');
            at = column;
        } else if (at > column) {
            text += ' ';
            ++at;
        }
        text += word;
        at += Columns(word);
        start = end + 1;
    }
    // Done after the layout, because earlier the ties would be taken for places to break. A tie
    // counts as one column, the same as the space it becomes, so the widths hold.
    std::replace(text.begin(), text.end(), Tie, ' ');
    return text + "\n";
}

// The inputs as a list, for one type or (type 0) for all.
std::string InputList(int type) {
    std::string text;
    for (const InputSpec& input : InputTable()) {
        // Type 0 skips the test, so the general list also shows the inputs that only the
        // calculation by all criteria reads.
        if (type != 0 && !ReadsInput(input, type)) {
            continue;
        }
        std::string about = Description(input) + ";";
        // The readers are named only in the general list; in the help of one type each line is
        // there because that type reads it.
        if (type == 0) {
            about += " " + Tied(ReadersText(input) + ";");
        }
        const bool noStart = input.kind == InputKind::Value && !input.value->start;
        about += " " + Tied("start " + (type == 0 || noStart ? StartValues(input)
                                                             : StartValue(input, type)));
        text += OptionLead(input) + Wrapped(about, OptionColumn);
        if (input.kind == InputKind::Region) {
            // Wrapped has already ended the line, so the leading line break of the regions is
            // dropped; otherwise an empty line would part them from their option.
            text += RegionLines().substr(1);
        }
    }
    return text;
}

// What the calculation by all criteria takes when an input is not given.
std::string AllCriteriaStart(const InputSpec& input) {
    // The inputs tested by name come first because this calculation has its own rule for them,
    // whatever start their row holds. Below the general rules these answers might not be reached.
    if (input.name == "no-flow-hours") {
        return "not given, freezing is not checked";
    }
    // MissingAllInputs refuses the calculation without these two, so no start value is shown for
    // them.
    if (input.name == "coolant" || input.name == "diameter") {
        return "needed";
    }
    // Follows the same rule as MissingAllInputs: a site can stand for the air outdoors, but not
    // indoors.
    if (input.name == "air") {
        return "needed unless --site outdoors";
    }
    if (input.allCriteriaOnly && input.kind == InputKind::Value &&
        input.value->standIn == CriterionAirStandIn) {
        return "not given: the site's figure outdoors or --air";
    }
    if (input.kind == InputKind::Value && !input.value->start) {
        return "not given: " + NoStartText(input);
    }
    // Takes the start of the first type that reads the input and does not name types that differ.
    // Inputs that no single type reads go the other way, because the list of types has no first
    // entry to offer for them.
    return "start " + (input.allCriteriaOnly ? StartValues(input)
                                             : StartValue(input, TypesReading(input).front()));
}

// The inputs of the calculation by all criteria.
std::string AllCriteriaInputList() {
    std::string text;
    for (const InputSpec& input : InputTable()) {
        if (!CalculationReads(Calculation::AllCriteria, input)) {
            continue;
        }
        // The whole phrase about the start is tied, so it moves to the next line as one piece when
        // it does not fit.
        text += OptionLead(input) +
                Wrapped(Description(input) + "; " + Tied(AllCriteriaStart(input)), OptionColumn);
        if (input.kind == InputKind::Region) {
            text += RegionLines().substr(1);
        }
    }
    return text;
}

// What each type finds and the inputs of a typical run, for the types 1 to 5.
struct TypeProse {
    // Continues a sentence, as in "insulation thickness against freezing of standing water", so it
    // starts in lower case and has no full stop.
    std::string_view summary;
    // The inputs only; ExampleLine puts the program and the name of the type before them.
    std::string_view example;
};

// The place in the array stands for the type: the first entry is type 1, the fifth type 5. An
// entry left out at the end would compile and give empty texts, so a new type needs its entry
// here.
constexpr std::array<TypeProse, CalcTypeCount - 1> TypeProses{{
    {"by the norms of heat-flux density", "--air 5 --coolant 150 --hours over-5000 --region Урал"},
    {"against condensation on the insulation surface", "--air 20 --humidity 60 --coolant 5"},
    {"for a given surface temperature", "--coolant 150 --surface 45 --location indoors"},
    {"against freezing of standing water",
     "--air -20 --diameter 159 --wall 4,5 --no-flow-hours 12"},
    {"of a two-pipe heat network in a non-walk-through channel",
     "--diameter 219 --height 0,8 --width 1,2 --supply 90 --return 50"},
}};

const TypeProse& ProseOf(const CalcType& type) {
    // Type 1 is at index 0. The number must lie between 1 and the number of entries.
    return TypeProses[static_cast<std::size_t>(type.number - 1)];
}

std::string ExampleLine(const CalcType& type) {
    return "rezadiv-calc " + std::string(type.toolName) + " " + std::string(ProseOf(type).example);
}

}  // namespace

std::string_view UsageText() {
    return Usage;
}

std::string HelpText() {
    std::string text = std::string(Usage) + "\n" + About + "\nTYPE, by number or name:\n";
    for (const CalcType& type : CalcTypes()) {
        // The number with its spaces takes 5 columns and the name 14, so the summaries begin after
        // 19. The line for all criteria below has no number and pads its name to 17 after 2
        // spaces, which gives 19 again; the two widths must change together.
        text += "  " + std::to_string(type.number) + "  " + PadTo(std::string(type.toolName), 14) +
                std::string(ProseOf(type).summary) + "\n";
    }
    text += "  " + PadTo(std::string(AllCriteriaToolName), 17) +
            "by every criterion that applies (rezadiv-calc help all)\n";
    text +=
        "\nInputs, with the types that read each and the start value of the window\n"
        "that applies when it is not given. Numbers take a decimal point or a decimal\n"
        "comma. An input that TYPE does not read is a usage error.\n";
    text += InputList(0);
    text += std::string("\n") + Site + "\n" + Output + "\n" + Batch;
    // The first two examples take entries 0 and 1, and the captions above them speak of the norms
    // and of condensation. The list of types must therefore begin with types 1 and 2 in that
    // order.
    const auto types = CalcTypes();
    text +=
        "\nExamples:\n"
        "  one pipe by the norms, outdoors, over 5000 hours a year, in the Urals:\n"
        "    " +
        ExampleLine(types[0]) + "\n" +
        "  a pipe against condensation, as JSON:\n"
        "    " +
        ExampleLine(types[1]) + " --json\n" +
        "  the report page of a deeper channel:\n"
        "    rezadiv-calc channel --depth 2,5 --report channel.pdf\n"
        "  a whole pipe list saved from a spreadsheet:\n"
        "    rezadiv-calc --batch pipes.csv > thickness.csv\n"
        "  a cold-water pipe outdoors by every criterion:\n"
        "    rezadiv-calc all --air -25 --coolant 5 --diameter 57 --no-flow-hours 8\n"
        "  a heating main by every criterion, each at the air of its site:\n"
        "    rezadiv-calc all --site Москва --coolant 95 --diameter 219\n"
        "  the pipe list of an object with its materials for Excel:\n"
        "    rezadiv-calc --project object.json --xlsx object.xlsx\n";
    text += "\n" + std::string(ExitStatus);
    return text;
}

std::string TypeHelpText(int type) {
    const CalcType& name = CalcTypeOf(type);
    // Column 0 lets the heading use the full width. Wrapped ends the line itself, so the added
    // line break makes the empty line below it.
    std::string text = Wrapped("Type " + std::to_string(type) + ", " + std::string(name.toolName) +
                                   ": insulation thickness " + std::string(ProseOf(name).summary),
                               0) +
                       "\n";
    // The type must be one that CalculationOfType knows, since its answer is used without a test.
    // The result decides both the usage line and the entry for the site below, so the two agree.
    const bool site = TakesSiteAir(*CalculationOfType(type));
    text += "Usage: rezadiv-calc " + std::string(name.toolName) + " [inputs]" +
            (site ? " [--site NAME|ID]" : "") + " [--json]\n" +
            std::string(std::string_view("Usage: rezadiv-calc ").size(), ' ') +
            "[--report FILE.pdf] [--protocol FILE.pdf|FILE.odt]\n\n";
    text += "Inputs, with the start value of the window that applies when one is not given:\n";
    text += InputList(type);
    if (site) {
        // The site is not taken from the table of inputs, so its line is written here by hand in
        // the same layout: "  --site NAME|ID" takes 16 columns and gets 15 spaces.
        text += PadTo("  --site NAME|ID", OptionColumn) +
                Wrapped(
                    "the building site: outdoors the air of its climate where --air is not "
                    "given (rezadiv-calc --help)",
                    OptionColumn);
    }
    text += "\nExample:\n  " + ExampleLine(name) + "\n\n" + ExitStatus;
    return text;
}

std::string AllCriteriaHelpText() {
    // The name "all" is plain text in this usage and in the example below, while the lists take it
    // from AllCriteriaToolName; a new name has to be put in both places.
    std::string text = AllCriteriaAbout() +
                       "\nUsage: rezadiv-calc all [inputs] [--site NAME|ID] [--json]\n"
                       "                          [--protocol FILE.pdf|FILE.odt]\n\n";
    text += "Inputs, with the start value of the window that applies when one is not given:\n";
    text += AllCriteriaInputList();
    text +=
        "\nExample:\n  rezadiv-calc all --air -25 --coolant 5 --diameter 57 --no-flow-hours 8\n\n";
    return text + ExitStatus;
}

std::string InputsMarkdownTable() {
    std::string table =
        "| Option | Unit or words | Meaning | Types | Start value |\n|---|---|---|---|---|\n";
    for (const InputSpec& input : InputTable()) {
        // The unit stands for inputs that take a number; for the other kinds the branches below
        // replace it with the words they accept.
        std::string words(input.unit);
        if (input.kind == InputKind::Choice) {
            // Joined by "or" and not by a bar as on the command line, because a bar ends a cell in
            // a Markdown table.
            words =
                "`" + std::string(input.setWord) + "` or `" + std::string(input.clearWord) + "`";
        } else if (input.kind == InputKind::Region) {
            words = "`0`–`5` or the region's name";
        } else if (input.kind == InputKind::Supports) {
            // The separator closes one code span and opens the next, and the outer marks complete
            // the first and the last.
            words = "`" + SupportsArgument("`, `") + "`";
        }
        // The meaning and the start value go in as they are, so the rows of the input table must
        // not hold a bar. Readers appear as numbers only, under the heading that already says they
        // are types.
        table += "| `--" + std::string(input.name) + "` | " + words + " | " +
                 std::string(input.meaning) + " | " + ReaderNumbers(input) + " | " +
                 StartValues(input) + " |\n";
    }
    return table;
}

}  // namespace rezadiv::cli
