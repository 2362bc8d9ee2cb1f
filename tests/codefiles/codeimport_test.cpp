// Reading code files into the show's code tables: what each table keeps and takes, the
// reserve copy, and a failure on the way that leaves the show's table as it was.
#include <gmock/gmock.h>

#include "codefiles_fixture.hpp"
#include "platform/console/console.hpp"
#include "platform/zandor/app/systemfiles.hpp"
#include "platform/zandor/tablekit/filereplace.hpp"

namespace zandor::codefilestest {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The first two digits of RASCD are the animal group that a skip list names: with "3,12" the
// records 030001 and 120001 are kept and 020001 is replaced. The deleted 020009 shows what happens
// to a marked record.
std::vector<CodeRecord> showBreeds() {
    return {{{{"RASCD", "020001"}, {"RAS", "Show twee"}}},
            {{{"RASCD", "030001"}, {"RAS", "Show drie"}}},
            {{{"RASCD", "120001"}, {"RAS", "Show twaalf"}}},
            {{{"RASCD", "020009"}, {"RAS", "Oud gewist"}}, true}};
}

// One record for each reason to take or refuse. With "3,12" skipped, 020002 and 050001 are taken,
// 030002 and 120002 belong to skipped groups, 050002 is marked as deleted, and 190001 lies outside
// groups 1 to 18.
std::vector<CodeRecord> fileBreeds() {
    return {{{{"RASCD", "020002"}, {"RAS", "Bestand twee"}}},
            {{{"RASCD", "030002"}, {"RAS", "Bestand drie"}}},
            {{{"RASCD", "120002"}, {"RAS", "Bestand twaalf"}}},
            {{{"RASCD", "050001"}, {"RAS", "Bestand vijf"}}},
            {{{"RASCD", "050002"}, {"RAS", "Bestand gewist"}}, true},
            {{{"RASCD", "190001"}, {"RAS", "Geen diergroep"}}}};
}

TEST_F(CodeFilesTest, BreedsKeepTheSkippedGroupsAndTakeTheOthersFromTheCodeFile) {
    showTable(kRasArea, showBreeds());
    codeFile(kRasArea, fileBreeds());

    const CodeImportOutcome outcome = OHUpdateRas(app(), GroupList::parse("3,12"));

    EXPECT_TRUE(outcome.done) << outcome.failure;
    // In record order the kept records come first and the taken ones are appended after them. The
    // deleted 020009 is gone from the table itself, as showRecords would otherwise list it with a
    // "*".
    EXPECT_THAT(showRecords(kRasArea, {"RASCD", "RAS"}),
                ElementsAre("030001|Show drie", "120001|Show twaalf", "020002|Bestand twee", "050001|Bestand vijf"));
    // The same four records in code order: the index covers the kept and the appended ones alike.
    EXPECT_THAT(indexedCodes(kRasArea, "RASCD"), ElementsAre("020002", "030001", "050001", "120001"));
    // The reserve copy: the table as it was, the deleted record with its mark.
    EXPECT_THAT(recordsOf(reserveCopyPath(app(), kRasArea), {"RASCD"}),
                ElementsAre("020001", "030001", "120001", "*020009"));
}

TEST_F(CodeFilesTest, SkipListOfEveryGroupKeepsTheShowsBreedsAndTakesNothing) {
    showTable(kRasArea, showBreeds());
    codeFile(kRasArea, fileBreeds());

    // All 18 groups are skipped, so 190001 is the one live record of the code file that no number
    // in the list covers. It must still be left out.
    const CodeImportOutcome outcome = OHUpdateRas(app(), GroupList::parse("1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18"));

    EXPECT_TRUE(outcome.done);
    EXPECT_THAT(showRecords(kRasArea, {"RASCD"}), ElementsAre("020001", "030001", "120001"));
}

// A failure after the records to replace were chosen: the show's table stays record for
// record as it was, and the user and the error log are told which table.
struct FailurePoint {
    const char* name;
    // Compared for equality with the name of the file call that the hook receives, such as "write"
    // or "rename".
    const char* call;
    const char* pathPart;  // the first such call on a path holding this fails
};

class CodeImportFailureTest : public CodeFilesTest, public ::testing::WithParamInterface<FailurePoint> {};

// The failure is armed from a hook on the file calls, because the number of the call to fail is
// not known beforehand. Nothing can fail until a call has touched the reserve copy, which puts
// each failure after that step.
TEST_P(CodeImportFailureTest, LeavesTheShowsBreedsAsTheyWere) {
    showTable(kRasArea, showBreeds());
    codeFile(kRasArea, fileBreeds());
    const std::vector<std::string> before = showRecords(kRasArea, {"RASCD", "RAS"});
    const FailurePoint point = GetParam();
    const std::string temp = app().folders.cMapTemp;
    bool reserveWritten = false;
    ws->io.onCall([&](std::string_view call, const std::string& path) {
        if (path == reserveCopyPath(app(), kRasArea)) reserveWritten = true;
        // Once a failure is under way the hook leaves it alone, so the first matching call decides
        // where the import breaks.
        if (!reserveWritten || ws->io.failing() || call != point.call) return;
        // The reserve copy's own path is passed over, so that writing it never counts as the
        // failure point.
        if (path.find(point.pathPart) != std::string::npos && path != reserveCopyPath(app(), kRasArea))
            ws->io.failAt(ws->io.calls() + 1);
    });
    // Queued before the run, because the message waits for its key inside OHUpdateRas.
    ws->con.keys({Key::Enter});  // the message

    const CodeImportOutcome outcome = OHUpdateRas(app(), GroupList::parse("3,12"));

    // Disarmed before anything is read back: the checks below and finishLeftReplacement need a
    // disk that works again.
    ws->io.disarm();
    EXPECT_FALSE(outcome.done);
    EXPECT_THAT(outcome.failure, HasSubstr("rassen"));
    // The comparison includes "*020009|Oud gewist". A completed import drops that deleted record,
    // so its presence shows that the old table stands and not a rebuilt one.
    EXPECT_EQ(showRecords(kRasArea, {"RASCD", "RAS"}), before);
    EXPECT_THAT(INLEZENFILE(SYSTEMFILE(app(), 7)), HasSubstr("De rassen zijn niet ingelezen"));
    // What the dead disk could not clear is cleared when the show is next opened, and the old
    // breeds stay.
    EXPECT_TRUE(finishLeftReplacement(app()).ok());
    EXPECT_FALSE(std::filesystem::exists(app().folders.cMapDataShow + "ras.dat.zns"));
    EXPECT_EQ(showRecords(kRasArea, {"RASCD", "RAS"}), before);
}

// The points follow the replacement from the temporary table, through its index and the copy
// beside the show's table, to the rename that involves the plan. The names become part of the test
// names, so they must be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(Steps, CodeImportFailureTest,
                         ::testing::Values(FailurePoint{"AppendToTheNewTable", "write", "tempmap/zd"},
                                           FailurePoint{"IndexOfTheNewTable", "write", ".nieuw/ras1"},
                                           FailurePoint{"CopyIntoTheShowFolder", "write", ".zns"},
                                           FailurePoint{"PlanOfTheReplacement", "rename", "vervangen"}),
                         [](const auto& info) { return std::string(info.param.name); });

