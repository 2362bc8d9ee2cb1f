// The contribution and mandate form (GRBabaContributie): the member's direct-debit mandate
// (kind, date, IBAN, BIC, mandate identifier) and the two amounts he is charged, written into
// his member record. While typing, a BIC is proposed from a Dutch IBAN, a mandate identifier
// from the member code and today's date, and today's date for a mandate of kind D or E. Only
// a consistent mandate is stored: kind D or E always with a date, an IBAN and an identifier;
// any other kind without date or identifier.
#include "finance/contributions/contribscreens.hpp"
#include "platform/forms/form.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/screenkit/recordform.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/recordsave.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/validators.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

constexpr int kValueCol = 38;
const char* const kAmountPicture = "@K 9 999.99";

class ContributionForm : public RecordForm {
public:
    ContributionForm(App& app, WorkArea& member) : RecordForm(app, member, Purpose::change) { layout(); }

private:
    static std::string& textOf(Field& f) { return std::get<std::string>(f.value()); }
    bool withMandate() const { return kind_->trimmed() == "D" || kind_->trimmed() == "E"; }
    void layout();
    // The proposals made before every read of a field: the BIC of the IBAN, a mandate
    // identifier, and (`withDate`) today's date for a mandate.
    void propose(bool withDate);
    Status writeFields();

    void paintScreen() override;
    void loadValues() override;
    void blankValues() override {}
    void paintPass() override;
    bool complete() override;
    bool inCodeOrder() const override { return false; }
    std::string storedKey() override { return area_.text("INZCD"); }
    Status writeValues(Placed) override { return writeFields(); }
    bool save() override;
    std::string confirmQuestion() const override { return "Zijn deze gegevens juist"; }
    std::string savedWhat() override { return "De contributie van lid " + AllTrim(area_.text("INZCD")); }

    Field* kind_ = nullptr;
    Field* date_ = nullptr;
    Field* iban_ = nullptr;
    Field* bic_ = nullptr;
    Field* mandate_ = nullptr;
    Field* contribution_ = nullptr;
    Field* other_ = nullptr;
    std::vector<std::string> loadedMandate_;  // the seven fields as loaded
};

// The seven fields the form edits, in input order.
const char* const kMandateFields[] = {"INCMACHT", "INCDATUM", "BGNR", "BIC", "MANDAAT", "CONTRIB1", "CONTRIB2"};

std::vector<std::string> mandateTexts(const WorkArea& area) {
    std::vector<std::string> texts;
    for (const char* field : kMandateFields) texts.push_back(area.text(field));
    return texts;
}

