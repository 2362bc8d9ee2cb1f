#pragma once
// The import run on show A: a delivery written by the test, checked or not, the show's tables
// filled with what a show held before, and the keys of a user who answers the form, confirms
// twice and gives the administrator's password.
#include <string>
#include <vector>

#include "check_fixture.hpp"
#include "import/importrun.hpp"
#include "import/importsteps.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"

namespace zandor::testing {

// Every exhibitor and entry of the delivery marked as the check accepts them.
inline importtest::Delivery checked(importtest::Delivery d) {
    for (auto& row : d.rows[Delivered::inz]) {
        row["sysselect1"] = std::string("0");
        row["sysselect2"] = std::string("0");
    }
    for (auto& row : d.rows[Delivered::cat]) row["sysselect"] = std::string("0");
    return d;
}

class ImportRunTest : public ImportTest {
protected:
    // The answers typed into the form, each closed with Enter.
    void answer(const std::string& answers) {
        for (char c : answers) {
            con().type(std::string(1, c));
            con().keys({Key::Enter});
        }
    }
    // The answers typed into the form (seven letters), both confirmations, the password and
    // the closing message.
    void importKeys(const std::string& answers = "NJJJJJN") {
        answer(answers);
        con().type("JJ");
        password();
        con().keys({Key::Enter});
    }
    void runImport(const std::string& answers = "NJJJJJN") {
        importKeys(answers);
        IMPortAOc(app());
    }
    // Whether a message box showed `text`, however its lines were broken (blanks are not
    // compared: a long file name is broken anywhere).
    bool told(const std::string& text) {
        const auto withoutBlanks = [](const std::string& t) {
            std::string out;
            for (char c : t)
                if (c != ' ' && c != '\n') out += c;
            return out;
        };
        const std::string wanted = withoutBlanks(text);
        const std::string side = "\u2551";
        for (const std::string& screen : con().shown()) {
            std::string inside;
            for (std::size_t at = screen.find(side); at != std::string::npos; at = screen.find(side, at)) {
                const std::size_t end = screen.find(side, at + side.size());
                if (end == std::string::npos) break;
                inside += screen.substr(at + side.size(), end - at - side.size());
                at = end + side.size();
            }
            if (withoutBlanks(inside).find(wanted) != std::string::npos) return true;
        }
        return false;
    }
    // The live records of show table n in record order, the fields joined by "|".
    std::vector<std::string> table(int n, std::initializer_list<const char*> fields) {
        EXPECT_TRUE(openShowTable(app(), n, false, 5, 0).ok());
        auto out = testsupport::rows(app(), n, fields);
        (void)app().db.closeArea(n);
        return out;
    }
    // Fills show table n with records.
    void fill(int n, const std::vector<testsupport::FieldValues>& records) {
        ASSERT_TRUE(openShowTable(app(), n, false, 0).ok());
        for (const auto& r : records) testsupport::appendRecord(app(), n, r);
        ASSERT_TRUE(app().db.closeArea(n).ok());
    }
    // What a show holds before its first import: an exhibitor of its own, an entry, a sale and
    // a fee record, show groups and a breed.
    void fillOldShow() {
        fill(kInzArea, {{{"INZCD", "   99"}, {"NAAM", "Eigen lid"}, {"AANTAL", "1"}, {"INVOER6", "1"}}});
        fill(kCatArea, {{{"INZCD", "   99"}, {"RASCD", "060001"}, {"NUMMER", "!!!\""}, {"KOOI", "     1"}}});
        fill(kVrkArea, {{{"INZCD", "   99"}, {"SAMEN", "!!!\""}}});
        fill(kSubshowArea, {{{"SUBSHOWCD", "05"}, {"NAAM", "Oude groep"}}});
        fill(kRasArea, {{{"RASCD", "999999"}, {"RAS", "Oud ras"}}});
    }
};

}  // namespace zandor::testing
