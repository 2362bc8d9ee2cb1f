#include "show/entries/entryfees.hpp"

#include <cmath>

#include "platform/console/console.hpp"
#include "platform/forms/forms.hpp"
#include "platform/tables/tables.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/app/passwords.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/app/stamps.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"
#include "platform/zandor/tablekit/tableservices_guards.hpp"
#include "platform/zandor/tablekit/recordwriter.hpp"
#include "platform/zandor/tablekit/runs.hpp"
#include "platform/zandor/app/errorlog.hpp"

namespace zandor {

namespace {

constexpr int kColumns[3] = {4, 8, 9};
const std::string kAmountPicture = "@K 9 999.99";

std::string amountField(int c) { return "BEDRAG" + std::to_string(c); }

class FeePanel {
public:
    explicit FeePanel(App& app)
        : app_(app), fin_(app.db.area(kFinArea)), inzcd_(app.db.area(kInzArea).text("INZCD")),
          naam_(Left(app.db.area(kInzArea).text("NAAM"), 6)), form_(app.con) {}

    void run() {
        Screen& screen = app_.con.screen();
        const int window = screen.wopen(4, 8, 20, 70, true);
        KLEUR(app_, 1);
        screen.wbox(Session::cFrames);
        if (!findRecord()) {
            screen.wclose(window);
            app_.db.area(kCatArea).useOrder(kCatByExhibitor);
            return;
        }
        paint();
        bool stored = false;
        while (!stored && form_.run()) stored = store();
        screen.wclose(window);
        if (!stored) app_.db.area(kCatArea).useOrder(kCatByExhibitor);
    }

private:
    // The exhibitor's fee record, a deleted one to take back, or none (a new one), and the
    // fields of its amounts; false, told, when FIN could not tell: a damaged index, whose
    // entry for the exhibitor names another exhibitor's record or one past the file, shows no
    // other exhibitor's amounts as his and offers no new record beside his own.
    bool findRecord() {
        const Result<bool> live = fin_.trySeekIn(kFinByExhibitor, inzcd_);
        if (!live.ok()) return unread(live.status());
        if (live.value()) {
            oldRecno_ = fin_.recNo();
            for (std::size_t i = 0; i < 3; ++i) amounts_[i] = fin_.money(amountField(kColumns[i]));
        } else {
            isNew_ = true;
            ShowDeleted showDeleted(app_.db);
            const Result<bool> deleted = fin_.trySeek(inzcd_);
            if (!deleted.ok()) return unread(deleted.status());
            if (deleted.value()) deletedRecno_ = fin_.recNo();
        }
        for (std::size_t i = 0; i < 3; ++i)
            form_.add(7 + static_cast<int>(i), 28, &amounts_[i], kAmountPicture);
        return true;
    }

    bool unread(const Status& met) {
        tellDamageMet(app_, fin_, met);
        return false;
    }

    void paint() {
        Screen& screen = app_.con.screen();
        const WorkArea& inz = app_.db.area(kInzArea);
        const std::string line(61, '\xC4');
        form_.valueColor = app_.show.aKleur[3];
        form_.paintScreen = [&, line](int) {
            screen.say(0, 0, "Inschrijfgelden - niet aan automatische berekening gekoppeld");
            for (int row : {1, 6, 13}) screen.say(row, 0, line);
            const std::pair<const char*, const char*> data[] = {
                {"Inzenderscode", "INZCD"}, {"Naam", "NAAM"}, {"Adres", "ADRES"}, {"Plaats", "PLAATS"}};
            int row = 2;
            for (const auto& [label, fieldName] : data)
                screen.say(row++, 0, PADRIGHT(label, 25, '.') + ":  " + AllTrim(inz.text(fieldName)));
            for (std::size_t i = 0; i < 3; ++i)
                screen.say(7 + static_cast<int>(i), 0,
                           PADRIGHT(AllTrim(FINOMSCHRIJVINGKOLOM(app_, kColumns[i])), 25, '.') + ":");
            if (discountColumn() != 0) {
                screen.say(11, 0, AllTrim(FINOMSCHRIJVINGKOLOM(app_, discountColumn())) +
                                      " wordt gebruikt bij de automatische berekening.");
                screen.say(12, 0, KLEUR(app_, 4) + "Deze wordt NIET bewaard.");
                KLEUR(app_, 1);
            }
            screen.say(14, 0, Session::cTekstAfbreken);
        };
        form_.confirm = [&] {
            const std::string question = std::string("Zijn de ") + (isNew_ ? "ingevoerde" : "gewijzigde") + " gegevens juist";
            return ANTWOORDJANEE(app_, Comes::everyTime, question, 1);  // follows the panel's PgDn
        };
    }

