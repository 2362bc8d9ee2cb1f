// The credit-transfer file of the money prizes: which prizes it pays, the file as a bank reads
// it, the marks of the prizes it paid, its batch report, and the runs that end without a file
// leaving every mark as it was.
#include "moneyprizes_fixture.hpp"
#include "support/failing_call.hpp"
#include "support/libreoffice.hpp"
#include "support/workstation.hpp"

namespace zandor::prizetest {
namespace {

using TransferFileRun = MoneyPrizeTest;

const std::string kFirstTransferFile = "Betalingen ABNA 16-12-2026 001.xml";

std::string transferReportTitle(const std::string& file) { return "EXC Specificatie uitbetaling EP bij " + file; }

// Five payable prizes: a Dutch IBAN with BIC, a Dutch IBAN without, a German IBAN with BIC, an
// amount of 0.00 and an old bank number; the first three are paid.
TEST_F(TransferFileRun, PaysThePrizesABankCanPayAndListsTheOthersWithTheirReason) {
    const std::uint32_t withBic = moneyPrize("    1 ", "    1", "12.50", "   101");
    const std::uint32_t noBic = moneyPrize("    2 ", "    2", "7.00", "  102 ");
    const std::uint32_t german = moneyPrize("    3 ", "    3", "25.00", "   103");
    const std::uint32_t zero = moneyPrize("    4 ", "    6", "0.00", "   104");
    const std::uint32_t oldNumber = moneyPrize("    5 ", "    4", "5.00", "   105");
    // Not payable: no money prize, not handed out by the show, not awarded; an old work mark goes.
    const std::uint32_t noMoney = moneyPrize("    6 ", "    1", "9.00", "   106", {{"GELD", "N"}, {"SYSSELECT", "J"}});
    const std::uint32_t notHandedOut = moneyPrize("    7 ", "    1", "9.00", "   107", {{"UITKEREN", "N"}});
    const std::uint32_t notAwarded = moneyPrize("    8 ", "    1", "9.00", "NT    ");
    fromTheMenu();
    passAndAccept();
    acceptReport();
    EPecd(app());
    EXPECT_EQ(con().pendingKeys(), 0u) << con().snapshot();
    EXPECT_TRUE(con().showedTogether("Klaar!", "onder de naam " + kFirstTransferFile));  // with its folder
    EXPECT_TRUE(con().showedTogether("Klaar!", "Het bestand staat in de map"));
    ASSERT_EQ(transferFiles(), std::vector<std::string>{kFirstTransferFile});
    EXPECT_EQ(transferSchemaProblems(tekst + kFirstTransferFile), "");

    const std::string xml = read(kFirstTransferFile);
    EXPECT_EQ(xml.substr(0, 39), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    EXPECT_TRUE(xml.ends_with("</CstmrCdtTrfInitn>\n</Document>"));
    std::set<std::string> msgIds;
    EXPECT_EQ(testsupport::sepaRuleProblems(xml, msgIds), "");
    EXPECT_EQ(xmlElements(xml, "MsgId"), std::vector<std::string>{"Betalingen-20261216-100000-000001"});
    EXPECT_EQ(xmlElements(xml, "CreDtTm"), std::vector<std::string>{"2026-12-16T10:00:00"});
    EXPECT_EQ(xmlElements(xml, "NbOfTxs"), std::vector<std::string>(2, "3"));
    EXPECT_EQ(xmlElements(xml, "CtrlSum"), std::vector<std::string>(2, "44.50"));
    EXPECT_EQ(xmlElements(xml, "PmtInfId"), std::vector<std::string>{"NL91ABNA0417164300-20261216100000"});
    EXPECT_EQ(xmlElements(xml, "ReqdExctnDt"), std::vector<std::string>{"2026-12-18"});
    EXPECT_EQ(xmlElements(xml, "EndToEndId"), (std::vector<std::string>{"2026-12-18/1", "2026-12-18/2", "2026-12-18/3"}));
    EXPECT_EQ(xmlElements(xml, "InstdAmt Ccy=\"EUR\" "), (std::vector<std::string>{"12.50", "7.00", "25.00"}));
    // The show's BIC, and a creditor's BIC only for the German IBAN.
    EXPECT_EQ(xmlElements(xml, "BIC"), (std::vector<std::string>{"ABNANL2A", "COBADEFFXXX"}));
    EXPECT_EQ(xmlElements(xml, "IBAN"), (std::vector<std::string>{"NL91ABNA0417164300", "NL20INGB0001234567",
                                                                  "NL02ABNA0123456789", "DE89370400440532013000"}));
    EXPECT_EQ(xmlElements(xml, "Nm"), (std::vector<std::string>{"Kleindiershow", "Kleindiershow", "Muller + Zn",
                                                                "Bakker, P.", "Schulz, K."}));
    EXPECT_EQ(xmlElements(xml, "Ustrd"), (std::vector<std::string>{"Kleindiershow EP 1 kooi 101",
                                                                   "Kleindiershow EP 2 kooi 102",
                                                                   "Kleindiershow EP 3 kooi 103"}));

    EXPECT_EQ(marks(withBic), "J 12.50");
    EXPECT_EQ(marks(noBic), "J 7.00");
    EXPECT_EQ(marks(german), "J 25.00");
    for (std::uint32_t r : {zero, oldNumber, noMoney, notHandedOut, notAwarded}) EXPECT_EQ(marks(r), "N 0.00") << r;
    EXPECT_FALSE(app().db.area(kEpiArea).fileLocked());

    const std::string report = document(transferReportTitle(kFirstTransferFile));
    EXPECT_THAT(report, HasSubstr("1J" + p().rtf_tab + "Muller + Zn" + p().rtf_tab + "Putten"));
    EXPECT_THAT(report, HasSubstr("DE89 3704 0044 0532 0130 00"));  // whole, in groups of four
    EXPECT_THAT(report, HasSubstr("4: bedrag 0,00"));
    EXPECT_THAT(report, HasSubstr("5: geen IBAN (oud banknummer)"));
    EXPECT_THAT(report, Not(HasSubstr("6: ")));

    // The counts of the same prizes: every payable prize, paid by bank or not.
    con().keys({Key::PgDn});
    acceptAndFinish();
    EPebc(app());
    EXPECT_EQ(con().pendingKeys(), 0u) << con().snapshot();
    const auto docs = testsupport::readDocuments(
        {tekst + "T_" + transferReportTitle(kFirstTransferFile) + ".rtf", tekst + "T_EP Lijst geldprijzen.rtf"});
    for (const auto& doc : docs) {
        ASSERT_TRUE(doc.opened) << doc.problem;
        EXPECT_TRUE(doc.pageSizes[0].is(testsupport::PageSize::A4Landscape()));
    }
    EXPECT_NE(docs[0].text.find("Aantal opdrachten"), std::string::npos);
    EXPECT_NE(docs[0].text.find("Totaal 3 opdrachten"), std::string::npos) << docs[0].text;
    EXPECT_NE(docs[0].text.find("44.50"), std::string::npos) << docs[0].text;
    EXPECT_NE(docs[1].text.find("Overzicht door TT-organisatie uit te betalen geldprijzen"), std::string::npos);
    EXPECT_NE(docs[1].text.find("49.50"), std::string::npos) << docs[1].text;
}

// A winner with a foreign IBAN and no BIC was left out ("BIC ontbreekt"): the banks of the SEPA
// zone find the payee's bank by the IBAN alone. He is paid, without the creditor's bank.
TEST_F(TransferFileRun, AForeignIbanWithoutABicIsPaidByTheIbanAlone) {
    add(kInzArea, {{"INZCD", "    8"}, {"NAAM", "Peeters, L."}, {"PLAATS", "Gent"}, {"BGNR", "BE21001234567803"}});
    const std::uint32_t belgian = moneyPrize("    1 ", "    8", "15.00", "   101");
    const std::uint32_t german = moneyPrize("    2 ", "    3", "25.00", "   102");
    fromTheMenu();
    passAndAccept();
    acceptReport();
    EPecd(app());
    EXPECT_EQ(con().pendingKeys(), 0u) << con().snapshot();
    ASSERT_EQ(transferFiles(), std::vector<std::string>{kFirstTransferFile});
    EXPECT_EQ(transferSchemaProblems(tekst + kFirstTransferFile), "");
    const std::string xml = read(kFirstTransferFile);
    std::set<std::string> msgIds;
    EXPECT_EQ(testsupport::sepaRuleProblems(xml, msgIds), "");
    EXPECT_EQ(xmlElements(xml, "IBAN"),
              (std::vector<std::string>{"NL91ABNA0417164300", "BE21001234567803", "DE89370400440532013000"}));
    EXPECT_EQ(xmlElements(xml, "CdtrAgt").size(), 1u);  // the German winner's, with his BIC
    EXPECT_EQ(marks(belgian), "J 15.00");
    EXPECT_EQ(marks(german), "J 25.00");
}

// A second run the same day finds nothing new to pay: no file, the first run's marks kept; a
// prize added since is paid by a third run, alone.
TEST_F(TransferFileRun, APrizePaidByAnEarlierFileIsNeverPaidAgain) {
    const std::uint32_t first = moneyPrize("    1 ", "    1", "12.50", "   101");
    fromTheMenu();
    passAndAccept();
    acceptReport();
    EPecd(app());
    ASSERT_EQ(transferFiles().size(), 1u);

    passAndAccept();
    con().keys({Key::Enter});
    EPecd(app());
    EXPECT_EQ(con().pendingKeys(), 0u) << con().snapshot();
    EXPECT_TRUE(con().showed("Geen betalingen aangetroffen."));
    EXPECT_TRUE(con().showed("1 geldprijs(en) zijn al betaald met een eerder bestand."));
    EXPECT_EQ(transferFiles().size(), 1u);
    EXPECT_EQ(marks(first), "J 12.50");

    const std::uint32_t later = moneyPrize("    2 ", "    2", "3.00", "   102");
    passAndAccept();
    acceptReport();
    EPecd(app());
    ASSERT_EQ(transferFiles().size(), 2u);
    const std::string xml = read("Betalingen ABNA 16-12-2026 002.xml");
    EXPECT_EQ(xmlElements(xml, "CtrlSum"), std::vector<std::string>(2, "3.00"));
    std::set<std::string> msgIds;  // both files of the day, as the bank's duplicate check sees them
    EXPECT_EQ(testsupport::sepaRuleProblems(read(kFirstTransferFile), msgIds), "");
    EXPECT_EQ(testsupport::sepaRuleProblems(xml, msgIds), "");
    EXPECT_EQ(marks(first), "J 12.50");
    EXPECT_EQ(marks(later), "J 3.00");
    EXPECT_THAT(document(transferReportTitle("Betalingen ABNA 16-12-2026 002.xml")),
                HasSubstr("1 geldprijs(en), niet opnieuw betaald"));
}

// A show whose secretary's address is not filled in: the summary of the batch report goes on
// from the show's name to its postcode and place, without an empty line between.
TEST_F(TransferFileRun, TheSummaryLeavesOutAnAddressThatIsNotThere) {
    moneyPrize("    1 ", "    1", "12.50", "   101");
    app().show.mm_cShowAdres = "";
    fromTheMenu();
    passAndAccept();
    acceptReport();
    EPecd(app());
    const std::string report = document(transferReportTitle(kFirstTransferFile));
    const std::string tabs = p().rtf_tab + ":" + p().rtf_tab;
    EXPECT_THAT(report, HasSubstr("Opdrachtgever" + tabs + "Kleindiershow\\par}{\\plain\\f0\\fs20 " + p().rtf_tab +
                                  p().rtf_tab + "2042 AA  Zandvoort\\par}"));
    EXPECT_THAT(report, Not(HasSubstr(p().rtf_tab + p().rtf_tab + "\\par}")));
}

// Only amounts of 0.00, or no payable prize at all: no file, and nothing changed.
TEST_F(TransferFileRun, NothingToPayLeavesNoFile) {
    const std::uint32_t zero = moneyPrize("    1 ", "    1", "0.00", "   101", {{"SYSSELECT", "J"}});
    fromTheMenu();
    passAndAccept();
    con().keys({Key::Enter});
    EPecd(app());
    EXPECT_EQ(con().pendingKeys(), 0u) << con().snapshot();
    EXPECT_TRUE(con().showed("Geen betalingen aangetroffen."));
    EXPECT_TRUE(con().showed("1 geldprijs(en) kunnen niet per bank betaald worden"));
    EXPECT_TRUE(transferFiles().empty());
    EXPECT_EQ(marks(zero), "J 0.00");
    EXPECT_FALSE(app().db.area(kEpiArea).fileLocked());
}

// The execution date took 26-12-2026 and 01-01-2027, which the direct-debit form refuses with
// its list of bank holidays. The same rule holds here: a day the banks settle on, not before
// today, and the proposal the first such day from today plus two.
TEST_F(TransferFileRun, TheExecutionDateIsADayTheBanksSettleOn) {
    moneyPrize("    1 ", "    1", "12.50", "   101");
    fromTheMenu();
    struct Case {
        const char* typed;
        const char* told;
    };
    const Case cases[] = {
        {"15122026", "15-12-2026 ligt voor 16-12-2026"},
        {"25122026", "25-12-2026 is eerste kerstdag: dan verrekenen"},
        {"26122026", "26-12-2026 is zaterdag: dan verrekenen"},
        {"01012027", "01-01-2027 is nieuwjaarsdag: dan verrekenen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        con().forget();
        enter("geheim");
        con().keys({Key::Enter});
        con().type(c.typed);
        con().keys({Key::Enter, Key::Enter, Key::Esc});  // refused: the message closed, the form left
        EPecd(app());
        EXPECT_EQ(con().pendingKeys(), 0u) << con().snapshot();
        EXPECT_TRUE(con().showedTogether(c.told, "Verwerkingsdatum"));
        EXPECT_TRUE(con().showed("Een werkdag van de banken op of na 16-12-2026 s.v.p."));
        EXPECT_TRUE(con().showed("18-12-2026"));  // the proposal
        EXPECT_TRUE(transferFiles().empty());
    }

    enter("geheim");
    con().keys({Key::Enter});
    con().type("16122026");
    con().keys({Key::Enter});
    con().type("JJ");
    acceptReport();
    EPecd(app());
    ASSERT_EQ(transferFiles().size(), 1u);
    const std::string xml = read(kFirstTransferFile);
    EXPECT_EQ(xmlElements(xml, "ReqdExctnDt"), std::vector<std::string>{"2026-12-16"});
    EXPECT_EQ(xmlElements(xml, "EndToEndId"), std::vector<std::string>{"2026-12-16/1"});
}

// As the collection file: the execution date proposed two bank days on (from Friday 08-01-2027
// the Tuesday, not the Monday), and a form left open over midnight makes the file of the day it
// is written, its execution date checked against that day.
TEST_F(TransferFileRun, TheFileIsOfTheDayItIsWrittenAndProposesTwoBankDaysOn) {
    moneyPrize("    1 ", "    1", "12.50", "   101");
    fromTheMenu();
    station->clock.set(Date::fromYmd(2027, 1, 8), 23 * 3600 + 59 * 60);
    passAndAccept();
    station->con.then([&] { station->clock.set(Date::fromYmd(2027, 1, 9), 2); });
    acceptReport();
    EPecd(app());
    EXPECT_EQ(con().pendingKeys(), 0u) << con().snapshot();
    EXPECT_TRUE(con().showed("12-01-2027"));
    const std::string name = "Betalingen ABNA 09-01-2027 001.xml";
    ASSERT_EQ(transferFiles(), std::vector<std::string>{name});
    const std::string xml = read(name);
    EXPECT_EQ(xmlElements(xml, "CreDtTm"), std::vector<std::string>{"2027-01-09T00:00:02"});
    EXPECT_EQ(xmlElements(xml, "MsgId"), std::vector<std::string>{"Betalingen-20270109-000002-000001"});
    EXPECT_EQ(xmlElements(xml, "ReqdExctnDt"), std::vector<std::string>{"2027-01-12"});

    // The day typed (the form's day) has passed when the file is written: no file.
    moneyPrize("    2 ", "    2", "7.00", "   102");
    station->clock.set(Date::fromYmd(2027, 1, 11), 23 * 3600 + 59 * 60);
    con().forget();
    enter("geheim");
    con().keys({Key::Enter});
    con().type("11012027");
    con().keys({Key::PgDn});
    con().type("JJ");
    station->con.then([&] { station->clock.set(Date::fromYmd(2027, 1, 12), 2); });
    con().keys({Key::Enter});  // the message
    EPecd(app());
    EXPECT_EQ(con().pendingKeys(), 0u) << con().snapshot();
    EXPECT_TRUE(con().showed("Er is geen bestand gemaakt: het is inmiddels 12-01-2027."));
    EXPECT_EQ(transferFiles(), std::vector<std::string>{name});
}

// Users other than 8 and 9, or a show without its own account, make no file.
TEST_F(TransferFileRun, RefusedWithoutTheFinanceRightsOrTheShowsAccount) {
    const std::uint32_t prize = moneyPrize("    1 ", "    1", "12.50", "   101");
    fromTheMenu();
    app().session.cUserNummer = "5";
    app().session.nUserNummer = 5;
    con().keys({Key::Enter});
    EPecd(app());
    EXPECT_TRUE(con().showed("U bent niet bevoegd!"));
    app().session.cUserNummer = "9";
    app().session.nUserNummer = 9;

    struct Case {
        const char* bank;
        const char* bic;
        const char* told;
    };
    const Case cases[] = {
        {"", "ABNANL2A", "U moet nog het IBAN nummer en/of BIC van de show invullen"},
        {"NL91ABNA0417164300", "", "U moet nog het IBAN nummer en/of BIC van de show invullen"},
        {"NL91ABNA0417164301", "ABNANL2A", "Het IBAN nummer of de BIC van de show is onjuist."},
        {"NL91ABNA0417164300", "ABNA", "Het IBAN nummer of de BIC van de show is onjuist."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.told);
        app().show.mm_cShowBank = c.bank;
        app().show.mm_cShowBic = c.bic;
        con().forget();
        enter("geheim");
        con().keys({Key::Enter});
        EPecd(app());
        EXPECT_EQ(con().pendingKeys(), 0u) << con().snapshot();
        EXPECT_TRUE(con().showed(c.told));
    }
    EXPECT_TRUE(transferFiles().empty());
    EXPECT_EQ(marks(prize), " 0.00");
}

// The file was made and its prizes marked paid, but a batch report that could not be made
// was all the treasurer was told of. The file is told as made, with its folder, then the report
// that is not made, what mends its cause (not to make the file again), and what the file holds.
TEST_F(TransferFileRun, AFileWhoseReportIsNotMadeIsToldAsMadeBeforeTheReport) {
    struct Case {
        const char* name;
        int refused;       // what the system says when it refuses the report (EACCES: root is refused by no
                           // chmod; EDQUOT: the clerk's quota spent); 0: not refused
        const char* told;  // of the report
    };
    const Case cases[] = {
        {"a document folder that refuses the report", EACCES,
         "Laat wie de computer beheert de map schrijfrechten geven"},
        {"the clerk's quota spent: not a full disk with room free", EDQUOT,
         "Uw deel van de schijf voor dat bestand is op"},
        {"the report's name declined with Esc", 0, nullptr},
    };
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string cage = "   2" + std::to_string(++number);
        const std::vector<std::uint32_t> prizes = {moneyPrize(cage + "1 ", "    1", "12.50", cage + "1"),
                                                   moneyPrize(cage + "2 ", "    2", "7.00", cage + "2")};
        testsupport::DoorStation<testsupport::RecordingConsole> door(folder, FixedClock(Date::fromYmd(2026, 12, 16), 10 * 3600));
        testsupport::workOnShowT(door.app);
        door.app.show = app().show;
        door.app.user = app().user;
        ASSERT_TRUE(EpOpenDbf(door.app));
        EPRelatie(door.app, 2);
        if (c.refused != 0) {
            door.io.failOpensWith(c.refused);
            (void)testsupport::failNthCall(door.io, "open", testsupport::pathHolds("EXC Specificatie"));
        }
        door.con.keysOnlyForWaits();
        door.con.type("geheim");
        door.con.keys({Key::Enter, Key::PgDn});
        door.con.type("JJ");
        door.con.keys({c.refused != 0 ? Key::Enter : Key::Esc, Key::Enter, Key::Enter});  // the name, the file, the report
        EPecd(door.app);
        EXPECT_EQ(door.con.pendingKeys(), 0u) << door.con.snapshot();
        const std::string name = "Betalingen ABNA 16-12-2026 00" + std::to_string(number) + ".xml";
        ASSERT_EQ(transferFiles().back(), name);
        EXPECT_EQ(transferSchemaProblems(tekst + name), "");
        EXPECT_EQ(marks(prizes[0]), "J 12.50");
        EXPECT_EQ(marks(prizes[1]), "J 7.00");
        EXPECT_TRUE(door.con.showedTogether("Klaar!", "onder de naam " + name));
        EXPECT_TRUE(door.con.showedTogether("Klaar!", "Het bestand staat in de map"));
        EXPECT_TRUE(door.con.showedTogether("Het document T_EXC Specificatie uitbetaling EP bij", "is niet gemaakt."));
        EXPECT_FALSE(door.con.showed("Het document EXC Specificatie"));
        for (const char* told : {c.told, "met 2 betalingen van samen 19.50", "Controlelijst"}) {
            if (told) {
                EXPECT_TRUE(door.con.showedTogether("is niet gemaakt.", told)) << told;
            }
        }
        for (const char* never : {"probeer het opnieuw", "vrij is"}) EXPECT_FALSE(door.con.showed(never)) << never;
        EXPECT_FALSE(documentMade(transferReportTitle(name)));
    }
}

// Esc in the form, Nee to a question, or a break-off while the prizes are taken: no file, every
// mark as it was.
TEST_F(TransferFileRun, ABreakOffLeavesNoFileAndEveryMarkAsItWas) {
    const std::uint32_t paidBefore = moneyPrize("    1 ", "    1", "12.50", "   101", {{"SYSSELECT", "J"}, {"UITBETAALD", "12.50"}});
    const std::uint32_t marked = moneyPrize("    2 ", "    2", "7.00", "   102", {{"SYSSELECT", "J"}});
    for (int i = 0; i < 30; ++i) moneyPrize(PADLEFT(std::to_string(10 + i), 5) + " ", "    3", "1.00", "   110");
    struct Case {
        const char* name;
        std::function<void()> keys;
        bool brokenOff = false;
    };
    const Case cases[] = {
        {"Esc in the form", [&] { enter("geheim"); con().keys({Key::Esc}); }},
        {"no to the second question", [&] { enter("geheim"); con().keys({Key::PgDn}); con().type("JN"); con().keys({Key::Esc}); }},
        {"Esc while the prizes are taken, which holds them: it stops at once",
         [&] {
             passAndAccept();
             con().keysOnlyForWaits(false);
             con().keys({Key::Esc, Key::Enter});
         },
         true},
    };
    fromTheMenu();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        con().forget();
        c.keys();
        EPecd(app());
        con().keysOnlyForWaits();
        EXPECT_FALSE(con().showed("Klaar!"));
        EXPECT_EQ(con().showedReading("Er is geen uitbetalingsbestand gemaakt: de geldprijzen staan nog als te betalen. "
                                      "Kies het opnieuw om het bestand te maken."),
                  c.brokenOff);
        EXPECT_TRUE(transferFiles().empty());
        EXPECT_EQ(marks(paidBefore), "J 12.50");
        EXPECT_EQ(marks(marked), "J 0.00");
        EXPECT_FALSE(app().db.area(kEpiArea).fileLocked());
    }
}

}  // namespace
}  // namespace zandor::prizetest
