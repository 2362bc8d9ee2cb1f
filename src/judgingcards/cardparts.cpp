// The documents of a card run, cut into numbered parts: their names, the erasing of the parts
// of an earlier run, and the opening of each part with the page set-up of the card layout.
#include <filesystem>

#include "judgingcards/cardrun.hpp"
#include "judgingcards/headercards.hpp"
#include "judgingcards/runcards.hpp"
#include "platform/docs/file_names.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

std::string cardDocumentStem(std::string_view showLetter, std::string_view documentName) {
    return std::string(showLetter) + "_Beoordelingskaart " + AllTrim(documentName) + " ";
}

std::string cardPartFileName(std::string_view stem, int part) {
    return std::string(stem) + StrZero(part, 3) + ".rtf";
}

bool isPlainDocumentName(std::string_view documentName) {
    const std::string name = AllTrim(documentName);
    return !name.empty() && name.find_first_of("/\\:") == std::string::npos &&
           name.find("..") == std::string::npos && plainFileName(name) == name;
}

std::vector<std::string> eraseCardParts(const std::string& folder, std::string_view stem, int first) {
    std::vector<std::string> kept;
    for (int part = first; part <= 999; ++part) {
        const std::string name = cardPartFileName(stem, part);
        std::error_code failed;
        std::filesystem::remove(pathInFolder(folder, name), failed);  // false for a missing part
        if (failed) kept.push_back(name);
    }
    return kept;
}

CardPageSetup cardPageSetup(bool portrait, const CardSettings& settings) {
    // Landscape in three columns, with the header close to the paper's edge.
    PageSetup page{.landscape = true, .marginLeft = 280, .marginRight = 280, .marginBottom = 495,
                   .hyphenationZone = 673, .footnotes = false, .columns = 3, .columnSpace = 425,
                   .headerDistance = 140};
    CardPageSetup setup{.rightMargin = "5100"};
    if (portrait) {
        page = {.marginTop = 850, .marginBottom = 850, .hyphenationZone = 673, .columns = 2, .columnSpace = 567,
                .headerDistance = 140};
    } else if (settings.columns == "2") {
        page = {.landscape = true, .marginBottom = 425, .hyphenationZone = 673, .footnotes = false, .columns = 2,
                .columnSpace = 992, .headerDistance = 140};
        setup.rightMargin = "7225";
    } else if (settings.columns != "3") {
        page = {.marginLeft = 280, .marginRight = 280, .hyphenationZone = 673, .columns = 2, .columnSpace = 1134,
                .headerDistance = 140};
    } else if (settings.inkjet) {
        page.columnWidths = {{.width = 4655, .spaceAfter = 800}, {.width = 4655, .spaceAfter = 700}, {.width = 4655}};
        setup.rightMargin = "4650";
    } else if (settings.widerForLaser) {
        page.columnSpace = 317;
    }
    setup.rtf = pageSetupString(page) + Session::cLineFeed;
    setup.marginTop = page.marginTop;
    // The word processor widens columns of their own widths to fill the page between the
    // margins and keeps the spaces between them.
    setup.columnLefts = columnLefts(page);
    return setup;
}

namespace {

// The message before the first part: how the document is cut, and the name of part 001 (the
// stem ends in the blank before the number).
bool partsAnnounced(App& app, const CardRun& run, const std::string& stem, const std::string& firstPart,
                    bool oldParts) {
    std::string text = "Normaal krijgt u een keuzeoptie voor de naam van het bestand. Nu niet, omdat het document "
                       "wordt verdeeld in meerdere documenten met blokken van max. " +
                       std::to_string(run.settings.pagesPerPart) + " pagina's met de namen " + stem + "001 - " +
                       stem + "999." + Session::cLineFeed + "Naam 1e document: " +
                       utf8ToCp850(firstPart);
    // On a line of its own: the name before it is as long as the folder's.
    if (oldParts) text += Session::cLineFeed + "Oude bestanden van de kaarten worden eerst verwijderd!";
    return MEDEDELINGMETESC(app, Comes::sometimes, text, "BELANGRIJK");  // only for cards in parts
}

// Is any part of the stem in the folder?
bool anyPart(const std::string& folder, const std::string& stem) {
    for (int part = 1; part <= 999; ++part) {
        if (FILEEXISTS(pathInFolder(folder, cardPartFileName(stem, part)))) return true;
    }
    return false;
}

// The first name of a part of the stem that holds something other than a file (a folder):
// it cannot be replaced or removed when the run ends. Empty when there is none.
std::string partThatCannotGo(const std::string& folder, const std::string& stem) {
    for (int part = 1; part <= 999; ++part) {
        const std::string name = cardPartFileName(stem, part);
        std::error_code ec;
        const auto status = std::filesystem::symlink_status(pathInFolder(folder, name), ec);
        if (!ec && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status) &&
            !std::filesystem::is_symlink(status))
            return name;
    }
    return {};
}

}  // namespace

bool TTdcPrepairRtf(CardRun& run, std::string_view cArg) {
    App& app = run.app;
    ++run.nTellerDocumenten;
    run.nTellerKaarten = 1;
    const std::string& folder = app.user.m_map_tekst;
    const std::string stem = cardDocumentStem(app.session.cActiveShowLetter, run.settings.documentName);
    const std::string path = pathInFolder(folder, cardPartFileName(stem, run.nTellerDocumenten));
    if (cArg == "init") {
        if (!isPlainDocumentName(run.settings.documentName)) {
            MEDEDELING(app, Comes::sometimes,
                       "De naam van het Wordbestand moet een naam zijn zonder map, zonder / of \\ en zonder ..",
                       "Attentie");  // a refusal
            return false;
        }
        const bool oldParts = anyPart(folder, stem);
        if (!partsAnnounced(app, run, stem, path, oldParts)) return false;
        // The old parts are replaced, or removed, only when the new run is complete; an old
        // part that could be neither would be printed with the new ones.
        if (const std::string stuck = oldParts ? partThatCannotGo(folder, stem) : std::string(); !stuck.empty()) {
            MEDEDELING(app, Comes::sometimes,
                       "Het oude kaartbestand " + utf8ToCp850(stuck) + " kan niet worden verwijderd." +
                           Session::cLineFeed + "Er zijn geen kaarten gemaakt.",
                       "Attentie");  // a fault
            return false;
        }
    } else if (!run.out.FCLOSE(run.parts)) {
        return false;  // the part before failed: the run ends with abandon()
    }
    if (!PREPAIRPRINTFILE(app, run.out, path)) return false;  // told
    const CardPageSetup setup = cardPageSetup(run.menu.lPortrait, run.settings);
    run.cKaartRechterKantlijn = setup.rightMargin;
    // The logo goes into the page header of the part's first page (CardRun::write).
    if (!run.startPart(app.rtf.rtf_header1 + app.user.r.r_lettertype2 + app.rtf.rtf_header2 + setup.rtf)) {
        run.abandon();
        return false;
    }
    return true;
}

}  // namespace zandor
