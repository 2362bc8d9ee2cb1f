// The counts menu and the prompts of the count lists.
#include <cctype>

#include "platform/forms/forms.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/grouplist.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/counts/counts.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

namespace {

// Stops at the first bad code only in effect: the loop runs through all codes, but once known is
// false it stays false. An empty list is refused as well, so a passed field yields at least one
// group for the filter.
Validator groupsTyped(App& app) {
    return [&app](Field& f) {
        const GroupList list = GroupList::parse(f.text());
        bool known = !list.empty();
        for (const std::string& code : list.codes()) {
            const bool number = code.size() == 2 && std::isdigit(static_cast<unsigned char>(code[0])) &&
                                std::isdigit(static_cast<unsigned char>(code[1]));
            // The order of the tests matters: std::stoi is reached only after the code proved to
            // be two digits, since it throws on text such as "ab". So "18" passes, while "19" and
            // "00" are refused.
            known = known && number && std::stoi(code) >= 1 && std::stoi(code) <= kAnimalGroups;
        }
        if (known) return true;
        MEDEDELING(app, Comes::sometimes,
                   "Geef een of meer diergroepen (01 t/m 18), gescheiden door komma's, bijvoorbeeld 01,03.",
                   "Attentie");  // a refusal
        return false;
    };
}

// An empty field passes without a lookup. Typed text is first brought to the form the table holds,
// the same form showGroupCode gives the filter, so a code accepted here is also the one selected
// on.
Validator showGroupKnown(App& app) {
    return [&app](Field& f) {
        if (Empty(f.text()) ||
            ZOEKINDBF(app, kSubshowArea, 2, JUSTRIGHT(REPLLEFT(PADRIGHT(f.text(), 2), ' ', '0')), kCodeOrder, 6, 56, 4, 23))
            return true;
        MEDEDELING(app, Comes::sometimes, "Laat de showgroep leeg (alle showgroepen) of geef een bestaande showgroep.",
                   "Attentie");  // a refusal
        return false;
    };
}

}  // namespace

// The 18 animal groups as a guide below the prompt, from `firstRow`.
void showGroupGuide(App& app, int firstRow) {
    Screen& screen = app.con.screen();
    for (int g = 1; g <= kAnimalGroups; ++g) {
        const std::string code = PADLEFT(std::to_string(g), 2, '0');
        // The row wraps after nine groups: with firstRow 12, group 9 stands on row 20 and group 10
        // is back on row 12 in the right column.
        const int row = firstRow + (g - 1) % 9;
        const int col = g <= 9 ? 5 : 45;
        screen.say(row, col, code);
        screen.say(row, col + 3, GROEP(app, code, 3));
    }
}

// Sets the order first and the filter after it, so a refused order leaves the filter untouched.
// The answer to the question only picks the order here; mm_KooiNummerToegekend is not changed by
// it.
bool prepareCountSelection(App& app, const std::string& groups, const std::string& showGroup, OrderName cageOrder,
                           OrderName otherOrder) {
    const bool given = ANTWOORDJANEE(app, Comes::everyTime, "Heeft U de kooinummers toegekend",  // follows the form
                                     app.show.mm_KooiNummerToegekend == Session::ja ? 1 : 2);
    WorkArea& cat = app.db.area(kCatArea);
    if (const Status s = cat.setOrder(given ? cageOrder : otherOrder); !s.ok()) {
        tellFault(app, s, Situation::doing({}));
        return false;
    }
    const GroupList list = GroupList::parse(groups);
    std::string text = "Left(CAT->rascd,2) in " + list.text();
    if (!Empty(showGroup)) text += " .and. subshowcd = \"" + showGroup + "\"";
    // The text and the function state the same condition and must be changed together. The
    // function captures its values by copy because the filter stays on CAT after this call
    // returns. With groups "1,3" and show group " 5", an entry with RASCD starting "03" and
    // SUBSHOWCD " 5" is kept, and one with SUBSHOWCD "15" is not.
    cat.setFilter({text, [list, showGroup](const WorkArea& a) {
                       return list.contains(Left(a.text("RASCD"), 2)) &&
                              (Empty(showGroup) || a.text("SUBSHOWCD") == showGroup);
                   }});
    return true;
}

bool holdCountSelection(App& app) {
    WorkArea& cat = app.db.area(kCatArea);
    // Nothing is read when the hold is refused. True does not promise an entry: an empty selection
    // is read without failure, which is why the lists test eof and bof afterwards. After false the
    // lists call DBUNLOCKALL.
    return holdForPrint(app, cat, 5) && toFirstEntry(app, cat);
}

