// How the boxes of the bulk work on the exhibitors take a key typed on: answered blind at once,
// half a second after the key that asks, and as a clerk who read the box. The box his own key
// brings every time takes the answer at once; a box that comes only for some fields, data or
// outcomes, or that carries a warning only sometimes, takes none typed on; a question before a
// step that cannot be undone (a field of every exhibitor replaced, the selection overwritten,
// the youth marks or vouchers of everybody set anew) takes its answer only once read.
#include "bulk/exchange_fixture.hpp"

#include <optional>
#include <tuple>

#include "members/bulk/bulk.hpp"
#include "members/screens.hpp"
#include "members/selectionruns.hpp"
#include "support/boxdelays.hpp"

namespace zandor::memberstest {
namespace {

using testsupport::kBriskPaceMs;
using testsupport::kLookMs;

class BoxKinds;
using BoxCase = testsupport::BoxCase<BoxKinds>;

class BoxKinds : public ExchangeFixture, public ::testing::WithParamInterface<std::tuple<int, testsupport::Answered>> {
public:
    using ExchangeFixture::app;
    using ExchangeFixture::st;
    void brisk(std::initializer_list<std::string_view> keys) { con().typeBlind(kBriskPaceMs, keys); }
    void after(int ms, std::string_view key) { con().typeBlind(ms, {key}); }

