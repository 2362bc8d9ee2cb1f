// "Keurlijsten gezamenlijke TT / markeren eigen leden": the judging lists of a joint show of
// several clubs with prizes of their own. The first screen asks the usual choices, the second
// up to sixteen clubs, each with a letter; behind every animal the letters of the clubs of
// which its exhibitor is a member are printed, and explained per judge.
#include "platform/forms/forms.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/judges/judgechoice.hpp"
#include "show/judges/judgedocs.hpp"
#include "show/judges/judges.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

namespace {

constexpr int kClubSlots = 16;

// The name of club `code` at (row, 29); blanks when the club is not found.
void showJointClubName(App& app, int row, const std::string& code) {
    WorkArea& spc = app.db.area(kSpcArea);
    const Status ordered = spc.setOrder(kCodeOrder);
    const Result<bool> found = ordered.ok() ? spc.trySeek(code) : Result<bool>(ordered);
    sayInColour(app, 4, row, 29, PADRIGHT(found.ok() && found.value() ? spc.text("NAAM") : std::string(), 50));
}

// A club code: empty, or a club of the table, whose name is then shown at (row, 29); a club
// already in an earlier slot is refused.
Check jointClubCheck(App& app, int row, const std::vector<Field*>& clubs, int slot) {
    Check check{[&app, row, &clubs, slot](Field& f) {
                if (Empty(f.text())) {
                    app.con.screen().say(row, 29, Space(50));
                    return true;
                }
                const std::string code = JUSTRIGHT(f.text());
                for (int earlier = 0; earlier < slot; ++earlier)
                    if (JUSTRIGHT(clubs[static_cast<std::size_t>(earlier)]->text()) == code)
                        return f.refuse("Deze vereniging is al gebruikt!");
                WorkArea& spc = app.db.area(kSpcArea);
                const Status ordered = spc.setOrder(kCodeOrder);
                const Result<bool> found = ordered.ok() ? spc.trySeek(code) : Result<bool>(ordered);
                if (!found.ok()) {
                    tellFault(app, found.status(), Situation::reading());
                    return f.refuse("Vereniging " + f.trimmed() + " kon niet worden opgezocht");
                }
                if (!found.value()) return f.refuse("Vereniging " + f.trimmed() + " bestaat niet (F4/F6=Zoeken)");
                sayInColour(app, 4, row, 29, PADRIGHT(spc.text("NAAM"), 50));
                return true;
            },
            "leeg of de code van een vereniging"};
    return check.onEveryLeave();
}

}  // namespace

