// "Lijsten met oa. inzendhistorie" (VPdc): one line per person chosen, landscape, with the
// columns asked for: code, name, address, phones, the schedule selection with the entries of
// this show year and the five years before, the principal-exhibitor mark and the pick-up card by
// mail; the e-mail address on a line under it.
#include <string>
#include <vector>

#include "members/memberlists.hpp"
#include "platform/docs/rtf.hpp"
#include "platform/forms/checks.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"

namespace zandor {

namespace {

// Holds the answers of the form, with the values it opens with: code, address and history are on,
// the other columns off. readHistoryForm writes into the members through pointers, and HistoryList
// reads them both when it sets up the columns and again for each person, so they must not change
// in between.
struct HistoryAnswers {
    MemberSelection selection;
    std::string number = Session::ja;
    std::string phones = Session::nee;
    std::string email = Session::nee;
    std::string address = Session::ja;
    std::string history = Session::ja;
    std::string principal = Session::nee;
    std::string pickupMail = Session::nee;

    // Only the exact Session::ja counts as yes; an empty answer or any other text leaves the
    // column out.
    static bool yes(const std::string& answer) { return answer == Session::ja; }
};

class HistoryList {
public:
    // Fixes the columns once: each chosen one adds a heading and a tab stop. person() tests the
    // same answers in the same order, so a column added or moved here must be added or moved there
    // too, or the cells end up under the wrong headings.
    HistoryList(App& app, const HistoryAnswers& answers) : app_(app), p_(app.rtf), r_(app.user.r), a_(answers) {
        int at = 0;
        TabStops tabs;
        const auto column = [&](std::string heading, int width) {
            headings_.push_back(std::move(heading));
            // `at` is a running total, so a tab stop lies at the sum of the widths so far: 709 for
            // the code, 3542 after the name, 9775 after the address.
            tabs.push_back(leftTab(at += width));
        };
        if (HistoryAnswers::yes(a_.number)) column("Nr", 709);
        column("Naam", 2833);
        if (HistoryAnswers::yes(a_.address)) column("Adres en woonplaats", 6233);
        if (HistoryAnswers::yes(a_.phones)) {
            column("Telefoon", 1133);
            column("Mobiel", 1133);
        }
        if (HistoryAnswers::yes(a_.history)) {
            column("VP", 567);
            // The show year is kept as text and is made a number to count back: 2024 gives the
            // headings 2023 down to 2019.
            const int year = static_cast<int>(Val(app.show.mm_cShowJaar));
            column(app.show.mm_cShowJaar, 567);
            for (int back = 1; back <= 5; ++back) column(Str(year - back, 4), 567);
        }
        if (HistoryAnswers::yes(a_.principal)) column("Princ inz", 851);
        if (HistoryAnswers::yes(a_.pickupMail)) column("Afhaalkaart mailen", 992);
        format_ = paragraphFormat({.tabs = tabs});
    }

    // format_ stands in it twice: inside the page header for the line of headings, and after it
    // for the body. person() adds no tab stops of its own, so this text must come before the first
    // person.
    std::string head() const {
        const PageSetup page{.landscape = true, .footnotes = false};
        return documentHeader(p_, r_, pageSetupString(page), true) +
               pageHeader(format_ + paragraphOf(p_, r_.r_kop, selectionTitle(app_, a_.selection)) + p_.rtf_begin +
                          RTFOPMAAK(r_.r_TekstVerrySmall + "JNNN") + tabbed(p_, headings_) + p_.rtf_eind +
                          p_.rtf_regel) +
               format_;
    }

