// The collection file of each debit kind: which items it takes, the file as a bank reads it,
// the bank's limits, and the runs that end without a file leaving every item as it was.
#include "sepafile_fixture.hpp"
#include "platform/text/cp850.hpp"
#include "support/failing_call.hpp"
#include "support/screen_picture.hpp"
#include "support/workstation.hpp"

namespace zandor::testing {
namespace {

using SepaWriter = SepaFileTest;

Money sumOf(const std::vector<std::string>& amounts) {
    Money sum;
    for (const std::string& a : amounts) sum += *Money::parse(a);
    return sum;
}

TEST_F(SepaWriter, EachKindTakesItsOwnMandatesIntoAFileTheSchemaAndTheTotalsAgreeWith) {
    const std::uint32_t oneOff = selected("12", "E", 0, "12.50", {{"JEUGD", "J"}});
    const std::uint32_t oneOffNoReference = selected("13", "E", 0, "7.00", {{"MANDAAT", ""}});
    const std::uint32_t first = selected("21", "D", 0, "5",
                                         {{"NAAM", "M\xc3\xbcller & Zn, K."_cp},
                                          {"BGNR", "nl91 abna 0417 1643 00"},  // as a bank reads it: compact, capitals
                                          {"BIC", "abnanl2a"}});
    const std::uint32_t firstSigns = selected("22", "D", 0, "1234.5", {{"MANDAAT", "A+B(1)"}});
    // Older data: an identifier the member form refuses now, which a bank refuses too.
    const std::uint32_t firstRefused = selected("23", "D", 0, "8.00", {{"MANDAAT", "A&B//1/<x>"}});
    const std::uint32_t recurring = selected("31", "D", 2, "20.00");
    const std::uint32_t none = selected("41", "N", 0, "9.00");
    const std::uint32_t notSelected = feeRecord({{"INZCD", "   12"}, {"TOTAAL", "3.00"}, {"INCBEDRAG", "3.00"}});
    struct Case {
        DebitStatus kind;
        const char* code;
        const char* sequence;
        std::vector<std::uint32_t> items;
        const char* total;
    };
    const Case cases[] = {
        {DebitStatus::OneOff, "Ve", "OOFF", {oneOff}, "12.50"},
        {DebitStatus::First, "V1", "FRST", {first, firstSigns}, "1239.50"},
        {DebitStatus::Recurring, "Vd", "RCUR", {recurring}, "20.00"},
    };
    int number = 0;
    std::set<std::string> msgIds;  // as the bank's duplicate check holds them
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        acceptForm();
        if (c.kind != DebitStatus::Recurring) con().keys({Key::Enter});  // the faulty items are named
        acceptReport();
        GRBacia(app(), c.kind);
        const std::string name = "Incasso ABNA 2026-12-16 00" + std::to_string(++number) + ".xml";
        // The end names the file with its folder.
        EXPECT_TRUE(con().showedTogether("Klaar!", "onder de naam " + name));
        EXPECT_TRUE(con().showedTogether("Klaar!", "Het bestand staat in de map"));
        ASSERT_EQ(files().size(), static_cast<std::size_t>(number));
        ASSERT_EQ(files().back(), name);
        const std::string path = app().folders.cMapIncasso + name;
        EXPECT_EQ(schemaProblems(path), "");
        const std::string xml = read(name);
        EXPECT_EQ(testsupport::sepaRuleProblems(xml, msgIds), "");
        EXPECT_EQ(xmlElements(xml, "MsgId"), std::vector<std::string>{"Incasso-20261216-100000-00000" + std::to_string(number)});
        EXPECT_EQ(xmlElements(xml, "SeqTp"), std::vector<std::string>{c.sequence});
        EXPECT_EQ(xmlElements(xml, "NbOfTxs"), std::vector<std::string>{std::to_string(c.items.size())});
        EXPECT_EQ(xmlElements(xml, "DrctDbtTxInf").size(), c.items.size());
        EXPECT_EQ(xmlElements(xml, "CtrlSum"), std::vector<std::string>{c.total});
        EXPECT_EQ(sumOf(xmlElements(xml, "InstdAmt Ccy=\"EUR\"")).toString(), c.total);
        for (std::uint32_t r : c.items) EXPECT_EQ(status(r), c.code) << r;
    }
    // Passed over by every file: no mandate reference (told by the one-off file), no mandate, not
    // selected.
    EXPECT_TRUE(con().showed("13 Lid13, A.: Mandaat niet ingevuld."));
    EXPECT_TRUE(con().showed("23 Lid23, A.: Mandaat ongeldig voor de bank (het teken &)."));
    EXPECT_EQ(status(oneOffNoReference), "S");
    EXPECT_EQ(status(firstRefused), "S");
    EXPECT_EQ(status(none), "S");
    EXPECT_EQ(status(notSelected), "");

