// The workbook layouts of the twelve importers and the check of one row (workbookmembers.hpp).
#include "codefiles/spreadsheets/workbookmembers.hpp"

#include <cmath>
#include <cstdio>
#include <optional>

#include "basedata/basedata.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/showsettings.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"

namespace zandor {

namespace {

// Describes the twelve workbooks as data and turns one row of cells into field values by that
// description. The small helpers make the cell rules, buildWorkbookMembers strings them into
// layouts, and workbookMember hands out the layout asked for. rowFields then walks a layout's
// rules beside the cells and the file's structure, adding either a value or a fault for what it
// checks. It writes nothing itself. A row with faults can still carry the values of its good
// cells, so faults must be looked at before values are used.
CellRule asIs() { return {}; }
CellRule skipped() { return {CellRule::ignored}; }
// The braces fill CellRule by position, so a change in the order of its members has to be followed
// here and in the rules written out below.
CellRule numbered(int width, long low, long high, std::string what, bool zeros = false) {
    return {CellRule::code, width, low, high, zeros, std::move(what)};
}
// The two zeros are no limits: for a text code rowFields looks at the width alone.
CellRule textCoded(int width, std::string what) { return {CellRule::textCode, width, 0, 0, false, std::move(what)}; }

void repeat(std::vector<CellRule>& rules, int times, const CellRule& rule) { rules.insert(rules.end(), times, rule); }

// The layouts must be added in the order of the enum WorkbookFile, because workbookMember uses the
// enum value as index. A layout added elsewhere in the row would shift those after it to the wrong
// importer.
std::vector<WorkbookMember> buildWorkbookMembers() {
    const std::string xlsx = "Naam van het te importeren Xlsx-bestand";
    const std::string xlsOrX = "Naam van het te importeren Xls(x)-bestand";
    std::vector<WorkbookMember> all;

    WorkbookMember breeds{WorkbookFile::breeds, "Rassen", "Import rassen", xlsx, codeWorkbookName(kRasArea), kRasArea};
    // lastColumn and the rules have to agree: three columns A to C, six rules and one skipped
    // column make 10.
    breeds.lastColumn = 10;  // A to J
    breeds.splitWidth = 4;
    repeat(breeds.cells, 6, asIs());  // D-I: ras, ras2, kooimaat, groepcd, varnodig, notitie
    breeds.cells.push_back(skipped());  // J would go into the change stamp, which is written anyway
    all.push_back(breeds);

    WorkbookMember varieties{WorkbookFile::varieties, "Variëteiten"_cp, "Import variëteiten"_cp, xlsOrX,
                             codeWorkbookName(kVarieteitArea), kVarieteitArea};
    varieties.lastColumn = 5;
    // Two positions limit the number within the group to 99; the four of breeds and colours allow
    // 9999.
    varieties.splitWidth = 2;
    repeat(varieties.cells, 2, asIs());
    all.push_back(varieties);

    WorkbookMember colours{WorkbookFile::colours, "Kleuren", "Import kleuren", xlsOrX, codeWorkbookName(kKleurArea), kKleurArea};
    colours.lastColumn = 5;
    colours.splitWidth = 4;
    repeat(colours.cells, 2, asIs());
    all.push_back(colours);

    WorkbookMember classes{WorkbookFile::classes, "Klassen", "Import klassen", xlsOrX, codeWorkbookName(kKlasArea), kKlasArea};
    classes.lastColumn = 9;
    classes.splitWidth = 2;
    repeat(classes.cells, 6, asIs());
    all.push_back(classes);

    WorkbookMember judges{WorkbookFile::judges, "Keurmeesters", "Import keurmeesters", xlsOrX, codeWorkbookName(kKeurmArea),
                          kKeurmArea};
    // One code, nine plain fields and one column per animal group. Up to AB that leaves 18
    // columns, K to AB, for the groups, so a change of kAnimalGroups asks for another lastColumn.
    judges.lastColumn = 28;  // A to AB
    judges.cells.push_back(numbered(4, 1, 9999, "code keurmeester"));
    repeat(judges.cells, 9, asIs());  // naam .. note
    repeat(judges.cells, kAnimalGroups, {CellRule::qualification, 0, 0, 0, false, "bevoegdheid"});
    all.push_back(judges);

    WorkbookMember clubs{WorkbookFile::clubs, "Speciaalclubs", "Import speciaalclubs", xlsOrX, codeWorkbookName(kSpcArea),
                         kSpcArea};
    clubs.lastColumn = 10;
    clubs.cells.push_back(numbered(4, 1, 9999, "code vereniging"));
    repeat(clubs.cells, 9, asIs());
    all.push_back(clubs);

    WorkbookMember almanac{WorkbookFile::almanac, "Almanak", "Import almanak", xlsOrX, codeWorkbookName(kEpvArea), kEpvArea};
    almanac.lastColumn = 10;
    // The zero-filled rules turn 7 into "07", whereas the EP number 42 becomes three blanks and
    // "42". An empty cell or the number 0 leaves any of these fields blank instead of being
    // refused.
    almanac.cells = {numbered(5, 1, 99999, "EP-nummer"),   // epcd: five positions, the letter blank
                     asIs(),                                // naam
                     asIs(),                                // waarde
                     {CellRule::trimmed},                   // minpred
                     numbered(2, 1, kAnimalGroups, "diergroep", true),
                     numbered(2, 1, 99, "soort EP", true),
                     asIs(),                                // uitkeren
                     asIs(),                                // geld
                     {CellRule::amount, 0, 0, 0, false, "bedrag"},
                     numbered(4, 1, 9999, "code vereniging")};
    // The rule for column J tests only that the club code lies within 1 to 9999, not that such a
    // club exists.
    almanac.warning = "Eerst verenigingen importeren!";
    all.push_back(almanac);

    WorkbookMember groups{WorkbookFile::pointGroups, "Groepen puntenkeuring", "Import groepen", xlsOrX, codeWorkbookName(kGroepArea),
                          kGroepArea};
    groups.lastColumn = 17;  // A to Q
    groups.cells.push_back(numbered(3, 1, 999, "code groep"));
    repeat(groups.cells, 16, asIs());  // naam, groep, the seven positions' names and points
    groups.progressShowsNext = true;
    all.push_back(groups);

    WorkbookMember showGroups{WorkbookFile::showGroups, "Showgroepen", "Import groepen", xlsOrX, codeWorkbookName(kSubshowArea),
                              kSubshowArea};
    showGroups.lastColumn = 3;
    showGroups.cells = {numbered(2, 1, 99, "code showgroep"), asIs(), asIs()};
    showGroups.progressShowsNext = true;
    all.push_back(showGroups);

    WorkbookMember countries{WorkbookFile::countries, "Landen", "Import landen", xlsOrX, codeWorkbookName(kLandArea), kLandArea};
    countries.lastColumn = 3;
    // The language is required: a country row with C empty is refused, while an empty B just
    // leaves the name blank.
    countries.cells = {textCoded(3, "landcode"), asIs(), {CellRule::language, 0, 0, 0, false, "taalcode"}};
    countries.progressShowsNext = true;
    all.push_back(countries);

    WorkbookMember clubNumbers{WorkbookFile::clubNumbers, "Verenigingsnummers", "Import verenigingsnummers", xlsOrX,
                               "verenigingsnummers.xlsx"};
    // A number file is named by fileName and described by numberFileFields; table stays 0, which
    // marks it as such.
    clubNumbers.fileName = "Verenigingsnummers.dat";
    clubNumbers.numberFileFields = {{"oud", 'C', 3, 0}, {"nieuw", 'C', 3, 0}, {"naam", 'C', 35, 0}, {"plaats", 'C', 30, 0}};
    clubNumbers.lastColumn = 4;
    // The widths equal those of the fields oud and nieuw above, so a code that passes fits its
    // field uncut. Change both together.
    clubNumbers.cells = {textCoded(3, "oude verenigingscode"), textCoded(3, "nieuwe verenigingscode"), asIs(), asIs()};
    clubNumbers.stamped = false;
    clubNumbers.dataSubtitle = "Verenigingscodes";
    all.push_back(clubNumbers);

    WorkbookMember breederNumbers{WorkbookFile::breederNumbers, "Fokkersnummers", "Import fokkerssnummers", xlsOrX,
                                  "Fokkersnummers.xlsx"};
    breederNumbers.fileName = "Fokkersnummers.dat";
    breederNumbers.numberFileFields = {{"nummer", 'C', 5, 0}, {"ver", 'C', 3, 0}};
    breederNumbers.lastColumn = 2;
    // The width counts the digits as typed, leading zeros included: "00123" passes and is stored
    // as "123", "000123" is refused.
    breederNumbers.cells = {{CellRule::leftNumber, 5, 1, 99999, false, "fokkersnummer"},
                            textCoded(3, "verenigingscode")};
    breederNumbers.stamped = false;
    breederNumbers.dataSubtitle = "Fokkersnummers";
    all.push_back(breederNumbers);
    return all;
}

// A whole number in the cell: a number without fraction, or a text of digits only.
std::optional<long> wholeNumberOf(const CellValue& cell) {
    if (const double* n = std::get_if<double>(&cell)) {
        // Infinity and NaN are turned away before the comparison with floor. 12.0 gives 12; 12.5
        // gives nothing.
        if (!std::isfinite(*n) || std::fabs(*n) > 1e12 || *n != std::floor(*n)) return std::nullopt;
        return static_cast<long>(*n);
    }
    if (const std::string* t = std::get_if<std::string>(&cell)) {
        const std::string digits = AllTrim(*t);
        if (digits.empty() || digits.size() > 12) return std::nullopt;
        // A sign or decimal point in a text is no digit, so the text "-5" is no whole number. The
        // number -5 is one, and falls later to the range of a rule.
        for (char c : digits)
            if (!IsDigit(c)) return std::nullopt;
        return std::stol(digits);
    }
    return std::nullopt;
}

// The cell as a refusal shows it.
std::string shownCell(const CellValue& cell) {
    if (const std::string* t = std::get_if<std::string>(&cell)) return "\"" + AllTrim(*t) + "\"";
    if (const double* n = std::get_if<double>(&cell)) {
        char buffer[32];
        // Up to ten significant digits without trailing zeros: 12.5 appears as 12.5 and 7 as 7,
        // close to what the administrator sees in his sheet.
        std::snprintf(buffer, sizeof buffer, "%.10g", *n);
        return buffer;
    }
    if (std::holds_alternative<Date>(cell)) return "een datum";
    if (std::holds_alternative<bool>(cell)) return "een logische waarde";
    return "leeg";
}

// The digits of a whole-number cell as written (a text keeps its leading zeros).
std::string digitsOf(const CellValue& cell, long value) {
    // "007" stays three characters long here, although wholeNumberOf made it 7. The width tests
    // need this length; value serves only for a cell that is not a text.
    if (const std::string* t = std::get_if<std::string>(&cell)) return AllTrim(*t);
    return std::to_string(value);
}

std::string range(long low, long high) { return std::to_string(low) + " t/m " + std::to_string(high); }

}  // namespace

const WorkbookMember& workbookMember(WorkbookFile which) {
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid and may be held.
    static const std::vector<WorkbookMember> members = buildWorkbookMembers();
    return members[static_cast<std::size_t>(which)];
}

bool workbookCellEmpty(const CellValue& cell) {
    if (isEmptyCell(cell)) return true;
    if (const std::string* t = std::get_if<std::string>(&cell)) return AllTrim(*t).empty();
    // Only the number 0 counts as empty; the text "0" does not and goes on to the check of its
    // rule.
    if (const double* n = std::get_if<double>(&cell)) return *n == 0;
    if (const bool* b = std::get_if<bool>(&cell)) return !*b;
    // Reached only when the cell is no text, number or boolean. std::get throws on another type,
    // so a new kind of CellValue needs its own line above this one.
    return std::get<Date>(cell).empty();
}

RowFields rowFields(const WorkbookMember& member, const std::vector<CellValue>& cells, int row,
                    const std::vector<FieldDef>& structure) {
    RowFields out;
    // Columns count from 1. A row with fewer cells than the layout yields an empty cell for the
    // rest; that cell is static because a reference to it is returned.
    const auto cellAt = [&cells](int column) -> const CellValue& {
        static const CellValue none;
        return column >= 1 && column <= static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(column - 1)]
                                                                         : none;
    };
    // Faults are gathered and the walk goes on, so one refusal can name several wrong cells of the
    // same row.
    const auto fault = [&out, row](int column, const std::string& text) {
        out.faults.push_back("regel " + std::to_string(row) + ", kolom " + columnLetters(column) + ": " + text);
    };

