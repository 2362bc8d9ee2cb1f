// "Ereprijslijsten voor de keurmeester": per judge and show group a section of the document
// with the prizes given to him, by kind and animal group. Behind a prize he awards himself he
// writes the winning cage; a prize decided in consultation names the other judges, and a judge
// who does not fill it in himself is told so at the end of his section.
#include <optional>
#include <utility>

#include "honourprizes/basefile/basefile.hpp"
#include "honourprizes/lists/preparationlists.hpp"
#include "honourprizes/lists/prizelists.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/showtables.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

constexpr int kJudgeShowGroupKindGroupCode = 54;  // the temporary order of the lists

// The lines of the list: a line and a half apart.
std::string listFormat(TabStops tabs) { return paragraphFormat({.lineSpacing = 360, .tabs = std::move(tabs)}); }
std::string prizeTabs() {
    return listFormat({leftTab(0), leftTab(1417), leftTab(2267), leftTab(7933), rightTab(9917)});
}

// The name of the judge with `code` in reading order; nothing when KEURM does not hold him.
// KEURM is left on the record it stood on.
std::optional<std::string> judgeName(App& app, const std::string& code) {
    WorkArea& keurm = app.db.area(kKeurmArea);
    const std::uint32_t before = keurm.recNo();
    const std::string name = relatedFieldText(app, kKeurmArea, kCodeOrder, "KEURMCD", code, "NAAM");
    if (keurm.recNo() != before)
        if (const Status s = keurm.goTo(before); !s.ok()) reportReadFailure(app, s);
    if (Empty(name)) return std::nullopt;
    return AllTrim(NAAMNORMAAL(name));
}

class JudgeLists {
public:
    JudgeLists(App& app, RtfRun& run)
        : app_(app), p_(app.rtf), r_(app.user.r), run_(run), epi_(app.db.area(kEpiArea)),
          progress_(app, "aanmaken ereprijslijsten") {}
    // The whole document; false when it was not finished (broken off, or a write or read
    // failed, told by the close).
    bool write();

private:
    bool sameAs(const std::string& judge, const std::string& showGroup) const {
        return !epi_.eof() && epi_.text("KEURMCD") == judge && epi_.text("SUBSHOWCD") == showGroup;
    }
    bool section();
    std::string sectionHeader() const;
    std::string subheading() const;
    std::string prizeLine();
    std::string consultationJudges() const;
    std::string consultationNote() const;

    App& app_;
    const RtfPieces& p_;
    const RtfSettings& r_;
    RtfRun& run_;
    WorkArea& epi_;
    RunProgress progress_;
    Status read_;
    int sections_ = 0;
    bool notFilledInHere_ = false;  // a prize of the section is filled in by another judge
};

bool JudgeLists::write() {
    const std::string page = pageSetupString(
        {.marginLeft = 849, .marginRight = 902, .marginTop = 1416, .hyphenationZone = 673});
    if (!run_.RTFWRITE(documentHeader(p_, r_, page))) return false;
    read_ = epi_.goTop();
    while (read_.ok() && !epi_.eof())
        if (!section()) return false;
    if (!read_.ok()) {
        reportReadFailure(app_, read_);
        return false;
    }
    return run_.RTFWRITE(p_.rtf_enddoc);
}

// The rows of one judge in one show group.
bool JudgeLists::section() {
    const std::string judge = epi_.text("KEURMCD");
    const std::string showGroup = epi_.text("SUBSHOWCD");
    const std::string start = sections_++ > 0 ? sectionBreak(true) : "";
    if (!run_.RTFWRITE(start + sectionHeader())) return false;
    while (read_.ok() && sameAs(judge, showGroup)) {
        const std::string kindAndGroup = epi_.text("EPSOORT") + epi_.text("GROEPCD");
        if (!run_.RTFWRITE(subheading())) return false;
        while (read_.ok() && sameAs(judge, showGroup) && epi_.text("EPSOORT") + epi_.text("GROEPCD") == kindAndGroup) {
            if (progress_.stopRequested()) {
                finishBrokenOff(app_, run_, "de prijzen");  // ended whole, and told
                return false;
            }
            progress_.line([&] { return judgeName(app_, judge).value_or("") + " Prijs: " + epi_.text("EPCD"); });
            if (!run_.RTFWRITE(prizeLine())) return false;
            read_ = epi_.skip(1);
        }
    }
    if (!notFilledInHere_) return true;
    notFilledInHere_ = false;
    return run_.RTFWRITE(consultationNote());
}

