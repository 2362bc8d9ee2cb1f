// With "Bestanden blokkeren tijdens printen" on, the catalogue, the proof catalogue and the
// entries list hold the entries from their first read to their last line: sampled at every
// read of the show's tables and every write of the document from its opening to its placing, the
// printing workstation holds CAT whole and another workstation's points for a cage are
// refused. Stored once the document is made, the points are not in it. Every question and the
// file's name come before the hold.
//
// Symptom this holds: the question "Heeft u de kooinummers al toegekend" came after the hold
// and let it go, and nothing took it again, so the whole document was written unheld, points
// saved elsewhere meanwhile half in it.
#include <gmock/gmock.h>

#include <functional>
#include <string>

#include "platform/tables/fileio.hpp"
#include "show/catalogue/catalogue_fixture.hpp"
#include "show/exhibitorlists/exhibitorlists.hpp"

namespace zandor::showtest {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

struct HeldDocument {
    const char* name;
    std::string file;                         // the document's name in the text folder
    std::function<void(RecordingConsole&)> asked;  // the keys up to and with its file's name
    std::function<void(App&)> menu;           // the menu it is printed from
};

TEST_F(CatalogueTest, APrintHoldsTheEntriesFromItsFirstReadToItsLastLine) {
    for (int cage = 2; cage <= 6; ++cage) add(std::to_string(cage));
    const HeldDocument documents[] = {
        {"catalogue model 1", "T_" + catalogueTitle(1) + ".rtf",
         [](RecordingConsole& c) { c.keys({'1', Key::PgDn, 'J', 'J', Key::Enter}); }, [](App& a) { TTgb(a); }},
        {"proof catalogue", "T_" + catalogueTitle(8) + ".rtf",
         [](RecordingConsole& c) { c.keys({'8', Key::PgDn, 'J', 'J', Key::Enter}); }, [](App& a) { TTgb(a); }},
        {"entries list", "T_CAT Catalogus Inzenderslijst model 1.rtf",
         [](RecordingConsole& c) {
             c.keys({'2', Key::Enter, Key::Down, Key::Down, Key::Down, Key::Down, Key::Down, 'A'});
             c.keys({Key::PgDn, 'J', 'J', Key::Enter});
         },
         [](App& a) { TTgc(a); }},
    };
    for (const HeldDocument& d : documents) {
        SCOPED_TRACE(d.name);
        testsupport::DoorStation<RecordingConsole> printing(folder, FixedClock(Date::fromYmd(2026, 12, 16), 10 * 3600));
        testsupport::workOnShowT(printing.app);
        printing.app.show = app().show;
        printing.app.user = app().user;
        printing.app.user.m_LockBestand = Session::ja;
        ASSERT_TRUE(TTgOpenDbf(printing.app));
        const WorkArea& entries = printing.app.db.area(kCatArea);
        bool writing = false;  // the document open, not yet in place
        int samples = 0, unheld = 0, pointsStored = 0;
        printing.io.onCall([&](std::string_view call, const std::string& path) {
            const bool document = path.find(d.file.substr(2, d.file.size() - 6)) != std::string::npos;
            if (document && call == "open") writing = true;
            if (document && call == "rename") writing = false;
            // The entries and what they relate to (breeds, colours, exhibitors: read at every
            // entry), their orders, the document.
            const bool reads = call == "read" && path.starts_with(printing.app.folders.cMapDataShow);
            if (!writing || !(reads || (document && call == "write"))) return;
            ++samples;
            if (!entries.fileLocked()) ++unheld;
            // Another workstation stores points for cage 6, the last the document prints.
            WorkArea& cat = app().db.area(kCatArea);
            if (!cat.goTo(5).ok() || !cat.lockRecord(5).ok()) return;
            if (cat.putText("PUNTEN", "99").ok() && cat.commit().ok()) ++pointsStored;
            cat.release();
        });
        d.asked(printing.con);
        printing.con.keys({kLater, Key::Enter, Key::Esc});  // where it went; the menu left
        d.menu(printing.app);
        printing.io.onCall({});
        EXPECT_EQ(printing.con.pendingKeys(), 0u);
        EXPECT_GT(samples, 5);
        EXPECT_EQ(unheld, 0) << "of " << samples << " samples";
        EXPECT_EQ(pointsStored, 0);
        EXPECT_FALSE(entries.fileLocked());
        const std::string doc = readDocument(d.file);
        EXPECT_THAT(doc, HasSubstr("Jansen"));
        EXPECT_THAT(doc, Not(HasSubstr("99")));
        DBCLOSEALL(printing.app);
    }
}

}  // namespace
}  // namespace zandor::showtest
