// The sale-coupling screens of the entry screen (Alt+V): making a coupling (VerkoopInvoer) and
// changing, removing and replacing its members (VerkoopWijzig). Nothing is written to a table
// here: the coupling waits in the entry screen until the entry is saved.
#include <cmath>
#include <vector>

#include "platform/console/console.hpp"
#include "platform/forms/forms.hpp"
#include "platform/tables/tables.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "show/entries/entryscreen.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

namespace {

const char kCouplingLine = '\xC4';
constexpr int kMaxAvailable = 200;
constexpr int kWidth = 78;  // inside the frame of a window over columns 0 to 79

// The exhibitor's entries that may join the coupling.
struct Available {
    std::vector<std::string> text;
    std::vector<std::string> number;
    std::vector<bool> selectable;

    int selectableCount() const {
        int n = 0;
        for (bool b : selectable) n += b ? 1 : 0;
        return n;
    }
    void pushFront(const std::string& nr, const std::string& line) {
        text.insert(text.begin(), line);
        number.insert(number.begin(), nr);
        selectable.insert(selectable.begin(), true);
        if (text.size() > kMaxAvailable) {
            text.pop_back();
            number.pop_back();
            selectable.pop_back();
        }
    }
};

class CouplingScreen {
public:
    explicit CouplingScreen(EntryScreen& s) : s_(s), app_(s.app), cat_(app_.db.area(kCatArea)) {}

    void make() {
        if (!start()) return;
        open(5, 21, "Gekoppelde-inschrijvingen", "  ENTER=Selecteren");
        work_.nieuw.number[0] = s_.row.number;
        work_.description[0] = couplingLine(app_, s_.row);
        drawSlot(0, 4);
        cat_.useOrder(kCatByExhibitor);
        for (;;) {
            for (std::size_t i : {1u, 2u}) {
                work_.nieuw.number[i].clear();
                work_.description[i].clear();
                drawSlot(i, 4);
            }
            const Result<bool> read = readAvailable(true);
            if (!read.ok()) return unread(read.status());
            if (!read.value() || available_.text.empty()) {
                MEDEDELING(app_, Comes::sometimes, "Geen inschrijvingen gevonden.", "Attentie");  // nothing found
                return close(false);
            }
            if (!chooseMembers()) return close(false);
            // Follows the members chosen, or the key that closed the message that none is left,
            // every time.
            if (ANTWOORDJANEE(app_, Comes::everyTime, "Zijn deze gegevens juist", 1)) break;
        }
        const int n = work_.nieuw.filled();
        s_.row.coupling = n >= 2 ? s_.row.number : std::string();
        s_.row.forSale = n >= 1 ? "J" : "N";
        work_.nieuw.key = s_.row.coupling;
        work_.nieuw.forSale = s_.row.forSale;
        s_.sales.nieuw = work_.nieuw;
        s_.sales.description = work_.description;
        askPrice();
        close(true);
    }

    void change() {
        if (!start()) return;
        work_.nieuw = s_.sales.nieuw;
        work_.description = s_.sales.description;
        open(4, 20, "Gekoppelde\xC4inschrijvingen", "  DEL=Verwijderen  ENTER=Wijzigen");
        for (std::size_t i = 0; i < 3; ++i) drawSlot(i, 1);
        cat_.useOrder(kCatByExhibitor);
        const Result<bool> read = readAvailable(false);
        if (!read.ok()) return unread(read.status());
        if (!read.value()) {
            MEDEDELING(app_, Comes::sometimes, "Geen koppeling verkoop gevonden.", "Attentie");  // nothing found
            return close(false);
        }
        int availableChoice = 1;
        for (;;) {
            bool removed = false;
            const int slot = chooseSlot(removed);
            if (slot < 0) return close(false);
            if (slot == 0) continue;
            const auto i = static_cast<std::size_t>(slot - 1);
            if (removed) {
                // Follows the entry chosen.
                if (!ANTWOORDJANEE(app_, Comes::everyTime, "Deze verwijderen uit de koppeling", 1)) continue;
                freeSlot(i);
                work_.nieuw.number[i] = std::string(4, ' ');
                work_.description[i] = std::string(68, ' ');
                drawSlot(i, 1);
                if (ANTWOORDJANEE(app_, Comes::everyTime, "Bent U klaar met (ont-)koppelen", 1)) {  // follows his J
                    finish();
                    return close(true);
                }
                continue;
            }
            // Follows the entry chosen.
            if (!ANTWOORDJANEE(app_, Comes::everyTime, "Wilt U deze koppeling vervangen", 1)) continue;
            freeSlot(i);
            if (!replaceFromAvailable(i, availableChoice)) return close(false);
            // Follows the entry chosen, or the key that closed the message that none is left,
            // every time.
            if (!ANTWOORDJANEE(app_, Comes::everyTime, "Bent U klaar met wijzigen koppelen", 2)) continue;
            askPrice();
            if (ANTWOORDJANEE(app_, Comes::everyTime, "Zijn deze gegevens juist", 1)) finish();  // follows the price
            return close(true);
        }
    }

private:
    // False (after its message) when no coupling may start.
    bool start() {
        s_.headerBar(false);
        recno_ = cat_.recNo();
        std::string refusal;
        if (s_.nAantalNrs < 2) {
            refusal = "U moet minimaal 2 dieren invoeren!";
        } else if (s_.form.current() < kColourField && Empty(s_.row.klass)) {
            refusal = "U moet minimaal ras, kleur en klasse invoeren!";
        }
        if (refusal.empty()) return true;
        MEDEDELING(app_, Comes::sometimes, refusal, "Attentie");  // a refusal
        s_.headerBar(true);
        return false;
    }

