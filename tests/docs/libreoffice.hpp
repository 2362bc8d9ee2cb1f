#pragma once
// Opt-in checks with a real word processor: LibreOffice converts a document (to text or
// HTML) in a profile folder of its own. Tests skip themselves where it is not installed.
#include <filesystem>
#include <string>

#include "platform/docs/launcher.hpp"

namespace zandor::testing {

// The converted file's path, or "" when the conversion failed. `filter` is a LibreOffice
// output filter such as "txt:Text (encoded):UTF8" or "html".
inline std::string convertWithLibreOffice(const std::string& soffice, const std::string& document,
                                          const std::string& filter, const std::string& extension) {
    std::filesystem::path path(document);
    std::string folder = path.parent_path().string();
    ProgramRun run = runProgram(soffice, {"-env:UserInstallation=file://" + folder + "/lo-profile",
                                          "--headless", "--convert-to", filter, "--outdir", folder,
                                          document});
    if (!run.succeeded()) return {};
    return path.replace_extension(extension).string();
}

}  // namespace zandor::testing
