#pragma once
// A show with numbers for sale but no tracking system, the tables opened as the sales menu
// opens them and a text folder for the documents:
// - exhibitor 1 "Jansen, P." (an 18-character account, no country, only the second breeder
//   number) sells a group of three Wyandottes (group 01, colour Wit, class OH) in cages 20,
//   21 and 22, asking 40.00, 50.00 and 60.00;
// - exhibitor 2 "Vries, J. de" (no account, country B) sells a Sebright (group 03, colour
//   Zwart, class 0) in cage 12 for 20.00, and has a rabbit of group 10 for sale in cage 30;
// - a sales record whose cage 90 matches no entry.
// Commission 10 %, paid by the seller, rounded to 0.50.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/text/xbase.hpp"
#include "sales/manual/manualruns.hpp"
#include "sales/manual/manualsales.hpp"
#include "sales/sales.hpp"
#include "show/show_fixture.hpp"
#include "support/records.hpp"
#include "support/textfolder.hpp"

namespace zandor::manualtest {

using showtest::FieldValues;

// The keys after it are typed once the program waits: a run does not take them for a
// break-off.
constexpr int kLater = testsupport::RecordingBackend::kWhenWaiting;

class ManualSales : public showtest::ShowTest {
protected:
    void SetUp() override {
        ShowTest::SetUp();
        App& a = app();
        tekst = testsupport::useDocumentShow(a, folder, {.groups = "01,03", .name = "Kleindierenshow", .year = "2027", .place = "Ede"});
        a.show.mm_VrkPrijsSysteem = "V";
        a.show.mm_VrkPrijsProvisie = Rate::whole(10);
        a.show.mm_VrkPrijsAfronden = Money::cents(50);
        ASSERT_TRUE(openSalesTables(a));
        exhibitor("1", "Jansen, P.", {{"ADRES", "Dorpsstraat 1"}, {"POSTCD", "6711 AA"}, {"PLAATS", "Epe"},
                                      {"BGNR", "NL91ABNA0417164300"}, {"BONDSNR2", "AB12"}});
        exhibitor("2", "Vries, J. de", {{"ADRES", "Kerkstraat 2"}, {"POSTCD", "2000"}, {"PLAATS", "Antwerpen"},
                                        {"LAND", "B"}});
        one().append(kRasArea, {{"RASCD", "01   5"}, {"RAS", "Wyandotte"}});
        one().append(kRasArea, {{"RASCD", "03   2"}, {"RAS", "Sebright"}});
        one().append(kRasArea, {{"RASCD", "10   4"}, {"RAS", "Hollander"}});
        one().append(kKleurArea, {{"KLEURCD", "01   7"}, {"KLEUR", "Wit"}});
        one().append(kKleurArea, {{"KLEURCD", "03   1"}, {"KLEUR", "Zwart"}});
        one().append(kKlasArea, {{"KLASCD", "  10"}, {"KLAS", "oude haan"}, {"KLASKORT", "OH"}});
        one().append(kSubshowArea, {{"SUBSHOWCD", " 1"}, {"NAAM", "Hoofdshow"}});
        const char* prices[] = {"40.00", "50.00", "60.00"};
        const char* numbers[] = {"!!!b", "!!!c", "!!!d"};
        for (int i = 0; i < 3; ++i)
            sellable("1", "01   5", std::to_string(20 + i), prices[i],
                     {{"NUMMER", numbers[i]}, {"SAMEN", "!!!b"}, {"KLEURCD", "01   7"}, {"KLASCD", "  10"}});
        sellable("2", "03   2", "12", "20.00", {{"NUMMER", "!!!a"}, {"KLEURCD", "03   1"}, {"KLASCD", "   0"}});
        sellable("2", "10   4", "30", "8.00", {{"NUMMER", "!!!e"}});
        group = sale("1", "!!!b", {"20", "21", "22"}, {"!!!b", "!!!c", "!!!d"});
        single = sale("2", "!!!a", {"12"}, {"!!!a"});
        sale("2", "!!!e", {"30"}, {"!!!e"});
        orphan = sale("2", "!!!z", {"90"}, {"!!!z"});
        con().keysOnlyForWaits();
    }

    static std::string cage(const std::string& number) { return PADLEFT(number, 5) + " "; }

    // An entry for sale in show group 1.
    std::uint32_t sellable(const std::string& inzcd, const std::string& rascd, const std::string& kooi,
                           const std::string& prys, FieldValues more = {}) {
        more.insert(more.begin(), {{"KOOP", "J"}, {"PRYS", prys}, {"SUBSHOWCD", " 1"}});
        return entry(inzcd, rascd, cage(kooi), more);
    }
    // A sales record with its cages and the entry numbers in them.
    std::uint32_t sale(const std::string& inzcd, const std::string& samen, std::initializer_list<std::string> cages,
                       std::initializer_list<std::string> members) {
        FieldValues v = {{"INZCD", PADLEFT(inzcd, 5)}, {"SAMEN", samen}, {"KOOI", cage(*cages.begin())}};
        static const char* const kooiFields[] = {"KOOI1", "KOOI2", "KOOI3"};
        static const char* const samenFields[] = {"SAMEN1", "SAMEN2", "SAMEN3"};
        int slot = 0;
        for (const std::string& c : cages) v.push_back({kooiFields[slot++], cage(c)});
        slot = 0;
        for (const std::string& m : members) v.push_back({samenFields[slot++], m});
        return one().append(kVrkArea, v);
    }

    // A field of a sales record changed, as another screen stored it.
    void store(std::uint32_t recno, const char* field, const std::string& value) {
        ASSERT_TRUE(vrk().goTo(recno).ok() && vrk().lockRecord(recno).ok());
        ASSERT_TRUE(testsupport::putField(vrk(), field, value).ok()) << field;
        ASSERT_TRUE(vrk().unlock().ok());
    }

    // As the manual-sale menu leaves the tables before its items.
    void prepare() {
        ASSERT_TRUE(cat().setOrder(kCatByBreed).ok());
        TThRelatie(app(), 2);
        ASSERT_TRUE(vrk().goTop().ok());
    }

    std::string readDocument(const std::string& name) {
        std::ifstream in(tekst + name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    bool exists(const std::string& name) { return std::filesystem::exists(tekst + name); }
    std::string tab() { return app().rtf.rtf_tab; }

    std::string tekst;
    std::uint32_t group = 0, single = 0, orphan = 0;
};

inline const std::string kFormsDocument = "T_Verkoop Verkoopformulieren.rtf";
inline const std::string kWebsiteDocument = "T_Verkoop Lijst voor op de website.rtf";
inline std::string labelsDocument(const std::string& word) { return "T_Verkoop Etiketten - " + word + ".rtf"; }

}  // namespace zandor::manualtest
