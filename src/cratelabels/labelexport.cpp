// The crate labels exported for mail merge: one record of ten lines per label, each
// exhibitor's labels beginning at an even record, made into a workbook.
#include <array>
#include <optional>

#include "cratelabels/cratelabelruns.hpp"
#include "cratelabels/labelwalk.hpp"
#include "platform/forms/forms.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/exporttable.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

constexpr const char* kExportTitle = "Keuring Export etiketten voor kistlabels";
// As wide as the 35 characters in which the voucher texts are centred, so the rules and the texts
// line up.
const std::string kDashes(35, '-');

// A set apart from LabelCaptions because these are padded to put the colons under each other in
// plain text. From cage to sale the captions are 9 characters in Dutch, the length of "Diergroep",
// and 11 in German, the length of "Kennzeichen". A changed caption has to keep that width, and the
// order of the fields.
struct ExportCaptions {
    std::string count, exhibitor, voucher, cage, group, breed, colour, klass, mark, sale, with, collection, variety;
    static const ExportCaptions& of(bool german) {
        static const ExportCaptions dutch{"Aantal:", "Inzender: ", "Bonnummer", "Kooi     ", "Diergroep",
                                          "Ras      ", "Kleur    ", "Klasse   ", "Merk     ", "Te koop  ",
                                          " MET ", "Collectie(", "Varietëit"_cp};
        static const ExportCaptions germanTexts{"Anzahl:", "Aussteller: ", "Nummer Guttschein", "Käfig      "_cp,
                                                "Sparte     ", "Rasse      ", "Farbe      ", "Klasse     ",
                                                "Kennzeichen", "Verkauf    ", " MIT ", "Sammlung(", "Varietät"_cp};
        return german ? germanTexts : dutch;
    }
};

}  // namespace

// The lines have fixed places in the record: those not set here, such as the first two, stay empty
// and are still written as fields. Moving a line moves it to another field of the merge.
ExportLines exportExhibitorLines(const LabelExhibitor& ex) {
    const ExportCaptions& c = ExportCaptions::of(ex.german);
    ExportLines l;
    // The count is right-aligned in 3 places, so the exhibitor's code begins in the same column
    // for counts up to 999.
    l[2] = c.count + Str(ex.aantal, 3) + Space(14) + c.exhibitor + ex.inzcd;
    l[3] = kDashes;
    l[5] = NAAMNORMAAL(ex.naam);
    l[6] = ex.adres;
    l[7] = ex.postcd + " " + Upper(AllTrim(ex.plaats));
    if (!AllTrim(ex.land).empty()) l[7] += " (" + AllTrim(ex.land) + ")";
    return l;
}

ExportLines exportVoucherLines(const LabelExhibitor& ex, LabelOptions& o) {
    const ExportCaptions& c = ExportCaptions::of(ex.german);
    ExportLines l;
    l[0] = CENTREER(o.voucherLine1, 35);
    l[1] = CENTREER(o.voucherLine2, 35);
    l[2] = kDashes;
    l[3] = AllTrim(NAAMNORMAAL(ex.naam)) + "(" + AllTrim(ex.inzcd) + ")";
    l[4] = ex.adres;
    l[5] = ex.postcd + " " + ex.plaats;
    l[6] = kDashes;
    l[7] = nameWithYear(o.showName, o.showYear);
    l[8] = c.voucher + ": " + PADRIGHT(std::to_string(o.nextVoucher), 6);
    // Raises the number in the caller's options, so numbering runs on over the exhibitors:
    // starting at 1, one with 3 vouchers takes 1 to 3 and the next begins at 4.
    ++o.nextVoucher;
    return l;
}

// Optional lines are left out and the rest moves up, so a given field does not hold the same item
// in every record. With a variety and a name line there are exactly ten lines, which fills the
// record; another line would push out the show's name at the end.
ExportLines exportEntryLines(const LabelExhibitor& ex, const LabelEntry& e, const LabelOptions& o) {
    const ExportCaptions& c = ExportCaptions::of(ex.german);
    std::vector<std::string> lines;
    const std::string cage = LTrim(e.kooi);
    if (AllTrim(e.markcoll).empty()) lines.push_back(c.cage + ": " + cage);
    else lines.push_back(c.cage + ": " + PADRIGHT(cage, 12) + c.collection + e.markcoll + ")");
    lines.push_back(c.group + ": " + e.groupName);
    lines.push_back(c.breed + ": " + labelName(ex, e.ras, e.ras2));
    if (e.hasVariety) lines.push_back(c.variety + ": " + labelName(ex, e.variety, e.variety2));
    lines.push_back(c.colour + ": " + labelName(ex, e.kleur, e.kleur2));
    const std::string klass = labelName(ex, e.klaskort, e.klaskort2);
    if (!e.forSale) {
        lines.push_back(c.klass + ": " + klass);
        lines.push_back(c.mark + ": " + AllTrim(e.merk));
    } else {
        // The mark joins the class here because the sale takes the next line. Both branches add
        // two lines, which keeps the total within ten.
        lines.push_back(c.klass + ": " + klass + " " + AllTrim(e.merk));
        // The table holds code page 850, which has no euro sign: its readers get "EUR".
        std::string sale = c.sale + ": " + VALUTA(2) + " " + ESTR(e.price, 9, 2);
        if (!AllTrim(e.coupled).empty()) sale += c.with + e.coupled;
        lines.push_back(sale);
    }
    lines.push_back(kDashes);
    const std::string show = nameWithYear(o.showName, o.showYear);
    if (o.withoutName.contains(e.group)) {
        if (o.codeWithoutName) lines.push_back(c.exhibitor + AllTrim(ex.inzcd));
    } else {
        lines.push_back(AllTrim(ex.naam) + " (" + AllTrim(ex.inzcd) + ")");
    }
    lines.push_back(show);
    ExportLines l;
    // Copies no more than ten lines; places beyond the last line stay empty strings.
    for (std::size_t i = 0; i < lines.size() && i < l.size(); ++i) l[i] = lines[i];
    return l;
}