    void open(int top, int bottom, const std::string& caption, const std::string& keys) {
        Screen& screen = app_.con.screen();
        window_ = screen.wopen(top, 0, bottom, 79, true);
        KLEUR(app_, 1);
        screen.wbox(Session::cFrames);
        screen.say(0, 1, "Beschikbare inschrijvingen");
        screen.say(1, 0, std::string(kWidth, kCouplingLine));
        screen.say(9, 0, PADRIGHT(std::string(1, kCouplingLine) + EXPAND(caption, 1, kCouplingLine), kWidth, kCouplingLine));
        screen.say(13, 0, std::string(kWidth, kCouplingLine));
        screen.say(14, 0, Session::cTekstAfbreken + keys);
    }

    void drawSlot(std::size_t i, int colour) {
        Screen& screen = app_.con.screen();
        KLEUR(app_, colour);
        screen.say(10 + static_cast<int>(i), 1, PADRIGHT(work_.description[i], 75));
        KLEUR(app_, 1);
    }

    // The exhibitor's uncoupled entries of the row's animal group; false when the exhibitor has
    // no entries at all. The error: CAT's index by exhibitor could not be read there (an entry
    // naming another exhibitor's entry, or one past the file), or the read failed.
    Result<bool> readAvailable(bool making) {
        available_ = Available{};
        const EntryRow& row = s_.row;
        const Result<bool> found = cat_.trySeek(row.exhibitor);
        if (found.ok() && found.value()) {
            while (!cat_.eof() && cat_.text("INZCD") == row.exhibitor && available_.text.size() < kMaxAvailable) {
                const std::string nummer = cat_.text("NUMMER");
                const bool own = !Empty(row.number) && nummer == row.number;
                if (Empty(cat_.text("SAMEN")) && Left(cat_.text("RASCD"), 2) == row.animalGroup && !(making && own)) {
                    available_.text.push_back(couplingLine(app_));
                    available_.number.push_back(nummer);
                    available_.selectable.push_back(!own && !inSlots(nummer));
                }
                if (!cat_.skip(1).ok()) break;
            }
        }
        cat_.goToOrEnd(recno_);
        return found;
    }

    // The entries could not be read: the coupling stays as it was, the damage or the failed
    // read told.
    void unread(const Status& met) {
        tellDamageMet(app_, cat_, met);
        close(false);
    }

    bool inSlots(const std::string& nummer) const {
        for (const std::string& n : work_.nieuw.number) {
            if (!Empty(n) && n == nummer) return true;
        }
        return false;
    }

    // ACHOICE over the available entries; the chosen line, 0 for none, -1 after Esc.
    int pickAvailable(int start) {
        Screen& screen = app_.con.screen();
        screen.clearRect(2, 1, 8, 75);
        const bool several = available_.selectableCount() > 1;
        const int chosen = ACHOICE(app_.con, 2, 1, 8, 75, available_.text, available_.selectable,
                                   several ? AChoiceHandler(BrowseInAchoice) : AChoiceHandler(), start);
        if (chosen == 0 && app_.con.keyboard().lastKey() != 0 &&
            (app_.con.keyboard().lastKey() == Key::Esc || app_.con.keyboard().lastKey() == Key::CtrlQ))
            return -1;
        return chosen;
    }

    // Slots 2 and 3 of a new coupling; false after Esc.
    bool chooseMembers() {
        std::size_t slot = 1;
        while (slot < 3) {
            app_.con.keyboard().clearTypeAhead();
            if (available_.selectableCount() == 0) {
                MEDEDELING(app_, Comes::sometimes, "Dit was de laatste beschikbare inschrijving.",
                           "Attentie");  // only when none is left
                return true;
            }
            const int chosen = pickAvailable(1);
            if (chosen < 0) return false;
            if (chosen == 0) continue;
            // Follows the entry chosen.
            if (!ANTWOORDJANEE(app_, Comes::everyTime, "Wilt U deze inschrijving koppelen", 1)) continue;
            take(slot, static_cast<std::size_t>(chosen - 1), 4);
            // Follows his J.
            if (slot < 2 && ANTWOORDJANEE(app_, Comes::everyTime, "Bent U klaar met koppelen", 1)) return true;
            ++slot;
        }
        return true;
    }