// 1200 lies in the standard range and is replaced, 1600 is new and added. 2500 lies outside it and
// the show has that code already, so the show's record stays and the file's is reported in
// notTaken. The deleted 0300 disappears although it is outside the range.
TEST_F(CodeFilesTest, ClubsReplaceOnlyTheStandardRangeAndNeverDoubleACode) {
    showTable(kSpcArea, {{{{"SPECCD", "0450"}, {"NAAM", "Eigen 450"}}},
                         {{{"SPECCD", "1200"}, {"NAAM", "Oud 1200"}}},
                         {{{"SPECCD", "2500"}, {"NAAM", "Eigen 2500"}}},
                         {{{"SPECCD", "0300"}, {"NAAM", "Gewist"}}, true}});
    codeFile(kSpcArea, {{{{"SPECCD", "1200"}, {"NAAM", "Nieuw 1200"}}},
                        {{{"SPECCD", "1600"}, {"NAAM", "Nieuw 1600"}}},
                        {{{"SPECCD", "2500"}, {"NAAM", "Bestand 2500"}}}});

    const CodeImportOutcome outcome = OHUpdateVereniging(app());

    EXPECT_TRUE(outcome.done);
    EXPECT_THAT(showRecords(kSpcArea, {"SPECCD", "NAAM"}),
                ElementsAre("0450|Eigen 450", "2500|Eigen 2500", "1200|Nieuw 1200", "1600|Nieuw 1600"));
    EXPECT_THAT(outcome.notTaken, ElementsAre("2500"));
    EXPECT_THAT(notTakenText(outcome), HasSubstr("2500"));
}