namespace {

struct ExportChoice {
    LabelSelection selection;
    LabelOptions content;
    bool vouchers = false;
};

// Repeats the form until the answers are confirmed. Gives nothing when the form is left or the
// voucher texts are broken off, and TtDbc then ends before an export table has been opened.
std::optional<ExportChoice> askExport(App& app) {
    app.db.area(kCatArea).useOrder(kCatByExhibitor);
    InputScreen screen(app, "Kistlabels (export)", "Kaarten/labels/bonnen");
    Form& form = screen.form();
    screen.alsoPaint([&app] {
        app.con.screen().say(24, 0, "Standaard wordt bij kleine knaagdieren (groep 4) de inzendersnaam niet vermeld!");
    });
    screen.prompt(6, 5, "Showgroep (leeg = alles)", 30);
    screen.prompt(7, 5, "Overzicht van de volgende diergroepen (zie F1):");
    screen.prompt(9, 5, "Op volgorde van (N)aam, (I)nzenderscode of (P)ostcode", 61);
    screen.prompt(10, 5, "Bon voor catalogus afdrukken (j/n)", 61);
    screen.prompt(11, 5, "Bij welke diergroepen inzendersnaam onderdrukken", 55);
    screen.prompt(12, 5, "Bij onderdrukking naam wel inzenderscode afdrukken", 61);
    screen.prompt(13, 5, "Volgnummer van de eerste catalogusbon", 61);
    screen.status(Session::cTekstAfbreken);
    Field& showGroup = screen.field(6, 38, std::string("  "), "@K 99", showGroupCheck(app, 6));
    Field& groups = screen.field(8, 5, PADRIGHT(app.user.m_DefaultGroepen, 53), "@K " + std::string(53, 'X'),
                                 labelGroupsCheck(false));
    Field& order = screen.field(9, 68, std::string("I"), "!", oneOf("NIP"));
    Field& vouchers = screen.field(10, 68, std::string("N"), "!", yesNo());
    Field& withoutName = screen.field(11, 62, PADRIGHT("04", 16), "@K " + std::string(16, 'X'),
                                      labelGroupsCheck(true));
    Field& codeWithoutName = screen.field(12, 68, Session::nee, "!", yesNo());
    Field& firstVoucher = screen.field(13, 68, std::string("1   "), "9999", firstVoucherCheck());
    int start = 0;
    for (;;) {
        screen.paint();
        if (!form.readFields(1, form.fieldCount(), start)) return std::nullopt;
        // The starting field holds for one reading only: it is set when the rodents' question
        // sends the user back to the list of groups, and any other repeat begins at the top again.
        start = 0;
        // Only when group 04 is not among the groups whose names are left out.
        const bool rodentsAsked = !GroupList::parse(withoutName.text()).contains(4);
        // The question comes only when group 4 is missing from the list, because the names of its
        // exhibitors would then be printed. The answer no returns to that list so that the group
        // can be added.
        if (rodentsAsked && !ANTWOORDJANEE(app, Comes::sometimes, "Wel inzendersnaam bij knagers", 1)) {
            start = form.numberOf(withoutName);
            continue;
        }
        // Follows PgDn, or the answer to the rodents' question when that came first, every time.
        if (!confirmed(app, Comes::everyTime, "Zijn deze gegevens juist", 1)) continue;
        break;
    }
    ExportChoice c;
    c.selection.showGroup = Empty(showGroup.text()) ? std::string("  ") : labelShowGroupCode(showGroup.text());
    c.selection.groups = GroupList::parse(groups.text());
    c.selection.order = order.text()[0];
    c.content.withoutName = GroupList::parse(withoutName.text());
    c.content.codeWithoutName = codeWithoutName.text() == Session::ja;
    c.content.nextVoucher = static_cast<int>(Val(firstVoucher.text()));
    c.content.showName = app.show.mm_cShowNaam;
    c.content.showYear = app.show.mm_cShowJaar;
    c.vouchers = vouchers.text() == Session::ja;
    // The window for the two voucher texts opens only when vouchers were asked for; otherwise the
    // lines stay empty and no voucher record is made.
    if (c.vouchers && !askVoucherTexts(app, c.content.voucherLine1, c.content.voucherLine2)) return std::nullopt;
    return c;
}

// Ten text fields of 50 characters, VELD1 to VELD10, one for each place in ExportLines. putLines
// builds the same names from its index, so the names and the count must change together.
std::vector<FieldDef> exportFields() {
    std::vector<FieldDef> fields;
    for (int n = 1; n <= 10; ++n) fields.push_back({"VELD" + std::to_string(n), 'C', 50});
    return fields;
}

// Adds one record and fills it field by field, index 0 going to VELD1. The first failure stops the
// filling and is returned, which can leave a record that is only partly filled; the caller must
// then give up the export.
Status putLines(WorkArea& out, const ExportLines& lines) {
    Status st = out.appendBlank();
    for (std::size_t i = 0; st.ok() && i < lines.size(); ++i) {
        // A line longer than its field is cut to 50 characters.
        st = out.putText("VELD" + std::to_string(i + 1), Left(lines[i], 50));
    }
    return st;
}

}  // namespace

