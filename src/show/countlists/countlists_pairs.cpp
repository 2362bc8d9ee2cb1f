// "Lijst koppels/nummers watervogels": per animal group the entries of pairs classes (class
// mark "K") with breed, colour, exhibitor, class and cage, the cages sold together with them,
// and their cage in large print with a field to write where the card goes.
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/countlists/countlists.hpp"
#include "show/countlists/countlists_run.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

namespace {

// Supplies the lines for linesPerAnimalGroup, which does the reading, the break-off test and the
// group headings. Each line is built from the current CAT entry and the records its relations
// point to, so relateEntries must have succeeded and CAT must be in an order by animal group
// before walk() is called.
class PairsList : public CountListWalk {
public:
    using CountListWalk::CountListWalk;

    bool walk() {
        return linesPerAnimalGroup([this](const std::string& group) {
            // An empty string adds nothing to the document and does not count as a first line, so
            // an animal group without pairs gets no heading either.
            if (related(kKlasArea, "EXTRA") != "K") return std::string();
            progress.line([&] { return group + " " + related(kRasArea, "RAS"); });
            return row();
        });
    }

private:
    // The text is cut to 23 characters before the conversion to RTF, because a cut afterwards
    // could split an escape sequence and would count its characters.
    std::string column(const std::string& text) const { return RTFCONVERT(AllTrim(Left(text, 23))) + p.rtf_tab; }

    std::string row() const {
        const std::string kooi = AllTrim(field("KOOI"));
        std::string text = p.rtf_begin + RTFOPMAAK("") + column(related(kRasArea, "RAS")) +
                           column(related(kKleurArea, "KLEUR")) + column(related(kInzArea, "NAAM")) +
                           RTFCONVERT(AllTrim(related(kKlasArea, "KLASKORT"))) + p.rtf_tab + RTFCONVERT(kooi) + p.rtf_tab;
        // Without a joint sale the column stays empty, but the tab after it is still written, so
        // the large cage number keeps its place at the last stop.
        if (field("KOOP") == Session::ja && !Empty(field("SAMEN"))) text += RTFCONVERT(ZOEKVERKOOP(app));
        return text + p.rtf_tab + p.rtf_normal + RTFOPMAAK("24JNNN") + RTFCONVERT(kooi) + p.rtf_normal + RTFOPMAAK("") +
               RTFCONVERT(" bij: . . . . .  . . .") + p.rtf_eind;
    }
};

}  // namespace

void TTbeh(App& app) {
    if (const Status related = relateEntries(app); !related.ok()) {
        tellFault(app, related, Situation::doing({}));
        return;
    }
    BEELDSCHERM(app, "Attentielijst koppels", "Inschrijvingen");
    // Only a warning: the list goes on without cage numbers assigned.
    if (app.show.mm_KooiNummerToegekend != Session::ja)
        MEDEDELING(app, Comes::sometimes, "LET OP! Eerst kooinummers toekennen.", "Let op!");  // a warning
    if (!TTbeGetZonderShowgroep(app)) {
        DBUNLOCKALL(app);
        return;
    }
    RtfRun out;
    if (!openCountList(app, out, "Kooienlijst - koppels")) return;
    if (!useTemporaryOrder(app, 23, "per diergroep")) {
        out.abandon();
        return;
    }
    const RtfPieces& p = app.rtf;
    const RtfSettings& r = app.user.r;
    // Seven stops for the seven heads below; row() reaches the last with six tabs, so a column
    // added or dropped must change stops, heads and row() together.
    const TabStops stops = {leftTab(0),     leftTab(2838),   leftTab(5670), leftTab(8505),
                            rightTab(10206), leftTab(10348), leftTab(12474)};
    const std::string heading =
        paragraphFormat({.tabs = stops}) +
        paragraphOf(p, r.r_kop, "Attentielijst koppels d.d. " + DTOC(app.clock.today())) + showLine(app) +
        p.rtf_regel + p.rtf_begin + RTFOPMAAK(r.r_TekstSmall + "JNNN") +
        tabbed(p, {"Ras", "Kleur", "Inzender", "Klasse", "Kooi", "Verkoop met", "Kaart leggen op kooi"}) + p.rtf_eind +
        p.rtf_regel;
    const PageSetup page{.landscape = true};
    PairsList walk(app, out);
    // The body takes the same stops as the page header, so that columns and heads line up; only
    // the body gets the wider line spacing.
    const bool started =
        startCountList(app, out, page, heading, paragraphFormat({.lineSpacing = 360, .tabs = stops}));
    // finish() must run even when the start failed, as it is the step that closes or drops the
    // document.
    walk.finish(started && walk.start() && walk.walk());
}

}  // namespace zandor
