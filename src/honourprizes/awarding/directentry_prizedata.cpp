// The two keys of the direct entry that change the data of the line's prize: Alt-W, the
// prize's other data for this line only, and Alt-A, the prize's record in the base file.
// Both are open once a prize code has been accepted (from the cage field on).
#include "platform/zandor/screenkit/editwindow.hpp"
#include "honourprizes/awarding/directentry_form.hpp"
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
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices_guards.hpp"
#include "honourprizes/basefile/basefile.hpp"

namespace zandor {

namespace {

// An animal group or prize kind as stored: two digits, zero-filled ("3" is "03").
std::string twoDigitCode(const std::string& code) {
    return AllTrim(code).empty() ? Space(2) : PADLEFT(AllTrim(code), 2, '0');
}

// A club code as stored: right-justified, leading zeros made blanks ("0012" is "  12").
std::string clubKey(const std::string& code) {
    std::string digits = AllTrim(code);
    while (!digits.empty() && digits[0] == '0') digits.erase(0, 1);
    return PADLEFT(digits, 4);
}

}  // namespace

// The Alt keys act from the cage on, once a prize code was accepted; they end the form's read,
// which reads its field again afterwards, showing what the key changed.
bool DirectEntry::altKeyAllowed() {
    if (form_.current() < form_.numberOf(*cage_)) {
        MEDEDELING(app_, Comes::sometimes, "Svp eerst een ereprijsnummer invoeren!");  // a refusal
        return false;
    }
    form_.beginWindow();
    headerBar(false);
    return true;
}

void DirectEntry::EPccAltToetsEpvast() {
    if (!altKeyAllowed()) return;
    WorkArea& epv = app_.db.area(kEpvArea);
    const std::string key = prizeKey();
    if (AllTrim(epv.text("EPCD")).empty() || epv.text("EPCD") != key) return;  // not on the line's prize
    const std::uint32_t recno = epv.recNo();
    const bool saved = OHinVenster(app_, epv, editwindow::prizeWindow, false);  // the selection comes back afterwards
    Status st = epv.goTo(recno);  // back on the prize, in code order
    if (st.ok()) st = epv.setOrder(kEpvByCode);
    if (!st.ok()) reportReadFailure(app_, st);
    // Only when the window saved the prize: after Esc or a refused save it is not asked.
    if (st.ok() && saved && ANTWOORDJANEE(app_, Comes::sometimes, "De gewijzigde gegevens overnemen", 1)) {
        cOudEpCd = key;
        copyBaseFile();
    }
    EPccDisplay();
}

void DirectEntry::EPccAltToetsEditOverigEPI() {
    if (!altKeyAllowed()) return;

    Screen& screen = app_.con.screen();
    const ColorSet colours = screen.colors();
    KLEUR(app_, 1);
    const int window = screen.wopen(6, 5, 18, 74, true);
    screen.wbox(Session::cFrames);
    screen.say(0, 0, EXPAND("Wijzigen overige gegevens", 1, ' '));
    screen.say(1, 0, std::string(68, '\xC4'));
    screen.say(9, 0, std::string(68, '\xC4'));
    screen.say(10, 0, Session::cTekstAfbreken + "  F4/F6=Zoeken  PgDn=Klaar");

    Form other(app_.con);
    useScreenColours(app_, other);
    const char* labels[] = {"Diergroep", "Soort ereprijs", "Minimumpredikaat", "Uitreiken door TT-organisatie (j/n)",
                            "Is dit een geldprijs (j/n)", "Geldbedrag", "Vereniging/speciaalclub"};
    for (int i = 0; i < 7; ++i) other.label(2 + i, 0, labels[i], 34);
    Field& group = other.add(2, 37, data_.groepcd, "@K 99", Check([this](Field& f) {
        return f.trimmed().empty() || ZOEKINARRAY(app_, "aDiergroep", twoDigitCode(f.text()), 2, 41, 4);
    }, "leeg of een diergroep 01 - 18").onEveryLeave());  // the codes here show their names
    Field& kind = other.add(3, 37, data_.epsoort, "@K 99", Check([this](Field& f) {
        return !f.trimmed().empty() && ZOEKINARRAY(app_, "aEpSoort", twoDigitCode(f.text()), 3, 41, 4);
    }, "een soort ereprijs").onEveryLeave());
    Field& minPredicate = other.add(4, 37, PADRIGHT(data_.minpred, 4), "@K! XXXX");
    Field& handOut = other.add(5, 37, data_.uitkeren, "!", yesNo());
    Field& geld = other.add(6, 37, data_.geld, "@K! A", yesNo());
    Field& amount = other.add(7, 37, data_.bedrag, "9999.99", Check([](Field& f) { return !f.money().isZero(); }, "een bedrag"))
        .readOnlyWhen([&geld] { return geld.text() != Session::nee; });
    Field& club = other.add(8, 37, data_.speccd, "@K 9999", Check([this](Field& f) {
        return f.trimmed().empty() || ZOEKINDBF(app_, kSpcArea, 2, clubKey(f.text()), kCodeOrder, 8, 42, 4, 26);
    }, "leeg of de code van een vereniging, F4/F6 = zoeken").onEveryLeave());
    other.onSearch(other.numberOf(club), [&](SearchBy order) {
        std::string target = club.text();
        if (ZOEKOPINDBF(app_, kSpcArea, "", order, target)) club.value() = target;
    });

    bool confirmed = false;
    while (!confirmed && other.read() && !closeRequested(app_)) {
        club.value() = clubKey(club.text());
        if (geld.text() == Session::nee) amount.value() = Money();
        other.paintValues();
        // Follows the form's PgDn.
        confirmed = ANTWOORDJANEE(app_, Comes::everyTime, "Zijn de gewijzigde gegevens juist", 1);
    }
    if (confirmed) {
        MEDEDELING(app_, Comes::everyTime,
                   "Gegevens worden pas bewaard bij het wegschrijven van de toegekende ereprijs!");  // follows his J
        data_ = {twoDigitCode(group.text()), twoDigitCode(kind.text()), minPredicate.text(), handOut.text(), geld.text(),
                 amount.money(), club.text()};
    }
    screen.wclose(window);
    screen.setColors(colours);
    if (confirmed) EPccDisplay();
}

}  // namespace zandor
