// The check run as a whole: the files it needs, the show free, nothing written when it is
// refused, and a report that opens as its reader sees it.
#include "importrun_fixture.hpp"
#include "support/libreoffice.hpp"

namespace zandor::testing {
namespace {

class CheckRun : public ImportRunTest {  // its told(): the text of the message boxes
protected:
    // The bytes of the delivered exhibitors and entries, to see that nothing was written.
    std::string deliveredBytes() {
        return testsupport::fileText(path(Delivered::inz)) + testsupport::fileText(path(Delivered::cat));
    }
    static importtest::Delivery leftAligned() {
        importtest::Delivery d = importtest::smallDelivery();
        d.rows[Delivered::inz][0]["inzcd"] = std::string("101");  // the check would right-align it
        return d;
    }
};

TEST_F(CheckRun, FilesTheCheckDoesNotReadMayBeMissing) {
    importtest::Delivery d = importtest::smallDelivery();
    d.leaveOut = {Delivered::keurm, Delivered::epvast, Delivered::speccl, Delivered::grbrub, Delivered::tgrbrek};
    deliver(d);
    runCheck();
    EXPECT_TRUE(con().showed("Controleren van importbestanden is gelukt."));
    EXPECT_EQ(delivered(Delivered::cat, {"sysselect"}), std::vector<std::string>(5, "0"));
}

TEST_F(CheckRun, EveryMissingFileIsNamedAndNothingIsWritten) {
    importtest::Delivery d = leftAligned();
    d.leaveOut = {Delivered::ras, Delivered::land, Delivered::groep};
    deliver(d);
    const std::string before = deliveredBytes();
    con().keys({Key::Enter});  // one message names them all
    checkDelivery(app(), "");
    for (Delivered which : {Delivered::ras, Delivered::land, Delivered::groep})
        EXPECT_TRUE(con().showedTogether("Er ontbreken vereiste bestanden, controle wordt afgebroken",
                                         deliveredFile(which).fileName))
            << path(which);
    EXPECT_TRUE(con().showed("Niet aanwezig in de map "));
    EXPECT_EQ(deliveredBytes(), before);
    EXPECT_FALSE(std::filesystem::exists(reportPath()));
}

// A delivered file that lacks a field the check names, or is no table, is refused naming the
// file (and the field) before anything is written.
TEST_F(CheckRun, AFileLackingAFieldOrNoTableIsRefusedNamingIt) {
    struct Case {
        std::function<void(importtest::Delivery&)> spoil;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {[](importtest::Delivery& d) { d.dropFields[Delivered::cat] = {"merk"}; }, "mist het veld merk."},
        {[](importtest::Delivery& d) { d.dropFields[Delivered::subshow] = {"afkorting"}; }, "mist het veld afkorting."},
        {[](importtest::Delivery& d) { d.dropFields[Delivered::inz] = {"sysselect2"}; }, "mist het veld sysselect2."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        importtest::Delivery d = leftAligned();
        c.spoil(d);
        deliver(d);
        const std::string before = deliveredBytes();
        con().forget();
        con().keys({Key::Enter});
        checkDelivery(app(), "");
        EXPECT_TRUE(told(c.shown));
        EXPECT_TRUE(con().showed("Controleren wordt afgebroken; er is niets gewijzigd."));
        EXPECT_EQ(deliveredBytes(), before);
        EXPECT_FALSE(std::filesystem::exists(reportPath()));
    }
    deliver(leftAligned());
    testsupport::writeFile(path(Delivered::subras), "geen tabel");
    con().forget();
    con().keys({Key::Enter});
    checkDelivery(app(), "");
    EXPECT_TRUE(told("subras.dat is geen leesbare tabel."));
    EXPECT_FALSE(std::filesystem::exists(reportPath()));
}

TEST_F(CheckRun, AShowTableInUseElsewhereStopsTheCheckBeforeAnythingIsWritten) {
    deliver(leftAligned());
    const std::string before = deliveredBytes();
    auto other = another();
    ASSERT_TRUE(openShowTable(other->app, 13, false, 0).ok());
    con().keys({Key::Enter});
    checkDelivery(app(), "");
    EXPECT_TRUE(con().showedTogether("Controleren wordt afgebroken omdat bestanden in gebruik zijn.", "Attentie"));
    EXPECT_TRUE(con().showed("In gebruik: Inschrijfgelden."));
    EXPECT_EQ(deliveredBytes(), before);
    EXPECT_FALSE(std::filesystem::exists(reportPath()));
}

// The report as its reader sees it: title, show, both sections with their lines in order.
TEST_F(CheckRun, TheReportOpensWithItsSectionsInOrder) {
    app().show.mm_cShowNaam = "Kleindierenshow Ons Dorp";
    importtest::Delivery d = importtest::smallDelivery();
    d.rows[Delivered::inz].push_back(importtest::exhibitorRow("  101", "Dubbel D."));
    d.rows[Delivered::cat].push_back(importtest::entryRow("  777"));
    deliver(d);
    runCheck();
    EXPECT_EQ(testsupport::openGroups(report()), 0);
    const auto docs = testsupport::readDocuments({reportPath()});
    ASSERT_TRUE(docs[0].opened) << docs[0].problem;
    const std::string& text = docs[0].text;
    const std::vector<std::string> inOrder = {
        "Verslag controle importbestanden Animal Office",
        "Kleindierenshow Ons Dorp 2026",
        "Inzendersbestand",
        "Dubbel D. te Ons Dorp heeft een dubbele inzenderscode",
        "Deze wordt NIET ge\u00efmporteerd.",
        "Naast genoemde zaken zijn ook telefoonnummers aangepast",
        "Catalogusbestand",
        "Inzender code 777 is niet gevonden bij inzenders.",
        "Kooimaten en 7-posties keurkaart",
    };
    std::size_t at = 0;
    for (const std::string& part : inOrder) {
        const auto found = text.find(part, at);
        ASSERT_NE(found, std::string::npos) << part << "\n" << text;
        at = found + part.size();
    }
    EXPECT_TRUE(docs[0].pageSizes[0].is(testsupport::PageSize::A4Portrait()));
}

}  // namespace
}  // namespace zandor::testing
