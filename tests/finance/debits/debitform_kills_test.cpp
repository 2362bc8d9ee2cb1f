// A debit item selected on the debit item form against a disk that dies or fails: the member's
// mandate and the fee record change together or not at all; a failed write is told, naming the
// table, and says the tables are as they were.
#include "finance/debits/debitscreens.hpp"
#include "finance/finance.hpp"
#include "support/records.hpp"
#include "support/runtrial.hpp"

namespace zandor::testing {
namespace {

using testsupport::RecordingConsole;
using testsupport::RunCase;

void openForTheDebitForm(App& app) {
    ASSERT_TRUE(GRBaOpenDbf(app));
    ASSERT_TRUE(app.db.area(kFinArea)
                    .setRelation(kInzArea, [](const WorkArea& f) { return f.text("INZCD"); }, "FIN->inzcd")
                    .ok());
}

// Regression: the mandate was committed on its own before the fee record was written, so a
// killed program left the member's mandate changed and his fee record not selected.
const RunCase kDebitFormSaves[] = {
    {"ItemSelectedWithTheMandate",
     {kInzArea, kFinArea},
     [](App& app) {
         openForTheDebitForm(app);
         testsupport::appendRecord(app, kInzArea, {{"INZCD", "   12"}, {"NAAM", "Jansen, P."},
                                                   {"BGNR", "NL91ABNA0417164300"}, {"INCMACHT", "D"},
                                                   {"INCDATUM", "20260101"}, {"MANDAAT", "M-1"}});
         testsupport::appendRecord(app, kFinArea, {{"INZCD", "   12"}, {"TOTAAL", "40.00"}, {"BEDRAG10", "25.00"},
                                                   {"BETAALD", "10.00"}});
     },
     [](App& app) {
         openForTheDebitForm(app);
         (void)app.db.area(kFinArea).goTo(1);
     },
     [](App& app, RecordingConsole& con) {
         // Collect, the open amount proposed, past the warning that the BIC is still to come.
         con.type("J");
         con.keys({Key::Enter, Key::PgDn, Key::Enter});
         con.type("J");
         con.keys({Key::Esc});
         GRBacaContributie(app);
     },
     "is niet opgeslagen in het bestand"},
};

class DebitFormSaveRuns : public testsupport::RunTrial {};

TEST_P(DebitFormSaveRuns, KilledAtAnyCallMandateAndItemAreWholeOrAbsent) { killedAtEveryCall(); }
TEST_P(DebitFormSaveRuns, AFailedWriteTakesMandateAndItemBackAndSaysSo) { failedWriteIsUndoneAndTold(); }

INSTANTIATE_TEST_SUITE_P(Saves, DebitFormSaveRuns, ::testing::ValuesIn(kDebitFormSaves),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zandor::testing
