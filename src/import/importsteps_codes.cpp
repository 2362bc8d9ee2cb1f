// The delivery read before anything changes, and the code tables as the import leaves them:
// show groups, varieties, card groups, classes, countries, colours and breeds replaced by the
// delivered ones; judges replaced, honour prizes 400 to 9500 and clubs 1000 to 2000 replaced.
#include "import/importsteps.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

// Turns the delivered files into record lists in memory, and writes prizes and clubs to their
// tables. readDelivery fills one Delivery, and the builders work on copies of its lists, so the
// entries step can later read the same delivered classes and colours again. The show group, class
// and colour builders correct their copy first and stamp CHECK last; runImportStep then passes the
// result to replaceRecords. Prizes and clubs keep part of their table: prizes are rewritten
// together with the rows that stay, clubs are deleted and appended in place.
void stampRecord(App& app, ImportRecord& record) { record["CHECK"] = STAMP(app); }

struct FixedShowGroup {
    const char* code;
    const char* name;
    const char* abbreviation;
};
constexpr FixedShowGroup kFixedShowGroups[] = {
    {"11", "Ter erkenning", "ERK"},
    {"12", "Kennismakingsklasse", "KENN"},
    {"13", "Spiegel der Fokkerij", "SPIE"},
};

// The colour name as the show keeps it: the German and Dutch words for "as the breed"
// blanked, a leading "ij" in capitals, otherwise the first letter in capitals.
std::string cleanColourName(const std::string& name) {
    const std::string trimmed = AllTrim(name);
    if (trimmed == "sortengebundene farbe" || trimmed == "rasgebonden") return {};
    // For example "ijsblauw" gives "IJsblauw" and "blauw" gives "Blauw". The result is cut at 40
    // characters.
    if (name.starts_with("ij")) return Left("IJ" + name.substr(2), 40);
    return Left(Upper(Left(name, 1)) + SubStr(name, 2), 40);
}

}  // namespace

Result<Delivery> readDelivery(App& app) {
    Delivery delivery;
    for (const DeliveredFile& file : deliveredFiles()) {
        // A file not required by the import gets no list here; Delivery::of then answers an empty
        // one.
        if (!file.requiredByImport) continue;
        // One file that cannot be opened ends the whole read, so the caller never receives a
        // partly filled delivery.
        if (Status opened = openDelivered(app, file.which, kDeliveredArea, true, "IMP"); !opened.ok())
            return Result<Delivery>(opened);
        auto records = readAllRecords(app.db.area(kDeliveredArea));
        app.db.closeQuietly(kDeliveredArea);  // only read
        // Looked at after the close, because each file uses the same area and a failed read must
        // release it too.
        if (!records.ok()) {
            return Result<Delivery>(
                records.status().within("Het bestand " + fileNameOf(deliveredPath(app, file.which)) + " kan niet worden gelezen."));
        }
        delivery.files[file.which] = std::move(records.value());
    }
    return delivery;
}

// A single accepted exhibitor, fee or entry mark is enough. The mark names are put in capitals
// because record fields are found by their exact name.
bool deliveryChecked(const Delivery& delivery) {
    for (const ImportRecord& r : delivery.of(Delivered::inz))
        if (markAccepts(recordText(r, Upper(kExhibitorMark))) || markAccepts(recordText(r, Upper(kFeeMark))))
            return true;
    for (const ImportRecord& r : delivery.of(Delivered::cat))
        if (markAccepts(recordText(r, Upper(kEntryMark)))) return true;
    return false;
}

std::vector<ImportRecord> stampedRecords(App& app, const std::vector<ImportRecord>& delivered) {
    std::vector<ImportRecord> records = delivered;
    for (ImportRecord& r : records) stampRecord(app, r);
    return records;
}

// A delivered group with code 11, 12 or 13 goes before the fixed one. EntryMoves gives entries
// these three codes, so each must have a record in the group table.
std::vector<ImportRecord> showGroupRecords(App& app, const Delivery& delivery) {
    std::vector<ImportRecord> records = delivery.of(Delivered::subshow);
    for (const FixedShowGroup& fixed : kFixedShowGroups) {
        bool present = false;
        for (const ImportRecord& r : records) present = present || Trim(recordText(r, "SUBSHOWCD")) == fixed.code;
        if (!present) records.push_back({{"SUBSHOWCD", std::string(fixed.code)}, {"NAAM", std::string(fixed.name)},
                                         {"AFKORTING", std::string(fixed.abbreviation)}});
    }
    return stampedRecords(app, records);
}

// The entries step calls this again through codeNames, so the short class names it adds to marks
// are the corrected ones, such as "KOPP" for a delivered "2Tal".
std::vector<ImportRecord> classRecords(App& app, const Delivery& delivery) {
    std::vector<ImportRecord> records = delivery.of(Delivered::klas);
    for (ImportRecord& r : records)
        if (Trim(recordText(r, "KLASKORT")) == "2Tal") r["KLASKORT"] = std::string("KOPP");
    for (ImportRecord& r : records)
        if (Trim(recordText(r, "KLASKORT")) == "VOLI") r["KLASKORT"] = std::string("VOL");
    return stampedRecords(app, records);
}

std::vector<ImportRecord> colourRecords(App& app, const Delivery& delivery) {
    std::vector<ImportRecord> records = delivery.of(Delivered::kleur);
    for (ImportRecord& r : records) r["KLEUR"] = cleanColourName(recordText(r, "KLEUR"));
    return stampedRecords(app, records);
}

// Reads the leading digits of the first five characters; a code that starts with letters counts as
// 0 and so falls outside the replaced range.
long prizeNumber(std::string_view epcd) { return static_cast<long>(Val(Left(epcd, 5))); }

Status replacePrizes(App& app, WorkArea& epv, const Delivery& delivery) {
    auto present = readAllRecords(epv);
    if (!present.ok()) return present.status();
    std::vector<ImportRecord> records;
    for (ImportRecord& r : present.value()) {
        const long number = prizeNumber(recordText(r, "EPCD"));
        // Both limits belong to the replaced range: 400 and 9500 are dropped, 399 and 9501 stay.
        if (number < 400 || number > 9500) records.push_back(std::move(r));
    }
    const auto& delivered = delivery.of(Delivered::epvast);
    records.insert(records.end(), delivered.begin(), delivered.end());
    return replaceRecords(app, epv, records);
}

Status replaceClubs(App& app, WorkArea& spc, const Delivery& delivery) {
    // The record numbers are collected first and deleted afterwards, so the walk through the table
    // is not disturbed by its own deletions.
    std::vector<std::uint32_t> replaced;
    Status st = spc.setOrder(kRecordOrder);
    for (st = st.ok() ? spc.goTop() : st; st.ok() && !spc.eof(); st = spc.skip(1)) {
        const std::string code = spc.text("SPECCD");
        if (code >= "1000" && code <= "2000") replaced.push_back(spc.recNo());
    }
    for (std::uint32_t recno : replaced) {
        if (st.ok()) st = spc.goTo(recno);
        if (st.ok()) st = spc.deleteRecord();
    }
    for (const ImportRecord& r : delivery.of(Delivered::speccl)) {
        if (st.ok()) st = appendRecord(app, spc, 3);
        if (st.ok()) st = writeRecord(spc, r);
    }
    if (st.ok()) st = spc.commit();
    return st;
}

}  // namespace zandor