    const std::string firstFile = read("Incasso ABNA 2026-12-16 001.xml");
    EXPECT_EQ(xmlElements(firstFile, "CreDtTm"), std::vector<std::string>{"2026-12-16T10:00:00"});
    EXPECT_EQ(xmlElements(firstFile, "PmtInfId"), std::vector<std::string>{"NL91ABNA0417164300-20261216100000"});
    EXPECT_EQ(xmlElements(firstFile, "ReqdColltnDt"), std::vector<std::string>{"2026-12-18"});
    EXPECT_EQ(xmlElements(firstFile, "EndToEndId"), std::vector<std::string>{"Incasso    12"});
    EXPECT_EQ(xmlElements(firstFile, "MndtId"), std::vector<std::string>{"M-12"});
    EXPECT_EQ(xmlElements(firstFile, "DtOfSgntr"), std::vector<std::string>{"2024-03-01"});
    EXPECT_EQ(xmlElements(firstFile, "Ustrd"), std::vector<std::string>{"KV Zandvoort-inschrijfgeld 12"});
    const std::string secondFile = read("Incasso ABNA 2026-12-16 002.xml");
    EXPECT_EQ(xmlElements(secondFile, "Nm"),
              (std::vector<std::string>{"Kleindiervereniging", "Kleindiervereniging", "K. Muller + Zn", "A. Lid22"}));
    EXPECT_EQ(xmlElements(secondFile, "MndtId"), (std::vector<std::string>{"M-21", "A+B(1)"}));
    EXPECT_EQ(xmlElements(secondFile, "IBAN"), std::vector<std::string>(3, kGoodIban));
    EXPECT_EQ(xmlElements(secondFile, "BIC"), std::vector<std::string>(3, "ABNANL2A"));
    EXPECT_EQ(xmlElements(secondFile, "InstdAmt Ccy=\"EUR\""), (std::vector<std::string>{"5.00", "1234.50"}));
}

// The control list called an item faulty ("Te hoog incassobedrag ingevuld.") and said faulty
// items are left out, but the file collected it all the same: 50.00 from a member owing 25.00, a
// first collection of 15.00 from one owing 10.00. The file takes only what the list calls good;
// a faulty item stays selected and the user is told which, by member.
TEST_F(SepaWriter, AnItemTheControlListCallsFaultyStaysOutOfTheFileAndIsNamed) {
    struct Case {
        DebitStatus kind;
        const char* mandate;
        const char* total;
        const char* amount;
    };
    const Case cases[] = {{DebitStatus::OneOff, "E", "25.00", "50.00"}, {DebitStatus::First, "D", "10.00", "15.00"}};
    int code = 50;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mandate);
        for (const std::string& f : files()) std::filesystem::remove(app().folders.cMapIncasso + f);
        const std::string faulty = std::to_string(++code);
        member({{"INZCD", PADLEFT(faulty, 5)}, {"NAAM", "Meer, A."}, {"INCMACHT", c.mandate}, {"BGNR", kGoodIban},
                {"BIC", "ABNANL2A"}, {"MANDAAT", "M-" + faulty}, {"INCDATUM", "20240301"}});
        const std::uint32_t tooHigh =
            feeRecord({{"INZCD", PADLEFT(faulty, 5)}, {"TOTAAL", c.total}, {"INCBEDRAG", c.amount}, {"INCSTATUS", "S"}});
        const std::uint32_t good = selected(std::to_string(++code), c.mandate, 0, "10.00");
        con().forget();
        acceptForm();
        con().keys({Key::Enter});  // the items left out
        acceptReport();
        GRBacia(app(), c.kind);
        EXPECT_TRUE(con().showedTogether("en blijven geselecteerd:", "Let op"));
        EXPECT_TRUE(con().showed(faulty + " Meer, A.: Te hoog incassobedrag ingevuld."));
        EXPECT_TRUE(con().showed("Klaar!"));
        ASSERT_EQ(files().size(), 1u);
        const std::string xml = read(files()[0]);
        EXPECT_EQ(xmlElements(xml, "InstdAmt Ccy=\"EUR\""), std::vector<std::string>{"10.00"});
        EXPECT_EQ(xmlElements(xml, "CtrlSum"), std::vector<std::string>{"10.00"});
        EXPECT_EQ(status(tooHigh), "S");
        EXPECT_EQ(status(good), c.kind == DebitStatus::OneOff ? "Ve" : "V1");
    }
}

