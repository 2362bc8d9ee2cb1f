// The search window of the exhibitor and selection browses (VPbZoekGet, VPcaaZoekGet): the
// value to look for in the terms of the order in force, proposed from the current person.
#include "members/exhibitorrecord.hpp"
#include "members/screens.hpp"
#include "platform/console/console.hpp"
#include "platform/forms/checks.hpp"
#include "platform/forms/form.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/screenkit/browsekit.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/app/stamps.hpp"

namespace zandor {

namespace {

// The member-number part of a breeder number: after its first "-", trimmed, padded to 5.
std::string memberNumber(const std::string& breeder) {
    const long dash = At("-", breeder);
    return PadL(AllTrim(dash > 0 ? SubStr(breeder, dash + 1) : breeder), 5);
}

}  // namespace

bool searchPerson(App& app, Browser& browser, int choice) {
    if (screenTypeJustSwitched(browser)) return true;  // F10 switched: no search
    Screen& screen = app.con.screen();
    WorkArea& inz = app.db.area(kInzArea);
    // What is asked: by INZ's own order, or in a temporary order by the choice that made it.
    const int asked = inz.inOrder(kInzByCode)       ? byCode
                      : inz.inOrder(kInzByName)     ? byName
                      : inz.inOrder(kInzByPostcode) ? byPostcode
                                                    : choice;
    screen.clearRect(23, 0, 24, 79);
    screen.say(23, 0, Session::cTekstAfbreken);
    SearchWindow window(app, 11, 24, asked == byCode || asked == byName ? 13 : 14, 55, {}, 1);

    Form form(app.con);
    auto ask = [&](int row, const std::string& label, Value value, const std::string& picture, Check check = {}) {
        screen.say(row, 0, label);
        form.add(row, static_cast<int>(label.size()), std::move(value), picture, std::move(check));
    };
    const std::string nameLabel = "Eerste letters naam : ";
    const std::string name6 = Upper(Left(inz.text("NAAM"), 6));
    switch (asked) {
        case byCode:
            ask(0, "Code van de inzender: ", PADRIGHT(JUSTLEFT(inz.text("INZCD")), 5), "@K! 99999");
            break;
        case byName:
            ask(0, nameLabel, PADRIGHT(name6, 6), "@K! AAAAAA");
            break;
        case byPostcode:
            ask(0, PADRIGHT("Land", 20) + ": ", inz.text("LAND"), "@K! XXX");
            ask(1, PADRIGHT("Postcode", 20) + ": ", PADRIGHT(inz.text("POSTCD"), 7), "@K! XXXXXXX");
            break;
        case byClub:
            ask(0, nameLabel, PADRIGHT(name6, 6), "@K! AAAAAA");
            ask(1, PADRIGHT("Lid (j/n)", 20) + ": ", Session::ja, "@K! A", yesNo());
            break;
        case byDate:
            ask(0, "Datum : ", CODETODATUM(inz.text("CHECKIN")), "@D");
            break;
        case byBreeder1:
        case byBreeder2: {
            const std::string breeder = inz.text(choice == byBreeder1 ? "BONDSNR1" : "BONDSNR2");
            ask(0, std::string("Kaart ") + (choice == byBreeder1 ? "KLN" : "NBS") + ": ", PADRIGHT(memberNumber(breeder), 9),
                "@K XXXXXXXXX");
            break;
        }
    }
    // Nothing to ask (the club order): the browse starts at the top, and a browse left with
    // Esc or the close request ends here.
    const int last = app.con.keyboard().lastKey();
    bool read = last != Key::Esc && last != Key::CtrlQ && !app.con.keyboard().closeRequested();
    if (form.fieldCount() > 0) {
        screen.setCursor(CursorShape::Normal);
        read = form.read();
        screen.setCursor(CursorShape::Off);
    }
    window.close();
    if (!read) return false;

    auto text = [&form](int n) { return form.fieldCount() >= n ? form.field(n).text() : std::string(); };
    std::string wanted;
    switch (asked) {
        case byCode: wanted = JUSTRIGHT(text(1)); break;
        case byName: wanted = AllTrim(text(1)); break;
        case byPostcode: wanted = text(1) + text(2); break;
        case byClub: wanted = std::string(text(2) == Session::ja ? "0" : "1") + text(1); break;
        case byDate: wanted = DATUMTOCODE(form.field(1).date()); break;
        case byBreeder1:
        case byBreeder2: {
            const std::string typed = AllTrim(text(1));
            wanted = typed.size() < 5 ? PadL(typed, 5) : typed;
            break;
        }
        default:
            break;
    }
    if (wanted.empty()) (void)inz.goTop();  // a failed read leaves end of file
    else seekOrOneBefore(app, inz, wanted);
    return true;
}


}  // namespace zandor
