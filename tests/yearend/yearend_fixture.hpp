#pragma once
// What the tests of the year-end runs share: the bytes of the show's folder, to see that a
// refused or failed run left it as it was, and a workstation of the administrator whose disk
// fails where the test says.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "startup/startup_fixture.hpp"
#include "support/failing_call.hpp"

namespace zandor::testing {

// Every file of the show's folder by name, with its bytes.
inline std::map<std::string, std::string> yearEndFolderBytes(const App& app) {
    std::map<std::string, std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(app.folders.cMapDataShow))
        files[e.path().filename().string()] = INLEZENFILE(e.path().string());
    return files;
}

// The administrator (user 9) on show A, through the fault-injecting door: its lock waits pass
// at once, and the disk keeps what was written (no power cut).
struct FailingStation : testsupport::DoorStation<RecordingConsole> {
    explicit FailingStation(const std::string& folder) : DoorStation(folder) {
        io.skipSyncs();
        activateShow(app, 'A');
        app.session.nUserNummer = 9;
        app.session.cUserNummer = "9";
    }
    RecordingBackend& keys() { return static_cast<RecordingBackend&>(con.backend()); }
    void type(std::string_view text) {
        for (char c : text) keys().keys.push_back(static_cast<unsigned char>(c));
    }
    bool saw(std::string_view text) {
        for (const std::string& s : keys().seen)
            if (s.find(text) != std::string::npos) return true;
        return false;
    }
    // The first `call` on the file whose path ends in `file` fails, once.
    void failOnce(std::string_view call, std::string file) {
        failure_ = testsupport::failNthCall(io, call, testsupport::pathEndsWith(std::move(file)));
    }
    bool failed() const { return failure_ && *failure_; }

private:
    std::shared_ptr<const bool> failure_;
};

}  // namespace zandor::testing