// Repeated on every page of the section, whose pages are numbered from 1.
std::string JudgeLists::sectionHeader() const {
    const std::string code = epi_.text("KEURMCD");
    const std::string showGroup = epi_.text("SUBSHOWCD");
    std::string show = showNameWithYear(app_.show);
    if (!Empty(showGroup))
        show += " / " + AllTrim(relatedFieldText(app_, kSubshowArea, kCodeOrder, "SUBSHOWCD", showGroup, "NAAM"));
    return pageHeader(paragraphFormat({.tabs = {leftTab(0), leftTab(3500), rightTab(9917)}}) + p_.rtf_begin +
                      RTFOPMAAK(r_.r_koplijsten) +
                      tabbed(p_, {"Invullijst ereprijzen: ", judgeName(app_, code).value_or(""),
                                  "Code: " + AllTrim(code) + " Blad: "}) +
                      p_.rtf_pagina_secties + p_.rtf_eind + paragraphOf(p_, r_.r_tekst, show) +
                      listFormat({leftTab(0), leftTab(1417), leftTab(6800), rightTab(9917)}) + p_.rtf_begin +
                      RTFOPMAAK("10") + " " + p_.rtf_eind + p_.rtf_begin + RTFOPMAAK(r_.r_tekst + "JNJN") +
                      tabbed(p_, {"Kooi", "Ereprijsnummer en omschrijving", "Min.pred./punten", "Aantek."}) +
                      p_.rtf_eindkp) +
           prizeTabs();
}

// The kind and the animal group of the rows that follow.
std::string JudgeLists::subheading() const {
    const std::string text = AllTrim(EPCODE(app_, epi_.text("EPSOORT"), 2)) + " " +
                             Lower(AllTrim(GROEP(app_, epi_.text("GROEPCD"), 3)));
    return p_.rtf_begin + RTFOPMAAK(r_.r_tekst + "JNJN") + RTFCONVERT(text) + p_.rtf_eind;
}

std::string JudgeLists::prizeLine() {
    const bool awards = epi_.text("TOEKEN") == Session::ja;
    const bool consultation = epi_.text("OVERLEG") == Session::ja;
    const std::string cage = awards ? Replicate("_", 9) : consultation ? "*OVERLEG*" : "N.v.t";
    std::string number = AllTrim(epi_.text("EPCD"));
    if (app_.show.mm_EpAfkortingAan == Session::ja) number = RTrim(GROEP(app_, epi_.text("GROEPCD"), 4)) + " " + number;
    std::string line = p_.rtf_begin + RTFOPMAAK(r_.r_tekst) + RTFCONVERT(cage) + p_.rtf_tab + RTFCONVERT(number) +
                       p_.rtf_tab + RTFCONVERT(AllTrim(epi_.text("NAAM"))) + p_.rtf_tab +
                       RTFCONVERT(AllTrim(epi_.text("MINPRED")));
    if (!consultation) return line + p_.rtf_eind;
    if (!awards) notFilledInHere_ = true;
    return line + p_.rtf_tab + "Overleg met" + p_.rtf_eind + listFormat({leftTab(0), rightTab(9917)}) + p_.rtf_begin +
           RTFOPMAAK(r_.r_tekst + "NJNN") + p_.rtf_tab + consultationJudges() + p_.rtf_eind + prizeTabs();
}

// The names of the consultation judges, a new line begun once a line holds more than 65
// characters; "?" for a code the judges' table does not hold.
std::string JudgeLists::consultationJudges() const {
    std::string lines;
    std::string names;
    for (const char* field : {"K1", "K2", "K3", "K4", "K5"}) {
        const std::string code = epi_.text(field);
        if (Empty(code)) continue;
        if (names.size() > 65) {
            lines += RTFCONVERT(names) + p_.rtf_eind + p_.rtf_begin + RTFOPMAAK(r_.r_tekst + "NJNN") + p_.rtf_tab;
            names.clear();
        }
        const std::optional<std::string> name = judgeName(app_, JUSTRIGHT(code));
        names += name ? *name + " " : "? ";
    }
    return lines + RTFCONVERT(names);
}

std::string JudgeLists::consultationNote() const {
    return p_.rtf_regel + p_.rtf_begin + RTFOPMAAK(r_.r_TekstVerrySmall + "NJNN") +
           RTFCONVERT("Bij *OVERLEG* MOET de (of een van de) ANDERE keurmeester(s) de winnaar invullen! Deze prijs "
                      "staat op uw lijst zodat u e.e.a. kunt voorbereiden.") +
           RTFCONVERT(" SVP hiervan NIET afwijken, dat zorgt voor verwarring (en fouten) op het secretariaat!") +
           p_.rtf_eind;
}

