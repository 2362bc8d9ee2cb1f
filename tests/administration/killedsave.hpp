#pragma once
// A workstation of this program killed in the save of a new exhibitor: at any of its writes,
// or between the record it wrote and the header's count (the record and its keys in the
// files, the count as it was, and the save's journal left, its lock gone with the program).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "members/members.hpp"
#include "platform/zandor/tablekit/activeshow.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "support/recording_console.hpp"
#include "support/workstation.hpp"

namespace zandor::testing {

// Workstation A on show A of `folder` types the exhibitor `name` under the code its form
// proposes and saves him; `atWrite` is asked before each write of its program (the file's
// path, and how many writes came before it) whether the program dies there: that write and
// every call after it never reach the disk.
inline void exhibitorSaveKilledWhen(const std::string& folder, const std::string& name,
                                    const std::function<bool(const std::string& path, int before)>& atWrite) {
    testsupport::DoorStation<testsupport::RecordingConsole> a(folder);
    activateShow(a.app, 'A');
    int writes = 0;
    a.io.onCall([&](std::string_view call, const std::string& path) {
        if (call != "write" || a.io.failing()) return;
        if (atWrite(path, writes++)) a.io.failAt(a.io.calls() + 1);
    });
    a.con.keys({Key::Enter});  // the code proposed
    a.con.type(name);
    a.con.keys({Key::Enter});
    a.con.type("Dorpsstraat 1");
    a.con.keys({Key::Enter, Key::Enter});
    a.con.type("Ede");
    a.con.keys({Key::PgDn});
    a.con.type("J");
    // Whatever the program shows after its death goes unread.
    a.con.whenOutOfKeys([&a] {
        a.con.keys({Key::Esc});
        return true;
    });
    ASSERT_TRUE(VPOpenDbf(a.app));
    (void)VPaEdit(a.app, ExhibitorFormMode::invoeren);
}

// The files workstation A writes, in the order of its writes, when it saves the exhibitor
// `name` whole (the save is stored).
inline std::vector<std::string> exhibitorSaveWrites(const std::string& folder, const std::string& name) {
    std::vector<std::string> written;
    exhibitorSaveKilledWhen(folder, name, [&](const std::string& path, int) {
        written.push_back(path);
        return false;
    });
    return written;
}

// Workstation A saves the exhibitor `name`; its program dies once his record is written: the
// save's first write of the table (its keys went first), before its journal marks the record
// written and before its count.
inline void exhibitorSaveKilledBeforeItsCount(const std::string& folder, const std::string& name) {
    bool recordWritten = false;
    exhibitorSaveKilledWhen(folder, name, [&](const std::string& path, int) {
        if (recordWritten) return true;
        recordWritten = path.ends_with(schemaFileName(kInzArea));
        return false;
    });
    ASSERT_TRUE(recordWritten);
}

}  // namespace zandor::testing
