// The ledger accounts linked to the fee columns and to the financial report, kept in the
// show's table KOP by record number:
//
//   record 1-11  the account credited with fee column i when receivable entry fees are booked
//                (`bedrag`: the column's total booked so far; written by that booking only)
//   record 12    the balance account that takes the rounding difference of the balance sheet
//   record 13    the result account that takes it with the opposite sign
//   record 14    the balance account that takes the result of the year
//
// The screen holds REK, RUB and KOP exclusively while it runs and writes only `reknr`: it
// appends the records KOP lacks and never empties it, so the booked totals stay.
#include <array>
#include <optional>
#include <string>

#include "platform/zandor/tablekit/runs.hpp"
#include "platform/zandor/screenkit/editwindow.hpp"
#include "finance/settings/financesettings.hpp"
#include "finance/settings/settingsflow.hpp"
#include "platform/text/text.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices_guards.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

using namespace finance;

namespace {

constexpr int kLinks = 14;
constexpr int kFeeColumns = 11;
constexpr int kNameCol = 49;
constexpr int kAltKeyCol = 18;  // " Rekeningnummers" ends in column 15
const std::string kWhat = "De koppeling van de rekeningnummers";
const std::string kNotSet = "nog niet ingesteld";  // beside a link without an account

int rowOf(int link) { return link <= kFeeColumns ? 4 + link : 6 + link; }

// An account number as REK holds it: four digits with leading zeros ("800" is "0800").
std::string accountNumber(const std::string& typed) { return REPLLEFT(PADLEFT(AllTrim(typed), 4), '0'); }

// Opens REK (all its orders), RUB (the group code, which the record edit window checks) and
// KOP exclusively; false, told and with none of them left open, when one cannot be had.
bool openLinkTables(App& app) {
    const int areas[] = {kRekArea, kRubArea, kKopArea};
    const int indexes[] = {-1, 1, -1};
    for (int k = 0; k < 3; ++k) {
        if (useShowTable(app, areas[k], true, 5, indexes[k])) continue;
        for (int j = 0; j < k; ++j) app.db.closeQuietly(areas[j]);  // opened only, nothing written
        return false;
    }
    return true;
}

// The links as KOP holds them: four blanks for an empty `reknr` or a missing record.
std::optional<std::array<std::string, kLinks>> loadLinks(App& app) {
    WorkArea& kop = app.db.area(kKopArea);
    std::array<std::string, kLinks> numbers;
    for (int i = 1; i <= kLinks; ++i) {
        numbers[i - 1] = Space(4);
        if (static_cast<int>(kop.lastRec()) < i) continue;
        if (Status st = kop.goTo(static_cast<std::uint32_t>(i)); !st) {
            reportShowTableFailure(app, kKopArea, st);
            return std::nullopt;
        }
        numbers[i - 1] = PADRIGHT(kop.text("REKNR"), 4);
    }
    return numbers;
}

// Writes `reknr` of records 1 to 14, first appending the records KOP lacks (with nothing
// booked); `bedrag` and any record after 14 stay as they are.
Status writeLinks(App& app, const std::array<std::string, kLinks>& numbers) {
    WorkArea& kop = app.db.area(kKopArea);
    while (kop.lastRec() < kLinks) {
        if (Status st = kop.appendBlank(); !st) return st;
        if (Status st = kop.putMoney("BEDRAG", Money()); !st) return st;
    }
    for (int i = 1; i <= kLinks; ++i) {
        if (Status st = kop.goTo(static_cast<std::uint32_t>(i)); !st) return st;
        if (Status st = kop.putText("REKNR", numbers[i - 1]); !st) return st;
    }
    return kop.commit();
}

class LinksScreen {
public:
    explicit LinksScreen(App& app) : app_(app), screen_(app, "Rekeningnummers", kSubtitle) {
        screen_.alsoPaint([this] {
            headerLetter(false);
            app_.con.screen().say(2, 0, PADRIGHT("Inschrijfgeld/Afronding", 44) + "Gekoppeld grootboekrekeningnummer");
            app_.con.screen().say(3, 0, Session::cStreep);
        });
        screen_.explain(0, {{4, "Kolom inschrijfgeld:"}, {17, "Instelling voor financieel verslag:"}}, 4);
        TextLines labels;
        for (int i = 1; i <= kFeeColumns; ++i) {
            labels.push_back({rowOf(i), PADRIGHT(std::to_string(i), 5) + FINOMSCHRIJVINGKOLOM(app, i)});
        }
        labels.push_back({18, "1    Afrondingsverschil balans"});
        labels.push_back({19, "2    Afrondingsverschil resultaat"});
        labels.push_back({20, "3    Balansrekening voor resultaat"});
        screen_.explain(0, labels);
        screen_.status(Session::cTekstZoek);
    }

