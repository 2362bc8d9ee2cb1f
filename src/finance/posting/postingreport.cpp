// The processing report and the test report of a daybook's lines.
#include "finance/posting/postingreport.hpp"

#include <optional>
#include <unordered_map>
#include <vector>

#include "finance/ledger/ledger.hpp"
#include "platform/docs/rtf.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/showline.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices_guards.hpp"

namespace zandor::posting {

namespace {

// Prints a daybook's lines as an RTF document, grouped by voucher, with a running balance and
// grand totals. GRBcVerwerkingsverslag names and opens the output, then hands it to a ReportWriter
// made for that single run. Its write method walks the daybook in voucher order and turns each
// line into one to three ledger rows. The amounts gather in group totals, which are moved into the
// balance and the grand totals whenever the voucher changes. The account and exhibitor look-ups
// rely on the orders that write sets on REK and INZ before the first line.
constexpr int kLastReportNumber = 999;
const char* const kRowStyle = "16";

// The date with its century (dd-mm-yyyy), the account with its name, the description, Debet,
// Credit and the exhibitor or VAT code.
TabStops reportColumns() { return {leftTab(851), leftTab(3541), rightTab(6800), rightTab(7792), leftTab(7933)}; }

// The padding is trimmed because the right tab stops of the two amount columns do the aligning.
std::string reportAmount(Money m) { return AllTrim(ESTR(m, 13, 2)); }
std::string reportBalance(Money m) { return AllTrim(ESTR(m, 14, 2)); }

// One row of a booking line: the amount under Debet or Credit; the last column left out of a
// VAT row.
struct ReportRow {
    std::string date, account, name, description;
    Money amount;
    bool debit = true;
    // Without a value the row ends after its amounts; an empty string would still take up the
    // sixth cell.
    std::optional<std::string> last;
};

// Date, account and description fill three cells, then come Debet, Credit and the last column. A
// debit row gets an empty Credit cell only when a last column follows, and a credit row always
// gets an empty Debet cell, so that every amount stays under its own heading.
std::string reportRowText(const RtfPieces& p, const ReportRow& r) {
    std::vector<std::string> cells = {r.date, r.name.empty() ? r.account : r.account + " " + r.name, r.description};
    if (r.debit) {
        cells.push_back(reportAmount(r.amount));
        if (r.last) {
            cells.push_back("");
            cells.push_back(*r.last);
        }
    } else {
        cells.push_back("");
        cells.push_back(reportAmount(r.amount));
        if (r.last) cells.push_back(*r.last);
    }
    return p.rtf_begin + RTFOPMAAK(kRowStyle) + tabbed(p, cells) + p.rtf_eind;
}

// Holds references to the output and the work areas, so it must not outlive the call that made it.
// The group and grand totals start at zero and are never reset as a whole, which makes one object
// good for one report.
class ReportWriter {
public:
    ReportWriter(App& app, int d, bool processing, const std::string& verwnr, const DaybookCheck& check, RtfRun& out)
        : app_(app), p_(app.rtf), d_(d), processing_(processing), verwnr_(verwnr), out_(out),
          rek_(app.db.area(kRekArea)), inz_(app.db.area(kInzArea)) {
        // Keyed by record number, so that write can find the reason for the record it stands on
        // without searching the list for every line.
        for (const RejectedLine& r : check.rejected) rejected_.emplace(r.recno, r.reason);
        memorial_ = booking::isMemorial(d);
        daybookName_ = AllTrim(app.show.aJournaalNaam[static_cast<std::size_t>(d)]);
        label_ = memorial_ ? "debet resp. credit" : "ontvangsten resp. uitgaven (*)";
    }

