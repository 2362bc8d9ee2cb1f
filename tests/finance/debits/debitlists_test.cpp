// The lists and the BIC fill of the debit preparation: the faults the control list finds on an
// item, the control list and the e-mail addresses as a word processor shows them, and which
// members the BIC fill changes.
#include <filesystem>

#include <gmock/gmock.h>

#include "debits_fixture.hpp"
#include "platform/text/cp850.hpp"
#include "platform/zandor/tablekit/debitrules.hpp"
#include "support/failing_call.hpp"
#include "support/libreoffice.hpp"
#include "support/screen_picture.hpp"

namespace zandor::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// ---- the checks of one item -------------------------------------------------------------

TEST(DebitControlFaults, EachFaultOfAnItemIsNamedInTheOrderOfTheChecks) {
    const Date today = Date::fromYmd(2026, 12, 16);
    const DebitControlItem good{.mandateKind = "D",
                                .mandateDate = today - 10,
                                .balance = Money::euros(30),
                                .amount = Money::euros(30),
                                .account = kGoodIban,
                                .bic = "ABNANL2A",
                                .mandate = "124-20261206",
                                .name = "Jansen, P."};
    // Where the maximum is set, with the amount, so that the user can act on it.
    const auto abovePerItem = [](const char* limit) {
        return "Incassobedrag is groter dan maximum per post (" + "\u20ac "_cp + limit +
               ", in te stellen bij Instelling show, Show/secretaris: Maximum bedrag per post). ";
    };
    struct Case {
        const char* what;
        std::function<void(DebitControlItem&)> change;
        std::string faults;
        int maxPerItem = 100;
    };
    const Case cases[] = {
        {"a good item", [](DebitControlItem&) {}, ""},
        {"one-off mandate", [](DebitControlItem& i) { i.mandateKind = "E"; }, ""},
        {"no mandate, nor its checks", [](DebitControlItem& i) { i.mandateKind = "N"; i.balance = Money(); i.mandateDate = {}; },
         "Geen machtiging aanwezig. "},
        {"blank mandate", [](DebitControlItem& i) { i.mandateKind = " "; }, "Geen machtiging aanwezig. "},
        {"old mandate J", [](DebitControlItem& i) { i.mandateKind = "J"; }, "Geen machtiging aanwezig. "},
        {"nothing open, nothing to collect", [](DebitControlItem& i) { i.balance = Money(); i.amount = Money(); },
         "Nul of negatief bedrag! "},
        {"paid too much", [](DebitControlItem& i) { i.balance = Money::euros(-5); }, "Nul of negatief bedrag! "},
        {"no amount", [](DebitControlItem& i) { i.amount = Money(); }, "Geen incassobedrag ingevuld. "},
        {"the open balance exactly", [](DebitControlItem& i) { i.amount = i.balance; }, ""},
        {"one cent too much", [](DebitControlItem& i) { i.amount = Money::cents(3001); }, "Te hoog incassobedrag ingevuld. "},
        {"no mandate date", [](DebitControlItem& i) { i.mandateDate = {}; }, "Geen datum verstrekking machtiging ingevuld. "},
        {"signed today", [&](DebitControlItem& i) { i.mandateDate = today; }, ""},
        {"signed tomorrow (kept out of the file)", [&](DebitControlItem& i) { i.mandateDate = today + 1; },
         "Datum machtiging ligt in de toekomst (wordt niet verwerkt). "},
        {"the largest amount per item", [](DebitControlItem& i) { i.balance = i.amount = Money::euros(100); }, ""},
        {"above it", [](DebitControlItem& i) { i.balance = Money::euros(200); i.amount = Money::cents(10001); },
         abovePerItem("100")},
        {"no largest amount set", [](DebitControlItem&) {}, abovePerItem("0"), 0},
        {"no account", [](DebitControlItem& i) { i.account = ""; }, "Geen banknummer ingevuld. "},
        {"Dutch IBAN, wrong check digits", [](DebitControlItem& i) { i.account = "NL00ABNA0417164300"; }, "Fout banknummer. "},
        {"NL and 15 characters", [](DebitControlItem& i) { i.account = "NL91ABNA041716430"; }, "Fout SEPA banknummer. "},
        {"good old number", [](DebitControlItem& i) { i.account = "123456789"; },
         "Geen SEPA banknummer. (Wel goed oud banknummer.) "},
        {"wrong old number", [](DebitControlItem& i) { i.account = "123456788"; },
         "Geen SEPA banknummer. (Fout oud banknummer.) "},
        {"good old number of ten digits", [](DebitControlItem& i) { i.account = "0417164300"; },
         "Fout SEPA banknummer ingevuld (minimaal 15 tekens). (Wel goed oud banknummer. ) "},
        {"fourteen characters, not Dutch", [](DebitControlItem& i) { i.account = "DE123456789012"; },
         "Fout SEPA banknummer ingevuld (minimaal 15 tekens). (Fout oud banknummer. ) "},
        {"Belgian IBAN", [](DebitControlItem& i) { i.account = "BE68539007547034"; }, ""},
        {"German IBAN, wrong check digits", [](DebitControlItem& i) { i.account = "DE00370400440532013000"; },
         "Fout banknummer. "},
        // The banks take a debtor by the IBAN alone: the file names his bank as not given.
        {"no BIC", [](DebitControlItem& i) { i.bic = "           "; }, ""},
        {"no BIC, foreign IBAN", [](DebitControlItem& i) { i.bic = ""; i.account = "BE21001234567803"; }, ""},
        {"a BIC of the wrong form (the file would be refused)", [](DebitControlItem& i) { i.bic = "ABN"; },
         "BIC onjuist. "},
        {"no mandate identifier", [](DebitControlItem& i) { i.mandate = ""; }, "Mandaat niet ingevuld. "},
        {"a mandate identifier with a character a bank refuses", [](DebitControlItem& i) { i.mandate = "A&B//1/<x>"; },
         "Mandaat ongeldig voor de bank (het teken &). "},
        {"a mandate identifier with //", [](DebitControlItem& i) { i.mandate = "M//1"; },
         "Mandaat ongeldig voor de bank (twee / achter elkaar). "},
        {"a name without a letter or digit the bank takes (the file would name no debtor)",
         [](DebitControlItem& i) { i.name = "***, <>"; }, "Naam zonder letters of cijfers. "},
        {"several faults on one line",
         [&](DebitControlItem& i) {
             i.mandateKind = "E";
             i.balance = Money::euros(200);
             i.amount = Money::euros(150);
             i.mandateDate = today + 1;
             i.account = "";
             i.bic = "";
         },
         "Datum machtiging ligt in de toekomst (wordt niet verwerkt). " + abovePerItem("100") +
             "Geen banknummer ingevuld. "},
    };
    for (const Case& c : cases) {
        DebitControlItem item = good;
        c.change(item);
        EXPECT_EQ(debitControlFaults(item, today, Money::euros(c.maxPerItem)), c.faults) << c.what;
    }
}