    int firstColumn = 1;
    int field = 1;
    if (member.splitWidth > 0) {
        // B, the animal group, and C, the number within it, make the code.
        const CellValue& group = cellAt(2);
        const CellValue& number = cellAt(3);
        const std::optional<long> g = wholeNumberOf(group);
        const std::optional<long> n = wholeNumberOf(number);
        const long highest = member.splitWidth == 4 ? 9999 : 99;
        bool right = true;
        // Whether g holds a value is tested before it is used, so the order of these conditions
        // matters. The last one looks at the digits as typed: "07" passes, "007" is refused
        // although it also means 7.
        if (workbookCellEmpty(group) || !g || *g < 1 || *g > kAnimalGroups || digitsOf(group, *g).size() > 2) {
            fault(2, "diergroep " + shownCell(group) + " (toegestaan: de code van een diergroep, " +
                         range(1, kAnimalGroups) + ")");
            right = false;
        }
        if (workbookCellEmpty(number) || !n || *n < 1 || *n > highest) {
            fault(3, "code " + shownCell(number) + " (toegestaan: een heel getal van " + range(1, highest) + ")");
            right = false;
        }
        // Both halves are needed for a code. Group 3 and number 12 give "0312" in two positions,
        // and "03", two blanks and "12" in four. Zeros typed before the number are lost, as it is
        // made anew from its value.
        if (right)
            out.values.emplace_back(1, PADLEFT(std::to_string(*g), 2, '0') +
                                           PADLEFT(std::to_string(*n), member.splitWidth));
        // A to C have been dealt with and field 1 is filled, so the first rule belongs to column D
        // and field 2.
        firstColumn = 4;
        field = 2;
    }

