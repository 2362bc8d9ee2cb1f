// "Aantallen per ras (kooienlijst 1)": per show group and animal group the runs of entries
// whose breeds need one cage size, each a line with its first and last cage and breed, the
// size and the count; totals per animal group, per show group and of the whole selection.
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/counts/counts.hpp"
#include "show/countlists/countlists.hpp"
#include "show/countlists/countlists_run.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

namespace {

class CompressedCageList : public CountListWalk {
public:
    using CountListWalk::CountListWalk;

    bool walk() {
        int total = 0;
        if (!showGroups(total)) return false;
        return total == 0 || write(p.rtf_regel + totalLine("Totaal", "JJNJ", 5, total));
    }

private:
    std::string totalLine(const std::string& label, const std::string& flags, int tabs, int count) const {
        std::string text = p.rtf_begin + RTFOPMAAK(r.r_tekst + flags) + RTFCONVERT(label);
        for (int t = 0; t < tabs; ++t) text += p.rtf_tab;
        return text + std::to_string(count) + p.rtf_eind + p.rtf_regel;
    }
    // The breed name of the current entry in the width of its column.
    std::string breedName() { return AllTrim(PADRIGHT(RASNAAM(app), 26)); }

    std::string showGroupTotal(const std::string& caption, int count) const override {
        return totalLine("Totaal " + Lower(caption), "JJNN", 4, count);
    }

    bool animalGroup(const std::string& showGroup, int& showCount) override {
        const std::string group = Left(field("RASCD"), 2);
        const std::string name = AllTrim(GROEP(app, group, 3));
        if (stop()) return false;
        if (!write(heading("Diergroep: " + name))) return false;
        int count = 0;
        const auto inGroup = [&] {
            return more() && field("SUBSHOWCD") == showGroup && Left(field("RASCD"), 2) == group;
        };
        while (inGroup()) {
            const std::string cageSize = related(kRasArea, "KOOIMAAT");
            std::string text = p.rtf_begin + RTFOPMAAK(r.r_tekst) + RTFCONVERT(AllTrim(field("KOOI"))) + p.rtf_tab +
                               RTFCONVERT(breedName()) + p.rtf_tab;
            std::string lastCage, lastBreed;
            int run = 0;
            while (inGroup() && related(kRasArea, "KOOIMAAT") == cageSize) {
                if (stop()) return false;
                ++run;
                progress.line([&] { return name + " " + field("KOOI") + " " + related(kRasArea, "RAS"); });
                lastCage = AllTrim(field("KOOI"));
                lastBreed = breedName();
                if (!next()) return false;
            }
            count += run;
            text += RTFCONVERT(lastCage) + p.rtf_tab + RTFCONVERT(lastBreed) + p.rtf_tab +
                    RTFCONVERT(AllTrim(cageSize)) + p.rtf_tab + std::to_string(run) + p.rtf_eind;
            if (!write(text)) return false;
        }
        if (!readOk()) return false;
        showCount += count;
        return write(p.rtf_regel + totalLine("Totaal " + Lower(name), "JJNN", 4, count));
    }
};

}  // namespace

void TTbed(App& app) {
    BEELDSCHERM(app, "Aantallen per ras", "Inschrijvingen");
    if (!TTbeGetMenuShowGroep(app)) {
        DBUNLOCKALL(app);
        return;
    }
    relateEntry(app, {kRasArea, kVarieteitArea});
    RtfRun out;
    if (!openCountList(app, out, "Kooienlijst - Kooienlijst 1 gecomprimeerd")) return;
    const RtfPieces& p = app.rtf;
    const RtfSettings& r = app.user.r;
    const std::string tabs =
        paragraphFormat({.tabs = {leftTab(0), leftTab(992), leftTab(4108), leftTab(5100), leftTab(7933), rightTab(9781)}});
    const std::string heading =
        tabs + paragraphOf(p, r.r_kop, "Kooienlijst 1 d.d. " + DTOC(app.clock.today())) + showLine(app) + p.rtf_regel +
        p.rtf_begin + RTFOPMAAK(r.r_TekstSmall + "JNNN") +
        tabbed(p, {"Kooi", "Vanaf ras", "Kooi", "Tot en met ras", "Kooimaat", "Aantal"}) + p.rtf_eind + p.rtf_regel;
    const PageSetup page{.marginLeft = 1134, .marginRight = 850, .marginTop = 567, .marginBottom = 567};
    CompressedCageList walk(app, out);
    const bool started = startCountList(app, out, page, heading, tabs);
    walk.finish(started && walk.start() && walk.walk());
}

}  // namespace zandor
