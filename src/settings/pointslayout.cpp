// The layout of points, predicate and rank while points are typed in, and the bounds that
// tell ranks from points.
#include "settings/screenkit.hpp"
#include "settings/settings.hpp"

namespace zandor {

using namespace settings;

namespace {

// The value of a field as typed, at the field's width (a one-digit rank keeps its blank).
std::string typed(Form& form, int n, int width) {
    return PADRIGHT(Left(std::get<std::string>(form.value(n)), width), width);
}

}  // namespace

void SYSc_bcc(App& app) {
    Screen& screen = app.con.screen();
    auto paintBackground = [&] {
        BEELDSCHERM(app, "Volgorde tijdens invoeren", "Instellingen punten");
        const std::pair<int, const char*> explanation[] = {
            {4, "Bij het invoeren van de punten wordt"},   {5, "het predikaat er in een vaste opmaak"},
            {6, "ernaast gezet. U kunt kiezen uit:"},      {7, "Achter de punten -->  94 ZG1"},
            {8, "                 -->  94 1ZG"},           {9, "Voor de punten   -->  1ZG 94"},
            {10, "                 -->  ZG1 94"},          {12, "Voor het inlezen van een gewoon"},
            {13, "predikaat kunt u hier aangeven tot"},    {14, "hoever de klassering 1e etc. loopt. Dit"},
            {15, "is ter onderscheiding van de punten."},  {16, "Standaard is dit 25."},
            {18, "Bij de puntenkeuring van de pelsdieren"}, {19, "is het minimum aantal punten 86."},
        };
        for (const auto& [row, text] : explanation) screen.say(row, 2, text);
        verticalLine(app, 40, 2, 21);
        screen.say(4, 42, "Predikaat (V)oor of ");
        screen.say(5, 42, PADRIGHT("(A)chter de punten", 29, '.') + ":");
        screen.say(7, 42, "1e etc. (V)oor of");
        screen.say(8, 42, PADRIGHT("(A)chter het predikaat", 29, '.') + ":");
        screen.say(10, 42, PADRIGHT("Maximum klassering 1e etc.", 29, '.') + ":");
        screen.say(12, 42, PADRIGHT("Minimum aantal punten", 29, '.') + ":");
        statusLine(app, Session::cTekstPagedown);
    };
    paintBackground();
    if (!adminGate(app, kWrongPasswordB)) return;

    const std::string now = PADRIGHT(app.show.mm_PuntenOpmaak, 6);
    Form form(app.con);
    useSettingsColours(app, form);
    form.paintScreen = [&](int) { paintBackground(); };
    form.add(5, 76, SubStr(now, 1, 1), "@K !", oneOf("VA"));
    form.add(8, 76, SubStr(now, 2, 1), "@K !", oneOf("VA"));
    const int maxRank = form.add(10, 76, SubStr(now, 3, 2), "@K 99", [](Field& f) {
        return Val(f.text()) > 0 && Val(f.text()) < 60;
    });
    form.add(12, 76, SubStr(now, 5, 2), "@K 99", [&form, maxRank](Field& f) {
        return !Empty(f.text()) && Val(f.text()) > form.number(maxRank);
    });

    while (readForm(form)) {
        if (!adminGate(app, kWrongPasswordA)) return;
        if (!ANTWOORDJANEE(app, "Zijn deze instellingen juist", 2)) continue;
        saveShow(app, [&](ShowSettings& s) {
            s.mm_PuntenOpmaak = typed(form, 1, 1) + typed(form, 2, 1) + typed(form, 3, 2) + typed(form, 4, 2);
        });
        return;
    }
}

}  // namespace zandor