TEST_F(CodeFilesTest, ClubRangeBoundsAreReplacedAndTheirNeighboursStay) {
    showTable(kSpcArea, {{{{"SPECCD", "0999"}}}, {{{"SPECCD", "1000"}}}, {{{"SPECCD", "1398"}}},
                         {{{"SPECCD", "2000"}}}, {{{"SPECCD", "2001"}}}});
    // An empty code file is still a file that exists, so the import runs and adds nothing. What
    // remains is exactly what the range spared: 1000 and 2000 go, 0999 and 2001 stay.
    codeFile(kSpcArea, {});

    EXPECT_TRUE(OHUpdateVereniging(app()).done);
    EXPECT_THAT(showRecords(kSpcArea, {"SPECCD"}), ElementsAre("0999", "2001"));
}

TEST_F(CodeFilesTest, WholeTablesHoldExactlyTheLiveRecordsOfTheCodeFile) {
    showTable(kLandArea, {{{{"LANDCD", "XX"}, {"LAND", "Oud land"}}}});
    codeFile(kLandArea, {{{{"LANDCD", "NL"}, {"LAND", "Nederland"}}},
                         {{{"LANDCD", "BE"}, {"LAND", "Belgie"}}},
                         {{{"LANDCD", "ZZ"}, {"LAND", "Gewist"}}, true}});
    showTable(kSubshowArea, {{{{"SUBSHOWCD", "01"}, {"NAAM", "Eigen"}}}});
    // With no records to take, a table that is replaced whole ends up empty, and the show's own 01
    // goes too.
    codeFile(kSubshowArea, {});

    EXPECT_TRUE(OHUpdateLand(app()).done);
    EXPECT_TRUE(OHUpdateSubshow(app()).done);

    EXPECT_THAT(showRecords(kLandArea, {"LANDCD"}), ElementsAre("NL", "BE"));
    EXPECT_THAT(showRecords(kSubshowArea, {"SUBSHOWCD"}), IsEmpty());
    // BE occurs only in the code file, so finding it in the session's list proves that the list
    // was refreshed after the import.
    bool known = false;
    for (const auto& [code, name] : app().session.aLand) known = known || AllTrim(code) == "BE";
    EXPECT_TRUE(known) << "the country list was not read again";
}

// No code file is written here, unlike an empty one, which would clear the table. The refusal
// comes before the reserve copy is made, so an earlier copy would not be overwritten by a run that
// does nothing.
TEST_F(CodeFilesTest, MissingCodeFileIsToldAndLeavesTheTableAndItsReserveCopyAlone) {
    showTable(kGroepArea, {{{{"GROEPCD", "001"}, {"NAAM", "Eigen"}}}});
    ws->con.keys({Key::Enter});

    const CodeImportOutcome outcome = OHUpdatePuntenGroep(app());

    EXPECT_FALSE(outcome.done);
    EXPECT_THAT(outcome.failure, HasSubstr("het bestand groep.dat staat niet in de map DATA"));
    EXPECT_THAT(showRecords(kGroepArea, {"GROEPCD"}), ElementsAre("001"));
    EXPECT_FALSE(std::filesystem::exists(reserveCopyPath(app(), kGroepArea)));
}

// Both ends of 1000-3999 and 9000-9199 are replaced, and the neighbours 999, 4000, 8999 and 9200
// stay. ABCD is no number, falls in neither range and stays as well. The file's 4000 meets the
// show's own and is not taken.
TEST_F(CodeFilesTest, JudgesOfTheStandardRangesAreReplaced) {
    showTable(kKeurmArea, {{{{"KEURMCD", " 999"}}}, {{{"KEURMCD", "1000"}}}, {{{"KEURMCD", "3999"}}},
                           {{{"KEURMCD", "4000"}}}, {{{"KEURMCD", "8999"}}}, {{{"KEURMCD", "9000"}}},
                           {{{"KEURMCD", "9199"}}}, {{{"KEURMCD", "9200"}}}, {{{"KEURMCD", "ABCD"}}}});
    codeFile(kKeurmArea, {{{{"KEURMCD", "1500"}, {"CHECK", "AB12"}}}, {{{"KEURMCD", "4000"}, {"NAAM", "Dubbel"}}}});

    const CodeImportOutcome outcome = importJudgesTable(app());

    EXPECT_TRUE(outcome.done);
    EXPECT_THAT(showRecords(kKeurmArea, {"KEURMCD"}), ElementsAre("999", "4000", "8999", "9200", "ABCD", "1500"));
    // The taken record 1500 is appended last, so back() reads its CHECK field.
    EXPECT_THAT(showRecords(kKeurmArea, {"CHECK"}).back(), "AB12");
    EXPECT_THAT(outcome.notTaken, ElementsAre("4000"));
}

