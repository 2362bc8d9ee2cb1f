// The run state of a judging-card run: its reset, its document part, its end.
#include "judgingcards/cardrun.hpp"

#include <algorithm>

#include "judgingcards/headercards.hpp"
#include "judgingcards/runcards.hpp"
#include "platform/docs/file_names.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

CardMenuState cardMenuState(const App& app) {
    CardMenuState menu;
    menu.cBeoordelingsKaartShowNaam = PADRIGHT(showNameWithYear(app.show), 30);
    menu.cBeoordelingsKaartDatum = PADRIGHT("1 t/m 3 januari " + app.show.mm_cShowJaar, 25);
    menu.cBeoordelingsKaartPlaats = PADRIGHT(app.show.mm_cShowPlaats, 25);
    return menu;
}

CardRun::CardRun(App& app, CardMenuState& menu) : app(app), menu(menu), lines(app) {
    TTdcVullenVariabelen(*this);
    aVasteTekst.fill("^");
}

void TTdcVullenVariabelen(CardRun& run) {
    run.cKeurmCd.clear();
    run.cKaartRechterKantlijn.clear();
    run.nTellerDocumenten = 0;
    run.nTellerKaarten = 0;
    run.nKaartStapelKolom = 0;
    run.nKaartAantalNaastElkaar = 0;
    run.nKaartMaxInBestand = 0;
    run.nKaartGestapeld = 0;
    run.nKaartTellerKoppel = 0;
    run.nKaartStapelenAantalRecords = 0;
}

bool entriesInJudgeOrder(CardRun& run) {
    App& app = run.app;
    WorkArea& cat = app.db.area(kCatArea);
    Status s = cat.setOrder(kCatByJudge);
    if (s.ok()) s = cat.goTop();
    if (s.ok()) return true;
    reportShowTableFailure(app, kCatArea, s);
    return false;
}

bool CardRun::startPart(std::string_view head) {
    columnOnPage = 0;
    usedColumns_ = 0;
    page_.clear();
    pendingBreak_.clear();
    sectionLogos_ = kNoSection;
    return out.RTFWRITE(head);
}

bool CardRun::write(std::string_view text) {
    page_ += text;
    return !text.ends_with(app.rtf.rtf_kolom) || columnEnded(true);
}

bool CardRun::emptyColumn() {
    // An empty paragraph holds the place: a column break straight after another one is lost
    // in LibreOffice, and every card after it would move one place up.
    page_ += paragraphEnd() + app.rtf.rtf_kolom;
    return columnEnded(false);
}

bool CardRun::columnEnded(bool used) {
    if (used) usedColumns_ |= 1u << columnOnPage;
    if (++columnOnPage < std::max(nKaartAantalNaastElkaar, 1)) return true;
    // The page is full: its last column break begins the next page, unless a section break
    // does (a column break before it would leave an empty page).
    page_.resize(page_.size() - app.rtf.rtf_kolom.size());
    if (!writePage()) return false;
    pendingBreak_ = app.rtf.rtf_kolom;
    return true;
}

bool CardRun::writePage() {
    std::string text;
    const unsigned used = usedColumns_;
    if (logo && used != sectionLogos_) {
        const CardPageSetup setup = cardPageSetup(menu.lPortrait, settings);
        // A new section takes the columns of the part's page set-up again; it begins a page.
        if (sectionLogos_ != kNoSection) text = newSection() + setup.rtf.substr(setup.rtf.find(sectionFormat({})));
        text += TTdcaLogo(cardFaceOf(*this), *logo, setup, used);
        sectionLogos_ = used;
    } else {
        text = pendingBreak_;
    }
    pendingBreak_.clear();
    text += page_;
    page_.clear();
    columnOnPage = 0;
    usedColumns_ = 0;
    return out.RTFWRITE(text);
}

bool CardRun::newPage() {
    if (columnOnPage == 0) return true;
    if (!writePage()) return false;
    pendingBreak_ = app.rtf.rtf_hpg;
    return true;
}

bool CardRun::nextPart() {
    if (!endPart()) return false;
    return TTdcPrepairRtf(*this);
}

bool CardRun::endPart() {
    if (columnOnPage > 0 || !page_.empty()) {
        if (usedColumns_ == 0) usedColumns_ = 1;  // text that ended no card stands in the first
        if (!writePage()) return false;
    }
    // A full last page ends with its column break, as every card does.
    const std::string rest = pendingBreak_ == app.rtf.rtf_kolom ? pendingBreak_ : std::string();
    pendingBreak_.clear();
    return out.RTFWRITE(rest + app.rtf.rtf_enddoc);
}

void CardRun::finish() {
    if (const std::optional<std::string> first = putInPlace()) showFinishedFile(app, *first);
}

void CardRun::finishBrokenOff() {
    if (const std::optional<std::string> first = putInPlace())
        tellBrokenOff(app, "Alleen de kaarten tot het moment van afbreken zijn gemaakt. Kies het opnieuw voor alle "
                           "kaarten." + Session::cLineFeed + whereFileIs(*first));
}

std::optional<std::string> CardRun::putInPlace() {
    if (!out.isOpen()) return std::nullopt;
    if (!endPart() || !out.FCLOSE(parts)) {
        abandon();
        return std::nullopt;
    }
    const int made = static_cast<int>(parts.size());
    const std::string stem = cardDocumentStem(app.session.cActiveShowLetter, settings.documentName);
    const std::string& folder = app.user.m_map_tekst;
    if (const DocStatus placed = parts.commit(); !placed) {
        tellFault(app, placed, Situation::doing({}), "Attentie");
        return std::nullopt;
    }
    finished_ = true;
    // The parts of an earlier run beyond this run's last would be printed as if they belonged
    // to it.
    if (const std::vector<std::string> kept = eraseCardParts(folder, stem, made + 1); !kept.empty()) {
        warned_ = true;
        MEDEDELING(app, Comes::sometimes,
                   "Het oude kaartbestand " + utf8ToCp850(kept.front()) + " kan niet worden verwijderd." +
                       Session::cLineFeed + "Het hoort niet bij de nieuwe kaarten.",
                   "Attentie");  // a fault
    }
    return pathInFolder(folder, cardPartFileName(stem, 1));
}

void CardRun::abandon() {
    if (abandoned_) return;
    abandoned_ = true;
    const bool writeFailed = out.failed();
    out.abandon();
    parts.abandon();
    if (!writeFailed) return;  // any other failure was told where it happened
    tellFault(app,
              out.lastError().withOutcome("Er zijn geen kaarten gemaakt." + Session::cLineFeed +
                                          "De kaarten van een eerdere run zijn niet veranderd."),
              Situation::doing({}), "Attentie");
}

void TTdcClose(CardRun& run) {
    App& app = run.app;
    run.abandon();  // after finish() nothing is left to abandon
    app.db.area(kCatArea).clearFilter();
}

}  // namespace zandor
