// The users 1 to 9: creating a user's settings (and switching to it), their names and
// passwords, and deleting a user's settings. User 9 is the administrator and is never
// deleted. Passwords are kept by the library as salted hashes: the form never shows one. The
// password field of a user who has one shows asterisks: left so, it keeps the password; a
// password typed over them replaces it; emptied, the password is removed after an explicit
// question (never the administrator's, which the gate needs).
#include <filesystem>

#include "platform/forms/form.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/showtables.hpp"
#include "platform/zandor/zandor.hpp"
#include "startup/screenparts.hpp"
#include "startup/startup.hpp"

namespace zandor {

namespace {

constexpr int kNameWidth = 11;
const std::string kUserBar = "\xB3";
const std::string kPickHint = Session::cTekstAfbreken + " ENTER=Selecteren";

std::string digit(int n) { return std::to_string(n); }

// What a password field holds while the user's password stays as it is: characters nobody
// types, shown as asterisks.
const std::string kPasswordKept(kNameWidth, '\x01');

bool hasPassword(const App& app, int n) { return app.session.aUserHeeftWachtwoord[static_cast<std::size_t>(n - 1)]; }

// A user as the screens name it: the name, or "Gebruiker" and the number when it has none.
std::string userName(const App& app, int n) {
    const std::string name = AllTrim(app.session.aUserNaam[static_cast<std::size_t>(n - 1)]);
    return name.empty() ? "Gebruiker " + digit(n) : name;
}

}  // namespace

void SYSc_ae(App& app) {
    BEELDSCHERM(app, "Aanmaken gebruikers", "Instellerlingen gebruiker");
    paintExplanation(app, 3,
                     {{3, "Met de gebruikersinstelling"},
                      {4, "wordt de vaste instellerlingen en"},
                      {5, "de printerkeuze bedoeld. Met"},
                      {6, "name in netwerken of bij meerdere"},
                      {7, "tentoonstellingen is het nood-"},
                      {8, "zakelijk uit meerdere standaard-"},
                      {9, "instellingen te kunnen kiezen."},
                      {11, "Bij het opstarten van het"},
                      {12, "programma kunt U dan een"},
                      {13, "gebruiker(-sinstelling) kiezen."},
                      {15, "Bij wijzigingen in de vaste"},
                      {16, "instellingen of printer wordt"},
                      {17, "de gebruikersinstelling"},
                      {18, "aangepast."}});
    app.con.screen().say(23, 0, kPickHint);

    std::vector<std::string> aGebruiker;
    std::vector<bool> aFlag;
    int nTeller = 0;
    for (int n = 1; n <= 9; ++n) {
        const bool free = !userCreated(app, n);
        aFlag.push_back(free);
        aGebruiker.push_back(digit(n) + kUserBar + (free ? "Gebruiker  " + digit(n) : std::string("In gebruik ")));
        nTeller += free ? 1 : 0;
    }
    if (nTeller == 0) {
        MEDEDELING(app, Comes::sometimes, "Alle gebruikers zijn al aangemaakt");  // nothing to do
        return;
    }
    if (!administratorGate(app, Gate::Short)) return;

    int n = 0;
    {
        PickWindow window(app, 6, 48, 16, 72, "Gebruiker", 1);
        while (n == 0) {
            // With one free number there is nothing to move over: the list has no key handler.
            const int picked = pickLine(app, 0, 3, 8, 17, aGebruiker, aFlag, 1, nTeller > 1);
            if (picked == 0) return;
            // Follows the user chosen.
            if (ANTWOORDJANEE(app, Comes::everyTime, "Gebruiker " + digit(picked) + " aanmaken", 2)) n = picked;
        }
    }

    // Follows his J to "Gebruiker n aanmaken". Asked before the settings lock is taken: no other
    // workstation waits for his answer to save its settings.
    const bool switchTo = ANTWOORDJANEE(app, Comes::everyTime, "Overschakelen naar gebruiker " + digit(n), 2);
    SettingsLock lock(app);
    if (!lock) {
        tellSettingsLockedElsewhere(app, "Gebruiker " + digit(n) + " is niet aangemaakt.");
        return;
    }
    // The number was free when he chose it; another workstation may have made that user since.
    if (userCreated(app, n)) {
        lock.release();
        MEDEDELING(app, Comes::sometimes,
                   "Gebruiker " + digit(n) + " is intussen op een andere werkplek aangemaakt." + Session::cLineFeed +
                       "Hier is niets gewijzigd: u werkt verder als " + userName(app, app.session.nUserNummer) + ".",
                   "Attentie");  // only when another workstation made the same user meanwhile
        return;
    }
    // The settings in memory, those of the user who works now, become user n's settings.
    Session& session = app.session;
    const std::string ownNumber = session.cUserNummer;
    const int ownUser = session.nUserNummer;
    session.cUserNummer = digit(n);
    session.nUserNummer = n;
    const SettingsSaved written = INSTELLINGENUSERBEWAREN(app);
    if (!written || !switchTo) {
        session.cUserNummer = ownNumber;
        session.nUserNummer = ownUser;
    }
    lock.release();
    if (!written) {
        tellNotSaved(app, "Gebruiker " + digit(n) + " is niet aangemaakt: zijn instellingen zijn niet bewaard.", written);
        return;
    }
    if (switchTo) switchUser(app, n);
}

void SYSc_af(App& app) {
    BEELDSCHERM(app, "Toegangsnaam en wachtwoord", "Instellingen gebruiker");
    paintExplanation(app, 3,
                     {{3, "In plaats van Gebruiker ?"},
                      {4, "kan een korte naam van 11"},
                      {5, "tekens worden opgegeven."},
                      {7, "Het wachtwoord kan door u"},
                      {8, "worden gebruikt om de"},
                      {9, "toegang tot het programma"},
                      {10, "te regelen. Ook dit is 11"},
                      {11, "tekens lang."}});
    Screen& screen = app.con.screen();
    screen.say(5, 42, "Nummer Naam" + Space(8) + "Wachtwoord");
    for (int n = 1; n <= 9; ++n) screen.say(6 + n, 42, digit(n));

    if (!administratorGate(app, Gate::OwnPassword)) return;

    const int own = app.session.nUserNummer;
    const bool all = app.session.cUserNummer == "9";
    Form form(app.con);
    useScreenColours(app, form);
    form.hint(PadR(Session::cTekstPagedown, 80));
    struct UserFields {
        int user;
        Field& name;
        Field& password;
    };
    std::vector<UserFields> fields;
    for (int n = 1; n <= 9; ++n) {
        if (!all && n != own) continue;
        Field& name = form.add(6 + n, 49, app.session.aUserNaam[static_cast<std::size_t>(n - 1)],
                               "@K " + std::string(kNameWidth, 'X'));
        const bool had = hasPassword(app, n);
        Check keepAdministrators;
        if (n == 9 && had)
            keepAdministrators = Check([](Field& f) {
                return !f.trimmed().empty() ||
                       f.refuse("Het wachtwoord van de beheerder kan niet worden verwijderd (nodig voor de toegang)");
            });
        Field& password = form.add(6 + n, 61, had ? kPasswordKept : std::string(kNameWidth, ' '),
                                   "@K " + std::string(kNameWidth, 'X'), keepAdministrators);
        password.masked();
        fields.push_back({n, name, password});
    }
    form.confirm = [&] { return confirmed(app, Comes::everyTime, "Zijn deze gegevens juist", 2); };
    while (form.run()) {
        // What becomes of each password: kept, replaced, or removed after the question.
        std::vector<std::pair<int, std::string>> newPasswords;  // user, password ("" removes)
        for (const UserFields& f : fields) {
            if (f.password.text() == kPasswordKept) continue;
            const std::string password = AllTrim(CHARREM(kPasswordKept.substr(0, 1), f.password.text()));
            if (password.empty() && !hasPassword(app, f.user)) continue;
            if (password.empty() &&  // only for a password emptied
                !ANTWOORDJANEE(app, Comes::sometimes, "Wachtwoord van gebruiker " + digit(f.user) + " verwijderen", 2)) {
                if (closeRequested(app)) return;
                continue;
            }
            newPasswords.emplace_back(f.user, password);
        }

        screen.say(23, 0, PadR("Gegevens worden bewaard", 80));
        bool hashed = true;
        bool lockedElsewhere = false;
        const bool saved = saveUsers(app, [&](UsersFile& file) {
            for (const UserFields& f : fields) file.setName(f.user, f.name.trimmed());
            for (const auto& [user, password] : newPasswords)
                hashed = file.setPassword(user, password, app.hashCost) && hashed;
        }, &lockedElsewhere);
        if (saved && hashed) return;
        // The form again, with the values as typed.
        const std::string notSaved =
            "De namen en wachtwoorden zijn NIET bewaard in het bestand " + fileNameOf(SYSTEMFILE(app, 10)) + ".";
        if (lockedElsewhere) tellSettingsLockedElsewhere(app, notSaved);
        else MEDEDELING(app, Comes::sometimes, notSaved, "Attentie");  // a fault
    }
}

void SYSc_ag(App& app) {
    BEELDSCHERM(app, "Verwijderen gebruikers", "Instellingen gebruiker");
    paintExplanation(app, 3,
                     {{3, "Met de gebruikersinstelling"},
                      {4, "wordt de vaste instellingen en"},
                      {5, "de printerkeuze bedoeld."},
                      {8, "Indien een gebruiker(sinstelling)"},
                      {9, "overbodig is geworden, kan deze"},
                      {10, "hier worden verwijderd."}});
    app.con.screen().say(23, 0, kPickHint);

    if (app.session.cUserNummer != "9") {
        MEDEDELING(app, Comes::sometimes, "U bent niet bevoegd!", "Waarschuwing");  // a refusal
        return;
    }
    std::vector<std::string> aGebruiker;
    std::vector<bool> aFlag;
    int nTeller = 0;
    for (int n = 1; n <= 8; ++n) {
        const bool exists = userCreated(app, n);
        aFlag.push_back(exists);
        aGebruiker.push_back(digit(n) + kUserBar + (exists ? userName(app, n) : "Niet in gebruik "));
        nTeller += exists ? 1 : 0;
    }
    if (nTeller == 0) {
        MEDEDELING(app, Comes::sometimes, "Geen gebruikers aanwezig (1-8) die kunnen worden verwijderd!",
                   "Attentie");  // nothing to do
        return;
    }
    int n = 0;
    {
        PickWindow window(app, 6, 48, 15, 72, "Gebruiker", 1);
        n = pickLine(app, 0, 3, 7, 20, aGebruiker, aFlag);  // "Niet in gebruik" in full
    }
    if (n < 1 || n > 8) return;
    if (!PASSWORD(app, 9)) {
        MEDEDELING(app, Comes::sometimes, "Fout wachtwoord. U bent niet bevoegd!", "Waarschuwing");  // a refusal
        return;
    }
    // Follows the password, but the user's settings go for good.
    if (!ANTWOORDJANEE(app, Comes::lastChance, "Gebruiker " + userName(app, n) + " verwijderen", 2)) return;

    const std::string notRemoved = "Gebruiker " + digit(n) + " is niet verwijderd.";
    SettingsLock lock(app);
    if (!lock) {
        tellSettingsLockedElsewhere(app, notRemoved);
        return;
    }
    // The companion file an older version kept beside his settings goes first: while the
    // settings file stays, the user is there as he was.
    for (const std::string& file : {app.folders.cMapMain + "UserInstellingen" + digit(n) + ".dbt", SYSTEMFILE(app, 10 + n)}) {
        std::error_code ec;
        if (std::filesystem::remove(file, ec) || !ec) continue;
        lock.release();
        tellFault(app, DocStatus::ofStep(DocErrc::writeFailed, file, "verwijderen", ec.value()),
                  Situation::storing(notRemoved));
        return;
    }
}

void SYSc_ah(App& app) {
    InputScreen screen(app, "Toegang financieel", "Instellingen gebruiker");
    screen.explain(3, {{3, "Met deze instelling bepaalt de"},
                       {4, "beheerder wie de financiële"_cp},
                       {5, "administratie mag gebruiken:"},
                       {7, "J: alleen de gebruikers 8 en 9,"},
                       {8, "   elk met het eigen wachtwoord;"},
                       {9, "N: iedere gebruiker."}});
    screen.verticalLine();
    screen.prompt(5, 42, "Alleen gebruikers 8 en 9", 29);
    std::string onlyEightAndNine = financeRightsActive(app) ? Session::ja : Session::nee;
    screen.field(5, 74, &onlyEightAndNine, "!", yesNo());
    screen.status(Session::cTekstPagedown);
    screen.paint();
    if (!adminGate(app)) return;
    while (screen.read()) {
        if (!confirmed(app, Comes::everyTime, "Zijn deze gegevens juist", 2)) continue;
        bool lockedElsewhere = false;
        if (setFinanceRights(app, onlyEightAndNine == Session::ja, &lockedElsewhere)) return;
        const std::string notSaved = "De toegang tot de financiële administratie is NIET bewaard."_cp;
        if (lockedElsewhere) tellSettingsLockedElsewhere(app, notSaved);
        else MEDEDELING(app, Comes::sometimes, notSaved, "Attentie");  // a fault, logged by the store
    }
}

}  // namespace zandor