// The rows of a show group, of the animal groups of a list, of one judge; each condition only
// when it is asked.
Filter rowsAsked(const std::string& showGroup, const std::optional<std::string>& groups,
                 const std::optional<std::string>& judge) {
    std::vector<std::string> texts;
    if (!Empty(showGroup)) texts.push_back("EPI->subshowcd=\"" + showGroup + "\"");
    if (groups) texts.push_back(animalGroupFilter(*groups).text);
    if (judge) texts.push_back("EPI->keurmcd=\"" + *judge + "\"");
    std::string text;
    for (const std::string& t : texts) text += (text.empty() ? "" : ".and.") + t;
    return {text, [showGroup, groups, judge](const WorkArea& a) {
                return (Empty(showGroup) || a.text("SUBSHOWCD") == showGroup) &&
                       (!groups || EPDierGroepCheck(a, *groups)) && (!judge || a.text("KEURMCD") == *judge);
            }};
}

}  // namespace

void EPbd(App& app) {
    if (!setPrizeTableOrder(app, kEpiArea, kEpiByJudge)) return;
    InputScreen screen(app, "Ereprijslijsten keurmeesters", "Voorbereiding keurdag");
    screen.prompt(7, 5, "Showgroep (leeg = alles)", 30);
    screen.prompt(9, 5, "(A)lle diergroepen of (E)nkele", 55);
    screen.prompt(10, 5, "(A)lle keurmeesters of (E)en keurmeester", 55);
    screen.prompt(12, 5, "Enkele diergroepen (L=leeg)", 55);
    screen.prompt(15, 5, "Code van één keurmeester"_cp, 55);
    screen.prompt(16, 5, "Naam van de keurmeester", 40);
    screen.status(Session::cTekstZoek);
    Field& showGroup = screen.field(7, 38, std::string("  "), "@K 99",
                                    knownCode(app, kSubshowArea, 7, 42, true, "showgroep", "showgroepen"));
    Field& someGroups = screen.field(9, 63, std::string("A"), "@!", oneOf("AE"));
    Field& oneJudge = screen.field(10, 63, std::string("A"), "@!", oneOf("AE"));
    Field& groups = animalGroupListField(screen, 13, 5);
    Field& judge = screen.field(15, 63, std::string("    "), "@K 9999",
                                knownCode(app, kKeurmArea, 16, 50, false, "keurmeester", "keurmeesters"));
    groups.readOnlyWhen([&someGroups] { return someGroups.text() == "E"; });
    judge.readOnlyWhen([&oneJudge] { return oneJudge.text() == "E"; });
    searchCodeIn(screen, showGroup, kSubshowArea);
    searchCodeIn(screen, judge, kKeurmArea);
    screen.form().confirm = [&app] { return confirmed(app, Comes::everyTime, "Zijn deze gegevens juist", 1); };
    screen.paint();
    if (Val(Left(app.user.r.r_tekst, 2)) > 20)
        MEDEDELING(app, Comes::sometimes, "Bij RTF-instellingen/opmaak: tekst normaal op max. 20 zetten!",
                   "Attentie");  // a warning
    if (!screen.form().run()) return;

    const Filter asked = rowsAsked(storedCode(showGroup.text()),
                                   someGroups.text() == "E" ? std::optional(cleanedGroupList(groups)) : std::nullopt,
                                   oneJudge.text() == "E" ? std::optional(storedCode(judge.text())) : std::nullopt);
    RtfRun run;
    run.cBestand = "EP Invulijsten keurmeesters";
    if (!PREPAIRPRINTTOFILE(app, run)) return;
    if (!holdForPrint(app, app.db.area(kEpiArea), 5)) return;  // asked all; the document goes with `run`
    RunLines lines(app);  // it goes at the box that tells where the document went
    lines.hint(Session::cTekstAfbreken);
    const Status s = useTemporaryEpiOrder(app, kJudgeShowGroupKindGroupCode);
    if (s.ok()) {
        WorkArea& epi = app.db.area(kEpiArea);
        epi.clearFilter();
        if (!asked.text.empty()) epi.setFilter(asked);
        JudgeLists lists(app, run);
        if (lists.write()) finishDocument(app, run);  // a failure is told there
    } else {
        reportShowTableFailure(app, kEpiArea, s);
    }
    EPeClose(app, run);
}

}  // namespace zandor
