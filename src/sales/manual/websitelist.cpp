// "Lijst met aantallen per ras voor de website": the entries counted per show group, animal
// group, breed and colour, with the numbers for sale per class, as a document the club can
// put on its website. Only the entries and the code tables are read.
#include <array>
#include <optional>

#include "platform/docs/rtf.hpp"
#include "platform/docs/rtf_run.hpp"
#include "platform/forms/forms.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/date.hpp"
#include "platform/text/grouplist.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/documents/showline.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"
#include "sales/manual/manualruns.hpp"
#include "sales/manual/manualsales.hpp"
#include "sales/sales.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

namespace {

// Asks for the animal groups to list and gives them back parsed; an empty optional means the
// screen was left, and the caller then ends before a document is prepared.
std::optional<GroupList> askWebsiteGroups(App& app) {
    InputScreen screen(app, "Lijst website per ras/kleur", "Verkoop");
    screen.alsoPaint([&app] {
        Screen& s = app.con.screen();
        s.say(4, 5, "Dit is een speciale lijst van aantallen met aantal nummers te koop.");
        s.say(5, 5, "U kunt deze lijst als PDF-bestand op uw website plaatsen.");
        s.say(10, 5, "Bij deze diergroepen ook per kleur afdrukken:");
    });
    screen.status(Session::cTekstAfbreken);
    // The value is padded to 53 characters to match the picture of 53 X's; with @K the first key
    // typed replaces the text that stands there.
    Field& groups = screen.field(11, 5, PADRIGHT(Session::cDiergroepnummers, 53), "@K " + std::string(53, 'X'),
                                 manualGroupListCheck(true));
    for (;;) {
        if (!screen.read()) return std::nullopt;
        if (confirmed(app, Comes::everyTime, "Zijn deze gegevens juist", 1)) return GroupList::parse(groups.text());
    }
}

// The walk over the entries: one block per animal group, breed and colour, each a run of
// consecutive entries in the chosen order.
class WebsiteList {
public:
    WebsiteList(App& app, RtfRun& out, GroupList groups)
        : app_(app), out_(out), cat_(app.db.area(kCatArea)), groups_(std::move(groups)),
          progress_(app, "afdrukken aantallen") {}

    std::string opening() const {
        const RtfPieces& p = app_.rtf;
        const RtfSettings& r = app_.user.r;
        const std::string page = pageSetupString({.marginLeft = 1134, .marginRight = 567, .marginTop = 1134,
                                                  .marginBottom = 1134, .footnotes = false});
        const std::string tab = p.rtf_tab;
        const std::string heading =
            paragraphFormat({.tabs = tabs()}) +
            line(r.r_kop, RTFCONVERT("Lijst aantallen met verkoopinfo d.d. " + DTOC(app_.clock.today(), true))) +
            line(r.r_tekst + "NJNN", RTFCONVERT(showNameAndPlace(app_.show))) +
            p.rtf_regel + line(r.r_TekstSmall + "JNNN", "Ras/kleur" + tab + "Aantal" + tab + "Totaal" + tab + "Aantal te koop") +
            p.rtf_regel;
        // The tab stops are set twice, in the page heading and again for the text below it, so
        // that the counts stand under their headings.
        return documentHeader(p, r, page, true) + pageHeader(heading) + paragraphFormat({.tabs = tabs()});
    }

