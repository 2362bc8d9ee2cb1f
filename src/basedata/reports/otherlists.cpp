// The lists of judges, clubs, countries, staff, card groups and show groups (OHdab): code
// lists, telephone and e-mail lists, the staff's notes and the judges' qualifications.
#include <functional>
#include <string>
#include <vector>

#include "basedata/reports/reportparts.hpp"
#include "platform/docs/rtf.hpp"
#include "platform/docs/rtf_run.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"

namespace zandor::basedatareports {

namespace {

// Three places count up to this number and must stay in step: the tab stops, the headings from
// aDiergroepAfkorting and the cells from the fields BEVOEGD1 to BEVOEGD18. Raising it needs a
// further abbreviation in the show's array and a further field in the table.
constexpr int kQualifiedGroups = 18;

// One list: where its tabs stand, its headings and the columns of a record's line.
struct ListVariant {
    // Joined straight onto the caption in the title, so a suffix that is not empty brings its own
    // leading space.
    std::string titleSuffix;
    TabStops headerTabs;          // in the page header, before the title
    TabStops headingTabs;         // in the page header, before the headings
    TabStops bodyTabs;            // the lines
    std::vector<std::string> headings;
    std::vector<const char*> fields;  // trimmed; the first is the code
    bool mailLine = false;            // the e-mail address on a line of its own
    bool qualifications = false;      // the eighteen qualification letters after the fields
};

// `first` itself gets no stop: with 5950 the added stops run from 6460 to 15130. Together with the
// three stops passed in that makes 21, for the 22 cells of a line (four fields and eighteen
// letters), the first of which stands at the margin.
TabStops qualificationTabs(TabStops tabs, int first) {
    for (int i = 1; i <= kQualifiedGroups; ++i) tabs.push_back(leftTab(first + 510 * i));
    return tabs;
}

// The returns fill ListVariant by position and leave out trailing flags, which then stay false. A
// new member therefore belongs at the end of the struct, or the values here land in the wrong
// ones. A kind that a table does not test for falls through to its plain code list.
ListVariant listVariant(int table, const std::string& kind) {
    switch (table) {
        case kKeurmArea:
            if (kind == "T") {
                const TabStops tabs = leftTabs({708, 3400, 6233, 7083, 9917, 11333});
                return {" (telefoon/e-mail)", tabs, {}, tabs,
                        {"Code", "Naam", "Adres", "Postcode", "Woonplaats", "Telefoon", "Mobiel"},
                        {"KEURMCD", "NAAM", "ADRES", "POSTCD", "PLAATS", "TELEFOON", "MOBIEL"}, true};
            }
            // The header's stops lie 57 to the right of the body's for the letters only (6517
            // against 6460 for the first); the field columns share the same stops. Both calls must
            // get the same leading stops to keep the headings above their columns.
            if (kind == "B")
                return {" (bevoegdheden)", qualificationTabs(leftTabs({708, 3400, 4816}), 6007), {},
                        qualificationTabs(leftTabs({708, 3400, 4816}), 5950),
                        {"Code", "Naam", "Telefoon", "Mobiel"}, {"KEURMCD", "NAAM", "TELEFOON", "MOBIEL"}, false, true};
            {
                const TabStops tabs = leftTabs({567, 3117, 5667, 6517, 10200, 11900});
                return {"", tabs, {}, tabs, {"Code", "Naam", "Adres", "Postcode", "Woonplaats"},
                        {"KEURMCD", "NAAM", "ADRES", "POSTCD", "PLAATS"}};
            }
        case kSpcArea:
            if (kind == "T") {
                // The e-mail address is an ordinary column here, so mailLine stays false; setting
                // it as well would print the address twice.
                const TabStops tabs = leftTabs({708, 5100, 7933, 9633, 11333});
                return {" (telefoon/e-mail)", tabs, {}, tabs,
                        {"Code", "Naam", "Secretaris", "Telefoon", "Mobiel", "E-mail"},
                        {"SPECCD", "NAAM", "SECRET", "TELEFOON", "MOBIEL", "EMAIL"}};
            }
            {
                const TabStops tabs = leftTabs({708, 5100, 7933, 8783, 11900});
                return {"", tabs, {}, tabs, {"Code", "Naam", "Adres", "Postcode", "Woonplaats", "Secretaris"},
                        {"SPECCD", "NAAM", "ADRES", "POSTCD", "PLAATS", "SECRET"}};
            }
        case kLandArea:
            // The code, the country and its language under their headings: "Afkorting" is
            // wider than a code, so the country starts where its heading does.
            return {"", leftTabs({1700, 5100}), leftTabs({1700, 5667}), leftTabs({1700, 5667}), {"Afkorting", "Land", "Taal"},
                    {"LANDCD", "LAND"}};
        case kMeewArea:
            if (kind == "T") {
                const TabStops tabs = leftTabs({708, 3400, 5950, 7083, 10200, 11900});
                return {" (telefoon/e-mail)", tabs, tabs, tabs,
                        {"Code", "Naam", "Adres", "Postcode", "Woonplaats", "Telefoon", "Mobiel"},
                        {"RELACD", "NAAM", "ADRES", "POSTCD", "PLAATS", "TELEFOON", "MOBIEL"}, true};
            }
            if (kind == "N") {
                // Empty header tabs mean that the title is written without a tab format of its
                // own; the stops are set just before the headings.
                const TabStops tabs = leftTabs({708, 3400, 6233, 7933, 9633});
                return {" (notities)", {}, tabs, tabs, {"Code", "Naam", "Woonplaats", "Telefoon", "Mobiel", "Notitie"},
                        {"RELACD", "NAAM", "PLAATS", "TELEFOON", "MOBIEL", "NOTE"}};
            }
            {
                const TabStops tabs = leftTabs({708, 3400, 5950, 7083});
                return {"", {}, tabs, tabs, {"Code", "Naam", "Adres", "Postcode", "Woonplaats"},
                        {"RELACD", "NAAM", "ADRES", "POSTCD", "PLAATS"}};
            }
        // Three headings but two fields: the third cell, "Groep: ...", is added by writeOtherList,
        // which also puts the seven positions below the line. The country list gets its "Taal"
        // cell in the same way.
        case kGroepArea: {
            const TabStops tabs = leftTabs({708, 5667});
            return {"", tabs, {}, tabs, {"Code", "Naam", "groep en gegevens"}, {"GROEPCD", "NAAM"}};
        }
        // Catches whatever table has no case above, yet reads the fields SUBSHOWCD, AFKORTING and
        // NAAM. A table with other fields needs a case of its own.
        default: {
            const TabStops tabs = leftTabs({708, 1700});
            return {"", tabs, {}, tabs, {"Code", "Afkorting", "Showgroep"}, {"SUBSHOWCD", "AFKORTING", "NAAM"}};
        }
    }
}

// The four lines of a card group's positions: 1 and 2, 3 and 4, 5 and 6, then 7.
std::string positionLines(const RtfPieces& p, const std::string& style, const WorkArea& a) {
    // With NMPOS1 "Kop" and PTPOS1 "10" this gives "Pos 1: Kop/10 ptn". The number is part of the
    // field names, so `n` must stay within 1 to 7.
    const auto position = [&a](int n) {
        const std::string k = std::to_string(n);
        return RTFCONVERT("Pos " + k + ": " + AllTrim(a.text("NMPOS" + k)) + "/" + AllTrim(a.text("PTPOS" + k)) +
                          " ptn");
    };
    const std::string indent = p.rtf_tab + "     ";
    std::string lines;
    // n + 1 supplies the right half of the pair, so the steps 1, 3, 5 cover positions 1 to 6.
    // These lines close with rtf_eindkp, whereas the last one closes with rtf_eind as the record's
    // own line does.
    for (int n : {1, 3, 5})
        lines += p.rtf_begin + RTFOPMAAK(style) + indent + position(n) + indent + position(n + 1) + p.rtf_eindkp;
    return lines + p.rtf_begin + RTFOPMAAK(style) + indent + position(7) + p.rtf_eind;
}

}  // namespace

// Expects the document header to be in `run` already. It only prepares strings and callbacks; the
// writing happens inside walkDocument. The callbacks hold references to locals such as `v` and
// `lineStyle`, which works because the walk is over before this function returns.
bool writeOtherList(App& app, RtfRun& run, WorkArea& area, const ListChoice& choice) {
    const RtfPieces& p = app.rtf;
    const int table = area.number();
    const ListVariant v = listVariant(table, choice.kind);
    const bool countries = table == kLandArea;
    const std::string lineStyle = countries ? "22" : "16";
    const std::string headingStyle = countries ? "22JJNN" : "18JJNN";
    std::vector<std::string> headings = v.headings;
    // The array counts from 0 and the fields from 1: group 1 has its heading at index 0 and its
    // letter in BEVOEGD1.
    if (v.qualifications)
        for (int g = 1; g <= kQualifiedGroups; ++g)
            headings.push_back(app.show.aDiergroepAfkorting[static_cast<std::size_t>(g - 1)]);
    // Set ahead of the title, these stops also serve the headings, unless headingTabs replaces
    // them further down.
    std::string header = v.headerTabs.empty() ? "" : paragraphFormat({.tabs = v.headerTabs});
    header += paragraphOf(p, app.user.r.r_kop, "Overzicht van " + AllTrim(tableCaption(area.number())) + v.titleSuffix);
    header += paragraphOf(p, "16", showLine(app)) + p.rtf_regel;
    if (!v.headingTabs.empty()) header += paragraphFormat({.tabs = v.headingTabs});
    header += p.rtf_begin + RTFOPMAAK(headingStyle) + tabbed(p, headings) + p.rtf_eind + p.rtf_regel;

    DocumentWalk walk;
    walk.work = "aanmaken lijst";
    walk.brokenOffLine = "Het overzicht is afgebroken.";
    // The body's tabs follow the page header because the header ends with its own tab set; the
    // record lines need theirs set anew.
    walk.head = pageHeader(header) + paragraphFormat({.tabs = v.bodyTabs});
    walk.takes = [&choice](const WorkArea& a) {
        return choice.selection != "S" || a.text("AFDRUK") == Session::ja;
    };
    walk.progress = [countries](const WorkArea& a) {
        return JUSTLEFT(a.text(1)) + " " + a.text(countries ? "LAND" : "NAAM");
    };
    // The text of a record is gathered first and written in one call, so the single result tells
    // the walk whether the whole record went in.
    walk.record = [&, table](const WorkArea& a) {
        std::vector<std::string> cells;
        for (const char* field : v.fields) cells.push_back(AllTrim(a.text(field)));
        // An empty letter still adds a cell. Leaving it out would move the letters after it one
        // column to the left, under the wrong animal group.
        if (v.qualifications)
            for (int g = 1; g <= kQualifiedGroups; ++g) cells.push_back(a.text("BEVOEGD" + std::to_string(g)));
        // TAALTEKST gets no record, only `app`, so it is called here, while the walk stands on the
        // country, and not worked out beforehand.
        if (countries) cells.push_back(AllTrim(TAALTEKST(app)));
        if (table == kGroepArea) cells.push_back(AllTrim(a.text("GROEP")).empty() ? "" : "Groep: " + AllTrim(a.text("GROEP")));
        std::string text = p.rtf_begin + RTFOPMAAK(lineStyle) + tabbed(p, cells) + p.rtf_eind;
        if (table == kGroepArea) text += positionLines(p, lineStyle, a);
        // Two tabs bring the address to the second stop, 3400 in both lists that set mailLine,
        // which is where their "Adres" column starts. A record without an address gets no extra
        // line.
        if (v.mailLine && !AllTrim(a.text("EMAIL")).empty())
            text += p.rtf_begin + RTFOPMAAK(lineStyle) + p.rtf_tab + p.rtf_tab + RTFCONVERT(AllTrim(a.text("EMAIL"))) +
                    p.rtf_eind;
        return run.RTFWRITE(text);
    };
    walk.end = [&] { return run.RTFWRITE(p.rtf_enddoc); };
    return walkDocument(app, run, area, walk);
}

}  // namespace zandor::basedatareports
