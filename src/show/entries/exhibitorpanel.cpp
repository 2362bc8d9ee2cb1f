// The exhibitor panel of the entry screen (TTbaNewInzender): the exhibitor whose entries
// follow, with the privacy consent, and where the show asks it, the direct-debit choice.
#include "platform/zandor/screenkit/editwindow.hpp"
#include "members/members.hpp"
#include "platform/console/console.hpp"
#include "platform/forms/forms.hpp"
#include "platform/tables/tables.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/debitrules.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/app/stamps.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"
#include "platform/zandor/tablekit/validators.hpp"
#include "show/entries/entryfees.hpp"
#include "show/entries/entryscreen.hpp"
#include "platform/zandor/tablekit/recordwriter.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

namespace {

// Lets the clerk choose the exhibitor whose entries follow, in one of two window layouts that the
// show's direct-debit setting decides. The fields edit one set of answers, and passes over them
// repeat until the answers are complete, the question is answered yes and the debit step lets go.
// Then the entry row is reset for the chosen exhibitor, his consent is written and the follow-up
// screens asked for are opened. The steps share the current record of INZ, which the check of the
// code puts on the exhibitor and from which the painting, the debit step and the entry count read.
const char kExhibitorLine = '\xC4';

// The panel's answers; the debit variant asks for the kind of debit, its date, IBAN and BIC too.
struct PanelAnswers {
    // Held as typed, without padding. Each use brings it to the five places of INZCD itself, so
    // 123 is compared and sought as two blanks and 123.
    std::string code;
    std::string consent = "N";
    std::string kind = "N";
    Date mandateDate;
    std::string iban;
    std::string bic;
    std::string changeData;  // "J": the exhibitor's record is changed after the panel
    std::string fees;        // "J": the exhibitor's fees are typed after the panel
};

// One object serves one showing of the panel: debit_ is fixed at construction and decides the
// rows, fields and keys throughout, so the two layouts never mix within a run.
class ExhibitorPanel {
public:
    explicit ExhibitorPanel(EntryScreen& s)
        : s_(s), app_(s.app), inz_(app_.db.area(kInzArea)), debit_(app_.show.mm_IncassoInvullenBijInschrijven == "J"),
          form_(app_.con) {}

    bool run() {
        Screen& screen = app_.con.screen();
        const int window = debit_ ? screen.wopen(0, 4, 24, 75, true) : screen.wopen(1, 7, 23, 73, true);
        KLEUR(app_, 1);
        screen.wbox(Session::cFrames);
        layout();
        bool confirmed = false;
        while (!confirmed) {
            // Esc ends the panel before the row is reset or consent is written. The debit step
            // cannot have written either, since every path of it that writes also ends the loop.
            if (!pass()) {
                screen.wclose(window);
                app_.db.area(kCatArea).useOrder(kCatByExhibitor);
                return false;
            }
            // The order of the three conditions matters: an incomplete pass is never put to the
            // clerk, and debit data are stored only after a yes. When one of them fails, the next
            // pass starts with the answers as they stand.
            confirmed = passIsComplete() &&
                        ANTWOORDJANEE(app_, Comes::everyTime, "Is dit de juiste inzender", 1) &&  // the panel's last key
                        storeDebit();
        }
        s_.cWijzigInzender = AllTrim(answers_.changeData);
        s_.cWijzigFinancieel = AllTrim(answers_.fees);
        screen.wclose(window);
        // Must come before storeConsent(), which takes the exhibitor's code from the row filled
        // here, and while INZ still stands on the chosen exhibitor, whose entry count is read.
        handOver();
        storeConsent();
        if (s_.cWijzigInzender == "J") s_.exhibitorRecord();
        if (s_.cWijzigFinancieel == "J") TTbaFinancieel(app_);
        leave();
        return true;
    }

private:
    // Row of the exhibitor's name, the first of the data block. The lookup of the code gets this
    // row, and paintExhibitorData() starts one row below it.
    int dataRow() const { return debit_ ? 11 : 7; }

