// The three VAT control lists. List 1 (GRBgb): the revenue per output-VAT code and the VAT
// booked on it against the VAT computed at the show's rates; an account whose VAT differs by
// more than 2, or that has VAT booked without an output-VAT code, is marked. List 2 (GRBgc): the
// input VAT booked per account under codes 1 to 3. List 3 (GRBgd): lines booked with an
// input-VAT code on revenue accounts (accounts that carry code 4, 5 or 6).
#include <array>

#include "finance/vat/vat.hpp"
#include "finance/vat/vatcontrol.hpp"
#include "platform/text/text.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

using vatreports::ComputedVat;
using vatreports::VatPeriod;
using vatreports::WalkAccount;
using vatreports::wholeAmount;

namespace {

// Amounts per group: [0] and the three codes of a pair, with their sum.
struct CodeSums {
    // Group 0 takes what falls outside the list's own codes, groups 1 to 3 the codes in order:
    // code 5 is group 2 in the revenue list, code 2 is group 2 in the input VAT lists.
    std::array<Money, 4> byGroup{};
    Money sum;

    void add(std::size_t group, Money amount) {
        byGroup[group] += amount;
        sum += amount;
    }
    // The groups are tested one by one because they can cancel out: 100 under code 4 and -100
    // under code 5 give a sum of zero, yet the account still has something to show.
    bool isZero() const {
        for (const Money m : byGroup)
            if (!m.isZero()) return false;
        return sum.isZero();
    }
    // Adds an account's amounts to the totals. The sum goes along with the groups, so it stays
    // equal to the four groups together.
    CodeSums& operator+=(const CodeSums& o) {
        for (std::size_t g = 0; g < byGroup.size(); ++g) byGroup[g] += o.byGroup[g];
        sum += o.sum;
        return *this;
    }
};

// The digit of a VAT code within "123" (input) or "456" (output): 1 to 3; 0 for any other.
std::size_t codeIn(std::string_view codes, std::string_view code) {
    // The length is tested before the search, so a blank code or one of two characters gives 0 and
    // is not judged by its first character. With "456", code "5" is found at position 1 and gives
    // 2.
    const std::string c = AllTrim(code);
    if (c.size() != 1) return 0;
    const std::size_t at = codes.find(c[0]);
    return at == std::string_view::npos ? 0 : at + 1;
}

// For the account line: a dash keeps the code column filled when the account has no VAT code.
std::string codeOrDash(const WalkAccount& account) {
    const std::string code = AllTrim(account.code);
    return code.empty() ? "-" : code;
}

std::string periodTitle(const VatPeriod& period) { return period.text("/", " t/m ", true); }
// The same period as in the title, but this text ends up in the document's file name, where a
// slash would be read as a directory separator.
std::string periodName(const VatPeriod& period) { return period.text("-", " tm ", true); }

// ---- list 1: output VAT on revenue ----

class RevenueVatList : public vatreports::ControlList {
public:
    explicit RevenueVatList(App& app) : app_(app), p_(app.rtf), r_(app.user.r) {
        const ShowSettings& s = app.show;
        // The empty rate at index 0 makes rates_[k] belong to group k, so code 4 uses rates_[1].
        // The rates are copied when the list is made and serve the headings, the check per account
        // and the totals alike.
        rates_ = {Rate{}, s.mm_btw1, s.mm_btw2, s.mm_btw3};
    }

    vatreports::PeriodForm form() const override { return {"Controlelijst BTW", {}, Session::cTekstPagedown}; }
    std::string documentName(const VatPeriod& period) const override {
        return "BTW Controle btw-omzet periode " + periodName(period);
    }
    std::string contents() const override { return "de controlelijst van de BTW over de opbrengsten"; }
    std::string work() const override { return "afdrukken controlelijst"; }

