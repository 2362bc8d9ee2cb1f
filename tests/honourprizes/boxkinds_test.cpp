// How the boxes of the honour prizes take a key typed on: answered blind at once, half a second
// after the key that asks, and as a clerk who read the box. The box his own key brings every
// time takes the answer at once, also the question after a warning only some lines bring, which
// follows the key that closed the warning; a box that comes only for some fields, data or
// outcomes (the consultation judges' rows, a prize the window saved, Del where the browse shows
// deleted prizes, a warning), or that carries a warning only sometimes, takes none typed on;
// the question before raising the codes, which nothing undoes, takes its answer only once read.
#include <optional>
#include <tuple>

#include "awarding/awarding_fixture.hpp"
#include "honourprizes/moneyprizes/moneyprizes.hpp"
#include "honourprizes/preparation/preparation.hpp"
#include "support/boxdelays.hpp"

namespace zandor::prizetest {
namespace {

using testsupport::kBriskPaceMs;
using testsupport::kLookMs;

class BoxKinds;
using BoxCase = testsupport::BoxCase<BoxKinds>;

class BoxKinds : public AwardTest, public ::testing::WithParamInterface<std::tuple<int, testsupport::Answered>> {
public:
    void SetUp() override {
        AwardTest::SetUp();
        one().con.keysOnlyForWaits();
    }
    void brisk(std::initializer_list<std::string_view> keys) { one().con.typeBlind(kBriskPaceMs, keys); }
    void after(int ms, std::string_view key) { one().con.typeBlind(ms, {key}); }
    using AwardTest::app;
    using AwardTest::markDeleted;
    using AwardTest::prize;
    using AwardTest::showPrize;

