/*
 * Turns what was typed in a breed, variety or colour field into a code of the matching table.
 * Digits go straight to a look-up by code; other text fetches the animal group's codes in name
 * order and shows them in a window, opened at the typed letters. A picked line is written into the
 * row through a reference, after which the same look-up runs as for a typed number. The row's
 * animal group is normalised first, because the keys and the list's prefix are built from it.
 * False means that the caller must refuse the field.
 */
#include "show/entries/entrypicklist.hpp"

#include <vector>

#include "platform/console/console.hpp"
#include "platform/forms/forms.hpp"
#include "platform/tables/tables.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableservices_guards.hpp"
#include "platform/zandor/tablekit/validators.hpp"
#include "show/entries/entryscreen.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

namespace {

// The reference lets the caller replace the code in the row itself. A field other than breed or
// variety counts as colour, here as in tableOf() and lookUp().
std::string& fieldText(EntryRow& row, int field) {
    return field == kBreedField ? row.breed : field == kVarietyField ? row.variety : row.colour;
}

int tableOf(int field) {
    return field == kBreedField ? kRasArea : field == kVarietyField ? kVarieteitArea : kKleurArea;
}

bool allDigits(const std::string& text) {
    // Text of blanks alone is no number, and one other character is enough to fail: "12a" keeps
    // "12" and differs from itself.
    const std::string t = AllTrim(text);
    return !t.empty() && CHARONLY("0123456789", t) == t;
}

// The keys are built from the row, so a picked code must be in the row before this is called.
bool lookUp(EntryScreen& s, int field) {
    App& app = s.app;
    EntryRow& row = s.row;
    switch (field) {
        case kBreedField: return ZOEKINDBF(app, kRasArea, 2, breedKey(row), kCodeOrder);
        case kVarietyField: return ZOEKINDBF(app, kVarieteitArea, 2, varietyKey(row), kCodeOrder, 12, 57, 4, 23);
        default: return ZOEKINDBF(app, kKleurArea, 2, colourKey(app, row), kCodeOrder);
    }
}

struct PickLine {
    std::string text;
    std::string code;
    std::string name;
};

// The codes of the group in name order, names beginning with "*" left out.
std::vector<PickLine> groupLines(App& app, int table, const std::string& prefix) {
    WorkArea& area = app.db.area(table);
    KeepView keep(area);
    std::vector<PickLine> lines;
    // The walk starts at the group's first name and stops when the first two places of the code
    // change, so it needs the name order to keep a group together. An order that cannot be set, or
    // a group without records, gives an empty list.
    if (area.useOrder(kNameOrder) && area.seek(prefix)) {
        while (!area.eof() && Left(area.text(1), 2) == prefix) {
            const std::string code = area.text(1);
            const std::string name = area.text(2);
            if (Left(name, 1) != "*")
                lines.push_back({PADRIGHT(GROEP(app, Left(code, 2), 3), 14) + " " + JUSTLEFT(SubStr(code, 3, 5)) + " " +
                                     Trim(name),
                                 code, name});
            // A failed skip ends the list with the lines read so far.
            if (!area.skip(1).ok()) break;
        }
    }
    return lines;
}

// The first line whose name begins with the letters; the last line when none does.
int startLine(const std::vector<PickLine>& lines, const std::string& letters) {
    // The name is put in upper case, the letters are compared as given. Empty letters match the
    // first line. The result counts from 1; an empty list would give 0, which the caller rules out
    // before it indexes with start - 1.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (Left(Upper(lines[i].name), static_cast<long>(letters.size())) == letters) return static_cast<int>(i) + 1;
    }
    return static_cast<int>(lines.size());
}

