// "Controlelijst invoer in totalen": after the winners were entered, a line per prize code
// (per animal group and money flag) with how many of its rows the show hands out or not and
// how many are filled in or not, and the totals; to check the input against the lists.
#include <array>
#include <optional>

#include "honourprizes/basefile/basefile.hpp"
#include "honourprizes/lists/prizelists.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

// The counts of a line: handed out by the show (Ja, Nee), filled in (Ja, Nee). Only the rows
// the judges may award count.
struct EnteredCounts {
    // By index: 0 handed out, 1 not handed out, 2 filled in, 3 not filled in. write() prints them
    // in this sequence, so it must match the "Ja"/"Nee" titles in head().
    std::array<int, 4> n{};

    // A counted row adds one to either index 2 or 3, but to 0 or 1 only if UITKEREN holds exactly
    // yes or no. Three rows, two handed out of which one is awarded, and one neither handed out
    // nor awarded, give {2, 1, 1, 2}. A line whose rows may not be awarded stays at four zeros.
    void count(const WorkArea& epi) {
        if (epi.text("TOEKEN") != Session::ja) return;
        const std::string handOut = epi.text("UITKEREN");
        n[0] += handOut == Session::ja;
        n[1] += handOut == Session::nee;
        n[isAwarded(epi) ? 2 : 3] += 1;
    }
};

// Condenses an opened run into one line per key: neighbouring rows with the same lineKey() are
// counted together. The run and the optional group list are held by reference and must outlive the
// writer.
class ControlWriter {
public:
    ControlWriter(AwardedListRun& run, bool byGroup, const std::optional<std::string>& groups)
        : run_(run), app_(run.app()), p_(run.p()), r_(app_.user.r), byGroup_(byGroup), groups_(groups) {}

    // The outer loop makes one line a turn and the inner loop moves the run through that line's
    // rows. Headings and line start therefore come from the first row of a key. A failure or a
    // stop request returns without the totals.
    void write() {
        if (!run_.write(head())) return;
        WorkArea& epi = run_.epi();
        EnteredCounts total;
        while (!run_.atEnd()) {
            if (run_.stopRequested("aantallen EP")) return;
            run_.progress([&epi] { return JUSTLEFT(epi.text("EPCD")) + " " + epi.text("NAAM"); });
            // Headings belong to the order by group only. In the order by code the group may
            // change with every line, and the kind and group columns of the line itself tell it.
            if (byGroup_ && epi.text("GROEPCD") != group_) {
                group_ = epi.text("GROEPCD");
                if (!run_.write(p_.rtf_regel + p_.rtf_begin + RTFOPMAAK(r_.r_tekst + "JNJN") +
                                RTFCONVERT(AllTrim(GROEP(app_, group_, 3))) + p_.rtf_eind))
                    return;
            }
            // Must be taken before the inner loop: after that the run stands on the first row of
            // the next line, or at the end.
            std::string line = lineStart();
            const std::string key = lineKey();
            EnteredCounts counts;
            // The end is tested before the key is read. The first row always matches, as the key
            // was just taken from it, so each turn of the outer loop moves the run at least one
            // row. Rows with one key must be adjacent, or the prize would get several lines.
            while (!run_.atEnd() && lineKey() == key) {
                counts.count(epi);
                if (!run_.next()) return;
            }
            // A zero is printed as a dash: {2, 1, 0, 3} becomes 2, 1, -, 3.
            for (int c : counts.n) line += p_.rtf_tab + (c > 0 ? std::to_string(c) : "-");
            line += p_.rtf_tab + "-" + p_.rtf_tab + "-" + p_.rtf_eind;  // choice prizes: not counted
            // Adding whole lines keeps the totals equal to the sum of the lines above them.
            for (std::size_t i = 0; i < total.n.size(); ++i) total.n[i] += counts.n[i];
            if (!run_.write(line)) return;
        }
        run_.finish(totals(total));
    }

private:
    // The money flag is part of the key, so one prize code within one animal group gets two lines
    // when some of its rows are money prizes and others are not.
    std::string lineKey() const {
        const WorkArea& epi = run_.epi();
        return epi.text("EPCD") + epi.text("GROEPCD") + epi.text("GELD");
    }