void TTedf(App& app) {
    WorkArea& cat = app.db.area(kCatArea);
    if (const Status s = cat.setOrder(kCatByJudge); !s.ok()) return reportShowTableFailure(app, kCatArea, s);
    Form form(app.con);
    useScreenColours(app, form);
    form.paintScreen = [&app](int page) {
        BEELDSCHERM(app, "Keurlijsten Gez.ver.", "Keurmeesters");
        app.con.screen().say(2, 0, page == 1 ? "Scherm 1 van 2" : "Scherm 2 van 2");
    };
    // Screen 1: the usual choices.
    form.text(5, 5, "Overzicht van de volgende diergroepen (zie F1):");
    form.label(8, 5, "(A)lle keurmeesters of (E)\x82n keurmeester", 60);
    form.label(10, 5, "Gegevens voor keurmeester en administratie op een blad (j/n)", 60);
    form.label(12, 5, "Bij de konijnen verenigingsmerk afdrukken", 60);
    form.label(14, 5, "Code van \x82\x82n keurmeester", 60);
    form.label(15, 5, "Naam van de keurmeester", 30);
    form.text(20, 5, "Op de volgende pagina (met PageDown) de info van maximaal");
    form.text(21, 5, "16 verenigingen invoeren.");
    form.hint(Session::cTekstAfbreken + "   F4/F6=Zoeken  PgDn=Volgend scherm");
    Field& groups = form.add(6, 5, PADRIGHT(app.user.m_DefaultGroepen, 53), "@K " + Replicate("X", 53), animalGroupsCheck());
    Field& which = form.add(8, 68, std::string("A"), "@!", oneOf("AE"));
    Field& twoParts = form.add(10, 68, std::string(Session::ja), "@!", oneOf("JN"));
    Field& wholeMark = form.add(12, 68, std::string(Session::ja), "@!", oneOf("JN"));
    const Check known = knownJudge(app);
    Field& judge = form.add(14, 68, Space(4), "@K 9999", {[&app, known](Field& f) {
        if (!known.test(f)) return false;
        sayInColour(app, 4, 15, 40, PADRIGHT(app.db.area(kKeurmArea).text("NAAM"), 30));
        return true;
    }, known.accepts});
    judge.readOnlyWhen([&which] { return which.text() == "E"; });
    form.onSearch(form.numberOf(judge), [&app, &judge](SearchBy order) {
        std::string target = AllTrim(judge.text());
        if (ZOEKOPINDBF(app, kKeurmArea, "", order, target)) judge.set(PADRIGHT(AllTrim(target), 4));
    });
    // Screen 2: the clubs and their letters.
    form.heading(3, 8, "Vereniging Markering Naam vereniging", 2);
    for (int slot = 1; slot <= kClubSlots; ++slot) form.text(3 + slot, 2, PADRIGHT(std::to_string(slot), 4) + ":", 2);
    form.text(20, 2, "De markeringen van de verenigingen worden achter de (1e) invulkolom", 2);
    form.text(21, 2, "afgedrukt en in een voetnoot toegelicht.", 2);
    form.hint(Session::cTekstAfbreken + "   F4/F6=Zoeken   PgUp=Vorig scherm  PgDn=Klaar met invoeren", 2);
    std::vector<Field*> clubs;
    std::vector<Field*> letters;
    for (int slot = 0; slot < kClubSlots; ++slot) {
        const int row = 4 + slot;
        Field& club = form.add(row, 8, Space(4), "@K 9999", jointClubCheck(app, row, clubs, slot), 2);
        clubs.push_back(&club);
        Field& letter = form.add(row, 19, std::string(" "), "@! A", {[&club](Field& f) {
            return Empty(club.text()) == Empty(f.text());
        }, "een letter bij een vereniging, geen letter zonder vereniging"}, 2);
        letters.push_back(&letter);
        form.onSearch(form.numberOf(club), [&app, &club](SearchBy order) {
            std::string target = AllTrim(club.text());
            if (ZOEKOPINDBF(app, kSpcArea, "", order, target)) club.set(PADRIGHT(AllTrim(target), 4));
        });
    }
    // Screen 2 painted again (after a message, after Nee) shows the names of the clubs typed.
    form.paintScreen = [&app, &clubs, paintFrame = form.paintScreen](int page) {
        paintFrame(page);
        if (page != 2) return;
        for (int slot = 0; slot < kClubSlots; ++slot) {
            const std::string& code = clubs[static_cast<std::size_t>(slot)]->text();
            if (!Empty(code)) showJointClubName(app, 4 + slot, JUSTRIGHT(code));
        }
    };
    // A letter in two slots: the first letter in use twice.
    const auto letterTwice = [&letters] {
        std::string used;
        for (Field* letter : letters) {
            const std::string l = AllTrim(letter->text());
            if (l.empty()) continue;
            if (used.find(l) != std::string::npos) return true;
            used += l;
        }
        return false;
    };
    // The two screens, every value kept between them: PgUp on the second shows the first; a
    // letter used twice reads the second again from the first slot's letter, and the
    // confirmation answered Nee (its default) reads the second again.
    form.checkScreen = [&](int page) {
        if (page != 2 || !letterTwice()) return true;
        MEDEDELING(app, Comes::sometimes, "Er zijn letters 2* gebruikt!", "Attentie");  // a refusal
        form.resumeAt = form.numberOf(*letters.front());
        return false;
    };
    form.confirm = [&app] { return confirmed(app, Comes::everyTime, "Zijn de ingevoerde gegevens juist", 2); };
    form.screenAfterNo = 2;
    if (!form.run()) return;
    if (twoParts.text() == Session::ja)
        MEDEDELING(app, Comes::sometimes,
                   "Svp in de gaten houden dat de codering voor VerTT volledig op het deel voor de keurmeester wordt "
                   "afgedrukt als u papier met een perforatiestrook gebruikt. U kunt in Word de linkermarge nog "
                   "aanpassen.",
                   "Attentie");  // a warning
    JudgingListChoice choice;
    choice.kind = "GV";
    choice.groups = GroupList::parse(CHARONLY("1234567890,", groups.text()));
    if (which.text() == "E") choice.judge = JUSTRIGHT(judge.text());
    choice.twoParts = twoParts.text() == Session::ja;
    choice.wholeMark = wholeMark.text() == Session::ja;
    for (int slot = 0; slot < kClubSlots; ++slot)
        if (!Empty(clubs[static_cast<std::size_t>(slot)]->text()))
            choice.clubs.emplace_back(JUSTRIGHT(clubs[static_cast<std::size_t>(slot)]->text()),
                                      AllTrim(letters[static_cast<std::size_t>(slot)]->text()));
    TTedasub(app, choice);
}

}  // namespace zandor
