// Show, secretary and direct-debit data. The name and year of the show are kept in step with
// the active show's record in the list of shows.
#include <vector>

#include "platform/docs/sepatext.hpp"
#include "platform/forms/forms.hpp"
#include "platform/text/text.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/tablekit/validators.hpp"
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
    if (Status closed = db.closeArea(area); !closed.ok() && result == ListUpdate::updated) result = ListUpdate::failed;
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
    {20, "E-mail secretaris (afzender)"},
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
        // Lists, cards and the screen's top line print the year after the name, once.
        screen.say(6, 46, "(achter de naam, niet dubbel)");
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
    // Each field edits the setting it is bound to.
    struct TextSetting {
        int row;
        std::string ShowSettings::*setting;
        int width;
        std::string picture;
        Check check;
    };
    const Check bicCheck{[](Field& f) { return f.trimmed().empty() || f.trimmed().size() >= 8; },
                         "een BIC van minstens 8 tekens, of leeg"};
    const TextSetting texts[] = {
        {3, &ShowSettings::mm_cShowNaam, 30, text(30), notEmpty()},
        {4, &ShowSettings::mm_cShowNaamKort, 20, text(20), notEmpty()},
        {5, &ShowSettings::mm_cShowPlaats, 23, text(23), notEmpty()},
        {6, &ShowSettings::mm_cShowJaar, 4, "@K 9999",
         {[](Field& f) { return Len(f.trimmed()) == 4; }, "een jaartal van vier cijfers"}},
        {8, &ShowSettings::mm_cShowSecretaris, 23, text(23), notEmpty()},
        {9, &ShowSettings::mm_cShowAdres, 23, text(23), notEmpty()},
        {10, &ShowSettings::mm_cShowPostcode, 6, "@K! XXXXXXX", notEmpty()},
        {11, &ShowSettings::mm_cShowPlaatsSecretaris, 20, text(20), notEmpty()},
        {12, &ShowSettings::mm_cShowTelefoon, 12, "@K " + std::string(12, 'X'), {}},
        {14, &ShowSettings::mm_cShowBank, 0, "@K!R XXXX XXXX XXXX XXXX XXXX XX",
         {[&app](Field& f) { return GOEDBANKNUMMER(app, f.text()); }, "een geldig IBAN-nummer"}},
        {15, &ShowSettings::mm_cShowBic, 31, "@! " + std::string(31, 'X'), bicCheck},
        {16, &ShowSettings::mm_cShowIncVergunning, 31, "@! " + std::string(31, 'X'), Check([](Field& f) {
             const std::string fault = Empty(f.text()) ? std::string() : sepaCreditorIdFault(f.trimmed());
             return fault.empty() || f.refuse("Incassant-ID: " + fault);
         })},
    };
    std::vector<std::pair<Field*, std::string ShowSettings::*>> textFields;
    for (const TextSetting& t : texts) {
        const std::string& value = s.*t.setting;
        textFields.emplace_back(&form.add(t.row, 40, t.width > 0 ? PADRIGHT(value, t.width) : value, t.picture, t.check),
                                t.setting);
    }
    Field& year = *textFields[3].first;
    Field& iban = *textFields[9].first;
    Field& bic = *textFields[10].first;
    std::vector<std::pair<Field*, int ShowSettings::*>> numberFields;
    int row = 17;
    for (int ShowSettings::*setting :
         {&ShowSettings::mm_nShowIncMaxBedrag, &ShowSettings::mm_nShowIncMaxPosten, &ShowSettings::mm_nShowIncMaxPerPost})
        numberFields.emplace_back(&form.add(row++, 40, static_cast<double>(s.*setting), "99 999", notNegative()), setting);
    // The sender of the show's mails.
    Field& email = form.add(20, 40, PADRIGHT(s.mm_cShowEmail, 38), "@K " + std::string(38, 'X'),
                            Check([&app](Field& f) { return GoodMail(app, f.text()); }, "een e-mailadres of leeg"));
    // Arriving at an empty BIC with an IBAN typed: the bank's BIC is proposed.
    form.prepareField = [&](Field& f) {
        if (&f == &bic && Empty(bic.trimmed()) && !Empty(iban.trimmed())) {
            bic.value() = PADRIGHT(BICCODE(bankNumberCompact(iban.trimmed())), 31);
        }
    };

    while (form.read()) {
        if (year.trimmed() != AllTrim(oldYear))
            MEDEDELING(app, Comes::sometimes, yearChangedMessage(), "Let op!");  // a warning
        // Follows his PgDn, or the key that closed the warning, every time.
        if (!confirmed(app, Comes::everyTime, "Zijn de gewijzigde gegevens juist", 1)) continue;

        // A failure below is told with its cause; then the form again, with the values as typed.
        SettingsLock lock(app);
        if (!lock) {
            tellNotSaved(app, kNotSaved, {kSettingsLockedElsewhere});
            continue;
        }
        const ShowSettings before = app.show;
        ShowSettings& now = app.show;
        for (const auto& [field, setting] : textFields) now.*setting = field->trimmed();
        for (const auto& [field, setting] : numberFields) now.*setting = static_cast<int>(Round(field->number(), 0));
        now.mm_cShowEmail = email.trimmed();

        switch (updateShowsList(app, now.mm_cShowNaam, now.mm_cShowJaar)) {
            case ListUpdate::updated:
                break;
            case ListUpdate::notFound:
                app.show = before;
                lock.release();  // no question or message under the settings lock
                MEDEDELING(app, Comes::sometimes,
                           "Show niet gevonden. Gegevens worden niet bewaard in het centrale bestand shows.dat",
                           "Waarschuwing");  // a fault
                continue;
            case ListUpdate::unavailable:
            case ListUpdate::failed:
                app.show = before;
                lock.release();
                tellNotSaved(app, kNotSaved,
                             {"De lijst met shows (" + fileNameOf(SYSTEMFILE(app, 3)) + ") kan niet worden bijgewerkt.",
                              SYSTEMFILE(app, 3)});
                continue;
        }
        if (const SettingsSaved saved = INSTELLINGENSHOWBEWAREN(app); !saved) {
            // The list of shows goes back to the name and year that the settings still hold; should
            // that fail too, the list shows the new name until the next save (no data is lost).
            updateShowsList(app, before.mm_cShowNaam, before.mm_cShowJaar);
            app.show = before;
            lock.release();
            tellNotSaved(app, kNotSaved, saved);
            continue;
        }
        return;
    }
}

}  // namespace zandor
