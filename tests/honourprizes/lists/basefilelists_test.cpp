// The lists of the base file: the list of prizes with its selection, headings and club blocks,
// and the list of the special selection with its counts.
#include "honourprizes/basefile/basefile.hpp"
#include "honourprizes/lists/prizelists.hpp"
#include "prizelists_fixture.hpp"

namespace zandor::prizetest {
namespace {

// Prints the two lists of the base file through their screens and compares the RTF text with lines
// built from the same layout strings and styles the program uses. A test first adds prizes, then
// list() or checkList() queues the answers, runs the screen to its end and returns the document.
// Both also check that no key is left over and that the prize table is not left locked. The
// expected lines rest on the defaults of prize(), so a test states only the fields that matter to
// it.
class BaseFileLists : public PrizeListTest {
protected:
    void SetUp() override {
        PrizeListTest::SetUp();
        // The position is the kind less one: kind 01 is at 0, kind 10 at 9 and kind 12 at 11. Kind
        // 02, the default of prize(), keeps the name it already has, "Bondsprijs" or "BP".
        app().show.aEpSoort[0] = {"Ereprijs", "EP"};
        app().show.aEpSoort[9] = {"Tiende soort", "T10"};
        app().show.aEpSoort[11] = {"Twaalfde soort", "T12"};
        app().show.mm_cShowPlaats = "Ede";
        EPRelatie(app(), 1);
    }
    // A prize of the base file; the description is "Prijs" and its code.
    void prize(const std::string& epcd, const testsupport::FieldValues& more = {}) {
        // The code is stored as a number right-aligned in five places and a suffix or space, so "
        // 3A" gives the description "Prijs 3A".
        testsupport::FieldValues values = {{"EPCD", epcd}, {"NAAM", "Prijs " + AllTrim(epcd)}, {"WAARDE", "Beker"},
                                           {"MINPRED", "ZG"}, {"GROEPCD", "01"}, {"EPSOORT", "02"},
                                           {"UITKEREN", "N"}, {"GELD", "N"}, {"AFDRUK", "N"}};
        values.insert(values.end(), more.begin(), more.end());  // written after, so they win
        add(kEpvArea, values);
    }
    std::string small() { return p().rtf_begin + RTFOPMAAK(r().r_TekstSmall); }
    // The line of the list of prizes, up to the money columns.
    std::string line(const std::string& code, const std::string& kind = "BP", const std::string& group = "GH") {
        // The defaults are kind 02 and group 01, printed as "BP" and "GH". The line stops after
        // the tab behind "ZG", so that a test can add the money columns itself.
        const std::string& tab = p().rtf_tab;
        return small() + code + tab + kind + tab + group + tab + "Prijs " + code + tab + "Beker" + tab + "ZG" + tab;
    }
    // The form of the list of prizes: the values typed field after field, PgDn after the last.
    std::string list(std::vector<std::string> values) {
        // At least one value is needed, as the last one is typed apart: PgDn after it leaves the
        // form without passing the fields that follow. An empty value keeps what the field
        // proposes.
        const std::string last = values.back();
        values.pop_back();
        for (const std::string& v : values) enter(v);
        con().type(last);
        con().keys({Key::PgDn});
        acceptAndFinish();
        EPaDA(app());
        EXPECT_EQ(con().pendingKeys(), 0u);
        EXPECT_FALSE(app().db.area(kEpvArea).fileLocked());
        return document("EP Basisbestand lijst");
    }
    // Both fields are always answered: the first sets the order, "C" by code or "S" by kind, the
    // second the choice, "A" for all prizes or "S" for the selection.
    std::string checkList(const std::string& order, const std::string& which) {
        enter(order);
        enter(which);
        acceptAndFinish();
        EPaCD(app());
        EXPECT_EQ(con().pendingKeys(), 0u);
        EXPECT_FALSE(app().db.area(kEpvArea).fileLocked());
        return document("EP Basisbestand selectie");
    }
};

TEST_F(BaseFileLists, DefaultsListEveryPrizeInCodeOrder) {
    // Added in the reverse of the expected order, so a list in record order would fail. The
    // padding makes text order follow the numbers: "    3 " comes before "    3A", and both before
    // "   12 ".
    prize("   12 ", {{"UITKEREN", "J"}, {"GELD", "J"}, {"BEDRAG", "12.50"}});
    prize("    3A");
    prize("    3 ", {{"GROEPCD", "  "}});
    const std::string doc = list({""});
    const std::string& tab = p().rtf_tab;
    EXPECT_THAT(doc, HasSubstr("}\\paperw16839\\paperh11907\\margl567\\margr567\\margt567\\margb567\\widowctrl"
                               "\\hyphhotz77\\landscape \\sectd " + p().rtf_voettekst));
    EXPECT_THAT(doc, HasSubstr("Nummer" + tab + "Soort/groep" + tab + "Omschrijving" + tab + "Prijs" + tab +
                               "Min.pred of ptn"));
    // "N" is printed as a dash, and a prize without an amount ends after the second one. The blank
    // group leaves its column empty but keeps the tab.
    const auto three = doc.find(line("3", "BP", "") + "-" + tab + "-" + tab + p().rtf_eind);
    const auto threeA = doc.find(line("3A") + "-" + tab + "-" + tab + p().rtf_eind);
    const auto twelve = doc.find(line("12") + "Ja" + tab + "Ja" + tab + "12.50" + p().rtf_eind + p().rtf_enddoc);
    // This one check covers all three lines: a line not found gives npos, the largest value, and
    // fails one of the comparisons below.
    ASSERT_NE(twelve, std::string::npos);
    EXPECT_LT(three, threeA);
    EXPECT_LT(threeA, twelve);
    // No rule is drawn when neither headings nor club blocks are asked for.
    EXPECT_THAT(doc, Not(HasSubstr(p().rtf_regel)));
}

// The kind is two digits compared whole: kind 1 is not kind 10 or 12.
TEST_F(BaseFileLists, KindIsComparedExactly) {
    prize("    1 ", {{"EPSOORT", "01"}});
    prize("    2 ", {{"EPSOORT", "10"}});
    prize("    3 ", {{"EPSOORT", "12"}});
    // The last answer is the kind. It is typed as "1" and must match the stored "01", but not "10"
    // or "12", which also contain a 1.
    const std::string doc = list({"", "", "", "E", "", "", "1"});
    EXPECT_THAT(doc, HasSubstr(line("1", "EP")));
    EXPECT_THAT(doc, Not(HasSubstr("Prijs 2")));
    EXPECT_THAT(doc, Not(HasSubstr("Prijs 3")));
}

// By animal group, the special selection only, groups "L" and 03: a heading per group.
TEST_F(BaseFileLists, SelectionAndHeadingsByAnimalGroup) {
    prize("    1 ", {{"AFDRUK", "J"}});
    prize("    2 ", {{"AFDRUK", "J"}, {"GROEPCD", "03"}});
    prize("    3 ", {{"AFDRUK", "J"}, {"GROEPCD", "03"}});
    // A blank group is what "L" selects; the form also takes it as a small letter. Prize 1 drops
    // out by its group 01, prize 5 because it is not in the special selection.
    prize("    4 ", {{"AFDRUK", "J"}, {"GROEPCD", "  "}});
    prize("    5 ", {{"GROEPCD", "03"}});
    const std::string doc = list({"E", "S", "E", "", "", "", "l,03"});
    const std::string heading = p().rtf_regel + p().rtf_begin + RTFOPMAAK(r().r_tekst + "JNJN");
    // The heading of the prizes without a group is printed with no text in it.
    EXPECT_THAT(doc, HasSubstr(heading + p().rtf_eind + line("4", "BP", "")));
    EXPECT_THAT(doc, HasSubstr(heading + "Sierduiven" + p().rtf_eind + line("2", "BP", "SD")));
    // Two headings for three prizes, since prizes 2 and 3 share group 03.
    EXPECT_EQ(occurrences(doc, heading), 2);
    EXPECT_THAT(doc, HasSubstr("Prijs 3"));
    for (const char* left : {"Prijs 1", "Prijs 5"}) EXPECT_THAT(doc, Not(HasSubstr(left)));
}

// Clubs in list order: none, A, A, B, none, A. A block opens before each change of club but the
// first; a prize without a club gets the dashed line only.
TEST_F(BaseFileLists, ClubBlocksOpenAtEachChangeOfClub) {
    add(kSpcArea, {{"SPECCD", "  12"}, {"NAAM", "Kleindiervrienden"}, {"SECRET", "Vries, J. de"},
                   {"ADRES", "Dorpsstraat 1"}, {"POSTCD", "1234 AB"}, {"PLAATS", "Ede"}, {"TELEFOON", "0318-123456"}});
    add(kSpcArea, {{"SPECCD", "  13"}, {"NAAM", "Sierduivenclub"}, {"SECRET", "Bakker, P."}, {"ADRES", "Kerkweg 2"},
                   {"POSTCD", "9000"}, {"PLAATS", "Gent"}});
    const char* clubs[] = {"    ", "  12", "  12", "  13", "    ", "  12"};
    for (int i = 0; i < 6; ++i) prize(Str(i + 1, 5) + " ", {{"SPECCD", clubs[i]}});
    const std::string doc = list({"", "", "", "", "", "J"});
    const std::string dashes = "\\pard\\sl0\\tlhyph\\tqr\\tx13742" + p().rtf_begin + p().rtf_tab + p().rtf_eind;
    const std::string note = p().rtf_begin + RTFOPMAAK(r().r_TekstSmall + "NJNN");
    // The club changes before prizes 2, 4, 5 and 6, which gives four dashed lines. Prize 5 has no
    // club, so only three of them are followed by a club's details.
    EXPECT_EQ(occurrences(doc, dashes), 4);
    EXPECT_EQ(occurrences(doc, "Secretaris:"), 3);
    // The name is turned round at the comma, "Vries, J. de" becoming "J. de Vries". The second
    // club has no telephone, so its line ends after the place without "Tel.".
    EXPECT_THAT(doc, HasSubstr("Secretaris:" + p().rtf_eind + note + "Kleindiervrienden" + p().rtf_eind + note +
                               "J. de Vries, Dorpsstraat 1, 1234 AB Ede. Tel. 0318-123456." + p().rtf_eind +
                               p().rtf_regel + line("2")));
    EXPECT_THAT(doc, HasSubstr("P. Bakker, Kerkweg 2, 9000 Gent." + p().rtf_eind + p().rtf_regel + line("4")));
    // The dashed line sets a tab stop of its own, so the stops of the columns have to be set again
    // before the next prize; without them its columns would not line up.
    EXPECT_THAT(doc, HasSubstr(dashes + "\\pard\\sl0\\tx850\\tx1700\\tx2267\\tx7933\\tqr\\tx11050\\tx11333\\tx12467"
                                        "\\tqr\\tx13742" + line("5")));
    // No block opens before the first prize.
    EXPECT_LT(doc.find(line("1")), doc.find(dashes));
}

TEST_F(BaseFileLists, CheckListShowsTheSelectionAndCountsIt) {
    prize("    2 ", {{"AFDRUK", "J"}, {"UITKEREN", "J"}});
    prize("    1 ");
    // A blank mark counts as not selected, just like "N": one prize is selected and two are not.
    prize("    3 ", {{"AFDRUK", " "}});
    const std::string doc = checkList("C", "A");
    const std::string& tab = p().rtf_tab;
    const auto checkLine = [&](const std::string& code, const std::string& handOut, const std::string& selected) {
        return small() + code + tab + "GH" + tab + "Prijs " + code + tab + "Beker" + tab + handOut + tab + selected +
               p().rtf_eind;
    };
    EXPECT_THAT(doc, HasSubstr("}\\paperw11907\\paperh16839\\margl567\\margr567\\margt567\\margb567\\widowctrl"
                               "\\hyphhotz77 \\sectd " + p().rtf_voettekst));
    EXPECT_THAT(doc, HasSubstr("Overzicht van basisbestand ereprijzen 16-12-26" + p().rtf_eind));
    EXPECT_THAT(doc, HasSubstr("Kleindiershow 2026 te Ede"));
    // The three lines are searched as one text, which proves both their order and that nothing
    // stands between them.
    EXPECT_THAT(doc, HasSubstr(checkLine("1", "-", "-") + checkLine("2", "Ja", "Ja") + checkLine("3", "-", "-")));
    const std::string counts = p().rtf_begin + RTFOPMAAK(r().r_TekstSmall + "JNNN");
    EXPECT_THAT(doc, HasSubstr(counts + "Geselecteerd: 1 ereprijzen" + p().rtf_eind + counts +
                               "Niet geselecteerd: 2 ereprijzen" + p().rtf_eind + p().rtf_enddoc));
    // The screen pads the number to a fixed width, where the document prints it without padding.
    EXPECT_TRUE(con().showed("Niet geselecteerd:     2 ereprijzen"));
}

// Only the selection, by kind: a heading per kind, and the counts still of the whole base file.
TEST_F(BaseFileLists, CheckListOfTheSelectionByKind) {
    // Prize 1 has the lower code but the higher kind, so its heading must come after that of prize
    // 2, which has kind 02.
    prize("    1 ", {{"AFDRUK", "J"}, {"EPSOORT", "10"}});
    prize("    2 ", {{"AFDRUK", "J"}});
    prize("    3 ");
    const std::string doc = checkList("S", "S");
    EXPECT_THAT(doc, HasSubstr("Overzicht van basisbestand ereprijzen (selectie) 16-12-26"));
    const std::string heading = p().rtf_regel + p().rtf_begin + RTFOPMAAK(r().r_tekst + "JNNN");
    // Heading and first prize are searched as one piece, with the line ends that keep a heading on
    // the same page as what follows it.
    EXPECT_LT(doc.find(keepWithNextAtStart(heading + "Bondsprijs" + p().rtf_eindkp + p().rtf_regelkp + small() + "2")),
              doc.find(keepWithNextAtStart(heading + "Tiende soort" + p().rtf_eindkp + p().rtf_regelkp + small() + "1")));
    EXPECT_THAT(doc, Not(HasSubstr("Prijs 3")));
    // Prize 3 is left out of the lines but still counted, so the counts are 2 and 1 and not 2 and
    // 0.
    EXPECT_THAT(doc, HasSubstr("Geselecteerd: 2 ereprijzen"));
    EXPECT_THAT(doc, HasSubstr("Niet geselecteerd: 1 ereprijzen"));
}

// With no prizes at all both counts are still printed, as zero, and the document is properly
// closed after them.
TEST_F(BaseFileLists, CheckListOfAnEmptyBaseFileCountsNothing) {
    const std::string doc = checkList("C", "A");
    EXPECT_THAT(doc, HasSubstr("Geselecteerd: 0 ereprijzen"));
    EXPECT_THAT(doc, HasSubstr("Niet geselecteerd: 0 ereprijzen" + p().rtf_eind + p().rtf_enddoc));
    EXPECT_THAT(doc, Not(HasSubstr("Beker")));
}

}  // namespace
}  // namespace zandor::prizetest
