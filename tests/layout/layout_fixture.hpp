#pragma once
// One show that fills every list, and the table of documents made from it and checked as
// printed (tests/support/doclayout.hpp).
//
// The show "T" of the club "Kleindierenvereniging Ons Genoegen Ede" (2026, in
// Zoeterwoude-Rijndijk): exhibitors with names, addresses and places as long as their fields
// (30 characters), Dutch, German and Belgian ones, one without a place, two without an
// address; entries of large fowl, bantams, pigeons and rabbits with long breed, colour and
// class names, four-digit cage numbers, prices in the thousands, points and predicates; judges,
// clubs and staff with long names (the German and Belgian exhibitors come with transporter 12); the federations' stand-in logos in the program folder.
// The tables are closed: a row opens what its menu opens.
//
// The same tables also come in a show as it comes (ShowKind::asItComes): the settings of a new
// show ("Nieuwe show", this year, no place, no secretary, no bank, the default predicate
// tables and animal groups, show group " 1" without a name) and the installation's stand-in logos, as a club prints its
// documents before it has filled in its show's data. And in the fixture show named with its
// year after the year-end (ShowKind::afterTheYearEnd: "Kleindierenshow De Kooi 2026", its
// year changed to 2027): every document of such a row must print the name with the new year
// ("Kleindierenshow De Kooi 2027") and nowhere the old one, but on the lines that name the
// holder of the show's bank account (DocumentRow::accountHolderLines), as the bank knows it.
//
// A table of documents:
//
//   const DocumentRow kMyDocuments[] = {
//       {.name = "Adresetiketten", .make = [](LayoutShow& s) { ...; return s.document("..."); },
//        .checks = kLabelChecks, .cards = {.first = "Code:", .last = ..., .across = 3, .down = 7}},
//   };
//   TEST(MyDocuments, ReadRightAsPrinted) { checkDocumentRows(kMyDocuments); }
//   TEST(MyDocuments, ReadRightForAShowAsItComes) { checkDocumentRows(kMyDocuments, ShowKind::asItComes); }
//
// Every row gets a show of its own (a row may change it as its menu does: mark, number,
// close the year). `make` types what a user types (show.con().keys/type) and calls the
// routine, then returns the document's path; a script that runs out of keys fails the row
// with the last screen. All documents of a table are printed in one converter start.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/console/scripted_backend.hpp"
#include "platform/tables/tables.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/settingsstore.hpp"
#include "platform/zandor/zandor.hpp"
#include "platform/zandor/app/users.hpp"
#include "show/tables/showtables.hpp"
#include "support/doclayout.hpp"
#include "support/recording_console.hpp"
#include "support/records.hpp"
#include "support/scratch.hpp"
#include "support/workstation.hpp"

namespace zandor::layouttest {

using testsupport::CardShape;
using testsupport::DocumentLayout;
using testsupport::FieldValues;
using testsupport::kCardChecks;
using testsupport::kLabelChecks;
using testsupport::kLetterChecks;
using testsupport::kListChecks;
using testsupport::kMargins;
using testsupport::kNoEmptyLastPage;
using testsupport::kNoOverlap;
using testsupport::kNoWrap;
using testsupport::kOnePage;
using testsupport::kUnderHeadings;
using testsupport::kCardsWhole;
using testsupport::Placement;
using testsupport::RecordingConsole;

inline constexpr const char* kAdminPassword = "geheim";

// The fixture show with every setting filled in, a show as it comes, or the fixture show named
// with its year after the year-end.
enum class ShowKind { filledIn, asItComes, afterTheYearEnd };

// The show of ShowKind::afterTheYearEnd: its name as typed, its year, and its name as every
// document prints it then.
inline constexpr const char* kNameWithOldYear = "Kleindierenshow De Kooi 2026";
inline constexpr const char* kYearAfterTheYearEnd = "2027";
inline constexpr const char* kNameWithNewYear = "Kleindierenshow De Kooi 2027";

class LayoutShow {
public:
    explicit LayoutShow(const std::string& programFolder, ShowKind kind = ShowKind::filledIn)
        : station_(programFolder, FixedClock(Date::fromYmd(2026, 12, 16), 10 * 3600 + 30 * 60)) {
        testsupport::workOnShowT(app());
        tekst = programFolder + "tekst/";
        std::filesystem::create_directories(tekst);
        fill(kind);
    }

