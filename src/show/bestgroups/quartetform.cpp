// The forms of the best quartets: show group, per breed or per animal group, the minimum total,
// the animal groups, per animal group its wanted classes and, for one animal group, a range
// of its breeds.
#include <vector>

#include "platform/forms/forms.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/bestgroups/bestgroups_run.hpp"

namespace zandor {

namespace {

// Where the fields of a form stand.
struct QuartetLayout {
    std::string title;
    std::string subtitle;
    int showRow;
    int modeRow;  // 0: no choice between breed and animal group
    int minimumRow;
    int groupsRow;  // the label; the field on the row below
    int wantedRow;  // the heading of the wanted classes; group g (1-9) on wantedRow + g
    int wantedShift;  // groups 10 to 18 on row g + wantedShift
    bool breedRange;
    bool showGroupSearch;
    int defaultWidth;  // the defaults of the wanted classes filled to so many characters
};

// The export shares its branch with `default`, so each value gets a layout. The shifts put groups
// 1 and 10 on the same row: 8 + 1 = 9 and 10 - 1 = 9 on the lists, 10 + 1 = 11 and 10 + 1 = 11 on
// the export.
QuartetLayout layoutOf(QuartetForm form) {
    switch (form) {
        case QuartetForm::list:
            return {"Beste kwartet", "Catalogus", 3, 4, 5, 6, 8, -1, true, true, 17};
        case QuartetForm::colourList:
            return {"Beste kwartet één kleur"_cp, "Catalogus", 3, 0, 4, 5, 8, -1, true, false, 19};
        case QuartetForm::exportRows:
        default:
            return {"Beste kwartet export", "Collecties", 4, 5, 6, 7, 10, 1, false, false, 17};
    }
}

// The wanted classes a form proposes for animal group g.
std::string proposedClasses(int g, int width) {
    if (g == 3) return PADRIGHT("01,02,03,04,05,06", 20);
    if (g == 13) return PADRIGHT("01,02", 20);
    return PADRIGHT("01,02,03,04", width);
}

// The two-character group number and its label: "01 Grote hoenders" filled with dots.
std::string groupCode(int g) { return StrZero(g, 2); }

}  // namespace

// The number of groups is tested again here, because an "E" can remain in its field after a second
// group was typed. Two characters of group and four of breed number make the six of a breed code.
BreedRange BreedRangeFields::range() const {
    const GroupList listed = GroupList::parse(groups->text());
    if (listed.codes().size() != 1 || some->text() != "E") return {};
    const std::string& group = listed.codes().front();
    return {true, group + numberForm(AllTrim(from->text()), 4), group + numberForm(AllTrim(to->text()), 4)};
}

// The functions below stay with the form after this call returns. They therefore capture `groups`
// by reference and copies of the field pointers, never the local `fields`.
BreedRangeFields addBreedRange(App& app, InputScreen& screen, Field& groups, const BreedRangePlace& at) {
    Form& form = screen.form();
    screen.prompt(at.row, at.labelCol, "(A)lle rassen of (E)nkele rassen", at.someWidth);
    screen.prompt(at.row + 1, at.labelCol, "Vanaf ras", at.rangeWidth);
    screen.prompt(at.row + 2, at.labelCol, "T/m ras", at.rangeWidth);
    // Parsed anew at each call, so the answer follows what the groups field holds at that moment.
    const auto oneGroup = [&groups] { return GroupList::parse(groups.text()).codes().size() == 1; };
    // Needs at least one listed group, since it takes the first code of the list without a test.
    const auto breedCode = [&groups](const Field& f) {
        return GroupList::parse(groups.text()).codes().front() + numberForm(AllTrim(f.text()), 4);
    };
    BreedRangeFields fields;
    fields.groups = &groups;
    fields.some = &screen.field(at.row, at.someCol, std::string("A"), "!", oneOf("AE"));
    const int fromRow = at.row + 1;
    fields.from = &screen.field(fromRow, at.rangeCol, std::string(4, ' '), "@K 9999", {[&app, breedCode, fromRow](Field& f) {
        return (!Empty(f.text()) && ZOEKINDBF(app, kRasArea, 2, breedCode(f), kCodeOrder, fromRow, 50, 4)) ||
               f.refuse("geen ras van deze diergroep (F4/F6=Zoeken)");
    }});
    fields.from->checkOnEveryLeave();  // both breeds show their names
    Field* first = fields.from;
    // Both breeds lie in the same group, so comparing the typed numbers is enough: from 12 to 5 is
    // refused, from 12 to 12 gives a range of one breed. The name appears one row below that of
    // the first breed.
    fields.to = &screen.field(at.row + 2, at.rangeCol, std::string(4, ' '), "@K 9999",
                              {[&app, breedCode, first, fromRow](Field& f) {
                                  if (Empty(f.text()) || !ZOEKINDBF(app, kRasArea, 2, breedCode(f), kCodeOrder, fromRow + 1, 50, 4))
                                      return f.refuse("geen ras van deze diergroep (F4/F6=Zoeken)");
                                  return Val(f.text()) >= Val(first->text()) || f.refuse("niet lager dan het eerste ras");
                              }});
    fields.to->checkOnEveryLeave();
    // The condition says when the field is asked, not when it is locked: with no group or several
    // groups listed the cursor passes it by.
    fields.some->readOnlyWhen(oneGroup);
    Field* some = fields.some;
    const auto asked = [oneGroup, some] { return oneGroup() && some->text() == "E"; };
    // The two breed fields need one group and the answer "E" as well. `f` is captured by value, so
    // each search fills its own field.
    for (Field* f : {fields.from, fields.to}) {
        f->readOnlyWhen(asked);
        form.onSearch(form.numberOf(*f), [&app, &groups, f](SearchBy order) {
            const GroupList listed = GroupList::parse(groups.text());
            // Without exactly one group there is nothing to limit the search to, so it does not
            // open. The field changes only when a breed was chosen.
            if (listed.codes().size() != 1) return;
            std::string code = f->trimmed();
            if (ZOEKOPINDBF(app, kRasArea, "", order, code, 3, listed.codes().front())) f->value() = code;
        });
    }
    return fields;
}

// After a "no" the same screen is read again with what was typed; the loop is left by a "yes" or
// by Esc.
bool readConfirmed(App& app, InputScreen& screen) {
    for (;;) {
        if (!screen.read()) return false;
        if (confirmed(app, Comes::everyTime, "Zijn deze gegevens juist", 1)) return true;
    }
}

// `choice` is written only after the confirmation, so after Esc it still holds what the caller put
// in it. The layout decides which fields exist; the steps after the reading must allow for those
// that were not made.
bool askQuartet(App& app, QuartetForm kind, QuartetChoice& choice) {
    const QuartetLayout l = layoutOf(kind);
    InputScreen screen(app, l.title, l.subtitle);
    Form& form = screen.form();
    if (kind != QuartetForm::exportRows) {
        screen.alsoPaint([&app] { app.con.screen().say(24, 0, "Koppels met één kooinummer worden niet meegeteld!"_cp); });
    }
    screen.prompt(l.showRow, 0, "Showgroep (leeg = alles)", 57);
    if (l.modeRow != 0) screen.prompt(l.modeRow, 0, "Beste kwartet per (R)as of (D)iergroep", 57);
    screen.prompt(l.minimumRow, 0, "Minimum totaal aantal punten voor afdrukken", 57);
    screen.prompt(l.groupsRow, 0, "Overzicht van de volgende diergroepen (zie F1):");
    screen.prompt(l.wantedRow, 0, "Per diergroep de gewenste klassen opgeven (leeg=nvt)");
    // The export form has neither the breed range nor the show group search, so its status line is
    // the one without searching.
    screen.status(kind == QuartetForm::exportRows ? Session::cTekstPagedown : Session::cTekstZoek);

    const int showRow = l.showRow;
    // Blank is accepted before the lookup, as it stands for all show groups; a number must exist
    // in the table and is first brought into code form.
    Field& showGroup = screen.field(l.showRow, 59, std::string("  "), "@K 99", {[&app, showRow](Field& f) {
        return Empty(f.text()) || ZOEKINDBF(app, kSubshowArea, 2, numberForm(f.text(), 2), kCodeOrder, showRow, 42, 4) ||
               f.refuse("geen bestaande showgroep (leeg = alle showgroepen)");
    }});
    showGroup.checkOnEveryLeave();  // shows the group's name
    // Null on the form per colour, which offers no choice; it is then read below as per breed.
    Field* mode = l.modeRow != 0 ? &screen.field(l.modeRow, 59, std::string("R"), "!", oneOf("RD")) : nullptr;
    Field& minimum = screen.field(l.minimumRow, 59, 376.0, "999", between(1, 999));
    Field& groups = screen.field(l.groupsRow + 1, 0, PADRIGHT(app.user.m_DefaultGroepen, 53),
                                 "@K " + std::string(53, 'X'), {[](Field& f) { return groupListAccepted(f.text()); },
                                                               kGroupListAccepts});
    // Indexed by group number, as is `choice.wanted`, so element 0 stays null and unused.
    std::vector<Field*> wanted(kAnimalGroups + 1, nullptr);
    for (int g = 1; g <= kAnimalGroups; ++g) {
        const bool left = g <= 9;
        const int row = left ? l.wantedRow + g : g + l.wantedShift;
        const int col = left ? 0 : 40;
        screen.prompt(row, col, groupCode(g) + " " + AllTrim(GROEP(app, groupCode(g), 3)), 17);
        wanted[g] = &screen.field(row, col + 19, proposedClasses(g, l.defaultWidth), "@K " + std::string(20, 'X'),
                                  {[](Field& f) { return WantedClasses::accepted(f.text()); }, kWantedClassesAccepts});
    }
    // On the export form the pointers stay null. `range()` reads through them, hence the test on
    // `range.some` before it is called.
    const BreedRangeFields range =
        l.breedRange ? addBreedRange(app, screen, groups, {19, 0, 32, 32, 34, 34}) : BreedRangeFields{};
    if (l.showGroupSearch) {
        form.onSearch(form.numberOf(showGroup), [&app, &showGroup](SearchBy order) {
            std::string code = showGroup.trimmed();
            if (ZOEKOPINDBF(app, kSubshowArea, "", order, code)) showGroup.value() = code;
        });
    }
    if (!readConfirmed(app, screen)) return false;

    // Starts from the defaults, so nothing of an earlier selection in the same object remains,
    // such as its breed range.
    choice = {};
    choice.showGroup = Empty(showGroup.text()) ? std::string("  ") : numberForm(showGroup.text(), 2);
    choice.perGroup = mode != nullptr && mode->text() == "D";
    // The field takes whole points from 1 to 999, so the cast loses nothing: 376 becomes 3760
    // tenths, the unit in which the totals are counted.
    choice.minimumTenths = static_cast<long>(minimum.number()) * 10;
    choice.groups = GroupList::parse(groups.text());
    // A blank field gives an empty set, and a group without wanted classes takes no part even when
    // it is listed above.
    for (int g = 1; g <= kAnimalGroups; ++g) choice.wanted[g] = WantedClasses::parse(wanted[g]->text());
    // The breed range limits the list per breed; the list per animal group takes all breeds.
    if (range.some != nullptr && !choice.perGroup) choice.breeds = range.range();
    return true;
}

}  // namespace zandor