    // Goes through CAT once. The loop header has no step: either the skip for a group not chosen
    // moves on, or breedBlock does, so a new path through the loop must move the record as well or
    // it never ends. With no entry in the chosen groups only the grand total, 0, is written.
    ManualRunEnd walk() {
        // A start value other than blank, so that a first entry with an empty show group code also
        // counts as a change and gets its heading.
        std::string showGroup = "^";
        std::string pending;  // the show group's heading, written before its first animal group
        for (moved_ = cat_.goTop(); moved_.ok() && !cat_.eof();) {
            if (progress_.stopRequested()) return {ManualRunEnd::brokenOff};
            if (cat_.text("SUBSHOWCD") != showGroup) {
                showGroup = cat_.text("SUBSHOWCD");
                // Made now, while CAT stands on an entry of this show group, since the name is
                // read from the related record. A heading still pending is replaced here, so a
                // show group without a chosen animal group leaves none behind.
                pending = showGroupHeading(showGroup);
            }
            const std::string group = Left(cat_.text("RASCD"), 2);
            if (!groups_.contains(group)) {
                moved_ = cat_.skip(1);
                continue;
            }
            if (!write(pending + line(app_.user.r.r_subkop, RTFCONVERT("Diergroep: " + Lower(GROEP(app_, group, 3)))) +
                       app_.rtf.rtf_regel))
                return {ManualRunEnd::writeFailed};
            pending.clear();
            long groupCount = 0;
            while (moved_.ok() && !cat_.eof() && Left(cat_.text("RASCD"), 2) == group) {
                const std::optional<ManualRunEnd> stopped = breedBlock(group, groupCount);
                if (stopped) return *stopped;
            }
            if (!moved_.ok()) break;
            if (!write(app_.rtf.rtf_regel +
                       line(app_.user.r.r_tekst + "JJNJ", RTFCONVERT("Totaal " + AllTrim(GROEP(app_, group, 3))) +
                                                             app_.rtf.rtf_tab + app_.rtf.rtf_tab + count(groupCount)) +
                       app_.rtf.rtf_regel))
                return {ManualRunEnd::writeFailed};
        }
        if (!moved_.ok()) return {ManualRunEnd::readFailed, moved_, kCatArea};
        if (!write(app_.rtf.rtf_regel + line(app_.user.r.r_tekst + "JJNJ", "Totaal" + std::string(10, ' ') +
                                                                               app_.rtf.rtf_tab + app_.rtf.rtf_tab +
                                                                               count(total_))))
            return {ManualRunEnd::writeFailed};
        return {};
    }

private:
    // The first tab of a colour line leads to 283, the indent of the names; 5100 carries "Aantal",
    // 5808 "Totaal" and 6233 the numbers for sale. The number of tabs in each line depends on
    // these stops, so change both together.
    static TabStops tabs() { return {leftTab(0), leftTab(283), rightTab(5100), rightTab(5808), leftTab(6233)}; }
    static std::string count(long n) { return std::to_string(n); }
    std::string line(const std::string& style, const std::string& rtfText) const {
        return app_.rtf.rtf_begin + RTFOPMAAK(style) + rtfText + app_.rtf.rtf_eind;
    }
    bool write(const std::string& text) { return out_.RTFWRITE(text); }
    std::string breedKey() const { return cat_.text("RASCD") + cat_.text("SUBRASCD"); }

    std::string showGroupHeading(const std::string& code) const {
        const std::string name = Empty(code) ? std::string("ONBEKENDE SHOW")
                                             : Upper(AllTrim(relatedText(app_, kSubshowArea, "NAAM")));
        if (name.empty()) return {};  // a show group without a name yet: no empty frame
        return app_.rtf.rtf_omlijningkop + RTFOPMAAK(app_.user.r.r_show) + RTFCONVERT(name) + app_.rtf.rtf_eindkp +
               app_.rtf.rtf_enddoc;
    }