    // The three sets of tab stops belong together. Group 0 stands at 5667 in the body, under "Geen
    // code 4/5/6"; codes 4, 5 and 6 stand at 7367, 9067 and 10767; the two totals at 12467 and
    // 14167; the mark at 14450. A column that is moved has to be moved in each set that names it.
    std::string opening(const VatPeriod& period) const override {
        return vatreports::controlListOpening(
            app_, {.page = {.landscape = true, .marginLeft = 1134, .marginRight = 850, .marginTop = 567, .marginBottom = 567},
                   .titleTabs = {rightTab(3967), rightTab(5667), rightTab(12467), rightTab(14167), leftTab(14450)},
                   .title = "Controlelijst 1 BTW over opbrengsten periode " + periodTitle(period),
                   .textSize = r_.r_TekstSmall,
                   .columnTitles = {"Rekeningnummer en naam", "BTWcode", "Opbrengsten", "Totaal opbrengst", "Totaal BTW"},
                   .codeTabs = {rightTab(5667), rightTab(7367), rightTab(9067), rightTab(10767), rightTab(12467),
                                rightTab(14167), leftTab(14450)},
                   .codeCells = {"", "Geen code 4/5/6", vatreports::codeHeading(4, rates_[1]),
                                 vatreports::codeHeading(5, rates_[2]), vatreports::codeHeading(6, rates_[3])},
                   .bodyTabs = {leftTab(850), rightTab(3967), rightTab(5667), rightTab(7367), rightTab(9067),
                                rightTab(10767), rightTab(12467), rightTab(14167), leftTab(14450)}});
    }

    // Sorts a mutation by its own code first and looks at the account's code when that gives no
    // group. A line with code 4, BEDRAG -100.00 and BTWBEDRAG -21.00 adds 100.00 to revenue group
    // 1 and 21.00 to VAT group 1.
    void count(const WorkArea& mut, const WalkAccount& account) override {
        const std::string code = mut.text("BTWCD");
        const Money vat = mut.money("BTWBEDRAG");
        std::size_t group = codeIn("456", code);
        // The VAT part of a coded booking on the account of its own code, without VAT: not
        // revenue under that code.
        if (group != 0 && mut.text("REKNR") == "194" + AllTrim(code) && vat.isZero()) group = 0;
        // A line without an output code still counts, in group 0, when its account carries code 4,
        // 5 or 6; on other accounts it is no business of this list. A line with input code 1 on an
        // account with code 4 therefore lands in group 0 too, and its VAT gets the account marked.
        if (group == 0 && codeIn("456", account.code) == 0) return;
        // Revenue and its VAT are credits: the list shows them as positive amounts.
        revenue_.add(group, -mut.money("BEDRAG"));
        vat_.add(group, -vat);
    }

    // The running sums are copied and cleared before the first return. If they were cleared later,
    // an account that is not listed could pass its amounts on to the next one.
    std::string accountText(const WalkAccount& account) override {
        const CodeSums revenue = revenue_;
        const CodeSums vat = vat_;
        revenue_ = {};
        vat_ = {};
        if (revenue.isZero() && vat.isZero()) return {};
        totalRevenue_ += revenue;
        totalVat_ += vat;
        std::array<bool, 4> differs{};
        // VAT in group 0 marks the account whatever its size, since there is no output code to
        // compute it from. The margin of 2 applies to the three codes.
        bool marked = !vat.byGroup[0].isZero();
        for (std::size_t k = 1; k <= 3; ++k) {
            // Each code is judged by itself, so a surplus under one cannot hide a shortage under
            // another. With 210.00 computed, 212.00 booked passes and 212.01 marks the account.
            differs[k] = computed(revenue, k).differsMoreThan(vat.byGroup[k], Money::euros(2));
            marked = marked || differs[k];
        }
        std::string text = p_.rtf_begin + RTFOPMAAK("") +
                           tabbed(p_, {AllTrim(account.number), AllTrim(account.name), codeOrDash(account),
                                       wholeAmount(revenue.byGroup[0]), wholeAmount(revenue.byGroup[1]),
                                       wholeAmount(revenue.byGroup[2]), wholeAmount(revenue.byGroup[3]),
                                       wholeAmount(revenue.sum), wholeAmount(vat.sum)});
        // The paragraph is still open here. An unmarked account closes it at once; a marked one
        // first gets a tab and the asterisk, which becomes the tenth cell and falls on the stop at
        // 14450.
        if (!marked) return text + p_.rtf_eind;
        // The four leading cells stand for number, name, code and group 0, so the amounts pushed
        // after them fall under codes 4, 5 and 6. A code within the margin stays blank: when code
        // 5 alone differs, both lines show an amount in that column and nowhere else among the
        // three.
        std::vector<std::string> booked = {"", "Geboekte BTW", "", vat.byGroup[0].isZero() ? "" : wholeAmount(vat.byGroup[0])};
        std::vector<std::string> computedLine = {"", "Berekende BTW", "", ""};
        for (std::size_t k = 1; k <= 3; ++k) {
            booked.push_back(differs[k] ? wholeAmount(vat.byGroup[k]) : "");
            computedLine.push_back(differs[k] ? computed(revenue, k).wholeText() : "");
        }
        const std::string small = r_.r_TekstVerrySmall + "NJNN";
        return text + p_.rtf_tab + "*" + p_.rtf_eind + p_.rtf_begin + RTFOPMAAK(small) + tabbed(p_, booked) +
               p_.rtf_eind + p_.rtf_begin + RTFOPMAAK(small) + tabbed(p_, computedLine) + p_.rtf_eind;
    }