    // Gives one cell for each chosen column, also when the field is blank, since a cell left out
    // would shift the rest of the line one tab to the left.
    std::string person(const WorkArea& inz) const {
        const auto trimmed = [&inz](const char* field) { return AllTrim(inz.text(field)); };
        const auto mark = [&inz](const char* field, const char* otherwise) {
            return std::string(inz.text(field) == Session::ja ? "Ja" : otherwise);
        };
        std::vector<std::string> cells;
        // A youth member's code gets the letter of Session::ja in front, so 124 becomes J124.
        if (HistoryAnswers::yes(a_.number))
            cells.push_back((inz.text("JEUGD") == Session::ja ? Session::ja : "") + trimmed("INZCD"));
        cells.push_back(trimmed("NAAM"));
        if (HistoryAnswers::yes(a_.address))
            cells.push_back(joinPresent({trimmed("ADRES"), trimmed("POSTCD"), trimmed("PLAATS")}));
        if (HistoryAnswers::yes(a_.phones)) {
            cells.push_back(trimmed("TELEFOON"));
            cells.push_back(trimmed("MOBIEL"));
        }
        if (HistoryAnswers::yes(a_.history)) {
            cells.push_back(mark("SELECTVP", "-"));
            // Six marks, which with the VP mark before them fill the seven history columns set up
            // in the constructor.
            for (const char* year : {"JAAR0", "JAAR1", "JAAR2", "JAAR3", "JAAR4", "JAAR5"}) cells.push_back(mark(year, "-"));
        }
        if (HistoryAnswers::yes(a_.principal)) cells.push_back(mark("PRININZ", "-"));
        if (HistoryAnswers::yes(a_.pickupMail)) cells.push_back(mark("MAILJN", "Nee"));
        std::string line = p_.rtf_begin + RTFOPMAAK(r_.r_TekstVerrySmall) + tabbed(p_, cells) + p_.rtf_eind;
        // The e-mail address has no column of its own. It follows as a separate piece after one
        // tab, and a person without an address gets no empty line.
        if (HistoryAnswers::yes(a_.email) && !trimmed("EMAIL").empty())
            line += p_.rtf_begin + RTFOPMAAK(r_.r_TekstVerrySmall) + p_.rtf_tab + RTFCONVERT(trimmed("EMAIL")) +
                    p_.rtf_eind;
        return line;
    }

private:
    App& app_;
    const RtfPieces& p_;
    const RtfSettings& r_;
    // A reference, as are the members above it: the answers must outlive the list.
    const HistoryAnswers& a_;
    std::vector<std::string> headings_;
    std::string format_;
};

bool readHistoryForm(App& app, HistoryAnswers& a) {
    InputScreen screen(app, "Ledenlijst/inzendhistorie", "Inzenders");
    constexpr int col = 67;
    constexpr int width = 59;
    // With everything on, the widths add up to 17853 twips, while a landscape A4 page is 16838
    // wide even without margins.
    screen.explain(5, {{3, "Alle opties aan past niet op liggend A4"}}, 4);
    screen.prompt(5, 5, "Volgorde: (N)aam, (I)inzenderscode of (P)ostcode", width);
    screen.field(5, col, &a.selection.order, "!", oneOf("NIP"));
    addSelectionLetter(screen, a.selection, 6, col, width);
    addClubChoice(screen, a.selection, 9, col, width);
    addYesNoQuestions(screen, col, width,
                      {
                          {10, "Nummer inzendersscode afdrukken (j/n)", &a.number},
                          {11, "Telefoonnummers afdrukken (j/n)", &a.phones},
                          {12, "E-mailadres afdrukken (j/n)", &a.email},
                          {13, "Adres afdrukken (j/n)", &a.address},
                          {14, "Inzendhistorie+selectie VP afdrukken (j/n)", &a.history},
                          {15, "Principiële inzender afdrukken (j/n)"_cp, &a.principal},
                          {16, "Mailen afhaalkaart afdrukken (j/n)", &a.pickupMail},
                      });
    addClubCode(app, screen, a.selection, 18, col, width);
    screen.status(Session::cTekstZoek);
    return readListForm(app, screen, a.selection);
}

}  // namespace

// The list is made after the form is read, because its constructor already decides the columns. A
// form that returns false ends here, before anything is printed.
void VPdc(App& app) {
    HistoryAnswers answers;
    if (!readHistoryForm(app, answers)) return;
    const HistoryList list(app, answers);
    // The callbacks and the selection point to locals of this function, so they are valid only
    // until runMemberList returns.
    runMemberList(app, {.title = "VP Adressenlijst uitgebreid", .lockWait = 5, .work = "aanmaken ledenijsten",
                        .selection = &answers.selection, .head = [&list] { return list.head(); },
                        .row = [&list](const WorkArea& inz) { return list.person(inz); }, .end = app.rtf.rtf_enddoc});
}

}  // namespace zandor