// ---- the control list, the e-mail addresses and the BIC fill ----------------------------

class DebitLists : public DebitTest {
protected:
    void SetUp() override {
        DebitTest::SetUp();
        tekst = folder + "/tekst/";
        std::filesystem::create_directories(tekst);
        std::filesystem::create_directories(app().folders.cMapTemp);
        app().user.m_map_tekst = tekst;
        app().show.mm_cShowJaar = "2026";
        app().show.mm_cShowPlaats = "Ede";
        app().show.mm_nShowIncMaxBedrag = 5000;
        app().show.mm_nShowIncMaxPosten = 300;
        app().show.mm_nShowIncMaxPerPost = 100;
        testsupport::appendRecord(app(), kSpcArea, {{"SPECCD", "  12"}, {"NAAM", "De Hoenders"}});
    }
    // A member with a complete recurring mandate, with `more` on top.
    void mandate(const char* code, const char* name, testsupport::FieldValues more) {
        testsupport::FieldValues values = {{"INZCD", code},       {"NAAM", name},          {"INCMACHT", "D"},
                                           {"INCDATUM", "20260101"}, {"BGNR", kGoodIban}, {"BIC", "ABNANL2A"},
                                           {"MANDAAT", std::string(code) + "-20260101"}};
        for (auto& v : more) {
            auto same = std::find_if(values.begin(), values.end(), [&](const auto& w) { return w.first == v.first; });
            if (same != values.end()) same->second = v.second;
            else values.push_back(v);
        }
        member(values);
    }
    // Through the preparation menu: item `item`, the form, "Ja", then `after`, leaving the menu.
    void prepare(const char* item, std::initializer_list<std::string_view> values, std::initializer_list<int> after) {
        con().type(item);
        fields(values);
        con().keys({'J'});
        con().keys(after);
        con().keys({Key::Esc});
        GRBaca(app());
    }
    // The document made under `title`, kept under another name.
    std::string keep(const std::string& title, const std::string& as) {
        const std::string kept = tekst + as + ".rtf";
        std::filesystem::rename(tekst + "A_" + title + ".rtf", kept);
        return kept;
    }
    bool made(const std::string& title) { return std::filesystem::exists(tekst + "A_" + title + ".rtf"); }
    std::string tekst;
};

