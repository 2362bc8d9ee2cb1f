// "Controlelijst": the debit items of every club or of one, all fee records or only the
// selected ones, in the order of name, member code or the members' postcodes; one line per
// item with the open balance, the amount to collect and the mandate, under a faulty item the
// line of its faults, and at the end the show's creditor data, the totals of the good and the
// faulty items and the limits of the permit. A4 portrait. Nothing is changed.
#include <optional>

#include "finance/contributions/contributions.hpp"
#include "finance/debits/debitscreens.hpp"
#include "platform/docs/rtf_run.hpp"
#include "platform/forms/checks.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/picture.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/documents_run.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/documents/showline.hpp"
#include "platform/zandor/screenkit/allorone.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/debitrules.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"
#include "platform/zandor/tablekit/tempindex.hpp"
#include "platform/zandor/tablekit/validators.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

// The temporary index type (INDEXTIJDELIJK) of the fee records by their members' postcodes.
constexpr int kFinByPostcodeType = 61;

struct ControlChoice {
    char order = 'N';                 // N name, I member code, P the members' postcodes
    std::optional<std::string> club;  // as the members store it
    bool selectedOnly = true;
};

// The good and the faulty items counted and added up.
struct ControlTotals {
    Money goodBalance;
    Money goodAmount;
    Money faultyAmount;
    int good = 0;
    int faulty = 0;
};

// True when the account is acceptable (quiet: the list reports, it does not ask).
bool controlAccountRight(std::string_view account) { return !bankNumberFault(account).has_value(); }

ParagraphFormat controlLineTabs() {
    ParagraphFormat format;
    format.tabs = {leftTab(850), leftTab(3542), rightTab(6800), rightTab(7933), leftTab(8358)};
    return format;
}

std::string controlAmount(Money amount) { return AllTrim(ESTR(amount, 12, 2)); }
std::string controlEuros(Money amount) { return "€ "_cp + controlAmount(amount); }

std::string controlPageHeader(App& app) {
    const RtfPieces& p = app.rtf;
    const ShowSettings& s = app.show;
    return pageHeader(paragraphFormat(controlLineTabs()) + paragraphOf(p, app.user.r.r_kop, "Controle-overzicht incasso") +
                      paragraphOf(p, "18NJNN", showNameAndPlace(s)) +
                      p.rtf_regel + p.rtf_begin + RTFOPMAAK("18JJNN") +
                      tabbed(p, {"Code", "Naam", "Plaats", "Saldo", "Incasso", "Machtiging"}) + p.rtf_eind +
                      p.rtf_regel) +
           paragraphFormat(controlLineTabs());
}

std::string controlMandateText(const WorkArea& inz) {
    const std::string kind = AllTrim(inz.text("INCMACHT"));
    if (kind == "D") return inz.number("INCAANTAL") == 0 ? "Doorlopend 1e" : "Doorlopend";
    return kind == "E" ? "Eenmalig" : "Geen";
}

// The item's line and, for a faulty item, the line of its faults: one piece.
std::string controlItemPiece(App& app, const WorkArea& fin, const WorkArea& inz, Money balance, const std::string& faults) {
    const RtfPieces& p = app.rtf;
    const std::string code = AllTrim(fin.text("INZCD")) + (inz.text("JEUGD") == Session::ja ? Session::ja : "");
    std::string piece = p.rtf_begin + RTFOPMAAK("16") +
                        tabbed(p, {code, AllTrim(inz.text("NAAM")), AllTrim(inz.text("PLAATS")), controlAmount(balance),
                                   controlAmount(fin.money("INCBEDRAG")), controlMandateText(inz)}) +
                        p.rtf_eind;
    if (!faults.empty()) piece += paragraphOf(p, "16", "*** " + faults);
    return piece;
}

