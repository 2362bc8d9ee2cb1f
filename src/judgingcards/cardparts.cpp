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

namespace {

// The left edges of `n` columns of equal width between the margins.
std::vector<int> evenColumns(int paperWidth, int left, int right, int n, int space) {
    const int width = (paperWidth - left - right - (n - 1) * space) / n;
    std::vector<int> lefts;
    for (int i = 0; i < n; ++i) lefts.push_back(left + i * (width + space));
    return lefts;
}

}  // namespace

CardPageSetup cardPageSetup(bool portrait, const CardSettings& settings) {
    const std::string landscapeA4 = "}\\paperw16839\\paperh11907";
    const std::string threeColumns = landscapeA4 + "\\margl280\\margr280\\margt567\\margb495\\widowctrl\\hyphhotz673"
                                                   "\\landscape \\sectd \\headery140";
    CardPageSetup setup{.rightMargin = "5100", .marginTop = 567};
    if (portrait) {
        setup.rtf = "}\\paperw11907\\paperh16839\\margl567\\margr567\\margt850\\margb850\\widowctrl\\hyphhotz673"
                    "\\ftnbj\\ftnrestart \\sectd \\headery140 \\cols2\\colsx567\\endnhere";
        setup.marginTop = 850;
        setup.columnLefts = evenColumns(11907, 567, 567, 2, 567);
    } else if (settings[14] == "3" && settings.yes(18)) {
        setup.rtf = threeColumns + "\\cols3\\colsx425\\endnhere" + "\\colno1\\colw4655\\colsr800" +
                    "\\colno2\\colw4655\\colsr700" + "\\colno3\\colw4655\\sectdefaultcl ";
        setup.rightMargin = "4650";
        // The word processor widens the three columns of 4655 to fill the page between the
        // margins and keeps the spaces of 800 and 700 between them.
        const int width = (16839 - 280 - 280 - 800 - 700) / 3;
        setup.columnLefts = {280, 280 + width + 800, 280 + 2 * width + 800 + 700};
    } else if (settings[14] == "3" && settings.yes(17)) {
        setup.rtf = threeColumns + " \\cols3\\colsx317\\endnhere";
        setup.columnLefts = evenColumns(16839, 280, 280, 3, 317);
    } else if (settings[14] == "3") {
        setup.rtf = threeColumns + " \\cols3\\colsx425\\endnhere";
        setup.columnLefts = evenColumns(16839, 280, 280, 3, 425);
    } else if (settings[14] == "2") {
        setup.rtf = landscapeA4 + "\\margl567\\margr567\\margt567\\margb425\\widowctrl\\hyphhotz673"
                                  "\\landscape \\sectd \\headery140 \\cols2\\colsx992\\endnhere";
        setup.rightMargin = "7225";
        setup.columnLefts = evenColumns(16839, 567, 567, 2, 992);
    } else {
        setup.rtf = "}\\paperw11907\\paperh16839\\margl280\\margr280\\margt567\\margb567\\widowctrl\\hyphhotz673"
                    "\\ftnbj\\ftnrestart \\sectd \\headery140 \\cols2\\colsx1134\\endnhere";
        setup.columnLefts = evenColumns(11907, 280, 280, 2, 1134);
    }
    setup.rtf += Session::cLineFeed;
    return setup;
}

namespace {

// The message before the first part: how the document is cut, and the name of part 001.
bool partsAnnounced(App& app, const CardRun& run, const std::string& stem, const std::string& firstPart,
                    bool oldParts) {
    std::string text = "Normaal krijgt u een keuzeoptie voor de naam van het bestand. Nu niet, omdat het document "
                       "wordt verdeeld in meerdere documenten met blokken van max. " +
                       std::to_string(run.settings.number(16)) + " pagina's met de namen " + stem + " 001 - " +
                       stem + " 999." + Session::cLineFeed + "Naam 1e document: " +
                       utf8ToCp850(firstPart);
    // On a line of its own: the name before it is as long as the folder's.
    if (oldParts) text += Session::cLineFeed + "Oude bestanden van de kaarten worden eerst verwijderd!";
    return MEDEDELINGMETESC(app, text, "BELANGRIJK");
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
    const std::string stem = cardDocumentStem(app.session.cActiveShowLetter, run.settings[20]);
    const std::string path = pathInFolder(folder, cardPartFileName(stem, run.nTellerDocumenten));
    if (cArg == "init") {
        if (!isPlainDocumentName(run.settings[20])) {
            MEDEDELING(app, "De naam van het Wordbestand moet een naam zijn zonder map, zonder / of \\ en zonder ..",
                       "Attentie");
            return false;
        }
        const bool oldParts = anyPart(folder, stem);
        if (!partsAnnounced(app, run, stem, path, oldParts)) return false;
        // The old parts are replaced, or removed, only when the new run is complete; an old
        // part that could be neither would be printed with the new ones.
        if (const std::string stuck = oldParts ? partThatCannotGo(folder, stem) : std::string(); !stuck.empty()) {
            MEDEDELING(app, "Het oude kaartbestand " + utf8ToCp850(stuck) + " kan niet worden verwijderd." +
                                Session::cLineFeed + "Er zijn geen kaarten gemaakt.",
                       "Attentie");
            return false;
        }
    } else if (!run.out.FCLOSE(run.parts)) {
        return false;  // the part before failed: the run ends with abandon()
    }
    if (!PREPAIRPRINTFILE(app, run.out, path)) return false;  // told
    const CardPageSetup setup = cardPageSetup(run.menu.lPortrait, run.settings);
    run.cKaartRechterKantlijn = setup.rightMargin;
    run.columnOnPage = 0;
    // The logo is stored once in the part, in the page header at the top corner of every card.
    const std::string logo = run.logo ? TTdcaLogo(cardFaceOf(run), *run.logo, setup) : std::string();
    if (!run.write(app.rtf.rtf_header1 + app.user.r.r_lettertype2 + app.rtf.rtf_header2 + setup.rtf + logo)) {
        run.abandon();
        return false;
    }
    return true;
}

}  // namespace zandor
