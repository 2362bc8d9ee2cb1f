// "Financieel verslag" (GRBec): one document of three parts over the chart of accounts, in this
// order: the balance sheet (ACTIVA and PASSIVA by group, the year's result on the general
// reserve and the rounding difference on its account), the statement of income and
// expenditure (BATEN and LASTEN by group, up to four columns, and the RESULTAAT) and its
// breakdown (every result account). The options choose the columns and whether accounts
// without amounts are passed over. The report accounts come from the account links (KOP
// records 12, 13 and 14); the accounts are read in the temporary order of balance or result,
// side and group, and REK gets its own orders back on every path.
//
// Every amount is rounded to whole units, halves away from zero, account by account. So that
// the totals still agree, each part puts the difference that this rounding makes on its own
// rounding account, in the ledger's sign: the balance sheet the difference of the balance
// accounts (and the year's result on the reserve), the statement that of the result accounts.
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "finance/balance/balance.hpp"
#include "finance/balance/balancereports.hpp"
#include "finance/ledger/ledger.hpp"
#include "finance/posting/posting.hpp"
#include "finance/reports/reports.hpp"
#include "platform/docs/rtf.hpp"
#include "platform/text/cp850.hpp"
#include "platform/forms/checks.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/documents/showline.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices_guards.hpp"
#include "platform/zandor/tablekit/tempindex.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

constexpr int kReportOrderType = 30;  // balance or result, debit or credit, group, number
constexpr int kThisYear = 2;          // the amount columns: budget next year, budget this year,
constexpr int kLastYear = 3;          // amount this year, amount last year

const char* const kReportMonths[] = {"januari", "februari", "maart",     "april",   "mei",      "juni",
                                     "juli",    "augustus", "september", "oktober", "november", "december"};

struct ReportOptions {
    std::array<bool, 4> column = {false, false, true, true};  // the columns shown
    bool emptyAccounts = false;
    Date balanceDate;
    std::string period;

    std::vector<std::size_t> shown() const {
        std::vector<std::size_t> out;
        for (std::size_t c = 0; c < column.size(); ++c)
            if (column[c]) out.push_back(c);
        return out;
    }
};

Money units(Money m) { return m.roundToStepHalfAway(Money::euros(1)); }

// The three accounts of the account links the report needs.
struct ReportAccounts {
    std::string balanceRounding;  // KOP 12
    std::string resultRounding;   // KOP 13
    std::string reserve;          // KOP 14
};

// What the parts share, in whole units and in the ledger's sign (debit positive).
struct ReportSums {
    std::array<Money, 2> balanceRounding;  // this year, last year
    std::array<Money, 2> resultRounding;
    std::array<Money, 4> result;  // the rounded sum of every result account, per column
    std::array<Money, 2> difference;  // the sum of the whole chart (0 when the ledger balances)
};

// One account as the parts read it.
struct ReportLine {
    std::string number;
    std::string name;
    std::string group;
    std::string groupName;
    bool credit = false;  // every account that is not a debit account
    std::array<Money, 4> amounts;  // as stored
    bool passedOver = false;
};

bool isBalanceAccount(const WorkArea& rek) { return rek.text("BR") == "B"; }

