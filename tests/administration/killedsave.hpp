#pragma once
// A workstation of this program killed in the save of a new exhibitor, between the record it
// wrote and the header's count: the record and its keys are in the files, the count is as it
// was, and the save's journal is left, its lock gone with the program.
#include <string>
#include <string_view>

#include "members/members.hpp"
#include "platform/zandor/tablekit/activeshow.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "support/recording_console.hpp"
#include "support/workstation.hpp"

namespace zandor::testing {

// Workstation A on show A of `folder` types the exhibitor `name` under the code its form
// proposes and saves him; its program dies once his record is written.
inline void exhibitorSaveKilledBeforeItsCount(const std::string& folder, const std::string& name) {
    testsupport::DoorStation<testsupport::RecordingConsole> a(folder);
    activateShow(a.app, 'A');
    bool recordWritten = false;
    a.io.onCall([&](std::string_view call, const std::string& path) {
        // The record is the save's first write of the table (its keys went first); nothing of
        // the program reaches the disk after it.
        if (!recordWritten && call == "write" && path.ends_with(schemaFileName(kInzArea))) {
            recordWritten = true;
            a.io.failAt(a.io.calls() + 2);
        }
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
    ASSERT_TRUE(recordWritten);
}

}  // namespace zandor::testing