const std::string kControlListTitle = "INC controlelijst incasso";
const std::string kMailListTitle = "INC E-mailadressen voor aankondiging incasso";

// Where `text` stands in `doc`, for the order of the lines.
std::size_t placeOf(const std::string& doc, std::string_view text) {
    const std::size_t pos = doc.find(text);
    EXPECT_NE(pos, std::string::npos) << text;
    return pos;
}

// The value after a label of the closing block (the tab shows as blanks).
std::string valueAfter(const std::string& doc, const std::string& label) {
    const std::size_t pos = doc.find(label);
    if (pos == std::string::npos) return "(" + label + " ontbreekt)";
    const std::size_t from = doc.find_first_not_of(' ', pos + label.size());
    return doc.substr(from, doc.find('\n', from) - from);
}

TEST_F(DebitLists, TheControlListShowsEveryItemWithItsFaultsAndTheTotals) {
    mandate("    1", "Aalbers", {{"JEUGD", "J"}, {"PLAATS", "Ede"}, {"POSTCD", "9000AA"}, {"SPC1", "  12"}});
    mandate("    2", "Berg", {{"INCMACHT", "E"}, {"BIC", "ABN"}, {"POSTCD", "1000AA"}, {"SPC3", "  12"}});
    mandate("    3", "Cornelis", {{"INCMACHT", "N"}, {"POSTCD", "5000AA"}});
    mandate("    4", "Dirksen", {{"INCAANTAL", "2"}, {"POSTCD", "2000AA"}, {"SPC4", "0012"}});
    feeRecord({{"INZCD", "    1"}, {"NAAM", "AALBER"}, {"TOTAAL", "30.00"}, {"BETAALD", "5.00"}, {"INCSTATUS", "S"},
               {"INCBEDRAG", "25.00"}});
    feeRecord({{"INZCD", "    2"}, {"NAAM", "BERG"}, {"TOTAAL", "12.50"}, {"INCSTATUS", "S"}, {"INCBEDRAG", "12.50"}});
    feeRecord({{"INZCD", "    3"}, {"NAAM", "CORNEL"}, {"TOTAAL", "8.00"}, {"INCSTATUS", "S"}, {"INCBEDRAG", "8.00"}});
    feeRecord({{"INZCD", "    4"}, {"NAAM", "DIRKSE"}, {"TOTAAL", "40.00"}, {"ONVERWERK", "10.00"}});
    prepare("3", {"N", "A", "G"}, {Key::Enter, Key::Enter});
    const std::string selected = keep(kControlListTitle, "selected");
    app().show.mm_cShowBic = "";
    app().show.mm_cShowIncVergunning = "";
    app().show.mm_cShowBank = "NL00ABNA0417164300";
    app().show.mm_cShowPlaats = "";
    prepare("3", {"P", "E", "A", "12"}, {Key::Enter, Key::Enter});
    const std::string club = keep(kControlListTitle, "club");
    const auto docs = testsupport::readDocuments({selected, club});
    for (const auto& doc : docs) ASSERT_TRUE(doc.opened) << doc.problem;
    const std::string& s = docs[0].text;
    EXPECT_TRUE(docs[0].pageSizes[0].is(testsupport::PageSize::A4Portrait())) << docs[0].pageSizes[0];
    EXPECT_THAT(s, HasSubstr("Controle-overzicht incasso"));
    EXPECT_THAT(s, HasSubstr("Kleindiervereniging 2026 te Ede"));
    // The selected items by name; the youth member's code with its J; each fault line under its item.
    EXPECT_LT(placeOf(s, "1J"), placeOf(s, "Berg"));
    EXPECT_LT(placeOf(s, "Berg"), placeOf(s, "Cornelis"));
    EXPECT_THAT(s, Not(HasSubstr("Dirksen")));
    EXPECT_THAT(s, HasSubstr("25.00"));
    EXPECT_THAT(s, HasSubstr("Doorlopend 1e"));
    EXPECT_LT(placeOf(s, "Eenmalig"), placeOf(s, "*** BIC onjuist."));
    EXPECT_LT(placeOf(s, "*** BIC onjuist."), placeOf(s, "Cornelis"));
    EXPECT_LT(placeOf(s, "Geen\n"), placeOf(s, "*** Geen machtiging aanwezig."));
    // The closing block: one good item, two faulty ones.
    EXPECT_EQ(valueAfter(s, "Opdrachtgever: "), "Kleindiervereniging te Ede");
    EXPECT_EQ(valueAfter(s, "Bank : "), "NL91 ABNA 0417 1643 00");
    EXPECT_EQ(valueAfter(s, "Totaalbedrag van de goede posten van saldo: "), "\u20ac 25.00");
    EXPECT_EQ(valueAfter(s, "Totaalbedrag van de goede posten van incasso: "), "\u20ac 25.00");
    EXPECT_EQ(valueAfter(s, "Totaal aantal goede posten: "), "1");
    EXPECT_EQ(valueAfter(s, "Totaalbedrag van de foute posten van incasso: "), "\u20ac 20.50");
    EXPECT_EQ(valueAfter(s, "Totaal aantal foute posten: "), "2");
    EXPECT_EQ(valueAfter(s, "Vergunning: "), "NL69ZZZ123456780000");
    EXPECT_EQ(valueAfter(s, "Maximum bedrag volgens vergunning: "), "\u20ac 5000");
    EXPECT_EQ(valueAfter(s, "Maximum posten volgens vergunning: "), "300");
    EXPECT_EQ(valueAfter(s, "Maximum per post volgens vergunning: "), "\u20ac 100");
    EXPECT_THAT(s, HasSubstr("De foute posten worden niet ge\u00efncasseerd"));
    EXPECT_THAT(s, Not(HasSubstr("alsnog doen")));
    // Every amount of the closing block starts at the same place, the bold one too.
    std::vector<double> euros;
    for (const auto& line : docs[0].lines[0])
        if (line.text.rfind("\u20ac", 0) == 0) euros.push_back(line.area.left);
    ASSERT_EQ(euros.size(), 5u);
    for (double left : euros) EXPECT_NEAR(left, euros[0], 0.5);
    // One club, every item of its members, by their postcodes; what the show lacks is said.
    const std::string& c = docs[1].text;
    EXPECT_LT(placeOf(c, "Berg"), placeOf(c, "Dirksen"));
    EXPECT_LT(placeOf(c, "Dirksen"), placeOf(c, "1J"));
    EXPECT_THAT(c, Not(HasSubstr("Cornelis")));
    EXPECT_THAT(c, HasSubstr("Doorlopend\n"));  // two collections made: not the first
    EXPECT_THAT(c, HasSubstr("*** Geen incassobedrag ingevuld."));
    EXPECT_THAT(c, HasSubstr("Geen BIC van de show ingevuld, alsnog doen."));
    EXPECT_THAT(c, HasSubstr("Geen incassovergunning ingevuld, alsnog doen."));
    EXPECT_THAT(c, HasSubstr("Ongeldig banknummer van de show ingevuld, alsnog doen."));
    EXPECT_THAT(c, HasSubstr("Geen plaats van de show ingevuld, alsnog doen."));
    EXPECT_EQ(valueAfter(c, "Opdrachtgever: "), "Kleindiervereniging");  // no "te" without a place
    EXPECT_THAT(c, Not(HasSubstr("Geen banknummer van de show")));
    EXPECT_THAT(c, Not(HasSubstr("Vergunning:")));
    // The fee table in its own orders again, its temporary order gone.
    EXPECT_EQ(app().db.area(kFinArea).orderCount(), 2);
    EXPECT_FALSE(app().db.area(kFinArea).fileLocked());
}

