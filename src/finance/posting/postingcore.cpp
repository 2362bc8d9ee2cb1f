// The rules by which a booking line becomes posted mutations.
#include "finance/posting/postingcore.hpp"

#include <algorithm>
#include <array>

#include "finance/fees/fees.hpp"
#include "finance/ledger/ledger.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/tableservices_guards.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor::posting {

namespace {

// Width to which a marked description is cut. The mark "* " takes two of the 25 places, so at most
// 23 characters of the line's own text remain.
constexpr std::size_t kDescriptionWidth = 25;
const std::string kVatRemittanceAccount = "1940";
const std::string kVatAccountGroup = "170";

// Expects a trimmed code, because the result is used directly as an account number: "3" gives
// "1943".
std::string postingVatAccount(std::string_view code) { return "194" + std::string(code); }

// Whether `key` is in the area's code order `order`; the view of the area is put back.
Result<bool> postingCodeKnown(WorkArea& area, OrderName order, const std::string& key) {
    // The guard makes the lookup free of side effects, so a check can run while the caller is
    // using the same area in another order or on another record.
    KeepView keep(area);
    const Status st = area.setOrder(order);
    if (!st.ok()) return st;
    return area.trySeek(key);
}

// Positions `area` in its code order `order` on `key`; notFound, naming the code and the
// table, when absent.
Status postingSeekRecord(App& app, WorkArea& area, OrderName order, const std::string& key, const std::string& what) {
    // Unlike postingCodeKnown, this leaves the area on the record found and in the given order,
    // because the caller goes on to read and write that record.
    Status st = area.setOrder(order);
    if (!st.ok()) return st;
    const Result<bool> found = area.trySeek(key);
    if (!found) return found.status();
    if (!found.value())
        return saidFailure(TableErrc::notFound,
                           what + " " + AllTrim(key) + " ontbreekt in het bestand " +
                               DBFBESTANDNAAM(app, true, true, area.number()) + ".",
                           area.fileName());
    return {};
}

}  // namespace

std::string lineFaultText(LineFault fault, const booking::BookingLine& line) {
    switch (fault) {
    case LineFault::none: return {};
    case LineFault::accountUnknown:
        // One fault covers two cases, an empty account and one that is not in the ledger, and the
        // text tells them apart.
        return AllTrim(line.reknr).empty() ? std::string("geen grootboekrekening")
                                           : "rekening " + AllTrim(line.reknr) + " staat niet in het rekeningschema";
    case LineFault::exhibitorUnknown: return "inzender " + AllTrim(line.inzcd) + " bestaat niet";
    case LineFault::feeRecordMissing:
        return "inzender " + AllTrim(line.inzcd) + " heeft geen record bij de inschrijfgelden";
    case LineFault::vatCodeWrong: return "btw-code " + AllTrim(line.btwcd) + " is niet 1 t/m 6";
    case LineFault::vatWithoutCode: return "btw-bedrag zonder btw-code";
    case LineFault::daybookOrVoucherMissing: return "dagboek of boekingstuknummer ontbreekt";
    }
    return {};
}

// Gives the first fault found, so a line with several is reported for one only. A failing table
// comes back as an error status, which is distinct from a fault in the line.
Result<LineFault> checkLine(App& app, const booking::BookingLine& line, const LedgerAreas& areas) {
    if (AllTrim(line.reknr).empty()) return LineFault::accountUnknown;
    Result<bool> known = postingCodeKnown(app.db.area(areas.rek), kRekByNumber, line.reknr);
    if (!known) return known.status();
    if (!known.value()) return LineFault::accountUnknown;
    if (!AllTrim(line.inzcd).empty()) {
        known = postingCodeKnown(app.db.area(areas.inz), kInzByCode, line.inzcd);
        if (!known) return known.status();
        if (!known.value()) return LineFault::exhibitorUnknown;
        // The exhibitor must have a fee record as well, since applyLineMutations looks it up to
        // book the payment and fails when it is absent.
        known = postingCodeKnown(app.db.area(areas.fin), kFinByExhibitor, line.inzcd);
        if (!known) return known.status();
        if (!known.value()) return LineFault::feeRecordMissing;
    }
    const std::string code = AllTrim(line.btwcd);
    // The length is tested first, so "12" is refused although its first character is a valid code.
    if (!code.empty() && (code.size() != 1 || std::string_view("123456").find(code[0]) == std::string_view::npos))
        return LineFault::vatCodeWrong;
    // Without a code the VAT mutation would go to account "194", which lacks its last digit.
    if (code.empty() && !line.btwbedrag.isZero()) return LineFault::vatWithoutCode;
    if (AllTrim(line.journaal).empty() || AllTrim(line.stuknr).empty()) return LineFault::daybookOrVoucherMissing;
    return LineFault::none;
}

