#pragma once
// A show whose exhibitors' code index another program left damaged, for the entry screens tried
// from the main menu: exhibitors 1 to 41 in records 1 to 41 (record 41 "Eenenveertig, Anna"),
// the codes one entry row needs (show group 10, breed 12, colour 12 and class 5 of animal group
// 03), and an index entry made to name another record than its own.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/zandor/app/users.hpp"
#include "support/damagedindex.hpp"
#include "startup/startup_fixture.hpp"
#include "support/records.hpp"

namespace zandor::testing {

inline constexpr const char* kExhibitorsDamaged = "Een index van het bestand Inzenders is beschadigd.";
inline constexpr const char* kReindexAdvice = "Herindexeer de bestanden";

class DamagedExhibitorsShow : public ShowFixture {
public:
    void SetUp() override {
        ShowFixture::SetUp();
        std::vector<testsupport::FieldValues> exhibitors;
        for (int code = 1; code <= 41; ++code) {
            const bool anna = code == 41;
            exhibitors.push_back({{"INZCD", PadL(std::to_string(code), 5)},
                                  {"NAAM", anna ? "Eenenveertig, Anna" : "Inzender " + std::to_string(code) + ", A."},
                                  {"ADRES", anna ? "Veldweg 41" : "Dorpsstraat 1"}, {"PLAATS", "Ede"},
                                  {"AVG_TT", "N"}, {"JAAR0", "N"}});
        }
        testsupport::fillShowTable(app(), kInzArea, exhibitors);
        testsupport::fillShowTable(app(), kSubshowArea, {{{"SUBSHOWCD", "10"}, {"NAAM", "Gewone klasse"}}});
        testsupport::fillShowTable(app(), kRasArea, {{{"RASCD", "03  12"}, {"RAS", "Barnevelder"}, {"VARNODIG", "N"}}});
        testsupport::fillShowTable(app(), kKleurArea, {{{"KLEURCD", "03  12"}, {"KLEUR", "Patrijs"}}});
        testsupport::fillShowTable(app(), kKlasArea, {{{"KLASCD", "03 5"}, {"KLAS", "Haan jong"}, {"KLASKORT", "HJ"}}});
        ASSERT_TRUE(setFinanceRights(app(), false));  // the fees typed from the panel ask no password
        DBCLOSEALL(app());
        // The entries menu once, which gives the entry numbering its records.
        ws.type("21");
        clerk(2);
        ws.backend.seen.clear();
    }

    // Exhibitor 7 with one entry of group 03 in cage 12, for sale on its own, and (`deleted`)
    // the entry deleted, his counters as they are after its deletion.
    void sevenHasAnEntry(bool deleted = false) {
        ASSERT_TRUE(openShowTable(app(), kInzArea, false, 0).ok());
        WorkArea& inz = app().db.area(kInzArea);
        ASSERT_TRUE(inz.goTo(7).ok());
        ASSERT_TRUE(inz.lockRecord(7).ok());
        const testsupport::FieldValues counters = deleted ? testsupport::FieldValues{{"AANTAL", "0"}, {"INVOER3", "0"}}
                                                          : testsupport::FieldValues{{"AANTAL", "1"}, {"INVOER3", "1"}, {"JAAR0", "J"}};
        for (const auto& [field, value] : counters) ASSERT_TRUE(testsupport::putField(inz, field, value).ok());
        ASSERT_TRUE(inz.commit().ok());
        DBCLOSEALL(app());
        testsupport::fillShowTable(app(), kCatArea,
                                   {{{"INZCD", "    7"}, {"SUBSHOWCD", "10"}, {"RASCD", "03  12"}, {"KLEURCD", "03  12"},
                                     {"KLASCD", "03 5"}, {"KOOI", "   12 "}, {"NUMMER", "!!!a"}, {"KOOP", "J"},
                                     {"PRYS", "15.00"}}});
        testsupport::fillShowTable(app(), kVrkArea,
                                   {{{"SAMEN", "!!!a"}, {"SAMEN1", "!!!a"}, {"KOOI", "   12 "}, {"KOOI1", "   12 "},
                                     {"INZCD", "    7"}}});
        if (!deleted) return;
        for (int area : {kCatArea, kVrkArea}) {
            ASSERT_TRUE(openShowTable(app(), area, false, 0).ok());
            WorkArea& table = app().db.area(area);
            ASSERT_TRUE(table.goTo(1).ok());
            ASSERT_TRUE(table.lockRecord(1).ok());
            ASSERT_TRUE(table.deleteRecord().ok());
            ASSERT_TRUE(table.commit().ok());
            DBCLOSEALL(app());
        }
    }

    // Code 7's entry in the exhibitors' code index names record `recno`.
    void repointSeven(unsigned recno) { testsupport::repointEntry(DBFBESTAND(app(), kInzArea, 1), PadL("7", 5), 7, recno); }

    // Record `recno` of the table of work area `area`, as its file holds it.
    std::string recordBytes(int area, unsigned recno) {
        const std::string bytes = INLEZENFILE(DBFBESTAND(app(), area));
        const auto le16 = [&bytes](std::size_t at) {
            return static_cast<std::size_t>(static_cast<unsigned char>(bytes[at])) |
                   static_cast<std::size_t>(static_cast<unsigned char>(bytes[at + 1])) << 8;
        };
        return bytes.substr(le16(8) + (recno - 1) * le16(10), le16(10));
    }

    // A field of record `recno` of the table of work area `area`, as stored.
    std::string fieldOf(int area, unsigned recno, const char* field) {
        EXPECT_TRUE(openShowTable(app(), area, false, 0).ok());
        WorkArea& table = app().db.area(area);
        EXPECT_TRUE(table.goTo(recno).ok());
        std::string value = table.text(field);
        DBCLOSEALL(app());
        return value;
    }

    // Every file of the show's folder, by its name.
    std::map<std::string, std::string> showFiles() { return testsupport::showFiles(app()); }

    // The files of the show's folder that differ from `before` (changed, added or gone).
    std::vector<std::string> changedSince(const std::map<std::string, std::string>& before) {
        return testsupport::changedFiles(before, showFiles());
    }

    // The clerk's keys from the main menu, then out of it: the menus he is in, the main menu and
    // the list of shows.
    void clerk(int menusDeep) {
        for (int i = 0; i < menusDeep + 2; ++i) ws.keys({Key::Esc});
        mainMenu(app());
        expectAllKeysUsed();
    }

    // Every table of the show re-indexed, from the main menu ("Herindexeren", all tables).
    void reindex() {
        ws.type("841");
        ws.keys({Key::End, Key::Up, Key::Enter});
        ws.type("J");
        ws.keys({Key::Enter});
        clerk(2);
    }

    // How many screens showed `text`; of them, those in a box that names the re-index.
    int screensWith(const std::string& text, bool inTheBox) const {
        int n = 0;
        for (const std::string& screen : ws.backend.seen)
            n += screen.find(text) != std::string::npos && (screen.find(kReindexAdvice) != std::string::npos) == inTheBox;
        return n;
    }
};

}  // namespace zandor::testing
