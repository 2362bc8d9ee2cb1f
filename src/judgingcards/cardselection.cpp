// The start of every card run: the settings screens, the answers made ready for the run, the
// lock, the logo, the entries selected and the first document part.
#include "judgingcards/cardrun.hpp"
#include "judgingcards/cardsettings.hpp"
#include "platform/docs/rtf.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/grouplist.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

CardSelection::CardSelection(const CardSettings& settings)
    : groups_(settings.animalGroups),
      showGroup_(AllTrim(settings.showGroup).empty() ? std::string() : settings.showGroup),
      judge_(settings.oneJudge ? settings.judge : std::string()),
      firstCage_(Left(settings.firstCage, 5)),
      lastCage_(Left(settings.lastCage, 5)) {}

bool CardSelection::selects(const WorkArea& cat) const {
    // The cage number without its letter: the upper bound takes in "20A" with 20.
    const std::string cage = Left(cat.text("KOOI"), 5);
    return GroupList::parse(groups_).contains(Left(cat.text("RASCD"), 2)) &&
           (showGroup_.empty() || cat.text("SUBSHOWCD") == showGroup_) &&
           (judge_.empty() || cat.text("KEURMCD") == judge_) && cage >= firstCage_ && cage <= lastCage_;
}

Filter CardSelection::filter() const {
    std::string text = "Left(CAT->rascd,2) in " + GroupList::parse(groups_).text();
    if (!showGroup_.empty()) text += " .and. CAT->subshowcd = \"" + showGroup_ + "\"";
    if (!judge_.empty()) text += " .and. CAT->keurmcd = \"" + judge_ + "\"";
    text += " .and. Left(CAT->kooi,5) >= \"" + firstCage_ + "\" .and. Left(CAT->kooi,5) <= \"" + lastCage_ + "\"";
    const CardSelection self = *this;
    return {text, [self](const WorkArea& cat) { return self.selects(cat); }};
}

namespace {

// The answers as the run reads them (see CardSettings).
void normalise(CardRun& run) {
    CardSettings& s = run.settings;
    s.showGroup = cardCode(s.showGroup, 2);
    s.judge = cardCode(s.judge, 4);
    if (oneGroupKind(run.menu.cKaartTypeKaart)) {
        s.animalGroups = REPLLEFT(JUSTRIGHT(s.animalGroups), '0');  // "5 " -> "05"
    } else {
        s.animalGroups = GroupList::parse(s.animalGroups).text();
    }
    s.firstCage = PADLEFT(AllTrim(s.firstCage), 5) + " ";
    s.lastCage = PADLEFT(AllTrim(s.lastCage), 5) + " ";
}

// The logo: a show's card must have its federation's logo; for every other kind a missing
// file only means no picture. The picture is read here, to be stored in every part. False
// (after the message) when a show's logo is missing or is no picture the cards can show.
bool logoReady(CardRun& run) {
    App& app = run.app;
    std::string& logo = run.settings.logo;
    const bool show = run.settings.showKind == "T";
    run.logo.reset();
    if (show) {
        if (Empty(logo)) logo = utf8ToCp850(HUIDIGPAD(app)) + "fbmodel.jpg";
        if (!FILEEXISTS(cp850ToUtf8(Trim(logo)))) {
            MEDEDELING(app, Comes::sometimes,
                       "Het jpg-bestand staat niet in de opgegeven map! Dit bestand terughalen met "
                       "installatieprogramma/specifieke updates of Zandor bellen. U mag geen kaarten maken zonder "
                       "KLN of FB logo.",
                       "Belangrijk");  // a refusal
            return false;
        }
    }
    logo = AllTrim(logo);
    if (logo.empty()) return true;
    if (!FILEEXISTS(cp850ToUtf8(logo))) {
        logo.clear();
        return true;
    }
    DocResult<RtfPicture> picture = readRtfPicture(cp850ToUtf8(logo));
    if (!picture) {
        tellFault(app,
                  picture.status().withOutcome(show ? "U mag geen kaarten maken zonder KLN of FB logo."
                                                    : "De kaarten worden zonder logo gemaakt."),
                  Situation::doing({}), show ? "Belangrijk" : "Attentie");
        if (show) return false;
        logo.clear();
        return true;
    }
    run.logo = std::move(picture.value());
    return true;
}

}  // namespace

bool TTdcMenu(CardRun& run, std::string_view cType7Pos, std::string_view cTypeBreedte,
              std::string_view cTypeLegeKaart) {
    App& app = run.app;
    const bool blankCards = cTypeLegeKaart == "leeg";
    const bool twoAcross = cTypeBreedte == "breed";
    const auto& history = app.session.aMkHistorieOmschrijving;
    BEELDSCHERM(app, history.empty() ? std::string() : history.back(), "Beoordelingskaarten");
    if (blankCards) {
        MEDEDELING(app, Comes::everyTime,
                   "U hoeft alleen de gegevens van de show, aantal extra cRegels of aantal kolommen alsmede naam "
                   "grafisch bestand in te vullen. De overige vragen zijn voor blanco kaarten niet van belang",
                   "Belangrijk");  // the menu choice always shows it
    }
    if (!readCardSettings(run, blankCards, twoAcross && !run.menu.lPortrait)) {
        DBUNLOCKALL(app);
        return false;
    }
    normalise(run);
    CardSettings& s = run.settings;
    run.menu.cBeoordelingsKaartShowNaam = PADRIGHT(s.showName, 30);
    run.menu.cBeoordelingsKaartDatum = PADRIGHT(s.showDate, 25);
    run.menu.cBeoordelingsKaartPlaats = PADRIGHT(s.showPlace, 25);
    if (blankCards) {
        s.oneJudge = false;
        s.pairsTwice = false;
        s.exhibitorCode = false;
    }
    if (cType7Pos == "7pos") s.pairsTwice = false;  // a seven-position card is one per entry
    if (twoAcross && !run.menu.lPortrait) s.columns = "2";
    run.lines.hint(Session::cTekstMoment);
    WorkArea& cat = app.db.area(kCatArea);
    if (!logoReady(run)) return false;

    run.cKeurmCd = "~";
    run.nTellerDocumenten = 0;
    run.nTellerKaarten = 0;
    run.nKaartAantalNaastElkaar = run.menu.lPortrait || twoAcross ? 2 : static_cast<int>(Val(s.columns));
    run.nKaartMaxInBestand = s.pagesPerPart * run.nKaartAantalNaastElkaar;
    run.nKaartGestapeld = 0;
    run.nKaartTellerKoppel = 0;
    // The first part opened (its message asked) before the entries are held and read.
    if (!TTdcPrepairRtf(run, "init")) return false;
    if (!holdForPrint(app, cat, 5)) {  // told by LOCKFILE
        run.abandon();
        return false;
    }
    cat.clearFilter();
    run.selection = CardSelection(s);
    cat.setFilter(run.selection.filter());
    if (const Status top = cat.goTop(); !top.ok()) {
        reportReadFailure(app, top);
        run.abandon();
        return false;
    }
    run.lines.hint(Session::cTekstAfbreken);
    return true;
}

}  // namespace zandor