// "Eerste letters: ": other first letters, proposed from the name of the line left; false on Esc.
bool askLetters(App& app, std::string& letters) {
    Screen& screen = app.con.screen();
    const int window = screen.wopen(10, 43, 13, 69, true);
    KLEUR(app, 1);
    screen.wbox(Session::cFrames);
    screen.say(0, 0, "Eerste letters: ");
    Form ask(app.con);
    // The proposal is cut and padded to the eight places of the picture: "Wyandotte" is offered as
    // "WYANDOTT".
    Field& n = ask.add(0, 16, PADRIGHT(Upper(Left(letters, 8)), 8), "@K! XXXXXXXX");
    screen.setCursor(CursorShape::Normal);
    const bool read = ask.readFields(ask.numberOf(n), ask.numberOf(n));
    screen.setCursor(CursorShape::Off);
    screen.wclose(window);
    if (read) letters = AllTrim(std::get<std::string>(n.value()));
    return read;
}

}  // namespace

bool codeOrPickList(EntryScreen& s, int field) {
    App& app = s.app;
    EntryRow& row = s.row;
    // A group typed as "1 " becomes "01", the form in which the codes begin.
    row.animalGroup = REPLLEFT(JUSTRIGHT(row.animalGroup), '0');
    std::string& text = fieldText(row, field);
    if (Empty(text)) return false;
    // A colour code has four places although the field holds eight characters, so five digits such
    // as "12345" are refused without a look-up.
    if (field == kColourField && CHARONLY("0123456789", text).size() > 4) return false;
    if (allDigits(text)) return lookUp(s, field);

    const int table = tableOf(field);
    // Colours may be filed under another group than the animal group itself, so their prefix is
    // asked for separately.
    const std::string prefix = field == kColourField ? KLEURCODEGROEP(app, row.animalGroup) : row.animalGroup;
    const std::vector<PickLine> lines = groupLines(app, table, prefix);
    if (lines.empty()) return false;

    Screen& screen = app.con.screen();
    const auto headerBar = screen.save(1, 0, 1, 79);
    KOPBALK(app, true);
    const int left = field == kVarietyField ? 26 : 16;
    const int window = screen.wopen(2, left, 21, 79, true);
    KLEUR(app, 2);
    screen.wbox(Session::cFrames);
    // The frame takes a column on either side: from column 26 the inside is 52 wide, from column
    // 16 it is 62.
    const int width = 79 - left - 1;
    screen.say(0, 0, CENTREER(DBFBESTANDNAAM(app, true, true, table), width));
    screen.say(1, 0, std::string(static_cast<std::size_t>(width), '\xC4'));
    screen.say(17, 0, PADRIGHT(Session::cTekstAfbreken, width));
    std::vector<std::string> texts;
    for (const PickLine& l : lines) texts.push_back(l.text);

    std::string letters = AllTrim(text);
    int chosen = 0;
    for (;;) {
        const int start = startLine(lines, letters);
        chosen = ACHOICE(app.con, 2, 0, 16, width - 1, texts, {}, BrowseInAchoice, start);
        // Ctrl-Q leaves at once, whereas another exit without a choice first asks for new letters.
        if (chosen != 0 || app.con.keyboard().lastKey() == Key::CtrlQ) break;
        letters = lines[static_cast<std::size_t>(start - 1)].name;
        if (!askLetters(app, letters)) break;
    }
    screen.wclose(window);
    if (screen.maxRow() > 23) screen.restore(headerBar);
    KLEUR(app, 1);
    app.con.keyboard().setLastKey(Key::Enter);  // the field is left as after Enter, whatever ended the list
    if (chosen == 0) return true;
    const PickLine& picked = lines[static_cast<std::size_t>(chosen - 1)];
    const long width2 = field == kVarietyField ? 2 : 4;
    // The first two places of the table's code are the group: "010601" puts "0601" into a breed
    // field. Padding to the old length keeps the field's width.
    text = PADRIGHT(JUSTLEFT(SubStr(picked.code, 3, width2)), static_cast<long>(text.size()));
    app.db.area(table).seek(picked.code);
    return lookUp(s, field);
}

}  // namespace zandor
