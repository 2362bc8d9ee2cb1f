// The check of the delivered exhibitors: empty records removed, defaults, codes right-aligned
// and tested, the corrections of postcode, breeder numbers, country, mail and telephone, the
// two marks, and the report lines.
#include "check_fixture.hpp"

namespace zandor::testing {
namespace {

using importtest::exhibitorRow;

class CheckExhibitors : public ImportTest {
protected:
    // The delivery of the small fixture with these exhibitors.
    void deliverExhibitors(const std::vector<importtest::DeliveredRow>& rows) {
        importtest::Delivery d = importtest::smallDelivery();
        d.rows[Delivered::inz] = rows;
        deliver(d);
    }
    std::vector<std::string> marks() { return delivered(Delivered::inz, {"inzcd", "sysselect1", "sysselect2"}); }
};

TEST_F(CheckExhibitors, EmptyRecordsGoAndTheOthersGetTheirDefaults) {
    importtest::DeliveredRow onlyName = {{"naam", std::string("Alleen Naam")}};
    importtest::DeliveredRow empty = {{"email", std::string("leeg@voorbeeld.nl")}};
    importtest::DeliveredRow bare = exhibitorRow("  300", "Kaal K.");
    for (const char* f : {"jeugd", "prininz", "avg_tt", "incmacht", "catbon"}) bare[f] = std::string();
    deliverExhibitors({onlyName, empty, bare});
    runCheck();
    EXPECT_EQ(delivered(Delivered::inz, {"naam", "jeugd", "prininz", "avg_tt", "incmacht", "catbon"}),
              (std::vector<std::string>{PADRIGHT("Alleen Naam", 30) + "|N|N|N|N|0",
                                        PADRIGHT("Kaal K.", 30) + "|N|N|N|N|0"}));
    // The record with only a name: no code (refused) and no address.
    EXPECT_TRUE(reported("Inzender Alleen Naam te  heeft geen inzenderscode"));
    EXPECT_TRUE(reported("      Alleen Naam Bij deze inzender is geen naam of adres of postcode of woonplaats ingevuld."));
    EXPECT_EQ(marks()[0], "     |2|2");
}

// Codes: right-aligned in their field; empty, duplicate and invalid codes refuse both marks, a
// zero fee only the fee mark; a leading 0 is only reported.
TEST_F(CheckExhibitors, CodesAreRightAlignedAndEmptyDuplicateOrInvalidOnesAreRefused) {
    importtest::DeliveredRow noFee = exhibitorRow("  500", "Gratis G.");
    noFee["totaal"] = Money();
    deliverExhibitors({exhibitorRow("123  ", "Links L."), exhibitorRow("  200", "Eerste E."),
                       exhibitorRow("200", "Tweede T."), exhibitorRow("12A", "Letter L."),
                       exhibitorRow("01234", "Nul N."), exhibitorRow("", "Zonder Z."), exhibitorRow("", "Ook Zonder O."),
                       noFee});
    runCheck();
    // Record order is kept; the marks follow the code order (the second 200, the second
    // empty code are the duplicates).
    EXPECT_EQ(marks(), (std::vector<std::string>{"  123|0|0", "  200|0|0", "  200|2|2", "  12A|2|2", "01234|0|0",
                                                 "     |2|2", "     |2|2", "  500|0|2"}));
    EXPECT_FALSE(reported("123   Links L."));  // a sound exhibitor has no lines
    EXPECT_EQ(timesReported("200   Tweede T. te Ons Dorp heeft een dubbele inzenderscode") +
                  timesReported("200   Eerste E. te Ons Dorp heeft een dubbele inzenderscode"),
              1);
    EXPECT_TRUE(reported("12A   Letter L. te Ons Dorp heeft een ongeldige inzenderscode"));
    EXPECT_EQ(timesReported("Deze wordt NIET geïmporteerd. De inschrijvingen van deze inzenderscode zijn niet aan "
                            "juiste inzender gekoppeld."),
              3);  // the duplicate 200, 12A and the second empty code
    EXPECT_EQ(timesReported(" heeft geen inzenderscode"), 2);
    EXPECT_TRUE(reported("01234 Nul N. Inzendnummer begint met 0, herstel fokkersnummer in Animal Office!"));
    EXPECT_TRUE(reported("500   Gratis G. heeft geen inschrijgeld."));
}

// The corrections, each exhibitor one case: the fields after the check and the line reported.
TEST_F(CheckExhibitors, CorrectsPostcodesBreederNumbersCountryMailAndTelephone) {
    struct Case {
        std::string code;
        importtest::DeliveredRow changes;
        std::vector<std::pair<const char*, std::string>> after;
        std::string line;  // "" when the case reports nothing of its own
    };
    const std::vector<Case> cases = {
        {"601", {{"land", std::string("BE")}, {"postcd", std::string("1000")}}, {{"postcd", "B-1000"}, {"land", "BE"}}, ""},
        {"602", {{"land", std::string("BE")}, {"postcd", std::string("B-1000")}}, {{"postcd", "B-1000"}}, ""},
        {"603", {{"land", std::string("DE")}, {"postcd", std::string("D-5000")}}, {{"postcd", "D-5000"}}, ""},
        {"604", {{"land", std::string("DE")}, {"postcd", std::string("5000")}}, {{"postcd", "D-5000"}}, ""},
        {"605", {{"land", std::string("NL")}, {"bondsnr1", std::string()}},
         {{"land", ""}, {"bondsnr1", ""}, {"bondsnr2", ""}}, "605   Jansen J. Geen fokkersnummer KLN en NBS ingevuld."},
        {"606", {{"land", std::string()}, {"bondsnr1", std::string()}},
         {{"bondsnr1", "BTL"}, {"bondsnr2", "BTL"}}, "606   Jansen J. Buitenlander zonder fokkersnummer, BTL ingevuld."},
        {"607", {{"bondsnr1", std::string("012-12345")}}, {{"bondsnr1", "O12-12345"}}, ""},
        {"608", {{"telefoon", std::string("612345678")}, {"mobiel", std::string("+31612345678")}},
         {{"telefoon", "0612345678"}, {"mobiel", "+31612345678"}}, ""},
        {"609", {{"telefoon", std::string("0")}, {"mobiel", std::string("1234567890123")}},
         {{"telefoon", ""}, {"mobiel", "1234567890123"}}, ""},
        {"610", {{"telefoon", std::string()}}, {{"telefoon", ""}}, ""},
        {"611", {{"email", std::string()}}, {{"mailjn", "N"}},
         "611   Jansen J. Mailen afhaalkaart op nee gezet wegens ontbrekend of fout mailadres."},
        {"612", {{"email", std::string("geen adres")}}, {{"mailjn", "N"}}, "612   Jansen J. E-mailadres is fout."},
        {"613", {{"email", std::string()}, {"mailjn", std::string("N")}}, {{"mailjn", "N"}}, ""},
        {"614", {{"bgnr", std::string("NL00BANK0123456789")}}, {}, "614   Jansen J. Fout banknummer ingevuld."},
        {"615", {{"adres", std::string("12")}}, {}, "615   Jansen J. Adres bevat alleen huisnummer (geen straatnaam)."},
        {"616", {{"adres", std::string("Dorpsstraat")}}, {}, "616   Jansen J. Adres bevat geen huisnummer."},
        {"617", {{"adres", std::string("Dorpsstraat, 1")}}, {}, "617   Jansen J. Adres bevat een overbodige komma."},
    };
    std::vector<importtest::DeliveredRow> rows;
    for (const Case& c : cases) {
        importtest::DeliveredRow row = exhibitorRow("  " + c.code, "Jansen J.");
        for (const auto& [field, value] : c.changes) row[field] = value;
        rows.push_back(row);
    }
    deliverExhibitors(rows);
    runCheck();
    Database db;
    ASSERT_TRUE(db.use(1, path(Delivered::inz), "AO", {.readOnly = true}).ok());
    WorkArea& inz = db.area(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ASSERT_TRUE(inz.goTo(static_cast<std::uint32_t>(&c - &cases[0] + 1)).ok());
        for (const auto& [field, value] : c.after) EXPECT_EQ(AllTrim(inz.text(field)), value) << field;
        if (!c.line.empty()) {
            EXPECT_TRUE(reported(c.line)) << c.line;
        }
        EXPECT_EQ(inz.text("sysselect1") + inz.text("sysselect2"), "00");
    }
    EXPECT_TRUE(report().find("Naast genoemde zaken zijn ook telefoonnummers aangepast die niet met een 0 of een + "
                              "beginnen.") != std::string::npos);
}

// A second check finds nothing left to correct, and writes every mark anew.
TEST_F(CheckExhibitors, ASecondCheckCorrectsNothingMoreAndMarksAnew) {
    importtest::DeliveredRow belgian = exhibitorRow("  701", "Peeters P.");
    belgian["land"] = std::string("BE");
    belgian["postcd"] = std::string("2000");
    belgian["telefoon"] = std::string("31234567");
    deliverExhibitors({belgian, exhibitorRow("  701", "Dubbel D.")});
    runCheck();
    const auto first = delivered(Delivered::inz, {"inzcd", "postcd", "telefoon", "sysselect1", "sysselect2"});
    EXPECT_EQ(first[1], "  701|1234 AB |0101234567   |2|2");
    {   // the duplicate repaired in Animal Office and delivered again, the marks of the old check left
        Database db;
        ASSERT_TRUE(db.use(1, path(Delivered::inz), "AO", {.exclusive = true}).ok());
        ASSERT_TRUE(db.area(1).goTo(2).ok());
        ASSERT_TRUE(db.area(1).putText("inzcd", "  702").ok());
        ASSERT_TRUE(db.closeArea(1).ok());
    }
    con().forget();
    runCheck();
    const auto second = delivered(Delivered::inz, {"inzcd", "postcd", "telefoon", "sysselect1", "sysselect2"});
    EXPECT_EQ(second[0], first[0]);
    EXPECT_EQ(second[0], "  701|B-2000  |031234567    |0|0");
    EXPECT_EQ(second[1], "  702|1234 AB |0101234567   |0|0");
    EXPECT_FALSE(reported("dubbele inzenderscode"));
}

}  // namespace
}  // namespace zandor::testing
