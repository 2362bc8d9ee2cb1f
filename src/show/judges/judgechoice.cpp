// The window in which the judge of the assignment screen is chosen.
#include "show/judges/judgechoice.hpp"

#include "platform/zandor/screenkit/editwindow.hpp"
#include "platform/forms/forms.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/tablekit/tableservices_guards.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/tables/showtables.hpp"
#include "basedata/basedata.hpp"

namespace zandor {

namespace {

constexpr int kValueCol = 28;
constexpr int kBelowWindow = 18;  // the first row under the window of a new judge
constexpr int kValueWidth = 27;

// Whole judge: code, name, address, postcode, town and country at rows 0 to 4 of the window.
void showJudge(App& app, const WorkArea& keurm) {
    const std::string town = PADRIGHT(RTrim(keurm.text("PLAATS")) + " " + keurm.text("LAND"), kValueWidth);
    const std::string lines[] = {AllTrim(keurm.text("KEURMCD")), keurm.text("NAAM"), keurm.text("ADRES"),
                                 keurm.text("POSTCD"), town};
    for (int row = 0; row < 5; ++row) sayInColour(app, 4, row, kValueCol, PADRIGHT(lines[row], kValueWidth));
}

void paintWindow(App& app) {
    Screen& screen = app.con.screen();
    screen.wbox(Session::cFrames);
    screen.say(-1, 1, EXPAND("Nieuwe-keurmeester", 1, '\xC4'));
    const char* labels[] = {"Code van de keurmeester", "Naam, voorletters etc", "Adres", "Postcode",
                            "Plaats en land"};
    for (int row = 0; row < 5; ++row) screen.say(row, 1, PADRIGHT(labels[row], 25, '.') + ":");
    screen.say(5, 0, std::string(static_cast<std::size_t>(screen.maxCol() + 1), '\xC4'));
    screen.say(6, 1, "ESC=Afbreken F4=Zoeken op naam F6=Zoeken op code");
}

// A new judge in the record edit window; KEURM stays on the judge it stood on, in its order.
void addJudgeInEditWindow(App& app) {
    WorkArea& keurm = app.db.area(kKeurmArea);
    KeepView keep(keurm);
    Status s = keurm.setOrder(kCodeOrder);
    if (s.ok()) {
        OHinVenster(app, keurm, editwindow::codeTableWindows);  // a judge added here is chosen afterwards with F8
        s = keurm.setOrder(kCodeOrder);
    }
    if (!s.ok()) reportShowTableFailure(app, kKeurmArea, s);
}

}  // namespace

Check knownJudge(App& app) {
    return {[&app](Field& f) {
                if (Empty(f.text())) return false;
                if (tableIsEmpty(app, kKeurmArea))
                    return f.refuse(emptyTableText("keurmeesters", whereCodesAreAdded(kKeurmArea) + ", of voeg er een toe met Alt-K"));
                WorkArea& keurm = app.db.area(kKeurmArea);
                const Status inCodeOrder = keurm.setOrder(kCodeOrder);
                const Result<bool> found = inCodeOrder.ok() ? keurm.trySeek(JUSTRIGHT(f.text())) : Result<bool>(inCodeOrder);
                if (!found.ok())
                    return refuseUnread(app, f, keurm, found.status(), "Keurmeester " + f.trimmed() + " kon niet worden opgezocht");
                if (found.value()) return true;
                return f.refuse("Keurmeester " + f.trimmed() + " bestaat niet (F4/F6=Zoeken)");
            },
            "de code van een keurmeester"};
}

std::optional<std::string> TTeaNewKeurm(App& app) {
    Screen& screen = app.con.screen();
    std::optional<std::string> chosen;
    {
        WorkArea& keurm = app.db.area(kKeurmArea);
        const ColorSet colours = screen.colors();
        const int window = screen.wopen(8, 11, 16, 68, true);
        paintWindow(app);
        Form form(app.con);
        useScreenColours(app, form);
        Field& code = form.add(0, kValueCol, PADRIGHT(AllTrim(keurm.text("KEURMCD")), 4), "@K 9999", knownJudge(app));
        form.onSearch(form.numberOf(code), [&app, &code](SearchBy order) {
            std::string target = code.trimmed();
            if (ZOEKOPINDBF(app, kKeurmArea, "", order, target)) code.set(PADRIGHT(AllTrim(target), 4));
            app.con.keyboard().clearTypeAhead();
        });
        // A judge added: the window shows its own lines still (the judge of the screen below
        // is shown there once one is chosen).
        form.bindWindowKey(Key::AltK, [&app] {
            addJudgeInEditWindow(app);
            return Next::stay();
        });
        while (!closeRequested(app) && form.readFields(1, 1)) {
            showJudge(app, keurm);
            // Follows the code typed; the judge stays in view.
            if (ANTWOORDJANEE(app, Comes::everyTime, "Is dit de juiste keurmeester", 1, kBelowWindow)) {
                chosen = keurm.text("KEURMCD");
                break;
            }
            code.value() = PADRIGHT(code.trimmed(), 4);
        }
        screen.wclose(window);
        screen.setColors(colours);
    }
    WorkArea& cat = app.db.area(kCatArea);
    if (const Status s = cat.setOrder(kCatByCage); !s.ok()) reportShowTableFailure(app, kCatArea, s);
    return chosen;
}

void TTeaDisplay(App& app) {
    const WorkArea& keurm = app.db.area(kKeurmArea);
    // Name, address and town, each part only when the judge has it: no commas standing alone.
    std::string judge = "(" + AllTrim(keurm.text("KEURMCD")) + ") " + AllTrim(NAAMNORMAAL(keurm.text("NAAM")));
    const std::string town = AllTrim(AllTrim(keurm.text("POSTCD")) + " " + AllTrim(keurm.text("PLAATS")) + " " +
                                     AllTrim(keurm.text("LAND")));
    for (const std::string& part : {AllTrim(keurm.text("ADRES")), town}) {
        if (!part.empty()) judge += ", " + part;
    }
    std::string groups = "Diergroepen: ";
    std::string qualifications = "Bevoegheid : ";
    for (int g = 1; g <= kAnimalGroups; ++g) {
        groups += PADRIGHT(app.show.aDiergroepAfkorting[g - 1], 3);
        qualifications += PADRIGHT(keurm.text("BEVOEGD" + std::to_string(g)), 3);
    }
    sayInColour(app, 4, 2, 0, PADRIGHT(judge, 80));
    sayInColour(app, 4, 3, 0, PADRIGHT(groups, 80));
    sayInColour(app, 4, 4, 0, PADRIGHT(qualifications, 80));
}

void TTeaToetsKeurm(App& app) {
    addJudgeInEditWindow(app);
    TTeaDisplay(app);
}

}  // namespace zandor
