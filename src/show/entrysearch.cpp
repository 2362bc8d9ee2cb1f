// The search window over the controlling order of CAT.
#include "show/entrysearch.hpp"

#include "platform/forms/read.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/codes.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/showtables.hpp"

namespace zandor {

namespace {

// One line of the search window. `value` must hold text: numberForm takes a std::string out of it,
// and std::get throws on any other type.
struct SearchField {
    std::string label;
    std::string picture;
    Value value;
};

// The number part of a code, right-aligned in `width` places.
std::string numberForm(const Value& v, int width) { return PADLEFT(AllTrim(std::get<std::string>(v)), width); }

}  // namespace

// Fills the window from the current entry, then seeks what was typed. False means Esc or Ctrl-Q:
// the record pointer has not moved, though CAT stays the selected area. True doesn't promise a
// match.
bool TTgaZoekGet(App& app) {
    (void)app.db.select(kCatArea);  // a fixed area number
    WorkArea& cat = app.db.current();
    const int order = cat.order();
    const std::string rascd = cat.text("RASCD");
    const std::string kooi = Left(cat.text("KOOI"), 5);

    std::vector<SearchField> fields;
    switch (order) {
        case 1: fields = {{"Code van de inzender", "@K 99999", AllTrim(cat.text("INZCD"))}}; break;
        // RASCD holds the animal group in its first two characters and the breed in the next four,
        // so "03  12" is offered as "03" and "12".
        case 2: fields = {{"Diergroep", "@K 99", Left(rascd, 2)}, {"Code van het ras", "@K 9999", AllTrim(SubStr(rascd, 3, 4))}}; break;
        case 4: fields = {{"Code van de keurmeester", "@K XXXX", AllTrim(cat.text("KEURMCD"))}}; break;
        case 5: fields = {{"Showgroep", "@K 99", AllTrim(cat.text("SUBSHOWCD"))}, {"Nummer van de kooi", "@K 99999", AllTrim(kooi)}}; break;
        default: fields = {{"Nummer van de kooi", "@K 99999", AllTrim(kooi)}}; break;
    }

    Screen& screen = app.con.screen();
    screen.clearRect(23, 0, 24, 79);
    screen.say(23, 0, Session::cTekstAfbreken);
    const ColorSet colours = screen.colors();
    KLEUR(app, 2);
    // The frame takes two rows besides the fields: two fields give rows 11 to 14.
    const int window = screen.wopen(11, 20, 12 + static_cast<int>(fields.size()), 60, true);
    screen.wbox(Session::cFrames);
    screen.say(-1, 1, EXPAND("Zoeken", 1, '\xC4'));
    GetList getList;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const int row = static_cast<int>(i);
        screen.say(row, 0, PADRIGHT(fields[i].label, 25, '.') + ": ");
        getList.add(Field(row, 27, fields[i].value, fields[i].picture));
    }
    const int key = ZDREAD(app.con, getList);
    // Window and colours are put back before the key is judged, so cancelling restores them too.
    screen.wclose(window);
    screen.setColors(colours);
    if (key == Key::Esc || key == Key::CtrlQ) return false;

    std::string wanted;
    switch (order) {
        case 1: wanted = numberForm(fields[0].value, 5); break;
        // The typed group is turned into its catalogue position before the seek, while the breed
        // is only padded: "12" becomes "  12".
        case 2: wanted = DIERGROEPVOLGORDECAT(app, numberForm(fields[0].value, 2)) + numberForm(fields[1].value, 4); break;
        case 4: wanted = numberForm(fields[0].value, 4); break;
        case 5: wanted = numberForm(fields[0].value, 2); break;
        default: wanted = numberForm(fields[0].value, 5); break;
    }
    // Without a match the last entry in this order becomes the current one.
    if (!cat.seek(wanted)) (void)cat.goBottom();  // a failed read leaves end of file
    return true;
}

}  // namespace zandor