    // The column of the three that the automatic calculation fills, 0 when none.
    int discountColumn() const {
        const int k = app_.show.mm_KortingKolom;
        return k == 4 || k == 8 || k == 9 ? k : 0;
    }

    bool store() {
        // The record is added and written whole or not at all, also when the program is killed.
        ShowRun run(app_, "Inschrijfgeld bewaren", ShowRun::Kind::formSave);
        if (!run.began().ok()) return notStored(run.began());
        if (!LOCKFILE(app_, fin_, 5)) return false;
        bool placed = false;
        Status written = positionForWriting(placed);
        if (written.ok() && !placed) {
            DBUNLOCKALL(app_);
            told_.tell();
            return false;
        }
        if (written.ok()) written = writeAmounts();
        Status stored = run.finish(written);
        if (stored.ok()) stored = commitWrites(app_);
        DBUNLOCKALL(app_);
        return stored.ok() || notStored(stored);
    }

    // The typed columns, the total, the exhibitor and the stamp into the current record.
    Status writeAmounts() {
        RecordWriter w(fin_);
        for (std::size_t i = 0; i < 3; ++i) {
            if (kColumns[i] != discountColumn()) w.money(amountField(kColumns[i]), amounts_[i]);
        }
        Money total;
        for (int c = 1; c <= 11; ++c) total += fin_.money(amountField(c));
        w.text("CHECK", STAMP(app_)).text("INZCD", inzcd_).text("NAAM", naam_).money("TOTAAL", total);
        return w.then(fin_.commit()).status();
    }

    // Tells what was not stored, naming the table (also in the error log); false.
    bool notStored(const Status& why) {
        tellFault(app_, why,
                  Situation::doing("Het inschrijfgeld is niet bewaard in het bestand " +
                                   DBFBESTANDNAAM(app_, true, true, kFinArea) + "."));
        return false;
    }

    // The record to write, under the file lock: the existing one, the exhibitor's deleted one
    // taken back, or a new one (`placed`); not placed, and told, when another made the
    // exhibitor's record meanwhile. A failure: why the record could not be placed.
    Status positionForWriting(bool& placed) {
        placed = true;
        if (!isNew_) return fin_.goTo(oldRecno_);
        const KeyTaken taken = fin_.keyTaken(kFinByExhibitor, inzcd_);
        if (taken.unknown()) {
            told_.note([this, why = taken.why()] {
                reportKeyNotChecked(app_, fin_, "het inschrijfgeld van inzender " + AllTrim(inzcd_), why);
            });
            placed = false;
            return {};
        }
        if (taken.isTaken()) {
            if (Status s = fin_.goTo(taken.recno()); !s.ok()) return s;
            // Told once, with FIN let go of: the form goes on with the record made elsewhere,
            // showing its amounts.
            told_.note([this] {
                MEDEDELING(app_, Comes::sometimes,
                           "Het inschrijfgeld van deze inzender is zojuist door een ander ingevoerd!",
                           "Attentie");  // a clash
            });
            isNew_ = false;
            oldRecno_ = fin_.recNo();
            for (std::size_t i = 0; i < 3; ++i) amounts_[i] = fin_.money(amountField(kColumns[i]));
            form_.markChecked();
            placed = false;
            return {};
        }
        if (deletedRecno_ != 0 && fin_.goTo(deletedRecno_).ok() && fin_.deleted()) {
            return RecordWriter(fin_).then(fin_.recall()).money("INCBEDRAG", Money()).text("INCSTATUS", "")
                .text("OLDINCSTA", "").status();
        }
        return appendRecord(app_, fin_, 3);
    }

    App& app_;
    WorkArea& fin_;
    TellAfterRelease told_;  // what the save found under FIN's lock
    std::string inzcd_;
    std::string naam_;
    std::array<Money, 3> amounts_{};  // the three columns' amounts as typed
    Form form_;
    bool isNew_ = false;
    std::uint32_t oldRecno_ = 0;
    std::uint32_t deletedRecno_ = 0;
};

}  // namespace

void TTbaFinancieel(App& app) {
    if (!financeMenuGate(app)) return;
    FeePanel(app).run();
}

}  // namespace zandor
