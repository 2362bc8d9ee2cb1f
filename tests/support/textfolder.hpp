#pragma once
// The folder where a test's runs write their documents (RTF, workbooks, mail texts), and the
// show as those documents head it.
#include <filesystem>
#include <string>

#include "platform/zandor/app/app.hpp"

namespace zandor::testsupport {

// "tekst/" in the test's own scratch folder `folder`, made, and set as the user's folder of
// documents. Returns it, ending in '/'.
inline std::string useTextFolder(App& app, const std::string& folder) {
    std::string tekst = folder + "/tekst/";
    std::filesystem::create_directories(tekst);
    app.user.m_map_tekst = tekst;
    return tekst;
}

// The show as a test's documents head it: the animal groups the user works on, the show's name
// and year, and its place (empty: as it was).
struct DocumentShow {
    std::string groups;
    std::string name;
    std::string year;
    std::string place;
};

// The text folder (useTextFolder) and the show of a test whose runs write documents. Returns
// the text folder.
inline std::string useDocumentShow(App& app, const std::string& folder, const DocumentShow& show) {
    std::string tekst = useTextFolder(app, folder);
    app.user.m_DefaultGroepen = show.groups;
    app.show.mm_cShowNaam = show.name;
    app.show.mm_cShowJaar = show.year;
    if (!show.place.empty()) app.show.mm_cShowPlaats = show.place;
    return tekst;
}

}  // namespace zandor::testsupport
