// "Verkorte lijst aantallen (kooienlijst 2)": per cage size the number of single entries and
// of the entries of up to six classes that need cages of their own (trios, pairs, ...), for
// the whole show or per animal group; on request a list of the runs of entries of
// one cage size per show group and animal group, as in cage list 1.
#include <array>

#include "platform/forms/checks.hpp"
#include "platform/forms/forms.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/counts/counts.hpp"
#include "show/countlists/countlists.hpp"
#include "show/countlists/countlists_run.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

int cageListColumn(std::string_view klaskort, const CageListColumns& columns) {
    const std::string shortName = AllTrim(klaskort);
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const std::string abbreviation = AllTrim(columns[c]);
        if (!abbreviation.empty() && shortName.compare(0, abbreviation.size(), abbreviation) == 0)
            return static_cast<int>(c) + 1;
    }
    return 0;
}

namespace {

// Single entries, the six count columns and the row total.
using CageCounts = std::array<int, 8>;

class CageSizeList : public CageRunWalk {
public:
    CageSizeList(App& app, RtfRun& out, const CageListColumns& columns, bool perGroup)
        : CageRunWalk(app, out), columns_(columns), perGroup_(perGroup) {}

    // The counts per cage size, in the order of the animal group and the cage size.
    bool counts() {
        CageCounts all{};
        while (more()) {
            const std::string group = Left(field("RASCD"), 2);
            const std::string name = AllTrim(GROEP(app, group, 3));
            if (perGroup_ && !write(heading("Diergroep: " + name))) return false;
            CageCounts groupCounts{};
            const auto inGroup = [&] { return more() && (!perGroup_ || Left(field("RASCD"), 2) == group); };
            while (inGroup()) {
                const std::string cageSize = related(kRasArea, "KOOIMAAT");
                CageCounts row{};
                while (inGroup() && related(kRasArea, "KOOIMAAT") == cageSize) {
                    if (stop()) return false;
                    progress.line([&] { return cageSize + "  " + related(kRasArea, "RAS"); });
                    ++row[static_cast<std::size_t>(
                        cageListColumn(related(kKlasArea, "KLASKORT"), columns_))];
                    if (!next()) return false;
                }
                if (!readOk()) return false;
                std::string text = p.rtf_begin + RTFOPMAAK(r.r_tekst) + RTFCONVERT(AllTrim(cageSize));
                for (std::size_t c = 0; c < 7; ++c) {
                    row[7] += row[c];
                    text += p.rtf_tab + std::to_string(row[c]);
                }
                text += p.rtf_tab + std::to_string(row[7]) + p.rtf_eind;
                for (std::size_t c = 0; c < row.size(); ++c) {
                    groupCounts[c] += row[c];
                    all[c] += row[c];
                }
                if (!write(text)) return false;
            }
            if (!readOk()) return false;
            if (perGroup_ && !write(p.rtf_regel + countsLine("Subtotaal", groupCounts))) return false;
        }
        if (!readOk()) return false;
        if (all[7] == 0) return true;  // nothing counted: no total and no hints
        return write(p.rtf_regel + countsLine("Totaal", all)) &&
               write(p.rtf_regel + p.rtf_begin + RTFOPMAAK(r.r_tekst + "NJNN") +
                     RTFCONVERT("Reserveer meer kooien voor het verspringen tussen diergroepen, het door laten lopen "
                                "van een bepaalde kooimaat etc. ") +
                     RTFCONVERT("Deze Wordbestanden kunt u met kopie\x89ren en plakken in Excel(kolommen) plaatsen "
                                "voor meer rekenwerk.") +
                     p.rtf_eind + p.rtf_regel + p.rtf_regel + p.rtf_begin + RTFOPMAAK(r.r_tekst + "JNNN") +
                     RTFCONVERT(AllTrim(columns_[0]) + ", " + AllTrim(columns_[1]) +
                                " etc. hebben een andere kooimaat!") +
                     p.rtf_eind + p.rtf_regel);
    }

    // The list of cage runs after the counts: a new section with its page header `start`, and the
    // runs of the show groups from the first entry on. The document ends with them: a section
    // break after them would print an empty page holding only the page header.
    bool cageRuns(const std::string& start) { return write(start) && this->start() && walk(); }

private:
    std::string countsLine(const std::string& label, const CageCounts& counts) const {
        std::string text = p.rtf_begin + RTFOPMAAK(r.r_tekst + "JJNN") + RTFCONVERT(label);
        for (const int n : counts) text += p.rtf_tab + std::to_string(n);
        return text + p.rtf_eind + p.rtf_regel;
    }

    // The list of cage runs: the show group's code before its label, its total by its name.
    std::string showGroupHeading(const std::string&) const override {
        return p.rtf_regel + p.rtf_begin + RTFOPMAAK(r.r_subkop) + RTFCONVERT(AllTrim(field("SUBSHOWCD"))) + " " +
               RTFCONVERT("Showgroep: " + showGroupName) + p.rtf_eindkp + p.rtf_regelkp;
    }
    std::string showGroupTotal(const std::string&, int count) const override {
        return totalLine("Totaal showgroep " + Lower(showGroupName), "JJNN", count);
    }