Field& addShowGroupField(App& app, Form& form) {
    // The group shows its name.
    Field& showGroup = form.add(6, 52, std::string("  "), "@K 99", showGroupKnown(app)).checkOnEveryLeave();
    // The search starts from what was typed, and the field is overwritten only when the pick
    // succeeds, so a cancelled search leaves the typing as it was.
    form.onSearch(form.numberOf(showGroup), [&app, &showGroup](SearchBy order) {
        std::string code = showGroup.trimmed();
        if (ZOEKOPINDBF(app, kSubshowArea, "", order, code)) showGroup.value() = code;
    });
    return showGroup;
}

Field& addGroupsField(App& app, Form& form, int row) {
    // 53 places hold all groups at once: 18 codes of two digits and 17 commas. The padding and the
    // picture must keep the same width.
    return form.add(row, 5, PADRIGHT(app.user.m_DefaultGroepen, 53), "@K " + std::string(53, 'X'), groupsTyped(app));
}

std::string showGroupCode(std::string_view typed) {
    return Empty(typed) ? std::string("  ") : JUSTRIGHT(REPLLEFT(PADRIGHT(AllTrim(typed), 2), ' ', '0'));
}

// Leaving the form returns before prepareCountSelection, so order and filter stay as they were.
// The empty show group passed on makes the filter test animal groups alone.
bool TTbdaGet(App& app) {
    Form form(app.con);
    form.paintScreen = [&app](int) {
        app.con.screen().say(7, 5, "Overzicht van de volgende diergroepen:");
        showGroupGuide(app, 12);
    };
    Field& groups = addGroupsField(app, form, 8);
    form.hint(Session::cTekstZoek);
    // Follows the form's PgDn.
    form.confirm = [&app] { return ANTWOORDJANEE(app, Comes::everyTime, "Zijn deze gegevens juist", 1); };
    if (!form.run()) return false;
    return prepareCountSelection(app, groups.trimmed(), "", kCatByCage, kCatByBreed);
}

// Relies on the temporary orders 1 and 2 that TTbd makes before it calls TTbdd; setting an order
// that was not made is what prepareCountSelection reports.
bool TTbeGetMenuShowGroep(App& app) {
    Form form(app.con);
    form.paintScreen = [&app](int) {
        Screen& screen = app.con.screen();
        screen.say(6, 5, PADRIGHT("Overzicht van de showgroep (leeg=alles)", 45, '.') + ":");
        screen.say(8, 5, "Overzicht van de volgende diergroepen:");
        showGroupGuide(app, 13);
    };
    Field& showGroup = addShowGroupField(app, form);
    Field& groups = addGroupsField(app, form, 9);
    form.hint(Session::cTekstZoek);
    // Follows the form's PgDn.
    form.confirm = [&app] { return ANTWOORDJANEE(app, Comes::everyTime, "Zijn deze gegevens juist", 1); };
    if (!form.run()) return false;
    // The temporary orders the menu made: by cage within the show group, by class.
    return prepareCountSelection(app, groups.trimmed(), showGroupCode(showGroup.trimmed()), tempOrderName(2),
                                 tempOrderName(1));
}

// Each pass runs one list and then strips CAT of hold, filter and relations, because the lists
// return with these still set. The choice lives outside the loop, so it carries over to the next
// pass.
void TTbd(App& app) {
    int nMenuKeus = 1;
    while (!app.session.quitRequested) {
        WorkArea& cat = app.db.area(kCatArea);
        // Also takes CAT off a temporary order left by the cage list, before the postponed
        // resetCatOrders runs.
        cat.useOrder(kCatByCage);
        Menu menu;
        menu.add("Aantallen per ras", "Overzicht van aantallen per ras/diergroep (nummeren niet verplicht)", {}, 15);
        menu.add("Aantallen per ras en kleur", "Overzicht van aantallen per ras en kleur (nummeren niet verplicht)", {}, 22);
        menu.add("Aantallen per ras/kooienlijst", "Verkort overzicht van aantallen per ras/diergroep voor kooienlijst", {}, 20);
        menu.add("Lijst lege en vervallen kooinummers en A-nummers", "Attentielijst van afwijkende kooinummers voor opbouwen");
        menu.add("Lijst koppels/nummers watervogels",
                 "Lijst voor het bij elkaar leggen van nummers die samen in de kooi zitten", {}, 23);
        menu.add("Totalen diergroepen per showgroep", "Totaaloverzicht van de aantallen per diergroep");
        menu.add("Einde", "Terug naar vorig menu");
        BEELDSCHERM(app, "Overzicht aantallen etc.", "Inschrijvingen", true);
        GETMENU(app, menu, nMenuKeus);
        if (nMenuKeus == 0 || nMenuKeus == menu.size()) return;

        bool tempOrders = true;
        if (nMenuKeus == 3) {
            std::string first, second;
            const Result<OrderName> made1 = INDEXTIJDELIJK(app, cat, 1, first);
            // A failure of the first order is passed on as the second result, so one test covers
            // both. TTbdd is then skipped, but the cleanup below still runs, including the reset
            // of an order that was made.
            const Result<OrderName> made2 = made1.ok() ? INDEXTIJDELIJK(app, cat, 2, second) : made1;
            if (!made2.ok()) {
                tellFault(app, made2.status(), Situation::doing("De volgorde voor de kooienlijst kan niet worden gemaakt."));
                tempOrders = false;
            }
        }
        switch (nMenuKeus) {
            case 1: TTbda(app); break;
            case 2: TTbdb(app); break;
            case 3: if (tempOrders) TTbdd(app); break;
            case 4: TTbde(app); break;
            case 5: TTbdh(app); break;
            case 6: TTbdc(app); break;
            default: break;
        }
        DBUNLOCKALL(app);
        cat.clearFilter();
        cat.clearRelations();
        MENUKEUSHISTMIN1(app);
        // The two temporary orders of the cage list leave once the menu is back on the screen:
        // the user waits for the menu, not for their files.
        if (nMenuKeus == 3) app.con.keyboard().afterShown([&app] {
            // This runs later than the code around it, when CAT may no longer be open, hence the
            // test.
            if (app.db.area(kCatArea).used()) resetCatOrders(app);
        });
    }
}