// The form; false when left with Esc.
bool reportForm(App& app, ReportOptions& options) {
    InputScreen screen(app, "Financieel verslag", "Balansen");
    screen.prompt(8, 5, "Budget " + balance::bookYear(app, 1) + " afdrukken (j/n)", 60);
    screen.prompt(9, 5, "Budget " + balance::bookYear(app, 0) + " afdrukken (j/n)", 60);
    screen.prompt(10, 5, "Bedrag " + balance::bookYear(app, -1) + " afdrukken (j/n)", 60);
    screen.prompt(11, 5, "Rubrieken zonder saldo afdrukken (j/n)", 60);
    screen.prompt(13, 5, "Balans per", 60);
    screen.prompt(14, 5, "Staat van baten en lasten over", 40);
    screen.status(Session::cTekstPagedown);
    const auto yn = [](bool on) { return std::string(on ? Session::ja : Session::nee); };
    const int year = static_cast<int>(Val(app.show.mm_cShowJaar));
    Field& nextBudget = screen.field(8, 68, yn(options.column[0]), "!", yesNo());
    Field& thisBudget = screen.field(9, 68, yn(options.column[1]), "!", yesNo());
    Field& lastYear = screen.field(10, 68, yn(options.column[kLastYear]), "!", yesNo());
    Field& empty = screen.field(11, 68, yn(options.emptyAccounts), "!", yesNo());
    Field& date = screen.field(13, 68, Date::fromYmd(year, 12, 31), "@D", notEmpty());
    Field& period = screen.field(14, 50, PADRIGHT("het jaar " + app.show.mm_cShowJaar, 25), std::string(25, 'X'),
                                 notEmpty());
    for (;;) {
        if (!screen.read()) return false;
        if (confirmed(app, Comes::everyTime, "Zijn deze gegevens juist", 1)) break;
    }
    options.column[0] = nextBudget.trimmed() == Session::ja;
    options.column[1] = thisBudget.trimmed() == Session::ja;
    options.column[kLastYear] = lastYear.trimmed() == Session::ja;
    options.emptyAccounts = empty.trimmed() == Session::ja;
    options.balanceDate = date.date();
    options.period = AllTrim(period.text());
    return true;
}

// The three report accounts from KOP (opened for the moment). Nothing when KOP cannot be
// opened (told) or an account is missing (told what to fill in).
std::optional<ReportAccounts> readReportAccounts(App& app) {
    const auto notSet = [&app]() -> std::optional<ReportAccounts> {
        MEDEDELING(app, Comes::sometimes,
                   "Fin. instellingen / koppeling rekeningnummers van deze show (rekeningnummers) eerst invullen svp.",
                   "Attentie");  // a refusal
        return std::nullopt;
    };
    if (!useShowTable(app, kKopArea, false, 5, 0)) return std::nullopt;
    WorkArea& kop = app.db.area(kKopArea);
    WorkArea& rek = app.db.area(kRekArea);
    std::array<std::string, 3> numbers;
    std::optional<ReportAccounts> out;
    bool complete = kop.lastRec() >= 14;
    for (std::uint32_t n = 12; complete && n <= 14; ++n) {
        Status st = kop.goTo(n);
        const std::string number = st.ok() && !kop.eof() ? AllTrim(kop.text("REKNR")) : std::string();
        Result<bool> found = false;
        if (st.ok() && !number.empty()) {
            KeepView keep(rek);
            st = rek.setOrder(kRekByNumber);  // in the show's REK and in the copy
            found = st.ok() ? rek.trySeek(number) : Result<bool>(st);
        }
        if (!st.ok() || !found.ok()) {
            reportReadFailure(app, st.ok() ? found.status() : st);
            app.db.closeQuietly(kKopArea);  // only read
            return std::nullopt;
        }
        complete = found.value();
        numbers[n - 12] = number;
    }
    app.db.closeQuietly(kKopArea);  // only read
    if (!complete) return notSet();
    return ReportAccounts{numbers[0], numbers[1], numbers[2]};
}

// The sums over the whole chart. Fails only on a read.
Result<ReportSums> reportSums(WorkArea& rek) {
    std::array<Money, 4> balance;  // amount this year, rounded; amount last year, rounded
    std::array<Money, 4> result;   // the four columns
    std::array<Money, 2> resultRounded;
    const Status walked = rek.eval([&](WorkArea& a) {
        const Money now = a.money("BEDRAGLJ");
        const Money before = a.money("BEDRAGVJ");
        if (isBalanceAccount(a)) {
            balance[0] += now;
            balance[1] += units(now);
            balance[2] += before;
            balance[3] += units(before);
        } else {
            for (std::size_t c = 0; c < result.size(); ++c) result[c] += a.money(kAccountAmountFields[c]);
            resultRounded[0] += units(now);
            resultRounded[1] += units(before);
        }
        return Status{};
    });
    if (!walked.ok()) return walked;
    ReportSums sums;
    sums.balanceRounding = {units(balance[0] - balance[1]), units(balance[2] - balance[3])};
    for (std::size_t c = 0; c < result.size(); ++c) sums.result[c] = units(result[c]);
    sums.resultRounding = {sums.result[kThisYear] - resultRounded[0], sums.result[kLastYear] - resultRounded[1]};
    sums.difference = {balance[0] + result[kThisYear], balance[2] + result[kLastYear]};
    return sums;
}