// A Belgian member without a BIC stayed selected, was counted by the selection and left out of
// the file ("BIC niet ingevuld."), and was then reminded of the same amount while still selected
// for the next run. The banks take a debtor by the IBAN alone: his item goes into the file with
// the debtor's bank "not provided", as does a Dutch one without a BIC; the one with a BIC keeps it.
TEST_F(SepaWriter, ADebtorWithoutABicIsCollectedByItsIbanAlone) {
    const std::uint32_t belgian = selected("12", "D", 0, "39.50", {{"BGNR", "BE21001234567803"}, {"BIC", ""}});
    const std::uint32_t dutch = selected("13", "D", 0, "20.00", {{"BIC", ""}});
    const std::uint32_t withBic = selected("14", "D", 0, "10.00");
    acceptForm();
    acceptReport();
    GRBacia(app(), DebitStatus::First);
    EXPECT_FALSE(con().showed("blijven geselecteerd"));
    EXPECT_TRUE(con().showed("Klaar!"));
    ASSERT_EQ(files().size(), 1u);
    EXPECT_EQ(schemaProblems(app().folders.cMapIncasso + files()[0]), "");
    const std::string xml = read(files()[0]);
    std::set<std::string> msgIds;
    EXPECT_EQ(testsupport::sepaRuleProblems(xml, msgIds), "");
    EXPECT_EQ(xmlElements(xml, "CtrlSum"), std::vector<std::string>{"69.50"});
    EXPECT_EQ(xmlElements(xml, "IBAN"), (std::vector<std::string>{kGoodIban, "BE21001234567803", kGoodIban, kGoodIban}));
    const std::string notProvided = "<FinInstnId>\n<Othr>\n<Id>NOTPROVIDED</Id>\n</Othr>\n</FinInstnId>\n";
    EXPECT_EQ(xmlElements(xml, "DbtrAgt"),
              (std::vector<std::string>{"\n" + notProvided, "\n" + notProvided,
                                        "\n<FinInstnId>\n<BIC>ABNANL2A</BIC>\n</FinInstnId>\n"}));
    for (std::uint32_t r : {belgian, dutch, withBic}) EXPECT_EQ(status(r), "V1") << r;
}

// The proposed collection date was today plus two, a Saturday when the file is made on a
// Thursday, and a typed Sunday was taken: the banks do not settle on either. The proposal is
// the next day they settle on; a typed day they do not is refused, saying why.
TEST_F(SepaWriter, TheCollectionDateIsADayTheBanksSettleOn) {
    one.clock.set(Date::fromYmd(2026, 12, 17));  // a Thursday
    selected("12", "E", 0, "12.50");
    con().keys({Key::Enter});  // the description as proposed
    con().type("20122026");    // a Sunday
    con().keys({Key::Enter, Key::Enter});  // refused: the message closed
    con().type("25122026");    // Christmas
    con().keys({Key::Enter, Key::Enter});
    con().keys({Key::Esc});
    GRBacia(app(), DebitStatus::OneOff);
    EXPECT_TRUE(con().showed("21-12-2026"));  // Saturday the 19th proposed no more
    EXPECT_TRUE(con().showed("20-12-2026 is zondag: dan verrekenen de banken niet."));
    EXPECT_TRUE(con().showed("25-12-2026 is eerste kerstdag: dan verrekenen de banken niet."));
    EXPECT_TRUE(con().showed("een werkdag van de banken op of na 18-12-2026"));
    EXPECT_TRUE(files().empty());

    con().forget();
    acceptForm();
    acceptReport();
    GRBacia(app(), DebitStatus::OneOff);
    ASSERT_EQ(files().size(), 1u);
    EXPECT_EQ(xmlElements(read(files()[0]), "ReqdColltnDt"), std::vector<std::string>{"2026-12-21"});
}

// The proposal was two days on moved to a bank day: from Friday 08-01-2027 Monday 11-01, one
// bank day on. It is two days on which the banks settle after the run's day.
TEST_F(SepaWriter, TheProposedCollectionDateIsTwoBankDaysOn) {
    struct Case {
        Date today;
        const char* proposed;
    };
    const Case cases[] = {
        {Date::fromYmd(2027, 1, 8), "12-01-2027"},     // a Friday: the Tuesday
        {Date::fromYmd(2026, 12, 31), "05-01-2027"},   // New Year's Day and a weekend between
        {Date::fromYmd(2026, 12, 23), "28-12-2026"},   // Christmas, a Saturday and a Sunday between
        {Date::fromYmd(2026, 12, 28), "30-12-2026"},   // a Monday
    };
    selected("12", "E", 0, "12.50");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.proposed);
        one.clock.set(c.today);
        con().forget();
        con().keys({Key::Esc});
        GRBacia(app(), DebitStatus::OneOff);
        EXPECT_EQ(con().pendingKeys(), 0u);
        EXPECT_TRUE(con().showed(c.proposed)) << con().snapshot();
    }
}

