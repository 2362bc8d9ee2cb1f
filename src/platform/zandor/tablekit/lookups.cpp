/*
 * Finds codes in the show's tables and in its setting arrays, shows the text that goes with a
 * code, and lets the user pick one from a list. The table look-ups go through seekIn, which
 * changes the order of a shared work area, seeks and puts the order back; the record pointer stays
 * where the seek left it, and callers read their fields from there. The array look-ups and lists
 * both start from settingsArray, which builds its entries anew from app.show or app.session at
 * each call, so those must be loaded first. Both kinds of pick list draw through pickList, take 0
 * as no choice, and write the target only after a choice.
 */
#include "platform/zandor/tablekit/lookups.hpp"

#include <algorithm>

#include "platform/console/console.hpp"
#include "platform/forms/achoice.hpp"
#include "platform/forms/form.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/grouplist.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices_guards.hpp"

namespace zandor {

namespace {

// Writes `text` at row/column in colour pair n and puts the colours back as they were.
// The text of a look-up beside its field, cut to the room the row has: it never runs on over
// the frame or the start of the next row.
void sayInColour(App& app, int row, int col, const std::string& text, int colour) {
    Screen& screen = app.con.screen();
    const ColorSet saved = screen.colors();
    KLEUR(app, colour);
    // The room is counted up to and including the last column: with maxCol 79 and column 70 ten
    // characters are left. The max with 0 keeps a column past the edge from giving a negative
    // length.
    screen.say(row, col, Left(text, std::max(0, screen.maxCol() + 1 - col)));
    screen.setColors(saved);
}

// Seeks `key` in order `order` of area n, keeping its controlling order. An order the table
// was not opened with finds nothing, and is told and logged. A record is found only where it
// holds the key (WorkArea::seek): an index entry that names another record, or none the file
// holds, finds nothing and is told where the clerk meets it (tellDamageMet), as a failed read.
bool seekIn(App& app, WorkArea& area, std::string_view key, OrderName order) {
    // An empty key returns before the order or the record is touched, so the area then stays on
    // the record it had.
    if (!area.used() || key.empty()) return false;
    const OrderName before = area.orderName();
    if (!area.useOrder(order)) return false;
    const Result<bool> found = area.trySeek(key);
    // Put back before the result is looked at, so that a failed read also leaves the area in its
    // own order.
    area.useOrder(before);  // the order it had
    if (!found.ok()) tellDamageMet(app, area, found.status());
    return found.ok() && found.value();
}

// The animal groups of a groups text: "01,03,11", or the numbers written together ("010311").
GroupList groupsOf(std::string_view text) {
    const std::string t = AllTrim(text);
    // Only an even count of digits above two is taken as numbers written together: "010311"
    // becomes "01,03,11", while "01" is one group and "123" goes to parse as it is.
    const bool together = t.find(',') == std::string::npos && t.size() > 2 && t.size() % 2 == 0 &&
                          CHARONLY("0123456789", t) == t;
    if (!together) return GroupList::parse(t);
    std::string listed;
    for (std::size_t i = 0; i < t.size(); i += 2) listed += (i ? "," : "") + t.substr(i, 2);
    return GroupList::parse(listed);
}

// Gives an entry number the form its code has in the arrays: 3 is "3" at width 1 and "03" at width
// 2. settingsArray and ZOEKINARRAY must use the same width for an array, or no code would match.
std::string entryCode(int number, int width) { return width == 1 ? Str(number, 1) : StrZero(number, width); }

// Where a pick list shows `lines` with `title`; returns the chosen line (1-based) or 0.
int pickList(App& app, const std::string& title, const std::vector<std::string>& lines, int start) {
    std::size_t widest = title.size() + 4;
    for (const auto& line : lines) widest = std::max(widest, line.size());
    // The right edge is fixed and the window grows to the left. With a longest line of 20 the
    // width is 22 and left is 55, so the inside runs from column 56 to 77. The cap of 74 gives
    // left = 1 at the widest, which keeps the frame on the screen.
    const int width = static_cast<int>(std::min<std::size_t>(widest, 74)) + 2;
    const int top = 3, bottom = 20, right = 78, left = right - width - 1;
    Screen& screen = app.con.screen();
    const auto saved = screen.save(top, left, bottom, right);
    const ColorSet colours = screen.colors();
    KLEUR(app, 2);
    screen.clearRect(top, left, bottom, right);
    screen.box(top, left, bottom, right);
    if (!title.empty()) screen.say(top, left + 2, Left(title, width - 2));
    KLEUR(app, 1);
    const int chosen = ACHOICE(app.con, top + 1, left + 1, bottom - 1, right - 1, lines, {},
                               BrowseInAchoice, std::max(start, 1));
    screen.setColors(colours);
    screen.restore(saved);
    return chosen;
}

}  // namespace

std::string relatedFieldText(const App& app, int n, OrderName keyOrder, std::string_view keyField,
                             std::string_view key, std::string_view field) {
    WorkArea& area = app.db.area(n);
    if (!area.used() || Empty(key)) return {};
    const std::string here = area.text(keyField);  // the key field of the record it stands on
    const long width = static_cast<long>(here.size());
    // The key is filled to the width of the key field, as the comparisons are on the whole text:
    // "01" against a field of five becomes "01" with three spaces. Unfilled, it would never equal
    // the stored text and could seek its way to a longer code that begins the same.
    const std::string wanted = PadR(key, width > 0 ? width : static_cast<long>(key.size()));
    // A relation or an earlier move can leave the area on a deleted record. While those are hidden
    // it must not answer for its key, so a seek is made instead.
    const bool hiddenHere = app.db.deletedHidden() && area.deleted();
    if (!area.eof() && !hiddenHere && here == wanted) return area.text(field);
    // Despite the const App, this seek moves the area's record. The key field is compared once
    // more after it, so that only a record holding the full key gives its text.
    if (!seekIn(const_cast<App&>(app), area, wanted, keyOrder) || area.text(keyField) != wanted) return {};
    return area.text(field);
}

std::string relatedText(const App& app, int n, std::string_view field) {
    const WorkArea& area = app.db.area(n);
    return area.eof() ? std::string() : area.text(field);
}

bool ZOEKINDBF(App& app, int nArea, int /*nField*/, std::string_view cKey, OrderName nOrder) {
    return seekIn(app, app.db.area(nArea), cKey, nOrder);
}

bool ZOEKINDBF(App& app, int nArea, int nField, std::string_view cKey, OrderName nOrder, int nRow, int nCol,
               int nColour, int nWidth) {
    WorkArea& area = app.db.area(nArea);
    const bool found = seekIn(app, area, cKey, nOrder);
    // Without nWidth the length of the field's text sets the width, also after a miss, so that the
    // same stretch is blanked as a found text would fill.
    const long width = nWidth > 0 ? nWidth : static_cast<long>(area.text(nField).size());
    const std::string shown = found ? area.text(nField) : std::string();
    if (width > 0) sayInColour(app, nRow, nCol, PADRIGHT(shown, width), nColour);
    return found;
}

std::string ZOEKVELDINDBF(App& app, int nArea, int nField, std::string_view cKey, OrderName nOrder) {
    WorkArea& area = app.db.area(nArea);
    return seekIn(app, area, cKey, nOrder) ? area.text(nField) : std::string();
}

std::vector<ArrayEntry> settingsArray(App& app, std::string_view arrayName) {
    const std::string name = Lower(arrayName);
    std::vector<ArrayEntry> entries;
    // The code is the place in the array plus one, and a blank entry is passed over without
    // renumbering: with the second one blank the codes run "01", "03". A place in the returned
    // list is therefore not the entry's number. A name that none of the branches below knows gives
    // an empty list.
    auto addAll = [&](const auto& array, int codeWidth, auto textOf) {
        for (std::size_t i = 0; i < array.size(); ++i) {
            const std::string text = textOf(array[i]);
            if (!Empty(text)) entries.push_back({entryCode(static_cast<int>(i) + 1, codeWidth), text});
        }
    };
    const ShowSettings& s = app.show;
    if (name == "adiergroep") addAll(s.aDiergroep, 2, [](const std::string& t) { return t; });
    else if (name == "aepsoort") addAll(s.aEpSoort, 2, [](const NaamAfkorting& e) { return e.naam; });
    else if (name == "abond") addAll(s.aBond, 1, [](const NaamAfkorting& e) { return e.naam; });
    else if (name == "abtw") addAll(s.aBtw, 1, [](const std::string& t) { return t; });
    else if (name == "ajournaalnaam") {
        // Daybooks count from 0, so here the place itself is the code.
        for (std::size_t d = 0; d < s.aJournaalNaam.size(); ++d)
            if (!Empty(s.aJournaalNaam[d])) entries.push_back({std::to_string(d), s.aJournaalNaam[d]});
    } else if (name == "aland") {
        for (const auto& [code, country] : app.session.aLand) entries.push_back({code, country});
    }
    return entries;
}

bool ZOEKINARRAY(App& app, std::string_view cArrayName, std::string_view cCode, int nRow, int nCol,
                 int nColour) {
    const std::string name = Lower(cArrayName);
    const std::string code = AllTrim(cCode);
    const std::vector<ArrayEntry> entries = settingsArray(app, cArrayName);
    std::size_t width = 0;
    for (const ArrayEntry& entry : entries) width = std::max(width, entry.text.size());
    const auto show = [&](const std::string& text) {
        if (width > 0) sayInColour(app, nRow, nCol, PADRIGHT(text, static_cast<long>(width)), nColour);
    };
    // Blanked before the code is judged, so each refusal below leaves the place empty. With no
    // entries the width is 0 and nothing is drawn.
    show("");
    if (code.empty()) return name == "abtw";
    std::string wanted;
    if (name == "aland") {
        wanted = Upper(code);
    } else {
        // Val reads the digits in front and ignores the rest, so "1A" would pass for entry 1
        // without this test.
        if (CHARONLY("0123456789", code) != code) return false;
        const int number = static_cast<int>(Val(code));
        // The number is written back in the form of the entry codes: "7" becomes "07" for the
        // animal groups and stays "7" for aBond. For the daybooks "1" becomes "0" and "10" becomes
        // "9"; "0" becomes "-1", which no entry has.
        wanted = name == "ajournaalnaam" ? std::to_string(number - 1)
                                         : entryCode(number, name == "abond" || name == "abtw" ? 1 : 2);
    }
    for (const ArrayEntry& entry : entries) {
        if (entry.code != wanted) continue;
        show(entry.text);
        return true;
    }
    return false;
}

bool tableIsEmpty(App& app, int n) {
    WorkArea& area = app.db.area(n);
    if (!area.used()) return true;
    // Made before the order is changed, as it has to keep the view the caller had. A closed area
    // and a failed read both count as empty.
    KeepView keep(area);
    area.useOrder(kRecordOrder);
    return !area.goTop().ok() || area.eof();
}

std::string emptyTableText(std::string_view what, std::string_view where) {
    return "Er zijn nog geen " + std::string(what) + ": vul ze eerst in bij " + std::string(where) + ".";
}

namespace {

std::string captionOf(int n) {
    const SchemaTable* table = showTable(n);
    return table == nullptr ? std::string() : table->caption;
}

}  // namespace

std::string whereCodesAreAdded(int n) {
    switch (n) {
        case kSubshowArea: case kRasArea: case kVarieteitArea: case kKleurArea: case kKlasArea:
        case kSpcArea: case kLandArea: case kGroepArea:
            return "Rassen, kleuren, klassen, verenigingen etc., " + captionOf(n);
        case kKeurmArea: case kMeewArea:
            return "Keurmeesters / medewerkers, " + captionOf(n);
        default:
            return {};
    }
}

void tellNoCodes(App& app, int n, bool ofTheGroup) {
    // Empty for a table that is no code table; the message then leaves out the sentence on where
    // codes are added.
    const std::string where = whereCodesAreAdded(n);
    MEDEDELING(app, Comes::sometimes,
               "De tabel " + captionOf(n) + (ofTheGroup ? " heeft geen codes van deze groep." : " is leeg.") +
                   (where.empty() ? std::string() : " Codes voegt u toe bij " + where + "."),
               "Attentie");  // nothing found
}

std::string unknownCodeText(App& app, int n, std::string_view what, std::string_view code) {
    if (tableIsEmpty(app, n)) return "De tabel " + captionOf(n) + " is nog leeg.";
    return std::string(what) + " " + AllTrim(code) + " staat niet in de tabel " + captionOf(n) + ".";
}

namespace {

// One line of a pick list with what is needed after the choice. The code is kept with its spaces
// because pickedValue cuts it by position, and the record number leads back to the very record
// chosen, also where two records share a code.
struct PickLine {
    std::string line;
    std::string code;  // the record's first field as stored
    std::uint32_t recno;
};

// What a chosen code becomes in the target, by area and mode (the table in lookups.hpp).
std::string pickedValue(int area, int mode, bool limited, const std::string& code) {
    if (area == kCatArea) return Left(code, 5);
    // Mode 0 gives the number alone only when a group was asked for; modes 3 and 4 do so with or
    // without one. The first two characters are the group: "0112" gives "12". From "01 7" area 5
    // keeps " 7", where another area gets "7".
    const bool numberOnly = mode == 3 || mode == 4 || (mode == 0 && limited);
    if (!numberOnly) return code;
    const std::string number = SubStr(code, 3);
    return area == 5 ? number : AllTrim(number);
}

}  // namespace

bool ZOEKOPINDBF(App& app, int nArea, std::string_view cTitle, OrderName nOrder, std::string& target, int nMode,
                 std::string_view cGroups, std::string* second) {
    WorkArea& area = app.db.area(nArea);
    if (!area.used()) return false;
    // Order and record are noted before the walk, as they are the way back after Esc or a failed
    // read.
    const OrderName order = area.orderName();
    const auto recno = area.recNo();

    const GroupList groups = groupsOf(cGroups);
    // For CAT the groups are ignored, so its list is never narrowed by them.
    const bool limited = !Empty(cGroups) && nArea != kCatArea;
    std::vector<PickLine> lines;
    if (!area.useOrder(nOrder)) return false;  // an order the table lacks: told and logged
    Status walk = area.goTop();
    for (; walk.ok() && !area.eof(); walk = area.skip(1)) {
        const std::string code = area.text(1);
        const std::string name = area.fieldCount() > 1 ? area.text(2) : std::string();
        if (Left(AllTrim(name), 1) == "*") continue;
        if (limited) {
            const std::string prefix = Left(code, 2);
            // Mode 0 takes cGroups as one group and fills it to two digits, so "3" matches the
            // prefix "03"; the other modes look the prefix up in the list of groups.
            const bool keepIt = nMode == 0 ? prefix == PADLEFT(AllTrim(cGroups), 2, '0') : groups.contains(prefix);
            if (!keepIt) continue;
        }
        std::string line = PADRIGHT(AllTrim(code), 8) + " " + Trim(name);
        if (nArea == kCatArea)
            line = area.text("KOOI") + "  " + area.text("INZCD") + "  " + area.text("RASCD") + " " + area.text("KLASCD");
        lines.push_back({line, code, area.recNo()});
    }
    if (!walk) {  // a list cut short by a read error would look like codes that do not exist
        reportShowTableFailure(app, nArea, walk);
        area.useOrder(order);  // the order it had
        area.goToOrEnd(recno);  // already failing: the user was told
        return false;
    }
    std::vector<std::string> texts;
    int start = 1;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        texts.push_back(lines[i].line);
        if (!Empty(target) && AllTrim(pickedValue(nArea, nMode, limited, lines[i].code)) == AllTrim(target))
            start = static_cast<int>(i) + 1;
    }
    std::string title(cTitle);
    if (title.empty() && showTable(nArea) != nullptr) title = showTable(nArea)->caption;
    if (texts.empty()) tellNoCodes(app, nArea, limited);
    // An empty list counts as no choice and takes the same way back as Esc.
    const int chosen = texts.empty() ? 0 : pickList(app, title, texts, start);
    // Below, the orders are ones the area had or just took, and a record that cannot be read
    // again leaves end of file, where the caller's next read reports it.
    area.useOrder(nOrder);
    if (chosen == 0) {
        area.useOrder(order);
        area.goToOrEnd(recno);
        return false;
    }
    const PickLine& picked = lines[static_cast<std::size_t>(chosen - 1)];
    const std::string& code = picked.code;
    area.goToOrEnd(picked.recno);  // the table stays on the chosen record
    std::string value = pickedValue(nArea, nMode, limited, code);
    // Only fills, never cuts: "12" in a target of five becomes "12" with three spaces, and a
    // longer value keeps its length. An empty target takes the value at its own length.
    if (!target.empty() && value.size() < target.size()) value = PADRIGHT(value, static_cast<long>(target.size()));
    target = value;
    // The target above got the first five characters and this gets the last one: "00012A" is split
    // into "00012" and "A".
    if (nArea == kCatArea && nMode == 4 && second != nullptr) *second = Right(code, 1);
    area.useOrder(order);
    app.con.keyboard().setLastKey(13);
    return true;
}