    // The computed VAT is worked out afresh from the total revenue per code, not added up from the
    // accounts. Small differences that stayed within the margin per account can therefore show up
    // here together.
    std::string closing() const override {
        const CodeSums& g = totalRevenue_;
        const CodeSums& v = totalVat_;
        const ComputedVat c4 = computed(g, 1), c5 = computed(g, 2), c6 = computed(g, 3);
        const auto line = [this](const std::string& style, const std::vector<std::string>& cells) {
            return p_.rtf_begin + RTFOPMAAK(style) + tabbed(p_, cells) + p_.rtf_eind;
        };
        const std::string bold = r_.r_tekst + "JNNN";
        // The label is wider than the first body stop at 850, so the single empty cell after it
        // lands on the code column at 3967 and the amounts fall under their own columns. A label
        // short enough to end before 850 would shift the whole line one column to the left.
        return p_.rtf_regel +
               line(bold, {"Totaal opbrengst", "", wholeAmount(g.byGroup[0]), wholeAmount(g.byGroup[1]),
                           wholeAmount(g.byGroup[2]), wholeAmount(g.byGroup[3]), wholeAmount(g.sum)}) +
               line(bold, {"Totaal geboekte BTW", "", wholeAmount(v.byGroup[0]), wholeAmount(v.byGroup[1]),
                           wholeAmount(v.byGroup[2]), wholeAmount(v.byGroup[3]), "", wholeAmount(v.sum)}) +
               line(r_.r_tekst + "JJNN", {"Totaal berekende BTW", "", "", c4.wholeText(), c5.wholeText(),
                                          c6.wholeText(), "", (c4 + c5 + c6).wholeText()}) +
               p_.rtf_enddoc;
    }

private:
    // The VAT of code k + 3 computed from its revenue at the rate of its pair.
    ComputedVat computed(const CodeSums& revenue, std::size_t k) const { return {revenue.byGroup[k], rates_[k]}; }

    App& app_;
    const RtfPieces& p_;
    const RtfSettings& r_;
    std::array<Rate, 4> rates_;
    // The first two hold the account being walked and are emptied by accountText; the other two
    // grow until closing prints them.
    CodeSums revenue_, vat_, totalRevenue_, totalVat_;
};

// ---- list 2: origin of input VAT ----

class InputVatOriginList : public vatreports::ControlList {
public:
    // Keeps no rates, unlike the other two lists: it shows booked VAT and computes none, so the
    // rates are needed for the column headings alone.
    explicit InputVatOriginList(App& app) : app_(app), p_(app.rtf), r_(app.user.r) {}

    vatreports::PeriodForm form() const override { return {"Controlelijst BTW", {}, Session::cTekstPagedown}; }
    std::string documentName(const VatPeriod& period) const override {
        return "BTW Controle btw-voorheffing periode " + periodName(period);
    }
    std::string contents() const override { return "de controlelijst van de herkomst van de voorheffing"; }
    std::string work() const override { return "aanmaken controlelijst"; }

