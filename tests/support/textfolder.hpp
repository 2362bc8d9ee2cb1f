#pragma once
// The folder where a test's runs write their documents (RTF, workbooks, mail texts).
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

}  // namespace zandor::testsupport