// Esc during the run: the document is closed whole with what was written so far. The list
// holds the fees, so Esc stops it at once, without the question that would stand under its
// hold.
TEST_F(DebitLists, ABrokenOffControlListIsAWholeDocument) {
    mandate("    1", "Aalbers", {});
    feeRecord({{"INZCD", "    1"}, {"TOTAAL", "30.00"}, {"INCSTATUS", "S"}, {"INCBEDRAG", "30.00"}});
    app().user.m_LockBestand = Session::ja;
    con().keysOnlyForWaits(false);
    prepare("3", {"N", "A", "G"}, {Key::Enter, Key::Esc, Key::Enter});  // held: Esc stops it at once
    EXPECT_FALSE(con().showed("Wilt u stoppen met afdrukken controlelijst"));
    EXPECT_TRUE(con().showedReading("Afgebroken: het bestand A_" + kControlListTitle + ".rtf bevat de incassoposten tot"));
    ASSERT_TRUE(made(kControlListTitle));
    const auto docs = testsupport::readDocuments({tekst + "A_" + kControlListTitle + ".rtf"});
    ASSERT_TRUE(docs[0].opened) << docs[0].problem;
    EXPECT_THAT(docs[0].text, Not(HasSubstr("Opdrachtgever")));
    EXPECT_FALSE(app().db.area(kFinArea).fileLocked());
}