    ReportResult write(WorkArea& daybook) {
        // Read before the first line is printed, because the first voucher's Beginsaldo starts
        // from it.
        balance_ = contraBalance();
        if (!put(documentHeader(p_, app_.user.r, pageSetupString({.footnotes = false}), true) + pageHeaderText() +
                 paragraphFormat({.tabs = reportColumns()})))
            return failedWrite();
        // The look-ups below move REK and INZ, and the loop moves the daybook. These guards put
        // the three views back on every way out, including the early returns.
        KeepView keepRek(rek_);
        KeepView keepInz(inz_);
        KeepView keepDaybook(daybook);
        Status st = rek_.setOrder(kRekByNumber);
        if (st.ok()) st = inz_.setOrder(kInzByCode);
        // Voucher order brings the lines of one voucher together; in another order the same
        // voucher could be opened and totalled several times.
        if (st.ok()) st = daybook.setOrder(kDaybookByVoucher);
        RunProgress progress(app_, "afdrukken verslag");
        // Empty until the first line is read, so that even a first voucher with a blank number
        // gets its heading and no totals are printed before it.
        std::optional<std::string> voucher;
        for (st = st.ok() ? daybook.goTop() : st; st.ok() && !daybook.eof(); st = daybook.skip()) {
            if (progress.stopRequested()) {
                out_.abandon();
                return ReportResult::brokenOff;
            }
            const booking::BookingLine line = booking::BookingLine::read(daybook);
            progress.line([&] { return "Boekingstuk " + line.stuknr + " " + line.omschr; });
            // The totals of the previous voucher must be written before the new heading, while the
            // group amounts still belong to it.
            if (voucher && *voucher != line.stuknr && !put(groupTotals())) return failedWrite();
            if (!voucher || *voucher != line.stuknr) {
                voucher = line.stuknr;
                if (!put(paragraphOf(p_, kRowStyle, " ") + paragraphOf(p_, "16JNJN", "Boekingstuk: " + line.stuknr)))
                    return failedWrite();
            }
            const auto rejected = rejected_.find(daybook.recNo());
            // A rejected line still shows its ordinary rows, with the reason under them; both go
            // out in a single write.
            std::string piece = lineRows(line);
            if (rejected != rejected_.end())
                piece += p_.rtf_begin + RTFOPMAAK("16NJNN") +
                         tabbed(p_, {"", "", "*** Wordt niet verwerkt: " + rejected->second}) + p_.rtf_eind;
            // The processing report leaves a rejected line out of the totals, since it will not
            // reach the ledger. The test report counts it all the same.
            if (rejected == rejected_.end() || !processing_) count(line.bedrag);
            if (!put(piece)) return failedWrite();
        }
        // A failed order, goTop or skip ends the loop just as the end of the table does, so the
        // status has to be looked at before any closing totals are written.
        if (!st.ok()) {
            out_.abandon();
            reportReadFailure(app_, st);
            return ReportResult::notMade;
        }
        // No later voucher triggers the totals of the last one. An empty daybook has no voucher
        // and goes straight to the grand totals of zero.
        if (voucher && !put(groupTotals())) return failedWrite();
        // The grand total's text is wider than the description column: its amounts on the line below.
        const std::string end = p_.rtf_regel + p_.rtf_begin + RTFOPMAAK("16JNNN") +
                                tabbed(p_, {"", "", "Totaal generaal " + label_}) + p_.rtf_eindkp + p_.rtf_begin +
                                RTFOPMAAK("16JNNN") +
                                tabbed(p_, {"", "", "", reportAmount(totalDebit_), reportAmount(totalCredit_)}) +
                                p_.rtf_eind + p_.rtf_enddoc;
        if (!put(end)) return failedWrite();
        return ReportResult::written;
    }

private:
    bool put(const std::string& piece) { return out_.RTFWRITE(piece); }

    ReportResult failedWrite() {
        // A full disk is told by the caller, with the room the posting needs after the report.
        if (out_.lastError().code() == DocErrc::diskFull) out_.abandon();
        else FCLOSE(app_, out_);  // tells that the document was not made
        return ReportResult::notMade;
    }