    void run() {
        screen_.paint();
        if (!openLinkTables(app_)) return;
        if (const auto numbers = loadLinks(app_)) {
            addFields(*numbers);
            readAndWrite();
        }
        // KOP was committed after its writes; REK and RUB only read here.
        for (int area : {kKopArea, kRubArea, kRekArea}) app_.db.closeQuietly(area);
    }

private:
    void addFields(const std::array<std::string, kLinks>& numbers) {
        for (int i = 1; i <= kLinks; ++i) {
            fields_[i - 1] = &screen_.field(rowOf(i), 44, numbers[i - 1], "@K XXXX",
                                            {[this, i](Field& f) { return goodNumber(f, i); },
                                             "een bestaand grootboekrekeningnummer"});
        }
        screen_.alsoPaint([this] {
            for (int i = 1; i <= kLinks; ++i) {
                if (Empty(fields_[i - 1]->text()))
                    app_.con.screen().say(rowOf(i), kNameCol, PADRIGHT(kNotSet, 25));
                else
                    showName(i, known(fields_[i - 1]->text()));
            }
        });
        Form& form = screen_.form();
        form.onSearch(0, [this](SearchBy order) { pick(order); });
        form.bindWindowKey(Key::AltG, [this] { return addAccount(); });
        form.prepareField = [this](Field&) { headerLetter(true); };
    }

    void readAndWrite() {
        while (screen_.read()) {
            headerLetter(false);
            if (!mayStore(app_, Right::administrator)) return;
            if (!confirmed(app_, Comes::everyTime, kQuestion, 2)) continue;
            if (!allKnown()) continue;
            std::array<std::string, kLinks> numbers;
            for (int i = 0; i < kLinks; ++i) numbers[i] = fields_[i]->text();
            // The records are appended and written whole or not at all, also when the program
            // is killed.
            ShowRun run(app_, "Koppelingen grootboek bewaren", ShowRun::Kind::formSave);
            Status written = run.began();
            if (written) written = run.finish(writeLinks(app_, numbers));
            if (written) return;
            reportNotStored(app_, app_.db.area(kKopArea), kWhat, written);
        }
    }

    // The account `number` in REK (order 1), which is left on it; nothing when REK cannot be
    // read or its index cannot find the account for sure (the user has been told: in a field's
    // check the field is refused with the index's damage).
    std::optional<bool> find(const std::string& number) {
        WorkArea& rek = app_.db.area(kRekArea);
        const Result<bool> found = rek.trySeek(number);
        if (tellDamageMet(app_, rek, found.status())) return std::nullopt;
        return found.value();
    }

    // True when REK has the account (and stands on it).
    bool known(const std::string& number) { return !Empty(number) && find(number).value_or(false); }

    // Beside the field of link i: the name of the account REK stands on, or blanks.
    void showName(int link, bool found) {
        const std::string name = found ? app_.db.area(kRekArea).text("NAAM") : std::string();
        app_.con.screen().say(rowOf(link), kNameCol, PADRIGHT(name, 25));
    }

    // The check of link i: an existing account, of the kind the link asks. A fee column may stay
    // without one: a column the club does not charge has nothing to book.
    bool goodNumber(Field& f, int link) {
        if (Empty(f.text())) {
            const bool mayStayEmpty = link <= kFeeColumns;
            app_.con.screen().say(rowOf(link), kNameCol, PADRIGHT(mayStayEmpty ? kNotSet : std::string(), 25));
            return mayStayEmpty;
        }
        f.value() = accountNumber(f.text());
        const bool found = known(f.text());
        showName(link, found);
        if (!found) return false;
        const std::string kind = app_.db.area(kRekArea).text("BR");
        if (link <= kFeeColumns) {
            if (kind != "R")
                MEDEDELING(app_, Comes::sometimes, "Dit is GEEN resultaatrekening!", "Let op");  // a warning
            return true;
        }
        if (link == 13) {
            if (kind == "R") return true;
            MEDEDELING(app_, Comes::sometimes, "Dit is GEEN resultaatrekening; gebruik een ander nummer!",
                       "Let op");  // a refusal
            return f.refuse("geen resultaatrekening");
        }
        if (kind == "B") return true;
        MEDEDELING(app_, Comes::sometimes, "Dit is GEEN balansrekening; gebruik een ander nummer!",
                   "Let op");  // a refusal
        return f.refuse("geen balansrekening");
    }

    // Every account linked still exists when the links are written.
    bool allKnown() {
        for (int i = 1; i <= kLinks; ++i) {
            const std::string& number = fields_[i - 1]->text();
            if (i <= kFeeColumns && Empty(number)) continue;
            if (!known(number)) return false;
        }
        return true;
    }

    // F4 (by name) and F6 (by number): the chosen account goes into the field.
    void pick(SearchBy order) {
        Field& f = screen_.form().field(screen_.form().current());
        std::string number = f.text();
        if (ZOEKOPINDBF(app_, kRekArea, "", order, number)) f.value() = number;
    }

    // Alt+G: a new ledger account in the record edit window; the same field is read again.
    Next addAccount() {
        headerLetter(false);
        OHinVenster(app_, app_.db.area(kRekArea), editwindow::ledgerWindows);  // stored or not, the field is read again
        return Next::stay();
    }

    // "Grootboekrekening" in the title bar, after the title, its "G" highlighted while Alt+G
    // works.
    void headerLetter(bool on) {
        sayInColour(app_, 8, 1, kAltKeyCol, "Grootboekrekening");
        if (on) sayInColour(app_, 3, 1, kAltKeyCol, "G");
    }

    App& app_;
    InputScreen screen_;
    std::array<Field*, kLinks> fields_{};
};

}  // namespace

void SYSc_bec(App& app) { LinksScreen(app).run(); }

}  // namespace zandor