// With the setting to lock, a list whose table another workstation holds is not made, and the
// user is told which table is in use.
TEST_F(DebitLists, AListWhoseTableIsHeldIsNotMadeAndTheTableIsNamed) {
    mandate("    1", "Aalbers", {{"EMAIL", "a@example.nl"}});
    feeRecord({{"INZCD", "    1"}, {"TOTAAL", "30.00"}, {"INCSTATUS", "S"}, {"INCBEDRAG", "30.00"}});
    app().user.m_LockBestand = Session::ja;
    struct Case {
        const char* item;
        std::initializer_list<std::string_view> values;
        int held;
        const char* told;
        const std::string& title;
    };
    const Case cases[] = {
        {"3", {"N", "A", "G"}, kFinArea, "Het bestand Inschrijfgelden is in gebruik", kControlListTitle},
        {"5", {"J"}, kInzArea, "Het bestand Inzenders is in gebruik", kMailListTitle},
    };
    for (const Case& c : cases) {
        const auto other = holding(c.held);
        prepare(c.item, c.values, {Key::Enter, Key::Enter});  // the name asked, then the lock refused
        EXPECT_TRUE(con().showed(c.told)) << c.item;
        EXPECT_FALSE(made(c.title)) << c.item;
    }
}

TEST_F(DebitLists, TheControlListFormRefusesAnEmptyOrUnknownClub) {
    for (const char* typed : {"", "77"}) {
        con().type("3");
        fields({"N", "E", "G", typed});
        con().keys({Key::Esc, Key::Esc});
        GRBaca(app());
    }
    EXPECT_TRUE(con().showed("Vul de code van de vereniging in"));
    EXPECT_TRUE(con().showed("77"));
    EXPECT_FALSE(made(kControlListTitle));
}

TEST_F(DebitLists, TheMailListHoldsTheAddressesOfTheSelectedCompleteItemsByName) {
    const auto withFee = [&](const char* code, const char* name, const char* status, testsupport::FieldValues more) {
        mandate(code, name, more);
        feeRecord({{"INZCD", code}, {"NAAM", name}, {"TOTAAL", "20.00"}, {"INCSTATUS", status}, {"INCBEDRAG", "20.00"}});
    };
    withFee("    1", "Zwart", "S", {{"EMAIL", "  zwart@example.nl  "}});
    withFee("    2", "Appel", "S ", {{"EMAIL", "appel@example.nl"}});
    withFee("    3", "Mol", "S", {});                                                // no address
    withFee("    4", "Kok", "S", {{"EMAIL", "kok@example.nl"}, {"BIC", "ABN"}});     // not complete
    withFee("    5", "Bos", "Vd", {{"EMAIL", "bos@example.nl"}});
    withFee("    6", "Ree", "", {{"EMAIL", "ree@example.nl"}});
    withFee("    7", "Vos", "XX", {{"EMAIL", "vos@example.nl"}});
    prepare("5", {"J"}, {Key::Enter, Key::Enter, Key::Enter});  // the name, where it went, the item left out
    const std::string list = keep(kMailListTitle, "list");
    EXPECT_TRUE(con().showedTogether("hun adressen ontbreken:", "Let op"));
    EXPECT_TRUE(con().showed("4 Kok: BIC onjuist."));
    // Nothing selected: a document without addresses.
    WorkArea& fin = app().db.area(kFinArea);
    ASSERT_TRUE(fin.goTo(1).ok() && fin.lockRecord(1).ok() && fin.putText("INCSTATUS", "").ok());
    ASSERT_TRUE(fin.goTo(2).ok() && fin.lockRecord(2).ok() && fin.putText("INCSTATUS", "").ok());
    ASSERT_TRUE(fin.commit().ok() && fin.unlock().ok());
    prepare("5", {"J"}, {Key::Enter, Key::Enter, Key::Enter});  // Kok is named again
    const std::string empty = keep(kMailListTitle, "empty");
    // "N": no document.
    prepare("5", {"N"}, {});
    EXPECT_FALSE(made(kMailListTitle));
    const auto docs = testsupport::readDocuments({list, empty});
    for (const auto& doc : docs) ASSERT_TRUE(doc.opened) << doc.problem;
    EXPECT_TRUE(docs[0].pageSizes[0].is(testsupport::PageSize::A4Landscape())) << docs[0].pageSizes[0];
    EXPECT_THAT(docs[0].text, HasSubstr("appel@example.nl; zwart@example.nl;"));
    for (const char* left : {"kok@", "bos@", "ree@", "vos@"}) EXPECT_THAT(docs[0].text, Not(HasSubstr(left)));
    EXPECT_THAT(docs[1].text, Not(HasSubstr("@")));
}

