// Alt-W in the award entry form (EPcaAltToetsWijzigOverig): the other data of the prize on
// the form's line (description, prize text, group, kind, minimum predicate, handing out, money
// prize and amount, club), changed in a window over the form and written under the record
// lock, after a look whether another workstation changed the prize since the window showed
// it. The award itself (cage and entry) is not touched.
#include <cstdint>
#include <vector>

#include "platform/zandor/tablekit/recordsave.hpp"
#include "honourprizes/awarding/awardform.hpp"
#include "platform/forms/checks.hpp"
#include "platform/tables/tables.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"

namespace zandor {

namespace {

// A code of two digits as stored: right-justified and zero-filled ("3" -> "03"); empty stays
// empty.
std::string twoDigits(const std::string& code) {
    const std::string t = AllTrim(code);
    return t.empty() ? Space(2) : PADLEFT(t, 2, '0');
}

// A club code as SPC holds it: leading zeros dropped, right-justified in four ("0012" -> "  12").
std::string clubCode(const std::string& code) {
    std::string t = AllTrim(code);
    while (!t.empty() && t.front() == '0') t.erase(0, 1);
    return PADLEFT(t, 4);
}

class OtherDataWindow {
public:
    OtherDataWindow(App& app, WorkArea& epi) : app_(app), epi_(epi), form_(app.con) { layout(); }

    // Reads the window until the data are stored (true), Esc, or the prize is gone.
    bool run();

private:
    enum class Saved { yes, no, gone };
    std::string el(const Field& f) const { return std::get<std::string>(f.value()); }
    void layout();
    void load();
    void paintNames();
    bool complete();
    Saved save();