// REK's own orders back (and its lock released) when the report ends, by whichever way.
class AccountOrdersBack {
public:
    AccountOrdersBack(App& app, const std::function<Status(App&)>& restore) : app_(app), restore_(restore) {}
    ~AccountOrdersBack() {
        WorkArea& rek = app_.db.area(kRekArea);
        rek.release();  // only read
        reportShowTableFailure(app_, kRekArea, restore_ ? restore_(app_) : setShowOrders(app_, rek, kRekArea, 3));
    }
    AccountOrdersBack(const AccountOrdersBack&) = delete;
    AccountOrdersBack& operator=(const AccountOrdersBack&) = delete;

private:
    App& app_;
    const std::function<Status(App&)>& restore_;
};

class FinancialReport {
public:
    FinancialReport(App& app, RtfRun& run, const ReportOptions& options, const ReportAccounts& accounts,
                    const ReportSums& sums, bool afterPosting)
        : app_(app), p_(app.rtf), run_(run), options_(options), accounts_(accounts), sums_(sums),
          afterPosting_(afterPosting), rek_(app.db.area(kRekArea)), progress_(app, "aanmaken rapport") {}

    enum class Outcome { written, brokenOff, failed, unreadable };

    Outcome write() {
        const std::string setup = pageSetupString({.marginLeft = 1134, .marginRight = 992, .marginTop = 1134,
                                                   .marginBottom = 850, .footnotes = false});
        if (!put(documentHeader(p_, app_.user.r, setup, true))) return Outcome::failed;
        std::vector<ReportLine> lines;
        std::array<bool, 2> sides{};  // the sides of the balance accounts, passed over or not
        if (const Outcome read = readSection(true, lines, sides); read != Outcome::written) return read;
        if (!balanceSheet(lines, sides)) return Outcome::failed;
        lines.clear();
        if (const Outcome read = readSection(false, lines, sides); read != Outcome::written) return read;
        if (!lines.empty() && (!statement(lines) || !breakdown(lines))) return Outcome::failed;
        return put(p_.rtf_enddoc) ? Outcome::written : Outcome::failed;
    }

private:
    bool put(const std::string& text) { return run_.RTFWRITE(text); }

    // The balance or the result accounts in the report's order, each marked when it is passed
    // over; `sides` tells which sides (credit, debit) have accounts at all.
    Outcome readSection(bool balance, std::vector<ReportLine>& lines, std::array<bool, 2>& sides) {
        sides = {};
        Status st = rek_.goTop();
        for (; st.ok() && !rek_.eof(); st = rek_.skip(1)) {
            if (progress_.stopRequested()) return Outcome::brokenOff;
            if (isBalanceAccount(rek_) != balance) continue;
            progress_.line([this] { return rek_.text("REKNR") + " " + rek_.text("NAAM"); });
            ReportLine line;
            line.number = rek_.text("REKNR");
            line.name = AllTrim(rek_.text("NAAM"));
            line.group = rek_.text("RUBRIEK");
            line.groupName = AllTrim(relatedFieldText(app_, kRubArea, kRubByCode, "RUBRIEK", line.group, "NAAM"));
            line.credit = rek_.text("DC") != "D";
            for (std::size_t c = 0; c < line.amounts.size(); ++c) line.amounts[c] = rek_.money(kAccountAmountFields[c]);
            line.passedOver = passedOver(line, balance);
            sides[line.credit ? 0 : 1] = true;
            lines.push_back(std::move(line));
        }
        if (!st.ok()) {
            reportReadFailure(app_, st);
            return Outcome::unreadable;
        }
        // The order already groups them; accounts of an odd kind join their side.
        std::stable_sort(lines.begin(), lines.end(), [](const ReportLine& a, const ReportLine& b) {
            if (a.credit != b.credit) return a.credit;
            return a.group < b.group;
        });
        return Outcome::written;
    }

