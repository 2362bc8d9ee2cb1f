// The run state of a judging-card run: its reset, its document part, its end.
#include "judgingcards/cardrun.hpp"

#include "platform/docs/file_names.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

CardMenuState cardMenuState(const App& app) {
    CardMenuState menu;
    menu.cBeoordelingsKaartShowNaam = PADRIGHT(app.show.mm_cShowNaam, 30);
    menu.cBeoordelingsKaartDatum = PADRIGHT("1 t/m 3 januari " + app.show.mm_cShowJaar, 25);
    menu.cBeoordelingsKaartPlaats = PADRIGHT(app.show.mm_cShowPlaats, 25);
    return menu;
}

int CardSettings::number(int n) const { return static_cast<int>(Val((*this)[n])); }

bool CardSettings::yes(int n) const { return (*this)[n] == Session::ja; }

CardRun::CardRun(App& app, CardMenuState& menu) : app(app), menu(menu) {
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
    Status s = app.db.select(kCatArea);
    if (s.ok()) s = app.db.current().setOrder(4);
    if (s.ok()) s = app.db.current().goTop();
    if (s.ok()) return true;
    reportShowTableFailure(app, kCatArea, s);
    return false;
}

bool CardRun::write(std::string_view text) { return out.RTFWRITE(text); }

bool CardRun::nextPart() {
    if (!write(app.rtf.rtf_enddoc)) return false;
    return TTdcPrepairRtf(*this);
}

void CardRun::finish() {
    if (!out.isOpen()) return;
    if (!write(app.rtf.rtf_enddoc) || !FCLOSE(app, out)) return abandon();
    const std::string stem = cardDocumentStem(app.session.cActiveShowLetter, settings[20]);
    showFinishedFile(app, pathInFolder(app.user.m_map_tekst, cardPartFileName(stem, 1)));
}

void CardRun::abandon() {
    FCLOSE(app, out);  // after a failed write it tells the user the part is incomplete
}

void TTdcClose(CardRun& run) {
    App& app = run.app;
    FCLOSE(app, run.out);  // a failure is told by FCLOSE
    if (const Status s = app.db.select(kCatArea); !s.ok()) reportShowTableFailure(app, kCatArea, s);
    app.db.area(kCatArea).clearFilter();
}

}  // namespace zandor