// The closing block: the creditor, the totals, what is missing, the permit.
std::string controlClosingBlock(App& app, const ControlTotals& t) {
    const RtfPieces& p = app.rtf;
    const ShowSettings& s = app.show;
    const auto line = [&p](std::string_view style, std::string_view label, std::string_view value) {
        return p.rtf_begin + RTFOPMAAK(style) + RTFCONVERT(label) + p.rtf_tab + RTFCONVERT(value) + p.rtf_eind;
    };
    const auto warning = [&p](std::string_view text) { return paragraphOf(p, "18", text); };
    const auto limit = [](int n) { return AllTrim(ESTR(static_cast<double>(n), 7, 0)); };
    ParagraphFormat closing;
    closing.tabs = {leftTab(4536)};
    std::string block = paragraphFormat(closing) + p.rtf_regel;
    block += line("18JNNN", "Opdrachtgever: ", accountHolderAndPlace(s));
    block += line("18", "Bank : ", AllTrim(Transform(s.mm_cShowBank, "@R XXXX XXXX XXXX XXXX XXXX")));
    block += line("18", "BIC: ", s.mm_cShowBic);
    block += line("18", "Totaalbedrag van de goede posten van saldo: ", controlEuros(t.goodBalance));
    block += line("18JNNN", "Totaalbedrag van de goede posten van incasso: ", controlEuros(t.goodAmount));
    block += line("18JNNN", "Totaal aantal goede posten: ", AllTrim(ESTR(static_cast<double>(t.good), 12)));
    block += line("18", "Totaalbedrag van de foute posten van incasso: ", controlEuros(t.faultyAmount));
    block += line("18", "Totaal aantal foute posten: ", AllTrim(ESTR(static_cast<double>(t.faulty), 12)));
    if (Empty(s.mm_cShowBank)) block += warning("Geen banknummer van de show ingevuld, alsnog doen.");
    if (!controlAccountRight(s.mm_cShowBank)) block += warning("Ongeldig banknummer van de show ingevuld, alsnog doen.");
    if (Empty(s.mm_cShowBic)) block += warning("Geen BIC van de show ingevuld, alsnog doen.");
    if (Empty(s.mm_cShowIncVergunning))
        block += warning("Geen incassovergunning ingevuld, alsnog doen.");
    else
        block += line("18", "Vergunning: ", s.mm_cShowIncVergunning);
    block += line("18", "Maximum bedrag volgens vergunning: ", "€ "_cp + limit(s.mm_nShowIncMaxBedrag));
    block += line("18", "Maximum posten volgens vergunning: ", limit(s.mm_nShowIncMaxPosten));
    block += line("18", "Maximum per post volgens vergunning: ", "€ "_cp + limit(s.mm_nShowIncMaxPerPost));
    if (Empty(s.mm_cShowNaam)) block += warning("Geen naam van de Show ingevuld, alsnog doen.");
    if (Empty(s.mm_cShowPlaats)) block += warning("Geen plaats van de show ingevuld, alsnog doen.");
    block += p.rtf_regel;
    block += warning(
        "De foute posten worden niet geïncasseerd en worden overgeslagen bij de brief/mail voor aankondiging van de "_cp
        "incasso.");
    return block + p.rtf_enddoc;
}

// The form; nothing when left with Esc.
std::optional<ControlChoice> askControlChoice(App& app) {
    InputScreen screen(app, "Foutlijsten", "Incasso");
    screen.prompt(9, 5, "Op volgorde van (N)aam, (I)nzenderscode of");
    screen.prompt(10, 5, "(P)ostcode", 60);
    screen.prompt(12, 5, "(A)lle of alleen (G)eselecteerde posten controleren", 60);
    screen.status(Session::cTekstZoek);
    Field& order = screen.field(10, 70, std::string("N"), "!", oneOf("NIP"));
    const AllOrOne clubs(screen, 11, 5, "(A)lle verenigingen of (E)en vereniging", 60, 70);
    Field& items = screen.field(12, 70, std::string("G"), "!", oneOf("AG"));
    Field& code = clubs.one(addClubCodeField(app, screen.form(), 15, 70, 16, 50), "Code van de vereniging", 60,
                            "Naam van de vereniging", 42);
    screen.alsoPaint([&app, &clubs, &code] {  // the club's name again when the form is shown again
        if (!clubs.onlyOne() || Empty(code.text())) return;
        app.con.screen().say(16, 50, PADRIGHT(AllTrim(ZOEKVELDINDBF(app, kSpcArea, 2, clubKey(code), kCodeOrder)), 30));
    });
    screen.form().confirm = [&app] { return confirmed(app, Comes::everyTime, "Zijn deze gegevens juist", 1); };
    if (!screen.form().run()) return std::nullopt;
    ControlChoice choice;
    choice.order = order.text().empty() ? 'N' : order.text()[0];
    if (clubs.onlyOne()) choice.club = clubKey(code);
    choice.selectedOnly = items.text() != "A";
    return choice;
}

