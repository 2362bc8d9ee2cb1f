// The personal settings: the menu "Instellingen gebruiker" and the two-screen form
// "Persoonlijke inst.". The text folder and the backup target are folders (the backup target
// mostly the mount point of a stick).
#include <sys/stat.h>

#include <filesystem>

#include "platform/forms/form.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/showtables.hpp"
#include "platform/zandor/tablekit/validators.hpp"
#include "platform/zandor/zandor.hpp"
#include "startup/screenparts.hpp"
#include "startup/startup.hpp"

namespace zandor {

namespace {

constexpr int kShowGroups = 29;
// Folder names are longer on this system than drive-letter paths: the fields scroll.
constexpr int kFolderWidth = 120;
const std::string kPersonalTitle = "Persoonlijke inst.";
const std::string kPersonalSubtitle = "Instellingen gebruiker";

std::string withSeparator(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

// A folder field: an absolute folder name (made later when missing), never the name of a
// file; the backup target may also be left empty. A refusal says what is wrong.
bool folderAccepted(Field& f, bool emptyAllowed) {
    const std::string folder = f.trimmed();
    if (folder.empty()) return emptyAllowed || f.refuse("Geef een map op, beginnend met /");
    if (Left(folder, 1) != "/")
        return f.refuse("Een map begint met / (bijvoorbeeld /home/show/tekst), niet met " + Left(folder, 1));
    std::error_code ec;
    if (std::filesystem::exists(folder, ec) && !std::filesystem::is_directory(folder, ec))
        return f.refuse("Dat is een bestand, geen map: " + folder);
    return true;
}

// True when both folders lie on one disk (the backup would not leave the machine's disk).
bool sameDisk(const std::string& a, const std::string& b) {
    struct stat sa {}, sb {};
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev;
}

// The code of a show group as the table holds it: leading zeros made blanks, right-justified
// ("05" and "5 " both become " 5").
std::string typedShowGroupCode(const std::string& typed) { return JUSTRIGHT(REPLLEFT(typed, ' ', '0')); }

class PersonalForm {
public:
    explicit PersonalForm(App& app) : app_(app), form_(app.con) {}

    void build();
    bool VasteInstellingenScherm1();
    bool VasteInstellingenScherm2();
    bool store();  // false when not saved (the user was told why)
    int screen() const { return form_.nSchermNummer; }

private:
    // The animal group, shown with its name at row 15, column 53.
    bool lookUpGroup(const std::string& typed) {
        return ZOEKINARRAY(app_, "aDiergroep", REPLLEFT(JUSTRIGHT(typed), '0'), 15, 53, 4);
    }
    // The show group in table 29, shown with its name at row 20, column 53.
    bool lookUpShowGroup(const std::string& typed) {
        return !Empty(typed) && ZOEKINDBF(app_, kShowGroups, 2, typedShowGroupCode(typed), kCodeOrder, 20, 53, 4, 79 - 53);
    }
    // While there are no show groups the field may stay empty; the refusal of a typed group
    // says where they are filled in, within the status line (F4 names the menus in full).
    bool showGroupAccepted(Field& f) {
        if (!tableIsEmpty(app_, kShowGroups)) return lookUpShowGroup(f.text());
        return Empty(f.text()) ||
               f.refuse("Er zijn nog geen showgroepen (hoofdmenu 6, Showgroepen): laat het veld leeg.");
    }
    void pickGroup();
    void pickShowGroup(SearchBy order);
    void paintPage(int page);

    App& app_;
    Form form_;
    // The answers, each the field that edits it.
    Field* textFolder_ = nullptr;
    Field* screenSaverMinutes_ = nullptr;
    Field* protectAgainstPowerFailure_ = nullptr;
    Field* backupFolder_ = nullptr;
    Field* lockFilesWhilePrinting_ = nullptr;
    Field* defaultAnimalGroup_ = nullptr;
    Field* defaultAnimalGroups_ = nullptr;
    Field* defaultShowGroup_ = nullptr;
    Field* mailCc_ = nullptr;
    Field* mailBcc_ = nullptr;
    Field* mailSender_ = nullptr;
};

void PersonalForm::paintPage(int page) {
    BEELDSCHERM(app_, kPersonalTitle, kPersonalSubtitle);
    KLEUR(app_, 1);
    app_.con.screen().say(2, 0, "Scherm " + std::to_string(page) + " van 2");
}

void PersonalForm::build() {
    const PersonalSettings& m = app_.user;
    form_.labelColor = app_.show.aKleur[0];
    form_.valueColor = app_.show.aKleur[3];
    form_.paintScreen = [this](int page) { paintPage(page); };

    form_.heading(4, 0, "Tekstbestanden");
    form_.label(5, 5, "Map voor Wordbestanden (/...):");
    textFolder_ = &form_.add(6, 5, PADRIGHT(AllTrim(m.m_map_tekst), kFolderWidth), "@KS50 " + std::string(kFolderWidth, 'X'),
              Check([](Field& f) { return folderAccepted(f, false); }, "een map, beginnend met /"));
    form_.heading(7, 0, "Scherm");
    form_.label(8, 5, "Scherm in menu's automatisch blank maken bij");
    form_.label(9, 5, "geen activiteit na .. minuten (0 = nee)", 55);
    screenSaverMinutes_ = &form_.add(9, 62, m.m_ScreenSaverTime, "999.99", notNegative());
    form_.heading(10, 0, "Veiligheidsprocedures");
    form_.label(11, 5, "Netwerk/beveiligen tegen stroomuitval (j/n)", 55);
    protectAgainstPowerFailure_ = &form_.add(11, 62, m.m_VeiligAan, "!", yesNo());
    form_.label(12, 5, "Map voor backuppen (stick)", 26);
    backupFolder_ = &form_.add(12, 33, PADRIGHT(m.m_BackupDrive, kFolderWidth), "@KS45 " + std::string(kFolderWidth, 'X'),
              Check([](Field& f) { return folderAccepted(f, true); }, "een map, beginnend met /, of leeg"));
    form_.label(13, 5, "Bestanden blokkeren tijdens printen", 55);
    lockFilesWhilePrinting_ = &form_.add(13, 62, m.m_LockBestand, "!", yesNo());
    form_.heading(14, 0, "Standaard adviseren");
    form_.label(15, 5, "Standaard diergroep  (01-18)", 43);
    defaultAnimalGroup_ = &form_.add(15, 50, PADRIGHT(m.m_DefaultDierGroep, 2), "@K 99",
              Check([this](Field& f) { return lookUpGroup(f.text()); }, "een diergroep 01 - 18, F4 = zoeken")
                  .onEveryLeave());  // shows the group's name
    form_.label(16, 5, "Standaard diergroepen bij overzichten in TT (bijv. 01,02,03 etc.):");
    defaultAnimalGroups_ = &form_.add(18, 5, PADRIGHT(m.m_DefaultGroepen, 53), "@K " + std::string(53, 'X'),
              Check([](Field& f) { return Len(CHARONLY("1234567890,", f.text())) > 1; },
                    "diergroepen van twee cijfers, gescheiden door komma's"));
    form_.label(20, 5, "Standaard showgroep  (1-99)", 43);
    defaultShowGroup_ = &form_.add(20, 50, PADRIGHT(m.m_ShowGroep, 2), "@K 99",
              Check([this](Field& f) { return showGroupAccepted(f); }, "een bestaande showgroep, F4 = zoeken"));
    // The group kept (or, on a new installation, proposed) is advice for the entry screen,
    // which checks it again: left as it stands it never holds up the save of the other
    // settings, also while there are no show groups yet or the group has gone since. So its
    // check runs only on a group typed, not on every leave.
    defaultShowGroup_->markChecked();
    form_.hint(Session::cTekstAfbreken + "   F4/F6=Zoeken  PgDn=Volgend scherm");

    form_.heading(4, 0, "Instelling E-mail voor de F12 toets", 2);
    form_.label(5, 5, "Standaard CC", 30, 2);
    mailCc_ = &form_.add(5, 37, PADRIGHT(m.m_Cc, 40), "@K " + std::string(40, 'X'),
              Check([this](Field& f) { return GoodMail(app_, f.text()); }, "een e-mailadres of leeg"), 2);
    form_.label(6, 5, "Standaard BCC", 30, 2);
    mailBcc_ = &form_.add(6, 37, PADRIGHT(m.m_Bcc, 40), "@K " + std::string(40, 'X'),
              Check([this](Field& f) { return GoodMail(app_, f.text()); }, "een e-mailadres of leeg"), 2);
    form_.label(8, 5, "Eigen e-mailadres (afzender)", 30, 2);
    mailSender_ = &form_.add(8, 37, PADRIGHT(m.m_Email, 40), "@K " + std::string(40, 'X'),
              Check([this](Field& f) { return GoodMail(app_, f.text()); }, "een e-mailadres of leeg"), 2);
    form_.hint(Session::cTekstAfbreken + "  PgUp=Vorig scherm  PgDn=Klaar met invoeren", 2);

    form_.onSearch(form_.numberOf(*defaultAnimalGroup_), [this](SearchBy) { pickGroup(); });
    form_.onSearch(form_.numberOf(*defaultShowGroup_), [this](SearchBy order) { pickShowGroup(order); });
}

// VasteInstellingenZoek: the pick lists of the animal group and the show group (F4 by name,
// F6 by code).
void PersonalForm::pickGroup() {
    ZOEKOPINARRAY(app_, "aDiergroep", "", "", std::get<std::string>(defaultAnimalGroup_->value()));
}

void PersonalForm::pickShowGroup(SearchBy order) {
    ZOEKOPINDBF(app_, kShowGroups, "", order, std::get<std::string>(defaultShowGroup_->value()));
}

bool PersonalForm::VasteInstellingenScherm1() {
    form_.paint(1);
    lookUpGroup(defaultAnimalGroup_->text());
    lookUpShowGroup(defaultShowGroup_->text());
    if (!form_.readFields(form_.firstOf(1), form_.lastOf(1))) {
        DBCLOSEALL(app_);
        return false;
    }
    if (app_.con.keyboard().lastKey() == Key::PgUp) return true;

    defaultAnimalGroup_->value() = REPLLEFT(JUSTRIGHT(defaultAnimalGroup_->text()), '0');

    // Groups of two digits, each but the last followed by a comma.
    const std::string groups = AllTrim(CHARONLY("1234567890,", defaultAnimalGroups_->trimmed()));
    for (long i = 1; i <= Len(groups) / 3; ++i) {
        if (SubStr(groups, i * 3, 1) != ",") {
            const std::string& lf = Session::cLineFeed;
            MEDEDELING(app_, Comes::sometimes,
                       "Diergroepen niet goed ingevuld. " + lf +
                           "Moet zijn twee cijfers + een komma. Bijvoorbeeld 01,05,11,12" + lf +
                           "Achter het laatste getal geen komma en 1 aanvullen tot 01, 2 tot 02 etc.",
                       "Foute invoer");  // a refusal
            return true;
        }
    }

    std::string folder = withSeparator(textFolder_->trimmed());
    folder.pop_back();
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec) && DIRMAKE(folder) != 0) {
        MEDEDELING(app_, Comes::sometimes, "Map " + folder + " kan niet worden aangemaakt. Gegevens zijn niet bewaard.",
                   "Fout");  // a fault
        DBCLOSEALL(app_);
        return false;
    }

