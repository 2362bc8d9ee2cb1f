// Emptying the show files without a new year: the entries, sales, entry fees and awarded
// honour prizes go, the exhibitors' counts of this show are reset, the records marked as
// deleted in the exhibitors and code tables go for good, the entry numbering and the cage
// numbering start again, and the ledger balance of the exhibitors' account 1100 moves to 1110.
//
// The run holds every table of the show exclusively and takes the show's snapshot before its
// first change: it finishes, or the show is put back as it was (also after a kill: the
// snapshot is put back when the show is next opened).
#include <algorithm>
#include <optional>
#include <string>

#include "finance/ledger/ledger.hpp"
#include "platform/forms/checks.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/errorlog.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"
#include "yearend/yearend.hpp"
#include "yearend/yearendtables.hpp"

namespace zandor {

namespace {

const std::string kEmptyingTitle = "Leegmaken bestanden";
const std::string kEmptyingSubtitle = "Jaarafsluiting";
const std::string kEmptyingExhibitorsAccount = "1100";
const std::string kEmptyingUnknownAccount = "1110";
constexpr int kEmptyingDaybook = 9;

// The catalogue voucher of every exhibitor: "J" one, "N" none, "O" as it is.
struct EmptyingOptions {
    std::string voucher = "O";
};

// The explanation, "Doorgaan?", the option and the three questions; nothing after Esc or Nee.
std::optional<EmptyingOptions> askEmptying(App& app) {
    BEELDSCHERM(app, kEmptyingTitle, kEmptyingSubtitle);
    Screen& screen = app.con.screen();
    int row = 3;
    for (const char* text : {
             "LEES DIT EERST!",
             "",
             "De catalogus en de toegekende ereprijzen worden leeggemaakt.",
             "De aantallen bij de inzenders worden verwijderd; hun fokkersnummers, de",
             "historie van hun inschrijvingen en het clubjaar blijven ongewijzigd.",
             "Records die in het inzendersbestand en de codebestanden als verwijderd",
             "zijn gemarkeerd, worden nu definitief verwijderd.",
             "Het bestand inschrijfgelden van de financi\x89le administratie wordt",
             "leeggemaakt; daarom wordt het saldo van rekening 1100 (Inzenders)",
             "overgeboekt naar rekening 1110 (Onbekende inzenders).",
             "",
             "HET LEEGMAKEN IS DEFINITIEF EN NIET MEER TE HERSTELLEN!!!!!",
             "Maak daarom eerst minstens twee backups. Gaat er iets mis, zet dan een",
             "backup terug en begin opnieuw.",
             "",
             "Gebruikt deze show de codebestanden van een andere show, dan worden de",
             "eigen bestanden van deze show leeggemaakt, niet die van de andere show.",
         }) {
        screen.say(row++, 2, text);
    }
    if (!MEDEDELINGMETESC(app, Comes::everyTime, "Doorgaan?")) return std::nullopt;  // follows the menu choice

    InputScreen form(app, kEmptyingTitle, kEmptyingSubtitle);
    form.verticalLine();
    form.explain(0, {{3, "Het leegmaken van de bestanden is"},
                     {4, "definitief en kan alleen worden"},
                     {5, "hersteld door het terugzetten van"},
                     {6, "een backup!"},
                     {7, "Daarom altijd eerst een backup maken."}},
                 4);
    form.explain(0, {{11, "Catalogusbon op (J)a (1*)"}, {12, "of (N)ee (0*) zetten"}});
    form.prompt(13, 0, "of (O)ngewijzigd laten", 28);
    Field& voucher = form.field(13, 30, std::string("O"), "!", oneOf("JNO"));
    form.status(Session::cTekstAfbreken);
    while (form.read()) {
        if (!confirmed(app, Comes::everyTime, "Zijn de ingevoerde gegevens juist", 1)) continue;
        // Cannot be undone.
        if (!ANTWOORDJANEE(app, Comes::lastChance, "Het leegmaken is niet herstelbaar! Doorgaan", 2)) return std::nullopt;
        if (!ANTWOORDJANEE(app, Comes::lastChance, "Zeker weten", 2)) return std::nullopt;  // cannot be undone
        return EmptyingOptions{voucher.text()};
    }
    return std::nullopt;
}

// The run itself, once everything is asked and the administrator admitted.
class ShowEmptying {
public:
    ShowEmptying(App& app, EmptyingOptions options) : app_(app), options_(std::move(options)) {}