    void take(std::size_t slot, std::size_t line, int colour) {
        work_.nieuw.number[slot] = available_.number[line];
        work_.description[slot] = available_.text[line];
        available_.selectable[line] = false;
        drawSlot(slot, colour);
    }

    // The list of coupled entries: the slot chosen (1-3), 0 for none, -1 after Esc; `removed`
    // when DEL chose it.
    int chooseSlot(bool& removed) {
        app_.con.keyboard().clearTypeAhead();
        Screen& screen = app_.con.screen();
        screen.clearRect(10, 1, 12, 75);
        std::vector<std::string> texts;
        std::vector<bool> selectable;
        for (std::size_t i = 0; i < 3 && !work_.description[i].empty(); ++i) {
            texts.push_back(work_.description[i]);
            selectable.push_back(!Empty(work_.nieuw.number[i]) && work_.nieuw.number[i] != s_.row.number);
        }
        const auto handler = [&removed](int key, int) {
            if (key == Key::Del) {
                removed = true;
                return AChoiceAnswer::Select;
            }
            return BrowseInAchoice(key, 0);
        };
        const int chosen = ACHOICE(app_.con, 10, 1, 12, 75, texts, selectable, handler, 1);
        for (std::size_t i = 0; i < 3; ++i) drawSlot(i, 1);
        const int key = app_.con.keyboard().lastKey();
        if (chosen == 0 && (key == Key::Esc || key == Key::CtrlQ)) return -1;
        return chosen;
    }

    // The slot's entry goes back to the top of the available list.
    void freeSlot(std::size_t i) {
        if (!Empty(work_.nieuw.number[i]) || !Empty(work_.description[i]))
            available_.pushFront(work_.nieuw.number[i], work_.description[i]);
    }

    // The replacement of slot i from the available list; false after Esc.
    bool replaceFromAvailable(std::size_t i, int& previous) {
        for (;;) {
            app_.con.keyboard().clearTypeAhead();
            if (available_.selectableCount() == 0) {
                MEDEDELING(app_, Comes::sometimes, "Dit was de laatste beschikbare inschrijving.",
                           "Attentie");  // only when none is left
                return true;
            }
            const int chosen = pickAvailable(previous);
            if (chosen < 0) return false;
            if (chosen == 0) continue;
            previous = chosen;
            // Follows the entry chosen.
            if (!ANTWOORDJANEE(app_, Comes::everyTime, "Wilt U deze inschrijving koppelen", 1)) continue;
            take(i, static_cast<std::size_t>(chosen - 1), 1);
            return true;
        }
    }

    void finish() {
        finishCouplingChange(work_, s_.row);
        s_.sales.nieuw = work_.nieuw;
        s_.sales.description = work_.description;
    }

    // "Verkoopprijs: " in a small window, editing the row's price.
    void askPrice() {
        Screen& screen = app_.con.screen();
        const int window = screen.wopen(12, 28, 14, 51, true);
        KLEUR(app_, 2);
        screen.wbox(Session::cFrames);
        screen.say(0, 0, "Verkoopprijs: ");
        Form ask(app_.con);
        Field& n = ask.add(0, 15, s_.row.price, "9999.99");
        screen.setCursor(CursorShape::Normal);
        if (ask.readFields(ask.numberOf(n), ask.numberOf(n))) s_.row.price = n.money();
        screen.setCursor(CursorShape::Off);
        screen.wclose(window);
        KLEUR(app_, 1);
    }

    void close(bool done) {
        Screen& screen = app_.con.screen();
        cat_.goToOrEnd(recno_);
        if (window_ != 0) screen.wclose(window_);
        if (done && s_.mode != EntryMode::invoeren)
            MEDEDELING(app_, Comes::everyTime,
                       "Eerst bij het bewaren van de inschrijving worden wijzigingen in de koppeling verwerkt! ",
                       "Attentie");  // follows his end of the coupling
        s_.paintRowValues(4);
        s_.headerBar(true);
    }

    EntryScreen& s_;
    App& app_;
    WorkArea& cat_;
    std::uint32_t recno_ = 0;
    int window_ = 0;
    EntrySales work_;
    Available available_;
};

}  // namespace

void EntryScreen::makeCoupling() { CouplingScreen(*this).make(); }

void EntryScreen::changeCoupling() {
    if (Empty(row.coupling)) {
        makeCoupling();
        return;
    }
    CouplingScreen(*this).change();
}

}  // namespace zandor
