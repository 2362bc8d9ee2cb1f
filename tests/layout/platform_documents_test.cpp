// The documents of the platform and of the card, label, import, year-end and backup folders,
// as they come out of the printer.
#include "judgingcards/judgingcards.hpp"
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

constexpr int kOnceWaiting = testsupport::RecordingBackend::kWhenWaiting;

// The cards menu of the show ("Kaarten/labels/bonnen"): the keys of an item, then out of it.
std::string cardsMenu(LayoutShow& show, std::initializer_list<int> keys, const std::string& title) {
    show.con().keys(keys);
    TTd(show.app());
    return show.document(title);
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
    {.name = "Beoordelingskaarten liggend",
     .make =
         [](LayoutShow& s) {
             s.con().keys({'3', '3', '1', Key::PgDn, Key::PgDn, Key::Enter, 'J', Key::Enter, Key::Enter, '0', '0', '0'});
             TTd(s.app());
             return s.document("Beoordelingskaart Kaart 001");
         },
     .checks = kCardChecks,
     .cards = {.first = "Kooi:", .last = "Zandor", .across = 3}},
    {.name = "Afhaalkaarten",
     .make =
         [](LayoutShow& s) {
             // the print run: its form as offered with catalogue vouchers, principal exhibitors
             // and the caging-in day, then out of the menu (told that the cards cannot be made
             // again)
             s.con().keys({'1', '1', Key::Enter, Key::Enter, Key::Enter, Key::Enter, 'J', Key::Enter, Key::Enter, 'J',
                           Key::PgDn, Key::End});
             s.con().type(" vrijdag 18 december 2026 van 19.00 tot 22.00 uur");
             return cardsMenu(s, {Key::PgDn, 'J', Key::Enter, Key::Enter, '0', 'J', '0'},
                              "Keuring Afhaalkaarten");
         },
     .checks = kCardChecks,
     .cards = {.first = "Afhaalkaart"}},
    {.name = "Kistlabels met catalogusbonnen",
     .make =
         [](LayoutShow& s) {
             return cardsMenu(s, {'2', '1', Key::Enter, Key::Enter, Key::Enter, Key::Enter, Key::Enter, Key::Enter, 'J',
                                  Key::Enter, '4', '0', Key::PgDn, 'J', Key::PgDn, 'J', Key::Enter, kOnceWaiting,
                                  Key::Enter, '0', '0'},
                              "Keuring Kistlabels");
         },
     .checks = kLabelChecks & ~kCardsWhole},
};

TEST(PlatformDocuments, ReadRightAsPrinted) { checkDocumentRows(kPlatformDocuments); }

}  // namespace
}  // namespace zandor::layouttest
