// The cards of a run written into its open document part, with the run's face.
#include "judgingcards/runcards.hpp"

#include <string>

#include "judgingcards/headercards.hpp"
#include "judgingcards/sevenpos.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

// Gathers menu, run and settings into the one value the card builders read. An empty logo string
// is how they learn that there is no picture to stay clear of, so a configured logo without a
// loaded picture must come out empty.
CardFace cardFaceOf(const CardRun& run) {
    const CardSettings& s = run.settings;
    return {.kind = run.menu.cKaartTypeKaart,
            .portrait = run.menu.lPortrait,
            .blank = run.menu.lLegeKaart,
            .rightTab = run.cKaartRechterKantlijn,
            .showName = run.menu.cBeoordelingsKaartShowNaam,
            .place = run.menu.cBeoordelingsKaartPlaats,
            .date = run.menu.cBeoordelingsKaartDatum,
            .exhibitorCode = s.exhibitorCode,
            .showKind = s.showKind,
            .logo = run.logo ? AllTrim(s.logo) : std::string(),
            .columns = s.columns,
            .spacing = s.spacing};
}

namespace {

// Room for the logo above the text of a card that has no place for it beside its lines.
std::string belowLogo(const CardRun& run) {
    // The picture is dereferenced only after the test; a run without a logo adds no paragraph.
    return run.logo ? logoClearance(cardFaceOf(run), *run.logo) : std::string();
}

// The column break that ends a card, and a second one for a card two columns wide.
bool cardEnded(CardRun& run, std::string_view cWidth) {
    if (!run.write(run.app.rtf.rtf_kolom)) return false;
    return cWidth != "breed" || run.write(run.app.rtf.rtf_kolom);
}

}  // namespace

bool TTdcaHelp(CardRun& run, std::string_view cWidth) {
    // The && keeps the column break from being written after a failed text.
    return run.write(belowLogo(run) + instructionCard(run.app.rtf)) && cardEnded(run, cWidth);
}

bool TTdcaKeurmeester(CardRun& run, std::string_view cWidth) {
    const WorkArea& judges = run.app.db.area(kKeurmArea);
    // Past the end of the judges table the name is empty; the header card is still written and
    // counted.
    const std::string naam = judges.eof() ? std::string() : judges.text("NAAM");
    if (!run.write(belowLogo(run) + judgeCard(run.app.rtf, naam)) || !cardEnded(run, cWidth)) return false;
    ++run.nTellerKaarten;
    return true;
}

bool TTdcaBeoordelingsKaart(CardRun& run) {
    // Branches off before a face is made, because TTdc7PosKaart builds its own.
    if (sevenPositionKind(run.menu.cKaartTypeKaart)) return TTdc7PosKaart(run);
    const CardFace face = cardFaceOf(run);
    const CardEntry entry = face.blank ? CardEntry{} : cardEntryOfCurrent(run.app);
    for (const std::string& piece : standardCardPieces(run.app.rtf, face, entry)) {
        if (!run.write(piece)) return false;
    }
    return true;
}

bool writeBlankCard(CardRun& run) {
    // cardFaceOf reads the flag from the menu, so it is set there for one card and put back after
    // a failed write too; otherwise the entry cards that follow would come out blank.
    const bool wasBlank = run.menu.lLegeKaart;
    run.menu.lLegeKaart = true;
    const bool written = TTdcaBeoordelingsKaart(run);
    run.menu.lLegeKaart = wasBlank;
    return written;
}

bool printedTwice(const CardRun& run, const WorkArea& cat) {
    if (!run.settings.pairsTwice) return false;
    const std::string klascd = cat.text("KLASCD");
    const std::string& pairs = run.app.show.mm_KoppelInKlasse;
    // Without this test an empty setting would match the bare codes "11" and "12". With "05" the
    // codes "1105" and "1205" match.
    if (AllTrim(pairs).empty()) return false;
    return klascd == "11" + pairs || klascd == "12" + pairs;
}

std::string cardProgressLine(App& app, const WorkArea& cat) {
    const WorkArea& judges = app.db.area(kKeurmArea);
    const std::string naam = judges.eof() ? std::string() : AllTrim(judges.text("NAAM"));
    return naam + "/ kooi: " + cat.text("KOOI");
}

}  // namespace zandor
