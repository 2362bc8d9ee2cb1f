// The best quartets as a spreadsheet: one row per exhibitor block whose total reaches the
// minimum, the exhibitor, the total and the chosen entries side by side in their class order.
#include <optional>
#include <vector>

#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/exporttable.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tempindex.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/bestgroups/bestgroups_run.hpp"
#include "show/catalogue/catalogue.hpp"

namespace zandor {

namespace {

// Entries side by side in one row of the export.
constexpr int kExportSlots = 9;

// The chosen entry of a class, as the export writes it.
struct ExportedEntry {
    // Copies of the texts, not a position in CAT: the row is written when CAT has already moved on
    // to a later entry.
    std::string kooi, klas, punten, pred, ras, kleur;
};

// The names and their order fix the columns, and `finishBlock` fills them by name, so a change
// here needs the same change there. Per breed this gives 6 + 1 + 9 x 5 = 52 fields; per animal
// group the breed moves into each slot, giving 6 + 9 x 6 = 60.
std::vector<FieldDef> quartetFields(bool perGroup) {
    std::vector<FieldDef> fields = {{"Punten", 'N', 10, 1}, {"Code", 'N', 5, 0},  {"Naam", 'C', 30, 0},
                                    {"Plaats", 'C', 30, 0}, {"Jeugd", 'C', 3, 0}, {"Diergroep", 'C', 30, 0}};
    if (!perGroup) fields.push_back({"Ras", 'C', 71, 0});
    for (int n = 1; n <= kExportSlots; ++n) {
        const std::string s = std::to_string(n);
        fields.push_back({"Kooi" + s, 'C', 6, 0});
        fields.push_back({"Punt" + s, 'N', 9, 1});
        fields.push_back({"Pred" + s, 'C', 5, 0});
        fields.push_back({"Klas" + s, 'C', 7, 0});
        if (perGroup) fields.push_back({"Ras" + s, 'C', 71, 0});
        fields.push_back({"Kleur" + s, 'C', 40, 0});
    }
    return fields;
}


// Collects one block of entries at a time in `slots_` and writes it as one row when the next block
// begins. It keeps a reference to the choice, which must outlive it.
class QuartetRows {
public:
    QuartetRows(App& app, const QuartetChoice& choice)
        : app_(app), choice_(choice), cat_(app.db.area(kCatArea)), out_(app.db.area(kExportArea)),
          progress_(app, "exporteren kwartet") {}

    bool brokenOff = false;
    int moreThanFits = 0;  // blocks with more filled classes than a row holds

    // Relies on CAT being in the temporary order that keeps the entries of a block together: a
    // block that came back later would get a second row.
    Status walk() {
        Status moved = cat_.goTop();
        for (; moved.ok() && !cat_.eof(); moved = cat_.skip(1)) {
            if (progress_.stopRequested()) {
                // A break-off returns a good status, so the caller has to look at `brokenOff`
                // before it closes the table; the block in hand is not written.
                brokenOff = true;
                return {};
            }
            const std::string show = cat_.text("SUBSHOWCD");
            const std::string group = Left(cat_.text("RASCD"), 2);
            if (!choice_.takesShowGroup(show) || !choice_.takesGroup(group)) continue;
            // Per animal group the key is show group, group and exhibitor; per breed the breed and
            // variety come in too, so an exhibitor with two varieties of a breed gets two blocks.
            const std::string key = show + group + (choice_.perGroup ? std::string() : cat_.text("RASCD") +
                                                                                           cat_.text("SUBRASCD")) +
                                    cat_.text("INZCD");
            if (key != block_) {
                // The old block is written first, since `startBlock` overwrites the names and
                // empties the slots it needs.
                if (const Status s = finishBlock(); !s.ok()) return s;
                startBlock(key, group);
            }
            if (const int c = choice_.classOf(cat_); c > 0) {
                // `entry` runs only when the slot accepts the score, which spares the lookups for
                // entries that lose.
                slots_.offer(c, pointsTenths(cat_.text("PUNTEN")), [this] { return entry(); });
            }
        }
        if (!moved.ok()) return moved;
        // The last block has no following key to close it. After a failed read it is left out and
        // the failure returned instead.
        return finishBlock();
    }

private:
    // The names are read now, while CAT stands on the block's first entry; by the time of
    // `finishBlock` the related tables follow the next block, or none at the end.
    void startBlock(const std::string& key, const std::string& group) {
        block_ = key;
        group_ = group;
        inzcd_ = cat_.text("INZCD");
        naam_ = relatedText(app_, kInzArea, "NAAM");
        plaats_ = relatedText(app_, kInzArea, "PLAATS");
        jeugd_ = relatedText(app_, kInzArea, "JEUGD") == Session::ja;
        ras_ = RASNAAM(app_);
        slots_.clear();
        progress_.line([this] { return relatedText(app_, kRasArea, "RAS") + "  " + naam_; });
    }