// A form left open over midnight made a file of the day before: its name, MsgId and creation
// time (CreDtTm 2026-12-28T00:00:02 for a file written at 00:00:02 on 29-12), and its collection
// date was checked against that day. The file takes the day and the time when it is written;
// a date the form accepted that is too early on that day makes no file, saying why.
TEST_F(SepaWriter, AFormLeftOpenOverMidnightMakesTheFileOfTheDayItIsWritten) {
    const std::uint32_t first = selected("12", "E", 0, "12.50");
    one.clock.set(Date::fromYmd(2026, 12, 28), 23 * 3600 + 59 * 60);  // a Monday, a minute to midnight
    acceptForm();                                                      // 30-12-2026 as proposed
    con().then([&] { one.clock.set(Date::fromYmd(2026, 12, 29), 2); });
    acceptReport();
    GRBacia(app(), DebitStatus::OneOff);
    EXPECT_EQ(con().pendingKeys(), 0u) << con().snapshot();
    ASSERT_EQ(files(), std::vector<std::string>{"Incasso ABNA 2026-12-29 001.xml"});
    const std::string xml = read(files()[0]);
    EXPECT_EQ(xmlElements(xml, "CreDtTm"), std::vector<std::string>{"2026-12-29T00:00:02"});
    EXPECT_EQ(xmlElements(xml, "MsgId"), std::vector<std::string>{"Incasso-20261229-000002-000001"});
    EXPECT_EQ(xmlElements(xml, "PmtInfId"), std::vector<std::string>{"NL91ABNA0417164300-20261229000002"});
    EXPECT_EQ(xmlElements(xml, "ReqdColltnDt"), std::vector<std::string>{"2026-12-30"});
    EXPECT_NE(status(first), "S");

    // 30-12, the first day a file of 29-12 may ask for, is too early for one of 30-12.
    const std::uint32_t second = selected("13", "E", 0, "12.50");
    one.clock.set(Date::fromYmd(2026, 12, 29), 23 * 3600 + 59 * 60);
    con().forget();
    con().keys({Key::Enter});  // the description as proposed
    con().type("30122026");
    con().keys({Key::PgDn});
    con().type("JJ");
    con().then([&] { one.clock.set(Date::fromYmd(2026, 12, 30), 2); });
    con().keys({Key::Enter});  // the message
    GRBacia(app(), DebitStatus::OneOff);
    EXPECT_EQ(con().pendingKeys(), 0u) << con().snapshot();
    EXPECT_TRUE(con().showed("Er is geen bestand gemaakt: het is inmiddels 30-12-2026."));
    EXPECT_TRUE(con().showed("voor 31-12-2026. Een werkdag van de banken op of na 31-12-2026"));
    EXPECT_EQ(files().size(), 1u);
    EXPECT_EQ(status(second), "S");
    EXPECT_EQ(loadShowSettings(app().folders.cMapDataShow).mm_nSepaBestanden, 1);  // no number taken
}

// A file made on 24-12-2026 could ask for collection on 24-12-2026, the day it was made; the banks
// want it one of their working days before. A date before the first bank day after the file's
// day is refused, naming that day; that day itself is taken, and the file keeps the bank's rules.
TEST_F(SepaWriter, TheCollectionDateIsAfterTheNextBankDay) {
    struct Case {
        Date made;
        const char* refused;     // typed, a settlement day before the first allowed
        const char* firstAllowed;
        const char* collected;   // ReqdColltnDt when the first allowed is typed
    };
    const Case cases[] = {
        {Date::fromYmd(2026, 12, 24), "24122026", "28-12-2026", "2026-12-28"},  // Christmas and a Sunday between
        {Date::fromYmd(2026, 12, 18), "18122026", "21-12-2026", "2026-12-21"},  // a Friday: the Monday
        {Date::fromYmd(2026, 12, 16), "16122026", "17-12-2026", "2026-12-17"},
    };
    std::set<std::string> msgIds;
    int code = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstAllowed);
        for (const std::string& f : files()) std::filesystem::remove(app().folders.cMapIncasso + f);
        one.clock.set(c.made);
        selected(std::to_string(++code), "E", 0, "12.50");
        con().forget();
        con().keys({Key::Enter});  // the description as proposed
        con().type(c.refused);
        con().keys({Key::Enter, Key::Enter});  // refused: the message closed
        std::string allowed = c.firstAllowed;
        allowed.erase(std::remove(allowed.begin(), allowed.end(), '-'), allowed.end());
        con().type(allowed);
        con().keys({Key::PgDn});
        con().type("JJ");
        acceptReport();
        GRBacia(app(), DebitStatus::OneOff);
        EXPECT_TRUE(con().showed(std::string(DTOC(c.made, true)) + " ligt voor " + c.firstAllowed + "."));
        EXPECT_TRUE(con().showed("De bank moet het bestand een werkdag voor de verwerkingsdatum hebben."));
        EXPECT_TRUE(con().showed("een werkdag van de banken op of na " + std::string(c.firstAllowed)));
        ASSERT_EQ(files().size(), 1u);
        const std::string xml = read(files()[0]);
        EXPECT_EQ(xmlElements(xml, "ReqdColltnDt"), std::vector<std::string>{c.collected});
        EXPECT_EQ(testsupport::sepaRuleProblems(xml, msgIds), "");
    }
}

