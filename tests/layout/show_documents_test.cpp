// The documents of the show's lists, the sales, the judging, the crate labels and the honour
// prizes, as they come out of the printer.
#include "honourprizes/basefile/basefile.hpp"
#include "honourprizes/clublists/clublists.hpp"
#include "honourprizes/lists/prizelists.hpp"
#include "honourprizes/moneyprizes/moneyprizes.hpp"
#include "honourprizes/winners/winners.hpp"
#include "layout_fixture.hpp"
#include "sales/cards/salecards.hpp"
#include "sales/manual/manualsales.hpp"
#include "sales/payouts/payouts.hpp"
#include "sales/sales.hpp"
#include "show/bestgroups/bestgroups.hpp"
#include "show/catalogue/catalogue.hpp"
#include "show/collections/collections.hpp"
#include "show/countlists/countlists.hpp"
#include "show/exhibitorlists/exhibitorlists.hpp"
#include "show/judges/judges.hpp"

namespace zandor::layouttest {
namespace {

constexpr int kShowWait = testsupport::RecordingBackend::kWhenWaiting;

// Lists whose rows the column check cannot read: a heading over several columns (the cages,
// breed, colour and mark under "Kooinummer(s) en ras, ..."), a first column without a heading,
// or total labels that run under the columns beside them. Their values are checked under their
// headings by the layout tests of their own folders; here they are checked for wrapped rows,
// margins, text over text and an empty last page.
constexpr unsigned kSpannedListChecks = kListChecks & ~kUnderHeadings;

// ---- the count lists ---------------------------------------------------------------------

// An item of the count lists' menu on the entries of every animal group; `keys` answer its
// form up to the file name, which is taken as offered.
std::string countList(LayoutShow& s, std::initializer_list<int> keys, const std::string& title) {
    s.openEntries();
    s.con().keys(keys);
    s.con().keys({Key::Enter, kShowWait, Key::Enter, Key::Esc});
    TTbe(s.app());
    return s.document(title);
}

// ---- the sales -----------------------------------------------------------------------------

// The sales records of the numbers for sale (every fourth cage, 1250.00), as the sale couplings
// keep them: put up at the show, sold on the first show day, most paid out at the cash desk.
void salesRecords(LayoutShow& s) {
    const char* const codes[] = {"1", "2", "3", "4", "5", "9999", "12345"};
    std::vector<FieldValues> records;
    for (int cage = 4; cage <= 42; cage += 4) {
        const std::string kooi = PADLEFT(std::to_string(cage < 30 ? cage : 1200 + cage), 5) + " ";
        const std::string number = PADLEFT(std::to_string(cage), 4);
        FieldValues r = {{"SAMEN", number}, {"SAMEN1", number}, {"KOOI", kooi}, {"KOOI1", kooi},
                         {"INZCD", PADLEFT(codes[(cage - 1) % 7], 5)}, {"TEKOOPGEZ", "J"}, {"TEKDATUM", "20261215"},
                         {"TEKBEDRAG", "1.50"}};
        if (cage % 8 == 0 || cage == 12) {
            for (const FieldValues::value_type& v : FieldValues{{"VERKOCHT", "J"}, {"DATUM", "20261215"},
                                                                {"KASSA", cage == 12 ? "2" : "1"}})
                r.push_back(v);
        }
        if (cage % 8 == 0)
            for (const FieldValues::value_type& v : FieldValues{{"KASBET", "J"}, {"KASDATUM", "20261216"},
                                                                {"KASBEDRAG", cage == 16 ? "1000.00" : "1125.00"}})
                r.push_back(v);
        records.push_back(r);
    }
    s.fillTable(kVrkArea, records);
}

// The sales tables open and related as "Verkoop volgsysteem" leaves them, the price rules of
// the show: commission 10 % on the seller, rounded to 0.50.
void openSales(LayoutShow& s) {
    salesRecords(s);
    App& app = s.app();
    app.show.mm_VrkPrijsSysteem = "V";
    app.show.mm_VrkPrijsProvisie = Rate::whole(10);
    app.show.mm_VrkPrijsAfronden = Money::cents(50);
    ASSERT_TRUE(openSalesTables(app));
    ASSERT_TRUE(app.db.area(kCatArea).setOrder(kCatByCage).ok());
    TThRelatie(app, 1);
}

// A sales list: its form answered by `keys`, the document as offered, where it went.
std::string salesList(LayoutShow& s, std::initializer_list<int> keys, void (*routine)(App&), const std::string& title) {
    openSales(s);
    s.con().keys(keys);
    s.con().keys({Key::Enter, kShowWait, Key::Enter});
    routine(s.app());
    return s.document(title);
}

// The overviews of the numbers sold per date, of every animal group.
std::string soldOverview(LayoutShow& s, void (*routine)(App&), const std::string& title) {
    openSales(s);
    s.con().keys({'D', Key::Enter, Key::Enter, Key::Enter});
    s.con().type("01,03,06,10");
    s.con().keys({Key::Enter, 'J', Key::Enter, kShowWait, Key::Enter});
    routine(s.app());
    return s.document(title);
}

// The sales tables as the sales without the tracking system have them: the entries by cage.
void openManualSales(LayoutShow& s) {
    openSales(s);
    App& app = s.app();
    ASSERT_TRUE(app.db.area(kCatArea).setOrder(kCatByBreed).ok());
    TThRelatie(app, 2);
    ASSERT_TRUE(app.db.area(kVrkArea).goTop().ok());
}

// The sale labels of `kind` ('1' for sale, '2' sold, '3' pick-up), `across` to a row.
std::string saleLabels(LayoutShow& s, int kind, const char* across, const std::string& word) {
    openManualSales(s);
    s.con().keys({Key::Enter, '2', kind});
    s.con().type("01,03,06,10");
    s.con().keys({Key::Enter});
    s.con().type(across);
    s.con().keys({Key::PgDn, 'J', Key::Enter, kShowWait, Key::Enter, kShowWait, Key::Esc, kShowWait, Key::Enter,
                  Key::Esc});
    TTha(s.app());
    return s.document("Verkoop Etiketten - " + word);
}

// ---- the catalogue -------------------------------------------------------------------------

// A catalogue line of a long name and a mark puts the mark, whole, at the right of the next
// line: a second line by design.
constexpr unsigned kCatalogueChecks = kSpannedListChecks & ~kNoWrap;

// The catalogue of `model` with the selection's defaults, from the models menu.
std::string catalogue(LayoutShow& s, int model) {
    EXPECT_TRUE(TTgOpenDbf(s.app()));
    s.con().keys({'0' + model, Key::PgDn, 'J', 'J', Key::Enter, kShowWait, Key::Enter, Key::Esc});
    TTgb(s.app());
    return s.document(catalogueTitle(model));
}

// A list of a menu of the catalogue menu (the collections, the best quartets, the X-tals): the
// menu's item and its form answered by `keys`, confirmed, the file name as offered.
std::string catalogueMenuList(LayoutShow& s, void (*menu)(App&), std::initializer_list<int> keys, const std::string& title) {
    EXPECT_TRUE(TTgOpenDbf(s.app()));
    s.con().keys(keys);
    s.con().keys({'J', Key::Enter, kShowWait, Key::Enter, Key::Esc});
    menu(s.app());
    return s.document(title);
}

// The exhibitor list of `model` of the catalogue, with the selection's defaults.
std::string exhibitorList(LayoutShow& s, int model) {
    EXPECT_TRUE(TTgOpenDbf(s.app()));
    s.con().keys({'1' + model, Key::Enter, Key::PgDn, 'J', 'J', Key::Enter, kShowWait, Key::Enter, Key::Esc});
    TTgc(s.app());
    return s.document("CAT Catalogus Inzenderslijst model " + std::to_string(model));
}

// ---- the judges' documents -----------------------------------------------------------------

// A document of the judges' menu, "Keurlijsten, brieven, kwitanties en aantallen", its item
// `item`, its form answered by `keys`.
std::string judgeDocument(LayoutShow& s, int item, std::initializer_list<int> keys, const std::string& title) {
    EXPECT_TRUE(TTeOpen(s.app()));
    EXPECT_TRUE(TTERelation(s.app()));
    s.con().keys({'4', item});
    s.con().keys(keys);
    s.con().keys({Key::Esc, Key::Esc});
    TTe(s.app());
    return s.document(title);
}

// ---- the honour prizes ----------------------------------------------------------------------

// The honour-prize tables open, with prizes awarded to the entries of the show: a federation
// prize per animal group and two money prizes, won by exhibitors of long names and places,
// some without a BIC or with a wrong IBAN. The prizes are the club 12's, the money prizes those
// of `moneyClub`.
void awardedPrizes(LayoutShow& s, const char* moneyClub = "  12") {
    App& app = s.app();
    app.show.aEpSoort[1] = {"Bondsprijs", "BP"};
    app.show.aEpSoort[3] = {"Clubprijs", "CP"};
    ASSERT_TRUE(EpOpenDbf(app));
    struct Prize {
        const char* code;
        int entry;            // the entry of the fixture: cage 1 to 42 (from cage 30 on 1230 to 1242)
        const char* amount;   // empty: not a money prize
    };
    const char* const exhibitors[] = {"    1", "    2", "    3", "    4", "    5", " 9999", "12345"};
    const Prize prizes[] = {{"  100 ", 1, ""},    {"  100A", 2, ""},       {"  101 ", 7, "1250.00"},
                            {"  102 ", 6, "25.00"}, {"  103 ", 22, "7.50"}, {"  104 ", 33, ""}};
    for (const Prize& p : prizes) {
        const bool money = *p.amount != '\0';
        const int breed = (p.entry - 1) / 7;
        const char* const groups[] = {"01", "01", "03", "06", "10", "10"};
        const std::string group = groups[breed];
        const std::string code = group + PADLEFT(std::to_string(breed + 1), 4);
        const std::string cage = PADLEFT(std::to_string(p.entry < 30 ? p.entry : 1200 + p.entry), 5) + " ";
        const int exhibitor = (p.entry - 1) % 7;
        s.append(kEpvArea, {{"EPCD", p.code}, {"NAAM", "Beste dier van de diergroep " + group}});
        s.append(kEpiArea, {{"EPCD", p.code}, {"SUBSHOWCD", exhibitor == 3 ? " 5" : " 1"}, {"GROEPCD", group},
                            {"KOOI", cage}, {"RASCD", code}, {"KLEURCD", code},
                            {"KLASCD", p.entry % 2 == 0 ? "  10" : "  11"}, {"INZCD", exhibitors[exhibitor]},
                            {"KEURMCD", exhibitor % 2 == 0 ? "  12" : "  13"}, {"TOEKEN", "J"}, {"UITKEREN", "J"},
                            {"EPSOORT", "02"}, {"SPECCD", money ? moneyClub : "  12"},
                            {"NAAM", "Beste dier van de diergroep " + group},
                            {"WAARDE", money ? "Geld" : "Beker van de vereniging"}, {"GELD", money ? "J" : "N"},
                            {"BEDRAG", money ? p.amount : "0"}});
    }
    EPRelatie(app, 2);
}

// A list of the awarded prizes: its selection answered by `keys`, confirmed, the document as
// offered.
std::string prizeList(LayoutShow& s, std::initializer_list<int> keys, void (*routine)(App&), const std::string& title) {
    awardedPrizes(s);
    s.con().keys(keys);
    s.con().keys({'J', Key::Enter, Key::Enter});
    routine(s.app());
    return s.document(title);
}

const DocumentRow kShowDocuments[] = {
    {.name = "EP lijst voor catalogus standaard",
     .make = [](LayoutShow& s) { return prizeList(s, {Key::PgDn}, EPeaa, "EP lijst voor catalogus standaard"); },
     .checks = kSpannedListChecks},
    {.name = "EP lijst voor catalogus op inzender",
     .make = [](LayoutShow& s) { return prizeList(s, {Key::PgDn}, EPeab, "EP Lijst voor catalogus op inzender"); },
     .checks = kSpannedListChecks},
    {.name = "EP lijst voor catalogus op kooinummer",
     .make = [](LayoutShow& s) { return prizeList(s, {Key::PgDn}, EPeac, "EP Lijst voor catalogus op kooinummer"); },
     .checks = kSpannedListChecks},
    {.name = "EP controlelijst ingevoerde ereprijzen",
     .make = [](LayoutShow& s) { return prizeList(s, {Key::PgDn}, EPeg, "EP Controlelijst na invoeren EP"); },
     .headings = {"Code", "Soort/groep", "Omschrijving", "Prijs", "Geld/bedrag", "Uitreiken TT", "Ingevuld",
                  "Keuzeprijs"},
     .checks = kSpannedListChecks},
    {.name = "EP fotografenlijst",
     .make = [](LayoutShow& s) {
         awardedPrizes(s);
         s.con().keys({Key::Enter, Key::Enter});
         s.con().type("100");
         s.con().keys({Key::Enter, Key::Enter});
         s.con().type("104");
         s.con().keys({Key::Enter, Key::Enter, 'J', Key::Enter, Key::Enter});
         EPee(s.app());
         return s.document("EP Fotografenlijst EP vanaf 100 tot en met 104");
     },
     .headings = {"EPnr", "Inzender", "Gegevens dier"}},
    {.name = "EP basisbestand lijst",
     .make = [](LayoutShow& s) {
         awardedPrizes(s);
         s.con().keys({Key::PgDn, 'J', Key::Enter, Key::Enter});
         EPaDA(s.app());
         return s.document("EP Basisbestand lijst");
     },
     .headings = {"Nummer", "Soort/groep", "Omschrijving", "Prijs", "Min.pred of ptn", "Uitreiken", "Geldprijs"},
     .placements = {{"100A", "Nummer"}, {"Beste dier van de diergroep 06", "Omschrijving"}}},
    {.name = "EP uitgiftelijst inzenders",
     .make = [](LayoutShow& s) {
         awardedPrizes(s);
         s.con().keys({Key::Enter, 'I', Key::Enter, Key::Enter, Key::PgDn, 'J', Key::Enter, Key::Enter});
         EPeba(s.app());
         return s.document("EP Uitgiftelijst inzenders");
     },
     .checks = kSpannedListChecks},
    {.name = "EP uitgiftelijst inzenders, contant uitbetaald",
     .make = [](LayoutShow& s) {
         awardedPrizes(s);
         s.app().show.mm_EpPerKasUitbetalen = "J";
         s.con().keys({Key::Enter, 'I', Key::Enter, Key::Enter, Key::PgDn, 'J', Key::Enter, Key::Enter});
         EPeba(s.app());
         return s.document("EP Uitgiftelijst inzenders");
     },
     .checks = kSpannedListChecks,
     .lastPageWithout = {"Code:", "Prijsnr"}},
    {.name = "EP aantallen en totaalbedrag per geldprijs",
     .make = [](LayoutShow& s) {
         awardedPrizes(s);
         s.con().keys({'C', Key::Enter, Key::PgDn, 'J', Key::Enter, Key::Enter});
         EPebc(s.app());
         return s.document("EP Lijst geldprijzen");
     },
     .checks = kSpannedListChecks},
    {.name = "EP opgave voor verenigingen",
     .make = [](LayoutShow& s) {
         // The money prizes a federation's: its list ends with their total and the show's
         // account they are paid to.
         awardedPrizes(s, "1399");
         s.append(kSpcArea, {{"SPECCD", "1399"}, {"NAAM", "Nederlandse Bond van Sierduivenliefhebbers"}});
         s.app().show.mm_cShowBank = "NL91ABNA0417164300";
         s.app().show.mm_cShowBic = "ABNANL2A";
         s.con().keys({Key::Enter, Key::Enter, 'J', Key::Enter, Key::Enter});
         EPedb(s.app());
         return s.document("EP Opgave voor verenigingen");
     },
     // The animal's description of a long breed and colour wraps under its own column.
     .checks = kSpannedListChecks & ~kNoWrap,
     .accountHolderLines = {"Uitbetalen op bank : NL91 ABNA 0417 1643 00 ten name van Kleindierenshow De Kooi 2026"}},
    {.name = "EP etiketten van winnaars",
     .make = [](LayoutShow& s) {
         awardedPrizes(s);
         s.con().keys({Key::Enter, Key::Enter});
         s.con().type("3");
         s.con().keys({Key::Enter});
         s.con().type(" 4");
         s.con().keys({Key::Enter, 'J', Key::Enter, Key::Enter});
         EPebf(s.app());
         return s.document("EP Etiketten van EP-winnaars");
     },
     .checks = kLetterChecks},
    {.name = "EP controlelijst uitbetaling geldprijzen",
     .make = [](LayoutShow& s) {
         awardedPrizes(s);
         s.con().keys({Key::Enter, 'A', Key::Enter, 'J', Key::Enter, Key::Enter});
         EPecb(s.app());
         return s.document("EP Controlelijst uitbetaling");
     },
     .headings = {"Inzender", "Kooi", "EP", "Waarde", "Bedrag", "Totaal", "Opmerkingen"},
     .checks = kSpannedListChecks},
    {.name = "Catalogus model 1", .make = [](LayoutShow& s) { return catalogue(s, 1); }, .checks = kCatalogueChecks},
    {.name = "Catalogus model 3", .make = [](LayoutShow& s) { return catalogue(s, 3); }, .checks = kCatalogueChecks},
    {.name = "Catalogus model 6", .make = [](LayoutShow& s) { return catalogue(s, 6); }, .checks = kCatalogueChecks},
    {.name = "Proefcatalogus", .make = [](LayoutShow& s) { return catalogue(s, 8); }, .checks = kCatalogueChecks},
    {.name = "Catalogus model Belgie", .make = [](LayoutShow& s) { return catalogue(s, 9); }, .checks = kCatalogueChecks},
    {.name = "Collecties teloverzicht",
     .make = [](LayoutShow& s) { return catalogueMenuList(s, TTgj, {'3', Key::PgDn}, "Collectie Teloverzicht uitgebreid"); },
     .checks = kSpannedListChecks},
    {.name = "Beste kwartet per ras",
     .make = [](LayoutShow& s) { return catalogueMenuList(s, TTgk, {'1', Key::PgDn}, "Catalogus Kwartet overzicht per ras"); },
     .checks = kSpannedListChecks},
    {.name = "Beste 5tal per diergroep",
     .make = [](LayoutShow& s) {
         return catalogueMenuList(s, TTgt, {'1', Key::Enter, '0', '0', '0', '1', Key::Enter, '0', '5', Key::PgDn},
                                  "Catalogus 5tal per diergroep");
     },
     .checks = kSpannedListChecks},
    {.name = "Inzenderslijst model 1",
     .make = [](LayoutShow& s) { return exhibitorList(s, 1); },
     .checks = kCatalogueChecks},
    {.name = "Inzenderslijst AVG proof op A5",
     .make = [](LayoutShow& s) {
         // Every exhibitor shows large fowl (KLN) and ornamental pigeons (NBS).
         s.app().show.aDiergroepBond[0] = "1";
         s.app().show.aDiergroepBond[10] = "2";
         EXPECT_TRUE(openShowTable(s.app(), kInzArea, true, 0).ok());
         WorkArea& inz = s.app().db.area(kInzArea);
         for (Status st = inz.goTop(); st.ok() && !inz.eof(); st = inz.skip(1)) {
             EXPECT_TRUE(inz.putNumber("INVOER1", 2).ok() && inz.putNumber("INVOER11", 1).ok() &&
                         inz.putText("BONDSNR2", "NB1234567").ok() && inz.commit().ok());
         }
         DBCLOSEALL(s.app());
         EXPECT_TRUE(TTgOpenDbf(s.app()));
         s.con().keys({'1'});
         // show group, animal groups, clubs, youth, sale, one list: on to the paper
         for (int field = 0; field < 6; ++field) s.con().keys({Key::Enter});
         s.con().keys({'5', Key::PgDn, 'J', 'J', Key::Enter, kShowWait, Key::Enter, Key::Esc});
         TTgc(s.app());
         return s.document("Cat Overzicht inzenders AVG proof");
     },
     .checks = kSpannedListChecks},
    {.name = "Inzenderslijst model 2",
     .make = [](LayoutShow& s) { return exhibitorList(s, 2); },
     .checks = kCatalogueChecks},
    {.name = "Keurmeesterslijst opgave per kleur",
     .make = [](LayoutShow& s) {
         EXPECT_TRUE(TTgOpenDbf(s.app()));
         s.con().keys({'2', Key::PgDn, 'J', Key::Enter, kShowWait, Key::Enter, Key::Esc});
         TTgd(s.app());
         return s.document("Catalogus Keurmeesterslijst opgave per kleur");
     },
     .checks = kCatalogueChecks},
    {.name = "Aantallen per ras",
     .make = [](LayoutShow& s) {
         return countList(s, {'1', Key::Enter, 'Z', Key::Enter, Key::Enter, 'J', 'J'},
                          "Inschrijving Aantallen per showgroep per ras zonder varieteiten");
     },
     .checks = kSpannedListChecks},
    {.name = "Aantallen per ras en kleur",
     .make = [](LayoutShow& s) {
         return countList(s, {'2', Key::Enter, Key::Enter, 'J', 'J'}, "Inschrijving Aantallen per showgroep per ras en kleur");
     },
     .checks = kSpannedListChecks},
    {.name = "Aantallen per ras, kleur en klasse",
     .make = [](LayoutShow& s) {
         return countList(s, {'3', Key::Enter, Key::Enter, 'J', 'J'},
                          "Inschrijving Aantallen per showgroep per ras per kleur en klasse");
     },
     .checks = kSpannedListChecks},
    {.name = "Attentielijst kooien voor opbouwen",
     .make = [](LayoutShow& s) {
         return countList(s, {'6', Key::Enter, 'J', 'J'}, "Kooienlijst - attentielijst voor opbouwen");
     },
     .checks = kSpannedListChecks},
    {.name = "Attentielijst koppels",
     .make = [](LayoutShow& s) {
         // Two entries of a pairs class, the second sold together with the first.
         s.fillTable(kKlasArea, {{{"KLASCD", "  12"}, {"KLAS", "koppel oud"}, {"KLASKORT", "K"}, {"EXTRA", "K"}}});
         s.fillTable(kCatArea, {{{"KOOI", " 1301 "}, {"SUBSHOWCD", " 1"}, {"RASCD", "03   3"}, {"KLEURCD", "03   3"},
                                 {"KLASCD", "  12"}, {"INZCD", "    1"}, {"NUMMER", "  43"}, {"KEURMCD", "  12"}},
                                {{"KOOI", " 1302 "}, {"SUBSHOWCD", " 1"}, {"RASCD", "03   3"}, {"KLEURCD", "03   3"},
                                 {"KLASCD", "  12"}, {"INZCD", "    2"}, {"NUMMER", "  44"}, {"KEURMCD", "  12"}}});
         return countList(s, {'7', Key::Enter, Key::Enter, 'J', 'J'}, "Kooienlijst - koppels");
     },
     .checks = kSpannedListChecks},
    {.name = "Totalen diergroepen per showgroep",
     .make = [](LayoutShow& s) {
         return countList(s, {'8', Key::Enter}, "Inschrijving totalen diergroepen per showgroep");
     },
     .checks = kSpannedListChecks},
    {.name = "Aantallen per inzender",
     .make = [](LayoutShow& s) { return countList(s, {'9', Key::PgDn, 'J'}, "Inschrijving Aantallen per inzender"); },
     .checks = kSpannedListChecks},
    {.name = "Keurlijsten",
     .make = [](LayoutShow& s) {
         return judgeDocument(s, '1', {Key::PgDn, 'J', Key::Enter, kShowWait, Key::Enter},
                              "Keuring Keurmeesters keurlijsten");
     },
     .checks = kSpannedListChecks,
     // the last judge's header, in any of the judges' languages
     .lastPageWithout = {"Keurlijst:", "Name:", "Code:", "Kode:"}},
    {.name = "Keurlijsten na de jaarafsluiting van een show met het jaartal in de naam",
     .make = [](LayoutShow& s) {
         nameWithItsYear(s, "2027");
         return judgeDocument(s, '1', {Key::PgDn, 'J', Key::Enter, kShowWait, Key::Enter},
                              "Keuring Keurmeesters keurlijsten");
     },
     .checks = kSpannedListChecks,
     .lastPageWithout = {"Keurlijst:", "Name:", "Code:", "Kode:"}},
    {.name = "Kwitanties keurmeesters",
     .make = [](LayoutShow& s) {
         return judgeDocument(s, '5', {Key::Enter, Key::PgDn, 'J', Key::Enter, kShowWait, Key::Enter},
                              "Keuring Keurmeesters kwitanties");
     },
     .checks = kSpannedListChecks},
    {.name = "Keurmeesters aantallen per ras",
     .make = [](LayoutShow& s) {
         return judgeDocument(s, '7', {Key::PgDn, 'J', Key::Enter, kShowWait, Key::Enter},
                              "Keuring Keurmeesters aantallen per ras");
     },
     .checks = kSpannedListChecks},
    {.name = "Keurmeesters aantallen per ras en kleur",
     .make = [](LayoutShow& s) {
         return judgeDocument(s, '8', {Key::PgDn, 'J', Key::Enter, kShowWait, Key::Enter},
                              "Keuring Keurmeesters aantallen per ras en kleur");
     },
     .checks = kSpannedListChecks},
    {.name = "Brieven keurmeesters",
     .make = [](LayoutShow& s) {
         return judgeDocument(s, '4', {Key::PgDn, 'J', Key::Enter, kShowWait, Key::Enter, Key::Enter},
                              "Keuring Keurmeesters brieven");
     },
     .checks = kLetterChecks},
    {.name = "Kooienlijst 1",
     .make = [](LayoutShow& s) {
         return countList(s, {'4', Key::Enter, Key::Enter, 'J', 'J'}, "Kooienlijst - Kooienlijst 1 gecomprimeerd");
     },
     .headings = {"Kooi", "Vanaf ras", "Kooi", "Tot en met ras", "Kooimaat", "Aantal"},
     .checks = kSpannedListChecks},
    {.name = "Kooienlijst 2",
     .make = [](LayoutShow& s) {
         return countList(s, {'5', 'D', Key::PgDn, 'J', 'J'}, "Kooienlijst - Kooienlijst 2 per kooimaat en specificatie");
     },
     .headings = {"Kooimaat", "ENKEL", "TRIO", "TOOM", "PAAR", "K", "VOL", "NVT", "TOTAAL"}},
    {.name = "Verkoopkaarten",
     .make = [](LayoutShow& s) {
         openSales(s);
         s.con().keys({'K', Key::Enter, 'J', Key::Enter, Key::Enter, Key::Enter});
         TThvaa(s.app());
         return s.document("Verkoop Verkoopkaarten 1");
     },
     .checks = kCardChecks,
     .cards = {.first = "TE", .across = 2, .down = 1, .topMm = 4, .bottomMm = 4}},
    {.name = "Controlelijst te koop gezette nummers - info dieren",
     .make = [](LayoutShow& s) {
         return salesList(s, {Key::Enter, Key::Enter, 'J', Key::Enter, 'J'}, TThvbb,
                          "Verkoop Controlelijst te koop gezette nummers - info dieren");
     },
     .headings = {"Datum", "Kooinummer(s) en ras, kleur en merk (van 1e kooinummer)", "Bruto", "Netto", "Kosten"},
     .checks = kSpannedListChecks},
    {.name = "Controlelijst te koop gezette nummers - info inzenders",
     .make = [](LayoutShow& s) {
         return salesList(s, {Key::Enter, Key::Enter, 'A', Key::Enter, 'J'}, TThvbc,
                          "Verkoop Controlelijst te koop gezette nummers - info inzenders");
     },
     .headings = {"Datum", "Inzender (code) / Kooinummer(s) en ras, kleur en merk (van 1e kooinummer)", "Bruto",
                  "Netto", "Kosten"},
     .checks = kSpannedListChecks},
    {.name = "Lijst per kas uitbetaalde verkochte nummers - info dieren",
     .make = [](LayoutShow& s) {
         return salesList(s, {Key::Enter, Key::Enter, 'J'}, TThvdd,
                          "Verkoop Lijst per kas uitbetaalde verkochte nummers - info dieren");
     },
     .headings = {"Datum", "Kooinummer(s) en ras, kleur en merk (van 1e kooinummer)", "Bruto", "Uitbetaald",
                  "Verschil"},
     .checks = kSpannedListChecks},
    {.name = "Lijst per kas uitbetaalde verkochte nummers - info inzenders",
     .make = [](LayoutShow& s) {
         return salesList(s, {Key::Enter, Key::Enter, Key::Enter, 'J'}, TThvde,
                          "Verkoop Lijst per kas uitbetaalde verkochte nummers - info inzenders");
     },
     .headings = {"Datum", "Inzender (code) / Kooinummer(s) en ras, kleur en merk (van 1e kooinummer)", "Bruto",
                  "Uitbetaald", "Verschil"},
     .checks = kSpannedListChecks},
    {.name = "Lijst ontbrekende banknummers",
     .make = [](LayoutShow& s) {
         return salesList(s, {'A', Key::Enter, 'J', Key::Enter, 'J'}, TThvdf, "Verkoop Lijst ontbrekende banknummers");
     },
     .checks = kSpannedListChecks},
    {.name = "Uitbetaling - overzicht met banknummers",
     .make = [](LayoutShow& s) {
         return salesList(s, {'M', Key::Enter, Key::Enter, 'J'}, tthvdg, "Verkoop Uitbetaling - overzicht met banknummers");
     },
     .checks = kSpannedListChecks},
    {.name = "Verkoopformulieren",
     .make = [](LayoutShow& s) {
         openManualSales(s);
         s.con().keys({Key::Enter, '1'});  // the menu's note: for sales without the tracking system
         s.con().type("K");
         s.con().keys({Key::Enter});
         s.con().type("01,03,06,10");
         s.con().keys({Key::PgDn, 'J', Key::Enter, kShowWait, Key::Enter, kShowWait, Key::Enter, Key::Esc});
         TTha(s.app());
         return s.document("Verkoop Verkoopformulieren");
     },
     .checks = kLetterChecks},
    {.name = "Verkoopetiketten te koop, 2 naast elkaar",
     .make = [](LayoutShow& s) { return saleLabels(s, '1', "2", "te koop"); },
     .checks = kLabelChecks,
     .cards = {.first = "TE", .across = 2, .down = 7, .topMm = 4, .bottomMm = 4}},
    {.name = "Verkoopetiketten verkocht, 3 naast elkaar",
     .make = [](LayoutShow& s) { return saleLabels(s, '2', "3", "verkocht"); },
     .checks = kLabelChecks,
     .cards = {.first = "VERKOCHT", .across = 3, .down = 7, .topMm = 4, .bottomMm = 4}},
    {.name = "Lijst voor op de website",
     .make = [](LayoutShow& s) {
         openManualSales(s);
         s.con().type("01,03,06,10");
         s.con().keys({Key::PgDn, 'J', 'J', Key::Enter, kShowWait, Key::Enter});
         TThc(s.app());
         return s.document("Verkoop Lijst voor op de website");
     },
     .checks = kSpannedListChecks},
    {.name = "Totaaloverzicht verkoop",
     .make = [](LayoutShow& s) { return salesList(s, {'W', Key::Enter, 'J'}, TThvea, "Verkoop Totaaloverzicht"); },
     .headings = {"Kleindierliefhebbers NL", "Sierduivenbond", "Totaal", "Aantal"},
     .checks = kSpannedListChecks},
    {.name = "Totaaloverzicht verkoop op datum",
     .make = [](LayoutShow& s) { return soldOverview(s, TThveb, "Verkoop Totaaloverzicht verkocht"); },
     .headings = {"Verkocht", "Kassa", "Diergroep", "Aantal", "Netto", "Provisie", "Bruto"},
     .checks = kSpannedListChecks},
    {.name = "Totaaloverzicht verkoop op datum met specificatie",
     .make = [](LayoutShow& s) { return soldOverview(s, tthvec, "Verkoop Totaaloverzicht verkocht met specificatie"); },
     .headings = {"Verkocht", "Kassa", "Kooi 1", "Kooi 2", "Kooi 3", "Ras", "Kleur", "Klasse", "Te koop gezet", "Netto",
                  "Bruto", "Totaal"},
     .checks = kSpannedListChecks},
};

TEST(ShowDocuments, ReadRightAsPrinted) { checkDocumentRows(kShowDocuments); }
TEST(ShowDocuments, ReadRightForAShowAsItComes) { checkDocumentRows(kShowDocuments, ShowKind::asItComes); }
TEST(ShowDocuments, NameTheShowWithItsYearAfterTheYearEnd) {
    checkDocumentRows(rowsNamed(kShowDocuments, {"Kwitanties keurmeesters", "Brieven keurmeesters", "Verkoopformulieren",
                                                 "Collecties teloverzicht", "Beste kwartet per ras",
                                                 "Beste 5tal per diergroep", "EP opgave voor verenigingen"}),
                      ShowKind::afterTheYearEnd);
}

}  // namespace
}  // namespace zandor::layouttest
