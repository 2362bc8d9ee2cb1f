// The eight screens on which the user reviews the fee calculation's settings before it runs:
// small rodents at amounts of their own, the fees per animal, the amounts of the fee columns,
// the cost items, the extra fees of entries of several animals and the discount. PgDn goes on,
// PgUp goes back a screen keeping what was typed, Esc leaves without calculating.
#include <algorithm>
#include <functional>
#include <set>
#include <vector>

#include "finance/fees/feecalc.hpp"
#include "finance/fees/feewizard.hpp"
#include "platform/forms/checks.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

inline const Money kMaxAmount = Money::cents(99'999);

Check amountCheck() {
    return {[](Field& f) { return f.money() >= Money() && f.money() <= kMaxAmount; },
            "een bedrag van 0.00 tot en met 999.99"};
}
Check discountCheck() {
    return {[](Field& f) { return f.money() >= -kMaxAmount && f.money() <= kMaxAmount; },
            "een bedrag van -999.99 tot en met 999.99 (negatief: extra inschrijfgeld)"};
}
Check columnCheck() {
    Check c = between(1, 9);
    c.accepts = "een kolomnummer van 1 tot en met 9 (zie de lijst onderaan)";
    return c;
}

std::string yn(bool b) { return b ? Session::ja : Session::nee; }

enum class Outcome { next, back, left };

// One wizard screen: its frame, texts and fields, each field bound to the setting it edits
// (a yes/no, column or number answer converted back when the screen is done or paged back
// from).
class WizardScreen {
public:
    WizardScreen(App& app, int number, bool smallRodents)
        : app_(app), screen_(app, "Scherm " + std::to_string(number) + " van 8", "Inschrijfgelden"),
          smallRodents_(smallRodents) {
        if (number > 1) screen_.form().onKey(Key::PgUp, [this] {
            back_ = true;
            return Next::leave();
        });
    }
    InputScreen& screen() { return screen_; }
    Form& form() { return screen_.form(); }
    App& app() { return app_; }
    bool smallRodents() const { return smallRodents_; }

    void text(int row, int col, std::string_view t) { screen_.prompt(row, col, t); }
    void padded(int row, int col, std::string_view t, int width) { screen_.prompt(row, col, t, width); }
    void status(std::string_view keys) { screen_.status(Session::cTekstAfbreken + std::string(keys)); }
    // The heading of the amount columns: senior, youth, small rodents (or not applicable).
    void amountHeading(int senior, int youth, int rodents, const char* notApplicable) {
        text(2, senior, "Senior:");
        text(2, youth, "Jeugd:");
        text(2, rodents, smallRodents_ ? "Knagers:" : notApplicable);
    }
    // The fee columns 1 to 9 with their titles, under the line of row 18.
    void columnLegend() {
        screen_.alsoPaint([this] {
            app_.con.screen().say(18, 0, Session::cStreep);
            for (int i = 1; i <= 3; ++i)
                for (int c = 0; c < 3; ++c) {
                    const int column = i + 3 * c;
                    app_.con.screen().say(18 + i, 30 * c, PadR(std::to_string(column), 2));
                    app_.con.screen().say(18 + i, 30 * c + 5, FINOMSCHRIJVINGKOLOM(app_, column));
                }
        });
    }

    void money(int row, int col, Money& target, Check check = amountCheck()) {
        screen_.field(row, col, &target, "999.99", std::move(check));
    }
    // A yes/no switch. The fields it governs (governs()) are checked only while it is on, so a
    // change of the switch has them checked again before the screen is done.
    Field& yesNo(int row, int col, bool& target) {
        const std::size_t slot = governed_.size();
        governed_.emplace_back();
        Check check = zandor::yesNo();
        check.test = [this, slot, test = std::move(check.test)](Field& f) {
            for (Field* g : governed_[slot]) g->clearChecked();
            return test(f);
        };
        Field& f = screen_.field(row, col, yn(target), "!", std::move(check));
        switches_.push_back(&f);
        store_.push_back([&f, &target] { target = f.text() == Session::ja; });
        return f;
    }
    void governs(const Field& yesNoSwitch, Field& governed) {
        for (std::size_t i = 0; i < switches_.size(); ++i)
            if (switches_[i] == &yesNoSwitch) governed_[i].push_back(&governed);
    }
    void column(int row, int col, int& target) {
        Field& f = screen_.field(row, col, std::to_string(target), "9", columnCheck());
        store_.push_back([&f, &target] { target = static_cast<int>(f.number()); });
    }
    Field& whole(int row, int col, int& target, Check check) {
        Field& f = screen_.field(row, col, PADLEFT(std::to_string(target), 2), "@K 99", std::move(check));
        store_.push_back([&f, &target] { target = static_cast<int>(f.number()); });
        return f;
    }
    void letter(int row, int col, char& target, std::string_view letters) {
        Field& f = screen_.field(row, col, std::string(1, target), "!", oneOf(letters));
        store_.push_back([&f, &target] { target = f.text().empty() ? target : f.text()[0]; });
    }
    // A class number of an extra fee: while the fee is charged (`charged` on), a class of one of
    // the rule's animal groups in the class table, its name shown beside the field. A fee that is
    // not charged needs no class: a club without those animals has none in its class table.
    Field& klasse(int row, ExtraKind kind, ExtraFee& target, const Field& charged) {
        const ExtraRule& rule = extraRule(kind);
        Check check{[this, rule, row, &charged](Field& f) {
                        if (charged.text() != Session::ja) {
                            showClass(rule.groups[0], f.text(), row);
                            return true;
                        }
                        return classExists(rule, f.text(), row);
                    },
                    std::string("een klasse van diergroep ") + rule.groups[0] +
                        (*rule.groups[1] ? std::string(" of ") + rule.groups[1] : std::string()) +
                        " uit het klassenbestand (F6=Zoeken)"};
        check.onEveryLeave();  // shows the class's name
        Field& f = screen_.field(row, 24, &target.klasse, "@K ##", std::move(check));
        f.normalise([](const std::string& typed) { return classNumberForm(typed); });
        screen_.alsoPaint([this, rule, &f, row] { showClass(rule.groups[0], f.text(), row); });
        // F6: the classes of the first animal group in code order; the chosen one into the field.
        const int number = form().numberOf(f);
        form().bindWindowKey(Key::F6, [this, rule, &f, row] {
            std::string chosen = f.text();
            if (ZOEKOPINDBF(app_, kKlasArea, "", kCodeOrder, chosen, 4, rule.groups[0])) {
                f.set(PADLEFT(AllTrim(chosen), 2));
                showClass(rule.groups[0], f.text(), row);
            }
            return Next::stay();
        }, number);
        return f;
    }

    Outcome read() {
        const bool done = screen_.form().run();
        if (done || back_) for (const auto& store : store_) store();
        if (done) return Outcome::next;
        return back_ ? Outcome::back : Outcome::left;
    }

private:
    // KLAS in its code order: the class of `group` with the typed number, its name shown.
    bool classExists(const ExtraRule& rule, const std::string& typed, int row) {
        if (Empty(typed)) return false;
        for (const char* group : rule.groups) {
            if (!*group) continue;
            if (showClass(group, typed, row)) return true;
        }
        return false;
    }
    bool showClass(const char* group, const std::string& typed, int row) {
        WorkArea& klas = app_.db.area(kKlasArea);
        KeepView keep(klas);
        Result<bool> found = klas.trySeek(std::string(group) + classNumberForm(typed));
        // A class the index cannot find for sure refuses the number with the index's damage.
        if (tellDamageMet(app_, klas, found.status())) return false;
        const std::string name = found.value() ? klas.text("KLAS") : std::string();
        sayInColour(app_, 4, row, 28, PadR(name, 30));
        return found.value();
    }

    App& app_;
    InputScreen screen_;
    bool smallRodents_;
    bool back_ = false;
    std::vector<std::function<void()>> store_;
    std::vector<const Field*> switches_;          // the yes/no switches, in the order added
    std::vector<std::vector<Field*>> governed_;   // of each switch, the fields it governs
};

// The six fee columns of the cost items (and the discount's) differ.
bool columnsDiffer(std::initializer_list<int> columns) {
    return std::set<int>(columns).size() == columns.size();
}

Outcome screen1(App& app, FeeCalcSettings& s) {
    WizardScreen w(app, 1, s.smallRodentAmounts);
    const char* lines[] = {"Het is mogelijk het eerder berekend bedrag aan inschrijfgeld, korting en koppels",
                           "te laten herberekenen. Dat houdt in dat toegevoegde of verwijderde dieren sinds",
                           "de vorige berekening worden gecorrigeerd. Alles wat dierafhankelijk is, wordt",
                           "herrekend bijv. ook verkoopkaarten.",
                           "Let goed op dat u het uitgesplitste inschrijfgeld per dier goed invult.",
                           "Maak eerst een backup."};
    for (int i = 0; i < 6; ++i) w.text(4 + i, 0, lines[i]);
    w.padded(13, 0, "Wilt u rekenen met afwijkende bedragen kleine knagers (j/n)", 63);
    w.text(18, 0, "Heeft u alleen kleine knagers? Vul dan een Nee in om alleen met senior-");
    w.text(19, 0, "en jeugdleden van kleine knagers te rekenen.");
    w.status("   PgDn=Volgend scherm");
    w.yesNo(13, 65, s.smallRodentAmounts);
    return w.read();
}

Outcome screen2(App& app, FeeCalcSettings& s) {
    WizardScreen w(app, 2, s.smallRodentAmounts);
    w.text(2, 0, "Inschrijfgeld van diergoep:");
    w.amountHeading(36, 47, 55, " KK nvt:");
    for (int g = 1; g <= kAnimalGroups; ++g)
        w.text(3 + g, 0, PadR(std::to_string(g), 2) + "  " + app.show.aDiergroep[static_cast<std::size_t>(g - 1)]);
    w.status("   PgUp=Vorig scherm  PgDn=Volgend scherm");
    for (int g = 1; g <= kAnimalGroups; ++g) w.money(3 + g, 37, s.seniorPerAnimal[static_cast<std::size_t>(g - 1)]);
    for (int g = 1; g <= kAnimalGroups; ++g) w.money(3 + g, 47, s.youthPerAnimal[static_cast<std::size_t>(g - 1)]);
    if (s.smallRodentAmounts) w.money(7, 57, s.smallRodentPerAnimal);
    return w.read();
}

Outcome screen3(App& app, FeeCalcSettings& s) {
    WizardScreen w(app, 3, s.smallRodentAmounts);
    w.text(2, 0, "Omschrijving");
    w.amountHeading(36, 47, 55, "KK nvt :");
    w.text(3, 0, Session::cStreep);
    for (int c = 2; c <= kCalcColumns; ++c)
        w.text(c + 3, 0, PadR(std::to_string(c), 2) + " " + app.show.aFinancieelGeld[static_cast<std::size_t>(c + 16)].titel);
    w.text(15, 0, "Deze bedragen bij 2, 3, 5, 6 en 7 worden in de volgende schermen gebruikt");
    w.text(16, 0, "voor berekeningen met aantal*bedrag.");
    w.text(17, 0, "Wanneer de bedragen hierboven niet goed zijn, moet u ze eerst hier wijzigen:");
    w.text(18, 0, "Hoofdmenu / Beheer en instellingen / Showinstellingen /");
    w.text(19, 0, "  Financiële instellingen / Omschrijving en overige bedragen inschrijfgeld."_cp);
    w.status("   PgUp=Vorig scherm  PgDn=Volgend scherm");
    auto& a = s.columnAmounts;
    for (int c = 2; c <= kCalcColumns; ++c) w.money(c + 3, 37, a[static_cast<std::size_t>(c - 2)].senior);
    for (int c = 2; c <= kCalcColumns; ++c) w.money(c + 3, 47, a[static_cast<std::size_t>(c - 2)].youth);
    if (s.smallRodentAmounts)
        for (int c = 2; c <= kCalcColumns; ++c) w.money(c + 3, 57, a[static_cast<std::size_t>(c - 2)].smallRodents);
    return w.read();
}

// A cost item's two rows: charge it at `row`, its column and amounts on the row below.
void costItem(WizardScreen& w, int titleRow, const char* title, CostItem& item, int chargeCol, int columnCol,
              int labelWidth) {
    w.text(titleRow, 0, title);
    w.text(titleRow + 1, 3, "Berekenen  (j/n):");
    w.padded(titleRow + 2, 3, "Veld en bedragen", labelWidth);
    w.yesNo(titleRow + 1, chargeCol, item.charged);
    w.column(titleRow + 2, columnCol, item.column);
    w.money(titleRow + 2, 52, item.amount.senior);
    w.money(titleRow + 2, 62, item.amount.youth);
    w.money(titleRow + 2, 72, item.amount.smallRodents);
}

Outcome screen4(App& app, FeeCalcSettings& s) {
    copyColumnAmountsToCostItems(s);
    WizardScreen w(app, 4, s.smallRodentAmounts);
    w.text(2, 27, "Veld (zie onderaan):");
    w.amountHeading(50, 61, 69, " KK nvt:");
    w.columnLegend();
    w.status("   PgUp=Vorig scherm  PgDn=Volgend scherm");
    costItem(w, 3, "Administratiekosten", s.administration, 21, 45, 35);
    costItem(w, 7, "Catalogus", s.catalogue, 21, 45, 35);
    costItem(w, 11, "Doorloopkaart", s.passCard, 21, 45, 35);
    costItem(w, 15, "Verkoopkaart", s.saleCard, 21, 45, 35);
    const auto columnOf = [&w](int n) { return static_cast<int>(w.form().field(n).number()); };
    w.form().checkScreen = [&](int) {
        // The fields are numbered in the order added: each item has five, the column second.
        if (columnsDiffer({columnOf(2), columnOf(7), columnOf(12), columnOf(17), s.transport.column})) return true;
        MEDEDELING(app, Comes::sometimes, "Er zijn velden meerdere keren gebruikt. Herstel dat.",
                   "Niet toegestaan");  // a refusal
        return false;
    };
    return w.read();
}

// An extra fee's four rows from `titleRow`.
void extraFee(WizardScreen& w, int titleRow, const std::string& title, ExtraKind kind, FeeCalcSettings& s) {
    ExtraFee& fee = s.extra(kind);
    w.text(titleRow, 0, title);
    w.text(titleRow + 1, 3, "Berekenen  (j/n):");
    w.text(titleRow + 2, 3, "Bij klasse      :");
    w.padded(titleRow + 3, 3, "Bedragen", 38);
    Field& charged = w.yesNo(titleRow + 1, 24, fee.charged);
    Field& klasse = w.klasse(titleRow + 2, kind, fee, charged);
    w.governs(charged, klasse);
    w.money(titleRow + 3, 52, fee.senior);
    w.money(titleRow + 3, 62, fee.youth);
}

const std::string kExtra = " - EXTRA inschrijfgeld tov een enkel nummer";

Outcome screen5(App& app, FeeCalcSettings& s) {
    WizardScreen w(app, 5, s.smallRodentAmounts);
    w.text(2, 25, "Veld (zie vorig scherm):");
    w.amountHeading(50, 61, 69, " KK nvt:");
    w.status("   F6=Zoeken  PgUp=Vorig scherm  PgDn=Volgend scherm");
    costItem(w, 3, "Vervoer", s.transport, 24, 48, 38);
    extraFee(w, 7, "Koppels oorspr. watervogels" + kExtra, ExtraKind::couplesWildWaterfowl, s);
    extraFee(w, 12, "Koppels gedom. watervogels" + kExtra, ExtraKind::couplesDomesticWaterfowl, s);
    extraFee(w, 17, "Paren hoenders+krielen" + kExtra, ExtraKind::pairsFowl, s);
    return w.read();
}

Outcome screen6(App& app, FeeCalcSettings& s) {
    WizardScreen w(app, 6, s.smallRodentAmounts);
    w.amountHeading(50, 61, 69, " KK nvt:");
    w.status("  F6=Zoeken   PgUp=Vorig scherm  PgDn=Klaar met invoeren");
    extraFee(w, 3, "Paren gedom. watervogels EXTRA inschrijfgeld tov een enkel nummer", ExtraKind::pairsDomesticWaterfowl, s);
    extraFee(w, 8, "Trio's hoenders+krielen" + kExtra, ExtraKind::triosFowl, s);
    extraFee(w, 13, "Trio's gedom. watervogels" + kExtra, ExtraKind::triosDomesticWaterfowl, s);
    extraFee(w, 18, "Tomen hoenders+krielen" + kExtra, ExtraKind::broodsFowl, s);
    return w.read();
}

Outcome screen7(App& app, FeeCalcSettings& s) {
    WizardScreen w(app, 7, s.smallRodentAmounts);
    w.amountHeading(50, 61, 69, " KK nvt:");
    w.status("  F6=Zoeken   PgUp=Vorig scherm  PgDn=Klaar met invoeren");
    extraFee(w, 3, "Tomen gedom. watervogels" + kExtra, ExtraKind::broodsDomesticWaterfowl, s);
    extraFee(w, 8, "Volieres sierduiven  -  EXTRA inschrijfgeld tov een enkel nummer", ExtraKind::aviariesPigeons, s);
    return w.read();
}

Outcome screen8(App& app, FeeCalcSettings& s) {
    WizardScreen w(app, 8, s.smallRodentAmounts);
    w.text(2, 29, "Veld (zie onderaan):");
    w.amountHeading(50, 61, 69, " KK nvt:");
    w.text(4, 0, "Korting vanaf X dieren berekenen");
    w.padded(5, 3, "Berekenen  (j/n)", 38);
    w.padded(6, 3, "Korting bij X of meer dieren", 38);
    w.padded(7, 3, "Over (A)lle dieren of (V)anaf X dieren", 38);
    w.padded(8, 3, "Veld en bedragen", 38);
    w.text(17, 3, "U mag ook een negatieve korting (extra inschrijfgeld) invoeren!");
    w.columnLegend();
    w.status("  F4/F6=Zoeken   PgUp=Vorig scherm  PgDn=Klaar met invoeren");
    Field& discount = w.yesNo(5, 43, s.discount);
    // The number of animals counts only while the discount is given (its default 0 is no answer).
    Check from = between(1, 99);
    from.accepts = "een aantal dieren van 1 tot en met 99";
    from.test = [&discount, test = std::move(from.test)](Field& f) { return discount.text() != Session::ja || test(f); };
    w.governs(discount, w.whole(6, 43, s.discountFrom, from));
    w.letter(7, 43, s.discountSystem, "AV");
    w.column(8, 48, s.discountColumn);
    w.money(8, 52, s.discountPerAnimal.senior, discountCheck());
    w.money(8, 62, s.discountPerAnimal.youth, discountCheck());
    w.money(8, 72, s.discountPerAnimal.smallRodents, discountCheck());
    const auto discountColumn = [&w] { return static_cast<int>(w.form().field(4).number()); };
    w.screen().alsoPaint([&] {
        const char* lines[] = {"Let op: u mag tussentijds het kolomnummer van de korting niet aanpassen!",
                               "Anders blijven daar de bedragen van de eerdere berekeningen staan. Zij ",
                               "worden dan niet aangepast bij een herrekening van het inschrijfgeld.",
                               "Alleen aanpassen voordat u de 1e berekening heeft gemaakt."};
        for (int i = 0; i < 4; ++i) sayInColour(app, 4, 12 + i, 3, discountColumn() != 1 ? lines[i] : std::string(72, ' '));
    });
    w.form().checkScreen = [&](int) {
        if (columnsDiffer({s.administration.column, s.catalogue.column, s.passCard.column, s.saleCard.column,
                           s.transport.column, discountColumn()}))
            return true;
        MEDEDELING(app, Comes::sometimes, "Er zijn velden in scherm 4 en 7 meerdere keren gebruikt. Herstel dat.",
                   "Niet toegestaan");  // a refusal
        return false;
    };
    w.form().confirm = [&app] {
        // Follows the last screen's PgDn.
        return ANTWOORDJANEE(app, Comes::everyTime, "Zijn de ingevoerde gegevens juist", 2) &&
               ANTWOORDJANEE(app, Comes::everyTime, "Beginnen met berekenen inschrijfgelden", 2);  // follows his J
    };
    return w.read();
}

}  // namespace

bool askFeeCalcSettings(App& app, FeeCalcSettings& s) {
    using Screen = Outcome (*)(App&, FeeCalcSettings&);
    const Screen screens[] = {screen1, screen2, screen3, screen4, screen5, screen6, screen7, screen8};
    int n = 1;
    while (n <= 8) {
        switch (screens[n - 1](app, s)) {
            case Outcome::next: ++n; break;
            case Outcome::back: n = std::max(1, n - 1); break;
            case Outcome::left: return false;
        }
    }
    return true;
}

}  // namespace zandor
