// "Overzichten leden (lid- en geboortedatum)" (VPdd): the persons chosen with the date since
// which each is a member, the completed years, the date of birth and the age on 1 January, the
// age marked where it does not agree with the youth mark.
#include <string>

#include "members/memberlists.hpp"
#include "members/members.hpp"
#include "platform/docs/rtf.hpp"
#include "platform/docs/rtf_run.hpp"
#include "platform/forms/checks.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/date.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/documents/documents_run.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"

namespace zandor {

// The completed years from `since` to `today`, counted from the day after each anniversary,
// never below 0; a date on or before 1 January 1900 gives 0. Three characters, right-aligned.
std::string VPddDatum(const Date& since, const Date& today) {
    int years = 0;
    if (since > Date::fromYmd(1900, 1, 1)) {
        // The running year is left out at first and added back once the anniversary is past: with
        // `since` 15-03-2010, today 15-03-2020 gives 9 and 16-03-2020 gives 10. A date later than
        // today comes out negative and is raised to 0 below.
        years = today.year() - since.year() - 1;
        if (today.month() > since.month() || (today.month() == since.month() && since.day() < today.day())) ++years;
    }
    return Str(std::max(years, 0), 3);
}

namespace {

struct DatesAnswers {
    MemberSelection selection;
    std::string youthOnly = "A";
    std::string withoutDates = Session::nee;
};

// Six tab stops for seven columns, as the code starts at the margin. Headings and rows share them,
// so a new column needs a stop here, a heading in head() and a tab in row().
std::string datesRowFormat() {
    return paragraphFormat(
        {.tabs = {leftTab(992), leftTab(3967), leftTab(6800), rightTab(8358), leftTab(8642), rightTab(10200)}});
}

class DatesList {
public:
    DatesList(App& app, const DatesAnswers& a) : app_(app), p_(app.rtf), r_(app.user.r), a_(a) {}

    std::string head() const {
        const PageSetup page{.marginLeft = 850, .marginRight = 850, .marginTop = 1416, .marginBottom = 1416};
        const auto piece = [this](const std::string& style, const std::string& text) {
            return p_.rtf_begin + RTFOPMAAK(style) + text + p_.rtf_eind;
        };
        std::string header = datesRowFormat() +
                             piece(r_.r_kop, RTFCONVERT("Overzicht van leden/inzenders (leeftijd/lid sinds)"));
        if (a_.selection.oneClub())
            header += piece(r_.r_TekstVerrySmall,
                            RTFCONVERT("Vereniging: " + clubNameOf(app_, a_.selection.clubCode())));
        // The headings are followed by a line with a single right tab on the stop of the last
        // column, which puts the reference date under "Leeftijd".
        header += piece(r_.r_TekstVerrySmall, " ") +
                  piece(r_.r_TekstVerrySmall + "JNNN",
                        tabbed(p_, {"Code", "Naam", "Woonplaats", "Lid sinds", "Jaren", "Geboren", "Leeftijd"})) +
                  paragraphFormat({.tabs = {rightTab(10200)}}) +
                  piece(r_.r_TekstVerrySmall + "JNNN",
                        p_.rtf_tab + "per 01-01-" + Str(app_.clock.today().year(), 4)) +
                  p_.rtf_regel;
        // The row format is repeated after the page header because the header ended with another
        // tab layout, and row() sets none of its own.
        return documentHeader(p_, r_, pageSetupString(page), true) + pageHeader(header) + datesRowFormat();
    }

