// The full year-end closing: its warnings, the explanation, the backup of today, the options
// form and the confirmations in front of the run.
#include <algorithm>

#include "backup/backup.hpp"
#include "platform/console/keys.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/zandor.hpp"
#include "yearend/yearend.hpp"

namespace zandor {

namespace {

// The form's answers, each field bound to one of them.
struct ClosingAnswers {
    // Text of four digits. SYSdcc fills it before the form opens, so the user normally only
    // confirms it.
    std::string year;
    std::string carriers = Session::ja;
    // Has no default here: SYSdcc proposes 1 January of the new year, and the form refuses an
    // empty date.
    Date opening;
    // Three-valued, unlike the J/N answers around it: J sets the voucher, N clears it, O leaves
    // each one as it is.
    std::string voucher = "O";
    std::string privacy = Session::ja;
    std::string notes = Session::nee;
};

void explainClosing(App& app) {
    BEELDSCHERM(app, "Volledige jaarafsluiting", "Jaarafsluiting");
    // Each pair is a screen row and its text; a skipped row number leaves a blank line. The rows
    // stay above 23, where SYSdcc afterwards writes its key hint over the same screen.
    const TextLines lines = {
        {2, "LEES DIT EERST!"},
        {4, "Bij de jaarafsluiting worden de catalogus en de toegekende ereprijzen"},
        {5, "leeggemaakt. De inzenders worden bijgewerkt voor het nieuwe jaar: de"},
        {6, "inzendhistorie wordt aangepast en de selectie voor de vragenlijst herzien."},
        {7, "In de financiële administratie worden de inschrijfgelden en de mutaties"_cp},
        {8, "van het grootboek leeggemaakt, de totalen van dit boekjaar naar het vorige"},
        {9, "boekjaar overgezet, de begrotingsbedragen doorgeschoven en de beginbalans"},
        {10, "aangemaakt."},
        {11, "Maak eerst een kopie van deze show onder een andere letter (Show"},
        {12, "dupliceren), zodat de (financiële) gegevens van het oude jaar beschikbaar"_cp},
        {13, "blijven."},
        {14, "DE JAARAFSLUITING IS DEFINITIEF EN NIET MEER TE HERSTELLEN!!!!!"},
        {16, "U moet eerst minimaal tweemaal een backup van deze show maken. Bij storingen"},
        {17, "zet het programma de show terug zoals hij was; sluit dan opnieuw af."},
        {19, "Indien u voor deze show de (code-)bestanden van een andere show gebruikt,"},
        {20, "worden deze niet leeggemaakt, doch de originele bestanden van deze show!"},
    };
    for (const auto& [row, text] : lines) app.con.screen().say(row, 2, text);
}

// Only with a backup of this show made today: the closing empties the ledger, which must be
// kept for seven years.
bool backupOfToday(App& app) {
    // Compared by calendar day, not by age: a backup made just before midnight no longer counts
    // just after it. An empty date means that no backup is known and never passes.
    const Date last = lastShowBackupDay(app);
    if (!last.empty() && last == app.clock.today()) return true;
    const std::string folder = AllTrim(app.user.m_BackupDrive);  // where the backup menu wrote
    const std::string& lf = Session::cLineFeed;
    // The reason given depends on what is known, in this order: the date of an older backup, no
    // backup folder chosen, or a chosen folder in which none was found.
    MEDEDELING(app, Comes::sometimes,
               "Van deze show is vandaag nog geen backup gemaakt" +
                   (!last.empty()            ? " (laatste backup: " + DTOC(last) + ")"
                    : folder.empty()           ? std::string(" (er is nog geen map voor de backup gekozen)")
                                               : " (geen backup gevonden in " + folder + ")") +
                   "." + lf + "Maak eerst een backup met \"Backup maken\"; de jaarafsluiting is niet uitgevoerd.",
               "Attentie");  // a refusal
    return false;
}

Check closingYearCheck() {
    return Check(
        [](Field& f) {
            const std::string year = f.trimmed();
            // The length is tested first because all_of is true for an empty text. "27" fails on
            // its length and "20 7" on the blank; whether the year fits the show is not tested
            // here.
            if (year.size() == 4 && std::all_of(year.begin(), year.end(), [](char c) { return c >= '0' && c <= '9'; }))
                return true;
            // The result of refuse is the verdict of the check, so the message and the rejection
            // go together.
            return f.refuse("Geef het nieuwe jaar op in vier cijfers, bijvoorbeeld 2027");
        },
        "een jaar van vier cijfers");
}

// The options form and its confirmations; false when the user ends the closing.
bool askClosingOptions(App& app, ClosingAnswers& a) {
    InputScreen screen(app, "Volledige jaarafsluiting", "Jaarafsluiting");
    screen.verticalLine();
    screen.explain(45, {{12, "Altijd eerst een backup maken!"}});
    screen.prompt(3, 0, "Het nieuwe jaar wordt", 28);
    screen.prompt(5, 0, "Code van de vervoerder bij de");
    screen.prompt(6, 0, "inzenders verwijderen (j/n)", 28);
    screen.prompt(8, 0, "Datum van de beginbalans");
    screen.prompt(9, 0, "voor de financiële"_cp);
    screen.prompt(10, 0, "administratie ", 28);
    screen.prompt(12, 0, "Catalogusbon op (J)a [1*]");
    screen.prompt(13, 0, "  of (N)ee [0*] zetten");
    screen.prompt(14, 0, "  of (O)ngewijzigd laten", 28);
    screen.prompt(16, 0, "Bij inzenders het veld AVG");
    screen.prompt(17, 0, "op nee zetten (j/n)", 28);
    screen.prompt(19, 0, "Veld aantekening");
    screen.prompt(20, 0, "bij inzenders leegmaken j/n)", 28);
    // The fields are bound by pointer to the caller's answers, so what is typed lands there
    // directly. Each field stands on the row of the last line of its label.
    Form& form = screen.form();
    form.add(3, 30, &a.year, "9999", closingYearCheck());
    form.add(6, 30, &a.carriers, "!", oneOf("JN"));
    form.add(10, 30, &a.opening, "@D", notEmpty());
    form.add(14, 30, &a.voucher, "!", oneOf("JNO"));
    form.add(17, 30, &a.privacy, "!", oneOf("JN"));
    form.add(20, 30, &a.notes, "!", oneOf("JN"));
    screen.status(Session::cTekstAfbreken);
    // Going round again shows the form with the answers as typed, since they live in the caller's
    // struct. That happens after a no to the general confirmation or to the AVG question.
    for (;;) {
        if (!screen.read() || closeRequested(app)) return false;
        if (!confirmed(app, Comes::everyTime, "Zijn de ingevoerde gegevens juist", 1)) {
            // A refusal can also come from a request to close the program; without this test the
            // loop would open the form once more instead of ending.
            if (closeRequested(app)) return false;
            continue;
        }
        if (a.privacy == Session::ja &&  // only when the field "Bij inzenders het veld AVG ..." is J
            !ANTWOORDJANEE(app, Comes::sometimes, "AVG toestemming (voor inzenderslijsten) op nee zetten", 2)) {
            if (closeRequested(app)) return false;
            continue;
        }
        if (a.notes == Session::ja &&  // only when the field "Veld aantekening ..." is J
            !ANTWOORDJANEE(app, Comes::sometimes, "Aantekening bij inzenders leegmaken", 2))
            return false;
        // The second question is put only after a yes to the first. A no to either gives false,
        // and SYSdcc then returns before anything of the show is changed.
        return ANTWOORDJANEE(app, Comes::lastChance, "Afsluiten is niet herstelbaar! Doorgaan", 2) &&  // cannot be undone
               ANTWOORDJANEE(app, Comes::lastChance, "Zeker weten", 2);
    }
}

}  // namespace

void SYSdcc(App& app) {
    BEELDSCHERM(app, "Volledige jaarafsluiting", "Jaarafsluiting");
    // Follows the menu choice.
    if (!MEDEDELINGMETESC(app, Comes::everyTime,
                          "Heeft u de show al gedupliceerd? Zo nee, dan voldoet u NIET aan de wettelijke bewaarplicht "
                          "van 7 jaar. Dit is ook van toepassing op digitale bestanden!",
                          "Waarschuwing"))
        return;
    explainClosing(app);
    MEDEDELING(app, Comes::everyTime, "Backup gemaakt?");  // the menu choice always shows it
    // The message before this only reminds; the date of the last backup decides. It stands before
    // the form, so nobody fills in options for a closing that is then refused.
    if (!backupOfToday(app)) return;
    app.con.screen().say(23, 0, PADRIGHT("Druk op een toets  ESC=Afbreken", 80));
    if (app.con.keyboard().waitKey() == Key::Esc || closeRequested(app)) return;

    ClosingAnswers answers;
    // A show of "2026" gives the year "2027" and the opening date 1 January 2027. Both are
    // proposals made once: changing the year on the form does not move the date.
    const int nextYear = static_cast<int>(Val(app.show.mm_cShowJaar)) + 1;
    answers.year = PADLEFT(std::to_string(nextYear), 4, '0');
    answers.opening = Date::fromYmd(nextYear, 1, 1);
    if (!askClosingOptions(app, answers)) return;

    // The letters become the values that the run works with. Anything but J counts as no, and an
    // empty voucher falls back to O, which also keeps the index 0 within the text.
    const ClosingOptions options{.newYear = answers.year,
                                 .removeCarriers = answers.carriers == Session::ja,
                                 .openingDate = answers.opening,
                                 .voucher = answers.voucher.empty() ? 'O' : answers.voucher[0],
                                 .privacyToNo = answers.privacy == Session::ja,
                                 .emptyNotes = answers.notes == Session::ja};
    // The run reports how far it came, and the two failures ask different things of the user:
    // after unchanged he can start the closing again at once, after putBackLater the show must
    // first be opened so that it is put back.
    switch (SYSdccSub(app, options)) {
        case YearEndResult::done:
            break;
        case YearEndResult::unchanged:
            // After a fault or a stop.
            MEDEDELING(app, Comes::sometimes,
                       "Het voorbereiden van het afsluiten is afgebroken. U dient het afsluiten opnieuw uit te voeren");
            break;
        case YearEndResult::putBackLater:
            MEDEDELING(app, Comes::sometimes,
                       "Het laatste deel van het afsluiten is afgebroken. De show wordt teruggezet zodra hij weer "
                       "wordt geopend; sluit daarna opnieuw af.");  // after a fault
            break;
    }
}

}  // namespace zandor
