// The account group form: a group entered or changed by its number and name. A typed number is
// looked up when it is left: a known number shows that group, which a save rewrites; a free one
// makes a new group (bringing back a deleted record with that number when there is one).
#include "finance/ledger/groups.hpp"
#include "finance/ledger/ledgerscreens.hpp"
#include "platform/forms/form.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/screenkit/recordform.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

// Builds a two-field input form over RUB on top of RecordForm, whose overrides here paint, load,
// blank, check and write one group. The constructor calls layout(), which sets up the fields,
// their checks and the keys; after that the values are reached through number() and name(). A
// typed number passes through storedGroupNumber() at the field check, in complete() and in
// storedKey(), so look-up and save share one three-digit key. Entering starts at the number and
// has F2 and F8; changing opens a window and starts at the name.
constexpr int kGroupValueCol = 40;
constexpr int kGroupLabelWidth = 35;
const std::string kGroupNumberAccepts = "een rubrieknummer van 1 tot 3 cijfers (5 wordt 005), F4/F6 = zoeken";
const std::string kGroupNameMissing = "De naam van de rubriek invullen s.v.p.";

class GroupForm : public RecordForm {
public:
    GroupForm(App& app, GroupFormMode mode)
        : RecordForm(app, app.db.area(kRubArea), mode == GroupFormMode::enter ? Purpose::enter : Purpose::change),
          mode_(mode) {
        // Runs in the body because layout() reads mode_, which the initialisers have set by then.
        layout();
    }

private:
    // The indexes 1 and 2 follow the order of the form_.add calls in layout(); another order there
    // would swap number and name here, in startInput() and in readAgainAt().
    std::string& number() { return std::get<std::string>(form_.value(1)); }
    std::string& name() { return std::get<std::string>(form_.value(2)); }
    void layout();
    void paintStamp();

    void paintScreen() override;
    void loadValues() override;
    void blankValues() override;
    void paintPass() override;
    void paintLoaded() override { paintStamp(); form_.paintValues(); }
    void paintNewCode() override { paintStamp(); }
    bool complete() override;
    int startInput() const override { return mode_ == GroupFormMode::change ? 2 : 1; }
    // A number that has no stored form gives an empty key instead of the raw text.
    std::string storedKey() override { return storedGroupNumber(number()).value_or(std::string()); }
    Status writeValues(Placed) override;
    std::string savedWhat() override { return "De rubriek " + storedKey(); }
    std::string codeTakenText() override {
        return "Dit rubrieknummer is zojuist door een ander gebruikt! Kies een ander nummer en druk op PgDn.";
    }

    GroupFormMode mode_;
    std::string stamp_ = kNeverStamped;
};

void GroupForm::layout() {
    useScreenColours(app_, form_);
    // Emptiness is tested before the digits so that each gets its own refusal; the look-up then
    // gets the stored form, so typing 5 looks for 005.
    form_.add(8, kGroupValueCol, std::string(3, ' '), "@K 999", Check([this](Field& f) {
        if (Empty(f.text())) return f.refuse("Het rubrieknummer invullen s.v.p.: 1 tot 3 cijfers (5 wordt 005).");
        const std::optional<std::string> stored = storedGroupNumber(f.text());
        if (!stored) return f.refuse("Een rubrieknummer bestaat alleen uit cijfers: 1 tot 3 (5 wordt 005).");
        return lookUp(*stored, f);
    }, kGroupNumberAccepts));
    form_.add(10, kGroupValueCol, std::string(30, ' '), "@K !" + std::string(29, 'X'), Check([](Field& f) {
        return !Empty(f.text()) || f.refuse(kGroupNameMissing);
    }, "een naam (niet leeg)"));
    form_.label(8, 3, "Rubriek", kGroupLabelWidth);
    form_.label(10, 3, "Naam", kGroupLabelWidth);
    // The dotted text fills columns 3 to 37 and the colon stands at 38, clear of the stamp painted
    // at 40.
    form_.text(2, 3, PADRIGHT("Vorige mutatie d.d.", kGroupLabelWidth, '.') + ":");
    form_.text(17, 0, Session::cStreep);
    form_.text(18, 0, "Rubrieken worden gebruikt voor de balans en staat van baten en lasten.");
    form_.text(19, 0, "De rubrieken zorgen voor een juiste onderverdeling van de diverse grootboek-");
    form_.text(20, 0, "rekeningen. Voorbeelden zijn o.a. voorraden, liquide middelen, kortlopende");
    form_.text(21, 0, "schulden, huisvestingskosten, algemene inkomsten en tentoonstelling.");

    // The search works on a copy, so the field keeps what was typed when nothing is chosen.
    form_.onSearch(1, [this](SearchBy) {
        std::string target = number();
        if (ZOEKOPINDBF(app_, kRubArea, "", kRubByCode, target)) number() = PADRIGHT(target, 3);
    });
    if (mode_ == GroupFormMode::enter) {
        form_.bindWindowKey(Key::F2, [this] {
            GRBfbbBrowse(app_, true);
            // Sets the order by code again, whatever order the browser left on the area.
            area_.useOrder(kRubByCode);
            return Next::stay();
        });
        form_.bindKey(Key::F8, [this] {
            if (!isNew()) newRecord();
        });
    }
    form_.prepareField = [this](Field&) {
        const bool f8 = mode_ == GroupFormMode::enter && !isNew();
        // Padded to the full 80 columns, so that an empty hint wipes the one shown before.
        app_.con.screen().say(24, 0, PADRIGHT(f8 ? "F8=Nieuwe rubriek" : "", 80));
    };
}

