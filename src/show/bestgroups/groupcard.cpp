// The point card of the groups of four of the European class: per group of four a German
// card with its animals, their points and judges and the total; three cards across a
// landscape page.
#include "platform/docs/rtf.hpp"
#include "platform/docs/rtf_run.hpp"
#include "platform/forms/forms.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/bestgroups/bestgroups.hpp"
#include "show/bestgroups/bestgroups_run.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

namespace {

// The confirmed answers of the form. `group` has already been through `groupForm`, because it
// becomes the start of the class code that CAT is filtered on; the other texts keep the padding of
// their fields.
struct CardHead {
    std::string show, date, place, title, group;
};

bool askCardHead(App& app, CardHead& head) {
    InputScreen screen(app, "Kaart 4tal EE-klasse", "Catalogus");
    const std::string words = "@K !" + std::string(22, 'X');
    screen.prompt(7, 5, "Naam keuring", 42);
    screen.prompt(8, 5, "Datum", 42);
    screen.prompt(9, 5, "Plaats", 42);
    screen.prompt(11, 5, "Titel op het kaartje: Rasgegebonden");
    screen.prompt(12, 5, "Europashow of Europese klasse", 42);
    screen.prompt(14, 5, "Code van de diergroep", 42);
    screen.prompt(15, 5, "Naam van de diergroep", 30);
    screen.status(Session::cTekstPagedown);
    Field& show = screen.field(7, 50, PADRIGHT(showNameWithYear(app.show), 23), words, notEmpty());
    Field& date = screen.field(8, 50, PADRIGHT("  -  -   t/m   -  -  ", 23), std::string(23, 'X'), notEmpty());
    Field& place = screen.field(9, 50, PADRIGHT(app.show.mm_cShowPlaats, 23), words, notEmpty());
    Field& title = screen.field(12, 50, PADRIGHT("Europaklasse", 23), "@K !" + std::string(28, 'X'), notEmpty());
    // A blank code is refused before the lookup is tried. The lookup both checks the code and puts
    // the group's name on row 15, which is why the repaint hook below calls it again.
    Field& group = screen.field(14, 50, std::string("02"), "@K 99", {[&app](Field& f) {
        return (!Empty(f.text()) && ZOEKINARRAY(app, "aDiergroep", groupForm(f.text()), 15, 38, 4)) ||
               f.refuse("geen diergroep van de show (01 - 18)");
    }});
    group.checkOnEveryLeave();  // shows the group's name
    screen.alsoPaint([&app, &group] { ZOEKINARRAY(app, "aDiergroep", groupForm(group.text()), 15, 38, 4); });
    if (!readConfirmed(app, screen)) return false;
    head = {show.text(), date.text(), place.text(), title.text(), groupForm(group.text())};
    return true;
}

// Sex and age of the mark's last three characters.
std::string sexAndAge(const std::string& code) {
    if (code == "A10") return "Alt 1,0";
    if (code == "A01") return "Alt 0,1";
    if (code == "J10") return "Jung 1,0";
    if (code == "J01") return "Jung 0,1";
    return {};
}

// Walks CAT as it stands, with the order and filter set by the caller, and writes one card per
// group. It holds references to `head` and `out`, so both must outlive it.
class CardWriter {
public:
    CardWriter(App& app, RtfRun& out, const CardHead& head)
        : app_(app), out_(out), head_(head), p_(app.rtf), cat_(app.db.area(kCatArea)),
          progress_(app, "printen lijsten") {}

    // The inner loop does the moving: it leaves CAT on the first entry after the card, where the
    // outer loop goes on. A stop is asked for once per card, so a break-off falls between two
    // cards and what was written consists of whole ones.
    Pass walk() {
        Status moved = cat_.goTop();
        while (moved.ok() && !cat_.eof()) {
            if (progress_.stopRequested()) return Pass::brokenOff;
            progress_.line([this] { return cat_.text("KOOI") + " " + relatedText(app_, kInzArea, "NAAM"); });
            // The head reads names through the current entry, so it has to be made before the
            // inner loop moves on. For the same reason the key is kept as a copy.
            std::string card = cardHead();
            const std::string key = groupKey();
            long total = 0;
            // A card closes at four animals or at the first entry with another key, so a group of
            // three gets a card with the total of three. With 94.0, 95.5, 93.5 and 95.0 points the
            // sum is 940 + 955 + 935 + 950 = 3780 tenths, printed as "378.0".
            for (int animals = 0; moved.ok() && !cat_.eof() && animals < 4 && groupKey() == key; ++animals) {
                total += pointsTenths(cat_.text("PUNTEN"));
                card += animalLines();
                moved = cat_.skip(1);
            }
            card += p_.rtf_regel + line("22JNNJ", "Gesamt Punkte: " + tenthsText(total)) + p_.rtf_kolom;
            if (!out_.RTFWRITE(card)) return Pass::failed;
        }
        // A failed move ends both loops. The card in hand has then been written already, but the
        // failed pass makes the caller leave no document.
        if (!moved.ok()) {
            reportReadFailure(app_, moved);
            return Pass::failed;
        }
        return Pass::complete;
    }

private:
    // A paragraph of a card: `text` is converted here.
    std::string line(const std::string& style, const std::string& text) const {
        return p_.rtf_begin + RTFOPMAAK(style) + RTFCONVERT(text) + p_.rtf_eind;
    }
    std::string tabbedLine(const std::string& style, const std::vector<std::string>& texts) const {
        return p_.rtf_begin + RTFOPMAAK(style) + tabbed(p_, texts) + p_.rtf_eind;
    }