    std::string row(const WorkArea& inz) const {
        const Date today = app_.clock.today();
        const std::string youth = inz.text("JEUGD");
        // The youth mark is put directly before the code, without a space.
        std::string text = RTFCONVERT((youth == Session::ja ? Session::ja : "") + AllTrim(inz.text("INZCD"))) +
                           p_.rtf_tab + RTFCONVERT(AllTrim(inz.text("NAAM"))) + p_.rtf_tab +
                           RTFCONVERT(AllTrim(inz.text("PLAATS")));
        const Date since = inz.date("DATUMLID");
        const Date born = inz.date("DATUMGEB");
        // The birth date needs the same number of tabs before it whether or not `since` is filled,
        // so two tabs stand in for "Lid sinds" and "Jaren". With neither date the row ends after
        // the town.
        if (!since.empty()) text += p_.rtf_tab + DTOC(since, true) + p_.rtf_tab + VPddDatum(since, today);
        else if (!born.empty()) text += p_.rtf_tab + p_.rtf_tab;
        if (!born.empty()) {
            const int age = ageOnFirstOfJanuary(born, today);
            const bool young = ofYouthAge(born, today);
            // The star appears when mark and age contradict each other, in either direction. A
            // mark that is neither ja nor nee gives no star, whatever the age.
            const bool wrong = (youth == Session::ja && !young) || (youth == Session::nee && young);
            text += p_.rtf_tab + DTOC(born, true) + p_.rtf_tab + std::to_string(age) + (wrong ? " *" : "");
        }
        return p_.rtf_begin + RTFOPMAAK(r_.r_TekstSmall) + text + p_.rtf_eind;
    }

    // Also closes the document, so nothing may follow it. The limit of 17 years is written out in
    // this text while the test itself is in ofYouthAge; if the limit changes, both must.
    std::string legend() const {
        return p_.rtf_regel + p_.rtf_begin + RTFOPMAAK(r_.r_TekstVerrySmall + "NJNN") + p_.rtf_tab +
               RTFCONVERT("* Combinatie wel/niet jeugdlid en leeftijd op 1 januari klopt niet (jeugd = jonger dan "
                          "17 jaar op 1 januari)") +
               p_.rtf_eind + p_.rtf_enddoc;
    }


    // Narrows the selection further. With withoutDates on nee, one of the two dates is enough to
    // be listed; with any other answer the dates are not looked at.
    bool takes(const WorkArea& inz) const {
        if (!a_.selection.takes(inz)) return false;
        if (a_.youthOnly == "J" && inz.text("JEUGD") != Session::ja) return false;
        return a_.withoutDates != Session::nee || !inz.date("DATUMLID").empty() || !inz.date("DATUMGEB").empty();
    }

private:
    App& app_;
    const RtfPieces& p_;
    const RtfSettings& r_;
    const DatesAnswers& a_;
};

bool readDatesForm(App& app, DatesAnswers& a) {
    InputScreen screen(app, "Lijsten met datum", "Inzenders");
    constexpr int col = 70;
    constexpr int width = 60;
    screen.prompt(8, 5, "Op volgorde van (N)aam of (I)nzenderscode", width);
    screen.field(8, col, &a.selection.order, "!", oneOf("NI"));
    // The question runs over two rows, and the field stands beside the second. "V" is a choice
    // that the card form does not offer.
    screen.prompt(9, 5, "(A)lle inzenders, (S)peciale selectie of");
    screen.prompt(10, 5, "selectie voor (V)raagprogramma", width);
    screen.field(10, col, &a.selection.letter, "!", oneOf("ASV"));
    addClubChoice(screen, a.selection, 11, col, width);
    screen.prompt(12, 5, "(A)lles of alleen (J)eugdleden", width);
    screen.field(12, col, &a.youthOnly, "!", oneOf("AJ"));
    screen.prompt(13, 5, "Leden zonder informatie data afdrukken", width);
    screen.field(13, col, &a.withoutDates, "!", yesNo());
    addClubCode(app, screen, a.selection, 15, col, width);
    screen.status(Session::cTekstZoek);
    return readListForm(app, screen, a.selection);
}

}  // namespace

void VPdd(App& app) {
    DatesAnswers answers;
    if (!readDatesForm(app, answers)) return;
    const DatesList list(app, answers);
    // Head and rows are made when runMemberList calls for them, but the legend is built here,
    // before the run starts. It cannot depend on what the rows contain and is passed along even if
    // no age gets a star.
    runMemberList(app, {.title = "VP Lijst met datum lid en geboortedatum", .lockWait = 3, .work = "afdrukken lijst",
                        .selection = &answers.selection, .head = [&list] { return list.head(); },
                        .takes = [&list](const WorkArea& inz) { return list.takes(inz); },
                        .row = [&list](const WorkArea& inz) { return list.row(inz); }, .end = list.legend()});
}

}  // namespace zandor