    void layout() {
        Screen& screen = app_.con.screen();
        const int labelWidth = debit_ ? 42 : 39;
        const int col = debit_ ? 44 : 41;
        const int inner = debit_ ? 70 : 65;
        screen.say(0, 1, EXPAND("Inzender"));
        for (int r : debit_ ? std::vector<int>{1, 10, 21} : std::vector<int>{1, 6, 19})
            screen.say(r, 0, std::string(static_cast<std::size_t>(inner), kExhibitorLine));
        screen.say(debit_ ? 22 : 20, 0, Session::cTekstAfbreken + (debit_ ? " F4/F6=Zoeken" : " F4/F6=Zoeken Insert=Toevoegen nieuwe inzender"));
        auto label = [&](int r, const std::string& t, int w) { screen.say(r, 0, PADRIGHT(t, w, '.') + ":"); };
        // Refuses a blank code before any lookup. Otherwise the code is right-aligned in five
        // places, the form in which kInzByCode is sought, and a successful lookup is what the
        // other data of the panel rely on.
        const auto codeCheck = [this](Field& f) {
            const std::string code = JUSTRIGHT(PADLEFT(AllTrim(std::get<std::string>(f.value())), 5));
            return !Empty(code) && ZOEKINDBF(app_, kInzArea, 2, code, kInzByCode, dataRow(), 25, 4);
        };
        const auto yesNo = [](Field& f) { const std::string v = std::get<std::string>(f.value()); return v == "J" || v == "N"; };
        PanelAnswers& a = answers_;
        a.code = AllTrim(inz_.text("INZCD"));
        a.mandateDate = app_.clock.today() - 4;
        a.iban = inz_.text("BGNR");
        a.bic = inz_.text("BIC");
        // The two follow-up choices start from what the entry screen last kept, and run() writes
        // them back after confirmation, so a J given for one exhibitor is offered again for the
        // next.
        a.changeData = s_.cWijzigInzender;
        a.fees = s_.cWijzigFinancieel;
        label(2, "Code van de inzender", labelWidth);
        // The code shows the exhibitor's name, and brings his consent and debit data along: the
        // code of the exhibitor the entries stood on when first left, another exhibitor's code
        // when typed; passed unchanged, it leaves what the clerk typed.
        code_ = &form_.add(2, col, &a.code, "@K 99999",
                           Check(codeCheck).onEveryLeave().bringsAlong([this](Field&) { loadFromExhibitor(); }));
        if (debit_) {
            label(3, "Toestemming AVG (j/n)", labelWidth);
            form_.add(3, col, &a.consent, "!", yesNo);
            label(4, "Incasso (N)ee, (E)enmalig) of (D)oorlopend", labelWidth);
            Field& kind = form_.add(4, col, &a.kind, "!", [&a](Field&) { return a.kind == "N" || a.kind == "E" || a.kind == "D"; });
            label(5, "Datum incassomachtiging", labelWidth);
            Field& date = form_.add(5, col, &a.mandateDate, "@D", [&a](Field&) { return !a.mandateDate.empty(); });
            label(6, "IBAN nummer", 25);
            // The check can read answers_.iban instead of the field because the field edits that
            // string through its pointer.
            Field& iban = form_.add(6, 28, &a.iban, "@K!R XXXX XXXX XXXX XXXX XXXX XX",
                                    [this](Field&) { return GoedBankNummer(app_, answers_.iban); });
            label(7, "BIC", 25);
            Field& bic = form_.add(7, 28, &a.bic, "@K! XXXXXXXXXXX");
            label(8, "Fokkersnummers etc. wijzigen", labelWidth);
            form_.add(8, col, &a.changeData, "@K! A", yesNo);
            label(9, "EPgeld etc. voor inschrijfgeld invoeren", labelWidth);
            form_.add(9, col, &a.fees, "@K! A", yesNo);
            debitFields_ = {&kind, &date, &iban, &bic};
        } else {
            label(3, "Toestemming AVG", labelWidth);
            form_.add(3, col, &a.consent, "@K! A", yesNo);
            label(4, "Fokkerskaart etc. wijzigen", labelWidth);
            form_.add(4, col, &a.changeData, "@K! A", yesNo);
            label(5, "EPgeld etc. voor inschrijfgeld invoeren", labelWidth);
            form_.add(5, col, &a.fees, "@K! A", yesNo);
        }
        const int first = dataRow();
        const std::string kind1 = "Fokkersnummer " + AllTrim(FKNRNAAM(1));
        const std::string kind2 = "Fokkersnummer " + AllTrim(FKNRNAAM(2));
        // The order of these labels is tied to the fixed offsets in paintExhibitorData(). With
        // debit they fill rows 11 to 20, so Mail is row 20; without it rows 7 to 18, so Mail is
        // row 16 and Banknummer row 17. Moving a label means moving its value there too.
        const std::vector<std::string> labels =
            debit_ ? std::vector<std::string>{"Naam, voorletters etc", "Adres", "Postcode", "Plaats en land", kind1, kind2,
                                              "Jeugdlid", "Catalogusbon", "Doorloopkaarten", "Mail"}
                   : std::vector<std::string>{"Naam, voorletters etc", "Adres", "Postcode", "Plaats en land", kind1, kind2,
                                              "Jeugd", "Catalogusbon", "Doorloopkaart", "Mail", "Banknummer",
                                              "Mailen afhaalkaart"};
        for (std::size_t i = 0; i < labels.size(); ++i) label(first + static_cast<int>(i), labels[i], 23);
        // The ten labels of the debit layout already reach row 20 and the line is on row 21, so
        // this one shares row 19 with the Doorloopkaarten.
        if (debit_) screen.say(19, 46, "Mailen afhaalkaart:");
        if (debit_) {
            // Without a debit (kind N) its date, IBAN and BIC are shown but not read.
            for (std::size_t i = 1; i < debitFields_.size(); ++i)
                debitFields_[i]->readOnlyWhen([this] { return AllTrim(answers_.kind) != "N"; });
        }
        // The check of the code can move INZ to another exhibitor, so the data block is painted
        // anew after a field is left, but not while the form is about to read again.
        form_.fieldLeft = [this](Field&) {
            if (!form_.readsAgain()) paintExhibitorData();
        };
        bindKeys();
    }