    // The assignment form of judge 1 (its notice, the judge confirmed), a line for prize 12
    // that judge 1 awards or not, in consultation with judge 2, saved with PgDn and its J.
    void consultationLine(const char* toeken) {
        prize("   12 ", "Beste haan");
        EPRelatie(app(), 2);
        brisk({"\r1\rJ", std::string("12\r\r\r") + toeken + "\rJ\r2\r", "\x1b[6~", "J"});
    }
    // Prize 12 changed in the base file with Alt-A from the assignment form, saved there.
    void assignAltA() {
        prize("   12 ", "Beste haan");
        EPRelatie(app(), 2);
        brisk({"\r1\rJ", "12\r", "\x1b" "a", "Fraaiste haan", "\x1b[6~", "J"});
    }
    // The direct entry of judge 1: prize `number`, then `line` (cage 12, the line's description
    // and prize, unless told otherwise).
    void directLine(const char* number, const char* line = "\r12\r\r\r") {
        prize("   10 ", "Beste dier");
        testsupport::appendRecord(app(), kEpvArea,
                                  {{"EPCD", "   20 "}, {"NAAM", "Geldprijs"}, {"MINPRED", "94"}, {"GROEPCD", "01"},
                                   {"EPSOORT", "02"}, {"UITKEREN", "N"}, {"GELD", "J"}, {"BEDRAG", "10"}});
        brisk({"1\rJ", std::string(number) + line});
    }
    // The award form of judge 1 for his prize 1 won by cage 12, without points.
    void awardLine(const char* minpred) {
        testsupport::appendRecord(app(), kEpiArea,
                                  {{"EPCD", "    1 "}, {"NAAM", "Geldprijs"}, {"TOEKEN", "J"}, {"KEURMCD", "   1"},
                                   {"GROEPCD", "01"}, {"EPSOORT", "02"}, {"MINPRED", minpred}, {"UITKEREN", "N"},
                                   {"GELD", "J"}, {"BEDRAG", "10"}, {"CHECK", kNeverStamped}});
        fromAwardingMenu(app());
        brisk({"\rJ", "12\r"});
    }
    // The predicate prizes of group 01 under judge 99 from the awarding menu (its reminder,
    // item 2): prize 10 for the predicate G, which cage 2 has, started with both questions; the
    // prize given to it before or not.
    void predicatePrizes(bool givenBefore) {
        app().show.aDiergroep[0] = "Grote hoenders";
        testsupport::appendRecord(app(), kKeurmArea, {{"KEURMCD", "  99"}, {"NAAM", "Predikaatprijs"}});
        prize("   10 ", "Beste G");
        testsupport::appendRecord(app(), kCatArea, {{"KOOI", "    2 "}, {"INZCD", "   12"}, {"RASCD", "010002"},
                                                    {"KLEURCD", "000100"}, {"PRED", "1G"}});
        if (givenBefore) testsupport::appendRecord(app(), kEpiArea, {{"EPCD", "   10 "}, {"KOOI", "    2 "}, {"KEURMCD", "  99"}});
        brisk({"\r2\r99\r\rG\r10\r", "\x1b[6~", "JJ"});
    }
    // Prizes 100, 100A and 110 deleted from 100 to 110, the question and the password; 100A
    // given to a judge or not.
    void rangeDeleted(bool oneUsed) {
        for (const char* code : {"  100 ", "  100A", "  110 "}) prize(code, "Prijs");
        if (oneUsed) testsupport::appendRecord(app(), kEpiArea, {{"EPCD", "  100A"}, {"KEURMCD", "   1"}});
        brisk({"100\r110\r", "J", "geheim\r"});
    }
};

const BoxCase kBoxes[] = {
    {"AssignedLineConfirmed", "Zijn de ingevoerde gegevens juist", Comes::everyTime,
     [](BoxKinds& t) {
         t.prize("   12 ", "Beste haan");
         EPRelatie(t.app(), 2);
         t.brisk({"\r1\rJ", "12\r\r\rJ\rN\r", "\x1b[6~"});
     },
     EPba},
    // Only for a judge in consultation who does not award the prize himself.
    {"ConsultationJudgesProcessedAutomatically", "De overleg-keurmeesters automatisch verwerken", Comes::sometimes,
     [](BoxKinds& t) { t.consultationLine("N"); }, EPba},
    // Only for a judge in consultation who awards the prize himself, after the save.
    {"ConsultationJudgesProcessedAtOnce", "keurmeesters meteen verwerken", Comes::sometimes,
     [](BoxKinds& t) { t.consultationLine("J"); }, EPba},
    // Only when the window saved the prize.
    {"BaseFileChangeTakenOverByTheAssignment", "De gewijzigde gegevens overnemen", Comes::sometimes,
     [](BoxKinds& t) { t.assignAltA(); }, EPba, "N", 1600},
    {"BaseFileChangeTakenOverByTheDirectEntry", "De gewijzigde gegevens overnemen", Comes::sometimes,
     [](BoxKinds& t) {
         t.directLine("10", "\r");
         t.brisk({"\x1b" "a", "Fraaiste dier", "\x1b[6~", "J"});
     },
     EPcc, "N", 1600},
    {"DirectEntryLineConfirmed", "Zijn de ingevoerde gegevens juist", Comes::everyTime,
     [](BoxKinds& t) { t.directLine("10"); }, EPcc},
    // The warning of a minimum in points for a cage without points, read, then the question.
    {"DirectEntryLineConfirmedAfterTheWarning", "Zijn de ingevoerde gegevens juist", Comes::everyTime,
     [](BoxKinds& t) {
         t.directLine("20");
         t.after(kLookMs, "\r");
     },
     EPcc, "N"},
    {"AwardConfirmed", "Zijn deze gegevens juist", Comes::everyTime, [](BoxKinds& t) { t.awardLine("ZG"); }, EPca},
    {"AwardConfirmedAfterTheWarning", "Zijn deze gegevens juist", Comes::everyTime,
     [](BoxKinds& t) {
         t.awardLine("94");
         t.after(kLookMs, "\r");
     },
     EPca, "N"},
    // Where the browse hides deleted prizes Del asks the deletion every time; where it shows
    // them, either, by the prize's state.
    {"DeleteAPrizeWhereDeletedAreHidden", "Wilt U deze echt verwijderen", Comes::everyTime,
     [](BoxKinds& t) {
         t.prize("    5 ", "Beste ram");
         t.brisk({"15\r\r", "\x1b[3~"});
     },
     EPab},
    {"DeleteAPrizeWhereDeletedAreShown", "Wilt U deze echt verwijderen", Comes::sometimes,
     [](BoxKinds& t) {
         t.prize("    5 ", "Beste ram");
         t.app().db.setDeletedHidden(false);  // the browse shows the deleted prizes
         t.brisk({"15\r\r", "\x1b[3~"});
     },
     EPab},
    {"UndoThePrizesDeletion", "Verwijdering ongedaan maken", Comes::sometimes,
     [](BoxKinds& t) {
         t.markDeleted(t.prize("    5 ", "Beste ram"));
         t.app().db.setDeletedHidden(false);  // the browse shows the deleted prizes
         t.brisk({"15\r\r", "\x1b[3~"});
     },
     EPab},
    {"DeleteAnAssignedPrizeWhereDeletedAreHidden", "Wilt U deze echt verwijderen", Comes::everyTime,
     [](BoxKinds& t) {
         t.showPrize("    5 ", "   1", "J");
         t.brisk({"1\r\r", "\x1b[3~"});
     },
     EPbb, "N", 1600, std::nullopt},
    {"DeleteAnAssignedPrizeWhereDeletedAreShown", "Wilt U deze echt verwijderen", Comes::sometimes,
     [](BoxKinds& t) {
         t.showPrize("    5 ", "   1", "J");
         t.app().db.setDeletedHidden(false);  // the browse shows the deleted prizes
         t.brisk({"1\r\r", "\x1b[3~"});
     },
     EPbb, "N", 1600},
    {"UndoTheAssignedPrizesDeletion", "Verwijdering ongedaan maken", Comes::sometimes,
     [](BoxKinds& t) {
         const std::uint32_t recno = t.showPrize("    5 ", "   1", "J");
         WorkArea& epi = t.app().db.area(kEpiArea);
         ASSERT_TRUE(epi.goTo(recno).ok() && epi.lockRecord(recno).ok() && epi.deleteRecord().ok() && epi.unlock().ok());
         t.app().db.setDeletedHidden(false);  // the browse shows the deleted prizes
         t.brisk({"1\r\r", "\x1b[3~"});
     },
     EPbb, "N", 1600},
    {"PredicatePrizesGiven", "Klaar!", Comes::everyTime, [](BoxKinds& t) { t.predicatePrizes(false); }, EPcd, "\r",
     kLookMs, kBriskPaceMs, nullptr, true},
    {"PredicatePrizesGivenButNotTwice", "waren al toegekend", Comes::sometimes,
     [](BoxKinds& t) { t.predicatePrizes(true); }, EPcd, "\r"},
    {"ListOfAllGroupsConfirmed", "Zijn deze gegevens juist", Comes::everyTime,
     [](BoxKinds& t) { t.brisk({"\r", "\x1b[6~"}); }, EPebc},
    // The warning of the prizes without a group, read, then the question.
    {"ListOfSomeGroupsConfirmedAfterTheWarning", "Zijn deze gegevens juist", Comes::everyTime,
     [](BoxKinds& t) {
         t.brisk({"\rE\rL,03", "\x1b[6~"});
         t.after(kLookMs, "\r");
     },
     EPebc, "N"},
    // Its Ja raises the codes from 150 on, which nothing lowers again.
    {"RaiseTheCodes", "Zijn de ingevoerde gegevens juist", Comes::lastChance,
     [](BoxKinds& t) {
         t.prize("  150 ", "Prijs");
         t.brisk({"0150\r\r"});
     },
     EPaFA},
    {"RangeDeleted", "Klaar! 3 ereprijzen verwijderd", Comes::everyTime, [](BoxKinds& t) { t.rangeDeleted(false); },
     EPaFB, "\r", kLookMs, kBriskPaceMs, nullptr, true},
    // After the warning of the prizes in use and its question, each read.
    {"RangeDeletedAfterThePrizesInUse", "Klaar! 2 ereprijzen verwijderd", Comes::sometimes,
     [](BoxKinds& t) {
         t.rangeDeleted(true);
         t.after(kLookMs, "\r");
         t.after(1600, "N");
     },
     EPaFB, "\r", 1600},
};

TEST_P(BoxKinds, TakeTheKeyTypedOnOnlyWhenTheyFollowItEveryTime) {
    testsupport::tryBox(*this, one().con, app(), kBoxes[std::get<0>(GetParam())], std::get<1>(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Delays, BoxKinds, testsupport::everyRowAnsweredEachWay(kBoxes),
                         testsupport::namedByRowAndWay(kBoxes));

}  // namespace
}  // namespace zandor::prizetest