// The uploaded file was moved out of the folder, as a treasurer does, and the next run of the
// day wrote the same name and the same MsgId, which the bank's duplicate check refused; its batch
// report was written over the earlier one, the record of what the bank received. Neither comes
// back: the day's number is counted with the show, as the MsgId is, also once the file and its
// report have both left their folders.
TEST_F(SepaWriter, AFileMovedOutOfTheFolderLeavesNeitherItsNameNorItsMsgIdToTheNext) {
    std::set<std::string> msgIds;
    const std::string archive = app().folders.cMapMain + "geupload/";
    std::filesystem::create_directories(archive);
    const auto reports = [&] {
        std::vector<std::string> out;
        for (const auto& f : std::filesystem::directory_iterator(app().user.m_map_tekst))
            if (f.path().extension() == ".rtf") out.push_back(f.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    };
    int number = 0;
    for (const char* code : {"12", "13", "14"}) {
        SCOPED_TRACE(code);
        selected(code, "E", 0, "12.50");
        con().forget();
        acceptForm();
        acceptReport();
        GRBacia(app(), DebitStatus::OneOff);
        const std::string name = "Incasso ABNA 2026-12-16 00" + std::to_string(++number) + ".xml";
        ASSERT_EQ(files(), std::vector<std::string>{name});
        EXPECT_EQ(testsupport::sepaRuleProblems(read(name), msgIds), "");
        const std::string report = "A_INC Specificatie incasso bij " + name + ".rtf";
        ASSERT_EQ(reports().back(), report);
        EXPECT_NE(testsupport::readFile(app().user.m_map_tekst + report).find("Lid" + std::string(code)), std::string::npos);
        std::filesystem::rename(app().folders.cMapIncasso + name, archive + name);
        // After the second run the reports go too: nothing of the day is left in either folder.
        if (number == 2)
            for (const std::string& r : reports()) std::filesystem::rename(app().user.m_map_tekst + r, archive + r);
    }
    EXPECT_EQ(msgIds.size(), 3u);
    const ShowSettings stored = loadShowSettings(app().folders.cMapDataShow);  // counted with the show
    EXPECT_EQ(stored.mm_nSepaBestanden, 3);
    EXPECT_EQ(stored.mm_nSepaDagBestanden, 3);
    // The next day starts at 001 again.
    one.clock.set(Date::fromYmd(2026, 12, 17));
    selected("15", "E", 0, "12.50");
    acceptForm();
    acceptReport();
    GRBacia(app(), DebitStatus::OneOff);
    EXPECT_EQ(files(), std::vector<std::string>{"Incasso ABNA 2026-12-17 001.xml"});
}

// The show's settings store cut inside the day's last SEPA number and mended: mending closed the
// day's numbering, so that no SEPA file could be made until the next day, and the refusal said
// that the numbers 001 to 999 had been used, when two had. The day's next file takes a name the
// day has not had: past every number of the day that its files and batch reports of both kinds
// in the folders show, a file uploaded and moved away among them by its report. The next day
// starts at 001.
TEST_F(SepaWriter, AfterAStoreCutInsideTheDaysLastNumberIsMendedTheDaysNextFileTakesANameTheDayHasNotHad) {
    const std::string archive = app().folders.cMapMain + "geupload/";
    std::filesystem::create_directories(archive);
    for (const char* code : {"12", "13"}) {
        selected(code, "E", 0, "12.50");
        con().forget();
        acceptForm();
        acceptReport();
        GRBacia(app(), DebitStatus::OneOff);
    }
    ASSERT_EQ(files(), (std::vector<std::string>{"Incasso ABNA 2026-12-16 001.xml", "Incasso ABNA 2026-12-16 002.xml"}));
    std::filesystem::rename(app().folders.cMapIncasso + "Incasso ABNA 2026-12-16 002.xml",
                            archive + "Incasso ABNA 2026-12-16 002.xml");  // uploaded
    // The money prizes' credit-transfer file of the day took 003; its report is left.
    testsupport::writeFile(app().user.m_map_tekst + "A_EXC Specificatie uitbetaling EP bij Betalingen ABNA 16-12-2026 003.xml.rtf",
                           "{\\rtf1 verslag}");

    const std::string store = SHOWSETTINGSFILE(app().folders.cMapDataShow);
    const std::string text = testsupport::readFile(store);
    const std::size_t line = text.find("mm_nSepaDagBestanden = 2\n");
    ASSERT_NE(line, std::string::npos) << text;
    testsupport::writeFile(store, text.substr(0, line + std::string("mm_nSepaDagBestanden = ").size()));
    con().forget();
    con().keys({Key::Enter});
    con().type("J");  // "Het instellingenbestand nu herstellen"
    con().keys({Key::Enter});  // what was done
    ASSERT_TRUE(activateShow(app(), 'A'));
    EXPECT_TRUE(con().showed("krijgt volgnummer 004 of hoger")) << con().snapshot();
    EXPECT_FALSE(con().showed("geen SEPA-bestand meer gemaakt"));
    // The limits stood after the cut: filled in again.
    ASSERT_TRUE(saveShowSettings(app(), [](ShowSettings& s) {
        s.mm_nShowIncMaxBedrag = 5000;
        s.mm_nShowIncMaxPosten = 100;
        s.mm_nShowIncMaxPerPost = 2000;
    }));

    selected("14", "E", 0, "12.50");
    con().forget();
    acceptForm();
    acceptReport();
    GRBacia(app(), DebitStatus::OneOff);
    EXPECT_FALSE(con().showed("al gebruikt")) << con().snapshot();
    EXPECT_EQ(files(), (std::vector<std::string>{"Incasso ABNA 2026-12-16 001.xml", "Incasso ABNA 2026-12-16 004.xml"}));

    one.clock.set(Date::fromYmd(2026, 12, 17));
    selected("15", "E", 0, "12.50");
    con().forget();
    acceptForm();
    acceptReport();
    GRBacia(app(), DebitStatus::OneOff);
    EXPECT_EQ(files().back(), "Incasso ABNA 2026-12-17 001.xml");
}

// A collection file or a batch report placed by hand under the name of the day's first file
// was replaced without a question. The run takes the next number that neither holds; a name
// typed for the report under which a document is there is asked about before it is replaced.
TEST_F(SepaWriter, AFilePlacedBeforehandIsNeverReplacedUnasked) {
    const std::string folder = app().folders.cMapIncasso, tekst = app().user.m_map_tekst;
    testsupport::writeFile(folder + "Incasso ABNA 2026-12-16 001.xml", "met de hand");
    testsupport::writeFile(tekst + "A_INC Specificatie incasso bij Incasso ABNA 2026-12-16 002.xml.rtf", "met de hand");
    selected("12", "E", 0, "12.50");
    acceptForm();
    acceptReport();
    GRBacia(app(), DebitStatus::OneOff);
    EXPECT_EQ(files(), (std::vector<std::string>{"Incasso ABNA 2026-12-16 001.xml", "Incasso ABNA 2026-12-16 003.xml"}));
    EXPECT_EQ(read("Incasso ABNA 2026-12-16 001.xml"), "met de hand");
    EXPECT_EQ(testsupport::readFile(tekst + "A_INC Specificatie incasso bij Incasso ABNA 2026-12-16 002.xml.rtf"),
              "met de hand");
    EXPECT_TRUE(std::filesystem::exists(tekst + "A_INC Specificatie incasso bij Incasso ABNA 2026-12-16 003.xml.rtf"));

    // The report's name typed: that of a document there. No keeps it and offers the name again;
    // yes replaces it.
    testsupport::writeFile(tekst + "verslag.rtf", "eerder");
    selected("13", "E", 0, "12.50");
    con().forget();
    acceptForm();
    con().type("verslag");
    con().keys({Key::Enter});
    con().type("N");
    con().keys({Key::Enter});  // the same name again
    con().type("J");
    con().keys({Key::Enter, Key::Enter});
    GRBacia(app(), DebitStatus::OneOff);
    EXPECT_TRUE(con().showedTogether("Het bestand verslag.rtf bestaat al.", "Vervangen?"));
    EXPECT_NE(testsupport::readFile(tekst + "verslag.rtf").find("Lid13"), std::string::npos);
    EXPECT_EQ(files().back(), "Incasso ABNA 2026-12-16 004.xml");
}

// A document folder that took no batch report: the collection file was made and its items
// processed, but the treasurer saw only that the report was not made, never "Klaar!" nor where
// the file is, and took it that there was no file. The file is told as made, with its folder,
// then the report that is not made, named once, by its file name as the folder shows it (not
// by its title and then by its file name), what mends its cause (not to make the file again)
// and where the items of the file are listed now.
TEST_F(SepaWriter, AFileWhoseReportCannotBeMadeIsToldAsMadeBeforeTheReport) {
    struct Case {
        const char* name;
        int refused;        // what the system says when it refuses the report (EACCES: root is refused by no
                            // chmod; EDQUOT: the clerk's quota spent); 0: a document folder under a file
        const char* cause;  // the report's, in the user's words
        const char* mends;
    };
    const Case cases[] = {
        {"a document folder under a file", 0, "op de plaats van een map erboven", "Geef de map voor Wordbestanden op"},
        {"a document folder that refuses the program", EACCES, "Het programma mag in de map van dat bestand",
         "Laat wie de computer beheert de map schrijfrechten geven"},
        {"the clerk's quota spent: not a full disk with room free", EDQUOT, "Uw deel van de schijf voor dat bestand is op",
         "Verwijder eigen bestanden die u niet meer nodig hebt"},
    };
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string first = std::to_string(10 * ++number);
        const std::vector<std::uint32_t> items = {selected(first + "1", "E", 0, "100.00"),
                                                  selected(first + "2", "E", 0, "20.99"),
                                                  selected(first + "3", "E", 0, "0.50")};
        testsupport::DoorStation<testsupport::RecordingConsole> door(folder);
        activateShow(door.app, 'A');
        door.app.show = app().show;
        ASSERT_TRUE(GRBaOpenDbf(door.app));
        if (c.refused == 0) {
            testsupport::writeFile(folder + "/geen-map", "een bestand, geen map");
            door.app.user.m_map_tekst = folder + "/geen-map/tekst/";
        } else {
            door.app.user.m_map_tekst = app().user.m_map_tekst;
            door.io.failOpensWith(c.refused);
            (void)testsupport::failNthCall(door.io, "open", testsupport::pathHolds("INC Specificatie"));
        }
        door.con.keysOnlyForWaits();
        door.con.keys({Key::PgDn});
        door.con.type("JJ");
        if (c.refused != 0) door.con.keys({Key::Enter});  // the report's name, offered in the folder
        door.con.keys({Key::Enter, Key::Enter});                // the file, the report
        GRBacia(door.app, DebitStatus::OneOff);
        EXPECT_EQ(door.con.pendingKeys(), 0u) << door.con.snapshot();
        const std::string name = "Incasso ABNA 2026-12-16 00" + std::to_string(number) + ".xml";
        ASSERT_EQ(files().back(), name);
        EXPECT_EQ(schemaProblems(app().folders.cMapIncasso + name), "");
        for (std::uint32_t r : items) EXPECT_EQ(status(r), "Ve") << r;
        // First the file, as a run that made it ends.
        EXPECT_TRUE(door.con.showedTogether("Klaar!", "onder de naam " + name));
        EXPECT_TRUE(door.con.showedTogether("Klaar!", "Het bestand staat in de map"));
        // Then the report, by its file name only, its cause and what mends it, and what the file
        // holds.
        const std::optional<std::size_t> made = door.con.firstShownAt("Klaar!");
        const std::optional<std::size_t> notMade = door.con.firstShownAt("is niet gemaakt.");
        ASSERT_TRUE(made && notMade);
        EXPECT_LT(*made, *notMade) << "the report told before the file";
        const std::string& box = door.con.shown()[*notMade];
        EXPECT_NE(box.find("Het document A_INC Specificatie incasso bij"), std::string::npos) << box;
        EXPECT_EQ(box.find("Specificatie incasso bij"), box.rfind("Specificatie incasso bij")) << box;
        for (const char* told : {c.cause, c.mends, "met 3 posten van samen 121.49", "Extra specificatie"})
            EXPECT_TRUE(door.con.showedTogether("is niet gemaakt.", told)) << told;
        for (const char* never : {"probeer het opnieuw", "Probeer het opnieuw", "Er is geen bestand aangemaakt", "vrij is"})
            EXPECT_FALSE(door.con.showed(never)) << never;
    }
}

