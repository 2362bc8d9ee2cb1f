// The exhibitor lists of the catalogue: models 1 and 2 per animal group, per federation or in
// one list, and the privacy-proof list. Every exhibitor with a selected entry is named; his
// address only where the privacy rule allows it.
#include "platform/docs/rtf.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/catalogue/catalogue.hpp"
#include "show/exhibitorlists/listruns.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

namespace {

const std::string kSectionStart = "^";
constexpr const char* kListWork = "aanmaken inzenderslijst";

// The exhibitor of the current entry, by CAT's relation; empty fields when he is missing.
struct ListedExhibitor {
    explicit ListedExhibitor(App& app)
        : inz(app.db.area(kInzArea)),
          found(!inz.eof() && inz.text("INZCD") == app.db.area(kCatArea).text("INZCD")) {}
    std::string field(const char* name) const { return found ? AllTrim(inz.text(name)) : std::string(); }
    bool youth() const { return found && inz.text("JEUGD") == Session::ja; }
    // His number of entries in the animal groups of federation `bond` ("1" KLN, "2" NBS).
    int entriesOf(const App& app, int bond) const {
        if (!found) return 0;
        int sum = 0;
        for (int g = 1; g <= kAnimalGroups; ++g)
            if (static_cast<int>(Val(AllTrim(app.show.aDiergroepBond[g - 1]))) == bond)
                sum += static_cast<int>(inz.number("INVOER" + std::to_string(g)));
        return sum;
    }
    // The number shown for federation `bond`: his breeder number, "*" when it is not known;
    // "" when he shows nothing in the federation.
    std::string numberFor(const App& app, int bond) const {
        if (entriesOf(app, bond) <= 0) return {};
        const std::string number = found ? AllTrim(FOKKERSKAART(app, bond)) : std::string();
        return number.empty() ? "*" : number;
    }
    const WorkArea& inz;
    bool found;
};

// The models' layouts.
struct ListLayout {
    int model;         // 1 or 2
    bool a4;
    std::string text;  // the style of the body text
};

// ", street, postcode place" when the privacy rule lets the address be printed.
std::string addressPart(const ListedExhibitor& e, const CatalogueSelection& s) {
    const bool allowed = s.qualifications == Session::nee || (e.found && e.inz.text("AVG_TT") == Session::ja);
    if (!allowed) return {};
    const std::string postcode = e.field("POSTCD");
    return RTFCONVERT(", " + e.field("ADRES") + ", " + postcode + (postcode.empty() ? "" : " ") + e.field("PLAATS"));
}

// The youth mark, in model 2 followed by the exhibitor's code.
std::string youthAndCode(const ListedExhibitor& e, const ListLayout& layout, const WorkArea& cat) {
    return (e.youth() ? "J" : "") + (layout.model == 2 ? RTFCONVERT(AllTrim(cat.text("INZCD"))) : std::string());
}

// The paragraph of the rows: tab stops and a hanging indent to the name.
std::string rowFormat(const ListLayout& layout, bool oneList) {
    struct Stops {
        bool oneList;
        int model;
        bool a4;
        std::initializer_list<int> tabs;
    };
    static const Stops kStops[] = {
        {false, 1, true, {0, 1191, 1475, 2551}},       {false, 2, true, {0, 1135, 1984, 4255}},
        {false, 1, false, {0, 992, 1205, 2480}},       {false, 2, false, {0, 992, 1984, 2693, 3685}},
        {true, 1, true, {0, 1191, 2382, 2550, 3683}},  {true, 2, true, {0, 1135, 2270, 3120, 4255}},
        {true, 1, false, {0, 992, 1984, 2125, 2833}},  {true, 2, false, {0, 992, 1984, 2693, 3685}},
    };
    for (const Stops& s : kStops) {
        if (s.oneList != oneList || s.model != layout.model || s.a4 != layout.a4) continue;
        const int indent = *(s.tabs.end() - 1);
        return paragraphFormat({.firstLineIndent = -indent, .leftIndent = indent, .tabs = leftTabs(s.tabs)});
    }
    return {};
}

// A framed title in the bold form of the text style, then the legend lines.
std::string framedTitle(App& app, const std::string& textStyle, const std::string& title,
                        const std::vector<std::string>& legend) {
    const RtfPieces& p = app.rtf;
    std::string text = p.rtf_omlijningkop + RTFOPMAAK(Left(textStyle, 2) + "JNNN") + RTFCONVERT(title) + p.rtf_eindkp +
                       p.rtf_enddoc;
    for (const std::string& line : legend) text += paragraphOf(p, textStyle, line, true);
    return keepWithNextAtStart(text + p.rtf_regelkp);
}

std::string closingNote(App& app, const std::string& textStyle) {
    const RtfPieces& p = app.rtf;
    return paragraphFormat({.tabs = leftTabs({0})}) + p.rtf_regel +
           paragraphOf(p, textStyle,
                       "* bij bondsnummer betekent dat dit niet bekend is bij de organisatie of het betreft een "
                       "buitenlandse inzender.") +
           p.rtf_enddoc;
}

// Skips the current exhibitor's entries while `key` gives what it gave on the first of them.
Status skipExhibitor(WorkArea& cat, const std::function<std::string()>& key) {
    const std::string code = cat.text("INZCD");
    const std::string was = key();
    Status s;
    while (s.ok() && !cat.eof() && cat.text("INZCD") == code && key() == was) s = cat.skip(1);
    return s;
}

// The lists of one line or block per exhibitor (order 51, every exhibitor once): `start`, then
// what `exhibitorText` makes of each exhibitor (nothing for an empty text), then the note on
// "*" in `textStyle` and the end.
void perExhibitor(App& app, RtfRun& out, const std::string& start, const std::string& textStyle,
                  const std::function<std::string(const ListedExhibitor&)>& exhibitorText) {
    WorkArea& cat = app.db.area(kCatArea);
    ListRunEnd end;
    RunLines lines(app);  // the hint goes at the box that tells how the list ended
    end.readError = orderEntries(app, lines, 51);
    bool writing = end.readError.ok() && out.RTFWRITE(start);
    RunProgress progress(app, kListWork);
    while (writing && end.readError.ok() && !cat.eof()) {
        if (progress.stopRequested()) {
            end.brokenOff = true;
            break;
        }
        progress.show();
        const std::string text = exhibitorText(ListedExhibitor(app));
        end.readError = skipExhibitor(cat, [] { return std::string(); });
        writing = text.empty() || out.RTFWRITE(text);
    }
    end.complete = writing && end.readError.ok() && !end.brokenOff && out.RTFWRITE(closingNote(app, textStyle));
    endListRun(app, out, end);
}

// The list of every exhibitor in one list: two breeder-number columns.
void oneList(App& app, const ListLayout& layout, const CatalogueSelection& s, RtfRun& out) {
    const RtfPieces& p = app.rtf;
    if (layout.model == 2) statusLine(app, Session::cTekstMoment);
    const WorkArea& cat = app.db.area(kCatArea);
    const std::string legend =
        layout.model == 1 ? "Bondsnummer KLN, bondsnummer NBS, jeugdlid, naam, adres, postcode en woonplaats"
                          : "Bondsnummer KLN, Bondsnummer NBS, inzendersnummer, naam, adres, postcode en woonplaats";
    const std::string start = listDocumentHead(app, s.paper) + rowFormat(layout, true) +
                              framedTitle(app, layout.text, "Inzenderslijst", {legend});
    perExhibitor(app, out, start, layout.text, [&](const ListedExhibitor& e) {
        return p.rtf_begin + RTFOPMAAK(layout.text) + RTFCONVERT(e.numberFor(app, 1)) + p.rtf_tab +
               RTFCONVERT(e.numberFor(app, 2)) + p.rtf_tab + youthAndCode(e, layout, cat) + p.rtf_tab +
               RTFCONVERT(e.field("NAAM")) + addressPart(e, s) + p.rtf_eind;
    });
}

// The list in sections, per animal group (catalogue order) or per federation.
void sectionList(App& app, const ListLayout& layout, const CatalogueSelection& s, RtfRun& out) {
    const RtfPieces& p = app.rtf;
    const bool perGroup = s.listLayout == "D";
    WorkArea& cat = app.db.area(kCatArea);
    ListRunEnd end;
    RunLines lines(app);  // the hint goes at the box that tells how the list ended
    end.readError = orderEntries(app, lines, perGroup ? 7 : 20);
    const auto sectionKey = [&app, &cat, perGroup] {
        return perGroup ? Left(cat.text("RASCD"), 2) : BONDCODE(app);
    };
    const std::string columns = layout.model == 1 ? "(Bondsnummer, jeugdlid, naam, adres, postcode en woonplaats)"
                                                  : "(Bondsnummer, jeugdlid, code, naam, adres, postcode en woonplaats)";
    bool writing = end.readError.ok() && out.RTFWRITE(listDocumentHead(app, s.paper));
    std::string section = kSectionStart;
    RunProgress progress(app, kListWork);
    while (writing && end.readError.ok() && !cat.eof()) {
        if (const std::string key = sectionKey(); key != section) {
            std::vector<std::string> legend;
            std::string name;
            if (perGroup) {
                name = Lower(AllTrim(GROEP(app, key, 3)));
            } else {
                name = Upper(AllTrim(BOND(app, key)));
                legend.push_back(AllTrim(key) == "1"
                                     ? "Van inzenders van konijnen, cavia's, kleine knagers, (dwerg)hoenders, "
                                       "parkvogels, kleine siervogels, oorsprokelijke duiven, watervogels en serama's"
                                     : "Van inzenders van sierduiven");
            }
            legend.push_back(columns);
            const std::string heading = paragraphFormat({.tabs = leftTabs({0})}) +
                                        (section == kSectionStart ? std::string() : p.rtf_regel) +
                                        framedTitle(app, layout.text, "Inzenderslijst " + name, legend);
            section = key;
            writing = out.RTFWRITE(heading) && out.RTFWRITE(rowFormat(layout, false));
            if (!writing) break;
        }
        if (progress.stopRequested()) {
            end.brokenOff = true;
            break;
        }
        progress.line([&] {
            return (perGroup ? GROEP(app, section, 3) : section) + " " + cat.database().area(kInzArea).text("NAAM");
        });
        const ListedExhibitor e(app);
        const int bond = static_cast<int>(Val(BONDCODE(app)));
        const std::string number = e.found ? AllTrim(FOKKERSKAART(app, bond)) : std::string();
        const std::string row = p.rtf_begin + RTFOPMAAK(layout.text) + RTFCONVERT(number) + p.rtf_tab +
                                youthAndCode(e, layout, cat) + p.rtf_tab + RTFCONVERT(e.field("NAAM")) +
                                addressPart(e, s) + p.rtf_eind;
        end.readError = skipExhibitor(cat, sectionKey);
        writing = out.RTFWRITE(row);
    }
    end.complete = writing && end.readError.ok() && !end.brokenOff && out.RTFWRITE(p.rtf_enddoc);
    endListRun(app, out, end);
}

void privacyWarning(App& app) {
    BEELDSCHERM(app, "Inzenderslijst", "Catalogus");
    sayInColour(app, 4, 4, 1, "Let op!");
    KLEUR(app, 1);
    static const std::pair<int, const char*> kLines[] = {
        {6, "Heeft u op het inschrijfblad niet nadrukkelijk om toestemming gevraagd"},
        {7, "voor vermelding van persoonsgegevens in de catalogus (adres, postcode,"},
        {8, "woonplaats etc. dan MOET u de AVG proof inzenderslijst gebruiken)"},
        {9, "voor de catalogus."},
        {11, "U kunt niet volstaan met een mededeling op het inschrijfblad of in het"},
        {12, "vraagprogramma dat de inzender door in te schrijven toestemming geeft."},
        {13, "Nee, de inzender moet een expliciete tekst op het inschrijfblad \"Ik geef"},
        {14, "hierbij toestemming om mijn persoonsgegevens (adres, postcode, woonplaats etc.)"},
        {15, "op te nemen in de (digitale) catalogus.\" ondertekenen."},
        {17, "Voor jeugdigen, die op het moment van inschrijven nog geen 18 jaar zijn,"},
        {18, "moeten de OUDERS die toestemming geven."},
    };
    Screen& screen = app.con.screen();
    for (const auto& [row, text] : kLines) screen.say(row, 1, text);
    screen.say(23, 0, Session::cTekstDrukToets);
    app.con.keyboard().waitKey();  // any key goes on
}

}  // namespace