// The disk refuses the document's writes: the user is told it was not made, and no part of it
// is left.
TEST_F(DebitLists, AMailListWhoseWriteFailsIsToldAndLeavesNoDocument) {
    mandate("    1", "Aalbers", {{"EMAIL", "a@example.nl"}});
    feeRecord({{"INZCD", "    1"}, {"TOTAAL", "30.00"}, {"INCSTATUS", "S"}, {"INCBEDRAG", "30.00"}});
    testsupport::DoorStation<testsupport::RecordingConsole> full(folder);
    activateShow(full.app, 'A');
    ASSERT_TRUE(GRBaOpenDbf(full.app));
    full.app.user.m_map_tekst = tekst;
    testsupport::failNthWrite(full.io, testsupport::pathHolds("E-mailadressen"));
    full.con.keysOnlyForWaits();
    full.con.type("5J");
    full.con.keys({Key::Enter, 'J', Key::Enter, Key::Enter, Key::Esc});  // the form, the name, the message
    GRBaca(full.app);
    // Named once by its name, with the cause; the box breaks the sentence before "gemaakt".
    EXPECT_TRUE(full.con.showed("Het bestand A_INC E-mailadressen voor aankondiging incasso.rtf is niet")) << full.con.snapshot();
    EXPECT_TRUE(full.con.showed("Dat bestand kon niet worden geschreven: de schijf of het netwerk")) << full.con.snapshot();
    EXPECT_EQ(full.con.pendingKeys(), 0u);
    EXPECT_FALSE(made(kMailListTitle));
    EXPECT_TRUE(std::filesystem::is_empty(tekst));
}

TEST_F(DebitLists, TheBicFillFillsOnlyEmptyBicsOfDutchIbansOfKnownBanks) {
    struct Case {
        const char* account;
        const char* bic;
        const char* after;
    };
    const Case cases[] = {
        {"NL91ABNA0417164300", "", "ABNANL2A"},
        {"  NL91ABNA0417164300", "", "ABNANL2A"},  // blanks before it
        {"NL69RABO0123456789", "", "RABONL2U"},
        {"NL91ABNA0417164300", "FOUTNL2A", "FOUTNL2A"},  // filled already, even wrongly
        {"BE68539007547034", "", ""},
        {"DE89370400440532013000", "", ""},
        {"417164300", "", ""},
        {"", "", ""},
        {"NL91XXXX0417164300", "", ""},  // a bank the program does not know
    };
    int n = 0;
    for (const Case& c : cases)
        member({{"INZCD", PADLEFT(std::to_string(++n), 5)}, {"NAAM", "Lid"}, {"BGNR", c.account}, {"BIC", c.bic}});
    // "N" changes nothing and says nothing; "J" fills.
    prepare("6", {"N"}, {});
    EXPECT_FALSE(con().showed("inzenders aangepast"));
    EXPECT_EQ(record(kInzArea, 1, {"BIC"}), "");
    prepare("6", {"J"}, {Key::Enter});
    EXPECT_TRUE(con().showed("3 inzenders aangepast."));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto recno = static_cast<std::uint32_t>(i + 1);
        EXPECT_EQ(record(kInzArea, recno, {"BIC"}), cases[i].after) << cases[i].account;
        EXPECT_EQ(record(kInzArea, recno, {"CHECK"}), "") << cases[i].account;  // only the BIC is written
    }
    EXPECT_FALSE(app().db.area(kInzArea).fileLocked());
    EXPECT_TRUE(app().db.area(kFinArea).used());
    EXPECT_TRUE(app().db.area(kFinArea).inOrder(kFinByExhibitor));
}

