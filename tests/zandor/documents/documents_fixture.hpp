#pragma once
// Test fixture of the documents services: a workstation whose text folder is a scratch
// folder, show "A" active, and stand-ins for the programs the services start.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/zandor/documents/documents.hpp"
#include "support/scratch.hpp"
#include "zandor/workstation.hpp"

namespace zandor::doctest {

using testsupport::readFile;

struct DocumentsTest : ::testing::Test {
    std::string folder = coretest::scratchFolder("documents");
    coretest::Workstation w{folder};
    App& app = w.app;
    std::string tekst = folder + "tekst/";

    DocumentsTest() {
        std::filesystem::create_directories(tekst);
        app.user.m_map_tekst = tekst;
        app.session.cActiveShowLetter = "A";
    }

    // A stand-in for a program (xdg-open, sendmail) in its own folder: it writes its
    // arguments, one per line, to `<name>.args` beside it and reads its input into
    // `<name>.input`. Returns the folder, for use as a search path.
    std::string fakeProgram(const std::string& name) {
        const std::string bin = folder + "bin/";
        std::filesystem::create_directories(bin);
        const std::string script = bin + name;
        std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > '" << bin << name
                              << ".args'\ncat > '" << bin << name << ".input'\n";
        ::chmod(script.c_str(), 0755);
        return bin;
    }
    std::string argumentsOf(const std::string& name) { return readFile(folder + "bin/" + name + ".args"); }
};

}  // namespace zandor::doctest