// Asks first, then opens the export table, holds CAT and starts the walk. Once the table is open,
// each way out either drops it or closes it. The outer loop takes one exhibitor at a time: an
// address record, the vouchers, the entries and, if needed, a filler.
void TtDbc(App& app) {
    std::optional<ExportChoice> choice = askExport(app);
    if (!choice) return;
    WorkArea& cat = app.db.area(kCatArea);
    LabelWalk walk(app, cat);  // releases the lock, the order and the filter at every end
    std::optional<ExportTable> table = openExportTable(app, kExportTitle, exportFields());
    if (!table) return;
    if (!holdForPrint(app, cat, 5)) return dropExportTable(app, *table);  // asked all
    app.con.screen().say(24, 0, std::string(80, ' '));
    RunLines busy(app);  // they go at the box that closes the run
    busy.hint(Session::cTekstMoment);
    if (!walk.begin(choice->selection)) return dropExportTable(app, *table);
    WorkArea& out = app.db.area(kExportArea);
    busy.hint(Session::cTekstAfbreken);
    RunProgress progress(app, "export labels");
    // A reference and not a copy: exportVoucherLines raises the next number in it, and that must
    // last from one exhibitor to the next.
    LabelOptions& o = choice->content;
    Status st;
    // Kept apart from st because every write overwrites st. A failed move of CAT would otherwise
    // be lost when a filler record is written after it.
    Status moved;
    long written = 0;
    bool brokenOff = false;
    const auto put = [&](const ExportLines& lines) {
        st = putLines(out, lines);
        // Counts the records over the whole run, since the choice of a filler depends on whether
        // the total is odd.
        ++written;
        return st.ok();
    };
    while (st.ok() && moved.ok() && !cat.eof() && !brokenOff) {
        // Read before the inner loop moves CAT, which ends on the next exhibitor's first entry or
        // at the end. The outer loop therefore needs no skip of its own, but the order must keep
        // an exhibitor's entries together.
        const LabelExhibitor ex = labelExhibitor(app);
        progress.line([&] { return JUSTLEFT(ex.inzcd) + " " + ex.naam; });
        if (progress.stopRequested("export etiketten")) {
            brokenOff = true;
            break;
        }
        if (!put(exportExhibitorLines(ex))) break;
        for (int i = 0; choice->vouchers && i < ex.vouchers; ++i) {
            // Leaves only the voucher loop; the failed status then keeps the loop over the entries
            // from starting and ends the outer one.
            if (!put(exportVoucherLines(ex, o))) break;
        }
        // The end of the table is tested before INZCD is read, so the code is not compared on a
        // position past the last record.
        while (st.ok() && moved.ok() && !cat.eof() && cat.text("INZCD") == ex.inzcd) {
            if (progress.stopRequested("export labels")) {
                brokenOff = true;
                break;
            }
            if (!put(exportEntryLines(ex, labelEntry(app), o))) break;
            moved = cat.skip();
        }
        // One address record, 2 vouchers and 4 entries make 7, so a blank record brings the total
        // to 8; with 3 entries it is 6 and nothing is added. Each exhibitor so starts after an
        // even number of records.
        if (st.ok() && !brokenOff && written % 2 != 0) {
            ExportLines filler;
            filler.fill(" ");
            put(filler);  // a failed write ends the export below
        }
    }
    if (brokenOff) {
        dropExportTable(app, *table);  // no export appears
        return tellExportBrokenOff(app);
    }
    // A failed write is reported first; only when all writes succeeded does a failed move of CAT
    // become the result of the run.
    if (st.ok()) st = moved;
    // The status goes along so that a failed run is closed as such. The workbook is made only when
    // closing reports success.
    if (!closeExportTable(app, *table, st, kExportTitle)) return;
    EXCELBESTANDAANMAKEN(app, *table, 10);
}

}  // namespace zandor