OrderName searchOrder(int n, SearchBy by) {
    const std::vector<OrderName> names = schemaOrderNames(n);
    const std::size_t k = by == SearchBy::name ? 1 : 0;
    // A table with fewer orders than asked for falls through to the general names below, so a
    // search by name in a table with one order asks for kNameOrder.
    if (k < names.size()) return names[k];
    return by == SearchBy::name ? kNameOrder : kCodeOrder;
}

bool ZOEKOPINDBF(App& app, int nArea, std::string_view cTitle, SearchBy by, std::string& target, int nMode,
                 std::string_view cGroups, std::string* second) {
    return ZOEKOPINDBF(app, nArea, cTitle, searchOrder(nArea, by), target, nMode, cGroups, second);
}

namespace {

// Tells that the list of the show settings named `arrayName` holds nothing to choose, and
// where its entries are given.
void tellEmptyArray(App& app, std::string_view arrayName) {
    const std::string name = Lower(arrayName);
    const std::string settings = "Beheer en instellingen, Showinstellingen, ";
    std::string text;
    // Names without a branch of their own, such as "aBtw" and "aLand", get the general text at the
    // end.
    if (name == "adiergroep")
        text = "Er zijn nog geen diergroepen. Hun namen geeft u bij " + settings +
               "Instellingen diergroepen/bonden, Namen diergroepen en afkortingen.";
    else if (name == "abond")
        text = "Er zijn nog geen bonden. Hun namen geeft u bij " + settings + "Instellingen diergroepen/bonden, Namen bonden.";
    else if (name == "aepsoort")
        text = "Er zijn nog geen soorten ereprijzen. Hun namen geeft u bij " + settings +
               "Instellingen ereprijzen, Soorten ereprijzen.";
    else
        text = "Deze lijst is leeg: er is niets om uit te kiezen.";
    MEDEDELING(app, Comes::sometimes, text, "Attentie");  // nothing found
}

}  // namespace

bool ZOEKOPINARRAY(App& app, std::string_view cArrayName, std::string_view cTitle, std::string_view cStart,
                   std::string& target) {
    const auto entries = settingsArray(app, cArrayName);
    std::vector<std::string> texts;
    const std::string startCode = AllTrim(Empty(cStart) ? std::string_view(target) : cStart);
    int start = 1;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        texts.push_back(PADRIGHT(entries[i].code, 3) + " " + entries[i].text);
        // The whole code must be equal: "1" does not start the list on "01". Without a match it
        // starts on the first line.
        if (!startCode.empty() && entries[i].code == startCode) start = static_cast<int>(i) + 1;
    }
    if (texts.empty()) {
        tellEmptyArray(app, cArrayName);
        return false;
    }
    const int chosen = pickList(app, std::string(cTitle), texts, start);
    if (chosen == 0) return false;
    // The choice is a place in the list, not an entry number, so the code is read from the entry:
    // with array entry 2 blank, the second line gives "03". Unlike ZOEKOPINDBF this does not fill
    // the code to the target's earlier width.
    target = entries[static_cast<std::size_t>(chosen - 1)].code;
    app.con.keyboard().setLastKey(13);
    return true;
}

}  // namespace zandor