    const std::string backup = backupFolder_->trimmed();
    if (!backup.empty() && std::filesystem::is_directory(backup, ec) && sameDisk(backup, app_.folders.cMapMain))
        MEDEDELING(app_, Comes::sometimes,
                   "U heeft de schijf van het programma (" + backup +
                       ") als backupstation opgegeven. Dat is niet de bedoeling. Doorgaan is voor eigen risico.",
                   "GEVAARLIJK");  // a warning
    form_.nSchermNummer = 2;
    return true;
}

bool PersonalForm::VasteInstellingenScherm2() {
    for (;;) {
        form_.paint(2);
        if (!form_.readFields(form_.firstOf(2), form_.lastOf(2))) {
            DBCLOSEALL(app_);
            return false;
        }
        if (app_.con.keyboard().lastKey() == Key::PgUp) return true;
        if (confirmed(app_, Comes::everyTime, "Zijn de ingevoerde gegevens juist", 2)) {
            form_.nSchermNummer = 3;
            return true;
        }
    }
}

bool PersonalForm::store() {
    const bool saved = storePersonalSettings(app_, [this](PersonalSettings& m) {
        m.m_map_tekst = withSeparator(textFolder_->trimmed());
        m.m_ScreenSaverTime = screenSaverMinutes_->number();
        m.m_VeiligAan = protectAgainstPowerFailure_->trimmed();
        m.m_BackupDrive = backupFolder_->trimmed();
        m.m_LockBestand = lockFilesWhilePrinting_->trimmed();
        m.m_DefaultDierGroep = defaultAnimalGroup_->text();
        m.m_DefaultGroepen = defaultAnimalGroups_->trimmed();
        m.m_ShowGroep = defaultShowGroup_->text();
        m.m_Cc = mailCc_->trimmed();
        m.m_Bcc = mailBcc_->trimmed();
        m.m_Email = mailSender_->trimmed();
    }, "NIET bewaard!");
    if (!saved) form_.nSchermNummer = 2;  // the user was told why; the values as typed stay
    return saved;
}

}  // namespace

