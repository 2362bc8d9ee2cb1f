// Sales commission and costs: who pays the commission, its percentage, the rounding step of
// sale prices and the cost of a sale card.
#include "platform/forms/forms.hpp"
#include "platform/text/text.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/zandor.hpp"
#include "settings/groups.hpp"
#include "settings/settings.hpp"

namespace zandor {

using namespace settings;

void SYSc_bgb(App& app) {
    Screen& screen = app.con.screen();
    Form form(app.con);
    useScreenColours(app, form);
    form.paintScreen = [&](int) {
        BEELDSCHERM(app, "Systeem verkoopprovisie", "Instellingen show");
        const std::pair<int, const char*> explanation[] = {
            {3, "U kunt de provisie berekenen aan de"}, {4, "verkoper of de koper."},
            {6, "Indien u de provisie berekent aan de"}, {7, "koper, wordt in de catalogus en op"},
            {8, "de verkoopkaart de prijs inclusief"},   {9, "provisie afgedrukt om verwarring"},
            {10, "bij de koper te voorkomen."},          {12, "Om problemen met wisselgeld te"},
            {13, "voorkomen, kan de prijs inclusief"},   {14, "provisie of - bij het heffen van de"},
            {15, "provisie van de verkoper - de netto"}, {16, "uit te betalen verkoopprijs worden"},
            {17, "afgerond op Eur 0.05 of hoger."},
        };
        for (const auto& [row, text] : explanation) screen.say(row, 0, text);
        verticalLine(app, 40, 2, 21);
        statusLine(app, Session::cTekstPagedown);
        screen.say(5, 42, "Provisie bereken aan (K)oper");
        screen.say(6, 42, PADRIGHT("of aan de (V)erkoper", 27, '.') + ":");
        screen.say(8, 42, PADRIGHT("Provisie (percentage)", 27, '.') + ":");
        screen.say(10, 42, PADRIGHT("Afronding op", 27, '.') + ":");
        screen.say(12, 42, PADRIGHT("Kosten verkoopkaart", 27, '.') + ":");
    };
    const ShowSettings& s = app.show;
    Field& payer = form.add(6, 72, s.mm_VrkPrijsSysteem, "!", oneOf("VK"));
    Field& percentage = form.add(8, 72, s.mm_VrkPrijsProvisie, "99.99", notNegative());
    // Prices are rounded to this step: without one nothing can be rounded, and a step below
    // 0.05 is refused saying what is allowed.
    Field& rounding = form.add(10, 72, s.mm_VrkPrijsAfronden, "9.99", [&app](Field& f) {
        const Money step = f.money();
        if (step >= Money::cents(5)) return true;
        if (!step.isZero()) return f.refuse("Afronding op minimaal Eur 0.05 (0.05 - 9.99)");
        MEDEDELING(app, Comes::sometimes, "Afronding opgeven!", "Attentie");  // a refusal
        return false;
    });
    Field& cardCost = form.add(12, 72, s.mm_VerkoopKosten, "99.99", notNegative());

    while (form.read()) {
        if (payer.trimmed() == "V") {
            MEDEDELING(app, Comes::sometimes,
                       "Tegenwoordig is het gebruikelijk om de provisie aan de koper te berekenen.");  // a warning
        }
        if (percentage.rate() != Rate::whole(10)) {
            MEDEDELING(app, Comes::sometimes, "Provisie wijkt af van gebruikelijk tarief.", "Attentie");  // a warning
        }
        // Follows his PgDn, or the key that closed a warning, every time.
        if (!ANTWOORDJANEE(app, Comes::everyTime, "Is deze keuze juist", 2)) continue;
        if (!adminGate(app, kWrongPasswordA)) return;
        if (storeShowSettings(app, [&](ShowSettings& stored) {
            stored.mm_VrkPrijsSysteem = payer.trimmed();
            stored.mm_VrkPrijsProvisie = percentage.rate();
            stored.mm_VrkPrijsAfronden = rounding.money();
            stored.mm_VerkoopKosten = cardCost.money();
        })) return;
        // not saved (the user was told why): the form again, with the values as typed
    }
}

}  // namespace zandor