    // Without the option for empty accounts, an account is passed over unless it has an amount
    // this year or in a column shown, or it carries the result or a rounding difference.
    bool passedOver(const ReportLine& line, bool balance) const {
        if (options_.emptyAccounts) return false;
        bool skip = line.amounts[kThisYear].isZero();
        for (std::size_t c : {std::size_t{0}, std::size_t{1}, std::size_t{kLastYear}})
            if (options_.column[c] && !line.amounts[c].isZero()) skip = false;
        const auto any = [](const std::array<Money, 2>& m) { return !m[0].isZero() || !m[1].isZero(); };
        if (balance) {
            if (line.number == accounts_.reserve || (line.number == accounts_.balanceRounding && any(sums_.balanceRounding)))
                skip = false;
        } else if (line.number == accounts_.resultRounding && any(sums_.resultRounding)) {
            skip = false;
        }
        return skip;
    }

    // --- pieces ----------------------------------------------------------------------------
    std::string tab(int n = 1) const { return Replicate(p_.rtf_tab, n); }
    static std::string amount(Money m) { return AllTrim(ESTR(m, 10, 0)); }
    std::string text() const { return app_.user.r.r_tekst; }
    std::string paragraph(std::string_view style, const std::string& content) const {
        return p_.rtf_begin + RTFOPMAAK(style) + content + p_.rtf_eind;
    }
    std::string title(const std::string& title) const {
        std::string subtitle = "Van " + showNameAndPlace(app_.show);
        if (afterPosting_) subtitle += " / Dit overzicht bevat nog niet verwerkte mutaties!";
        return paragraph(Left(app_.user.r.r_kop, 2) + "JNJN", RTFCONVERT(title)) +
               paragraph(Left(app_.user.r.r_subkop, 2) + "JNNN", RTFCONVERT(subtitle)) + p_.rtf_regel;
    }
    static std::string euro() { return RTFCONVERT("€"_cp); }

    // --- the balance sheet -----------------------------------------------------------------
    // The value of a balance account in a year: the year's result added to the reserve and the
    // rounding difference to its account, in the ledger's sign, then rounded and turned to the
    // account's side.
    std::array<Money, 2> balanceValues(const ReportLine& line) const {
        std::array<Money, 2> out;
        for (std::size_t y = 0; y < 2; ++y) {
            Money v = line.amounts[kThisYear + y];
            if (line.number == accounts_.reserve) v += sums_.result[kThisYear + y];
            if (line.number == accounts_.balanceRounding) v += sums_.balanceRounding[y];
            out[y] = line.credit ? -units(v) : units(v);
        }
        return out;
    }

    std::string balanceRule(const std::string& rule, int before) const {
        std::string out = tab(before) + rule + tab() + "} {";
        if (options_.column[kLastYear]) out += tab() + rule + tab();
        return out;
    }

    std::string balanceFigures(int before, const std::array<Money, 2>& v) const {
        std::string out = tab(before) + amount(v[0]);
        if (options_.column[kLastYear]) out += tab(2) + amount(v[1]);
        return out;
    }

