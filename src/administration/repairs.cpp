// The repairs of the active show's tables. Each holds the tables it changes exclusively and
// the other tables of the show as well, takes a snapshot of the show's folder first and puts
// the show back as it was when the repair stops half-way.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "administration/administration.hpp"
#include "administration/repairkit.hpp"
#include "backup/backup.hpp"
#include "platform/forms/checks.hpp"
#include "platform/forms/form.hpp"
#include "platform/zandor/app/errorlog.hpp"
#include "show/tables/showtables.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/recordwriter.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/showsnapshot.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"
#include "platform/zandor/documents/progress.hpp"

namespace zandor {

namespace {

void sayAt(App& app, int row, int col, const std::string& text) { app.con.screen().say(row, col, text); }

// The progress line: the text, the percentage of `done` of `total` in `width`, and "%".
void progress(RunProgress& line, const std::string& text, std::uint32_t done, std::uint32_t total, int width = 3) {
    line.line([&] {
        const long percent = total == 0 ? 100 : static_cast<long>((done * 200 + total) / (2 * total));
        return text + PADLEFT(std::to_string(percent), width) + "%";
    });
}

// The banner and the progress lines go; "Klaar!" when the run was done.
void endOfRun(App& app, bool done) {
    app.con.screen().clearRect(21, 0, 21, 79);
    app.con.screen().clearRect(23, 0, 24, 79);
    closeRun(app);  // the box after it tells what the run did
    if (done) MEDEDELING(app, Comes::everyTime, "Klaar!");  // ends the run he started
}

// The animal group of a breed code: 1 to 18, 18 for a blank start; 0 when its first two
// characters name no group.
int animalGroup(const std::string& rascd) {
    const std::string two = SubStr(rascd, 1, 2);
    if (Empty(two)) return 18;
    for (char c : AllTrim(two))
        if (c < '0' || c > '9') return 0;
    const int group = static_cast<int>(Val(two));
    return group >= 1 && group <= 18 ? group : 0;
}

}  // namespace

// ---- Entry counts per animal group ---------------------------------------------------------

void syszaba(App& app) {
    BEELDSCHERM(app, "Conversie aantal", "Systeembeheer");
    sayAt(app, 5, 3, "Alle ingevoerde aantallen inschrijvingen worden met deze routine");
    sayAt(app, 6, 3, "uitgesplitst naar diergroep voor juiste (controle-)overzichten.");
    sayAt(app, 8, 3, "Bij eventuele stroomstoringen kunt u deze actie zonder terugzetten");
    sayAt(app, 9, 3, "van een backup opnieuw uitvoeren.");
    if (!ANTWOORDJANEE(app, Comes::everyTime, "Wilt U de conversie uitvoeren", 2)) return;  // follows the menu choice
    if (!ANTWOORDJANEE(app, Comes::lastChance, "Zeker weten", 2)) return;  // cannot be undone
    if (!administratorGate(app, Gate::Short)) return;

    std::vector<std::string> noGroup;  // entries whose breed code names no animal group
    RunLines lines(app);
    const bool done = runRepair(app, "Het opbouwen van de aantallen per diergroep",
                                {{kInzArea, -1}, {kCatArea, 1}}, [&]() -> Status {
        Database& db = app.db;
        WorkArea& inz = db.area(kInzArea);
        WorkArea& cat = db.area(kCatArea);
        lines.banner("*** Bezig met voorbereiden conversie ***");
        // Pass 1: every counter of every exhibitor, deleted ones included, back to nothing.
        db.setDeletedHidden(false);
        const std::uint32_t exhibitors = inz.lastRec();
        std::uint32_t n = 0;
        Status walk;
        RunProgress shown(app);
        for (walk = inz.goTop(); walk.ok() && !inz.eof(); walk = inz.skip()) {
            progress(shown, "Inzenders verwerkt: ", ++n, exhibitors);
            RecordWriter w(inz);
            for (int g = 1; g <= 18; ++g) w.number("INVOER" + std::to_string(g), 0);
            w.number("AANTAL", 0).text("JAAR0", Session::nee);
            if (!w.ok()) walk = w.status();
            if (!walk.ok()) break;
        }
        db.setDeletedHidden(true);
        if (!walk.ok()) return walk;

        // Pass 2: every live entry counted on its exhibitor.
        lines.banner("*** Bezig met opnieuw tellen ***");
        const std::uint32_t entries = cat.lastRec();
        n = 0;
        shown.finish();
        for (walk = cat.goTop(); walk.ok() && !cat.eof(); walk = cat.skip()) {
            progress(shown, "Inschrijvingen verwerkt: ", ++n, entries);
            const std::string code = cat.text("INZCD");
            if (Empty(code)) continue;
            Result<bool> found = inz.trySeek(code);
            if (!found.ok()) return found.status();
            if (!found.value()) {
                db.setDeletedHidden(false);
                found = inz.trySeek(code);
                Status fixed = found.status();
                if (found.ok() && found.value()) {
                    fixed = RecordWriter(inz).then(inz.recall()).text("CHECK", STAMP(app)).status();
                } else if (found.ok()) {
                    RecordWriter w(inz);
                    w.then(inz.appendBlank()).text("INZCD", code).text("NAAM", "?").text("ADRES", "?")
                        .text("PLAATS", "?").text("CHECK", STAMP(app)).number("AANTAL", 0);
                    for (int g = 1; g <= 18; ++g) w.number("INVOER" + std::to_string(g), 0);
                    fixed = w.status();
                    if (fixed.ok())
                        MEDEDELING(app, Comes::sometimes, "Onbekende inzender toegevoegd. Code " + code,
                                   "Attentie");  // only for an unknown exhibitor
                }
                db.setDeletedHidden(true);
                if (!fixed.ok()) return fixed;
            }
            const int group = animalGroup(cat.text("RASCD"));
            RecordWriter w(inz);
            if (group == 0) {
                noGroup.push_back(AllTrim(cat.text("NUMMER")) + " (rascode " + AllTrim(cat.text("RASCD")) + ")");
            } else {
                const std::string counter = "INVOER" + std::to_string(group);
                w.number(counter, inz.number(counter) + 1);
            }
            w.number("AANTAL", inz.number("AANTAL") + 1).text("JAAR0", Session::ja);
            if (!w.ok()) return w.status();
        }
        return walk;
    });
    lines.end();
    app.con.screen().clearRect(24, 0, 24, 79);
    if (!done) return;
    if (!noGroup.empty()) {
        std::string list;
        for (const std::string& entry : noGroup) list += Session::cLineFeed + entry;
        MEDEDELING(app, Comes::sometimes,
                   "Deze inschrijvingen hebben een rascode zonder diergroep 01 t/m 18 en zijn bij geen "
                   "diergroep geteld. Verbeter de rascode en voer deze actie opnieuw uit:" + list,
                   "Attentie");  // only for entries without a group
    }
    closeRun(app);  // the box after it tells what the run did
    MEDEDELING(app, Comes::everyTime, "Klaar.");  // ends the run he started
}

// ---- Sale numbering ------------------------------------------------------------------------

namespace {

// One slot of a sale record: a cage and its entry number.
struct SaleSlot {
    std::string kooi, samen;
};

Status writeSlots(WorkArea& vrk, const SaleSlot (&slots)[3], bool newKooi) {
    RecordWriter w(vrk);
    for (int i = 0; i < 3; ++i)
        w.text("KOOI" + std::to_string(i + 1), slots[i].kooi).text("SAMEN" + std::to_string(i + 1), slots[i].samen);
    if (newKooi) w.text("KOOI", slots[0].kooi);
    return w.status();
}

// The coupled cages of the current sale record in ascending order, each entry number staying
// with its own cage; a record with two equal cages stays as it is.
Status orderSaleSlots(WorkArea& vrk) {
    SaleSlot slots[3];
    const auto load = [&] {
        for (int i = 0; i < 3; ++i)
            slots[i] = {vrk.text("KOOI" + std::to_string(i + 1)), vrk.text("SAMEN" + std::to_string(i + 1))};
    };
    load();
    if (Empty(slots[1].kooi) && !Empty(slots[2].kooi)) {  // a gap between slots 2 and 3
        std::swap(slots[1], slots[2]);
        if (Status s = writeSlots(vrk, slots, false); !s.ok()) return s;
        load();
    }
    const std::string &k1 = slots[0].kooi, &k2 = slots[1].kooi, &k3 = slots[2].kooi;
    if (!Empty(k2) && Empty(k3)) {
        if (k1 > k2) {
            std::swap(slots[0], slots[1]);
            return writeSlots(vrk, slots, true);
        }
        return Status();
    }
    if (Empty(k2) || Empty(k3)) return Status();
    const bool distinct = k1 != k2 && k2 != k3 && k1 != k3;
    if (!distinct || (k1 < k2 && k2 < k3)) return Status();
    std::sort(std::begin(slots), std::end(slots), [](const SaleSlot& a, const SaleSlot& b) { return a.kooi < b.kooi; });
    return writeSlots(vrk, slots, true);
}

// The slots in order, and the record known by the cage of its first slot, also when pass 1
// already filled the slots in order (and left the cage of the entry the key names).
Status sortSaleSlots(WorkArea& vrk) {
    if (Status s = orderSaleSlots(vrk); !s.ok()) return s;
    const std::string first = vrk.text("KOOI1");
    if (Empty(first) || vrk.text("KOOI") == first) return Status();
    return vrk.putText("KOOI", first);
}

}  // namespace

void syszabb(App& app) {
    BEELDSCHERM(app, "Optimaliseren verkoop", "Inschrijvingen");
    if (app.show.mm_KooiNummerToegekend != Session::ja)
        MEDEDELING(app, Comes::sometimes, "LET OP! Eerst kooinummers toekennen.", "Let op!");  // a warning
    const char* lines[] = {"Enkele nummers kunnen gekoppeld worden voor verkoop bij het invoeren /",
                           "wijzigen van inschrijvingen. De kooinummers worden later toegekend",
                           "en zullen daarom niet op logische wijze oplopen. Dit is lastig",
                           "voor het verkoopkantoor. Met deze keuze worden de kooinummers",
                           "van de gekoppelde nummers aangepast. Het aanpassen heeft geen",
                           "invloed op de gewone verkoop van individuele nummers. Deze actie",
                           "heeft alleen zin wanneer U ALLE kooien heeft genummerd."};
    for (int i = 0; i < 7; ++i) sayAt(app, 5 + i, 5, lines[i]);
    sayAt(app, 13, 5, "Deze bewerking mag niet worden afgebroken.");
    sayInColour(app, 4, 15, 5, "Altijd eerst een backup maken!");
    KLEUR(app, 1);
    // Follows the menu choice, or the key that closed the warning, every time.
    if (!ANTWOORDJANEE(app, Comes::everyTime, "Wilt U de nummering voor verkoop optimaliseren", 2)) return;
    if (!administratorGate(app, Gate::Short, {.refusal = "Dit MOET door uw beheerder worden gedaan!"})) return;

    RunLines run(app);
    const bool done = runRepair(app, "Het opbouwen van het verkoopbestand",
                                {{kInzArea, 2}, {kCatArea, -1}, {kVrkArea, -1}}, [&]() -> Status {
        Database& db = app.db;
        WorkArea& cat = db.area(kCatArea);
        WorkArea& vrk = db.area(kVrkArea);
        run.banner("*** Bezig met optimaliseren kooinummers ***");
        run.hint(Session::cTekstMoment);
        if (Status s = cat.setOrder(kCatByCage); !s.ok()) return s;
        if (Status s = vrk.setOrder(kVrkByCoupling); !s.ok()) return s;
        for (std::uint32_t r = 1; r <= vrk.lastRec(); ++r) {
            Status s = vrk.goTo(r);
            if (s.ok() && !vrk.deleted()) s = vrk.deleteRecord();
            if (!s.ok()) return s;
        }
        // Pass 1: in cage order, so the slots of every coupled group fill in ascending order.
        Status walk;
        for (walk = cat.goTop(); walk.ok() && !cat.eof(); walk = cat.skip()) {
            run.line("1e bewerkingsgang kooi: " + cat.text("KOOI"));
            if (cat.text("KOOP") != Session::ja) continue;
            if (Status s = TTbcVerkoopNummeren(app); !s.ok()) return s;
        }
        if (!walk.ok()) return walk;
        if (Status s = cat.setOrder(kCatByExhibitor); !s.ok()) return s;
        // Pass 2: the coupled cages of every live sale record in ascending order.
        for (walk = vrk.goTop(); walk.ok() && !vrk.eof(); walk = vrk.skip()) {
            run.line("2e bewerkingsgang kooi: " + vrk.text("KOOI"));
            if (Status s = sortSaleSlots(vrk); !s.ok()) return s;
        }
        return walk;
    });
    endOfRun(app, done);
}

// ---- Anonymising and club codes ------------------------------------------------------------

void syszabc(App& app) {
    BEELDSCHERM(app, "Anonimiseren inzenders", "Systeembeheer");
    sayAt(app, 5, 5, "Bij deze actie woren de namen, adressen, postcode, woonplaats");
    sayAt(app, 6, 5, "en mailadressen geanonimiseerd.");
    sayAt(app, 7, 5, "Dit is niet meer te herstellen, maak daarom altijd een back-up.");
    KLEUR(app, 1);
    // Follows the menu choice.
    if (!ANTWOORDJANEE(app, Comes::everyTime, "Wilt U de gegevens van inzenders anonimiseren", 2)) return;
    // Follows his J, but the names and addresses go for good.
    if (!ANTWOORDJANEE(app, Comes::lastChance, "Heeft u een back-up gemaakt", 2)) return;
    if (!administratorGate(app, Gate::Short, {.refusal = "Dit MOET door uw beheerder worden gedaan!"})) return;

    RunLines lines(app);
    const bool done = runRepair(app, "Het anonimiseren van de inzenders", {{kInzArea, -1}}, [&]() -> Status {
        WorkArea& inz = app.db.area(kInzArea);
        lines.banner("*** Bezig met aninimiseren ***");
        // Every record, also those marked as deleted: undeleting one must not bring back a
        // person's data. The values depend only on the record number, so a second run gives the
        // same table.
        for (std::uint32_t r = 1; r <= inz.lastRec(); ++r) {
            Status at = inz.goTo(r);
            if (!at.ok()) return at;
            const std::string n = std::to_string(r);
            RecordWriter w(inz);
            w.text("NAAM", "Nzender " + n + ", I").text("ADRES", "Adres " + n + "XX")
                .text("PLAATS", "Woonplaats" + n).text("POSTCD", "9999 XX")
                .text("EMAIL", "mail" + n + "@voorbeeld.invalid").text("TELEFOON", "099-999999")
                .text("MOBIEL", "06-99999999").date("DATUMGEB", Date::fromYmd(1950, 12, 31))
                .text("BONDSNR1", "X90-" + n).text("BONDSNR2", "X09-" + n).text("BGNR", "NL990000123456")
                .text("BIC", "").text("MANDAAT", "").date("INCDATUM", Date()).text("AANTEK", "");
            if (!w.ok()) return w.status();
        }
        return Status();
    });
    endOfRun(app, done);
}

void syszabd(App& app) {
    BEELDSCHERM(app, "Rechts uitlijnen verenigingscode", "Systeembeheer");
    sayAt(app, 5, 3, "Veld vereniging wordt rechts uitgelijnd.");
    // Follows the menu choice.
    if (!ANTWOORDJANEE(app, Comes::everyTime, "Wilt u het veld rechts uitlijnen", 2)) return;
    if (!ANTWOORDJANEE(app, Comes::lastChance, "Zeker weten", 2)) return;  // cannot be undone
    if (!administratorGate(app, Gate::Short)) return;

    const bool done = runRepair(app, "Het uitlijnen van de verenigingscodes", {{kInzArea, -1}}, [&]() -> Status {
        WorkArea& inz = app.db.area(kInzArea);
        const std::uint32_t total = inz.lastRec();
        RunProgress shown(app);
        for (std::uint32_t r = 1; r <= total; ++r) {
            Status at = inz.goTo(r);
            if (!at.ok()) return at;
            progress(shown, "Inzenders verwerkt: ", r, total);
            RecordWriter w(inz);
            for (const char* field : {"SPC1", "SPC2", "SPC3", "SPC4"}) {
                const std::string code = inz.text(field);
                const std::string aligned = PadL(Trim(code), static_cast<long>(code.size()));
                if (aligned != code) w.text(field, aligned);
            }
            if (!w.ok()) return w.status();
        }
        return Status();
    });
    closeRun(app);  // the box after it tells what the run did
    if (done) MEDEDELING(app, Comes::everyTime, "Klaar.");  // ends the run he started
}

// ---- Country code NL -----------------------------------------------------------------------

namespace {

// A J/N question on a form of its own, confirmed with `confirmation` (default Nee; Nee reads
// the answer again). True for a confirmed J; false for N and after Esc. Its J starts a change
// of every record that no one can undo, so the confirmation of a J waits for a clerk who read
// it.
bool askYesNo(App& app, int row, const std::string& prompt, int width, int col, const std::string& picture,
              const std::string& confirmation, const std::string& hint) {
    std::string answer = Session::nee;
    Form form(app.con);
    form.label(row, 5, prompt, width);
    form.add(row, col, &answer, picture, yesNo());
    form.hint(hint);
    form.confirm = [&] {
        // Follows the form's PgDn; after a J, the last chance.
        const bool yes = AllTrim(answer) == Session::ja;
        return ANTWOORDJANEE(app, yes ? QuestionComes(Comes::lastChance) : QuestionComes(Comes::everyTime),
                             confirmation, 2);
    };
    return form.run() && AllTrim(answer) == Session::ja;
}

// A country code counts as "NL" when it begins with those two capitals, blanks around it aside.
bool isCountryNL(const std::string& land) { return AllTrim(land).rfind("NL", 0) == 0; }

}  // namespace

void SYSzb(App& app) {
    BEELDSCHERM(app, "Verwijderen landcode", "");
    sayAt(app, 9, 5, "Bij de inzenders, keurmeesters, medewerkers en verenigingen");
    sayAt(app, 10, 5, "wordt de landcode NL verwijderd.");
    sayAt(app, 11, 5, "Het gebruik van deze code is niet meer verplicht.");
    if (!askYesNo(app, 13, "Deze NL aanduiding verwijderen (j/n)", 61, 68, "!", "Zijn deze gegevens juist",
                  Session::cTekstPagedown))
        return;
    if (!administratorGate(app, Gate::Short)) return;
    KLEUR(app, 1);
    app.con.screen().clearRect(23, 0, 23, 79);

    struct Step {
        int table, row;
        const char* text;
    };
    const Step steps[] = {{kInzArea, 15, "Bezig met inzenders.................."},
                          {kKeurmArea, 16, "Bezig met keurmeesters..............."},
                          {kSpcArea, 17, "Bezig met verenigingen..............."},
                          {kMeewArea, 18, "Bezig met medewerkers................"}};
    // All four tables are had before any code goes, so a table in use elsewhere leaves them all
    // as they were.
    const bool done = runRepair(app, "Het verwijderen van landcode NL",
                                {{kInzArea}, {kKeurmArea}, {kSpcArea}, {kMeewArea}}, [&]() -> Status {
        for (const Step& step : steps) {
            sayAt(app, step.row, 5, step.text);
            WorkArea& table = app.db.area(step.table);
            const std::uint32_t total = table.lastRec();
            RunProgress shown(app);
            for (std::uint32_t r = 1; r <= total; ++r) {
                Status s = table.goTo(r);
                if (s.ok() && isCountryNL(table.text("LAND"))) s = table.putText("LAND", "");
                if (!s.ok()) return s;
                progress(shown, "Gereed ", r + 1 > total ? total : r + 1, total, 4);
            }
            if (step.table != kMeewArea) sayAt(app, step.row, 37, "Klaar.");
        }
        return Status();
    });
    closeRun(app);  // the box after it tells what the run did
    if (done) MEDEDELING(app, Comes::everyTime, "Klaar!");  // ends the run he started
}

// ---- Settings back to their defaults -------------------------------------------------------

void SYSzc(App& app) {
    BEELDSCHERM(app, "Instellingen naar Default", "Systeembeheer");
    const char* lines[] = {"De instellingen van deze show worden teruggezet naar de waarden die horen",
                           "bij de Windows-versie van het programma. Dit is bedoeld om instellingen",
                           "die zijn overgenomen uit showbestanden van de DOS-versie om te zetten",
                           "naar de nieuwe instellingen.",
                           "",
                           "SVP hierna alle instellingen nalopen en indien nodig aanpassen.",
                           "De RTF-instellingen en gebruikersinstellingen blijven intact."};
    for (int i = 0; i < 7; ++i) sayAt(app, 4 + i, 5, lines[i]);
    {
        // Only with an empty catalogue (deleted entries count too).
        const Status opened = openShowTable(app, kCatArea, false, 5, 0);
        if (!opened.ok()) {
            DBCLOSEALL(app);
            MELDINGINGEBRUIK(app, DBFBESTANDNAAM(app, true, true, kCatArea));
            return;
        }
        const bool entries = app.db.area(kCatArea).lastRec() > 0;
        app.db.closeQuietly(kCatArea);  // only read
        if (entries) {
            MEDEDELING(app, Comes::sometimes,
                       "Er zijn regels in de catalogus aangetroffen. U mag dit pas na de volledige jaarovergang "
                       "of afsluiting jongdierendag uitvoeren.",
                       "Waarschuwing");  // a refusal
            return;
        }
    }
    if (!askYesNo(app, 15, "Instellingen terugzetten naar Default", 55, 65, "@! X", "Is dit juist ingevoerd",
                  PADRIGHT(Session::cTekstPagedown, 80)))
        return;
    if (!administratorGate(app, Gate::Short)) return;

    // What goes wrong is told once the settings lock and the tables are let go.
    const std::string notSaved = "Instellingen zijn niet bewaard!";
    SettingsLock lock(app);
    if (!lock) {
        tellSettingsLockedElsewhere(app, notSaved);
        return;
    }
    ShowHold hold(app, app.folders.cMapDataShow);
    if (!hold.held()) {
        const Status refusal = hold.refusal();
        lock.release();
        if (hold.inUse()) MELDINGINGEBRUIK(app, hold.refusedTable());
        else tellFault(app, refusal, Situation::doing(notSaved));
        return;
    }
    ShowSnapshot snapshot(app);
    if (const Status taken = snapshot.take("Instellingen terugzetten naar Default (gebruiker " + app.session.cUserNummer + ")");
        !taken.ok()) {
        hold.release();
        lock.release();
        tellFault(app, taken, Situation::doing(notSaved));
        return;
    }
    // The show's name and year stay: the list of shows holds them too.
    const ShowSettings before = app.show;
    VULSHOWGEBONDENINSTELLINGEN(app);
    app.show.mm_cShowNaam = before.mm_cShowNaam;
    app.show.mm_cShowJaar = before.mm_cShowJaar;
    const SettingsSaved saved = INSTELLINGENSHOWBEWAREN(app);
    hold.release();
    if (saved) {
        if (const Status kept = snapshot.keep(); !kept.ok()) logFault(app, kept, Situation::doing({}));
        return;
    }
    app.show = before;
    const Status back = snapshot.putBack();
    lock.release();
    if (back.ok()) tellNotSaved(app, notSaved, saved);
    else tellFault(app, back, Situation::doing(notSaved));
}

}  // namespace zandor