    App& app() { return station_.app; }
    ShowSettings& show() { return station_.app.show; }
    RecordingConsole& con() { return station_.con; }
    // A document of show T in the text folder, under its title.
    std::string document(const std::string& title, const char* extension = ".rtf") const {
        return tekst + "T_" + title + extension;
    }
    // Appends to the open table of work area n.
    std::uint32_t append(int n, const FieldValues& values) { return testsupport::appendRecord(app(), n, values); }
    // Appends records to show table n, opened for the moment.
    void fillTable(int n, const std::vector<FieldValues>& records) {
        const bool wasOpen = app().db.area(n).used();
        if (!wasOpen) {
            ASSERT_TRUE(openShowTable(app(), n, false, 0).ok()) << n;
        }
        for (const FieldValues& r : records) append(n, r);
        if (!wasOpen) {
            ASSERT_TRUE(app().db.closeArea(n).ok());
        }
    }
    // The entry tables open and related, as the entries menu has them.
    void openEntries() {
        ASSERT_TRUE(openEntryTables(app()).ok());
        ASSERT_TRUE(relateEntries(app()).ok());
    }

    std::string tekst;  // the text folder, where the documents go

private:
    void fill(ShowKind kind);
    void fillInSettings();

    testsupport::BasicStation<RecordingConsole> station_;
};

// The show's data, animal groups and the federations' logos of the fixture show.
inline void LayoutShow::fillInSettings() {
    App& a = app();
    ShowSettings& s = a.show;
    s.mm_cShowNaam = "Kleindierenvereniging Ons Genoegen Ede";
    s.mm_cShowJaar = "2026";
    s.mm_cShowPlaats = "Zoëterwoude-Rijndijk"_cp;
    s.mm_cShowSecretaris = "K.J.M. van Wijngaarden-Bakker";
    s.mm_cShowAdres = "Burgemeester Van Oudshoornstraat 1234";
    s.mm_cShowPostcode = "2381 AB";
    s.mm_cShowPlaatsSecretaris = "Zoëterwoude-Rijndijk"_cp;
    s.mm_cShowTelefoon = "071-5801234";
    s.mm_cShowEmail = "secretariaat@onsgenoegen-ede.nl";
    s.aDiergroep[0] = "Grote hoenders";
    s.aDiergroep[2] = "Dwerghoenders";
    s.aDiergroep[10] = "Sierduiven";
    s.aDiergroep[9] = "Konijnen";
    for (const int g : {0, 2, 9, 10}) s.aDiergroepAfkorting[static_cast<std::size_t>(g)] = s.aDiergroep[static_cast<std::size_t>(g)].substr(0, 3);
    for (const char* logo : {"logokln.jpg", "logonbs.jpg", "fbmodel.jpg"}) {
        std::filesystem::copy_file(std::string(testsupport::sourceDir()) + "/install/logokln.jpg", HUIDIGPAD(a) + logo,
                                   std::filesystem::copy_options::overwrite_existing);
    }
}

inline void LayoutShow::fill(ShowKind kind) {
    App& a = app();
    ASSERT_TRUE(SHOWCREATEDBF(a, kAllShowTables, true, a.folders.showFolder('T')).ok());
    ASSERT_TRUE(saveUsers(a, [](UsersFile& f) { f.setPassword(9, kAdminPassword, PasswordHashCost::minimum()); }));
    a.user.m_map_tekst = tekst;
    a.user.m_DefaultGroepen = "01,03,10,11";
    if (kind == ShowKind::afterTheYearEnd) {
        fillInSettings();
        a.show.mm_cShowNaam = kNameWithOldYear;
        a.show.mm_cShowJaar = kYearAfterTheYearEnd;
    } else if (kind == ShowKind::filledIn) {
        fillInSettings();
    } else {
        a.show = loadShowSettings(a.folders.showFolder('T'));
        a.show.mm_cShowNaam = "Nieuwe show";
        a.show.mm_cShowJaar = "2026";
        for (const char* logo : {"logokln.jpg", "logonbs.jpg", "fbmodel.jpg"}) {
            std::filesystem::copy_file(std::string(testsupport::sourceDir()) + "/install/" + logo, HUIDIGPAD(a) + logo,
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }

    fillTable(kLandArea, {{{"LANDCD", "NL"}, {"LAND", "Nederland"}, {"TAAL", "N"}},
                          {{"LANDCD", "D"}, {"LAND", "Duitsland"}, {"TAAL", "D"}},
                          {{"LANDCD", "B"}, {"LAND", "België"_cp}, {"TAAL", "N"}}});
    // A new show's first show group has no name yet.
    fillTable(kSubshowArea, {{{"SUBSHOWCD", " 1"}, {"NAAM", kind == ShowKind::asItComes ? "" : "Standaardshow"}},
                             {{"SUBSHOWCD", " 5"}, {"NAAM", "Jeugdshow"}}});
    fillTable(kKeurmArea,
              {{{"KEURMCD", "  12"}, {"NAAM", "Wijngaarden-Vermeulen, A.B.C."}, {"ADRES", "Burgemeester Van Rijnstraat 123"},
                {"POSTCD", "2381 AB"}, {"PLAATS", "Zoëterwoude-Rijndijk"_cp}, {"LAND", "NL"}, {"TELEFOON", "071-5801234"},
                {"EMAIL", "a.b.c.wijngaarden-vermeulen@voorbeeld.nl"}},
               {{"KEURMCD", "  13"}, {"NAAM", "Müller-Lüdenscheid, Hans-J."_cp}, {"ADRES", "Hauptstraße 1234"_cp},
                {"POSTCD", "41236"}, {"PLAATS", "Mönchengladbach-Rheydt"_cp}, {"LAND", "D"}},
               {{"KEURMCD", "1234"}, {"NAAM", "Vandenberghe-De Smet, Marie-J."}, {"ADRES", "Sint-Jozef-Olenstraat 12"},
                {"POSTCD", "9830"}, {"PLAATS", "Sint-Martens-Latem"}, {"LAND", "B"}}});
    fillTable(kSpcArea, {{{"SPECCD", "  12"}, {"NAAM", "Nederlandse Vereniging van Fokkers van Wyandotten"},
                          {"PLAATS", "Barneveld"}, {"SECRET", "J.P. van den Heuvel-Smit"}},
                         {{"SPECCD", "1234"}, {"NAAM", "Rassenclub Hollandse Kuifhoenders en Kriel Nederland"},
                          {"PLAATS", "Sint-Oedenrode"}}});
    fillTable(kMeewArea, {{{"RELACD", "  12"}, {"NAAM", "Transportbedrijf Van der Velden"}, {"PLAATS", "Alphen aan den Rijn"}}});
    struct Breed {
        const char* group;
        const char* breed;
        const char* colour;
    };
    const Breed breeds[] = {
        {"01", "Hollandse Kuifhoenders met witte kuif", "zwart met witte kuif en blauwe zoom"},
        {"01", "Wyandotte", "wit"},
        {"03", "Barnevelder dwerg dubbelgezoomd", "goudpatrijs dubbelgezoomd blauw"},
        {"11", "Oud-Hollandse Meeuw", "geelzilver"},
        {"10", "Vlaamse Reus", "konijngrijs"},
        {"10", "Hollander", "zwart-wit"},
    };
    std::vector<FieldValues> ras, kleur;
    for (std::size_t i = 0; i < std::size(breeds); ++i) {
        const std::string code = std::string(breeds[i].group) + PADLEFT(std::to_string(i + 1), 4);
        ras.push_back({{"RASCD", code}, {"RAS", breeds[i].breed}, {"RAS2", breeds[i].breed}, {"KOOIMAAT", "100x80x70"}});
        kleur.push_back({{"KLEURCD", code}, {"KLEUR", breeds[i].colour}, {"KLEUR2", breeds[i].colour}});
    }
    fillTable(kRasArea, ras);
    fillTable(kKleurArea, kleur);
    fillTable(kKlasArea, {{{"KLASCD", "  10"}, {"KLAS", "oude haan / oude ram"}, {"KLASKORT", "OH/OR"}},
                          {{"KLASCD", "  11"}, {"KLAS", "jonge hen / jonge voe"}, {"KLASKORT", "JH/JV"}}});

    struct Exhibitor {
        std::string code, name, address, postcode, place, country, email;
    };
    const Exhibitor exhibitors[] = {
        {"1", "Oosterhuis-van der Wijngaarden", "Burgemeester Van Rijnstraat 12", "2381 AB", "Zoëterwoude-Rijndijk"_cp, "NL",
         "oosterhuis-van.der.wijngaarden@voorbeeld.nl"},
        {"2", "Müller-Lüdenscheid, Hans-J."_cp, "Hauptstraße 1234"_cp, "41236", "Mönchengladbach-Rheydt"_cp, "D", ""},
        {"3", "Vandenberghe-De Smet, Marie-Jo", "Sint-Jozef-Olenstraat 123", "9830", "Sint-Martens-Latem", "B", ""},
        {"4", "Jansen, P.", "Dorpsstraat 1", "6711 AA", "Ede", "NL", "p.jansen@voorbeeld.nl"},
        {"5", "Bakker, K.", "", "", "", "NL", ""},
        {"9999", "Schröder-Weißenbäcker, W."_cp, "Königsberger Straße 12"_cp, "26871", "Papenburg-Aschendorf", "D", ""},
        {"12345", "Van de Velde-Vercammen, Jean", "Grote Markt 1", "8000", "Brugge", "B", ""},
    };
    std::vector<FieldValues> inz;
    for (const Exhibitor& e : exhibitors) {
        inz.push_back({{"INZCD", PADLEFT(e.code, 5)}, {"NAAM", e.name}, {"ADRES", e.address}, {"POSTCD", e.postcode},
                       {"PLAATS", e.place}, {"LAND", e.country}, {"EMAIL", e.email}, {"TELEFOON", "0318-123456"},
                       {"BONDSNR1", "123456789"}, {"BGNR", "NL91ABNA0417164300"}, {"DATUMLID", "19991231"},
                       {"CONTRIB1", "123.50"}, {"RELACD", e.country == "NL" ? "" : "  12"},
                       {"AANTAL", std::to_string(std::size(breeds))}});
    }
    // Members enough for more than one page of labels.
    for (int n = 20; n < 40; ++n) {
        inz.push_back({{"INZCD", PADLEFT(std::to_string(n), 5)}, {"NAAM", "Lid " + std::to_string(n) + " van Ons Genoegen"},
                       {"ADRES", "Kerkstraat " + std::to_string(n)}, {"POSTCD", "6711 AB"}, {"PLAATS", "Ede"}, {"LAND", "NL"}});
    }
    fillTable(kInzArea, inz);

    // Entries: every exhibitor of the first seven in every breed, judged, some for sale.
    std::vector<FieldValues> cat;
    int cage = 1;
    for (std::size_t b = 0; b < std::size(breeds); ++b) {
        const std::string code = std::string(breeds[b].group) + PADLEFT(std::to_string(b + 1), 4);
        for (std::size_t e = 0; e < std::size(exhibitors); ++e, ++cage) {
            const int number = cage < 30 ? cage : 1200 + cage;  // four-digit cage numbers too
            const bool forSale = cage % 4 == 0;
            cat.push_back({{"KOOI", PADLEFT(std::to_string(number), 5) + " "}, {"SUBSHOWCD", e == 3 ? " 5" : " 1"},
                           {"PUNTEN", cage % 3 == 0 ? "96.5" : "94"}, {"PRED", cage % 3 == 0 ? "F" : "ZG"},
                           {"RASCD", code}, {"KLEURCD", code}, {"KLASCD", cage % 2 == 0 ? "  10" : "  11"},
                           {"MERK", "NL-2026-123456"}, {"KOOP", forSale ? "J" : "N"},
                           {"PRYS", forSale ? "1250.00" : "0"}, {"KEURMCD", e % 2 == 0 ? "  12" : "  13"},
                           {"INZCD", PADLEFT(exhibitors[e].code, 5)}, {"NUMMER", PADLEFT(std::to_string(cage), 4)}});
        }
    }
    fillTable(kCatArea, cat);
    DBCLOSEALL(a);
}

// The show named with its year, as many clubs name it ("... 2026"); `year` the show's year
// then (the next one: after the year-end, the name as it was).
inline void nameWithItsYear(LayoutShow& show, const std::string& year) {
    show.app().show.mm_cShowNaam = AllTrim(show.app().show.mm_cShowNaam) + " " + show.app().show.mm_cShowJaar;
    show.app().show.mm_cShowJaar = year;
}

// A document of the table: its name, how it is made from the show, its column headings and
// the checks that apply (see tests/support/doclayout.hpp).
struct DocumentRow {
    std::string name;
    std::function<std::string(LayoutShow&)> make;  // the path of the document made
    std::vector<std::string> headings;
    unsigned checks = kListChecks;
    CardShape cards;
    std::vector<Placement> placements;
    std::vector<std::string> lastPageWithout;  // a header above a summary on a page of its own
    // After the year-end: the lines that name the holder of the show's bank account, with the
    // name as typed (kNameWithOldYear), which the document prints besides the name with its
    // new year.
    std::vector<std::string> accountHolderLines;
};

// The rows of a table with these names, in their order; a name the table lacks fails the test.
inline std::vector<DocumentRow> rowsNamed(std::span<const DocumentRow> table, std::initializer_list<const char*> names) {
    std::vector<DocumentRow> rows;
    for (const char* name : names) {
        const auto row = std::find_if(table.begin(), table.end(), [name](const DocumentRow& r) { return r.name == name; });
        if (row == table.end()) ADD_FAILURE() << "no row " << name;
        else rows.push_back(*row);
    }
    return rows;
}

// How a fault names the document of a row over a show of this kind.
inline std::string rowName(const DocumentRow& row, ShowKind kind) {
    switch (kind) {
    case ShowKind::asItComes: return row.name + " (show as it comes)";
    case ShowKind::afterTheYearEnd: return row.name + " (after the year-end)";
    case ShowKind::filledIn: break;
    }
    return row.name;
}

// Makes every document of the table, each from a show of its own, prints them in one start
// and fails the test with every fault found.
inline void checkDocumentRows(std::span<const DocumentRow> rows, ShowKind kind = ShowKind::filledIn) {
    std::vector<std::pair<DocumentLayout, std::string>> made;
    std::vector<std::string> faults;
    for (const DocumentRow& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string folder = testsupport::uniqueFolder("layout");
        auto show = std::make_unique<LayoutShow>(folder, kind);
        if (::testing::Test::HasFatalFailure()) return;
        show->con().keysOnlyForWaits();
        std::string path;
        try {
            path = row.make(*show);
        } catch (const ScriptExhausted& e) {
            faults.push_back(rowName(row, kind) + ": the keys ran out while it was made: " + e.what());
            continue;
        }
        if (path.empty() || !std::filesystem::exists(path)) {
            faults.push_back(rowName(row, kind) + ": no document was made (" + path + ")" +
                             (show->con().shown().empty() ? "" : "; last screen:\n" + show->con().shown().back()));
            continue;
        }
        DocumentLayout layout{rowName(row, kind), row.headings, row.checks, row.cards, row.placements, row.lastPageWithout};
        if (kind == ShowKind::afterTheYearEnd) {
            layout.printed = {kNameWithNewYear};
            layout.printed.insert(layout.printed.end(), row.accountHolderLines.begin(), row.accountHolderLines.end());
            layout.notPrinted = {kNameWithOldYear};
        }
        made.push_back({std::move(layout), path});
    }
    for (std::string& f : testsupport::checkLayouts(made)) faults.push_back(std::move(f));
    EXPECT_TRUE(faults.empty()) << testsupport::joinedFaults(faults);
}

}  // namespace zandor::layouttest
