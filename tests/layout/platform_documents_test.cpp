// The documents of the platform and of the card, label, import, year-end and backup folders,
// as they come out of the printer.
#include "layout_fixture.hpp"
#include "members/members.hpp"

namespace zandor::layouttest {
namespace {

// The address labels of the members and exhibitors, with their codes, `across` to a sheet.
std::string memberLabels(LayoutShow& show, const char* across, const char* marginMm) {
    show.con().keys({'4', '6', Key::Enter, Key::Enter});
    for (const char* typed : {"J", across, marginMm, "N"}) {
        show.con().type(typed);
        show.con().keys({Key::Enter});
    }
    show.con().keys({Key::PgDn});
    show.con().type("J");
    show.con().keys({Key::Enter, Key::Enter, '0', '0'});
    Vp(show.app());
    return show.document("VP Etiketten leden - inzenders");
}

const DocumentRow kPlatformDocuments[] = {
    {.name = "Adresetiketten 3 naast elkaar",
     .make = [](LayoutShow& s) { return memberLabels(s, "3", "4"); },
     .checks = kLabelChecks,
     .cards = {.first = "Code:", .across = 3, .down = 7, .topMm = 4, .bottomMm = 4}},
    {.name = "Adresetiketten 2 naast elkaar",
     .make = [](LayoutShow& s) { return memberLabels(s, "2", "2"); },
     .checks = kLabelChecks,
     .cards = {.first = "Code:", .across = 2, .down = 7, .topMm = 2, .bottomMm = 2}},
};

TEST(PlatformDocuments, ReadRightAsPrinted) { checkDocumentRows(kPlatformDocuments); }

}  // namespace
}  // namespace zandor::layouttest