// The almanac's kinds and groups after the conversion, one prize each.
struct AlmanacCase {
    const char* name;
    AlmanacChoices choices;
    // The number is right-aligned in five places with a letter after it, as in "  500A".
    const char* code;
    const char* kind;
    const char* group;
    const char* expected;  // kind|group afterwards
};

class AlmanacConversionTest : public CodeFilesTest, public ::testing::WithParamInterface<AlmanacCase> {};

TEST_P(AlmanacConversionTest, ConvertsTheStandardValues) {
    const AlmanacCase c = GetParam();
    // SetUp made the show's table empty, so the single converted record is all that the table
    // holds afterwards.
    codeFile(kEpvArea, {{{{"EPCD", c.code}, {"EPSOORT", c.kind}, {"GROEPCD", c.group}}}});
    ASSERT_TRUE(importAlmanacTable(app(), c.choices).done);
    EXPECT_THAT(showRecords(kEpvArea, {"EPSOORT", "GROEPCD"}), ElementsAre(c.expected));
}

AlmanacChoices almanacChoices(const char* federation, const char* club, bool bantams, bool clear = false) {
    AlmanacChoices c;
    c.federationKind = federation;
    c.clubKind = club;
    c.bantams = bantams;
    c.clearGroups = clear;
    return c;
}

// The two kind choices work in sequence: with "6" and "8", kind 4 first becomes 6 and that 6 then
// becomes 8. Kinds are compared as text, so "04" is not "4". Group 07 is given to kind 1 above
// 2800 only where the group is empty, and clearing wins over it: 3000 with group 05 ends empty,
// not with 07.
INSTANTIATE_TEST_SUITE_P(
    Prizes, AlmanacConversionTest,
    ::testing::Values(
        AlmanacCase{"StartValuesKeepTheKind", almanacChoices("4", "6", false), "  500A", "4", "", "4|"},
        AlmanacCase{"FederationThroughClubKind", almanacChoices("6", "8", false), "  500A", "4", "", "8|"},
        AlmanacCase{"KindStoredWithTwoDigitsStays", almanacChoices("5", "8", false), "  500A", "04", "", "04|"},
        AlmanacCase{"BelowTheAlmanacStays", almanacChoices("5", "8", true), "  399A", "4", "", "4|"},
        AlmanacCase{"ChickenGetsBantams", almanacChoices("4", "6", true), " 2801A", "1", "", "1|07"},
        AlmanacCase{"LowestChickenBoundStays", almanacChoices("4", "6", true), " 2800A", "1", "", "1|"},
        AlmanacCase{"ChickenWithAGroupKeepsIt", almanacChoices("4", "6", true), " 3000A", "1", "05", "1|05"},
        AlmanacCase{"ClearEmptiesEveryGroup", almanacChoices("4", "6", true, true), " 3000A", "1", "05", "1|"}),
    [](const auto& info) { return std::string(info.param.name); });

// Both bounds, 400 and 9900, are removed, while 399 and 9901 stay. The empty name in "9901A|"
// shows that the show's record was kept and the file's "Dubbel" was not written over it.
TEST_F(CodeFilesTest, AlmanacReplacesPrizes400To9900AndKeepsTheShowsOwnNumbers) {
    showTable(kEpvArea, {{{{"EPCD", "  399A"}}}, {{{"EPCD", "  400A"}}}, {{{"EPCD", " 9900A"}}}, {{{"EPCD", " 9901A"}}}});
    codeFile(kEpvArea, {{{{"EPCD", "  450A"}}}, {{{"EPCD", " 9901A"}, {"NAAM", "Dubbel"}}}});

    const CodeImportOutcome outcome = importAlmanacTable(app(), {});

    EXPECT_TRUE(outcome.done);
    EXPECT_THAT(showRecords(kEpvArea, {"EPCD", "NAAM"}), ElementsAre("399A|", "9901A|", "450A|"));
    EXPECT_THAT(outcome.notTaken, ElementsAre("9901A"));
}

}  // namespace
}  // namespace zandor::codefilestest