TEST_F(DebitLists, TheBicFillOnNoMemberToFillSaysNought) {
    member({{"INZCD", "    1"}, {"NAAM", "Lid"}, {"BGNR", kGoodIban}, {"BIC", "ABNANL2A"}});
    prepare("6", {"J"}, {Key::Enter});
    EXPECT_TRUE(con().showed("0 inzenders aangepast."));
}

TEST_F(DebitLists, ABicFillRefusedTheLockIsToldNamingTheTableAndChangesNothing) {
    member({{"INZCD", "    1"}, {"NAAM", "Lid"}, {"BGNR", kGoodIban}});
    const auto other = holding(kInzArea);
    prepare("6", {"J"}, {Key::Enter});
    EXPECT_TRUE(con().showed("Het bestand Inzenders is in gebruik")) << con().snapshot();
    EXPECT_FALSE(con().showed("inzenders aangepast"));
    EXPECT_EQ(record(kInzArea, 1, {"BIC"}), "");
}

TEST_F(DebitLists, ABrokenOffBicFillSaysHowFarItCameAndChosenAgainFillsTheRest) {
    for (const char* code : {"    1", "    2", "    3"}) member({{"INZCD", code}, {"NAAM", "Lid"}, {"BGNR", kGoodIban}});
    con().escAtLook(2);  // the fill holds the members: Esc at the second stops it at once
    prepare("6", {"J"}, {Key::Enter});
    EXPECT_FALSE(con().showed("Wilt u stoppen met invullen BIC"));
    EXPECT_TRUE(con().showedReading("Bij de eerste 1 van de 3 inzenders/leden is de BIC ingevuld waar die ontbrak (1 inzenders"));
    EXPECT_TRUE(con().showedReading("bij de rest niet. Kies het opnieuw om het af te maken."));
    EXPECT_FALSE(con().showed("inzenders aangepast."));
    EXPECT_EQ(record(kInzArea, 1, {"BIC"}), "ABNANL2A");
    EXPECT_EQ(record(kInzArea, 2, {"BIC"}), "");
    prepare("6", {"J"}, {Key::Enter});
    EXPECT_TRUE(con().showed("2 inzenders aangepast."));
    for (std::uint32_t n = 1; n <= 3; ++n) EXPECT_EQ(record(kInzArea, n, {"BIC"}), "ABNANL2A") << n;
}

// The three screens as whole screens: the control list's form with one club chosen (shown
// again after Esc on the confirmation), the BIC fill's explanation and question, the e-mail
// list's question and hints.
TEST_F(DebitLists, TheScreensOfTheListsAndTheBicFill) {
    std::string shown;
    con().keyboard().setKey(Key::F12, [&] { shown = con().snapshot(); });
    struct Case {
        const char* item;
        std::vector<std::string_view> typed;
        std::vector<int> before;  // the picture
        const char* picture;
    };
    const Case cases[] = {
        {"3", {"P", "E", "A", "12"}, {Key::Esc}, "debit_control_form"},
        {"6", {}, {}, "debit_bic_fill"},
        {"5", {}, {}, "debit_mail_list"},
    };
    for (const Case& c : cases) {
        shown.clear();
        con().type(c.item);
        for (std::string_view v : c.typed) fields({v});
        for (int k : c.before) con().keys({k});
        con().keys({Key::F12, Key::Esc, Key::Esc});
        GRBaca(app());
        EXPECT_TRUE(testsupport::matchesPicture(shown, std::string("finance/debits/pictures/") + c.picture)) << c.picture;
    }
    con().keyboard().setKey(Key::F12, {});
}

}  // namespace
}  // namespace zandor::testing
