// The form of the lists of point totals, and the start and end of their documents.
#include <cmath>

#include "platform/docs/rtf.hpp"
#include "platform/forms/forms.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/catalogue/catalogue.hpp"
#include "show/collections/collections_run.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

namespace {

// Where the fields of the two forms stand, and their own texts.
struct TotalsLayout {
    const char* title;
    TextLines notes;
    const char* markPrompt;
    const char* minimumPicture;
    // 0 drops both the prompt and the field of the maximum; askTotals then answers 999, the value
    // its prompt gives for all numbers.
    int maximumRow;  // 0: no maximum asked
    // groupsRow and clubRow each take the row below as well: in the first layout groups row 12
    // puts the field on row 13, and club row 16 puts the name of the club on row 17. Keep those
    // rows free when moving a field.
    int perAnimalRow, youthRow, groupsRow, clubsRow, clubRow;
};

const TotalsLayout& layoutOf(TotalsList list) {
    static const TotalsLayout allNumbers{
        "Punten tellen",
        {{2, "Hier worden alle nummers van een inzender geteld, tenzij een collectie"},
         {3, "(ingevoerd bij de inschrijving) wordt ingevuld."},
         {8, "Maximum aantal te tellen nummers per inzender/groep"},
         {19, "Van watervogels een aparte, uitgebreide lijst maken i.v.m. koppels."}},
        "Welke collectie (blanco = alle dieren",
        "9999",
        9, 10, 11, 12, 14, 16};
    static const TotalsLayout marked{
        "Collecties",
        {{3, "Hier worden alleen de bij de inschrijving gemarkeerde nummers geteld!."}},
        "Welke collectie (blanco=alle collecties)",
        "9 999",
        0, 8, 9, 10, 12, 14};
    // Both layouts are static, so the reference handed out stays valid for as long as the form
    // uses it.
    return list == TotalsList::allNumbers ? allNumbers : marked;
}

}  // namespace

std::optional<TotalsAnswers> askTotals(App& app, TotalsList list) {
    const TotalsLayout& l = layoutOf(list);
    InputScreen screen(app, l.title, "Catalogus");
    screen.explain(5, l.notes);
    screen.prompt(5, 5, "Showgroep (leeg = alles)", 30);
    screen.prompt(6, 5, "Minimum totaal aantal punten voor afdrukken", 60);
    screen.prompt(7, 5, l.markPrompt, 60);
    if (l.maximumRow > 0) screen.prompt(l.maximumRow, 5, "(999=alles)", 60);
    screen.prompt(l.perAnimalRow, 5, "Specificatie van de dieren afdrukken (j/n)", 60);
    screen.prompt(l.youthRow, 5, "(A)lles of alleen (J)eugdleden", 60);
    screen.prompt(l.groupsRow, 5, "Overzicht van de volgende diergroepen (zie F1):");
    screen.prompt(l.clubsRow, 5, "(A)lles of (E)en vereniging afdrukken", 60);
    screen.prompt(l.clubRow, 5, "Code van de vereniging", 60);
    screen.prompt(l.clubRow + 1, 5, "Naam van de vereniging", 42);
    screen.status(Session::cTekstPagedown);

    Field& showGroup = showGroupField(app, screen, 5, 38, 42);
    Field& minimum = screen.field(6, 68, 0.0, l.minimumPicture, notNegative());
    Field& mark = screen.field(7, 68, std::string(" "), "@!");
    // Null for the list of marked numbers, whose layout has no row for a maximum; test it before
    // use.
    Field* maximum = l.maximumRow > 0 ? &screen.field(l.maximumRow, 68, 999.0, "999", notNegative()) : nullptr;
    Field& perAnimal = screen.field(l.perAnimalRow, 68, std::string("J"), "!", oneOf("JN"));
    Field& youth = screen.field(l.youthRow, 68, std::string("A"), "!", oneOf("AJ"));
    Field& groups = screen.field(l.groupsRow + 1, 5, PADRIGHT(app.user.m_DefaultGroepen, 53),
                                 "@K " + std::string(53, 'X'), groupListCheck());
    Field& clubs = screen.field(l.clubsRow, 68, std::string("A"), "!", oneOf("AE"));
    Field& club = clubField(app, screen, l.clubRow, 68, l.clubRow + 1);
    club.readOnlyWhen([&clubs] { return clubs.text() == "E"; });

    // A refused confirmation goes back to reading the same fields. The answers are built only
    // after a confirmed reading, and a reading that is ended leaves the loop with no answers.
    while (screen.read()) {
        if (!confirmed(app, Comes::everyTime, "Zijn deze gegevens juist", 1)) continue;
        TotalsAnswers a;
        a.showGroup = typedShowGroup(showGroup.text());
        // The minimum is kept in tenths of a point: 570 typed becomes 5700. Rounding keeps a
        // product that falls just below a whole number from losing a tenth.
        a.minimum = std::lround(minimum.number() * 10);
        // The added blank guarantees one character even if the field gives an empty text; a blank
        // mark means no choice of collection.
        a.mark = Left(mark.text() + " ", 1);
        a.maximum = maximum != nullptr ? static_cast<int>(maximum->number()) : 999;
        a.perAnimal = perAnimal.text() == Session::ja;
        a.groups = GroupList::parse(groups.text());
        a.exhibitors.youthOnly = youth.text() == "J";
        // The typed code counts only with "E"; after "A" the club keeps its default, even if a
        // code was filled in before the answer was changed.
        if (clubs.text() == "E") a.exhibitors.club = typedClub(club.text());
        return a;
    }
    return std::nullopt;
}