    YearEndResult run() {
        RunLines lines(app_);
        showRunTitle(lines, "*** Bezig met leegmaken bestanden ***");
        ReportWindow window(app_);
        window_ = &window;
        SettingsLock lock(app_);
        if (!lock) {
            MELDINGINGEBRUIK(app_, "Het bestand met de instellingen");
            return YearEndResult::unchanged;
        }
        YearEndTables tables(app_);
        tables.releaseBeforeTelling(lock);
        if (!tables.open() || tables.refuseOpenBookings() || !tables.takeSnapshot("Het leegmaken"))
            return YearEndResult::unchanged;

        const YearEndResult result = tables.finish(emptyTables(), [&] { return saveAndReindex(); });
        if (result != YearEndResult::done) return result;
        lock.release();
        tellYearEndDone(app_, window);
        return result;
    }

private:
    // Every change of the tables, in order; the first failure stops them.
    Status emptyTables() {
        Status st;
        for (int d = 0; st.ok() && d < ledger::kDaybooks; ++d) st = packShowTable(app_, ledger::daybookTable(d));
        if (st.ok()) st = step(emptyShowTable(app_, kVrkArea), {"Verkoopinformatie is verwijderd"});
        if (st.ok()) st = step(emptyShowTable(app_, kCatArea), {"Inschrijvingen zijn verwijderd"});
        if (st.ok()) st = restartEntryNumbering(app_);
        if (st.ok()) st = step(emptyShowTable(app_, kFinArea), {"- Inschrijfgelden verwijderd"});
        if (st.ok())
            st = step(clearFeeColumnAmounts(app_), {"- Historie inboeken inschrijfgeld is", "  verwijderd"});
        if (st.ok()) st = updateExhibitors();
        if (st.ok()) st = step(packShowTable(app_, kInzArea), {"- Verwijderde inzenders verwijderd"});
        // Its report names neither the show groups nor the varieties, so that the lines of
        // the exhibitors stay in the window to the end.
        if (st.ok()) st = packCodeTables(app_, *window_, "  is verwijderd", {kSubshowArea, kVarieteitArea});
        if (st.ok()) st = step(emptyShowTable(app_, kEpiArea), {"- Invoerbestand ereprijzen is", "  leeggemaakt"});
        if (st.ok()) st = moveExhibitorsBalance();
        return st;
    }

    // A step done: its lines in the report window.
    Status step(const Status& done, const std::vector<std::string>& lines) {
        if (done.ok())
            for (const std::string& text : lines) window_->line(text);
        return done;
    }

    // Every exhibitor: the counts of this show reset, the catalogue voucher by the option, a
    // one-off debit mandate cleared.
    Status updateExhibitors() {
        const Status st = updateEveryExhibitor(app_, *window_, [&](WorkArea& inz) { return updateExhibitor(inz); });
        if (!st.ok()) return st;
        window_->replaceLast("- Inzendersbestand is bijgewerkt");
        window_->line("- Ingeschreven aantallen verwijderd");
        window_->line(options_.voucher == "J"   ? "- Catalogusbon op 1* gezet"
                      : options_.voucher == "N" ? "- Catalogusbon op 0* gezet"
                                                : "- Catalogusbon is niet gewijzigd");
        window_->line("- DoorLoopkaart is verwijderd");
        return st;
    }

    Status updateExhibitor(WorkArea& inz) {
        Status st = clearExhibitorForNextShow(app_, inz, options_.voucher[0]);
        if (st.ok()) st = inz.putNumber("AANTAL", 0);
        if (st.ok()) st = inz.putText("JAAR0", Session::nee);
        return st;
    }

