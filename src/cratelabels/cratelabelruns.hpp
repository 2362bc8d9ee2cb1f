#pragma once
// The runs of the labels menu and the joint-transport menu, and the content of the crate
// labels (built from plain values, so that the label sheets and their export share it).
#include <array>
#include <string>
#include <string_view>

#include "platform/text/grouplist.hpp"
#include "platform/text/money.hpp"

namespace zandor {

class App;
class WorkArea;

// The labels menu's items.
void TTdba(App& app);      // crate labels as label sheets
void TTdbcHelp(App& app);  // how to merge the export in Word
void TtDbc(App& app);      // crate labels exported for mail merge

// The answers of the joint-transport form, kept while that menu is open.
struct TransportChoice {
    std::string choice = "A";                                  // "A" all transporters, "E" one
    std::string cagingIn = std::string("woensdag") + std::string(42, ' ');  // 50 characters
    std::string transporter = std::string(4, ' ');            // right-aligned code
};
void TTdea(App& app, TransportChoice& choice);  // the address lists per transporter
void TTdeb(App& app, TransportChoice& choice);  // copies of their exhibitors' pick-up cards

// The captions of the crate labels in the exhibitor's language.
struct LabelCaptions {
    std::string count;       // "Aantal: "
    std::string exhibitor;   // "Inzender: "
    std::string voucher;     // "Bon"
    std::string cage;        // "Kooi"
    std::string group;       // "Diergroep"
    std::string breed;       // "Ras"
    std::string colour;      // "Kleur"
    std::string klass;       // "Klasse"
    std::string mark;        // "Merk"
    std::string sale;        // "Te koop"
    std::string with;        // " met "
    std::string collection;  // " Collectie("
    std::string variety;     // "Variëteit"
    static const LabelCaptions& of(bool german);
};

// The exhibitor of a row of labels, as the tables hold it.
struct LabelExhibitor {
    std::string inzcd, naam, adres, postcd, plaats;
    std::string land;  // the country code of an address abroad; empty for one in the show's country
    int aantal = 0;
    int vouchers = 0;  // catbon as a number; blank or not a digit: 0
    bool german = false;
};

// One entry, with the names of its codes in both languages.
struct LabelEntry {
    std::string kooi, markcoll, group;  // group: the first two characters of the breed code
    std::string groupName;
    std::string ras, ras2, variety, variety2, kleur, kleur2, klaskort, klaskort2;
    bool hasVariety = false;
    std::string merk;
    bool forSale = false;
    Money price;           // what the buyer pays
    std::string coupled;   // the cages sold with it; empty when sold alone
};

// What the form chose for the content.
struct LabelOptions {
    GroupList withoutName;       // animal groups whose crate labels leave the name off
    bool codeWithoutName = false;
    int across = 3;              // 2: wide labels, otherwise narrow
    std::string voucherLine1, voucherLine2;
    std::string showName, showYear;
    int nextVoucher = 1;         // raised by every voucher cell
};

// The cells of the label sheets: each text is one table cell, ending with "\cell ".
class CrateLabelCells {
public:
    explicit CrateLabelCells(LabelOptions options) : o_(std::move(options)) {}
    std::string exhibitorCell(const LabelExhibitor& ex) const;
    std::string voucherCell(const LabelExhibitor& ex);  // takes the next voucher number
    std::string label(const LabelExhibitor& ex, const LabelEntry& entry) const;
    const LabelOptions& options() const { return o_; }

private:
    LabelOptions o_;
};

// The name in the exhibitor's language: the German one when the exhibitor is German and it
// is not blank.
std::string labelName(const LabelExhibitor& ex, std::string_view dutch, std::string_view german);
// The exhibitor and the entry on which CAT stands, read through the relations.
LabelExhibitor labelExhibitor(App& app);
LabelEntry labelEntry(App& app);

// The ten lines of a record of the mail-merge export.
using ExportLines = std::array<std::string, 10>;
ExportLines exportExhibitorLines(const LabelExhibitor& ex);
ExportLines exportVoucherLines(const LabelExhibitor& ex, LabelOptions& options);  // takes the next number
ExportLines exportEntryLines(const LabelExhibitor& ex, const LabelEntry& entry, const LabelOptions& options);

// The two text lines of the catalogue voucher, in their window; false after Esc.
bool askVoucherTexts(App& app, std::string& line1, std::string& line2);

// The check of a typed list of animal groups: codes of one or two digits separated by
// commas; `emptyAllowed` for a list that may stay empty.
bool groupListAccepted(std::string_view typed, bool emptyAllowed);
inline constexpr const char* kGroupListAccepts = "diergroepen van 1 of 2 cijfers gescheiden door komma's, zoals 01,03";

}  // namespace zandor