    const CageListColumns& columns_;
    bool perGroup_;
};

const char* const kColumnLabels[] = {"Telkolom 1 van klasse", "Telkolom 2 van klasse", "Telkolom 3 van klasse",
                                     "Telkolom 4 van klasse", "Telkolom 5 van klasse", "Telkolom 6 van klasse"};

}  // namespace

void TTbee(App& app) {
    WorkArea& cat = app.db.area(kCatArea);
    relateEntry(app, {kRasArea, kVarieteitArea, kKlasArea});
    BEELDSCHERM(app, "Totalen per kooi", "Inschrijvingen");

    std::string mode = "A", cageRuns = Session::ja;
    CageListColumns columns = {"TRIO   ", "TOOM   ", "PAAR   ", "K      ", "VOL    ", Space(7)};
    Form form(app.con);
    form.text(4, 5, "Er wordt geselecteerd op de gebruikte afkorting. Alles wat niet");
    form.text(5, 5, "onder de opgegeven selectie valt, wordt als enkel nummer geteld.");
    form.label(8, 5, "Totaal van (A)lles of gesplitst per (D)iergroep", 60);
    form.add(8, 70, &mode, "!", oneOf("AD"));
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const int row = 9 + static_cast<int>(c);
        form.label(row, 5, kColumnLabels[c], 60);
        form.add(row, 70, &columns[c], "@K !!!!!!!", c < 3 ? notEmpty() : Check{});
    }
    form.label(15, 5, "Specificatie afdrukken (j/n)", 60);
    form.add(15, 70, &cageRuns, "!", yesNo());
    form.text(20, 5, "K staat voor koppels.");
    form.hint(Session::cTekstPagedown);
    // Follows the form's PgDn.
    form.confirm = [&app] { return ANTWOORDJANEE(app, Comes::everyTime, "Zijn deze gegevens juist", 1); };
    if (!form.run()) return;

    const bool withCageRuns = cageRuns == Session::ja;
    const bool cagesGiven =
        // Only when "Specificatie afdrukken" is J.
        withCageRuns && ANTWOORDJANEE(app, Comes::sometimes, "Heeft U de kooinummers toegekend",
                                           app.show.mm_KooiNummerToegekend == Session::ja ? 1 : 2);

    RtfRun out;
    if (!openCountList(app, out, "Kooienlijst - Kooienlijst 2 per kooimaat en specificatie")) return;
    if (!useTemporaryOrder(app, 38, "per kooimaat")) {
        out.abandon();
        return;
    }

    const RtfPieces& p = app.rtf;
    const RtfSettings& r = app.user.r;
    TabStops countTabs;
    for (int at = 1984; at <= 9922; at += 1134) countTabs.push_back(rightTab(at));
    const std::string tabs = paragraphFormat({.tabs = countTabs});
    std::string heads = "Kooimaat" + p.rtf_tab + "ENKEL";
    for (const std::string& c : columns) heads += p.rtf_tab + (Empty(c) ? std::string("NVT") : RTFCONVERT(AllTrim(c)));
    const std::string heading = tabs + paragraphOf(p, r.r_kop, "Kooienlijst 2 d.d. " + DTOC(app.clock.today())) +
                                showLine(app) + p.rtf_regel + p.rtf_begin + RTFOPMAAK(r.r_tekst + "JJNN") + heads +
                                p.rtf_tab + "TOTAAL" + p.rtf_eind + p.rtf_regel;
    const PageSetup page{.marginLeft = 1134, .marginRight = 567, .marginTop = 567, .marginBottom = 567,
                         .headerDistance = 567};
    CageSizeList walk(app, out, columns, mode == "D");
    if (!startCountList(app, out, page, heading, tabs) || !walk.start() || !walk.counts()) {
        walk.finish(false);
        return;
    }
    if (withCageRuns) {
        const std::string cageRunsTabs = cageRunTabs();
        const std::string cageRunsHeading =
            cageRunsTabs + paragraphOf(p, r.r_kop, "Kooienlijst 2 (specificatie) d.d. " + DTOC(app.clock.today())) +
            showLine(app) + p.rtf_regel + p.rtf_begin + RTFOPMAAK(r.r_TekstSmall + "JNNN") +
            tabbed(p, {"Kooi", "Vanaf ras", "Kooi", "Tot en met ras", "Kooimaat", "Aantal"}) + p.rtf_eind + p.rtf_regel;
        // Cage numbers given: within a show group in cage order, else by class (the temporary
        // orders of the menu).
        const Status runsOrder = cat.setOrder(tempOrderName(cagesGiven ? 2 : 1));
        if (!runsOrder.ok()) {
            out.abandon();
            tellFault(app, runsOrder, Situation::doing({}));
            return;
        }
        if (!walk.cageRuns(newSection() + sectionFormat({.headerDistance = 567, .endnotesHere = true}) + pageHeader(cageRunsHeading) + cageRunsTabs)) {
            walk.finish(false);
            return;
        }
    }
    walk.finish(true);
}

}  // namespace zandor