void SYSc_a(App& app) {
    MenuLoopOptions options;
    options.unlockAfterItem = true;
    runMenu(app, "Submenu", kPersonalSubtitle, [&] {
        Menu menu;
        menu.add("Persoonlijke instellingen", "Wijzigen van vaste gebruikersinstellingen",
                 [&] { VasteInstellingen(app); });
        menu.add("Aanmaken van een nieuwe gebruikersinstelling",
                 "Een nieuwe gebruiker aanmaken voor meerdere soorten vaste instellingen", [&] { SYSc_ae(app); });
        menu.add("Toegangsnaam en wachtwoord aanpassen",
                 std::string("Aanpassen van ") +
                     (app.session.cUserNummer == "9" ? "alle namen en wachtwoorden" : "Uw naam en wachtwoord"),
                 [&] { SYSc_af(app); });
        menu.add("Verwijderen van een gebruikersinstelling", "Een gebruiker(sinstelling) verwijderen",
                 [&] { SYSc_ag(app); });
        menu.add("Toegang financiële administratie"_cp, "Alleen gebruikers 8 en 9, of iedere gebruiker",
                 [&] { SYSc_ah(app); });
        menu.add("Einde", "Terug naar vorig menu");
        return menu;
    }, options);
}

void VasteInstellingen(App& app) {
    if (!useShowTable(app, kShowGroups, false, 5, 2, "SUBSHOW")) {  // why was told and logged
        MEDEDELING(app, Comes::sometimes,
                   "Het wijzigen van de instellingen wordt afgebroken omdat het bestand van de showgroepen niet "
                   "kon worden geopend.");  // a fault
        return;
    }
    PersonalForm form(app);
    form.build();
    do {
        while (form.screen() != 3) {
            const bool goOn = form.screen() == 1 ? form.VasteInstellingenScherm1() : form.VasteInstellingenScherm2();
            if (!goOn) return;
        }
    } while (!form.store());
    DBCLOSEALL(app);
}

}  // namespace zandor