    // Gives the balance of the daybook's own account as REK has it now. When the account is not
    // found or cannot be read, the running balance starts at zero.
    Money contraBalance() {
        KeepView keep(rek_);
        if (!rek_.setOrder(kRekByNumber).ok()) return Money();
        const Result<bool> found = rek_.trySeek(ledger::daybookAccount(d_));
        return found && found.value() ? rek_.money("BEDRAGLJ") : Money();
    }

    std::string pageHeaderText() {
        const ShowSettings& s = app_.show;
        const std::string from = showNameAndPlace(s);
        // The two titles share their ending: "Verwer" or "Boe" before "kingsverslag".
        std::string text = paragraphFormat({.tabs = {leftTab(1700)}}) +
                           paragraphOf(p_, app_.user.r.r_kop,
                                       std::string(processing_ ? "Verwer" : "Boe") + "kingsverslag: " + daybookName_ +
                                           " (" + AllTrim(FINJOURNAAL(app_, booking::daybookText(d_))) + ")");
        if (processing_) {
            text += p_.rtf_begin + RTFOPMAAK(kRowStyle) + tabbed(p_, {"Van: ", from}) + p_.rtf_eind;
            text += p_.rtf_begin + RTFOPMAAK(kRowStyle) + tabbed(p_, {"Verwerkingsnummer:", AllTrim(verwnr_)}) + p_.rtf_eind;
        } else {
            text += paragraphOf(p_, kRowStyle, "Van: " + from);
        }
        // The heading lines above use a single tab stop at 1700, so the column stops are set again
        // for the titles.
        text += paragraphFormat({.tabs = reportColumns()}) + p_.rtf_begin + RTFOPMAAK(kRowStyle) +
                tabbed(p_, {"Datum", "Grootboekrekening", "Omschrijving", "Debet", "Credit", "Inzender/Btwinfo"}) +
                p_.rtf_eind;
        return pageHeader(text);
    }

    // The account's name; a VAT account the posting is still to make, by the name it gets.
    std::string accountName(const std::string& account) {
        // Needs REK on its order by number, which write has set. An account that is neither in REK
        // nor a VAT account gets an empty name, and its row then shows the number alone.
        const Result<bool> found = rek_.trySeek(account);
        if (found && found.value()) return AllTrim(rek_.text("NAAM"));
        return AllTrim(vatAccountName(app_, AllTrim(account)));
    }

    std::string exhibitorText(const booking::BookingLine& line, bool negative) {
        const std::string code = AllTrim(line.inzcd);
        std::string name;
        if (!code.empty()) {
            // Sought with the code as stored in the line; the trimmed one serves only for the
            // blank test and for printing.
            const Result<bool> found = inz_.trySeek(line.inzcd);
            if (found && found.value()) name = inz_.text("NAAM");
        }
        if (negative) name = PADRIGHT(name, 25);
        return code + " " + AllTrim(name);
    }

