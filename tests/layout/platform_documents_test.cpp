// The documents of the platform's label sheets and of the card, pick-up card, crate label,
// transport and import folders, as they come out of the printer. (The year-end, backup and
// administration folders print no documents.)
#include "../import/import_fixture.hpp"
#include "basedata/reports/basedatareports.hpp"
#include "import/import.hpp"
#include "judgingcards/judgingcards.hpp"
#include "layout_fixture.hpp"
#include "members/members.hpp"
#include "show/judges/judges.hpp"

namespace zandor::layouttest {
namespace {

// The address labels of the members and exhibitors, with their codes, `across` to a sheet.
std::string memberLabels(LayoutShow& show, const char* across, const char* marginMm) {
    // The script is queued in full before Vp runs, so keys and typed text must stand in the order
    // in which its screens ask for them. One question more or less shifts each later answer. A
    // script that runs dry ends in ScriptExhausted, which checkDocumentRows turns into a fault of
    // this row.
    show.con().keys({'4', '6', Key::Enter, Key::Enter});
    // Four answers, each closed with Enter: "3" across with margin "4" gives J, 3, 4, N. The row's
    // CardShape must repeat these numbers in .across, .topMm and .bottomMm, or the check measures
    // another sheet than the one printed.
    for (const char* typed : {"J", across, marginMm, "N"}) {
        show.con().type(typed);
        show.con().keys({Key::Enter});
    }
    show.con().keys({Key::PgDn});
    show.con().type("J");
    show.con().keys({Key::Enter, Key::Enter, '0', '0'});
    Vp(show.app());
    return show.document("VP Etiketten leden - inzenders");
}

// The check of a delivery from Animal Office with its report: exhibitors of long names from
// Germany and Belgium, one twice, an entry of an exhibitor not delivered.
std::string importCheckReport(LayoutShow& show) {
    // Starts from the small delivery of the import tests and only adds rows to it, so what that
    // delivery holds is part of this report too.
    importtest::Delivery d = importtest::smallDelivery();
    // Codes are right-aligned in five characters, as PADLEFT(code, 5) writes them in the fixture;
    // "104" without the blanks would be another key.
    auto german = importtest::exhibitorRow("  104", "Schröder-Weißenbäcker, Wilhelm"_cp);
    german["plaats"] = std::string("Mönchengladbach-Rheydt"_cp);
    german["land"] = std::string("D");
    d.rows[Delivered::inz].push_back(german);
    auto belgian = importtest::exhibitorRow("  105", "Vandenberghe-De Smet, Marie-Jo");
    belgian["plaats"] = std::string("Sint-Martens-Latem");
    belgian["land"] = std::string("B");
    d.rows[Delivered::inz].push_back(belgian);
    // Code 101 a second time, under another name: the exhibitor delivered twice.
    d.rows[Delivered::inz].push_back(importtest::exhibitorRow("  101", "Oosterhuis-van der Wijngaarden"));
    // Code 9999 does exist among the exhibitors of show T, but no row added here delivers it; the
    // report is about the delivered files.
    d.rows[Delivered::cat].push_back(importtest::entryRow(" 9999"));
    // The delivery has to be on disk before the import runs. When writing fails, the empty path
    // makes checkDocumentRows report the row as not made and go on with the next one.
    if (const std::string problem = importtest::writeDelivery(show.app(), d); !problem.empty()) {
        ADD_FAILURE() << problem;
        return {};
    }
    show.con().keys({'2', Key::Enter, Key::Enter, Key::Enter, '0'});
    IMPortAO(show.app());
    return show.document("Controle importbestanden AO");
}

// In the key lists below it stands directly before the Enter it belongs to; move or remove the two
// together.
constexpr int kOnceWaiting = testsupport::RecordingBackend::kWhenWaiting;

// The cards menu of the show ("Kaarten/labels/bonnen"): the keys of an item, then out of it.
std::string cardsMenu(LayoutShow& show, std::initializer_list<int> keys, const std::string& title) {
    // These keys go behind whatever the caller has already queued, so a caller can type into a
    // form first and pass the rest of the keys here.
    show.con().keys(keys);
    // TTd returns only when the keys lead out of the menu again, so a list ends with as many '0'
    // as it has menu keys at its start: '4' and an item need two, '3', '3', '1' need three.
    TTd(show.app());
    return show.document(title);
}

// The joint-transport menu: its item for every transporter, caging in on a long day.
std::string transportMenu(LayoutShow& show, int item, const std::string& title) {
    // `item` is the character of the menu key, '1' or '2', not a number.
    show.con().keys({'4', item, Key::Enter});
    // Queued before cardsMenu adds its PgDn, so that the text lands in the form while it is still
    // open.
    show.con().type("vrijdag 18 december 2026 van 19.00 tot 22.00 uur");
    return cardsMenu(show, {Key::PgDn, 'J', kOnceWaiting, Key::Enter, kOnceWaiting, Key::Enter, '0', '0'}, title);
}

// The judging cards of the cards menu's `item` (keys of the menus), the forms as offered; the
// card's place, which its form requires, typed for a show that has none.
void typePlaceWhenNone(LayoutShow& show) {
    // A show that has its place gets no keys at all: the form is not asked for then, and a surplus
    // "Ede" and PgDn would answer the next question. AllTrim makes a place of blanks count as
    // none.
    if (!AllTrim(show.app().show.mm_cShowPlaats).empty()) return;
    show.con().type("Ede");
    show.con().keys({Key::PgDn});
}

// `blankCardsReminder`: the run ends with the reminder to print blank cards.
std::string judgingCards(LayoutShow& show, std::initializer_list<int> item, bool blankCardsReminder = false) {
    // The order of the whole run: the menu keys, a PgDn for the first form, the place if the show
    // has none, the keys that start the printing, the reminder if there is one, and the way out.
    show.con().keys(item);
    show.con().keys({Key::PgDn});
    typePlaceWhenNone(show);
    show.con().keys({Key::PgDn, Key::Enter, 'J', Key::Enter, Key::Enter});
    if (blankCardsReminder) show.con().keys({Key::Enter});
    // One '0' for each of the three menus that `item` went through.
    for (int menu = 0; menu < 3; ++menu) show.con().keys({'0'});
    TTd(show.app());
    // The path names card document 001, so that is the document whose layout is checked.
    return show.document("Beoordelingskaart Kaart 001");
}

// Ornamental pigeons of group 05 with long breed and colour names, of exhibitors of long
// names, four-digit cage numbers, then the pigeon cards in `layout` of the cards menu.
std::string pigeonCards(LayoutShow& show, int layout) {
    // The index is the group code less one: group "05" is element 4, as "01" is 0 and "11" is 10.
    // The fixture fills in only groups 01, 03, 10 and 11, so this one gets its name here.
    show.app().show.aDiergroep[4] = "Sierduiven";
    show.app().show.aDiergroepAfkorting[4] = "Sie";
    // A breed code is the group in two characters and a number right-aligned in four: "05" and "
    // 7". The fixture numbers its breeds 1 to 6, so 7 and 8 are free.
    show.fillTable(kRasArea, {{{"RASCD", "05   7"}, {"RAS", "Oud-Hollandse Kapucijn"}, {"RAS2", "Oud-Hollandse Kapucijn"},
                               {"KOOIMAAT", "50x50x50"}},
                              {{"RASCD", "05   8"}, {"RAS", "Gelderse Slenk met witte kap"}, {"RAS2", "Gelderse Slenk"}}});
    // The colours carry the same codes as the breeds, because each entry below writes one code
    // into both RASCD and KLEURCD.
    show.fillTable(kKleurArea, {{{"KLEURCD", "05   7"}, {"KLEUR", "roodgeband met witte penning"}},
                                {{"KLEURCD", "05   8"}, {"KLEUR", "zwart witgeschubd"}}});
    // Codes of exhibitors that the fixture has already stored, written with the same padding so
    // that the entries find them.
    const char* const exhibitors[] = {"    1", "    2", "    3", " 9999", "12345"};
    std::vector<FieldValues> entries;
    // Seven entries over five exhibitors: n = 5 and 6 come back to "    1" and "    2". Even n
    // take breed 7, class 10 and judge 12, odd n breed 8, class 11 and judge 1234.
    for (int n = 0; n < 7; ++n) {
        const std::string code = n % 2 == 0 ? "05   7" : "05   8";
        // Cages 2101 to 2107 and numbers 101 to 107 stay clear of the fixture's 42 entries, whose
        // cages end at 1242 and whose numbers end at 42.
        entries.push_back({{"KOOI", PADLEFT(std::to_string(2101 + n), 5) + " "}, {"SUBSHOWCD", " 1"},
                           {"PUNTEN", "96.5"}, {"PRED", "F"}, {"RASCD", code}, {"KLEURCD", code},
                           {"KLASCD", n % 2 == 0 ? "  10" : "  11"}, {"MERK", "NL-2026-123456"},
                           {"KEURMCD", n % 2 == 0 ? "  12" : "1234"}, {"INZCD", exhibitors[n % 5]},
                           {"NUMMER", PADLEFT(std::to_string(101 + n), 4)}});
    }
    // Adds to the fixture's entries rather than replacing them. fillTable closes the table again,
    // so the menu starts without it open.
    show.fillTable(kCatArea, entries);
    return judgingCards(show, {'3', '4', layout});
}

// Each row is made in a show of its own, so rows may change their show and stand in any order.
// Names must stay unique: rowsNamed picks a row by its name and takes the first match. A row
// without .checks gets kListChecks.
const DocumentRow kPlatformDocuments[] = {
    {.name = "Adresetiketten 3 naast elkaar",
     .make = [](LayoutShow& s) { return memberLabels(s, "3", "4"); },
     .checks = kLabelChecks,
     .cards = {.first = "Code:", .across = 3, .down = 7, .topMm = 4, .bottomMm = 4}},
    {.name = "Adresetiketten 2 naast elkaar",
     .make = [](LayoutShow& s) { return memberLabels(s, "2", "2"); },
     .checks = kLabelChecks,
     .cards = {.first = "Code:", .across = 2, .down = 7, .topMm = 2, .bottomMm = 2}},
    {.name = "Beoordelingskaarten liggend",
     .make =
         [](LayoutShow& s) {
             // In this menu '1' and '2' put three cards across (landscape, and landscape stacked),
             // '3' and '4' two (portrait, and portrait stacked); .across must follow the item
             // chosen.
             return judgingCards(s, {'3', '3', '1'});
         },
     .checks = kCardChecks,
     .cards = {.first = "Kooi:", .last = "Zandor", .across = 3}},
    {.name = "Beoordelingskaarten staand",
     .make =
         [](LayoutShow& s) {
             return judgingCards(s, {'3', '3', '3'});
         },
     .checks = kCardChecks,
     .cards = {.first = "Kooi:", .last = "Zandor", .across = 2}},
    {.name = "Beoordelingskaarten liggend gestapeld",
     .make =
         [](LayoutShow& s) {
             return judgingCards(s, {'3', '3', '2'});
         },
     .checks = kCardChecks,
     .cards = {.first = "Kooi:", .last = "Zandor", .across = 3}},
    {.name = "Lege beoordelingskaarten",
     .make =
         [](LayoutShow& s) {
             s.con().keys({'3', '3', '5', Key::Enter, Key::PgDn});
             typePlaceWhenNone(s);
             // Eight times Enter passes over eight fields as offered, so that the "5" is typed in
             // the ninth.
             for (int field = 1; field <= 8; ++field) s.con().keys({Key::Enter});
             s.con().type("5");
             return cardsMenu(s, {Key::Enter, Key::PgDn, Key::Enter, 'J', Key::Enter, Key::Enter, '0', '0', '0'},
                              "Beoordelingskaart Kaart 001");
         },
     .checks = kCardChecks,
     .cards = {.first = "Kooi:", .last = "Zandor", .across = 3}},
    {.name = "Beoordelingskaarten staand gestapeld",
     .make =
         [](LayoutShow& s) {
             return judgingCards(s, {'3', '3', '4'});
         },
     .checks = kCardChecks,
     .cards = {.first = "Kooi:", .last = "Zandor", .across = 2}},
    {.name = "Positiekaarten konijnen",
     .make =
         [](LayoutShow& s) {
             // This run ends with one message more, hence `true`: without the extra Enter the
             // first '0' meant for the menus would meet the reminder.
             return judgingCards(s, {'3', '1', '1'}, true);
         },
     .checks = kCardChecks,
     .cards = {.first = "Kooi:", .last = "Zandor", .across = 3}},
    {.name = "Etiketten keurmeesters",
     .make =
         [](LayoutShow& s) {
             // OHdw works on the area handed to it, so the table is opened first. EXPECT_TRUE and
             // not ASSERT_TRUE, because the latter returns without a value, which a lambda that
             // returns a string cannot do.
             EXPECT_TRUE(openShowTable(s.app(), kKeurmArea, false, 0).ok());
             // The last two answers are the labels across and the margin in millimetres, repeated
             // in .cards below: 2 across, 7 mm.
             for (const char* answer : {"C", "A", "2", "7"}) {
                 s.con().type(answer);
                 s.con().keys({Key::Enter});
             }
             s.con().keys({'J', Key::Enter, Key::Enter});
             OHdw(s.app(), s.app().db.area(kKeurmArea));
             DBCLOSEALL(s.app());
             return s.document("Stamgegevens Keurmeesters etiketten");
         },
     .checks = kLabelChecks,
     .cards = {.across = 2, .down = 7, .topMm = 7, .bottomMm = 7}},
    {.name = "Beoordelingskaarten sierduiven liggend",
     .make =
         [](LayoutShow& s) {
             return pigeonCards(s, '1');
         },
     .checks = kCardChecks,
     .cards = {.first = "Kooi:", .last = "Zandor", .across = 3}},
    {.name = "Beoordelingskaarten sierduiven staand",
     .make =
         [](LayoutShow& s) {
             return pigeonCards(s, '3');
         },
     .checks = kCardChecks,
     .cards = {.first = "Kooi:", .last = "Zandor", .across = 2}},
    {.name = "Export rassen (werkmap)",
     .make =
         [](LayoutShow& s) {
             EXPECT_TRUE(openShowTable(s.app(), kRasArea, false, 0).ok());
             s.con().type("N");
             s.con().keys({Key::Enter, 'J', Key::Enter, Key::Enter});
             OHde(s.app(), s.app().db.area(kRasArea));
             DBCLOSEALL(s.app());
             return s.app().folders.cMapImportExcel + "Rassen.xlsx";  // where its import reads it back
         },
     // nine columns of one row per breed: one page wide, each value apart from the next
     .headings = {"Naam diergroep", "Code diergroep", "Code ras", "Naam ras", "2e Naam ras", "Kooimaat",
                  "Groep 7poskaart", "Variëteit vereist", "Notitie"},
     .checks = kMargins | kNoOverlap | kOnePage | testsupport::kUnderHeadings},
    {.name = "E-mailadressen medewerkers (document)",
     .make =
         [](LayoutShow& s) {
             // Enough long addresses that the one paragraph of them runs over many lines.
             std::vector<FieldValues> staff;
             // Sixty members with codes 20 to 79, clear of the fixture's own member 12.
             for (int n = 20; n < 80; ++n)
                 staff.push_back({{"RELACD", PADLEFT(std::to_string(n), 4)}, {"NAAM", "Medewerker " + std::to_string(n)},
                                  {"EMAIL", "secretaris.fokkersclub-" + std::to_string(n) + "@voorbeeld.nl"}});
             s.fillTable(kMeewArea, staff);
             EXPECT_TRUE(openShowTable(s.app(), kMeewArea, false, 0).ok());
             for (const char* answer : {"A", "W"}) {
                 s.con().type(answer);
                 s.con().keys({Key::Enter});
             }
             s.con().keys({'J', Key::Enter, Key::Enter});
             OHdm(s.app(), s.app().db.area(kMeewArea));
             DBCLOSEALL(s.app());
             return s.document("Stamgegevens Medewerkers e-mailadressen");
         },
     .checks = kMargins | kNoOverlap | kNoEmptyLastPage},
    {.name = "Etiketten verenigingen 3 naast elkaar",
     .make =
         [](LayoutShow& s) {
             EXPECT_TRUE(openShowTable(s.app(), kSpcArea, false, 0).ok());
             for (const char* answer : {"C", "A", "3", "4"}) {
                 s.con().type(answer);
                 s.con().keys({Key::Enter});
             }
             s.con().keys({'J', Key::Enter, Key::Enter});
             OHdw(s.app(), s.app().db.area(kSpcArea));
             DBCLOSEALL(s.app());
             return s.document("Stamgegevens Verenigingen etiketten");
         },
     .checks = kLabelChecks,
     .cards = {.across = 3, .down = 7, .topMm = 4, .bottomMm = 4}},
    {.name = "Etiketten rassen 3 naast elkaar",
     .make =
         [](LayoutShow& s) {
             // As for the clubs, 3 across with 4 mm, but the breeds take a PgDn before the 'J'.
             EXPECT_TRUE(openShowTable(s.app(), kRasArea, false, 0).ok());
             for (const char* answer : {"C", "A", "3", "4"}) {
                 s.con().type(answer);
                 s.con().keys({Key::Enter});
             }
             s.con().keys({Key::PgDn, 'J', Key::Enter, Key::Enter});
             OHdw(s.app(), s.app().db.area(kRasArea));
             DBCLOSEALL(s.app());
             return s.document("Stamgegevens Rassen etiketten");
         },
     .checks = kLabelChecks,
     .cards = {.across = 3, .down = 7, .topMm = 4, .bottomMm = 4}},
    {.name = "Etiketten ambterende keurmeesters",
     .make =
         [](LayoutShow& s) {
             // Nothing is typed for the sheet here: PgDn accepts the form as offered, so 3 across
             // and 4 mm in .cards are the values the form itself must offer.
             s.con().keys({'4', '6', Key::PgDn, 'J', Key::Enter, Key::Enter, '0', '0'});
             TTe(s.app());
             return s.document("Keuring Keurmeesters etiketten");
         },
     .checks = kLabelChecks,
     .cards = {.across = 3, .down = 7, .topMm = 4, .bottomMm = 4}},
    {.name = "Verslag controle importbestanden", .make = importCheckReport, .checks = kLetterChecks},
    {.name = "Afhaalkaarten",
     .make =
         [](LayoutShow& s) {
             // the print run: its form as offered with catalogue vouchers, principal exhibitors
             // and the caging-in day typed after "Inkooien op:" (the second message), then out
             // of the menu (told that the cards cannot be made again)
             s.con().keys({'1', '1', Key::Enter, Key::Enter, Key::Enter, Key::Enter, 'J', Key::Enter, Key::Enter, 'J'});
             for (int field = 0; field < 7; ++field) s.con().keys({Key::Enter});  // on to the second message
             // End puts the cursor behind the text already in the field, so the day is added to
             // it; the typed text therefore starts with a blank.
             s.con().keys({Key::End});
             s.con().type(" vrijdag 18 december 2026 van 19.00 tot 22.00 uur");
             return cardsMenu(s, {Key::PgDn, 'J', Key::Enter, Key::Enter, '0', 'J', '0'},
                              "Keuring Afhaalkaarten");
         },
     .checks = kCardChecks,
     .cards = {.first = "Afhaalkaart"}},
    {.name = "Afhaalkaarten van een show met het jaartal in de naam",
     .make =
         [](LayoutShow& s) {
             // Passing the year the show already has keeps it at 2026, so only the name changes:
             // "Kleindierenvereniging Ons Genoegen Ede 2026", or "Nieuwe show 2026" for a show as
             // it comes.
             nameWithItsYear(s, "2026");
             // The same keys as in the row "Afhaalkaarten"; when that form changes, both scripts
             // have to follow.
             s.con().keys({'1', '1', Key::Enter, Key::Enter, Key::Enter, Key::Enter, 'J', Key::Enter, Key::Enter, 'J'});
             for (int field = 0; field < 7; ++field) s.con().keys({Key::Enter});
             s.con().keys({Key::End});
             s.con().type(" vrijdag 18 december 2026 van 19.00 tot 22.00 uur");
             return cardsMenu(s, {Key::PgDn, 'J', Key::Enter, Key::Enter, '0', 'J', '0'}, "Keuring Afhaalkaarten");
         },
     .checks = kCardChecks,
     .cards = {.first = "Afhaalkaart"}},
    {.name = "Kistlabels met catalogusbonnen",
     .make =
         [](LayoutShow& s) {
             // The row gives no card shape and leaves kCardsWhole out of the label checks.
             return cardsMenu(s, {'2', '1', Key::Enter, Key::Enter, Key::Enter, Key::Enter, Key::Enter, Key::Enter, 'J',
                                  Key::Enter, '4', '0', Key::PgDn, 'J', Key::PgDn, 'J', Key::Enter, kOnceWaiting,
                                  Key::Enter, '0', '0'},
                              "Keuring Kistlabels");
         },
     .checks = kLabelChecks & ~kCardsWhole},
    {.name = "Export kistlabels (werkmap)",
     .make =
         [](LayoutShow& s) {
             // The path that cardsMenu returns is dropped, since it would end in .rtf; the
             // workbook is asked for by its own title and extension.
             cardsMenu(s, {'2', '3', Key::PgDn, 'J', kOnceWaiting, Key::Enter, kOnceWaiting, Key::Enter, '0', '0'}, "");
             return s.document("Keuring Export etiketten voor kistlabels", ".xlsx");
         },
     // ten lines of a label a row, one page wide at a size that reads, each value apart from the next
     .headings = {"VELD1", "VELD2", "VELD3", "VELD4", "VELD5", "VELD6", "VELD7", "VELD8", "VELD9", "VELD10"},
     .checks = kMargins | kNoOverlap | testsupport::kNothingLeftOut | testsupport::kOnePageWide | testsupport::kReadableType},
    {.name = "Vervoerslijst met inzenders",
     .make = [](LayoutShow& s) { return transportMenu(s, '1', "Keuring Vervoerslijst met inzenders"); },
     .headings = {"Code", "Gegevens"},
     .placements = {{"12345", "Code"}, {"Grote Markt 1, 8000 Brugge B", "Gegevens"}}},
    {.name = "Vervoerslijst met afhaalkaarten",
     .make = [](LayoutShow& s) { return transportMenu(s, '2', "Keuring Vervoerslijst met afhaalkaarten"); },
     .checks = kLetterChecks},
};

TEST(PlatformDocuments, ReadRightAsPrinted) { checkDocumentRows(kPlatformDocuments); }
// The same scripts must also fit a show without a place or secretary; typePlaceWhenNone supplies
// the keys that differ for the judging cards.
TEST(PlatformDocuments, ReadRightForAShowAsItComes) { checkDocumentRows(kPlatformDocuments, ShowKind::asItComes); }
TEST(PlatformDocuments, NameTheShowWithItsYearAfterTheYearEnd) {
    // One card is enough to need both names: "Kleindierenshow De Kooi 2027" must be printed and
    // the name with 2026 must not, as the row has no accountHolderLines. The vector from rowsNamed
    // lives until the call ends, so the span over it stays valid.
    checkDocumentRows(rowsNamed(kPlatformDocuments, {"Beoordelingskaarten liggend"}), ShowKind::afterTheYearEnd);
}

}  // namespace
}  // namespace zandor::layouttest