TEST_F(SepaWriter, TheLimitsAdmitUpToTheMaximumCountAndAmount) {
    struct Case {
        int maxCount;
        int maxAmount;
        std::vector<const char*> amounts;
        std::size_t taken;
    };
    const Case cases[] = {
        {3, 5000, {"10", "10", "10", "10", "10"}, 3},
        {100, 100, {"60", "40", "1"}, 2},
        {100, 100, {"60", "41", "1"}, 1},  // the walk ends at the first item that does not fit
        {100, 50, {"60", "10"}, 0},
        {0, 5000, {"10"}, 0},
        {2, 2500000, {"1000", "999.99", "10"}, 2},  // the permit of the biggest show: seven digits
    };
    int code = 100;
    std::vector<std::uint32_t> earlier;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxCount * 1000 + c.maxAmount);
        for (std::uint32_t r : earlier) markDeleted(kFinArea, r);
        earlier.clear();
        for (const std::string& f : files()) std::filesystem::remove(app().folders.cMapIncasso + f);
        app().show.mm_nShowIncMaxPosten = c.maxCount;
        app().show.mm_nShowIncMaxBedrag = c.maxAmount;
        for (const char* a : c.amounts) earlier.push_back(selected(std::to_string(++code), "E", 0, a));
        con().forget();
        acceptForm();
        con().keys({Key::Enter});  // the limit
        if (c.taken > 0) {
            acceptReport();
        } else {
            con().keys({Key::Enter});  // no items
        }
        GRBacia(app(), DebitStatus::OneOff);
        EXPECT_TRUE(con().showedTogether("Limiet van de bank is bereikt.", "Klaar"));
        EXPECT_TRUE(con().showed("Maximum posten is " + std::to_string(c.maxCount) + " Geteld " + std::to_string(c.taken)));
        EXPECT_TRUE(con().showed("Maximum bedrag : " + PADLEFT(std::to_string(c.maxAmount), 6)));
        EXPECT_FALSE(con().showed("******"));
        if (c.maxAmount == 2500000) {
            EXPECT_TRUE(con().showed("Maximum bedrag is 2500000 Geteld: 1999.99"));
        }
        for (std::size_t i = 0; i < earlier.size(); ++i) EXPECT_EQ(status(earlier[i]), i < c.taken ? "Ve" : "S") << i;
        if (c.taken == 0) {
            EXPECT_TRUE(con().showed("Geen incasso's aangetroffen."));
            EXPECT_TRUE(files().empty());
        } else {
            ASSERT_EQ(files().size(), 1u);
            const std::string xml = read(files()[0]);
            EXPECT_EQ(xmlElements(xml, "NbOfTxs"), std::vector<std::string>{std::to_string(c.taken)});
        }
    }
}