    void bindKeys() {
        // The searches belong to the code field alone, so code_ must be set before the keys are
        // bound; the key for adding an exhibitor belongs to the whole window.
        form_.bindKey(Key::F4, [this] { search(SearchBy::name); }, form_.numberOf(*code_));
        form_.bindKey(Key::F6, [this] { search(SearchBy::code); }, form_.numberOf(*code_));
        form_.bindWindowKey(debit_ ? Key::CtrlN : Key::Ins, [this] { return addExhibitor(); });
    }

    // A picked code arrives directly in answers_.code, the string the code field edits, so nothing
    // has to be copied back.
    void search(SearchBy by) { ZOEKOPINDBF(app_, kInzArea, "", by, answers_.code); }

    Next addExhibitor() {
        VPcaaInsert(app_);
        return Next::stay();
    }

    void paintValues() {
        form_.valueColor = app_.show.aKleur[3];
        form_.paintValues();
    }

    void loadFromExhibitor() {
        PanelAnswers& a = answers_;
        // Anything but J, a blank included, becomes N, because the field's own check accepts only
        // J or N.
        a.consent = inz_.text("AVG_TT") == "J" ? "J" : "N";
        if (debit_) {
            const std::string kind = AllTrim(inz_.text("INCMACHT"));
            a.kind = kind.empty() ? "N" : kind;
            const Date mandate = inz_.date("INCDATUM");
            // An exhibitor without a stored mandate date gets today's, since the date field
            // refuses an empty date once a debit is chosen.
            a.mandateDate = mandate.empty() ? app_.clock.today() : mandate;
            a.iban = inz_.text("BGNR");
            a.bic = inz_.text("BIC");
            // The exhibitor's stored debit data pass their checks before the panel is confirmed.
            for (Field* f : debitFields_) f->clearChecked();
        }
        paintValues();
    }

    // One pass over the fields; false after Esc.
    bool pass() {
        paintValues();
        return form_.readFields(1, form_.fieldCount());
    }

    // Only a one-off debit (E) is held to a date and an IBAN here. A false leads to another pass
    // without the confirmation question.
    bool passIsComplete() {
        if (!debit_ || AllTrim(answers_.kind) != "E") return true;
        return !answers_.mandateDate.empty() && !Empty(answers_.iban);
    }

