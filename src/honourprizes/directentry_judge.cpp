// The judge of the direct entry's lines (EPccNewKeurm): any judge of KEURM, chosen in a
// window at the start and again on F8.
#include "honourprizes/directentry_form.hpp"
#include "platform/tables/tables.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app.hpp"
#include "platform/zandor/frame.hpp"
#include "platform/zandor/lookups.hpp"
#include "platform/zandor/messages.hpp"
#include "platform/zandor/screenkit.hpp"
#include "platform/zandor/session.hpp"
#include "platform/zandor/tableareas.hpp"
#include "platform/zandor/tablefaults.hpp"

namespace zandor {

// True when a judge was chosen: the lines start again at the top for him. After Esc the
// judge and the line stay as they were.
bool DirectEntry::EPccNewKeurm() {
    Screen& screen = app_.con.screen();
    // Kept so that the colours can be put back after the KLEUR calls below.
    const ColorSet colours = screen.colors();
    KLEUR(app_, 1);
    // Positions after the frame count from inside it. Columns 11 to 68 less the frame leave 56,
    // the length of the rule on row 5; rows 5 to 13 leave 0 to 6, and row -1 is the top border.
    const int window = screen.wopen(5, 11, 13, 68, true);
    screen.wbox(Session::cFrames);
    screen.say(-1, 1, EXPAND("Nieuwe-keurmeester", 1, '\xC4'));
    const char* labels[] = {"Code van de keurmeester", "Naam, voorletters etc", "Adres", "Postcode", "Plaats en land"};
    for (int row = 0; row < 5; ++row) screen.say(row, 1, PADRIGHT(labels[row], 25, '.') + ":");
    screen.say(5, 0, std::string(56, '\xC4'));
    screen.say(6, 1, Session::cTekstAfbreken + " F4=Zoeken op naam F6=Zoeken op code");

    Form choice(app_.con);
    useScreenColours(app_, choice);
    Field& code = choice.add(0, 28, PADRIGHT(AllTrim(judge_), 4), "@K 9999", Check([this](Field& f) {
        if (tableIsEmpty(app_, kKeurmArea)) return f.refuse(emptyTableText("keurmeesters", "Keurmeesters"));
        // The key is right-aligned in four positions, so "12" is looked up as "  12", while the
        // field itself shows it left-aligned.
        return !f.trimmed().empty() && ZOEKINDBF(app_, kKeurmArea, 2, PADLEFT(f.trimmed(), 4), 1, 1, 28, 4, 27);
    }, "de code van een keurmeester, F4/F6 = zoeken"));
    choice.onSearch(1, [&](int order) {
        std::string target = code.text();
        if (ZOEKOPINDBF(app_, kKeurmArea, "", order, target)) code.value() = PADRIGHT(AllTrim(target), 4);
    });
    bool chosen = false;
    // Testing chosen first prevents another read after a yes. A no returns to the field; Esc or a
    // close request ends the loop with judge_ unchanged.
    while (!chosen && choice.read() && !closeRequested(app_)) {
        // Relies on the field's check having left KEURM on the judge found.
        const WorkArea& keurm = app_.db.area(kKeurmArea);
        KLEUR(app_, 4);
        screen.say(2, 28, PADRIGHT(keurm.text("ADRES"), 27));
        screen.say(3, 28, PADRIGHT(keurm.text("POSTCD"), 27));
        screen.say(4, 28, PADRIGHT(AllTrim(keurm.text("PLAATS")) + " " + AllTrim(keurm.text("LAND")), 27));
        KLEUR(app_, 1);
        chosen = ANTWOORDJANEE(app_, "Is dit de juiste keurmeester", 1);
        // Takes the code as stored in the table, not as typed.
        if (chosen) judge_ = keurm.text("KEURMCD");
    }
    screen.wclose(window);
    screen.setColors(colours);
    if (chosen) {
        // The window is already closed, so this clears the form itself; the row and prize code are
        // reset before EPccDisplay draws.
        screen.clearRect(kFirstLine, 0, kLastLine, 44);
        nRow = kFirstLine;
        cOudEpCd = "^";
        EPccDisplay();
    }
    // Done after Esc as well, because the callers' lines work on EPI in this order.
    if (const Status st = app_.db.select(kEpiArea); st.ok()) {
        if (const Status order = app_.db.current().setOrder(2); !order.ok()) reportReadFailure(app_, order);
    }
    return chosen;
}

}  // namespace zandor
