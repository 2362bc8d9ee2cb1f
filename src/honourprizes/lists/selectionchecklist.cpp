// "Aanmaken lijst met vermelding selectie": the prizes of the base file with a column that
// says whether each is in the special selection, and the numbers of selected and not selected
// prizes at the end.
#include <optional>

#include "honourprizes/basefile/basefile.hpp"
#include "honourprizes/lists/prizelists.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/showline.hpp"
#include "platform/zandor/tablekit/showtables.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

// start() puts this format in the page header and again before the first line, so titles and prize
// lines share their stops. Five stops serve six columns, as the code starts at the margin.
std::string checkListFormat() {
    return paragraphFormat({.tabs = {leftTab(708), leftTab(1133), leftTab(6233), rightTab(9633), rightTab(10483)}});
}

// Builds the pieces of one document, to be called in the order start(), prize() for the records,
// end(). The counts and the last heading are kept here between calls, so a new run needs a new
// object.
class SelectionCheckList {
public:
    SelectionCheckList(App& app, bool selectedOnly)
        : app_(app), p_(app.rtf), r_(app.user.r), selectedOnly_(selectedOnly) {}

    std::string start() const {
        const std::string title = "Overzicht van basisbestand ereprijzen " +
                                  std::string(selectedOnly_ ? "(selectie) " : "") + DTOC(app_.clock.today());
        const ShowSettings& show = app_.show;
        return documentHeader(p_, r_, pageSetupString({.footnotes = false}), true) +
               pageHeader(checkListFormat() + paragraphOf(p_, r_.r_kop, title) +
                          paragraphOf(p_, r_.r_tekst + "NJNN",
                                      showNameAndPlace(show)) +
                          p_.rtf_regel + p_.rtf_begin + RTFOPMAAK(r_.r_TekstSmall + "JNNN") +
                          tabbed(p_, {"Code", "", "Omschrijving", "Prijs", "Uitreiken", "Selectie"}) + p_.rtf_eind +
                          p_.rtf_regel) +
               checkListFormat();
    }

    // Every prize is counted; the text of a prize listed: a heading when its group or kind
    // begins, and its line.
    std::optional<std::string> prize(const WorkArea& epv) {
        // Any value but ja, a blank included, counts as not selected.
        const bool selected = epv.text("AFDRUK") == Session::ja;
        ++(selected ? selected_ : notSelected_);
        Screen& screen = app_.con.screen();
        // Counted and shown before the form's choice is applied, so a list of the selection alone
        // still reports how many prizes were left out.
        screen.say(17, 5, "Geselecteerd     :" + Str(selected_, 6) + " ereprijzen");
        screen.say(18, 5, "Niet geselecteerd:" + Str(notSelected_, 6) + " ereprijzen");
        // Has to stay ahead of headings_.next(), which remembers the heading it gave last. If a
        // group began with an unselected prize and next() had run for it, the heading would be
        // dropped with that prize and be missing above the first selected one.
        if (selectedOnly_ && !selected) return std::nullopt;
        std::string text;
        if (const std::optional<std::string> name = headings_.next(app_, epv))
            text = p_.rtf_regel + p_.rtf_begin + RTFOPMAAK(r_.r_tekst + "JNNN") + RTFCONVERT(*name) + p_.rtf_eindkp +
                   p_.rtf_regelkp;
        const auto cell = [&epv](const char* field) { return RTFCONVERT(AllTrim(epv.text(field))); };
        // Five tabs separate six cells, in the order of the titles in start(); a flag other than
        // ja prints as "-".
        return text + p_.rtf_begin + RTFOPMAAK(r_.r_TekstSmall) + cell("EPCD") + p_.rtf_tab +
               RTFCONVERT(AllTrim(GROEP(app_, epv.text("GROEPCD"), 4))) + p_.rtf_tab + cell("NAAM") + p_.rtf_tab +
               cell("WAARDE") + p_.rtf_tab + (epv.text("UITKEREN") == Session::ja ? "Ja" : "-") + p_.rtf_tab +
               (selected ? "Ja" : "-") + p_.rtf_eind;
    }

    // Reads the counts, so it belongs after the walk. Str pads to six places and AllTrim takes the
    // padding off again: 12 gives "Geselecteerd: 12 ereprijzen".
    std::string end() const {
        const auto count = [this](const std::string& what, int n) {
            return p_.rtf_begin + RTFOPMAAK(r_.r_TekstSmall + "JNNN") +
                   RTFCONVERT(what + ": " + AllTrim(Str(n, 6)) + " ereprijzen") + p_.rtf_eind;
        };
        return p_.rtf_regel + count("Geselecteerd", selected_) + count("Niet geselecteerd", notSelected_) +
               p_.rtf_enddoc;
    }

private:
    App& app_;
    const RtfPieces& p_;
    const RtfSettings& r_;
    bool selectedOnly_;
    BaseFileHeadings headings_;
    int selected_ = 0;
    int notSelected_ = 0;
};

}  // namespace

// The table is held only after the form and the file name are settled, so it is not held while the
// user is still choosing.
void EPaCD(App& app) {
    if (!setPrizeTableOrder(app, kEpvArea, kEpvByCode)) return;
    InputScreen screen(app, "Lijst selectie", "Onderhoud basisbestand");
    screen.explain(5, {{8, "In volgorde van:"}, {9, "(C)ode ereprijs of (E)P-diergroep en code ereprijs of"}});
    screen.prompt(10, 5, "(S)oort en code ereprijs", 60);
    screen.prompt(12, 5, "(A)lle ereprijzen of (S)peciale selectie", 60);
    screen.status(Session::cTekstPagedown);
    Field& order = screen.field(10, 70, std::string("C"), "!", oneOf("CES"));
    Field& which = screen.field(12, 70, std::string("A"), "!", oneOf("AS"));
    screen.form().confirm = [&app] { return confirmed(app, Comes::everyTime, "Zijn deze gegevens juist", 1); };
    if (!screen.form().run()) return;

    RtfRun run;
    run.cBestand = "EP Basisbestand selectie";
    if (!PREPAIRPRINTTOFILE(app, run)) return;
    if (!holdForReading(app, app.db.area(kEpvArea), 3)) return;  // asked all; the document goes with `run`
    RunLines lines(app);  // it goes at the box that tells where the document went
    lines.hint(Session::cTekstAfbreken);
    const OrderName chosen = baseFileOrder(order.text());
    // Declared outside the walk because the lambda adds to its counts through a reference and
    // end() reads them afterwards.
    SelectionCheckList list(app, which.text() == "S");
    const Status s = app.db.area(kEpvArea).setOrder(chosen);
    // The && chain runs from left to right and stops at the first failure: the totals are built
    // after a completed walk, and finishDocument is reached only when all three parts succeeded.
    if (!s.ok()) reportShowTableFailure(app, kEpvArea, s);
    else if (run.RTFWRITE(list.start()) &&
             walkBaseFile(app, run, "aanmaken bestand", [&list](const WorkArea& epv) { return list.prize(epv); }) &&
             run.RTFWRITE(list.end()))
        finishDocument(app, run);  // a failure is told there
    // Reached whether setting the order failed, the walk was broken off or the document was
    // finished, so the table is released in all these cases.
    EPadaClose(app, run);
}

}  // namespace zandor