// The member's amounts are stored in fields that hold 999.99 at most.
bool storableAmount(Field& f) {
    return (f.money() >= Money() && f.money() <= Money::cents(99'999)) ||
           f.refuse("Een bedrag van 0.00 tot en met 999.99 s.v.p.");
}

void ContributionForm::layout() {
    useScreenColours(app_, form_);
    kind_ = &form_.add(11, 58, std::string(" "), "!", Check([](Field& f) {
        const std::string k = f.trimmed();
        return (k == "N" || k == "D" || k == "E") ||
               f.refuse("Machtiging: N (nee), D (doorlopend) of E (eenmalig) s.v.p.");
    }));
    date_ = &form_.add(13, kValueCol, Date(), "@D");
    date_->century();
    iban_ = &form_.add(14, kValueCol, Space(22), "@K!R XXXX XXXX XXXX XXXX XXXX XX",
                       Check([this](Field& f) { return GoedBankNummer(app_, f.text()); }));
    bic_ = &form_.add(15, kValueCol, Space(11), "@K! " + std::string(11, 'X'),
                      Check([this](Field& f) { return GoedBic(app_, f.text()); }));
    mandate_ = &form_.add(16, kValueCol, Space(35), "@K " + std::string(35, 'X'), Check([this](Field& f) {
        return Empty(iban_->text()) || !Empty(f.text()) ||
               f.refuse("Het mandaat (eigen nummer machtiging) is nodig bij een bankrekening.");
    }));
    contribution_ = &form_.add(17, kValueCol, Money(), kAmountPicture, Check(storableAmount));
    other_ = &form_.add(18, kValueCol, Money(), kAmountPicture, Check(storableAmount));

    form_.label(11, 0, "Incassomachtiging: (N)ee, (D)oorlopend of (E)enmalig", 55);
    form_.label(13, 0, "Datum van de machtiging", 35);
    form_.label(14, 0, "Bankrekening (SEPA)", 35);
    form_.label(15, 0, "BIC", 35);
    form_.label(16, 0, "Mandaat (eigen nummer machtiging):");
    form_.label(17, 0, "Bedrag contributie", 35);
    form_.label(18, 0, "Bedrag diversen", 35);
    form_.prepareField = [this](Field&) { propose(true); };
}

void ContributionForm::propose(bool withDate) {
    if (!Empty(iban_->text()) && Empty(bic_->text())) textOf(*bic_) = PADRIGHT(BICCODE(iban_->text()), 11);
    if (!Empty(iban_->text()) && Empty(mandate_->text()))
        textOf(*mandate_) = PADRIGHT(LTrim(area_.text("INZCD")) + "-" + DTOS(app_.clock.today()), 35);
    if (withDate && withMandate() && date_->date().empty()) date_->value() = app_.clock.today();
    form_.paintValues();
}

void ContributionForm::paintScreen() {
    openWindow();
    BEELDSCHERM(app_, "Contributie/incasso", "Contributie");
    const auto shown = [this](int row, const std::string& label, const std::string& value) {
        form_.label(row, 0, label, 35);
        form_.text(row, kValueCol, value);
    };
    shown(2, "Inzenderscode", JUSTLEFT(area_.text("INZCD")));
    shown(3, "Naam, voorletters etc", area_.text("NAAM"));
    shown(4, "Adres", area_.text("ADRES"));
    shown(5, "Postcode", area_.text("POSTCD"));
    shown(6, "Plaats en land", AllTrim(area_.text("PLAATS")) + " " + area_.text("LAND"));
    shown(7, "Jeugd", area_.text("JEUGD") == Session::ja ? "Ja" : "Nee");
    shown(8, AllTrim(FKNRNAAM(1)), area_.text("BONDSNR1"));
    shown(9, AllTrim(FKNRNAAM(2)), area_.text("BONDSNR2"));
    form_.text(10, 0, std::string(80, '\xC4'));
    form_.hint(Session::cTekstPagedown);
    form_.paint(1);
}

void ContributionForm::loadValues() {
    const std::string kind = area_.text("INCMACHT");
    textOf(*kind_) = Empty(kind) ? Session::nee : kind;
    date_->value() = area_.date("INCDATUM");
    textOf(*iban_) = PADRIGHT(area_.text("BGNR"), 22);
    textOf(*bic_) = PADRIGHT(area_.text("BIC"), 11);
    textOf(*mandate_) = PADRIGHT(area_.text("MANDAAT"), 35);
    contribution_->value() = area_.money("CONTRIB1");
    other_->value() = area_.money("CONTRIB2");
    loadedMandate_ = mandateTexts(area_);
}

void ContributionForm::paintPass() {
    form_.paintValues();
    statusLine(app_, Session::cTekstPagedown);
}

bool ContributionForm::complete() {
    propose(false);
    if (withMandate() && date_->date().empty()) {
        MEDEDELING(app_, Comes::sometimes, "Datum van de machtiging invullen i.v.m. machtiging", "");  // a refusal
        readAgainAt(form_.numberOf(*date_));
        return false;
    }
    if (withMandate() && Empty(iban_->text())) {
        MEDEDELING(app_, Comes::sometimes, "Bankrekening invullen i.v.m. machtiging", "");  // a refusal
        readAgainAt(form_.numberOf(*iban_));
        return false;
    }
    if (!withMandate()) date_->value() = Date();
    if ((!withMandate() || Empty(iban_->text())) && !Empty(mandate_->text())) textOf(*mandate_) = Space(35);
    form_.paintValues();
    return true;
}

Status ContributionForm::writeFields() {
    Status st = area_.putText("INCMACHT", kind_->text());
    if (st.ok()) st = area_.putDate("INCDATUM", date_->date());
    if (st.ok()) st = area_.putText("BGNR", iban_->text());
    if (st.ok()) st = area_.putText("BIC", bic_->text());
    if (st.ok()) st = area_.putText("MANDAAT", mandate_->text());
    if (st.ok()) st = area_.putMoney("CONTRIB1", contribution_->money());
    if (st.ok()) st = area_.putMoney("CONTRIB2", other_->money());
    return st;
}

// Under the lock of the member table: the seven fields are written into the member as he is
// stored now, so that what another workstation changed in his other fields is kept. When
// another workstation changed the mandate or the amounts since the form was opened, that is
// told and the form shows them as they are now; nothing is written.
bool ContributionForm::save() {
    if (!LOCKFILE(app_, area_, 5)) return false;
    if (const Status back = area_.goTo(oldRecno()); !back.ok()) {
        area_.release();
        reportReadFailure(app_, back);
        return false;
    }
    if (area_.eof() || area_.deleted()) {
        area_.release();
        MEDEDELING(app_, Comes::sometimes,
                   "Dit lid is zojuist door een ander verwijderd. De gegevens zijn niet bewaard.",
                   "Attentie");  // a clash
        return false;
    }
    if (mandateTexts(area_) != loadedMandate_) {
        area_.release();
        MEDEDELING(app_, Comes::sometimes, kChangedMeanwhile, "Attentie");  // a clash
        loadValues();
        form_.paintValues();
        return false;
    }
    return stampAndCommit(app_, area_, writeFields(), savedWhat());
}

}  // namespace

void GRBabaContributie(App& app) {
    ContributionForm form(app, app.db.area(kInzArea));
    form.run();
}

}  // namespace zandor