    // Sets three groups of tab stops: one for the upper titles, one for the lower titles, and
    // last, outside the page header, the twelve for the lines. Those twelve match the tabs of a
    // line: six in lineStart(), four before the counts and two before the closing dashes. A column
    // added or removed must change both sides.
    std::string head() const {
        const PageSetup page{.landscape = true, .footnotes = false};
        std::string selection = RTFCONVERT(showNameWithYear(app_.show)) + " " +
                                DTOC(app_.clock.today());
        // The groups are named in the page header only when the list was limited to them.
        if (groups_) selection += RTFCONVERT(" / Selectie Groep(en) " + *groups_);
        const std::string bold = r_.r_TekstSmall + "JNNN";
        return documentHeader(p_, r_, pageSetupString(page), true) +
               // "Uitreiken TT", "Ingevuld" and "Keuzeprijs" each end over the last of their two
               // columns of counts: from a left tab "Uitreiken TT" ran into "Ingevuld".
               pageHeader(paragraphFormat({.tabs = {leftTab(850), leftTab(2267), leftTab(7650), leftTab(10767),
                                                    rightTab(13033), rightTab(14167), rightTab(15300)}}) +
                          p_.rtf_begin + RTFOPMAAK(r_.r_koplijsten) + "Controlelijst ingevoerde ereprijzen" +
                          p_.rtf_eind + p_.rtf_begin + RTFOPMAAK(r_.r_TekstSmall) + selection + p_.rtf_eind +
                          p_.rtf_begin + RTFOPMAAK(bold) +
                          tabbed(p_, {"Code", "Soort/groep", "Omschrijving", "Prijs", "Geld/bedrag", "Uitreiken TT",
                                      "Ingevuld", "Keuzeprijs"}) +
                          p_.rtf_eind +
                          paragraphFormat({.tabs = {leftTab(850), rightTab(12467), rightTab(13033), rightTab(13600),
                                                    rightTab(14167), rightTab(14733), rightTab(15300)}}) +
                          p_.rtf_begin + RTFOPMAAK(r_.r_TekstSmall + "JNJN") +
                          tabbed(p_, {"", "(als vermeld bij eerst voorkomende regel van deze EPcode)", "Ja", "Nee",
                                      "Ja", "Nee", "Geld", "Nat."}) +
                          p_.rtf_eind) +
               paragraphFormat({.tabs = {leftTab(850), leftTab(1700), leftTab(2267), leftTab(7650), leftTab(10767),
                                         rightTab(11758), rightTab(12467), rightTab(13033), rightTab(13600),
                                         rightTab(14167), rightTab(14733), rightTab(15300)}});
    }

    // The line of the rows that follow, up to its counts, from the first of them.
    std::string lineStart() const {
        // Leaves the paragraph open; write() adds the counts and closes it. Description, value and
        // amount are those of the first row, even if later rows with the same key differ.
        const WorkArea& epi = run_.epi();
        const bool money = epi.text("GELD") == Session::ja;
        // Without money the flag and amount cells stay empty but keep their tabs, otherwise the
        // counts would shift left under the wrong titles.
        return p_.rtf_begin + RTFOPMAAK(r_.r_TekstSmall) + RTFCONVERT(AllTrim(epi.text("EPCD"))) + p_.rtf_tab +
               RTFCONVERT(AllTrim(EPCODE(app_, epi.text("EPSOORT"), 3))) + p_.rtf_tab +
               RTFCONVERT(AllTrim(GROEP(app_, epi.text("GROEPCD"), 4))) + p_.rtf_tab +
               RTFCONVERT(AllTrim(epi.text("NAAM"))) + p_.rtf_tab + RTFCONVERT(AllTrim(epi.text("WAARDE"))) +
               p_.rtf_tab + (money ? "G" : "") + p_.rtf_tab + (money ? epi.money("BEDRAG").toString(2) : "");
    }