    // The group mark VIERTAL is compared together with show group, breed, colour, class and
    // exhibitor, so the same mark used by two exhibitors does not join their animals on one card.
    std::string groupKey() const {
        return cat_.text("SUBSHOWCD") + cat_.text("RASCD") + cat_.text("KLEURCD") + cat_.text("KLASCD") +
               cat_.text("INZCD") + cat_.text("VIERTAL");
    }

    std::string cardHead() const {
        const std::string& regel = p_.rtf_regel;
        std::string s = line("28JNNN", AllTrim(head_.title)) + regel +
                        line("24NJNN", nameWithYear(head_.show, app_.show.mm_cShowJaar)) +
                        line("24NJNN", AllTrim(head_.date)) + line("24NJNN", AllTrim(head_.place)) + regel +
                        line("24NJNN", "Punktekarte Zuchtgruppe") + regel +
                        tabbedLine("22", {"Name:", AllTrim(relatedText(app_, kInzArea, "NAAM"))}) + regel +
                        tabbedLine("22", {"Rasse:", AllTrim(relatedText(app_, kRasArea, "RAS"))});
        // The variety gets a line only when the entry has a variety code; its empty first text
        // puts the name under the breed's name.
        if (!Empty(cat_.text("SUBRASCD")))
            s += tabbedLine("22", {"", AllTrim(relatedText(app_, kVarieteitArea, "NAAM"))});
        return s + tabbedLine("22", {"Farbe:", AllTrim(relatedText(app_, kKleurArea, "KLEUR"))}) + regel +
               tabbedLine("22NJNN", {"Käfig"_cp, "Geschlecht", "Kennzeigen", "Punkte"}) + regel;
    }

    std::string animalLines() const {
        const std::string merk = AllTrim(cat_.text("MERK"));
        // The last three characters of the mark hold age and sex, the rest is the mark itself:
        // "AB12 J10" gives "Jung 1,0" and "AB12". MERK is trimmed first, or trailing blanks would
        // shift those three. A mark of three characters or fewer leaves this text empty, and the
        // test also keeps the subtraction from going below zero.
        const std::string mark = merk.size() > 3 ? AllTrim(merk.substr(0, merk.size() - 3)) : std::string();
        std::string s = tabbedLine("22", {AllTrim(cat_.text("KOOI")), sexAndAge(Right(merk, 3)), mark,
                                          AllTrim(cat_.text("PUNTEN"))});
        if (!Empty(cat_.text("KEURMCD"))) {
            s += tabbedLine("21NJNN", {"", AllTrim(relatedText(app_, kKeurmArea, "NAAM")) + KEURBEVOEGDHEID(app_)});
        }
        return s;
    }

    App& app_;
    RtfRun& out_;
    const CardHead& head_;
    const RtfPieces& p_;
    WorkArea& cat_;
    RunProgress progress_;
};

}  // namespace

// Everything is asked before CAT is held and the document begun. `end` is declared first among the
// guards, so it is destroyed after the writer, the lines and the document, and releases CAT on
// each early return below.
void TTGee4talkaart(App& app) {
    CardHead head;
    if (!askCardHead(app, head)) return;
    WorkArea& cat = app.db.area(kCatArea);
    CatRunEnd end{app};  // the filter lifted and order 1 again at every end
    RtfRun out;
    out.cBestand = "Beoordelingskaart EE Puntenkaart viertallen";
    if (!PREPAIRPRINTTOFILE(app, out)) return;
    if (!holdForPrint(app, cat, 3)) return;  // asked all; the document goes with `out`
    const PageSetup page{.landscape = true, .marginLeft = 567, .marginRight = 567, .marginTop = 1416,
                         .marginBottom = 567, .hyphenationZone = 673, .footnotes = false, .columns = 3,
                         .columnSpace = 567};
    // The negative first-line indent puts the first text at the left edge, while wrapped lines
    // start at 850 under the second. The three tabs serve the four texts of an animal: cage, sex
    // and age, mark, and the points aligned right.
    const std::string paragraph = paragraphFormat(
        {.firstLineIndent = -850, .leftIndent = 850, .tabs = {leftTab(850), leftTab(2125), rightTab(4392)}});
    if (!out.RTFWRITE(documentHeader(app.rtf, app.user.r, pageSetupString(page)) + Session::cLineFeed + paragraph)) {
        FCLOSE(app, out);  // tells that the document was not made
        return;
    }
    const std::string wanted = head.group + app.show.mm_ViertalInKlasse;
    // `walk` compares an entry only with the card it is filling, so the members of a group must
    // follow one another in this order; scattered members would end up on separate cards.
    if (!useCatOrder(app, kCatByCage)) return out.abandon();
    // The class code is compared on its beginning only, over the length of `wanted`. The function
    // captures `wanted` by value because the filter stays on CAT until `end` lifts it, which is
    // after this local string is gone.
    cat.setFilter({"CAT->klascd = cGroep + mm_ViertalInKlasse .and. !Empty(CAT->viertal)",
                   [wanted](const WorkArea& a) {
                       return Left(a.text("KLASCD"), static_cast<long>(wanted.size())) == wanted &&
                              !Empty(a.text("VIERTAL"));
                   }});
    RunLines lines(app);  // it goes at the box that tells how the cards ended
    lines.hint(Session::cTekstAfbreken);
    CardWriter writer(app, out, head);
    const Pass pass = writer.walk();
    // The closing piece is written here only after a complete pass; `endListRun` takes care of the
    // document in the other cases.
    if (pass != Pass::complete) return endListRun(app, out, pass, "De puntenkaarten");
    if (!out.RTFWRITE(app.rtf.rtf_enddoc)) {
        FCLOSE(app, out);  // tells that the document was not made
        return;
    }
    finishDocument(app, out);
}

}  // namespace zandor