    // The replacement of the mobile numbers from a workbook, up to the end of its form.
    void replaceForm() {
        person("1", {{"MOBIEL", "06-00000000"}});
        workbook("mobiel.xlsx", {{"Code", "Mobiel"}, {"1", "06-11111111"}});
        brisk({"mobiel.xlsx\r2\rJ\r"});
    }
    // ... confirmed, gone on after reading, the backup confirmed after reading, the password.
    void replaceUpToThePreview() {
        replaceForm();
        brisk({"J"});
        after(kLookMs, "J");
        after(1600, "J");
        brisk({"geheim\r"});
    }
    // The removal run of the selected exhibitors: its two questions read, the password typed.
    void removal(bool oneKept) {
        st->exhibitor("1", "Vrij, V.", {{"VERWYDER", "J"}});
        st->exhibitor("2", "Geld, G.", {{"VERWYDER", "J"}});
        if (oneKept) st->append(kFinArea, {{"INZCD", exhibitorKey("2")}});
        ASSERT_TRUE(app().db.closeAll().ok());
        con().type("JJ");
        brisk({"geheim\r"});
    }
    // The import of exhibitors in the exchange layout, one row with a wrong account or none.
    void import(bool wrongAccount) {
        std::vector<std::string> titles;
        for (const FieldDef& f : exchangeLayout()) titles.push_back(f.name);
        std::vector<std::string> good(39), wrong(39);
        good[0] = "1", good[1] = "Goed, G.";
        wrong[0] = "2", wrong[1] = "Fout, F.", wrong[33] = "NL91ABNA0417164301";
        std::vector<std::vector<std::string>> rows = {titles, good};
        if (wrongAccount) rows.push_back(wrong);
        workbook("leden.xlsx", rows);
        ASSERT_TRUE(app().db.closeAll().ok());
        brisk({"leden.xlsx\r1000\rJ\rJ\rN\r", "J", "J", "geheim\r"});
    }
    // The codes by federation number, KLN first: its order and question read, the password
    // typed; for an exhibitor of code `code`.
    void byFederation(const std::string& code) {
        st->exhibitor(code, "Hoog, H.", {{"BONDSNR1", "A12-40001"}});
        ASSERT_TRUE(app().db.closeAll().ok());
        con().type("12\rJ");
        brisk({"geheim\r"});
    }
    // A new exhibitor typed in the exhibitor form, then PgDn.
    void newExhibitor(const std::string& name) { brisk({"\r" + name + "\rDorpsstraat 1\r\rEde\r", "\x1b[6~"}); }
    // A selection form read briskly: Enter through `fields` inputs, `choice` typed, PgDn, and
    // its confirmation J.
    void selectionForm(int fields, const std::string& choice) {
        brisk({std::string(static_cast<std::size_t>(fields), '\r') + choice, "\x1b[6~", "J"});
    }
};

const BoxCase kBoxes[] = {
    {"ReplaceFieldFormConfirmed", "Is dit juist ingevoerd", Comes::everyTime, [](BoxKinds& t) { t.replaceForm(); },
     SYSe_db},
    {"ReplaceFieldGoOn", "Wilt u doorgaan", Comes::lastChance,
     [](BoxKinds& t) {
         t.replaceForm();
         t.brisk({"J"});
     },
     SYSe_db},
    {"ReplaceFieldBackupMade", "Heeft u een backup gemaakt", Comes::lastChance,
     [](BoxKinds& t) {
         t.replaceForm();
         t.brisk({"J"});
         t.after(kLookMs, "J");
     },
     SYSe_db, "J", 1600, std::nullopt},  // his pace not known after he read the question before
    // Asked after the password's Enter, with the first row it asks about.
    {"ReplaceFieldRightChoiceUnderTheFirstRow", "Heeft u de juiste keuze gemaakt", Comes::lastChance,
     [](BoxKinds& t) { t.replaceUpToThePreview(); }, SYSe_db, "J", kLookMs, kBriskPaceMs,
     "Inhoud 1e importregel: 06-11111111"},
    {"ReplaceFieldDone", "De niet verwerkte regels ziet u in", Comes::everyTime,
     [](BoxKinds& t) {
         t.replaceUpToThePreview();
         t.after(kLookMs, "J");
     },
     SYSe_db, "\r", kLookMs, kBriskPaceMs, nullptr, true},
    {"RemovalDone", "Klaar!", Comes::everyTime, [](BoxKinds& t) { t.removal(false); }, SYSe_ae, "\r", kLookMs,
     kBriskPaceMs, nullptr, true},
    {"RemovalDoneWithExhibitorsKept", "geselecteerde inzenders zijn niet verwijderd", Comes::sometimes,
     [](BoxKinds& t) { t.removal(true); }, SYSe_ae, "\r"},
    {"ImportDone", "Klaar met importeren", Comes::everyTime, [](BoxKinds& t) { t.import(false); }, SYSe_da, "\r",
     kLookMs, kBriskPaceMs, nullptr, true},
    {"ImportDoneWithRowsRefused", "regels zijn niet ge", Comes::sometimes, [](BoxKinds& t) { t.import(true); },
     SYSe_da, "\r"},
    // Six years, then (O)verschrijven.
    {"OverwriteTheSelection", "Mag de bestaande selectie worden overschreven", Comes::lastChance,
     [](BoxKinds& t) { t.selectionForm(6, "O"); }, [](App& a) { Vpcaca(a, true); }, "N"},
    // Five years, then (T)oevoegen.
    {"AddInsteadOfOverwrite", "U wilt toevoegen ipv overschrijven", Comes::sometimes,
     [](BoxKinds& t) { t.selectionForm(5, "T"); }, vpcbcd, "N"},
    {"AlsoMembersOfOtherClubs", "Verwijderen indien lid van andere verenigingen", Comes::sometimes,
     [](BoxKinds& t) { t.selectionForm(0, "J"); }, [](App& a) { vpcacd(a, true); }, "N", 1600},
    {"RecodedByFederation", "Klaar.", Comes::everyTime, [](BoxKinds& t) { t.byFederation("1"); }, syse_c, "\r",
     kLookMs, kBriskPaceMs, nullptr, true},
    // The warning of a code from 99500 up, read, then the run.
    {"RecodedByFederationAfterTheHighCodesWarning", "Klaar.", Comes::sometimes,
     [](BoxKinds& t) {
         t.byFederation("99600");
         t.after(kLookMs, "\r");
     },
     syse_c, "\r", 1600, kLookMs},
    {"ExhibitorSaved", "Zijn de ingevoerde gegevens juist", Comes::everyTime,
     [](BoxKinds& t) { t.newExhibitor("Jansen, J."); }, VPa},
    // The warning of a name without a comma, read, then the question, which the Enter that
    // closed it brings every time.
    {"ExhibitorSavedAfterAWarning", "Zijn de ingevoerde gegevens juist", Comes::everyTime,
     [](BoxKinds& t) {
         t.newExhibitor("Jansen");
         t.after(kLookMs, "\r");
     },
     VPa, "J"},
    // A continuous mandate for a new exhibitor: the warning that it needs its own identifier,
    // read, then the window's question, which the Enter that closed it brings every time.
    {"BankDataAfterTheMandateWarning", "Zijn deze gegevens juist", Comes::everyTime,
     [](BoxKinds& t) {
         t.brisk({"\x1b[21~", "D\r01012026\rNL91ABNA0417164300\r", "\x1b[6~"});
         t.after(kLookMs, "\r");
     },
     VPa, "N"},
    // Where the browse hides deleted exhibitors Del asks the deletion every time; where it
    // shows them, either, by the exhibitor's state.
    {"DeleteAnExhibitorWhereDeletedAreHidden", "Wilt U deze echt verwijderen", Comes::everyTime,
     [](BoxKinds& t) {
         t.st->exhibitor("1", "Vrij, V.");
         t.brisk({"1N\r", "\x1b[3~"});
     },
     VPb, "N", 1600, std::nullopt},
    {"DeleteAnExhibitorWhereDeletedAreShown", "Wilt U deze echt verwijderen", Comes::sometimes,
     [](BoxKinds& t) {
         t.st->exhibitor("1", "Vrij, V.");
         t.app().db.setDeletedHidden(false);  // the browse shows the deleted exhibitors
         t.brisk({"1N\r", "\x1b[3~"});
     },
     VPb, "N", 1600},
    {"UndoTheDeletionOfAnExhibitor", "Verwijdering ongedaan maken", Comes::sometimes,
     [](BoxKinds& t) {
         t.st->exhibitor("1", "Weg, W.", {}, true);
         t.brisk({"1N\r", "\x1b[3~"});
     },
     Vpf, "N", 1600},
    {"YouthMarksOfEverybody", "Zijn de ingevoerde gegevens juist", Comes::lastChance,
     [](BoxKinds& t) { t.brisk({"J\r\r"}); }, Vpccb, "N", 1600, std::nullopt},
    {"VouchersOfEverybody", "Zijn de ingevoerde gegevens juist", Comes::lastChance,
     [](BoxKinds& t) { t.brisk({"J\r"}); }, VPcdb, "N", 1600, std::nullopt},
};

TEST_P(BoxKinds, TakeTheKeyTypedOnOnlyWhenTheyFollowItEveryTime) {
    testsupport::tryBox(*this, con(), app(), kBoxes[std::get<0>(GetParam())], std::get<1>(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Delays, BoxKinds, testsupport::everyRowAnsweredEachWay(kBoxes),
                         testsupport::namedByRowAndWay(kBoxes));

}  // namespace
}  // namespace zandor::memberstest