// Each failure undoes what the earlier steps began: nothing is open yet when the exhibitors cannot
// be read, the document is given up when CAT cannot be held, and the locks go as well after a
// failed heading. Only a true result leaves a document for finishTotalsDocument to end.
bool beginTotals(App& app, const TotalsAnswers& a, RtfRun& out, const TotalsDocument& document,
                 std::optional<std::set<std::string>>& exhibitors, RunLines& lines) {
    // For everyone the set stays absent, which exhibitorChosen takes as no restriction. A set that
    // is present but empty would let no entry through.
    if (!a.exhibitors.everyone()) {
        exhibitors = chosenExhibitors(app, a.exhibitors);
        if (!exhibitors) return false;
    }
    WorkArea& cat = app.db.area(kCatArea);
    out.cBestand = document.name;
    if (!PREPAIRPRINTTOFILE(app, out)) return false;
    if (!holdForPrint(app, cat, 3)) {  // asked all
        out.abandon();
        return false;
    }
    lines.hint(Session::cTekstMoment);
    ParagraphFormat body;
    for (int at : document.leftStops) body.tabs.push_back(leftTab(at));
    for (int at : document.rightStops) body.tabs.push_back(rightTab(at));
    const PageSetup page{.marginLeft = 850, .marginRight = 567, .marginTop = 1134, .marginBottom = 1134,
                         .footnotes = false};
    // The paragraph format is written twice, once inside the page header and once after it, so
    // that the column titles and the lines below them share the same tab stops. The second write
    // is not tried when the first has failed.
    if (!out.RTFWRITE(documentHeader(app.rtf, app.user.r, pageSetupString(page), true)) ||
        !out.RTFWRITE(pageHeader(paragraphFormat(body) + document.header) + paragraphFormat(body))) {
        FCLOSE(app, out);  // the failed write is told there; nothing is made
        DBUNLOCKALL(app);
        return false;
    }
    if (!orderCatBy(app, document.orderType)) {
        out.abandon();
        // From here a temporary order may be involved, so the end goes through TTgClose instead of
        // releasing the locks alone.
        TTgClose(app);
        return false;
    }
    lines.hint(Session::cTekstAfbreken);
    return true;
}

// A failed read goes before everything else, even when all writes succeeded or the user broke off.
// The closing RTF code is written inside the condition itself, so when that last write fails,
// control falls through to the same branch as an earlier failed row.
void finishTotalsDocument(App& app, RtfRun& out, bool written, const Status& read, bool brokenOff) {
    if (!read.ok()) {
        out.abandon();  // an earlier document of the name stays as it was
        reportReadFailure(app, read);
    } else if (written && brokenOff) {
        finishBrokenOff(app, out, "de collecties");  // a failed write is told there
    } else if (written && out.RTFWRITE(app.rtf.rtf_enddoc)) {
        finishDocument(app, out);  // a failed close is told there
    } else {
        FCLOSE(app, out);  // the failed write is told there; nothing is made
    }
    TTgClose(app);
}

TotalsWalk::TotalsWalk(App& app, RtfRun& out, const TotalsAnswers& a, std::optional<std::set<std::string>> exhibitors,
                       std::string work)
    : app_(app), cat_(app.db.area(kCatArea)), p_(app.rtf), r_(app.user.r), a_(a), progress_(app, std::move(work)),
      out_(out), exhibitors_(std::move(exhibitors)) {}

std::string TotalsWalk::field(const char* name) const { return cat_.text(name); }

// The code is looked up as the field gives it, untrimmed, so the set must hold codes in that same
// form.
bool TotalsWalk::exhibitorChosen() const { return !exhibitors_ || exhibitors_->count(field("INZCD")) > 0; }

// Five columns with four tabs: breed and colour, class, cage, points, predicate. An empty value
// still gets its tab, so the columns after it keep their place. The first part comes converted
// from breedAndColour and must not be converted again.
std::string TotalsWalk::entryColumns() const {
    const std::string& tab = p_.rtf_tab;
    return breedAndColour(app_) + tab + RTFCONVERT(AllTrim(catRelated(app_, kKlasArea, "KLASKORT"))) + tab +
           RTFCONVERT(AllTrim(field("KOOI"))) + tab + RTFCONVERT(AllTrim(field("PUNTEN"))) + tab +
           RTFCONVERT(AllTrim(field("PRED")));
}

std::string exhibitorCaption(App& app) {
    const WorkArea& inz = app.db.area(kInzArea);
    std::string name = AllTrim(NAAMNORMAAL(catRelated(app, kInzArea, "NAAM")));
    // With INZ at its end there is no exhibitor record to take JEUGD from, so the addition is left
    // out. The code in the caption comes from CAT and is shown regardless, as in "X (jeugdlid)
    // (123)".
    if (!inz.eof() && inz.text("JEUGD") == Session::ja) name += " (jeugdlid)";
    return RTFCONVERT(name + " (" + AllTrim(app.db.area(kCatArea).text("INZCD")) + ")");
}

std::string breedAndColour(App& app) {
    std::string text = AllTrim(catRelated(app, kRasArea, "RAS"));
    const std::string colour = AllTrim(catRelated(app, kKleurArea, "KLEUR"));
    // The slash comes only with a colour: breed "A" and colour "B" give "A/B", without a colour
    // just "A".
    if (!colour.empty()) text += "/" + colour;
    return RTFCONVERT(text);
}

}  // namespace zandor