    std::string opening(const VatPeriod& period) const override {
        const ShowSettings& s = app_.show;
        return vatreports::controlListOpening(
            app_, {.page = {.marginLeft = 708, .marginRight = 567, .marginTop = 567, .marginBottom = 567},
                   .titleTabs = {rightTab(4108), rightTab(5950), rightTab(10199)},
                   .title = "Controlelijst 2 herkomst BTWvoorheffing periode " + periodTitle(period),
                   .textSize = r_.r_TekstVerrySmall,
                   .columnTitles = {"Rekeningnummer en naam", "BTWcode", "Voorheffing", "Totaal Voorheffing"},
                   .codeTabs = {rightTab(5950), rightTab(7366), rightTab(8783), rightTab(10199)},
                   .codeCells = {"", vatreports::codeHeading(1, s.mm_btw1), vatreports::codeHeading(2, s.mm_btw2),
                                 vatreports::codeHeading(3, s.mm_btw3)},
                   .bodyTabs = {leftTab(708), rightTab(4108), rightTab(5950), rightTab(7366), rightTab(8783),
                                rightTab(10199)}});
    }

    // The account's own code plays no part: input VAT counts wherever it was booked. Lines without
    // code 1, 2 or 3 are skipped, so group 0 stays empty, and the amounts keep the sign MUT gives
    // them.
    void count(const WorkArea& mut, const WalkAccount&) override {
        if (const std::size_t k = codeIn("123", mut.text("BTWCD")); k != 0) vat_.add(k, mut.money("BTWBEDRAG"));
    }

    std::string accountText(const WalkAccount& account) override {
        const CodeSums vat = vat_;
        vat_ = {};
        // A booking and its reversal under the same code cancel out and leave the account off the
        // list; 21.00 under code 1 against -21.00 under code 2 keeps it on.
        if (vat.isZero()) return {};
        total_ += vat;
        return p_.rtf_begin + RTFOPMAAK(r_.r_TekstSmall) +
               tabbed(p_, {AllTrim(account.number), AllTrim(account.name), codeOrDash(account), wholeAmount(vat.byGroup[1]),
                           wholeAmount(vat.byGroup[2]), wholeAmount(vat.byGroup[3]), wholeAmount(vat.sum)}) +
               p_.rtf_eind;
    }

    // Group 0 has no column here and needs none: the three printed groups make up the whole sum.
    std::string closing() const override {
        return p_.rtf_regel + p_.rtf_begin + RTFOPMAAK(r_.r_TekstSmall + "JNNN") +
               tabbed(p_, {"Totaal geboekte BTW", "", wholeAmount(total_.byGroup[1]), wholeAmount(total_.byGroup[2]),
                           wholeAmount(total_.byGroup[3]), wholeAmount(total_.sum)}) +
               p_.rtf_eind + p_.rtf_enddoc;
    }

private:
    App& app_;
    const RtfPieces& p_;
    const RtfSettings& r_;
    CodeSums vat_, total_;
};

// ---- list 3: input VAT on revenue accounts ----

class InputVatOnRevenueList : public vatreports::ControlList {
public:
    explicit InputVatOnRevenueList(App& app) : app_(app), p_(app.rtf), r_(app.user.r) {
        const ShowSettings& s = app.show;
        rates_ = {Rate{}, s.mm_btw1, s.mm_btw2, s.mm_btw3};
    }

    vatreports::PeriodForm form() const override {
        return {"Controlelijst BTW 3",
                {{3, "Deze controlelijst geeft de voorheffing weer geboekt op"},
                 {4, "grootboekrekeningen waar BTWcodes 4, 5 en 6 zijn gekoppeld."}},
                Session::cTekstPagedown};
    }
    std::string documentName(const VatPeriod& period) const override {
        return "BTW Controle voorheffing bij omzetrekeningen periode " + periodName(period);
    }
    std::string contents() const override { return "de controlelijst van de voorheffing bij opbrengstrekeningen"; }
    std::string work() const override { return "aanmaken controlelijst"; }