    bool balanceSheet(const std::vector<ReportLine>& lines, const std::array<bool, 2>& sides) {
        const bool lastYear = options_.column[kLastYear];
        const Date& d = options_.balanceDate;
        std::string head = paragraphFormat({.tabs = lastYear ? TabStops{rightTab(3969), rightTab(5103), rightTab(6237),
                                                                         rightTab(7371), rightTab(8505)}
                                                             : TabStops{rightTab(5103), rightTab(6804), rightTab(8505)}});
        if (!put(head)) return false;
        std::string years = tab() + p_.rtf_u + tab(2) + app_.show.mm_cShowJaar + "} {";
        if (lastYear) years += RTFOPMAAK(text() + "JNJN") + tab(2) + balance::bookYear(app_, -1);
        std::string euros = tab(2) + euro() + tab() + euro();
        if (lastYear) euros += tab() + euro() + tab() + euro();
        const std::string month = d.empty() ? std::string() : kReportMonths[d.month() - 1];
        if (!put(title("Balans per " + PADLEFT(std::to_string(d.day()), 2) + " " + month + " " +
                       PADLEFT(std::to_string(d.year()), 4, '0')) +
                 paragraph(text() + "JJNN", years) + paragraph(text() + "JJNN", euros)))
            return false;
        std::size_t i = 0;
        for (const bool credit : {true, false}) {
            if (!sides[credit ? 0 : 1]) continue;
            if (!put(paragraph(text() + "JNNN", credit ? "PASSIVA" : "ACTIVA") + p_.rtf_regel)) return false;
            std::array<Money, 2> side;
            while (i < lines.size() && lines[i].credit == credit) {
                const std::string group = lines[i].group;
                std::string block;
                std::array<Money, 2> groupTotal;
                bool any = false;
                for (; i < lines.size() && lines[i].credit == credit && lines[i].group == group; ++i) {
                    const ReportLine& line = lines[i];
                    if (line.passedOver) continue;
                    if (!any) block = paragraph(text() + "JNNN", RTFCONVERT(line.groupName));
                    any = true;
                    const std::array<Money, 2> v = balanceValues(line);
                    for (std::size_t y = 0; y < 2; ++y) groupTotal[y] += v[y];
                    block += paragraph(text(), RTFCONVERT(line.name) + balanceFigures(2, v));
                }
                if (!any) continue;
                for (std::size_t y = 0; y < 2; ++y) side[y] += groupTotal[y];
                block += paragraph(text(), balanceRule(p_.rtf_u, 1) + "} {") +
                         paragraph(text(), balanceFigures(3, groupTotal));
                if (!put(block)) return false;
            }
            if (!put(paragraph(text(), balanceRule(p_.rtf_u, 2)) +
                     paragraph(text(), std::string("Totaal ") + (credit ? "passiva" : "activa") +
                                           balanceFigures(3, side)) +
                     paragraph(text(), balanceRule(p_.rtf_du, 2))))
                return false;
        }
        return put(p_.rtf_hpg);
    }

    // --- the statement and its breakdown -----------------------------------------------
    std::string statementFormat() const {
        switch (options_.shown().size()) {
            case 4:
                return paragraphFormat(
                    {.tabs = {rightTab(3969), rightTab(5103), rightTab(6237), rightTab(7371), rightTab(8505)}});
            case 3: return paragraphFormat({.tabs = {rightTab(3969), rightTab(5481), rightTab(6993), rightTab(8505)}});
            case 2: return paragraphFormat({.tabs = {rightTab(5103), rightTab(6804), rightTab(8505)}});
            default: break;
        }
        return paragraphFormat({.tabs = {rightTab(6804), rightTab(8505)}});
    }

    std::string columnTitle(std::size_t c) const {
        const bool budgets = options_.column[0] || options_.column[1];
        const auto shortYear = [this](int offset) { return "'" + Right(balance::bookYear(app_, offset), 2); };
        switch (c) {
            case 0: return "Budget " + shortYear(1);
            case 1: return "Budget " + shortYear(0);
            case kThisYear: return budgets ? "Bedrag " + shortYear(0) : app_.show.mm_cShowJaar;
            default: break;
        }
        return budgets ? "Bedrag " + shortYear(-1) : balance::bookYear(app_, -1);
    }

    // The column titles and the euro signs.
    std::string columnHeads() const {
        std::string titles = tab();
        std::string euros = tab();
        for (std::size_t c : options_.shown()) {
            titles += tab() + RTFCONVERT(columnTitle(c));
            euros += tab() + euro();
        }
        return paragraph(text() + "JJNN", titles) + paragraph(text() + "JJNN", euros);
    }

