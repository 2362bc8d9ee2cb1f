// The layout of points, predicate and rank while points are typed in, and the bounds that
// tell ranks from points.
#include "platform/forms/forms.hpp"
#include "platform/text/text.hpp"
#include "platform/zandor/zandor.hpp"
#include "settings/settings.hpp"

namespace zandor {

void SYSc_bcc(App& app) {
    InputScreen screen(app, "Volgorde tijdens invoeren", "Instellingen punten");
    // Column 1: the longest line ends just before the vertical line at column 40.
    screen.explain(1, {{4, "Bij het invoeren van de punten wordt"},   {5, "het predikaat er in een vaste opmaak"},
                       {6, "ernaast gezet. U kunt kiezen uit:"},      {7, "Achter de punten -->  94 ZG1"},
                       {8, "                 -->  94 1ZG"},           {9, "Voor de punten   -->  1ZG 94"},
                       {10, "                 -->  ZG1 94"},          {12, "Voor het inlezen van een gewoon"},
                       {13, "predikaat kunt u hier aangeven tot"},    {14, "hoever de klassering 1e etc. loopt. Dit"},
                       {15, "is ter onderscheiding van de punten."},  {16, "Standaard is dit 25."},
                       {18, "Bij de puntenkeuring van de pelsdieren"}, {19, "is het minimum aantal punten 86."}});
    screen.verticalLine();
    screen.status(Session::cTekstPagedown);
    screen.prompt(4, 42, "Predikaat (V)oor of ");
    screen.prompt(5, 42, "(A)chter de punten", 29);
    screen.prompt(7, 42, "1e etc. (V)oor of");
    screen.prompt(8, 42, "(A)chter het predikaat", 29);
    screen.prompt(10, 42, "Maximum klassering 1e etc.", 29);
    screen.prompt(12, 42, "Minimum aantal punten", 29);

    const std::string now = PADRIGHT(app.show.mm_PuntenOpmaak, 6);
    Field& predicate = screen.field(5, 76, SubStr(now, 1, 1), "@K !", oneOf("VA"));
    Field& rank = screen.field(8, 76, SubStr(now, 2, 1), "@K !", oneOf("VA"));
    Field& maxRank = screen.field(10, 76, SubStr(now, 3, 2), "@K 99", between(1, 59));
    Field& minPoints = screen.field(12, 76, SubStr(now, 5, 2), "@K 99", {[&maxRank](Field& f) {
        return !f.trimmed().empty() && f.number() > maxRank.number();
    }, "meer dan de maximum klassering"});

    screen.paint();
    if (!adminGate(app, kWrongPasswordB)) return;
    while (screen.read()) {
        if (!adminGate(app, kWrongPasswordA)) return;
        if (!confirmed(app, Comes::everyTime, "Zijn deze instellingen juist", 2)) continue;
        // A one-digit rank keeps its blank: the setting is six characters.
        if (storeShowSettings(app, [&](ShowSettings& s) {
            s.mm_PuntenOpmaak = predicate.text() + rank.text() + PADRIGHT(maxRank.text(), 2) + PADRIGHT(minPoints.text(), 2);
        })) return;
        // not saved (the user was told why): the form again, with the values as typed
    }
}

}  // namespace zandor
