// The mail run of the pick-up cards: who is mailed, who gets his card on paper, the processed
// flags, and the tables free for other workstations while the run waits.
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "pickup_fixture.hpp"
#include "support/libreoffice.hpp"
#include "support/mail_text.hpp"

namespace zandor::pickuptest {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

struct PickupMail : PickupShow {
    // A mail program that refuses every mail to "weiger@..." and keeps the others.
    std::string fakeSendmail() {
        const std::string bin = folder + "/bin/";
        std::filesystem::create_directories(bin);
        std::ofstream(bin + "sendmail") << "#!/bin/sh\nfor a in \"$@\"; do case \"$a\" in weiger@*) exit 1;; esac; done\n"
                                           "cat >> '" << bin << "sent.txt'\n";
        ::chmod((bin + "sendmail").c_str(), 0755);
        return bin;
    }
    std::string flagOf(std::uint32_t recno) { return fieldAt(inz(), recno, "VERWERKT"); }
};

TEST_F(PickupMail, UsableAddressesAreMailedTheOtherCardsGoToThePost) {
    const std::uint32_t notWanted = exhibitor("1", "Nee, Mail", {{"EMAIL", "nee@club.nl"}, {"MAILJN", "N"}});
    const std::uint32_t badAddress = exhibitor("2", "Fout, Adres", {{"EMAIL", "fout@@club"}});
    const std::uint32_t accepted = exhibitor("3", "Goed, Mail", {{"EMAIL", "goed@club.nl"}, {"VERWERKT", "N"}});
    const std::uint32_t refused = exhibitor("4", "Weiger, Mail", {{"EMAIL", "weiger@club.nl"}});
    for (const char* code : {"1", "2", "3", "4"}) add(code, std::string("10") + code);
    const std::string bin = fakeSendmail();

    auto other = another();
    ASSERT_TRUE(openShowTable(other->app, kInzArea, false, 5).ok());
    std::vector<bool> lockedByOther;
    PickupMailHooks hooks;
    hooks.sendmail = bin + "sendmail";
    hooks.sleep = [&](double) {
        WorkArea& theirs = other->app.db.area(kInzArea);
        lockedByOther.push_back(theirs.lockRecord(badAddress).ok());
        (void)theirs.unlock();
    };

    con().keys({Key::Enter});  // the explanation page
    con().keys({Key::PgDn});
    con().type("J");
    con().keys({Key::PgDn});  // the envelope window
    con().keys({Key::Enter});  // the pause as proposed
    con().keys({Key::Enter});  // where the post document went
    con().keys({Key::Enter});  // the mail refused
    TTdam(app(), messages, hooks);
    EXPECT_TRUE(con().showed("1 mail is door het mailprogramma geweigerd en niet verzonden:"));
    EXPECT_TRUE(con().showed("weiger@club.nl"));

    const std::string sent = contentOf(bin + "sent.txt");
    EXPECT_THAT(sent, HasSubstr("To: goed@club.nl"));
    EXPECT_THAT(sent, HasSubstr("Subject: Afhaalkaart van Kleindierenshow Ede"));
    EXPECT_THAT(sent, Not(HasSubstr("To: nee@")));
    EXPECT_EQ(flagOf(accepted), "J");
    for (const std::uint32_t r : {notWanted, badAddress, refused}) EXPECT_NE(flagOf(r), "J") << r;
    EXPECT_EQ(lockedByOther, (std::vector<bool>{true, true}));  // after each of the two mails
    EXPECT_FALSE(std::filesystem::exists(pickupAttachmentPath(app())));

    const auto docs = testsupport::readDocuments({postDocument(1)});
    ASSERT_TRUE(docs[0].opened) << docs[0].problem;
    ASSERT_EQ(docs[0].pages.size(), 3u) << docs[0].text;
    EXPECT_THAT(docs[0].pages[0], HasSubstr("Mail Nee"));
    EXPECT_THAT(docs[0].pages[1], HasSubstr("Adres Fout"));
    EXPECT_THAT(docs[0].pages[1], HasSubstr("fout@@club"));
    EXPECT_THAT(docs[0].pages[2], HasSubstr("Mail Weiger"));
    EXPECT_THAT(docs[0].text, Not(HasSubstr("Mail Goed")));
}


// A show without a place is named in the mail without a "te" that leads nowhere.
TEST_F(PickupMail, TheMailOfAShowWithoutAPlaceNamesTheShowAlone) {
    app().show.mm_cShowPlaats = "";
    exhibitor("3", "Goed, Mail", {{"EMAIL", "goed@club.nl"}});
    add("3", "103");
    const std::string bin = fakeSendmail();
    PickupMailHooks hooks;
    hooks.sendmail = bin + "sendmail";
    hooks.sleep = [](double) {};
    con().keys({Key::Enter, Key::PgDn});
    con().type("J");
    con().keys({Key::PgDn});
    con().type("J");
    con().keys({Key::Enter, Key::Enter});
    TTdam(app(), messages, hooks);
    const std::string body = testsupport::mailPartAfter(contentOf(bin + "sent.txt"), "Content-Transfer-Encoding: base64");
    EXPECT_THAT(body, HasSubstr("de afhaalkaart van Kleindierenshow Ede 2027. Bij vragen")) << body;
}

TEST_F(PickupMail, AMailedExhibitorWhoseRecordIsHeldIsToldAndGetsHisCardOnPaper) {
    const std::uint32_t held = exhibitor("1", "Goed, Mail", {{"EMAIL", "goed@club.nl"}});
    add("1", "101");
    const std::string bin = fakeSendmail();
    auto other = another();
    ASSERT_TRUE(openShowTable(other->app, kInzArea, false, 5).ok());
    ASSERT_TRUE(other->app.db.area(kInzArea).lockRecord(held).ok());
    PickupMailHooks hooks;
    hooks.sendmail = bin + "sendmail";
    hooks.sleep = [](double) {};

    con().keys({Key::Enter, Key::PgDn});
    con().type("J");
    con().keys({Key::PgDn});
    con().type("J");
    con().keys({Key::Enter});  // the pause
    con().keys({Key::Enter});  // the flag not stored
    con().keys({Key::Enter});  // where the post document went
    TTdam(app(), messages, hooks);
    EXPECT_TRUE(con().showed("Dat inzender 1 zijn afhaalkaart gemaild heeft gekregen"));
    EXPECT_NE(flagOf(held), "J");
    EXPECT_THAT(contentOf(postDocument(1)), HasSubstr("(Code 1)"));
}

}  // namespace
}  // namespace zandor::pickuptest