// Puts FIN in the order of the choice: by name, by code, or by the members' postcodes through a
// temporary order that leaves with restoreFinOrders.
Status orderFees(App& app, WorkArea& fin, char order) {
    if (order != 'P') return fin.setOrder(order == 'I' ? kFinByExhibitor : kFinByName);
    std::string file;
    const Result<OrderName> byPostcode = INDEXTIJDELIJK(app, fin, kFinByPostcodeType, file);
    return byPostcode.ok() ? fin.setOrder(byPostcode.value()) : byPostcode.status();
}

// FIN's own orders again (a temporary one leaves and its file is removed).
void restoreFinOrders(App& app) {
    reportShowTableFailure(app, kFinArea, setShowOrders(app, kFinArea, std::vector<OrderName>{kFinByExhibitor, kFinByName}));
}

}  // namespace

void GRBacac(App& app) {
    const std::optional<ControlChoice> choice = askControlChoice(app);
    if (!choice) return;
    WorkArea& fin = app.db.area(kFinArea);
    WorkArea& inz = app.db.area(kInzArea);
    const bool lock = app.user.m_LockBestand == Session::ja;
    RtfRun run;
    run.cBestand = "INC controlelijst incasso";
    if (!PREPAIRPRINTTOFILE(app, run)) return;
    // Asked all: told by the lock, naming the table; the document goes with `run`.
    if (!holdForPrint(app, fin, 3)) return;
    bool temporaryOrder = false;
    const auto done = [&] {
        if (temporaryOrder) restoreFinOrders(app);
        if (lock) DBUNLOCKALL(app);
    };
    const auto failed = [&](const Status& st) {
        run.abandon();
        reportReadFailure(app, st);
        done();
    };
    temporaryOrder = choice->order == 'P';
    Status st = orderFees(app, fin, choice->order);
    if (!st.ok()) {
        tellFault(app, st, Situation::doing("De volgorde van de lijst kon niet worden gemaakt."), "Helaas");
        return done();
    }
    const auto write = [&](std::string_view text) {
        if (run.RTFWRITE(text)) return true;
        FCLOSE(app, run);  // the document is dropped, and the user told
        return false;
    };
    const std::string page = pageSetupString({.footnotes = false});
    if (!write(documentHeader(app.rtf, app.user.r, page, true)) || !write(controlPageHeader(app))) return done();
    RunLines lines(app);  // it goes at the box that tells where the document went
    lines.hint(Session::cTekstAfbreken);
    const Date today = app.clock.today();
    const Money maxPerItem = Money::euros(app.show.mm_nShowIncMaxPerPost);
    ControlTotals totals;
    RunProgress progress(app, "afdrukken controlelijst");
    for (st = fin.goTop(); st.ok() && !fin.eof(); st = fin.skip(1)) {
        if (progress.stopRequested()) {
            // Broken off: the document holds the items so far and is closed whole.
            const bool closed = write(app.rtf.rtf_enddoc) && FCLOSE(app, run);
            done();
            if (closed) tellDocumentBrokenOff(app, run, "de incassoposten");
            return;
        }
        if (!inz.lastError().ok()) break;  // the member could not be read
        if (choice->club && !memberOfClub(inz, *choice->club)) continue;
        if (choice->selectedOnly && debitStatusOf(fin.text("INCSTATUS")) != DebitStatus::Selected) continue;
        progress.line([&] { return JUSTLEFT(fin.text("INZCD")) + " " + inz.text("NAAM"); });
        const DebitControlItem item = debitControlItem(fin, inz);
        const Money balance = item.balance;
        const Money amount = item.amount;
        const std::string faults = debitControlFaults(item, today, maxPerItem);
        if (!fin.lastError().ok() || !inz.lastError().ok()) break;
        if (!write(controlItemPiece(app, fin, inz, balance, faults))) return done();
        if (faults.empty()) {
            totals.goodBalance += balance;
            totals.goodAmount += amount;
            ++totals.good;
        } else {
            totals.faultyAmount += amount;
            ++totals.faulty;
        }
    }
    if (st.ok()) st = fin.lastError();
    if (st.ok()) st = inz.lastError();
    if (!st.ok()) return failed(st);
    // A write or a close that fails is told where it happens, and the document is not made.
    if (write(controlClosingBlock(app, totals))) finishDocument(app, run);
    done();
}

}  // namespace zandor
