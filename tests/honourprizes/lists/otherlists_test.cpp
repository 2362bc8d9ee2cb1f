// The lists of awarded prizes by exhibitor, by cage number and with the exhibitor as heading,
// the photographers' list and the control list of entered prizes; how a run ends when the
// user breaks it off or the disk refuses the document; and all of them in a word processor.
#include "cataloguelists_fixture.hpp"
#include "support/failing_call.hpp"
#include "support/libreoffice.hpp"
#include "support/textruns.hpp"

namespace zandor::prizetest {
namespace {

const std::string kByExhibitor = "EP Lijst voor catalogus op inzender";
const std::string kWithHeadings = "EP Lijst voor catalogus op inzender met kopjes";
const std::string kByCage = "EP Lijst voor catalogus op kooinummer";
const std::string kPhotographers = "EP Fotografenlijst EP vanaf 100 tot en met 101";
const std::string kControl = "EP Controlelijst na invoeren EP";

// Every group opened is closed, escaped braces apart.
bool balanced(const std::string& rtf) {
    int depth = 0;
    for (std::size_t i = 0; i < rtf.size(); ++i) {
        if (rtf[i] == '\\') ++i;
        else if (rtf[i] == '{') ++depth;
        else if (rtf[i] == '}' && --depth < 0) return false;
    }
    return depth == 0;
}

class OtherLists : public AwardedListTest {
protected:
    void SetUp() override {
        AwardedListTest::SetUp();
        App& a = app();
        a.show.aDiergroepBond[0] = "1";
        a.show.aDiergroepBond[2] = "1";
        a.show.aDiergroepBond[6] = "2";
        a.show.aBond[0] = {"Kleindier Liefhebbers", "KLN"};
        a.show.aBond[1] = {"Duivenbond", "NBS"};
    }
    // Show group 1: three prizes of one exhibitor in two animal groups of one federation;
    // show group 2 begins with the same group.
    void threePrizesOfOneExhibitor() {
        prize("  100 ", " 1", "01", "  101 ", "    1");
        prize("  101 ", " 1", "03", "  102 ", "    1");
        prize("  102 ", " 1", "01", "  103 ", "    1");
        prize("  103 ", " 2", "01", "  201 ", "    2");
    }
};

// Per federation, the name once: one heading for both groups of the federation in each show
// group, and the exhibitor's name on his first line only.
TEST_F(OtherLists, ByExhibitorPerFederationWithTheNameOnce) {
    threePrizesOfOneExhibitor();
    con().keys({Key::Enter, Key::Enter});
    enter("B");
    con().keys({Key::Enter});
    enter("J");
    con().keys({Key::PgDn, Key::Enter});  // the message on prizes without a group
    acceptAndFinish();
    runList(EPeab);
    const std::string doc = document(kByExhibitor);
    EXPECT_EQ(occurrences(doc, "Kleindier Liefhebbers"), 2);
    EXPECT_EQ(occurrences(doc, "Vri\\'ebs, J. \\{de\\}"), 1);
    EXPECT_THAT(doc, HasSubstr(p().rtf_tab + "102" + p().rtf_tab + "101" + p().rtf_eind));
    EXPECT_THAT(doc, HasSubstr("\\cols2\\linebetcol\\colsx200"));
    EXPECT_THAT(doc, HasSubstr("\\tx2835\\tx3827\\tx4819"));
    EXPECT_TRUE(balanced(doc));
}

// With headings, per animal group: both show groups, which begin with group 01, get its
// framed heading; the show group's name in capitals; the exhibitor a heading of his own.
TEST_F(OtherLists, WithHeadingsEveryShowGroupGetsItsGroupHeading) {
    threePrizesOfOneExhibitor();
    con().keys({Key::Enter});
    enter("01,03");
    enter("G");
    con().keys({Key::PgDn, Key::Enter});  // the message on empty headings
    acceptAndFinish();
    runList(EPead);
    const std::string doc = document(kWithHeadings);
    EXPECT_EQ(occurrences(doc, "Grote hoenders"), 2);
    EXPECT_THAT(doc, HasSubstr("HOENDERS"));
    EXPECT_THAT(doc, HasSubstr("\\pard\\fi-1629\\li1629\\sl0\\tx0\\tx850"));
    EXPECT_THAT(doc, HasSubstr("\\keepn \\plain\\f0\\fs18\\b Vri\\'ebs, J. \\{de\\}\\par}"));
    EXPECT_THAT(doc, HasSubstr("101" + p().rtf_tab + "100" + p().rtf_tab + "Beste dier 100"));
    EXPECT_TRUE(balanced(doc));
}

// No extras: five columns of cage and prize number; two prizes of one cage, two lines. The
// table locked for the run is free again afterwards.
TEST_F(OtherLists, ByCageTwoPrizesOfOneCageAreTwoLines) {
    prize("  100 ", " 1", "01", "  101 ", "    1");
    prize("  101 ", " 1", "01", "  101 ", "    1");
    prize("  102 ", " 1", "01", "   99 ", "    2");
    app().user.m_LockBestand = "J";
    con().keys({Key::PgDn});
    acceptAndFinish();
    runList(EPeac);
    EXPECT_FALSE(app().db.area(kEpiArea).fileLocked());
    const std::string doc = document(kByCage);
    EXPECT_THAT(doc, HasSubstr("\\cols5\\linebetcol\\colsx100"));
    EXPECT_THAT(doc, HasSubstr("101" + p().rtf_tab + "100" + p().rtf_eind));
    EXPECT_THAT(doc, HasSubstr("101" + p().rtf_tab + "101" + p().rtf_eind));
    EXPECT_LT(doc.find("99" + p().rtf_tab + "102"), doc.find("101" + p().rtf_tab + "100"));
}

// The more the cage list shows, the fewer columns its page has; all three extras take a
// landscape page.
TEST_F(OtherLists, ByCageThePageFollowsTheExtras) {
    prize("  100 ", " 1", "01", "  101 ", "    1");
    struct Case {
        std::string prizeInfo, animal, name, paper;
        std::string setup;  // of the page, up to its columns
        std::string stops;
    };
    const std::vector<Case> cases = {
        {"G", "G", "G", "5", "}\\paperw8381\\paperh11907\\margl567\\margr567\\margt567\\margb567", "\\tx567\\tx1134"},
        // The title across the page; the columns from below it.
        {"G", "G", "N", "4", "Lijst ereprijzen op kooinummer\\par}}\\sect \\sectd \\sbknone\\cols2\\linebetcol\\colsx100",
         "\\tx708\\tx1416\\tx4391"},
        {"O", "G", "G", "4", "\\ftnrestart \\sectd {\\pard\\brdrt", "\\tx708\\tx1416\\tx6516"},
        {"O", "G", "N", "5", "\\ftnrestart \\sectd {\\pard\\brdrt", "\\pard\\fi-3401\\li3401\\sl0\\tx0\\tx567\\tx1134\\tx3401{"},
        {"W", "RKL", "N", "4", "\\landscape \\sectd {\\pard\\brdrt", "\\pard\\fi-6516\\li6516"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prizeInfo + c.animal + c.name + c.paper);
        con().keys({Key::Enter, Key::Enter});
        enter(c.prizeInfo);
        enter(c.animal);
        enter(c.name);
        enter(c.paper);
        acceptAndFinish();
        runList(EPeac);
        const std::string doc = document(kByCage);
        EXPECT_THAT(doc, HasSubstr(c.setup));
        EXPECT_THAT(doc, HasSubstr(c.stops));
    }
}

class Photographers : public OtherLists {
protected:
    void SetUp() override {
        OtherLists::SetUp();
        add(kRasArea, {{"RASCD", "010001"}, {"RAS", "Wyandotte"}});
        add(kCatArea, {{"KOOI", "  101 "}, {"RASCD", "010001"}, {"PUNTEN", "95"}, {"PRED", "U"}});
        add(kKeurmArea, {{"KEURMCD", "  10"}, {"NAAM", "Jansen, H."}});
        add(kEpvArea, {{"EPCD", "  100 "}, {"NAAM", "Beste hoen"}});
        add(kEpvArea, {{"EPCD", "  101 "}, {"NAAM", "Beste haan"}});
        for (const char* code : {"  100 ", "  100A", "  101 ", "  101A"})
            add(kEpiArea, {{"EPCD", code}, {"SUBSHOWCD", " 1"}, {"KOOI", "  101 "}, {"INZCD", "    1"},
                           {"TOEKEN", "J"}, {"RASCD", "010001"}, {"KEURMCD", "  10"}, {"NAAM", "Erebeker"}});
    }
};

// 100 to 101: 100, 100A and 101, not 101A; 100A, which the base file lacks, under a heading of
// its own.
TEST_F(Photographers, RangeHoldsTheLettersOfItsNumbersButTheLast) {
    con().keys({Key::Enter, Key::Enter});
    enter("100");
    con().keys({Key::Enter});
    enter("101");
    con().keys({Key::Enter});
    acceptAndFinish();
    runList(EPee);
    const std::string doc = document(kPhotographers);
    for (const char* code : {"100", "100A", "101"})
        EXPECT_THAT(doc, HasSubstr(code + p().rtf_tab + "J. \\{de\\} Vri\\'ebs, Putten")) << code;
    EXPECT_THAT(doc, Not(HasSubstr("101A" + p().rtf_tab)));
    EXPECT_THAT(doc, HasSubstr("Wyandotte, predikaat U/95, kooi 101"));
    EXPECT_THAT(doc, HasSubstr("keurmeester H. Jansen"));
    EXPECT_THAT(doc, HasSubstr("}\\paperw16839\\paperh11907\\margl1015\\margr567"));
    const std::size_t heading = doc.find("100A Erebeker\\par}");
    ASSERT_NE(heading, std::string::npos) << doc;
    EXPECT_LT(doc.find("Beste hoen"), heading);
    EXPECT_LT(heading, doc.find("100A" + p().rtf_tab));
    EXPECT_TRUE(balanced(doc));
}

// Every list as its reader sees it: on its paper, with a name as typed.
TEST_F(Photographers, EveryListOpensOnItsPaperWithItsText) {
    using testsupport::PageSize;
    threePrizesOfOneExhibitor();
    con().keys({Key::PgDn});
    acceptAndFinish();
    runList(EPeaa);
    const std::string compact = tekst + "compact.rtf";
    std::filesystem::rename(tekst + "T_EP lijst voor catalogus standaard.rtf", compact);
    con().keys({Key::Enter, Key::Enter, Key::Enter});
    enter("O");
    enter("N");
    con().keys({Key::PgDn});
    acceptAndFinish();
    runList(EPeaa);
    for (const auto& list : {EPeab, EPeac}) {
        con().keys({Key::PgDn});
        acceptAndFinish();
        runList(list);
    }
    con().keys({Key::Enter});
    enter("01,03");
    con().keys({Key::PgDn});
    acceptAndFinish();
    runList(EPead);
    con().keys({Key::PgDn});
    acceptAndFinish();
    runList(EPeg);
    con().keys({Key::Enter, Key::Enter});
    enter("100");
    con().keys({Key::Enter});
    enter("101");
    con().keys({Key::Enter});
    acceptAndFinish();
    runList(EPee);
    const auto docs = testsupport::readDocuments({compact, tekst + "T_EP lijst voor catalogus standaard.rtf",
                                                  tekst + "T_" + kByExhibitor + ".rtf", tekst + "T_" + kByCage + ".rtf",
                                                  tekst + "T_" + kWithHeadings + ".rtf", tekst + "T_" + kControl + ".rtf",
                                                  tekst + "T_" + kPhotographers + ".rtf"});
    for (const auto& doc : docs) ASSERT_TRUE(doc.opened) << doc.problem;
    EXPECT_TRUE(docs[0].pageSizes[0].is(PageSize::A4Portrait())) << docs[0].pageSizes[0];
    EXPECT_THAT(docs[0].text, HasSubstr("Hoenders"));
    EXPECT_TRUE(docs[1].pageSizes[0].is(PageSize::A4Landscape())) << docs[1].pageSizes[0];
    EXPECT_THAT(docs[1].text, HasSubstr("J. {de} Vri\u00ebs"));
    EXPECT_THAT(docs[1].text, HasSubstr("Beste dier 100"));
    EXPECT_THAT(docs[2].text, HasSubstr("Vri\u00ebs, J. {de}"));
    EXPECT_TRUE(docs[3].pageSizes[0].is(PageSize::A4Portrait())) << docs[3].pageSizes[0];
    EXPECT_THAT(docs[4].text, HasSubstr("HOENDERS"));
    EXPECT_TRUE(docs[5].pageSizes[0].is(PageSize::A4Landscape())) << docs[5].pageSizes[0];
    EXPECT_THAT(docs[5].text, HasSubstr("Controlelijst ingevoerde ereprijzen"));
    EXPECT_TRUE(docs[6].pageSizes[0].is(PageSize::A4Landscape())) << docs[6].pageSizes[0];
    EXPECT_THAT(docs[6].text, HasSubstr("keurmeester H. Jansen"));

    // Headings apart as printed. Symptom: "Uitreiken TT" from its left tab ran into "Ingevuld"
    // and "Keuzeprijs", "EPnr" into "Inzender". Fix: each count heading ends over the last of
    // its two columns, the photographers' codes have a column as wide as "100A".
    const auto control = testsupport::rowOf(docs[5].lines[0], "Code");
    EXPECT_THAT(testsupport::rowTexts(control), ::testing::ElementsAre("Code", "Soort/groep", "Omschrijving", "Prijs",
                                                                         "Geld/bedrag", "Uitreiken TT", "Ingevuld",
                                                                         "Keuzeprijs"));
    const auto counts = testsupport::rowOf(docs[5].lines[0], "(als vermeld bij eerst voorkomende regel van deze EPcode)");
    ASSERT_EQ(counts.size(), 7u);  // the remark and Ja, Nee, Ja, Nee, Geld, Nat.
    for (std::size_t h = 0; h < 3 && control.size() == 8; ++h)
        EXPECT_NEAR(control[5 + h].area.right(), counts[2 + 2 * h].area.right(), 1.0) << control[5 + h].text;
    const auto photographers = testsupport::rowOf(docs[6].lines[0], "EPnr");
    EXPECT_THAT(testsupport::rowTexts(photographers), ::testing::ElementsAre("EPnr", "Inzender", "Gegevens dier"));
    const auto code = testsupport::rowOf(docs[6].lines[0], "100A");
    ASSERT_GE(code.size(), 2u);
    if (photographers.size() == 3) {
        testsupport::expectApart(photographers[0], photographers[1], 3.0);
        testsupport::expectApart(code[0], code[1], 3.0);
        EXPECT_NEAR(code[1].area.left, photographers[1].area.left, 1.0);
    }
}

// With both parts of the code empty the cursor was held in "A-nummer" without a word. The
// refusal says what to type, and Up goes back to the number, where it is typed.
TEST_F(Photographers, AnEmptyCodeIsToldAndMendedInTheNumberBefore) {
    con().keys({Key::Enter, Key::Enter});
    con().keys({Key::Enter, Key::Enter});  // no number, no letter: refused
    con().keys({Key::Up});
    enter("100");
    con().keys({Key::Enter});
    enter("101");
    con().keys({Key::Enter});
    acceptAndFinish();
    runList(EPee);
    EXPECT_TRUE(con().showed("Voer een EPnummer of A-nummer in"));
    EXPECT_TRUE(documentMade(kPhotographers));
}

// F4 on the number of a code picks a prize of the base file: number and letter are filled.
TEST_F(Photographers, F4OnANumberFillsTheCode) {
    con().keys({Key::Enter, Key::Enter, Key::F4, Key::Enter, Key::Enter, Key::Enter});
    enter("101");
    con().keys({Key::Enter});
    acceptAndFinish();
    runList(EPee);
    EXPECT_TRUE(documentMade(kPhotographers));
}

class ControlList : public OtherLists {
protected:
    void row(const std::string& epcd, const std::string& uitkeren, const std::string& kooi,
             const std::string& toeken = "J") {
        add(kEpiArea, {{"EPCD", epcd}, {"GROEPCD", "01"}, {"EPSOORT", "02"}, {"NAAM", "Beste dier"},
                       {"WAARDE", "Beker"}, {"UITKEREN", uitkeren}, {"TOEKEN", toeken}, {"KOOI", kooi}, {"GELD", "N"}});
    }
    std::string counts(std::initializer_list<const char*> six) {
        std::string text;
        for (const char* c : six) text += p().rtf_tab + c;
        return text + p().rtf_eind;
    }
};

// Three rows, two handed out by the show and one filled in; an "NT" row is not filled in; a
// row the judge does not award counts nowhere.
TEST_F(ControlList, CountsPerCodeAndTotals) {
    row("    1 ", "J", "  101 ");
    row("    1 ", "J", "      ");
    row("    1 ", "N", "      ");
    row("    2 ", "J", " NT   ");
    row("    3 ", "J", "  102 ", "N");
    con().keys({Key::PgDn});
    acceptAndFinish();
    runList(EPeg);
    const std::string doc = document(kControl);
    EXPECT_THAT(doc, HasSubstr("Beste dier" + p().rtf_tab + "Beker" + p().rtf_tab + p().rtf_tab +
                               counts({"2", "1", "1", "2", "-", "-"})));
    EXPECT_THAT(doc, HasSubstr(counts({"1", "-", "-", "1", "-", "-"})));
    EXPECT_THAT(doc, HasSubstr(counts({"-", "-", "-", "-", "-", "-"})));
    EXPECT_THAT(doc, HasSubstr("Totaal   (4 stuks EP)" + p().rtf_tab + "3" + p().rtf_tab + p().rtf_tab + "1"));
    EXPECT_THAT(doc, HasSubstr(p().rtf_tab + p().rtf_tab + "1" + p().rtf_tab + p().rtf_tab + "3" + p().rtf_eind));
    EXPECT_THAT(doc, HasSubstr("op niet toekennen is gezet."));
    EXPECT_TRUE(balanced(doc));
}

// The rows of one code with and without money are a line each, however they lie in the table.
TEST_F(ControlList, MoneyAndKindOfOneCodeAreTwoLines) {
    row("    1 ", "J", "  101 ");
    add(kEpiArea, {{"EPCD", "    1 "}, {"GROEPCD", "01"}, {"EPSOORT", "02"}, {"NAAM", "Beste dier"},
                   {"WAARDE", "Beker"}, {"UITKEREN", "J"}, {"TOEKEN", "J"}, {"GELD", "J"}, {"BEDRAG", "12.50"}});
    row("    1 ", "N", "  102 ");
    con().keys({Key::PgDn});
    acceptAndFinish();
    runList(EPeg);
    const std::string doc = document(kControl);
    EXPECT_THAT(doc, HasSubstr("Beker" + p().rtf_tab + p().rtf_tab + counts({"1", "1", "2", "-", "-", "-"})));
    EXPECT_THAT(doc, HasSubstr("Beker" + p().rtf_tab + "G" + p().rtf_tab + "12.50" + counts({"1", "-", "-", "1", "-", "-"})));
    EXPECT_EQ(occurrences(doc, "Beste dier"), 2);
}

// The disk refuses the control list: the user is told, and there is no document.
TEST_F(ControlList, AFailedWriteIsToldAndLeavesNoDocument) {
    row("    1 ", "J", "  101 ");
    testsupport::DoorStation<testsupport::RecordingConsole> full(folder, FixedClock(Date::fromYmd(2026, 12, 16), 10 * 3600));
    testsupport::workOnShowT(full.app);
    full.app.user.m_map_tekst = tekst;
    ASSERT_TRUE(EpOpenDbf(full.app));
    testsupport::failNthWrite(full.io, testsupport::pathHolds("Controlelijst"));
    full.con.keysOnlyForWaits();
    full.con.keys({Key::PgDn, 'J', Key::Enter, Key::Enter});  // the form, the name, the message
    EPRelatie(full.app, 2);
    EPeg(full.app);
    EXPECT_EQ(full.con.pendingKeys(), 0u);
    EXPECT_TRUE(full.con.showedTogether("Het bestand", "gemaakt"));
    EXPECT_FALSE(documentMade(kControl));
    EXPECT_EQ(full.app.db.area(kEpiArea).orderCount(), 4);
}

// Esc during the run, and the user stops: the document ends with its closing piece and he is
// told it holds what was written until then; EPI is put back.
TEST_F(OtherLists, ABreakOffEndsTheDocument) {
    prize("  100 ", " 1", "01", "  101 ", "    1");
    prize("  101 ", " 1", "01", "  102 ", "    1");
    con().keysOnlyForWaits(false);
    con().keys({Key::PgDn, 'J', Key::Enter, Key::Esc, 'J', Key::Enter});
    runList(EPeac);
    EXPECT_TRUE(con().showed("Wilt u stoppen met aanmaken prijzen catalogus"));
    EXPECT_TRUE(con().showed("De lijst is afgebroken"));
    const std::string doc = document(kByCage);
    EXPECT_TRUE(balanced(doc));
    EXPECT_THAT(doc, Not(HasSubstr(kNotListedNote)));
    EXPECT_TRUE(app().db.area(kEpiArea).filterText().empty());
    EXPECT_EQ(app().db.area(kEpiArea).orderCount(), 4);
}

// Esc, and the user goes on: every prize is written once, and the closing note follows.
TEST_F(OtherLists, ABreakOffRefusedLosesNoPrize) {
    prize("  100 ", " 1", "01", "  101 ", "    1");
    prize("  101 ", " 1", "01", "  102 ", "    1");
    con().keysOnlyForWaits(false);
    // The look for a key before the second prize passes over the first Enter.
    con().keys({Key::PgDn, 'J', Key::Enter, Key::Esc, 'N', Key::Enter, Key::Enter});
    runList(EPeac);
    EXPECT_TRUE(con().showed("Wilt u stoppen met aanmaken prijzen catalogus"));
    const std::string doc = document(kByCage);
    EXPECT_EQ(occurrences(doc, "101" + p().rtf_tab + "100" + p().rtf_eind), 1);
    EXPECT_EQ(occurrences(doc, "102" + p().rtf_tab + "101" + p().rtf_eind), 1);
    EXPECT_THAT(doc, HasSubstr(kNotListedNote));
}

}  // namespace
}  // namespace zandor::prizetest