    // Paints from the current record of INZ, not from the answers, so INZ must stand on the
    // exhibitor. Texts that vary in length are padded to wipe those of the exhibitor shown before.
    void paintExhibitorData() {
        Screen& screen = app_.con.screen();
        KLEUR(app_, 4);
        const int r = dataRow() + 1;
        screen.say(r, 25, inz_.text("ADRES"));
        screen.say(r + 1, 25, inz_.text("POSTCD"));
        screen.say(r + 2, 25, inz_.text("PLAATS") + " " + inz_.text("LAND"));
        screen.say(r + 3, 25, inz_.text("BONDSNR1"));
        screen.say(r + 4, 25, inz_.text("BONDSNR2"));
        const Date born = inz_.date("DATUMGEB");
        screen.say(r + 5, 25, std::string(inz_.text("JEUGD") == "J" ? "Ja " : "Nee") +
                                  (born.empty() ? std::string(15, ' ') : " Geb: " + DTOC(born)));
        const std::string catbon = inz_.text("CATBON");
        screen.say(r + 6, 25, Val(catbon) < 1 ? "Geen catalogusbon     " : catbon + " catalogusbon(nen)");
        const std::string doorloop = inz_.text("DOORLOOP");
        screen.say(r + 7, 25, Val(doorloop) < 1 ? "Geen doorloopkaart    " : doorloop + " doorloopkaart(en)");
        const std::string mail = inz_.text("MAILJN") == "J" ? "Ja " : "Nee";
        if (debit_) {
            screen.say(19, 66, mail);
            screen.say(20, 25, inz_.text("EMAIL"));
        } else {
            screen.say(16, 25, PADRIGHT(inz_.text("EMAIL"), 40));
            const std::string iban = inz_.text("BGNR");
            // The grouped picture has room for 18 characters, which take 22 places with the four
            // blanks. A longer number would lose its end in it and is painted without groups.
            screen.sayPicture(17, 25, iban, AllTrim(iban).size() <= 18 ? "@R XXXX XXXX XXXX XXXX XX" : "@R XXXXXXXXXXXXXXXXXXXXXX");
            screen.say(18, 25, mail);
        }
        KLEUR(app_, 1);
        // Painted again because the text for no doorloopkaart is 22 long: from column 25 it runs
        // through column 46 and wipes the first letter of this label.
        if (debit_) screen.say(19, 46, "Mailen afhaalkaart:");
    }

    // The debit choice of the debit variant, written only when it differs from what is stored;
    // false when a new pass must start (the table could not be locked).
    bool storeDebit() {
        if (!debit_) return true;
        const std::string kind = AllTrim(answers_.kind);
        const std::string iban = JUSTLEFT(CHARREM(" ", answers_.iban));
        const std::string bic = AllTrim(answers_.bic);
        // A stored kind that is still blank differs from N, so confirming N for such an exhibitor
        // does write the record.
        if (AllTrim(inz_.text("INCMACHT")) == kind && AllTrim(inz_.text("BGNR")) == AllTrim(iban) &&
            AllTrim(inz_.text("BIC")) == bic)
            return true;
        // Guards against writing one exhibitor's bank data on another's record. True is returned,
        // so the panel goes on without storing the debit.
        if (inz_.text("INZCD") != PADLEFT(AllTrim(answers_.code), 5)) {
            MEDEDELING(app_, Comes::sometimes, "Huidig record is een andere inzenderscode.", "Attentie");  // a refusal
            return true;
        }
        if (!LOCKFILE(app_, inz_, 5)) return false;
        // Tested once the lock is held, so each way out from here has to release it. A stored
        // recurring mandate keeps its kind and bank data, whatever was typed.
        if (inz_.text("INCMACHT") == "D") {
            DBUNLOCKALL(app_);
            // A refusal.
            MEDEDELING(app_, Comes::sometimes,
                       "Er is bij deze inzender een doorlopende machtiging aanwezig. Deze wordt NIET gewijzigd evenals de bankgegevens!");
            return true;
        }
        // The exhibitor's debit rules: a mandate has its identifier (a one-off one that of its
        // date), a new recurring one starts at its first collection, none has a count of 0.
        const DebitData stored = storedDebitData(inz_);
        // Starts as a copy of the stored data, so what the panel does not ask reaches the debit
        // rules unchanged.
        DebitData typed = stored;
        typed.incmacht = kind;
        typed.incdatum = kind == "N" ? Date() : answers_.mandateDate;
        typed.bgnr = iban;
        // For exhibitor 123 a one-off mandate becomes 123- followed by the eight digits of its
        // date, year first. For N and D the rules get an empty identifier.
        typed.mandaat = kind == "E" ? AllTrim(inz_.text("INZCD")) + "-" + DTOS(typed.incdatum) : std::string();
        const DebitData saved = applyDebitRules(typed, stored, inz_.text("INZCD"), app_.clock.today());
        RecordWriter w(inz_);
        w.text("MANDAAT", saved.mandaat).date("INCDATUM", saved.incdatum).number("INCAANTAL", saved.incaantal);
        // The kind, IBAN and BIC go in as typed, while identifier, date and count are those the
        // rules returned. The fields are put before commit() runs, because the chain left of
        // then() is evaluated before its argument.
        w.text("INCMACHT", kind).text("BGNR", iban).text("BIC", bic).text("CHECK", STAMP(app_)).then(inz_.commit());
        if (w.ok()) w.then(commitWrites(app_));
        // Released before a fault is told, so the table is not kept locked while the message waits
        // for the clerk.
        DBUNLOCKALL(app_);
        if (!w.ok()) {
            tellFault(app_, w.status(), Situation::doing("De incassogegevens zijn niet bewaard in het bestand Inzenders."));
        }
        // Also reached after a failed write: the clerk has been told, and the panel goes on with
        // the exhibitor. Only a failed lock asks for a new pass.
        return true;
    }