TEST_F(SepaWriter, ABreakOffOrRefusedInputLeavesNoFileAndEveryItemSelected) {
    const std::uint32_t item = selected("12", "E", 0, "10.00");
    for (int i = 0; i < 40; ++i) selected(std::to_string(200 + i), "E", 0, "1.00");
    struct Case {
        const char* name;
        std::function<void()> keys;
        const char* told;
    };
    const Case cases[] = {
        {"Esc in the form", [&] { con().keys({Key::Esc}); }, nullptr},
        {"no to the second question", [&] { con().keys({Key::PgDn}); con().type("JN"); con().keys({Key::Esc}); }, nullptr},
        {"a date before the next bank day",
         [&] {
             con().keys({Key::Enter});
             con().type("15122026");
             con().keys({Key::Enter, Key::Enter, Key::Esc});
         },
         "15-12-2026 ligt voor 17-12-2026."},
        {"a description without a usable character",
         [&] {
             con().type(std::string(38, '_'));
             con().keys({Key::Enter, Key::Enter, Key::Esc});
         },
         "Een omschrijving met letters, cijfers"},
        {"Esc during the walk, which holds the fee table: it stops at once",
         [&] {
             acceptForm();
             con().keysOnlyForWaits(false);
             con().keys({Key::Esc, Key::Enter});
         },
         "Er is geen incassobestand gemaakt: de posten staan nog als geselecteerd. Kies het opnieuw"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        con().forget();
        c.keys();
        GRBacia(app(), DebitStatus::OneOff);
        con().keysOnlyForWaits();
        if (c.told) {
            EXPECT_TRUE(con().showed(c.told) || con().showedReading(c.told));
        }
        EXPECT_FALSE(con().showed("Klaar!"));
        EXPECT_TRUE(files().empty());
        EXPECT_EQ(status(item), "S");
        EXPECT_FALSE(app().db.area(kFinArea).fileLocked());
    }
}

TEST_F(SepaWriter, IncompleteCreditorDataStopTheRunNamingTheSetting) {
    const std::uint32_t item = selected("12", "E", 0, "10.00");
    struct Case {
        std::string ShowSettings::*setting;
        const char* value;
        const char* named;
    };
    const Case cases[] = {
        {&ShowSettings::mm_cShowNaam, "", "Naam van de tentoonstelling"},
        {&ShowSettings::mm_cShowPlaats, "", "Plaats van de tentoonstelling"},
        {&ShowSettings::mm_cShowBank, "NL91ABNA0417164301", "Banknummer (IBAN)"},
        {&ShowSettings::mm_cShowBic, "", "BIC van uw bank"},
        {&ShowSettings::mm_cShowIncVergunning, "", "Nummer Sepa incassovergunning"},
        {&ShowSettings::mm_cShowIncVergunning, "NL12ZZZ123456780000",
         "Nummer Sepa incassovergunning: de controlecijfers"},  // "12 passen niet ..." on the next line
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        const std::string kept = app().show.*c.setting;
        app().show.*c.setting = c.value;
        con().forget();
        con().keys({Key::Enter});
        GRBacia(app(), DebitStatus::OneOff);
        app().show.*c.setting = kept;
        EXPECT_TRUE(con().showedTogether("Niet (juist) ingevuld: " + std::string(c.named), "Melding"));
        EXPECT_TRUE(files().empty());
        EXPECT_EQ(status(item), "S");
    }
}

TEST_F(SepaWriter, AFeeTableLockedElsewhereIsToldAndNothingIsWritten) {
    const std::uint32_t item = selected("12", "E", 0, "10.00");
    auto other = holding(kFinArea);
    acceptForm();
    con().keys({Key::Enter});
    GRBacia(app(), DebitStatus::OneOff);
    EXPECT_TRUE(con().showed("Inschrijfgelden"));
    EXPECT_TRUE(files().empty());
    EXPECT_EQ(status(item), "S");
}

TEST_F(SepaWriter, TheFormShowsTheLimitsTheKindAndTheDescriptionAsTheFileWillHoldIt) {
    selected("12", "D", 0, "10.00");
    con().type("Contributie 2027 \xc3\xa9\xc3\xa9n & meer");
    con().keys({Key::Enter});
    con().keys({Key::Enter});
    con().type("N");  // the form again, the values as typed
    con().keys({Key::Esc});
    GRBacia(app(), DebitStatus::First);
    const std::string form = testsupport::firstScreenWith(con().shown(), "Zijn deze gegevens juist", 1);
    EXPECT_TRUE(testsupport::matchesPicture(form, "finance/sepa/pictures/writer_form"));
    EXPECT_TRUE(files().empty());
}

TEST_F(SepaWriter, LimitsLeftAtTheirGreatestValueAreQuestionedAndEscEndsTheRun) {
    const std::uint32_t item = selected("12", "E", 0, "10.00");
    app().show.mm_nShowIncMaxPosten = 99999;
    con().keys({Key::Esc});
    GRBacia(app(), DebitStatus::OneOff);
    EXPECT_TRUE(con().showedTogether("Zijn deze gegevens wel juist?", "Let op"));
    EXPECT_TRUE(con().showed("Maximum posten is  99999"));
    EXPECT_FALSE(con().showed("U gaat nu een eenmalige incasso aanmaken."));
    // Any other key goes on to the form.
    con().keys({Key::Enter, Key::Esc});
    GRBacia(app(), DebitStatus::OneOff);
    EXPECT_TRUE(con().showed("U gaat nu een eenmalige incasso aanmaken."));
    EXPECT_EQ(status(item), "S");
}

}  // namespace
}  // namespace zandor::testing