// Sorts the daybook's lines by record number into valid and rejected, and changes none of them. A
// rejected line is kept as a copy with its text, so it can be reported without reading the daybook
// again.
Result<DaybookCheck> checkDaybookLines(App& app, WorkArea& daybook, const LedgerAreas& areas) {
    DaybookCheck check;
    KeepView keep(daybook);
    Status st = daybook.setOrder(kRecordOrder);
    // A failure of setOrder, goTop or skip ends the loop through st and is returned below, so a
    // partly read daybook never passes as a complete check.
    for (st = st.ok() ? daybook.goTop() : st; st.ok() && !daybook.eof(); st = daybook.skip()) {
        const booking::BookingLine line = booking::BookingLine::read(daybook);
        const Result<LineFault> fault = checkLine(app, line, areas);
        if (!fault) return fault.status();
        if (fault.value() == LineFault::none) check.valid.push_back(daybook.recNo());
        else check.rejected.push_back({daybook.recNo(), line, lineFaultText(fault.value(), line)});
    }
    if (!st.ok()) return st;
    return check;
}

// Splits a line into mutations that add up to zero. Outside a memorial, an amount of 121.00 with
// 21.00 VAT under code 1 gives -100.00 on the line's own account, -21.00 on 1941 and +121.00 on
// the daybook's account. In a memorial the three signs are reversed.
LineMutations lineMutations(const booking::BookingLine& line, int d, std::string_view verwnr, bool markUnposted) {
    const Money gross = booking::isMemorial(d) ? line.bedrag : -line.bedrag;
    const Money vat = booking::isMemorial(d) ? line.btwbedrag : -line.btwbedrag;
    booking::BookingLine base = line;
    // Done on the shared base, so each mutation made from the line carries the mark.
    if (markUnposted) base.omschr = Left("* " + line.omschr, kDescriptionWidth);

    LineMutations m;
    const std::string number(verwnr);
    booking::BookingLine own = base;
    own.bedrag = vat.isZero() ? gross : gross - vat;
    // Kept for information: the amount in bedrag is already without VAT, and only bedrag is added
    // to the ledger account.
    own.btwbedrag = vat;
    m.mutations.push_back({own, number});
    if (!vat.isZero()) {
        booking::BookingLine tax = base;
        tax.reknr = postingVatAccount(AllTrim(line.btwcd));
        tax.bedrag = vat;
        tax.btwbedrag = Money();
        // The exhibitor stays on the line's own mutation alone; the VAT and contra mutations do
        // not repeat it.
        tax.inzcd.clear();
        m.mutations.push_back({tax, number});
    }
    booking::BookingLine contra = base;
    contra.reknr = ledger::daybookAccount(d);
    contra.bedrag = -gross;
    contra.btwcd.clear();
    contra.btwbedrag = Money();
    contra.inzcd.clear();
    m.mutations.push_back({contra, number});

    // For a line that affects an exhibitor, paid has the sign of the contra mutation: +121.00 in
    // the example outside a memorial.
    m.exhibitor = booking::effectExhibitor(line);
    if (!m.exhibitor.empty()) m.paid = -gross;
    return m;
}