    // Two staggered lines, so that wide totals do not touch: the "Ja" counts on the first, the
    // "Nee" counts on the second, with a double tab skipping the other's column. For {2, 1, 1, 2}
    // the first line shows 3 pieces, 2 and 1, the second 1 and 2. The number of pieces is the
    // handed-out and not-handed-out rows together.
    std::string totals(const EnteredCounts& t) const {
        const std::string bold = r_.r_TekstSmall + "JNNN";
        const auto n = [](int v) { return std::to_string(v); };
        return paragraphFormat({.tabs = {rightTab(12467), rightTab(13033), rightTab(13600), rightTab(14167)}}) +
               p_.rtf_regel + p_.rtf_begin + RTFOPMAAK(bold) + "Totaal   (" + n(t.n[0] + t.n[1]) + " stuks EP)" +
               p_.rtf_tab + n(t.n[0]) + p_.rtf_tab + p_.rtf_tab + n(t.n[2]) + p_.rtf_eind + p_.rtf_begin +
               RTFOPMAAK(bold) + p_.rtf_tab + p_.rtf_tab + n(t.n[1]) + p_.rtf_tab + p_.rtf_tab + n(t.n[3]) +
               p_.rtf_eind + p_.rtf_begin + RTFOPMAAK(r_.r_TekstVerrySmall + "NJNN") +
               "Indien bij een prijs geen aantallen zijn ingevuld, is dat een prijs die voor de keurmeester op niet "
               "toekennen is gezet." +
               p_.rtf_eind + p_.rtf_enddoc;
    }

    AwardedListRun& run_;
    App& app_;
    const RtfPieces& p_;
    const RtfSettings& r_;
    const bool byGroup_;
    const std::optional<std::string>& groups_;
    std::string group_ = "^";  // no group is coded so: the first row gets a heading
};

}  // namespace

void EPeg(App& app) {
    if (!setPrizeTableOrder(app, kEpiArea, kEpiByCode)) return;
    InputScreen screen(app, "Controle aantallen", "Verwerken toegekende prijzen");
    screen.explain(5, {{8, "In volgorde van:"}});
    screen.status(Session::cTekstPagedown);
    screen.prompt(9, 5, "(C)ode ereprijs of (E)P-diergroep en code ereprijs", 55);
    Field& order = screen.field(9, 63, std::string("C"), "@!", oneOf("CES"));
    Field& which = allOrSomeGroupsField(screen, 10, 55, 63);
    screen.prompt(12, 5, "Enkele diergroepen (L=leeg):");
    Field& groups = animalGroupListField(screen, 13, 5);
    groups.readOnlyWhen([&which] { return which.text() == "E"; });
    screen.form().confirm = [&app] { return confirmed(app, Comes::everyTime, "Zijn deze gegevens juist", 1); };
    if (!screen.form().run()) return;

    // One flag picks both the order of the run and the headings in ControlWriter. They must agree:
    // group headings over the order by code would repeat at each change of group.
    const bool byGroup = order.text() == "E";
    const std::optional<std::string> list =
        which.text() == "E" ? std::optional(cleanedGroupList(groups)) : std::nullopt;
    AwardedListRun run(app, "EP Controlelijst na invoeren EP");
    // The rows without a winner must come along too, since they are what the "Nee" column under
    // "Ingevuld" counts.
    if (!run.open(byGroup ? kEpiTempByGroupCodeMoney : kEpiTempByCodeGroupMoney, selectionFilter({.awardedOnly = false, .groups = list}))) return;
    ControlWriter(run, byGroup, list).write();
}

}  // namespace zandor
