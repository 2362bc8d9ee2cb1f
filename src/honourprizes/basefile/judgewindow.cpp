// The judge window of the award entry forms (chooseJudge).
#include "honourprizes/basefile/judgewindow.hpp"

#include "platform/forms/form.hpp"
#include "platform/tables/tables.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"

namespace zandor {

namespace {

// Asks for one judge in a window of its own and repeats until the judge is confirmed and the
// caller's accept agrees, or the form is broken off. The check on the code field looks the judge
// up in KEURM, and showAddress reads the address from the record this leaves current, so it may
// run only after a successful read. Both ways out of the loop pass the lines that close the window
// and restore the colours.
constexpr int kBelowWindow = 15;  // the first row under the judge window

// The judge's address under his name, as KEURM holds it.
void showAddress(App& app, bool withCountry) {
    const WorkArea& keurm = app.db.area(kKeurmArea);
    KLEUR(app, 4);
    Screen& screen = app.con.screen();
    screen.say(2, 28, PADRIGHT(keurm.text("ADRES"), 27));
    screen.say(3, 28, PADRIGHT(keurm.text("POSTCD"), 27));
    // Town and country are trimmed before they are joined, or the blanks behind the town could
    // push the country out of the 27 places.
    const std::string place = withCountry ? AllTrim(keurm.text("PLAATS")) + " " + AllTrim(keurm.text("LAND"))
                                          : keurm.text("PLAATS");
    screen.say(4, 28, PADRIGHT(place, 27));
    KLEUR(app, 1);
}

}  // namespace

std::string chooseJudge(App& app, const std::string& proposed,
                        const std::function<bool(const std::string& keurmcd)>& accept,
                        const JudgeWindowTexts& texts) {
    Screen& screen = app.con.screen();
    const ColorSet colours = screen.colors();
    KLEUR(app, 1);
    const int window = screen.wopen(5, 11, 13, 68, true);
    screen.wbox(Session::cFrames);
    screen.say(-1, 1, EXPAND("Nieuwe-keurmeester", 1, '\xC4'));
    const char* labels[] = {"Code van de keurmeester", "Naam, voorletters etc", "Adres", "Postcode",
                            texts.withCountry ? "Plaats en land" : "Plaats"};
    for (int row = 0; row < 5; ++row) screen.say(row, 1, PADRIGHT(labels[row], 25, '.') + ":");
    // Columns 11 to 68 less the two sides of the frame leave 56 places; the seven rows inside are
    // 0 to 6, and row -1 is the top edge that carries the title.
    screen.say(5, 0, std::string(56, '\xC4'));
    screen.say(6, 1, Session::cTekstAfbreken + " F4=Zoeken op naam F6=Zoeken op code");

    Form form(app.con);
    useScreenColours(app, form);
    Field& code = form.add(0, 28, JUSTLEFT(proposed), "@K 9999", Check([&app](Field& f) {
        if (f.trimmed().empty()) return false;
        // Tested before the search, so that with no judges at all the user hears where codes are
        // added.
        if (tableIsEmpty(app, kKeurmArea))
            return f.refuse(emptyTableText("keurmeesters", whereCodesAreAdded(kKeurmArea)));
        return ZOEKINDBF(app, kKeurmArea, 2, PADLEFT(f.trimmed(), 4), kCodeOrder, 1, 28, 4);
    }, texts.accepts).onEveryLeave());  // shows the judge's name
    form.onSearch(1, [&app, &code](SearchBy order) {
        std::string target = code.text();
        if (ZOEKOPINDBF(app, kKeurmArea, "", order, target)) code.value() = PADRIGHT(AllTrim(target), 4);
    });
    std::string chosen;
    // Both a No to the question and a refusal by accept lead back to this read; chosen is still
    // empty then, which is what Esc returns.
    while (form.read()) {
        showAddress(app, texts.withCountry);
        if (!confirmed(app, Comes::everyTime, "Is dit de juiste keurmeester", 1, kBelowWindow)) continue;  // the judge stays in view
        // The field holds the code left-justified, so "12" is padded back to "  12" before the
        // caller sees it.
        const std::string keurmcd = PADLEFT(code.trimmed(), 4);
        if (accept(keurmcd)) {
            chosen = keurmcd;
            break;
        }
    }
    screen.wclose(window);
    screen.setColors(colours);
    return chosen;
}

}  // namespace zandor