    std::string figures(const std::string& label, const std::array<Money, 4>& v) const {
        std::string out = RTFCONVERT(label) + tab();
        for (std::size_t c : options_.shown()) out += tab() + amount(v[c]);
        return paragraph(text(), out);
    }

    std::string rule(const std::string& kind) const {
        std::string out = tab();
        for (std::size_t n = options_.shown().size(); n > 0; --n) out += kind + tab() + "} {";
        return paragraph(text(), out);
    }

    // The shown values of a result account: rounded and turned to its side; the statement's
    // rounding difference on its rounding account, in the ledger's sign.
    std::array<Money, 4> resultValues(const ReportLine& line) const {
        std::array<Money, 4> v;
        for (std::size_t c = 0; c < v.size(); ++c) {
            Money x = units(line.amounts[c]);
            if (line.number == accounts_.resultRounding && c >= kThisYear) x += sums_.resultRounding[c - kThisYear];
            v[c] = line.credit ? -x : x;
        }
        return v;
    }

    static void addTo(std::array<Money, 4>& total, const std::array<Money, 4>& v) {
        for (std::size_t c = 0; c < total.size(); ++c) total[c] += v[c];
    }

    // The sides of the result accounts, each a list of its groups with their shown lines.
    struct Group {
        std::string name;
        std::vector<const ReportLine*> lines;
    };
    struct Side {
        bool credit;
        std::vector<Group> groups;
    };
    static std::vector<Side> resultSides(const std::vector<ReportLine>& lines) {
        std::vector<Side> sides;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const ReportLine& line = lines[i];
            if (line.passedOver) continue;
            if (sides.empty() || sides.back().credit != line.credit) sides.push_back({line.credit, {}});
            std::vector<Group>& groups = sides.back().groups;
            const bool sameGroup = !groups.empty() && i > 0 && groups.back().lines.back()->group == line.group &&
                                   groups.back().lines.back()->credit == line.credit;
            if (!sameGroup) groups.push_back({line.groupName, {}});
            groups.back().lines.push_back(&line);
        }
        return sides;
    }

    bool statement(const std::vector<ReportLine>& lines) {
        if (!put(statementFormat() + title("Staat van baten en lasten over " + options_.period) + columnHeads()))
            return false;
        for (const Side& side : resultSides(lines)) {
            if (!put(p_.rtf_regel + paragraph(text() + "JNNN", side.credit ? "BATEN" : "LASTEN") + p_.rtf_regel))
                return false;
            std::array<Money, 4> sideTotal;
            for (const Group& group : side.groups) {
                std::array<Money, 4> groupTotal;
                for (const ReportLine* line : group.lines) addTo(groupTotal, resultValues(*line));
                addTo(sideTotal, groupTotal);
                if (!put(figures(group.name, groupTotal))) return false;
            }
            if (!put(rule(p_.rtf_u) + figures(std::string("Totaal ") + (side.credit ? "baten" : "lasten"), sideTotal)))
                return false;
        }
        std::array<Money, 4> result;
        for (std::size_t c = 0; c < result.size(); ++c) result[c] = -sums_.result[c];
        std::string resultLine = p_.rtf_b + RTFCONVERT("RESULTAAT ") + "} {" + RTFOPMAAK(text()) + tab();
        for (std::size_t c : options_.shown()) resultLine += tab() + amount(result[c]);
        return put(rule(p_.rtf_u) + p_.rtf_regel + paragraph(text(), resultLine) + rule(p_.rtf_du) + p_.rtf_hpg);
    }

    bool breakdown(const std::vector<ReportLine>& lines) {
        if (!put(statementFormat() + title("Specificatie van de staat van baten en lasten over " + options_.period)))
            return false;
        for (const Side& side : resultSides(lines)) {
            std::string head = side.credit ? columnHeads() + paragraph(text() + "JNNN", "BATEN")
                                           : p_.rtf_regel + paragraph(text() + "JNNN", "LASTEN");
            if (!put(head + p_.rtf_regel)) return false;
            std::array<Money, 4> sideTotal;
            for (const Group& group : side.groups) {
                std::string block = paragraph(text() + "JNNN", RTFCONVERT(group.name));
                std::array<Money, 4> groupTotal;
                for (const ReportLine* line : group.lines) {
                    const std::array<Money, 4> v = resultValues(*line);
                    addTo(groupTotal, v);
                    block += figures(line->name, v);
                }
                addTo(sideTotal, groupTotal);
                if (group.lines.size() > 1) block += rule(p_.rtf_u) + figures("", groupTotal);
                if (!put(block + rule(p_.rtf_du))) return false;
            }
            if (!put(p_.rtf_regel + figures(std::string("Totaal ") + (side.credit ? "baten" : "lasten"), sideTotal) +
                     rule(p_.rtf_du)))
                return false;
        }
        return true;
    }

    App& app_;
    const RtfPieces& p_;
    RtfRun& run_;
    const ReportOptions& options_;
    const ReportAccounts& accounts_;
    const ReportSums& sums_;
    bool afterPosting_;
    WorkArea& rek_;
    RunProgress progress_;
};