void TTgca(App& app, int model) {
    privacyWarning(app);
    BEELDSCHERM(app, "Inzenderslijst", "Catalogus");
    RtfRun out;
    CatalogueSelection s;
    RunLines lines(app);  // they go at the box that tells how the list ended
    if (!TTgbMenu(app, "Catalogus Inzenderslijst model " + std::to_string(model), CatalogueDocument::exhibitorList,
                  model, out, s, lines))
        return;  // the menu lifts the filter and the locks
    const ListLayout layout{model, s.paper == "4", s.paper == "5" ? app.user.r.r_TekstSmall : app.user.r.r_TekstCatalogus};
    lines.hint(Session::cTekstMoment);
    if (s.listLayout == "A") oneList(app, layout, s, out);
    else sectionList(app, layout, s, out);
}

void TTgcb(App& app) {
    const RtfPieces& p = app.rtf;
    BEELDSCHERM(app, "Inzenderslijst", "Catalogus");
    RtfRun out;
    CatalogueSelection s;
    RunLines lines(app);  // they go at the box that tells how the list ended
    if (!TTgbMenu(app, "Catalogus Inzenderslijst model 0", CatalogueDocument::privacyList, 1, out, s, lines)) return;
    const std::string text = app.user.r.r_TekstVerrySmall;
    const std::string federationStyle = "12NNNN";
    // One line per exhibitor and federation: the number, the youth mark, the federation's
    // name (up to "Kleindierliefhebbers Nederland" in its small type) and the name (30
    // characters) need the A5 page's width, not half of it.
    const std::string start =
        listDocumentHead(app, "5") +
        paragraphFormat({.firstLineIndent = -2835, .leftIndent = 2835, .tabs = leftTabs({0, 850, 992, 2835})}) +
        framedTitle(app, text, "Inzenderslijst", {"Bondsnummer KLN, bondsnummer NBS, jeugdlid en naam"});
    // A line per federation in which the exhibitor shows, KLN first; none where he shows nothing.
    perExhibitor(app, out, start, text, [&](const ListedExhibitor& e) {
        std::string lines;
        for (int bond : {1, 2}) {
            const std::string number = e.numberFor(app, bond);
            if (number.empty()) continue;
            lines += p.rtf_begin + RTFOPMAAK(text) + RTFCONVERT(number) + p.rtf_tab + (e.youth() ? "J" : "") +
                     p.rtf_tab + p.rtf_normal + RTFOPMAAK(federationStyle) +
                     RTFCONVERT(AllTrim(BOND(app, std::to_string(bond)))) + p.rtf_normal + RTFOPMAAK(text) +
                     p.rtf_tab + RTFCONVERT(e.field("NAAM")) + p.rtf_eind;
        }
        return lines;
    });
}

}  // namespace zandor