    // A receipt of 121.00 with 21.00 VAT in a cash or bank daybook gives three rows: the daybook's
    // account 121.00 debit, the line's account 100.00 credit and the VAT account 21.00 credit.
    // With both amounts negative the same figures change sides. A memorial line prints no row for
    // the daybook's account.
    std::string lineRows(const booking::BookingLine& line) {
        const bool negative = line.bedrag < Money();
        const bool vat = !line.btwbedrag.isZero();
        const std::string date = DTOC(line.datum, true);
        const std::string description = AllTrim(line.omschr);
        const std::string last = vat ? AllTrim(line.btwcd) + " " + AllTrim(BTWCODETEKST(app_, AllTrim(line.btwcd)))
                                     : exhibitorText(line, negative);
        // The line's account on its side: credited by a receipt in a cash or bank daybook,
        // debited by a plus line in a memorial daybook.
        const bool accountDebit = memorial_ ? !negative : negative;
        // Negating both parts keeps the net positive: -121.00 with VAT -21.00 gives -21.00 +
        // 121.00 = 100.00.
        const Money net = negative ? line.btwbedrag - line.bedrag : line.bedrag - line.btwbedrag;
        std::string text;
        if (!memorial_)
            text += reportRowText(p_, {date, ledger::daybookAccount(d_), daybookName_, description,
                                       negative ? -line.bedrag : line.bedrag, !negative, std::string("*")});
        // In a cash or bank daybook the first row already carries the date, so the rows under it
        // leave it blank.
        const std::string rowDate = memorial_ ? date : std::string();
        text += reportRowText(p_, {rowDate, line.reknr, accountName(line.reknr), description,
                                   vat ? net : (negative ? -line.bedrag : line.bedrag), accountDebit, last});
        if (vat) {
            const std::string account = "194" + AllTrim(line.btwcd);
            text += reportRowText(p_, {rowDate, account, accountName(account), description,
                                       negative ? -line.btwbedrag : line.btwbedrag, accountDebit, std::nullopt});
        }
        return text;
    }

    // Takes the full amount including VAT. Subtracting a negative amount raises the credit total:
    // -20.00 adds 20.00 to it.
    void count(Money amount) {
        if (amount < Money()) groupCredit_ -= amount;
        else groupDebit_ += amount;
    }

    std::string groupTotals() {
        std::string text = paragraphOf(p_, "16JNNN", "Beginsaldo: " + reportBalance(balance_));
        totalDebit_ += groupDebit_;
        totalCredit_ += groupCredit_;
        // Copied because the group amounts are cleared before the row that prints them is built.
        const Money debit = groupDebit_, credit = groupCredit_;
        balance_ += groupDebit_ - groupCredit_;
        groupDebit_ = groupCredit_ = Money();
        text += p_.rtf_begin + RTFOPMAAK("16JNNN") +
                tabbed(p_, {"", "", "Totaal " + label_, reportAmount(debit), reportAmount(credit),
                            "Eindsaldo: " + reportBalance(balance_)}) +
                p_.rtf_eind;
        return text;
    }

    App& app_;
    const RtfPieces& p_;
    int d_;
    bool processing_;
    std::string verwnr_;
    RtfRun& out_;
    WorkArea& rek_;
    WorkArea& inz_;
    std::unordered_map<std::uint32_t, std::string> rejected_;
    bool memorial_ = false;
    std::string daybookName_, label_;
    Money balance_, groupDebit_, groupCredit_, totalDebit_, totalCredit_;
};

}  // namespace

std::string reportTitle(App& app, int d, bool lVerwerken) {
    const std::string title = std::string(lVerwerken ? "GRB Verwerkingsverslag dagboek " : "GRB Boekingsverslag dagboek ") +
                              booking::daybookText(d) + " ";
    if (!lVerwerken) return title;
    // Takes the lowest free number, so a gap is filled first: with 001 and 003 present the title
    // ends in 002. The show letter in the file name gives each show its own numbering.
    for (int i = 1; i <= kLastReportNumber; ++i) {
        const std::string number = StrZero(i, 3);
        if (!FILEEXISTS(app.user.m_map_tekst + app.session.cActiveShowLetter + "_" + title + number + ".rtf"))
            return title + number;
    }
    return title;
}

ReportResult GRBcVerwerkingsverslag(App& app, int d, bool lVerwerken, const std::string& verwnr,
                                    const DaybookCheck& check, RtfRun& out) {
    // The title must be set before the output is opened on the next line, since it is the name
    // proposed for the file.
    out.cBestand = reportTitle(app, d, lVerwerken);
    if (!PREPAIRPRINTTOFILE(app, out)) return ReportResult::notMade;  // cancelled, or told
    return ReportWriter(app, d, lVerwerken, verwnr, check, out).write(app.db.area(booking::daybookArea(d)));
}

}  // namespace zandor::posting