void GroupForm::paintStamp() {
    KLEUR(app_, 4);
    const bool shown = !isNew() && !isEmptyStamp(stamp_);
    // A new or never stamped group paints 39 blanks, which removes the stamp of the group shown
    // before it.
    app_.con.screen().say(2, kGroupValueCol, PADRIGHT(shown ? STAMPTEKST(stamp_) : "", 39));
    KLEUR(app_, 1);
}

void GroupForm::paintScreen() {
    if (mode_ == GroupFormMode::change) openWindow();
    BEELDSCHERM(app_, mode_ == GroupFormMode::enter ? "Invoeren" : "Wijzigen", "Onderhoud rubrieken");
    KLEUR(app_, 1);
    form_.paint(1);
}

void GroupForm::loadValues() {
    // Padded to the widths the fields were added with, 3 and 30.
    number() = PADRIGHT(area_.text("RUBRIEK"), 3);
    name() = PADRIGHT(area_.text("NAAM"), 30);
    stamp_ = area_.text("CHECK");
    form_.markChecked();  // the group as stored
}

void GroupForm::blankValues() {
    number() = std::string(3, ' ');
    name() = std::string(30, ' ');
    stamp_ = kNeverStamped;
    paintStamp();
    KLEUR(app_, 4);
    form_.paintValues();
    KLEUR(app_, 1);
}

void GroupForm::paintPass() {
    paintStamp();
    KLEUR(app_, 4);
    form_.paintValues();
    KLEUR(app_, 1);
    statusLine(app_, PADRIGHT(Session::cTekstAfbreken + (mode_ == GroupFormMode::enter ? "  F2=Bladeren" : "") +
                                  "  F4/F6=Zoeken  PgDn=Klaar",
                              80));
}

// Checked again at the save: a group never reaches the table without its number or name.
bool GroupForm::complete() {
    // Each refusal sends the input back to the field at fault, 1 or 2, and returns false.
    const std::optional<std::string> stored = storedGroupNumber(number());
    if (!stored) {
        MEDEDELING(app_, Comes::sometimes, "Niet bewaard: het rubrieknummer moet uit 1 tot 3 cijfers bestaan.",
                   "Attentie");  // a refusal
        readAgainAt(1);
        return false;
    }
    if (Empty(name())) {
        MEDEDELING(app_, Comes::sometimes, "Niet bewaard: " + kGroupNameMissing, "Attentie");  // a refusal
        readAgainAt(2);
        return false;
    }
    // Set only after both checks, so a refusal leaves the number as it was typed; from here the
    // field shows 005 for 5.
    number() = *stored;
    return true;
}

Status GroupForm::writeValues(Placed) {
    // The name is put only when the number was, and the first failure is the status returned.
    Status st = area_.putText("RUBRIEK", storedKey());
    if (st.ok()) st = area_.putText("NAAM", name());
    return st;
}

}  // namespace

std::optional<std::string> storedGroupNumber(const std::string& typed) {
    const std::string trimmed = AllTrim(typed);
    // The length test has to come before the subtraction below, which is unsigned and would wrap
    // for more than 3 characters. Blanks around the digits are dropped, but one between them, as
    // in "1 2", is refused below.
    if (trimmed.empty() || trimmed.size() > 3) return std::nullopt;
    for (char c : trimmed)
        if (c < '0' || c > '9') return std::nullopt;
    return std::string(3 - trimmed.size(), '0') + trimmed;
}

bool GRBfbaEdit(App& app, GroupFormMode mode) {
    GroupForm form(app, mode);
    return form.run();
}

void GRBfba(App& app) {
    // The order is set here because GRBfbaEdit does not set it itself.
    app.db.area(kRubArea).useOrder(kRubByCode);
    GRBfbaEdit(app, GroupFormMode::enter);
}

}  // namespace zandor
