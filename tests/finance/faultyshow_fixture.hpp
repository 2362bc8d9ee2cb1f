#pragma once
// A show of its own on a disk that fails at chosen calls: every workstation a fresh program on
// the folder, every table of the show made once, and the show's files byte for byte as they
// were before the run, to compare with those after it.
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"
#include "support/recording_console.hpp"
#include "support/scratch.hpp"
#include "support/workstation.hpp"

namespace zandor::testing {

using FaultStation = testsupport::DoorStation<testsupport::RecordingConsole>;

template <class Base = ::testing::Test>
class FaultyShowTest : public Base {
protected:
    // `name` names the folder; `documents`: the user's text folder is made for the run's document.
    explicit FaultyShowTest(const std::string& name, bool documents = false)
        : folder(testsupport::uniqueFolder(name)), documents_(documents) {}

    // A workstation on show T, on 16 December 2026 at ten, every message waiting for its key.
    std::unique_ptr<FaultStation> station() {
        auto ws = std::make_unique<FaultStation>(folder, FixedClock(Date::fromYmd(2026, 12, 16), 10 * 3600));
        testsupport::workOnShowT(ws->app);
        if (documents_) {
            ws->app.user.m_map_tekst = folder + "/tekst/";
            std::filesystem::create_directories(ws->app.user.m_map_tekst);
        }
        ws->con.keysOnlyForWaits();
        return ws;
    }
    // Every table of the show, empty.
    void makeShowTables(App& app) {
        ASSERT_TRUE(SHOWCREATEDBF(app, kAllShowTables, true, app.folders.showFolder('T')).ok());
    }
    // The show's files by name, byte for byte.
    std::map<std::string, std::string> showFiles(App& app) {
        std::map<std::string, std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(app.folders.showFolder('T')))
            out[e.path().filename().string()] = testsupport::readFile(e.path().string());
        return out;
    }

    std::string folder;
    std::map<std::string, std::string> before;

private:
    bool documents_;
};

}  // namespace zandor::testing