    void handOver() {
        Screen& screen = app_.con.screen();
        s_.nRow = 8;
        screen.clearRect(8, 0, 21, 54);
        EntryRow& row = s_.row;
        // Leading zeros become blanks, are trimmed, and the code is right-aligned again: 00123
        // ends as two blanks and 123. storeConsent() seeks and compares with exactly this form.
        row.exhibitor = PADLEFT(AllTrim(REPLLEFT(AllTrim(answers_.code), ' ', '0')), 5);
        // The ordinal of the next entry: with 4 in AANTAL the entry about to be typed is number 5.
        s_.nAantalNrs = static_cast<int>(inz_.number("AANTAL")) + 1;
        // Supplies the starting values of a new row. Members of the row not assigned below keep
        // what they held for the previous exhibitor.
        const EntryRow fresh;
        row.breed = fresh.breed;
        row.variety = fresh.variety;
        row.colour = fresh.colour;
        row.klass = fresh.klass;
        row.mark = fresh.mark;
        row.forSale = "N";
        row.price = Money();
        row.collection = row.quartet = " ";
        row.coupling = row.judge = row.number = std::string(4, ' ');
        s_.lNieuw = false;
        // The same start value as in a new entry screen, one that no two-digit animal group
        // equals.
        s_.oldAnimalGroup = "~~";
        s_.sales = EntrySales{};
        s_.paintRowValues(4);
        s_.display(91);
        s_.display(93);
    }

    // The consent is written at every confirmation, changed or not, on the record that holds
    // the exhibitor's code (read again under the lock): a damaged index, which names another
    // exhibitor's record for the code or one past the file, writes nothing and is told.
    void storeConsent() {
        const std::string& code = s_.row.exhibitor;
        const Result<bool> found = inz_.trySeekIn(kInzByCode, code);
        // No lock has been taken yet at this point, so returning needs no release.
        if (!found.ok()) {
            tellFault(app_, found.status(), Situation::doing("Toestemming AVG NIET opgeslagen."));
            return;
        }
        bool stored = false;
        // The conditions run left to right: the lock is tried only for a code that was found, and
        // the code is compared only under the lock. If one fails, nothing is written and the
        // message below appears.
        if (found.value() && LOCKFILE(app_, inz_, 5) && inz_.text("INZCD") == code) {
            stored = inz_.putText("AVG_TT", AllTrim(answers_.consent)).ok() && inz_.commit().ok();
        }
        DBUNLOCKALL(app_);
        if (!stored) MEDEDELING(app_, Comes::sometimes, "Toestemming AVG NIET opgeslagen", "Fout");  // a fault
    }

    void leave() {
        Screen& screen = app_.con.screen();
        // Set after the follow-up screens have run, so the entry screen gets CAT in exhibitor
        // order whatever they did with it.
        app_.db.area(kCatArea).useOrder(kCatByExhibitor);
        screen.say(23, 0, PADRIGHT(Session::cTekstZoekPgdn, 80));
        // F12 is offered only when the exhibitor has an e-mail address. The padding to 80 wipes
        // the rest of the old line.
        screen.say(24, 0, PADRIGHT(std::string("F8=Wisselen van inzender  F10=Collectie  F11=Nummer viertal") +
                                       (Empty(inz_.text("EMAIL")) ? "" : "  F12=E-mail"), 80));
    }

    EntryScreen& s_;
    App& app_;
    WorkArea& inz_;
    bool debit_;
    // Declared before form_ and therefore destroyed after it: the form's fields hold pointers to
    // these members.
    PanelAnswers answers_;
    Form form_;
    // This pointer and those in debitFields_ refer to fields owned by form_, and are valid only
    // while the form keeps them in place.
    Field* code_ = nullptr;
    std::vector<Field*> debitFields_;  // the kind of debit, its date, IBAN and BIC
};

}  // namespace

// The header bar is unlit while the panel reads and lit again in both outcomes. After Esc the
// entry row is still that of the previous exhibitor, because only a confirmed panel resets it.
bool EntryScreen::chooseExhibitor() {
    headerBar(false);
    const bool chosen = ExhibitorPanel(*this).run();
    headerBar(true);
    return chosen;
}

}  // namespace zandor
