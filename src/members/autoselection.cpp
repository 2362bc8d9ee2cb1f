// The automatic selections: by entry history, by club membership and by breeder number, on the
// schedule selection (`selectvp`) or on the special print selection (`afdruk`); the removal of
// the members of chosen clubs; the selection of former exhibitors; and the two menus.
#include <algorithm>
#include <vector>

#include "members/exhibitorrecord.hpp"
#include "members/screens.hpp"
#include "members/selectionruns.hpp"
#include "platform/forms/form.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/app/stamps.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/screenkit/menu.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/tablekit/runs.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"

namespace zandor {

namespace {

// The mark a selection writes, and the end of its explanation line.
const char* selectionField(bool schedule) { return schedule ? "SELECTVP" : "AFDRUK"; }
std::string selectionFor(bool schedule) { return schedule ? "het vraagprogramma." : "speciale selectie."; }

// How a selection writes its mark.
enum class Rule { add, overwrite, remove };

// One automatic selection after its form: the gate, then the run over INZ.
void selectPersons(App& app, const char* field, Rule rule, std::function<bool(const WorkArea&)> matches,
                   bool removing = false) {
    if (!selectionGate(app)) return;
    MarkRun run;
    run.title = removing ? "Automatisch verwijderen uit de selectie" : "Automatische selectie";
    run.what = removing ? "Het verwijderen uit de selectie" : "De automatische selectie";
    run.busy = removing ? "*** Bezig met verwijderen uit selectie ***" : "*** Bezig met selecteren ***";
    run.work = removing ? "verwijderen uit selectie" : "selecteren";
    run.change = [&app, field, rule, matches](WorkArea& inz) -> Status {
        const std::string now = inz.text(field);
        std::string wanted;
        if (rule == Rule::remove) {
            if (now == Session::nee || !matches(inz)) return {};
            wanted = Session::nee;
        } else if (rule == Rule::add) {
            if (!matches(inz)) return {};
            wanted = Session::ja;  // a match already marked gets a new stamp all the same
        } else {
            wanted = matches(inz) ? Session::ja : Session::nee;
            if (now == wanted) return {};
        }
        Status st = inz.putText(field, wanted);
        if (st.ok()) st = inz.putText("CHECK", STAMP(app));
        return st;
    };
    runMarks(app, run);  // how it ended was told
}

// The add or overwrite prompt and its field at `row`.
Field& addOrOverwrite(InputScreen& screen, int row, const std::string& initial) {
    screen.prompt(row, 0, "(T)oevoegen aan bestaande selectie of deze (O)verschrijven", 60);
    return screen.field(row, 63, initial, "!", oneOf("TO"));
}

// The second question of an add or overwrite selection: only for an overwrite, whose Ja
// destroys the selection there was, which nothing brings back but a backup.
std::function<std::optional<SecondQuestion>()> overwriteQuestion(const Field& choice) {
    return [&choice]() -> std::optional<SecondQuestion> {
        if (choice.text() != "O") return std::nullopt;
        return SecondQuestion{"Mag de bestaande selectie worden overschreven (vernietigd)", Comes::lastChance};
    };
}

// The J/N prompt of a show year: "Inzenders van 2024 selecteren (j/n)".
Field& yearQuestion(InputScreen& screen, int row, int year, bool yes) {
    screen.prompt(row, 0, "Inzenders van " + Str(year, 4) + " selecteren (j/n)", 60);
    return screen.field(row, 63, yes ? Session::ja : Session::nee, "!", oneOf("JN"));
}


// The eleven club inputs of rows 10 to 20 with their look-up and pick list (F4, F6).
std::vector<Field*> clubInputs(App& app, InputScreen& screen) {
    std::vector<Field*> clubs;
    for (int row = 10; row <= 20; ++row) {
        screen.prompt(row, 0, "Vereniging", 24);
        Field& code = screen.field(row, 27, Space(4), "@K 9999", Check([&app, row](Field& f) {
            return f.trimmed().empty() || ZOEKINDBF(app, kSpcArea, 2, numberKey(f.text(), 4), kCodeOrder, row, 33, 4);
        }, "leeg of een bestaande vereniging (F4/F6: zoeken)").onEveryLeave());  // shows the club's name
        screen.form().onSearch(screen.form().numberOf(code), [&app, &code](SearchBy order) {
            std::string target = code.text();
            if (ZOEKOPINDBF(app, kSpcArea, "", order, target)) code.value() = PadR(target, 4);
        });
        clubs.push_back(&code);
    }
    return clubs;
}

// The chosen clubs, each as zeroFilledClub; blanks left out.
std::vector<std::string> chosenClubs(const std::vector<Field*>& inputs) {
    std::vector<std::string> codes;
    for (const Field* f : inputs)
        if (!f->trimmed().empty()) codes.push_back(zeroFilledClub(f->text()));
    return codes;
}

bool isChosen(const std::vector<std::string>& codes, const std::string& code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

const char* const kClubFields[] = {"SPC1", "SPC2", "SPC3", "SPC4"};
const char* const kYearFields[] = {"JAAR0", "JAAR1", "JAAR2", "JAAR3", "JAAR4", "JAAR5"};

Rule ruleOf(const Field& choice) { return choice.text() == "O" ? Rule::overwrite : Rule::add; }

// The answers of the year questions: true where a year is to be selected.
std::vector<bool> yearsAsked(const std::vector<Field*>& years) {
    std::vector<bool> asked;
    for (const Field* f : years) asked.push_back(f->text() == Session::ja);
    return asked;
}

// Whether the person entered in one of the years asked; answer n (from 0) is the year
// `first` + n years before the current one.
bool enteredInAsked(const WorkArea& inz, const std::vector<bool>& asked, std::size_t first) {
    for (std::size_t n = 0; n < asked.size(); ++n)
        if (asked[n] && inz.text(kYearFields[first + n]) == Session::ja) return true;
    return false;
}

}  // namespace

std::string zeroFilledClub(const std::string& code) { return PADLEFT(AllTrim(code), 4, '0'); }

bool selectionGate(App& app) {
    return administratorGate(app, Gate::Short,
                             {"U bent niet bevoegd!", "Fout wachtwoord. U bent niet bevoegd!", "Attentie"});
}

bool readSelectionForm(App& app, InputScreen& screen, QuestionComes confirmation,
                       const std::function<std::optional<SecondQuestion>()>& second) {
    for (;;) {
        if (!screen.read()) return false;
        if (!ANTWOORDJANEE(app, confirmation, "Zijn de ingevoerde gegevens juist", 2)) continue;
        const std::optional<SecondQuestion> question = second ? second() : std::nullopt;
        if (question && !ANTWOORDJANEE(app, question->comes, question->text, 2)) continue;
        return true;
    }
}

MarkRunEnd runMarks(App& app, const MarkRun& marks) {
    WorkArea& inz = app.db.area(kInzArea);
    ShowRun run(app, marks.title);
    if (!run.began().ok()) {
        reportNotStored(app, inz, marks.what, run.began());
        return MarkRunEnd::notDone;
    }
    if (!LOCKFILE(app, inz, 3)) return MarkRunEnd::notDone;  // the lock routine told why
    RunLines lines(app);
    lines.banner(marks.busy);
    lines.hint(Session::cTekstAfbreken);
    const std::uint32_t count = inz.lastRec();
    Status st = run.preserveAll(inz);  // every record noted in one go
    if (st.ok()) st = inz.setOrder(marks.order);
    Status walk = st.ok() ? inz.goTop() : st;
    std::optional<WalkStop> stopped;
    long visited = 0;
    RunProgress progress(app, marks.work);
    for (; st.ok() && walk.ok() && !inz.eof(); walk = inz.skip(1)) {
        if (!marks.work.empty() && progress.stopRequested()) {
            stopped = walkStoppedAt(inz, visited);
            break;
        }
        st = marks.change(inz);
        ++visited;
        if (marks.percent) {
            progress.line([&] {
                const long done = count == 0 ? 100 : std::min<long>(100, static_cast<long>(inz.recNo()) * 100 / count);
                return "Verwerkt " + PADLEFT(std::to_string(done), 3) + "% van het bestand.";
            });
        }
    }
    if (st.ok() && !stopped) st = walk;  // a record that could not be read ends the run, every mark put back
    if (st.ok()) st = inz.commit();
    if (st.ok()) st = commitWrites(app);
    st = run.finish(st);
    inz.release();  // the run is over: committed or put back
    inz.useOrder(kInzByCode);
    lines.end();  // and its lines go, before the box that closes it
    if (!st.ok()) {
        reportNotStored(app, inz, marks.what, st);
        return MarkRunEnd::notDone;
    }
    if (stopped) {
        // What was changed before the stop is kept, and every run of marks sets each person's
        // mark from his own data alone: choosing it again sets the rest.
        tellBrokenOff(app, partlyDone(marks.what + " is gedaan voor de eerste " + stopped->count() + " inzenders/leden",
                                      "voor de rest niet"));
        return MarkRunEnd::stopped;
    }
    app.con.keyboard().clearTypeAhead();
    reportReadFailure(app, inz.goTop());
    return MarkRunEnd::done;
}

namespace {

// The menu of the automatic selections of the schedule (`schedule`) or of the special
// selection, which also selects the former exhibitors.
void autoSelectionMenu(App& app, bool schedule) {
    const std::string title = schedule ? "Selectie vraagprogramma/automatisch" : "Speciale selectie/automatisch";
    runMenu(app, title, "Inzenders", [&app, schedule] {
        app.db.area(kInzArea).useOrder(kInzByCode);
        Menu menu;
        menu.add("Automatische selectie op inzendhistorie", "Voorselectie op basis van inzendhistorie",
                 onClearedScreen(app, [&app, schedule] { Vpcaca(app, schedule); }), 26);
        menu.add("Automatische selectie op verenigingen", "Voorselectie op basis van lidmaatschappen van verenigingen",
                 onClearedScreen(app, [&app, schedule] { Vpcacb(app, schedule); }), 26);
        menu.add("Automatische selectie op fokkersnummers",
                 schedule ? "Voorselectie op basis van fokkerkaarten van de bonden"
                          : "Voorselectie op basis van fokkersnummers van een bond",
                 onClearedScreen(app, [&app, schedule] { Vpcacc(app, schedule); }), 26);
        if (!schedule) {
            menu.add("Automatische selectie GEEN inzender",
                     "Voorselectie mensen die niet hebben ingezonden voor oa mail aan hen",
                     onClearedScreen(app, [&app] { vpcbcd(app); }), 23);
        }
        menu.add("Einde", "Terug naar vorig menu");
        return menu;
    });
}

}  // namespace

void vpcac(App& app) { autoSelectionMenu(app, true); }
void Vpcbc(App& app) { autoSelectionMenu(app, false); }

void Vpcaca(App& app, bool schedule) {
    InputScreen screen(app, "Aut.sel./inzendhistorie", "Inzenders");
    screen.explain(0, {{3, "Inzenders die in een of meer van de door U aan te wijzen jaren hebben"},
                       {4, "ingezonden, worden geselecteerd voor " + selectionFor(schedule)},
                       {5, "U kunt ze toevoegen aan de bestaande selectie of deze selectie"},
                       {6, "overschrijven."},
                       {8, Session::cStreep}});
    std::vector<Field*> years;
    for (int n = 1; n <= 6; ++n) years.push_back(&yearQuestion(screen, 9 + n, showYear(app) + 1 - n, n <= 4));
    Field& choice = addOrOverwrite(screen, 18, "T");
    screen.status(Session::cTekstAfbreken + "  PgDn=Klaar");
    if (!readSelectionForm(app, screen, Comes::everyTime, overwriteQuestion(choice))) return;  // after his PgDn
    const std::vector<bool> asked = yearsAsked(years);
    selectPersons(app, selectionField(schedule), ruleOf(choice),
                  [asked](const WorkArea& inz) { return enteredInAsked(inz, asked, 0); });
}

void Vpcacb(App& app, bool schedule) {
    InputScreen screen(app, "Aut.sel./vereniging", "Inzenders");
    screen.explain(0, {{2, "Inzenders die in lid zijn van \x82\x82n of meer van de hieronder in te vullen"},
                       {3, "verenigingen, worden geselecteerd  voor " + selectionFor(schedule)},
                       {4, "U kunt ze toevoegen aan de bestaande selectie of deze selectie"},
                       {5, "overschrijven."},
                       {6, Session::cStreep}});
    Field& choice = addOrOverwrite(screen, 8, "T");
    const std::vector<Field*> inputs = clubInputs(app, screen);
    screen.status(Session::cTekstZoek);
    if (!readSelectionForm(app, screen, Comes::everyTime, overwriteQuestion(choice))) return;  // after his PgDn
    const std::vector<std::string> codes = chosenClubs(inputs);
    if (codes.empty()) {
        selectionGate(app);  // no club typed: nothing is selected, also under overwrite
        return;
    }
    selectPersons(app, selectionField(schedule), ruleOf(choice),
                  [codes](const WorkArea& inz) {
                      for (const char* field : kClubFields)
                          if (isChosen(codes, zeroFilledClub(inz.text(field)))) return true;
                      return false;
                  });
}

void Vpcacc(App& app, bool schedule) {
    InputScreen screen(app, "Aut.sel./fokkersnummers", "Inzenders");
    screen.explain(0, {{3, "Inzenders/leden die in het bezit zijn van een fokkersnummer voor een van"},
                       {4, "de bonden, kunnen worden geselecteerd voor " + selectionFor(schedule)},
                       {5, "U kunt ze toevoegen aan de bestaande selectie of deze selectie"},
                       {6, "overschrijven."},
                       {8, Session::cStreep}});
    std::vector<Field*> kinds;
    for (int n = 1; n <= 2; ++n) {
        screen.prompt(9 + n, 0, "Inzenders met een fokkersnummer " + AllTrim(FKNRNAAM(n)) + " selecteren (j/n)", 60);
        kinds.push_back(&screen.field(9 + n, 63, Session::nee, "!", oneOf("JN")));
    }
    Field& choice = addOrOverwrite(screen, 14, "T");
    screen.status(Session::cTekstAfbreken + "  PgDn=Klaar");
    if (!readSelectionForm(app, screen, Comes::everyTime, overwriteQuestion(choice))) return;  // after his PgDn
    const bool first = kinds[0]->text() == Session::ja;
    const bool second = kinds[1]->text() == Session::ja;
    selectPersons(app, selectionField(schedule), ruleOf(choice),
                  [first, second](const WorkArea& inz) {
                      // A lapsed number ("Verwijder") is no number.
                      const auto holds = [&inz](const char* field) {
                          const std::string number = AllTrim(inz.text(field));
                          return !number.empty() && Upper(number) != "VERWIJDER";
                      };
                      return (first && holds("BONDSNR1")) || (second && holds("BONDSNR2"));
                  });
}

void vpcacd(App& app, bool schedule) {
    InputScreen screen(app, "Verwijderen/vereniging", "Inzenders");
    screen.explain(0, {{2, "Inzenders die in lid zijn van \x82\x82n of meer van de hieronder in te vullen"},
                       {3, "verenigingen, worden VERWIJDERD uit de selectie voor " + selectionFor(schedule)},
                       {4, "Heeft u een fout gemaakt dan kunt u ze weer toevoegen met behulp van"},
                       {5, "automatische selectie voor " + selectionFor(schedule)},
                       {6, Session::cStreep}});
    screen.prompt(8, 0, "Ook verwijderen indien lid van andere verenigingen", 60);
    Field& alsoOthers = screen.field(8, 63, Session::nee, "!", oneOf("JN"));
    const std::vector<Field*> inputs = clubInputs(app, screen);
    screen.status(Session::cTekstZoek);
    // The confirmation after his PgDn; the second question only when the field above says J.
    const auto second = [&alsoOthers]() -> std::optional<SecondQuestion> {
        if (alsoOthers.text() != Session::ja) return std::nullopt;
        return SecondQuestion{"Verwijderen indien lid van andere verenigingen????", Comes::sometimes};
    };
    const bool confirmed = readSelectionForm(app, screen, Comes::everyTime, second);
    if (!confirmed) return;
    const std::vector<std::string> codes = chosenClubs(inputs);
    if (codes.empty()) {
        selectionGate(app);  // no club typed: nobody is removed
        return;
    }
    const bool keepOthers = alsoOthers.text() != Session::ja;
    selectPersons(app, selectionField(schedule), Rule::remove,
                  [codes, keepOthers](const WorkArea& inz) {
                      bool member = false;
                      bool otherClub = false;
                      for (const char* field : kClubFields) {
                          const std::string club = inz.text(field);
                          if (AllTrim(club).empty()) continue;  // only a blank field is no club
                          (isChosen(codes, zeroFilledClub(club)) ? member : otherClub) = true;
                      }
                      return member && !(keepOthers && otherClub);
                  },
                  true);
}

void vpcbcd(App& app) {
    InputScreen screen(app, "Aut.sel./niet-inzenders", "Inzenders");
    screen.explain(0, {{3, "Inzenders die in een of meer van de door U aan te wijzen jaren hebben"},
                       {4, "ingezonden EN DIT JAAR NIET, worden geselecteerd voor speciale selectie."},
                       {5, "U kunt ze toevoegen aan de bestaande selectie of deze selectie overschrijven."},
                       {6, "DE MENSEN DIE NOG NIET HEBBEN INGESCHREVEN WORDEN GESELECTEERD"},
                       {8, Session::cStreep}});
    std::vector<Field*> years;
    for (int n = 1; n <= 5; ++n) years.push_back(&yearQuestion(screen, 9 + n, showYear(app) - n, n <= 3));
    Field& choice = addOrOverwrite(screen, 18, "O");
    screen.status(Session::cTekstAfbreken + "  PgDn=Klaar");
    // The confirmation after his PgDn; the second question only when the choice is T.
    if (!readSelectionForm(app, screen, Comes::everyTime, [&choice]() -> std::optional<SecondQuestion> {
            if (choice.text() != "T") return std::nullopt;
            return SecondQuestion{"U wilt toevoegen ipv overschrijven?", Comes::sometimes};
        }))
        return;
    const std::vector<bool> asked = yearsAsked(years);
    selectPersons(app, "AFDRUK", ruleOf(choice), [asked](const WorkArea& inz) {
        return inz.text("JAAR0") != Session::ja && enteredInAsked(inz, asked, 1);  // not this year
    });
}

}  // namespace zandor
