// The search window of the exhibitor and selection browses (VPbZoekGet, VPcaaZoekGet): the
// value to look for in the terms of the order in force, proposed from the current person.
#include "members/exhibitorrecord.hpp"
#include "members/screens.hpp"
#include "platform/console/console.hpp"
#include "platform/forms/read.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/frame.hpp"
#include "platform/zandor/session.hpp"
#include "platform/zandor/stamps.hpp"

namespace zandor {

namespace {

// The member-number part of a breeder number: after its first "-", trimmed, padded to 5.
std::string memberNumber(const std::string& breeder) {
    const long dash = At("-", breeder);
    return PadL(AllTrim(dash > 0 ? SubStr(breeder, dash + 1) : breeder), 5);
}

}  // namespace

bool searchPerson(App& app, Browser& browser, int choice) {
    if (browser.nBrowseScrTypeOud != browser.nBrowseScrType) {  // F10 switched: no search
        browser.nBrowseScrTypeOud = browser.nBrowseScrType;
        return true;
    }
    Screen& screen = app.con.screen();
    WorkArea& inz = app.db.area(kInzArea);
    const int order = inz.order();
    screen.clearRect(23, 0, 24, 79);
    screen.say(23, 0, Session::cTekstAfbreken);
    const ColorSet colours = screen.colors();
    KLEUR(app, 2);
    const int window = screen.wopen(11, 24, order > 2 ? 14 : 13, 55, true);
    screen.wbox(Session::cFrames);
    screen.say(-1, 1, EXPAND("Zoeken", 1, '\xC4'));

    Value first;
    Value second;
    GetList getList;
    auto ask = [&](int row, const std::string& label, Value& value, const std::string& picture, Validator valid = {}) {
        screen.say(row, 0, label);
        getList.add(Field(row, static_cast<int>(label.size()), value, picture, std::move(valid)));
    };
    const std::string nameLabel = "Eerste letters naam : ";
    const std::string name6 = Upper(Left(inz.text("NAAM"), 6));
    switch (order == 4 ? choice : order) {
        case byCode:
            first = PADRIGHT(JUSTLEFT(inz.text("INZCD")), 5);
            ask(0, "Code van de inzender: ", first, "@K! 99999");
            break;
        case byName:
            first = PADRIGHT(name6, 6);
            ask(0, nameLabel, first, "@K! AAAAAA");
            break;
        case byPostcode:
            first = inz.text("LAND");
            second = PADRIGHT(inz.text("POSTCD"), 7);
            ask(0, PADRIGHT("Land", 20) + ": ", first, "@K! XXX");
            ask(1, PADRIGHT("Postcode", 20) + ": ", second, "@K! XXXXXXX");
            break;
        case byClub:
            first = PADRIGHT(name6, 6);
            second = Session::ja;
            ask(0, nameLabel, first, "@K! AAAAAA");
            ask(1, PADRIGHT("Lid (j/n)", 20) + ": ", second, "@K! A",
                [](Field& f) { return f.text() == "J" || f.text() == "N"; });
            break;
        case byDate:
            first = CODETODATUM(inz.text("CHECKIN"));
            ask(0, "Datum : ", first, "@D");
            break;
        case byBreeder1:
        case byBreeder2: {
            const std::string breeder = inz.text(choice == byBreeder1 ? "BONDSNR1" : "BONDSNR2");
            first = PADRIGHT(memberNumber(breeder), 9);
            ask(0, std::string("Kaart ") + (choice == byBreeder1 ? "KLN" : "NBS") + ": ", first, "@K XXXXXXXXX");
            break;
        }
    }
    int key = app.con.keyboard().lastKey();  // nothing to ask: the browse starts at the top
    if (!getList.empty()) {
        screen.setCursor(CursorShape::Normal);
        key = ZDREAD(app.con, getList);
        screen.setCursor(CursorShape::Off);
    }
    screen.wclose(window);
    screen.setColors(colours);
    if (key == Key::Esc || key == Key::CtrlQ) return false;

    auto text = [](const Value& v) { return std::holds_alternative<std::string>(v) ? std::get<std::string>(v) : std::string(); };
    std::string wanted;
    switch (order == 4 ? choice : order) {
        case byCode: wanted = JUSTRIGHT(text(first)); break;
        case byName: wanted = AllTrim(text(first)); break;
        case byPostcode: wanted = text(first) + text(second); break;
        case byClub: wanted = std::string(text(second) == Session::ja ? "0" : "1") + text(first); break;
        case byDate: wanted = DATUMTOCODE(std::get<Date>(first)); break;
        case byBreeder1:
        case byBreeder2: {
            const std::string typed = AllTrim(text(first));
            wanted = typed.size() < 5 ? PadL(typed, 5) : typed;
            break;
        }
        default:
            break;
    }
    if (wanted.empty()) (void)inz.goTop();  // a failed read leaves end of file
    else if (!inz.seek(wanted)) (void)inz.goBottom();  // a failed read leaves end of file
    return true;
}


}  // namespace zandor