    // Account 1100 (made when missing, as 1110 is) moves its balance of this year to 1110,
    // booked in MUT as one document of daybook 9.
    Status moveExhibitorsBalance() {
        WorkArea& rek = app_.db.area(kRekArea);
        Status st = ensureAccount(rek, kEmptyingUnknownAccount, "Onbekende inzenders");
        bool made = false;
        if (st.ok()) st = ensureAccount(rek, kEmptyingExhibitorsAccount, "Inzenders", &made);
        if (!st.ok() || made) return st;
        const Money amount = rek.money("BEDRAGLJ");
        if (amount.isZero() || rek.text("BR") != "B") return st;
        st = rek.putMoney("BEDRAGLJ", Money());
        if (st.ok()) st = stampShowRecord(app_, kRekArea);
        if (st.ok()) {
            // An index that cannot find 1110 for sure is its damage, never a missing account.
            const Result<bool> found = rek.trySeek(kEmptyingUnknownAccount);
            if (!found.ok()) st = found.status();
            else if (!found.value())
                st = saidFailure(TableErrc::notFound,
                                 "Rekening " + kEmptyingUnknownAccount + " ontbreekt in het bestand " +
                                     DBFBESTANDNAAM(app_, true, true, kRekArea) + ".",
                                 DBFBESTAND(app_, kRekArea));
        }
        if (st.ok()) st = rek.putMoney("BEDRAGLJ", rek.money("BEDRAGLJ") + amount);
        if (st.ok()) st = stampShowRecord(app_, kRekArea);
        if (st.ok()) st = rek.commit();
        if (st.ok()) st = bookMove(amount);
        if (st.ok()) window_->line("- Grootboek is aangepast");
        return st;
    }

    // Seeks `account`; appends it as a balance-sheet account named `name` when missing.
    Status ensureAccount(WorkArea& rek, const std::string& account, const std::string& name, bool* made = nullptr) {
        bool appended = false;
        Status st = ensureBalanceAccount(app_, rek, account, name, &appended);
        if (st.ok() && appended) st = rek.commit();
        if (made) *made = appended && st.ok();
        return st;
    }

    // The two lines of the move, under the next processing number and the next document number
    // of daybook 9.
    Status bookMove(Money amount) {
        WorkArea& mut = app_.db.area(kMutArea);
        long processing = 0, document = 0;
        Status st;
        for (st = mut.goTop(); st.ok() && !mut.eof(); st = mut.skip()) {
            processing = std::max(processing, static_cast<long>(Val(mut.text("VERWNR"))));
            if (mut.text("JOURNAAL") == std::to_string(kEmptyingDaybook))
                document = std::max(document, static_cast<long>(Val(mut.text("STUKNR"))));
        }
        if (!st.ok()) return st;
        if (processing >= 99999 || document >= 999)
            return {TableErrc::tooWide, "Er is geen verwerkingsnummer of boekstuknummer van dagboek " +
                                            std::to_string(kEmptyingDaybook) + " meer vrij in " +
                                            DBFBESTAND(app_, kMutArea) + "."};
        const std::string verwnr = StrZero(processing + 1, 5);
        const std::string stuknr = StrZero(document + 1, 3);
        for (const auto& [account, bedrag] : {std::pair{kEmptyingExhibitorsAccount, -amount},
                                              std::pair{kEmptyingUnknownAccount, amount}}) {
            st = appendDaybook9Line(app_, mut,
                                    {.date = app_.clock.today(), .account = account, .text = "** Leegmaken bestand **",
                                     .amount = bedrag, .document = stuknr, .processing = verwnr});
            if (!st.ok()) return st;
        }
        return mut.commit();
    }

    // With every table closed: the cage numbering restarts, the settings are saved and every
    // index of the show is built anew.
    Status saveAndReindex() {
        app_.show.mm_KooiNummerToegekend = Session::nee;
        app_.show.cKooiNummerVolgende = "1    ";
        if (Status st = storeSettingsOfTheRun(app_); !st.ok()) return st;
        return herindexeren(app_, kAllShowTables);
    }

    App& app_;
    EmptyingOptions options_;
    ReportWindow* window_ = nullptr;
};

}  // namespace

void SYSdbb(App& app) {
    const std::optional<EmptyingOptions> options = askEmptying(app);
    if (!options || !adminGate(app, kWrongPasswordB)) return;
    const YearEndResult result = ShowEmptying(app, *options).run();
    // After a fault or a stop.
    if (result == YearEndResult::unchanged)
        MEDEDELING(app, Comes::sometimes,
                   "Het voorbereiden van het leegmaken is afgebroken. U dient het leegmaken opnieuw uit te voeren");
}

}  // namespace zandor