// The differences between the result of the balance and that of the profit and loss statement
// that the sums show, this year's and last year's: told once the report is written, as no box
// stands in it while it holds the accounts.
void tellResultDifferences(App& app, const ReportSums& sums) {
    const char* const years[] = {"dit jaar", "vorig jaar"};
    for (std::size_t year = 0; year < 2; ++year) {
        if (sums.difference[year].isZero()) continue;
        closeRun(app);
        MEDEDELING(app, Comes::sometimes,
                   std::string("Verschil in resultaat tussen balans en staat van baten en lasten van ") + years[year] +
                       "! Zie \"bladeren saldibalans\".",
                   "Let op");  // a check that failed
    }
}

}  // namespace

void GRBec(App& app, bool afterPosting, const std::function<Status(App&)>& restoreAccountOrders) {
    WorkArea& rek = app.db.area(kRekArea);
    ReportOptions options;
    if (!reportForm(app, options)) return;
    // The report accounts of the settings first: one that is missing is told before the
    // document's name is asked.
    const std::optional<ReportAccounts> accounts = readReportAccounts(app);
    if (!accounts) return;
    RtfRun run;
    run.cBestand = std::string("GRB Financieel verslag") + (afterPosting ? " na boeken" : "");
    if (!PREPAIRPRINTTOFILE(app, run)) return;
    if (!holdForPrint(app, rek, 3)) return;  // LOCKFILE told why; the document goes with `run`
    // The run's lines: a box of its preparation tells how far it came, as its end does.
    RunLines lines(app);
    lines.banner("*** Bezig met voorbereiden ***");
    Result<ReportSums> summed = ReportSums{};
    {
        KeepView keep(rek);
        const Status st = rek.setOrder(kRekByNumber);
        summed = st.ok() ? reportSums(rek) : Result<ReportSums>(st);
    }
    if (!summed.ok()) return reportReadFailure(app, summed.status());
    const ReportSums sums = summed.value();

    AccountOrdersBack ordersBack(app, restoreAccountOrders);
    std::string file;
    const Result<OrderName> order = INDEXTIJDELIJK(app, rek, kReportOrderType, file);
    const Status ordered = order.ok() ? rek.setOrder(order.value()) : order.status();
    if (!ordered.ok()) return reportReadFailure(app, ordered);
    lines.end();  // prepared: the banner goes
    lines.hint(Session::cTekstAfbreken);  // it goes at the box that tells how the document ended
    const FinancialReport::Outcome written = FinancialReport(app, run, options, *accounts, sums, afterPosting).write();
    if (written != FinancialReport::Outcome::unreadable) tellResultDifferences(app, sums);
    switch (written) {
        case FinancialReport::Outcome::written: finishDocument(app, run); break;  // tells when not made
        case FinancialReport::Outcome::brokenOff: finishBrokenOff(app, run, "het financieel verslag"); break;
        case FinancialReport::Outcome::failed: FCLOSE(app, run); break;  // not made: told
        case FinancialReport::Outcome::unreadable: run.abandon(); break;
    }
}

}  // namespace zandor