    // One breed key: its line, a line per colour and, with more than one colour, its total.
    // Nothing when the walk goes on; otherwise how it ended.
    std::optional<ManualRunEnd> breedBlock(const std::string& group, long& groupCount) {
        const RtfPieces& p = app_.rtf;
        const std::string r_tekst = app_.user.r.r_tekst;
        // Key and name are taken from the first entry of the block, before the loop below moves
        // CAT; the key stays fixed to tell where the block ends.
        const std::string key = breedKey();
        const std::string breedName = RTFCONVERT(RASNAAM(app_));
        if (!write(line(r_tekst, breedName))) return ManualRunEnd{ManualRunEnd::writeFailed};
        int colours = 0;
        long breedCount = 0;
        while (moved_.ok() && !cat_.eof() && breedKey() == key) {
            const std::string colourCode = cat_.text("KLEURCD");
            const std::string colour = AllTrim(relatedText(app_, kKleurArea, "KLEUR"));
            const std::string colourName = RTFCONVERT(colour.empty() ? std::string("<Geen kleur>") : colour);
            // Fresh for each colour. Slot n belongs to the class code that ends in the number n;
            // slot 0 stays unused.
            std::array<long, 101> forSale{};
            std::array<std::string, 101> classNames;
            long colourCount = 0;
            while (moved_.ok() && !cat_.eof() && breedKey() == key && cat_.text("KLEURCD") == colourCode) {
                if (progress_.stopRequested()) return ManualRunEnd{ManualRunEnd::brokenOff};
                ++total_;
                ++groupCount;
                ++breedCount;
                ++colourCount;
                // The last two characters of the class code as a number: a code ending in "07"
                // gives 7. A code without digits there gives 0 and, like an entry not for sale,
                // counts in the totals but not in a slot.
                const int n = static_cast<int>(Val(Right(AllTrim(cat_.text("KLASCD")), 2)));
                if (cat_.text("KOOP") == Session::ja && n > 0 && n <= 100) {
                    ++forSale[static_cast<std::size_t>(n)];
                    classNames[static_cast<std::size_t>(n)] =
                        CHARREM("/", Lower(AllTrim(relatedText(app_, kKlasArea, "KLASKORT"))));
                }
                const std::string cage = cat_.text("KOOI");
                progress_.line([&] { return GROEP(app_, group, 3) + " " + cage + " " + RASNAAM(app_); });
                moved_ = cat_.skip(1);
            }
            if (!moved_.ok()) return ManualRunEnd{ManualRunEnd::readFailed, moved_, kCatArea};
            ++colours;
            std::string saleText;
            // The slots run upward, so the classes come out in number order: two for sale in class
            // 3 and one in class 12 give "2" with the name of class 3, a comma, and "1" with that
            // of class 12.
            for (std::size_t n = 1; n <= 100; ++n) {
                if (forSale[n] == 0) continue;
                if (!saleText.empty()) saleText += ", ";
                saleText += count(forSale[n]) + " " + classNames[n];
            }
            // CAT already stands on the entry after this colour, so its key tells whether another
            // colour follows. Three blue and two red entries print 3 and 2 under "Aantal" and then
            // a line with 5 under "Totaal"; four blue ones alone print just 4 under "Totaal".
            const bool breedEnded = cat_.eof() || breedKey() != key;
            std::string text = p.rtf_tab + colourName;
            // The only colour of a breed counts in "Totaal", every colour of several in "Aantal".
            text += breedEnded && colours == 1 ? p.rtf_tab + p.rtf_tab + count(colourCount)
                                               : p.rtf_tab + count(colourCount) + p.rtf_tab;
            text = line(r_tekst, text + p.rtf_tab + RTFCONVERT(saleText));
            if (breedEnded && colours > 1) text += line(r_tekst, p.rtf_tab + p.rtf_tab + p.rtf_tab + count(breedCount));
            if (breedEnded) text += p.rtf_regel;
            if (!write(text)) return ManualRunEnd{ManualRunEnd::writeFailed};
        }
        return std::nullopt;
    }

    App& app_;
    RtfRun& out_;
    WorkArea& cat_;
    GroupList groups_;
    RunProgress progress_;
    // Result of the last move in CAT, shared by walk and breedBlock, so that a failed skip in the
    // inner loops also stops the outer ones.
    Status moved_;
    long total_ = 0;
};

}  // namespace

void TThc(App& app) {
    WorkArea& cat = app.db.area(kCatArea);
    if (!useCatOrder(app, kCatByBreed)) return;
    TThRelatie(app, 2);
    const std::optional<GroupList> groups = askWebsiteGroups(app);
    if (!groups) return;  // nothing locked, nothing written
    // With cage numbers given the list follows the cages; otherwise the breeds.
    // Follows the groups typed.
    if (ANTWOORDJANEE(app, Comes::everyTime, "Heeft U de kooinummers toegekend", 1) && !useCatOrder(app, kCatByCage)) return;
    RtfRun out;
    out.cBestand = "Verkoop Lijst voor op de website";
    // From here the early exits go through TThdClose instead of a bare return, as the run has been
    // prepared; when the entries cannot be held the document is abandoned first.
    if (!PREPAIRPRINTTOFILE(app, out)) return TThdClose(app, out);
    if (!holdForPrint(app, cat, 5)) {  // asked all
        out.abandon();
        return TThdClose(app, out);
    }
    WebsiteList list(app, out, *groups);
    RunLines lines(app);  // it goes at the box that ends the run (endManualRun)
    lines.hint(Session::cTekstAfbreken);
    // Starts as a write failure, so that an opening that cannot be written ends the run as such,
    // without the walk.
    ManualRunEnd end{ManualRunEnd::writeFailed};
    if (out.RTFWRITE(list.opening())) end = list.walk();
    endManualRun(app, out, end, "de lijst voor de website");
}

}  // namespace zandor
