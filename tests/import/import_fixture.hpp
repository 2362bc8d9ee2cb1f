#pragma once
// A small Animal Office delivery written by a test into its own folders: the fourteen files as
// tables with the structure of the show table of the same kind (the exhibitors with the fee
// `totaal` and the two marks besides), a few sound records in each, and switches to leave a
// file out, drop or widen a field, or replace the records.
//
//   importtest::Delivery d = importtest::smallDelivery();
//   d.rows[Delivered::inz][1]["inzcd"] = std::string("12A");   // a fault of the test's own
//   d.dropFields[Delivered::cat] = {"prys"};
//   ASSERT_EQ(importtest::writeDelivery(app, d), "");            // "" or what went wrong
//
// It writes through an engine of its own on the real disk, so the workstation under test has
// nothing open afterwards. It uses no test framework, so a benchmark can write a delivery too.
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "import/deliveryfiles.hpp"
#include "platform/tables/tables.hpp"
#include "platform/text/value.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/tablekit/schema.hpp"

namespace zandor::importtest {

// One delivered record: field name (lower case) and value; fields not named stay empty.
using DeliveredRow = std::map<std::string, Value>;

struct Delivery {
    std::map<Delivered, std::vector<DeliveredRow>> rows;
    std::set<Delivered> leaveOut;                                // files not written
    std::map<Delivered, std::set<std::string>> dropFields;      // fields left out of a file
    std::map<Delivered, std::map<std::string, int>> widths;     // text fields of another width
};

// A sound exhibitor: code (as delivered), name, a Dutch address, KLN breeder number, phone,
// mail, the fee 12.50 and blank marks.
inline DeliveredRow exhibitorRow(const std::string& code, const std::string& name) {
    return {{"inzcd", code},          {"naam", name},           {"adres", "Dorpsstraat 1"},
            {"postcd", "1234 AB"},    {"plaats", "Ons Dorp"},   {"land", std::string("NL")},
            {"bondsnr1", "A12-12345"}, {"telefoon", "0101234567"}, {"email", "fokker@voorbeeld.nl"},
            {"mailjn", "J"},          {"jeugd", "N"},           {"catbon", "1"},
            {"prininz", "N"},         {"avg_tt", "J"},          {"incmacht", "N"},
            {"totaal", Money::cents(1250)}};
}

// A sound entry of exhibitor `code` (as delivered) in breed, colour and class of group 06
// (large fowl), show group "01", not for sale.
inline DeliveredRow entryRow(const std::string& code, const std::string& rascd = "060001",
                             const std::string& kleurcd = "060001", const std::string& klascd = "0601") {
    return {{"inzcd", code},       {"subshowcd", "01"}, {"rascd", rascd}, {"kleurcd", kleurcd},
            {"klascd", klascd},    {"merk", "NL 23-123"}, {"koop", "N"},  {"prys", Money()}};
}

// Three exhibitors (codes 101, 102, 103 right-aligned in five characters), five entries, and
// the code tables they use: large fowl (group 06) and rabbits (group 01).
inline Delivery smallDelivery() {
    Delivery d;
    d.rows[Delivered::inz] = {exhibitorRow("  101", "Jansen J."), exhibitorRow("  102", "Pietersen P."),
                              exhibitorRow("  103", "Klaassen K.")};
    DeliveredRow rabbit = entryRow("  103", "010001", "010001", "0101");
    rabbit["merk"] = std::string("4KL-123");
    DeliveredRow forSale = entryRow("  102");
    forSale["koop"] = std::string("J");
    forSale["prys"] = Money::cents(2500);
    d.rows[Delivered::cat] = {entryRow("  101"), entryRow("  101", "060001", "060002", "0602"), forSale,
                              rabbit, entryRow("  103")};
    d.rows[Delivered::ras] = {
        {{"rascd", "060001"}, {"ras", "Barnevelder"}, {"kooimaat", "Groot"}, {"groepcd", ""}},
        {{"rascd", "010001"}, {"ras", "Vlaamse Reus"}, {"kooimaat", "Konijn"}, {"groepcd", "A"}}};
    d.rows[Delivered::kleur] = {{{"kleurcd", "060001"}, {"kleur", "Dubbelgezoomd"}},
                                {{"kleurcd", "060002"}, {"kleur", "Blauw dubbelgezoomd"}},
                                {{"kleurcd", "010001"}, {"kleur", "Konijnengrijs"}}};
    d.rows[Delivered::klas] = {{{"klascd", "0601"}, {"klas", "Haan oud"}, {"klaskort", "Haan O"}},
                               {{"klascd", "0602"}, {"klas", "Hen oud"}, {"klaskort", "Hen O"}},
                               {{"klascd", "0101"}, {"klas", "Ram oud"}, {"klaskort", "Ram O"}}};
    d.rows[Delivered::subras] = {{{"subrascd", "0101"}, {"naam", "Groot"}}};
    d.rows[Delivered::subshow] = {{{"subshowcd", "01"}, {"naam", "Hoofdshow"}, {"afkorting", "HS"}},
                                  {{"subshowcd", "11"}, {"naam", "Ter erkenning"}, {"afkorting", "ERK"}}};
    d.rows[Delivered::land] = {{{"landcd", "NL"}, {"land", "Nederland"}},
                               {{"landcd", "BE"}, {"land", "Belgie"}},
                               {{"landcd", "DE"}, {"land", "Duitsland"}}};
    d.rows[Delivered::groep] = {{{"groepcd", "A"}, {"naam", "Groep A"}}};
    d.rows[Delivered::keurm] = {{{"keurmcd", "0001"}, {"naam", "Keurder K."}}};
    d.rows[Delivered::epvast] = {{{"epcd", "00001A"}, {"naam", "Beste dier"}}};
    d.rows[Delivered::speccl] = {{{"speccd", "0001"}, {"naam", "Speciaalclub"}}};
    return d;
}

// The structure of a delivered file: the show table of the same kind, the exhibitors with
// `totaal` and the two marks, less the dropped fields, text widths as asked.
inline std::vector<FieldDef> deliveredStructure(Delivered which, const Delivery& d) {
    std::vector<FieldDef> fields = showTable(deliveredFile(which).showTable)->fields;
    if (which == Delivered::inz) {
        fields.push_back({"totaal", 'N', 8, 2});
        fields.push_back({"sysselect1", 'C', 1, 0});
        fields.push_back({"sysselect2", 'C', 1, 0});
    }
    std::vector<FieldDef> kept;
    const auto drop = d.dropFields.find(which);
    const auto widths = d.widths.find(which);
    for (FieldDef f : fields) {
        if (drop != d.dropFields.end() && drop->second.contains(f.name)) continue;
        if (widths != d.widths.end()) {
            const auto w = widths->second.find(f.name);
            if (w != widths->second.end()) f.length = w->second;
        }
        kept.push_back(f);
    }
    return kept;
}

// Writes the delivery into the workstation's Animal Office folder and code-file folder.
// "" when written, otherwise what failed.
inline std::string writeDelivery(const App& app, const Delivery& d) {
    std::filesystem::create_directories(app.folders.cMapImportAO);
    std::filesystem::create_directories(app.folders.cMapImportData);
    Database db;
    for (const DeliveredFile& file : deliveredFiles()) {
        const std::string path = deliveredPath(app, file.which);
        std::filesystem::remove(path);
        if (d.leaveOut.contains(file.which)) continue;
        if (Status s = db.create(path, deliveredStructure(file.which, d)); !s.ok()) return s.message().logText();
        if (Status s = db.use(1, path, "AO", {.exclusive = true}); !s.ok()) return s.message().logText();
        WorkArea& a = db.area(1);
        const auto rows = d.rows.find(file.which);
        if (rows != d.rows.end()) {
            for (const DeliveredRow& row : rows->second) {
                if (Status s = a.appendBlank(); !s.ok()) return s.message().logText();
                for (const auto& [name, value] : row) {
                    if (a.fieldPos(name) == 0) continue;  // a dropped field
                    if (Status s = a.put(name, value); !s.ok()) return path + " " + name + ": " + s.message().logText();
                }
            }
        }
        if (Status s = db.closeArea(1); !s.ok()) return s.message().logText();
    }
    return "";
}

}  // namespace zandor::importtest