    // Column and field advance together, also past an ignored cell: skipping a column uses up its
    // field number too.
    for (std::size_t k = 0; k < member.cells.size(); ++k, ++field) {
        const int column = firstColumn + static_cast<int>(k);
        const CellRule& rule = member.cells[k];
        const CellValue& cell = cellAt(column);
        if (rule.kind == CellRule::ignored) continue;
        // Rules beyond the last field of the file end the walk, which keeps the index into
        // structure within bounds.
        if (field > static_cast<int>(structure.size())) break;
        const FieldDef& def = structure[static_cast<std::size_t>(field - 1)];
        if (workbookCellEmpty(cell)) {
            // The one rule for which emptiness is a fault. For the others no value is added, so
            // even a code with a lower limit of 1 may be left out.
            if (rule.kind == CellRule::language) fault(column, rule.what + " ontbreekt (toegestaan: N, D of E)");
            continue;  // the field stays blank
        }
        const std::optional<long> whole = wholeNumberOf(cell);
        const std::string* text = std::get_if<std::string>(&cell);
        switch (rule.kind) {
            case CellRule::ignored: break;
            case CellRule::code:
            case CellRule::leftNumber: {
                const std::string digits = whole ? digitsOf(cell, *whole) : std::string();
                // Range and width are separate tests: the text "00042" lies within 1 to 9999 but
                // is five characters long and fails a width of 4.
                if (!whole || *whole < rule.low || *whole > rule.high || static_cast<int>(digits.size()) > rule.width) {
                    fault(column, rule.what + " " + shownCell(cell) + " (toegestaan: een heel getal van " +
                                      range(rule.low, rule.high) + ")");
                } else if (rule.kind == CellRule::leftNumber) {
                    out.values.emplace_back(field, std::to_string(*whole));
                } else {
                    // Zeros typed in a text are kept under the padding: in four positions "007"
                    // becomes a blank and "007", the number 7 three blanks and "7".
                    out.values.emplace_back(field, PADLEFT(digits, rule.width, rule.zeros ? '0' : ' '));
                }
                break;
            }
            case CellRule::textCode: {
                // A whole number is accepted because a code such as 31 may well be stored as a
                // number in the sheet. A fraction, date or boolean leaves value empty and is
                // refused by the next test.
                const std::string value = text ? AllTrim(*text) : whole ? std::to_string(*whole) : std::string();
                if (value.empty() || static_cast<int>(value.size()) > rule.width)
                    fault(column, rule.what + " " + shownCell(cell) + " (toegestaan: ten hoogste " +
                                      std::to_string(rule.width) + " tekens)");
                else
                    out.values.emplace_back(field, value);
                break;
            }
            case CellRule::qualification: {
                // The question mark makes every cell that is not a text fail the comparison.
                // Capitals are required: "a" is refused.
                const std::string value = text ? AllTrim(*text) : std::string("?");
                if (value != "A" && value != "B" && value != "C")
                    fault(column, rule.what + " " + shownCell(cell) + " (toegestaan: leeg, A, B of C)");
                else
                    out.values.emplace_back(field, value);
                break;
            }
            case CellRule::language: {
                const std::string value = text ? AllTrim(*text) : std::string("?");
                if (value != "N" && value != "D" && value != "E")
                    fault(column, rule.what + " " + shownCell(cell) + " (toegestaan: N, D of E)");
                else
                    out.values.emplace_back(field, value);
                break;
            }
            case CellRule::amount: {
                std::optional<Money> amount;
                if (const double* n = std::get_if<double>(&cell)) {
                    // A number is brought to two decimals before it is parsed, a text is parsed as
                    // typed. When neither succeeds, amount stays empty and becomes a fault below.
                    if (std::isfinite(*n) && std::fabs(*n) < 1e12) amount = Money::parse(Str(*n, 20, 2));
                } else if (text) {
                    amount = Money::parse(AllTrim(*text));
                }
                // The highest amount follows from the field: length 8 with 2 decimals leaves 8 - 2
                // - 1 = 5 nines, the 1 being the decimal point, so 99999.99. Without decimals the
                // full length is nines.
                const std::string widest(static_cast<std::size_t>(def.length - def.decimals - (def.decimals > 0 ? 1 : 0)), '9');
                const Money highest = *Money::parse(widest + (def.decimals > 0 ? ".99" : ""));
                if (!amount || amount->isNegative() || highest < *amount)
                    fault(column, rule.what + " " + shownCell(cell) + " (toegestaan: een bedrag van 0.00 t/m " +
                                      highest.toString() + ")");
                else
                    out.values.emplace_back(field, *amount);
                break;
            }
            case CellRule::trimmed:
            case CellRule::asItComes: {
                if (text) {
                    // A text goes on whatever its length; only a number is measured against the
                    // field.
                    out.values.emplace_back(field, rule.kind == CellRule::trimmed ? AllTrim(*text) : *text);
                } else if (whole && static_cast<int>(std::to_string(*whole).size()) <= def.length) {
                    // A number for a text field: right-aligned in the field, as codes are kept.
                    const std::string digits = std::to_string(*whole);
                    // The number 12 for a field of ten positions becomes eight blanks and "12".
                    // Under the trimmed rule it stays "12".
                    out.values.emplace_back(field, rule.kind == CellRule::trimmed ? digits : PADLEFT(digits, def.length));
                } else {
                    // Left for this branch are fractions, dates, booleans and whole numbers with
                    // more digits than the field has positions.
                    fault(column, "waarde " + shownCell(cell) + " (toegestaan: een tekst van ten hoogste " +
                                      std::to_string(def.length) + " tekens)");
                }
                break;
            }
        }
    }
    return out;
}

}  // namespace zandor