    App& app_;
    WorkArea& epi_;
    Form form_;
    Field* naam_ = nullptr;
    Field* waarde_ = nullptr;
    Field* groep_ = nullptr;
    Field* soort_ = nullptr;
    Field* minpred_ = nullptr;
    Field* uitkeren_ = nullptr;
    Field* geld_ = nullptr;
    Field* bedrag_ = nullptr;
    Field* club_ = nullptr;
    std::vector<std::string> loaded_;  // the record as the window showed it
};

void OtherDataWindow::layout() {
    useScreenColours(app_, form_);
    form_.label(2, 0, "Omschrijving", 22);
    const auto label = [this](int row, const char* text) { form_.label(row, 0, text, 35); };
    label(3, "Beschikbaar gestelde prijs");
    label(4, "Diergroep");
    label(5, "Soort ereprijs");
    label(6, "Minimumpredikaat");
    label(7, "Uitreiken door TT-organisatie (j/n)");
    label(8, "Is dit een geldprijs (j/n)");
    label(9, "Geldbedrag");
    label(10, "Vereniging/speciaalclub");

    naam_ = &form_.add(2, 24, std::string(), "@K !" + std::string(51, 'X'), notEmpty());
    waarde_ = &form_.add(3, 38, std::string(), "@K !" + std::string(19, 'X'), Check([this](Field& f) {
        return !f.trimmed().empty() || el(*uitkeren_) != Session::ja;
    }, "een prijs, want de TT-organisatie reikt hem uit"));
    groep_ = &form_.add(4, 38, std::string(), "@K 99", Check([this](Field& f) {
        return f.trimmed().empty() || ZOEKINARRAY(app_, "aDiergroep", twoDigits(f.text()), 4, 43, 4);
    }, "leeg of een diergroep").onEveryLeave());  // the codes here show their names
    soort_ = &form_.add(5, 38, std::string(), "@K 99", Check([this](Field& f) {
        return !f.trimmed().empty() && ZOEKINARRAY(app_, "aEpSoort", f.text(), 5, 43, 4);
    }, "een soort ereprijs").onEveryLeave());
    minpred_ = &form_.add(6, 38, std::string(), "@K! XXX", notEmpty());
    uitkeren_ = &form_.add(7, 38, std::string(), "!", oneOf("JN"));
    geld_ = &form_.add(8, 38, std::string(), "@K! A", oneOf("JN"));
    bedrag_ = &form_.add(9, 38, Money(), "9 999.99", Check([](Field& f) {
        return !f.money().isZero();
    }, "een bedrag"));
    bedrag_->readOnlyWhen([this] { return el(*geld_) == Session::ja; });
    club_ = &form_.add(10, 38, std::string(), "@K 9999", Check([this](Field& f) {
        return f.trimmed().empty() || ZOEKINDBF(app_, kSpcArea, 2, clubCode(f.text()), kCodeOrder, 10, 43, 4);
    }, "leeg of een vereniging").onEveryLeave());
    form_.onSearch(form_.numberOf(*club_), [this](SearchBy order) {
        std::string target = el(*club_);
        if (ZOEKOPINDBF(app_, kSpcArea, "", order, target)) club_->value() = PADRIGHT(JUSTLEFT(target), 4);
    });
    form_.paintScreen = [this](int) { paintNames(); };
    form_.checkScreen = [this](int) { return complete(); };
    form_.confirm = [this] { return confirmed(app_, Comes::everyTime, "Zijn de gewijzigde gegevens juist", 1); };
    load();
}

// The values of the prize as its record holds them now.
void OtherDataWindow::load() {
    loaded_ = recordTexts(epi_);
    naam_->value() = epi_.text("NAAM");
    waarde_->value() = epi_.text("WAARDE");
    groep_->value() = epi_.text("GROEPCD");
    soort_->value() = epi_.text("EPSOORT");
    minpred_->value() = Left(epi_.text("MINPRED"), 3);
    uitkeren_->value() = epi_.text("UITKEREN");
    geld_->value() = epi_.text("GELD");
    bedrag_->value() = epi_.money("BEDRAG");
    club_->value() = JUSTLEFT(epi_.text("SPECCD"));
    form_.markChecked();
}

// The names of the group, the kind and the club beside their codes.
void OtherDataWindow::paintNames() {
    ZOEKINARRAY(app_, "aDiergroep", twoDigits(el(*groep_)), 4, 43, 4);
    ZOEKINARRAY(app_, "aEpSoort", el(*soort_), 5, 43, 4);
    ZOEKINDBF(app_, kSpcArea, 2, clubCode(el(*club_)), kCodeOrder, 10, 43, 4);
    KLEUR(app_, 1);
}

// The checks of the whole window, in this order; the first that fails is told.
bool OtherDataWindow::complete() {
    const char* missing = nullptr;
    if (naam_->trimmed().empty()) {
        missing = "Svp de omschrijving nog invullen!";
    } else if (soort_->trimmed().empty()) {
        missing = "Svp soort EP nog invullen!";
    } else if (waarde_->trimmed().empty() && el(*uitkeren_) == Session::ja) {
        missing = "Svp de beschikbaar gestelde prijs nog invullen!";
    } else if (minpred_->trimmed().empty()) {
        missing = "Svp het minimumpredikaat nog invullen!";
    }
    if (missing) MEDEDELING(app_, Comes::sometimes, missing);  // a refusal
    return missing == nullptr;
}

OtherDataWindow::Saved OtherDataWindow::save() {
    const std::string what = "De gegevens van ereprijs " + AllTrim(epi_.text("EPCD"));
    const std::uint32_t recno = epi_.recNo();
    Status locked = epi_.lockRecord(recno, 5);  // reads the record as the last holder left it
    if (locked.ok()) locked = epi_.goTo(recno);
    if (!locked.ok()) {
        epi_.release();
        reportNotStored(app_, epi_, what, locked, Named::several);
        return Saved::no;
    }
    switch (overtakenSinceLoaded(app_, epi_, loaded_, "Deze ereprijs is zojuist door een ander verwijderd. Er is niets opgeslagen.")) {
    case Overtaken::no: break;
    case Overtaken::changed: load(); return Saved::no;  // the window again, with the new data
    case Overtaken::deleted: return Saved::gone;
    }
    const bool money = el(*geld_) == Session::ja;
    Status st = epi_.putText("NAAM", el(*naam_));
    if (st.ok()) st = epi_.putText("WAARDE", el(*waarde_));
    if (st.ok()) st = epi_.putText("GROEPCD", twoDigits(el(*groep_)));
    if (st.ok()) st = epi_.putText("EPSOORT", twoDigits(el(*soort_)));
    if (st.ok()) st = epi_.putText("MINPRED", el(*minpred_));
    if (st.ok()) st = epi_.putText("UITKEREN", el(*uitkeren_));
    if (st.ok()) st = epi_.putText("GELD", el(*geld_));
    if (st.ok()) st = epi_.putMoney("BEDRAG", money ? bedrag_->money() : Money());
    if (st.ok()) st = epi_.putText("SPECCD", clubCode(el(*club_)));
    return stampAndCommit(app_, epi_, st, what, Named::several) ? Saved::yes : Saved::no;
}

bool OtherDataWindow::run() {
    Screen& screen = app_.con.screen();
    KLEUR(app_, 1);
    const int window = screen.wopen(5, 0, 19, 79, true);
    screen.wbox(Session::cFrames);
    const int last = screen.maxRow();
    screen.say(0, 0, CENTREER(EXPAND("Wijzigen overige gegevens ereprijs", 1, ' '), screen.maxCol() + 1));
    screen.say(1, 0, std::string(static_cast<std::size_t>(screen.maxCol() + 1), '\xC4'));
    screen.say(last - 1, 0, std::string(static_cast<std::size_t>(screen.maxCol() + 1), '\xC4'));
    screen.say(last, 0, Session::cTekstAfbreken + "  F4/F6=Zoeken  PgDn=Klaar");
    Saved saved = Saved::no;
    while (saved == Saved::no && form_.run()) saved = save();
    screen.wclose(window);
    return saved == Saved::yes;
}

}  // namespace

void AwardForm::otherData() {
    if (form_.current() < form_.numberOf(*cage_)) {
        MEDEDELING(app_, Comes::sometimes, "Eerst een betaande EPnummer invoeren", "Attentie");  // a refusal
        return;
    }
    form_.beginWindow();  // the same field again when the window is gone
    kopBalk(false);
    WorkArea& epi = app_.db.area(kEpiArea);
    if (const Status st = epi.goTo(nOudRecno_); !st.ok() || epi.eof()) {
        reportReadFailure(app_, st);
        return;
    }
    if (OtherDataWindow(app_, epi).run()) display(9);
}

}  // namespace zandor