// ---- the page helpers --------------------------------------------------------------------------

ListPage::ListPage(App& app, std::initializer_list<std::string> heading) : screen_(app.con.screen()), row_(1) {
    // The counter starts at 1, so the first heading lands on row 2. One heading puts the dashes on
    // row 3 and leaves 18 lines, rows 4 to 21; the two headings of TTbdd leave 17.
    for (const std::string& text : heading) screen_.say(++row_, 0, text);
    screen_.say(++row_, 0, std::string(80, '-'));
}

void ListPage::line(int col, std::string_view text) {
    // The counter rises even when the text is dropped below the last row. Nothing reports the
    // loss, so callers must check the room before they write.
    ++row_;
    if (row_ <= kLastRow) screen_.say(row_, col, text);
}

void ListPage::beside(int col, std::string_view text) {
    if (row_ <= kLastRow) screen_.say(row_, col, text);
}

// Takes two rows. With col 58 and width 8 the label fills columns 0 to 57 and the count stands
// under the dashes from column 58.
void ListPage::total(int col, int width, std::string_view label, int count) {
    line(col, std::string(static_cast<std::size_t>(width), '-'));
    line(0, PADRIGHT(label, col) + ESTR(count, width));
}

// Takes three rows, which is the room callers keep: started from row 18 it fills rows 19, 20 and
// 21.
void ListPage::grandTotal(int col, int width, int count) {
    total(col, width, "Totaal", count);
    line(col, std::string(static_cast<std::size_t>(width), '='));
}

// The order given here is provisional for lists with a prompt, as prepareCountSelection sets the
// final one. Relating before the first read lets the related tables follow from the first entry
// on.
WorkArea& beginList(App& app, OrderName order, std::initializer_list<int> related, std::string_view title,
                    std::string_view explanation) {
    WorkArea& cat = app.db.area(kCatArea);
    cat.useOrder(order);
    relateEntry(app, related);
    BEELDSCHERM(app, title, "Inschrijvingen");
    if (!explanation.empty()) {
        KLEUR(app, 4);
        app.con.screen().say(3, 5, explanation);
        KLEUR(app, 1);
    }
    return cat;
}

void relateEntry(App& app, std::initializer_list<int> areas) {
    WorkArea& cat = app.db.area(kCatArea);
    for (const int area : areas) {
        // An area not named here falls through to INZCD, so a further table needs its own branch.
        // The key function may keep the pointer, since it points to a string literal.
        const char* field = area == kRasArea         ? "RASCD"
                            : area == kVarieteitArea ? "SUBRASCD"
                            : area == kKleurArea     ? "KLEURCD"
                            : area == kKlasArea      ? "KLASCD"
                                                     : "INZCD";
        const KeyFunction key = [field](const WorkArea& a) { return a.text(field); };
        // The overviews open these tables first and none leads back to CAT.
        (void)cat.setRelation(area, key, std::string("CAT->") + Lower(field));  // never refused
    }
}

bool toFirstEntry(App& app, WorkArea& cat) {
    const Status read = cat.goTop();
    reportReadFailure(app, read);  // nothing when the read went well
    return read.ok();
}

// Stepping past the last entry is no failure: the result is still true, and callers find the end
// through eof.
bool toNextEntry(App& app, WorkArea& cat) {
    const Status read = cat.skip(1);
    reportReadFailure(app, read);  // nothing when the read went well
    return read.ok();
}

// Takes the same two characters the filter tests, so the group breaks in the lists match the
// groups selected: RASCD "0312" belongs to group "03".
std::string entryGroup(App& app) { return Left(app.db.area(kCatArea).text("RASCD"), 2); }

std::string groupNameLower(App& app, std::string_view group) { return Lower(GROEP(app, group, 3)); }

std::string pageNumber(int page) { return PADLEFT(std::to_string(page), 4); }

}  // namespace zandor