    ExportedEntry entry() const {
        return {cat_.text("KOOI"), relatedText(app_, kKlasArea, "KLASKORT"), cat_.text("PUNTEN"), cat_.text("PRED"),
                choice_.perGroup ? RASNAAM(app_) : std::string(), relatedText(app_, kKleurArea, "KLEUR")};
    }

    Status finishBlock() {
        // An empty key means that no block is open, as before the first entry. Clearing it at once
        // keeps a block from being written twice.
        if (block_.empty()) return {};
        block_.clear();
        const long total = slots_.total();
        // A total of zero means that no entry counted, and such a block gets no row even with a
        // minimum of zero. With 94.0, 93.5, 95.0 and 94.5 the total is 3770 tenths, which passes a
        // minimum of 376 points (3760).
        if (total == 0 || !choice_.reachesMinimum(total)) return {};
        Status st = out_.appendBlank();
        // Both helpers do nothing once `st` has failed, so the first failure is the one returned
        // and no further field is written after it.
        const auto text = [&st, this](const std::string& field, const std::string& value) {
            if (st.ok()) st = out_.putText(field, value);
        };
        const auto number = [&st, this](const std::string& field, double value) {
            if (st.ok()) st = out_.putNumber(field, value);
        };
        number("Punten", static_cast<double>(total) / 10.0);
        number("Code", Val(inzcd_));
        text("Naam", naam_);
        text("Plaats", plaats_);
        text("Jeugd", jeugd_ ? "Ja" : "Nee");
        text("Diergroep", GROEP(app_, group_, 3));
        if (!choice_.perGroup) text("Ras", ras_);
        int n = 0;
        slots_.forEach([&](const ExportedEntry& e) {
            // `n` goes on counting past the last slot, because the test after the loop needs the
            // real number: with eleven filled classes nine are written, `n` ends at 11 and the
            // block is counted once. The total in "Punten" still covers all eleven.
            if (++n > kExportSlots) return;
            const std::string s = std::to_string(n);
            text("Kooi" + s, e.kooi);
            number("Punt" + s, static_cast<double>(pointsTenths(e.punten)) / 10.0);
            text("Pred" + s, e.pred);
            text("Klas" + s, e.klas);
            if (choice_.perGroup) text("Ras" + s, Left(e.ras, 71));
            text("Kleur" + s, e.kleur);
        });
        if (n > kExportSlots) ++moreThanFits;
        return st;
    }

    App& app_;
    const QuartetChoice& choice_;
    WorkArea& cat_;
    WorkArea& out_;
    RunProgress progress_;
    std::string block_, group_, inzcd_, naam_, plaats_, ras_;
    bool jeugd_ = false;
    ClassSlots<ExportedEntry> slots_;
};

}  // namespace

void TTgkc(App& app) {
    QuartetChoice choice;
    if (!askQuartet(app, QuartetForm::exportRows, choice)) return;
    WorkArea& cat = app.db.area(kCatArea);
    CatRunEnd end{app};  // CAT's own orders back, the locks released, at every end
    const std::string title = std::string("Catalogus Kwartet export per ") + (choice.perGroup ? "diergroep" : "ras");
    const std::vector<FieldDef> fields = quartetFields(choice.perGroup);
    std::optional<ExportTable> table = openExportTable(app, title, fields);
    if (!table) return;
    if (!holdForPrint(app, cat, 5)) return dropExportTable(app, *table);  // asked all
    RunLines lines(app);  // they go at the box that tells where the workbook went
    lines.banner("***  Bezig met export kwartet  ***");
    lines.hint(Session::cTekstAfbreken);
    std::string file;
    // The order type has to match the key built in `walk`: one for blocks per animal group, the
    // other for blocks per breed.
    const Result<OrderName> added = INDEXTIJDELIJK(app, cat, choice.perGroup ? 35 : 34, file);
    Status st = added.ok() ? cat.setOrder(added.value()) : added.status();
    QuartetRows rows(app, choice);
    if (st.ok()) st = rows.walk();
    // This comes before `closeExportTable`, as the status of a broken-off walk is good and the
    // table would otherwise be finished as a complete export.
    if (rows.brokenOff) {
        dropExportTable(app, *table);  // no export appears
        return tellExportBrokenOff(app);
    }
    // Takes the status of the order as well as that of the walk: when the order could not be set,
    // the walk was skipped and its failure arrives here.
    if (!closeExportTable(app, *table, st, title)) return;
    if (rows.moreThanFits > 0) {
        lines.end();
        MEDEDELING(app, Comes::sometimes,
                   std::to_string(rows.moreThanFits) + " kwartet(ten) hadden meer dan " + std::to_string(kExportSlots) +
                       " klassen gevuld; alleen de eerste " + std::to_string(kExportSlots) + " staan in de export.",
                   "Attentie");  // only for quartets too big
    }
    EXCELBESTANDAANMAKEN(app, *table, static_cast<int>(fields.size()));
}

}  // namespace zandor