// Writes the mutations first, then the account amounts, then the exhibitor's fee record. It
// returns at the first failure and leaves what was already written in place.
Status applyLineMutations(App& app, const LineMutations& m, const LedgerAreas& areas) {
    WorkArea& mut = app.db.area(areas.mut);
    WorkArea& rek = app.db.area(areas.rek);
    WorkArea& fin = app.db.area(areas.fin);
    const std::string stamp = STAMP(app);
    Status st;
    for (const Mutation& mutation : m.mutations) {
        st = appendRecord(app, mut, 3);
        if (st.ok()) st = mutation.fields.write(mut);
        if (st.ok()) st = mut.putText("VERWNR", mutation.verwnr);
        if (st.ok()) st = mut.putText("CHECK", stamp);
        if (!st.ok()) return st;
    }
    for (const Mutation& mutation : m.mutations) {
        st = postingSeekRecord(app, rek, kRekByNumber, mutation.fields.reknr, "Grootboekrekening");
        // The amount is read afresh after each seek, so two mutations on the same account both
        // count.
        if (st.ok()) st = rek.putMoney("BEDRAGLJ", rek.money("BEDRAGLJ") + mutation.fields.bedrag);
        if (st.ok()) st = rek.putText("CHECK", stamp);
        if (!st.ok()) return st;
    }
    if (m.exhibitor.empty()) return {};
    st = postingSeekRecord(app, fin, kFinByExhibitor, m.exhibitor, "Het inschrijfgeld van inzender");
    // The payment moves from unprocessed to paid and the sum of the two fields stays the same:
    // with 121.00 paid, ONVERWERK falls and BETAALD rises by 121.00.
    if (st.ok()) st = fin.putMoney("ONVERWERK", fin.money("ONVERWERK") - m.paid);
    if (st.ok()) st = fin.putMoney("BETAALD", fin.money("BETAALD") + m.paid);
    if (st.ok()) st = fin.putText("CHECK", stamp);
    return st;
}

std::string vatAccountName(App& app, std::string_view account) {
    if (account == kVatRemittanceAccount) return "Btw afdracht";
    for (int code = 1; code <= 6; ++code)
        if (account == postingVatAccount(std::to_string(code))) return BTWCODETEKST(app, std::to_string(code));
    return {};
}

// Adds whichever of the accounts 1940 to 1946 are absent and leaves existing ones untouched, so it
// can be run repeatedly.
Status ensureVatAccounts(App& app, WorkArea& rek) {
    KeepView keep(rek);
    Status st = rek.setOrder(kRekByNumber);
    for (int code = 0; st.ok() && code <= 6; ++code) {
        // Code 0 is no VAT code here; it only lets the loop include the remittance account.
        const std::string account = code == 0 ? kVatRemittanceAccount : postingVatAccount(std::to_string(code));
        const Result<bool> found = rek.trySeek(account);
        if (!found) return found.status();
        if (found.value()) continue;
        st = appendRecord(app, rek, 5);
        if (st.ok()) st = rek.putText("REKNR", account);
        if (st.ok()) st = rek.putText("NAAM", vatAccountName(app, account));
        for (const char* amount : {"BUDGETKJ", "BUDGETLJ", "BEDRAGLJ", "BEDRAGVJ"})
            if (st.ok()) st = rek.putMoney(amount, Money());
        // "B" places the account among the balance accounts in the totals of the account screen.
        if (st.ok()) st = rek.putText("BR", "B");
        if (st.ok()) st = rek.putText("DC", "C");
        if (st.ok()) st = rek.putText("RUBRIEK", kVatAccountGroup);
        if (st.ok()) st = rek.putText("CHECK", STAMP(app));
        if (st.ok()) st = rek.commit();
    }
    return st;
}

// Reads every mutation in record order and compares the numbers as values. An empty table gives 0.
Result<long> highestProcessingNumber(WorkArea& mut) {
    KeepView keep(mut);
    long highest = 0;
    Status st = mut.setOrder(kRecordOrder);
    for (st = st.ok() ? mut.goTop() : st; st.ok() && !mut.eof(); st = mut.skip())
        highest = std::max(highest, static_cast<long>(Val(mut.text("VERWNR"))));
    if (!st.ok()) return st;
    return highest;
}

std::string processingNumberText(long number) { return StrZero(static_cast<double>(number), 5); }

// Gives nothing once the last number is reached, so the caller must handle that before posting. A
// highest of 0 gives "00001", and 41 gives "00042".
std::optional<std::string> nextProcessingNumber(long highest) {
    if (highest >= kLastProcessingNumber) return std::nullopt;
    return processingNumberText(std::max(highest, 0L) + 1);
}

}  // namespace zandor::posting
