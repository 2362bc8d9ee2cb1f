// Show, secretary and direct-debit data. The name and year of the show are kept in step with
// the active show's record in the list of shows.
#include "platform/forms/forms.hpp"
#include "platform/text/text.hpp"
#include "platform/zandor/screenkit.hpp"
#include "platform/zandor/zandor.hpp"
#include "settings/groups.hpp"
#include "settings/settings.hpp"

namespace zandor {

using namespace settings;

namespace {

enum class ListUpdate { updated, unavailable, notFound, failed };

// Writes the show's name and year into the active show's record of the list of shows. The
// caller holds the settings lock; the list is opened exclusively in a free work area, which is
// closed again afterwards.
ListUpdate updateShowsList(App& app, const std::string& naam, const std::string& jaar) {
    Database& db = app.db;
    const int previous = db.selected();
    const int area = db.freeArea();
    if (area == 0) return ListUpdate::unavailable;
    ListUpdate result = ListUpdate::unavailable;
    if (db.use(area, SYSTEMFILE(app, 3), "SHOWLIST", {.exclusive = true, .waitSeconds = 3}).ok()) {
        WorkArea& shows = db.area(area);
        const std::string letter = app.session.cActiveShowLetter;
        if (!shows.locate([&](const WorkArea& a) { return AllTrim(a.text("CODE")) == letter; })) {
            result = ListUpdate::notFound;
        } else if (shows.putText("NAAM", naam).ok() && shows.putText("JAAR", jaar).ok() && shows.commit().ok()) {
            result = ListUpdate::updated;
        } else {
            result = ListUpdate::failed;
        }
    }
    db.closeArea(area);
    db.select(previous);
    return result;
}

std::string yearChangedMessage() {
    const std::string& nl = Session::cLineFeed;
    return "Let op: u hebt het jaartal gewijzigd." + nl +
           "Dit is GEEN alternatief voor de volledige jaarafsluiting waarbij de nodige omzettingen worden "
           "gemaakt in diverse bestanden o.a. leegmaken catalogus." + nl + nl +
           "Ga daarvoor naar:" + nl +
           "8  Beheer en instellingen" + nl +
           "3  Jaarafsluiting" + nl +
           "3  Volledige jaarafsluiting";
}

struct Prompt {
    int row;
    const char* text;
};

const Prompt kPrompts[] = {
    {3, "Naam van de tentoonstelling"}, {4, "Verkorte naam"}, {5, "Plaats van de tentoonstelling"},
    {6, "Jaar"}, {8, "Naam"}, {9, "Adres"}, {10, "Postcode"}, {11, "Plaats"}, {12, "Telefoon"},
    {14, "Banknummer (IBAN)"}, {15, "BIC van uw bank)"}, {16, "Nummer Sepa incassovergunning"},
    {17, "Maximum te incasseren bedrag"}, {18, "Maximum te incasseren posten"}, {19, "Maximum bedrag per post"},
};

}  // namespace

void SYSc_bga(App& app) {
    Screen& screen = app.con.screen();
    const std::string oldYear = app.show.mm_cShowJaar;
    auto paintBackground = [&] {
        BEELDSCHERM(app, "Show/secretaris", "Instelling show");
        sayInColour(app, 4, 2, 0, "Tentoonstelling");
        sayInColour(app, 4, 7, 0, "Secretaris");
        sayInColour(app, 4, 13, 0, "Bankinfo");
        for (const Prompt& p : kPrompts) screen.say(p.row, 5, PADRIGHT(p.text, 32, '.') + ":");
        screen.say(21, 0, "Maximum bedragen en posten (per maand) staan in uw incassovergunning.");
    };
    paintBackground();
    // Users 8 and 9, each with his own password.
    if (!administratorGate(app, Gate::Financial, {"U bent niet bevoegd!", kWrongPasswordB, "Waarschuwing"})) return;

    const ShowSettings& s = app.show;
    auto text = [](int width) { return "@K !" + std::string(static_cast<std::size_t>(width - 1), 'X'); };
    Form form(app.con);
    useScreenColours(app, form);
    form.paintScreen = [&](int) {
        paintBackground();
        statusLine(app, Session::cTekstPagedown);
    };
    form.add(3, 40, PADRIGHT(s.mm_cShowNaam, 30), text(30), notEmpty());
    form.add(4, 40, PADRIGHT(s.mm_cShowNaamKort, 20), text(20), notEmpty());
    form.add(5, 40, PADRIGHT(s.mm_cShowPlaats, 23), text(23), notEmpty());
    Field& year = form.add(6, 40, PADRIGHT(s.mm_cShowJaar, 4), "@K 9999",
                              [](Field& f) { return Len(AllTrim(f.text())) == 4; });
    form.add(8, 40, PADRIGHT(s.mm_cShowSecretaris, 23), text(23), notEmpty());
    form.add(9, 40, PADRIGHT(s.mm_cShowAdres, 23), text(23), notEmpty());
    form.add(10, 40, PADRIGHT(s.mm_cShowPostcode, 6), "@K! XXXXXXX", notEmpty());
    form.add(11, 40, PADRIGHT(s.mm_cShowPlaatsSecretaris, 20), text(20), notEmpty());
    form.add(12, 40, PADRIGHT(s.mm_cShowTelefoon, 12), "@K " + std::string(12, 'X'));
    Field& iban = form.add(14, 40, s.mm_cShowBank, "@K!R XXXX XXXX XXXX XXXX XXXX XX",
                              [&app](Field& f) { return GOEDBANKNUMMER(app, f.text()); });
    Field& bic = form.add(15, 40, PADRIGHT(s.mm_cShowBic, 31), "@! " + std::string(31, 'X'), [](Field& f) {
        const std::string v = AllTrim(f.text());
        return v.empty() || v.size() >= 8;
    });
    form.add(16, 40, PADRIGHT(s.mm_cShowIncVergunning, 31), "@! " + std::string(31, 'X'));
    const auto limit = [](Field& f) { return f.number() >= 0; };
    form.add(17, 40, static_cast<double>(s.mm_nShowIncMaxBedrag), "99 999", limit);
    form.add(18, 40, static_cast<double>(s.mm_nShowIncMaxPosten), "99 999", limit);
    form.add(19, 40, static_cast<double>(s.mm_nShowIncMaxPerPost), "99 999", limit);
    // Arriving at an empty BIC with an IBAN typed: the bank's BIC is proposed.
    form.prepareField = [&](int n) {
        if (n == form.numberOf(bic) && Empty(bic.trimmed()) && !Empty(iban.trimmed())) {
            bic.value() = PADRIGHT(BICCODE(bankNumberCompact(iban.trimmed())), 31);
        }
    };

    while (form.read()) {
        if (year.trimmed() != AllTrim(oldYear)) MEDEDELING(app, yearChangedMessage(), "Let op!");
        if (!ANTWOORDJANEE(app, "Zijn de gewijzigde gegevens juist", 1)) continue;

        SettingsLock lock(app);
        if (!lock) {
            MEDEDELING(app, kNotSaved);
            return;
        }
        const ShowSettings before = app.show;
        ShowSettings& now = app.show;
        now.mm_cShowNaam = form.field(1).trimmed();
        now.mm_cShowNaamKort = form.field(2).trimmed();
        now.mm_cShowPlaats = form.field(3).trimmed();
        now.mm_cShowJaar = form.field(4).trimmed();
        now.mm_cShowSecretaris = form.field(5).trimmed();
        now.mm_cShowAdres = form.field(6).trimmed();
        now.mm_cShowPostcode = form.field(7).trimmed();
        now.mm_cShowPlaatsSecretaris = form.field(8).trimmed();
        now.mm_cShowTelefoon = form.field(9).trimmed();
        now.mm_cShowBank = form.field(10).trimmed();
        now.mm_cShowBic = form.field(11).trimmed();
        now.mm_cShowIncVergunning = form.field(12).trimmed();
        now.mm_nShowIncMaxBedrag = static_cast<int>(Round(form.field(13).number(), 0));
        now.mm_nShowIncMaxPosten = static_cast<int>(Round(form.field(14).number(), 0));
        now.mm_nShowIncMaxPerPost = static_cast<int>(Round(form.field(15).number(), 0));

        switch (updateShowsList(app, now.mm_cShowNaam, now.mm_cShowJaar)) {
            case ListUpdate::updated:
                break;
            case ListUpdate::notFound:
                app.show = before;
                MEDEDELING(app, "Show niet gevonden. Gegevens worden niet bewaard in het centrale bestand shows.dat",
                           "Waarschuwing");
                return;
            case ListUpdate::unavailable:
            case ListUpdate::failed:
                app.show = before;
                MEDEDELING(app, kNotSaved);
                return;
        }
        if (!INSTELLINGENSHOWBEWAREN(app)) {
            // The list of shows goes back to the name and year that the settings still hold.
            updateShowsList(app, before.mm_cShowNaam, before.mm_cShowJaar);
            app.show = before;
            MEDEDELING(app, kNotSaved);
        }
        return;
    }
}

}  // namespace zandor