    // The code line shares the body's stops, so it needs three empty cells, for number, name and
    // code, before the first rate heading reaches 5383. The revenue list has separate stops for
    // its code line and needs one empty cell.
    std::string opening(const VatPeriod& period) const override {
        const TabStops body = {leftTab(708),   rightTab(4108), rightTab(5383),  rightTab(6658),
                               rightTab(7933), rightTab(9208), rightTab(10483)};
        return vatreports::controlListOpening(
            app_, {.page = {.marginLeft = 708, .marginRight = 567, .marginTop = 567, .marginBottom = 567},
                   .titleTabs = {rightTab(4108), rightTab(5383), rightTab(9208), rightTab(10483)},
                   .title = "Controlelijst 3 voorheffing geboekt bij opbrengstrekeningen periode " + periodTitle(period),
                   .textSize = r_.r_TekstVerrySmall,
                   .columnTitles = {"Rekeningnummer en naam", "BTWcode", "Grondslag", "Totaal grondslag", "Totaal BTW"},
                   .codeTabs = body,
                   .codeCells = {"", "", "", vatreports::codeHeading(1, rates_[1]), vatreports::codeHeading(2, rates_[2]),
                                 vatreports::codeHeading(3, rates_[3])},
                   .bodyTabs = body});
    }

    // Both conditions have to hold: the account carries an output code and the line an input code.
    // A line with code 1 on an account with code 4 counts in group 1; the same line on an account
    // without an output code is left to the list of the origin of input VAT.
    void count(const WorkArea& mut, const WalkAccount& account) override {
        if (codeIn("456", account.code) == 0) return;
        const std::size_t k = codeIn("123", mut.text("BTWCD"));
        if (k == 0) return;
        base_.add(k, mut.money("BEDRAG"));
        vat_.add(k, mut.money("BTWBEDRAG"));
    }

    std::string accountText(const WalkAccount& account) override {
        const CodeSums base = base_;
        const CodeSums vat = vat_;
        base_ = {};
        vat_ = {};
        // Both sums are tested because the bases can cancel while the VAT does not; such an
        // account is still listed.
        if (base.isZero() && vat.isZero()) return {};
        totalBase_ += base;
        totalVat_ += vat;
        return p_.rtf_begin + RTFOPMAAK(r_.r_TekstSmall) +
               tabbed(p_, {AllTrim(account.number), AllTrim(account.name), AllTrim(account.code),
                           wholeAmount(base.byGroup[1]), wholeAmount(base.byGroup[2]), wholeAmount(base.byGroup[3]),
                           wholeAmount(base.sum), wholeAmount(vat.sum)}) +
               p_.rtf_eind;
    }

    std::string closing() const override {
        const CodeSums& b = totalBase_;
        const CodeSums& v = totalVat_;
        // Computed from the total base per code at the rate of that code. Here it is set beside
        // the booked VAT for comparison and no account is marked for a difference.
        const ComputedVat c1(b.byGroup[1], rates_[1]), c2(b.byGroup[2], rates_[2]), c3(b.byGroup[3], rates_[3]);
        const auto line = [this](const std::string& style, const std::vector<std::string>& cells) {
            return p_.rtf_begin + RTFOPMAAK(style) + tabbed(p_, cells) + p_.rtf_eind;
        };
        const std::string bold = r_.r_TekstSmall + "JNNN";
        return p_.rtf_regel +
               line(bold, {"Totaal grondslag", "", wholeAmount(b.byGroup[1]), wholeAmount(b.byGroup[2]),
                           wholeAmount(b.byGroup[3]), wholeAmount(b.sum)}) +
               line(bold, {"Totaal geboekte BTW", "", wholeAmount(v.byGroup[1]), wholeAmount(v.byGroup[2]),
                           wholeAmount(v.byGroup[3]), "", wholeAmount(v.sum)}) +
               line(r_.r_TekstSmall + "JJNN", {"Totaal berekende BTW", "", c1.wholeText(), c2.wholeText(), c3.wholeText(),
                                               "", (c1 + c2 + c3).wholeText()}) +
               p_.rtf_enddoc;
    }

private:
    App& app_;
    const RtfPieces& p_;
    const RtfSettings& r_;
    std::array<Rate, 4> rates_;
    CodeSums base_, vat_, totalBase_, totalVat_;
};

}  // namespace

// The list is made anew for each run, so its totals start at zero. The run calls count for the
// lines of an account, then accountText once for that account, and closing after the last one; the
// list relies on that order. MUT has to be open and related to REK beforehand.
void GRBgb(App& app) {
    RevenueVatList list(app);
    vatreports::runControlList(app, list);
}

void GRBgc(App& app) {
    InputVatOriginList list(app);
    vatreports::runControlList(app, list);
}

void GRBgd(App& app) {
    InputVatOnRevenueList list(app);
    vatreports::runControlList(app, list);
}

}  // namespace zandor
