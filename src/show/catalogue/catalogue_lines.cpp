// The entry lines of the catalogue: cage, exhibitor, points and predicate in the columns of
// each model, the mark or the sale price, and a sale line of its own where the price cannot
// stand on the entry line. High scores are printed emphasised.
#include <algorithm>

#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/catalogue/catalogue_run.hpp"

namespace zandor {

namespace {

// What of the entry's scores is emphasised.
struct Emphasis {
    bool points = false;
    bool predicate = false;
};

double highest(std::string_view punten) {
    const std::vector<double> scores = scoresOf(punten);
    return scores.empty() ? 0 : *std::max_element(scores.begin(), scores.end());
}

// The emphasis rules by animal group and the show's country. A pair's points ("96/97") count
// by its best score: the two scores are never read as one number.
Emphasis emphasisOf(const CatalogueRun& run) {
    const std::string group = Left(run.field("RASCD"), 2);
    const std::string punten = run.field("PUNTEN");
    const bool pair = run.field("PRED").find('/') != std::string::npos;
    if (run.prints.emphasis == CatalogueModel::Emphasis::none) return {};
    if (run.prints.emphasis == CatalogueModel::Emphasis::highPoints)
        return {.points = !(group == "11" && pair) && highest(punten) >= 97};
    if (group == "05" || run.app.show.mm_cShowLand == "B") return {.points = highest(punten) >= 97};
    if (group == "01" || group == "03" || group == "04") {
        const bool high = highest(punten) >= 98;
        return {high, high};
    }
    if (group == "11" && pair) return {.predicate = highest(punten) >= 97};
    const bool high = highest(punten) >= 97;
    return {high, high};
}

class LineBuilder {
public:
    explicit LineBuilder(CatalogueRun& run) : run_(run), p_(run.rtf) {}

    std::string build() {
        const Emphasis e = emphasisOf(run_);
        points_ = emphasised(RTFCONVERT(AllTrim(run_.field("PUNTEN"))), e.points);
        predicate_ = emphasised(RTFCONVERT(AllTrim(run_.field("PRED"))), e.predicate);
        return model().columns == CatalogueModel::Columns::wide ? wideLine() : withMarkOrSale();
    }

private:
    std::string emphasised(const std::string& text, bool on) const {
        if (!on) return text;
        return p_.rtf_normal + run_.highScoreStyle + text + p_.rtf_normal + run_.textStyle;
    }
    std::string lineStart() const { return p_.rtf_begin + run_.textStyle; }
    const CatalogueModel& model() const { return run_.prints; }
    // The exhibitor's code (and the youth mark) in front of the entry line, where the model has it.
    std::string start() const {
        if (!model().exhibitorCodeFirst) return lineStart();
        const bool youth = run_.related(kInzArea, "JEUGD") == Session::ja;
        return lineStart() + RTFCONVERT(AllTrim(run_.field("INZCD")) + (youth ? Session::ja : "")) + p_.rtf_normal +
               run_.textStyle + p_.rtf_tab;
    }
    std::string cage() const { return RTFCONVERT(AllTrim(run_.field("KOOI"))); }
    std::string cageAndName() const {
        return RTFCONVERT(AllTrim(AllTrim(run_.field("KOOI")) + " " + run_.readingName()));
    }
    bool pointsFirst() const { return Left(run_.app.show.mm_PuntenOpmaak, 1) != "V"; }
    // [rtf_tab] where the animal group shows points.
    std::string ifPoints(const std::string& text) const { return run_.groupHasPoints() ? text : std::string(); }

    std::string columns() const {
        const std::string& tab = p_.rtf_tab;
        switch (model().columns) {
        case CatalogueModel::Columns::scoresThenCageAndName: {
            const std::string prefix = model().collectionMark ? RTFCONVERT(run_.field("MARKCOLL") + ")") : std::string();
            return prefix + (pointsFirst() ? ifPoints(points_ + tab) + predicate_ + tab
                                           : predicate_ + tab + ifPoints(points_ + tab)) +
                   cageAndName();
        }
        case CatalogueModel::Columns::cageScoresName:
            return cage() + (pointsFirst() ? ifPoints(tab + points_) + tab + predicate_
                                           : tab + predicate_ + ifPoints(tab + points_)) +
                   tab + run_.exhibitorName();
        case CatalogueModel::Columns::wide:
            return cage() + tab + (pointsFirst() ? points_ + tab + predicate_ : predicate_ + tab + points_) + tab +
                   run_.exhibitorName();
        case CatalogueModel::Columns::cageAndName:
            return cageAndName();
        case CatalogueModel::Columns::cageClassPointsName:
            break;
        }
        return cage() + tab + RTFCONVERT(AllTrim(run_.related(kKlasArea, "KLAS2"))) + tab + points_ + tab +
               run_.exhibitorName();
    }

    bool forSale() const { return run_.field("KOOP") == Session::ja; }
    bool coupled() const { return !Empty(run_.field("SAMEN")); }
    bool groupWithMarks() const {
        return run_.app.show.mm_MerkInCatalogus.find(Left(run_.field("RASCD"), 2)) != std::string::npos;
    }
    std::string markText(bool pairSign) const {
        const std::string converted = RTFCONVERT(CHARREPL(" ", AllTrim(run_.field("MERK")), "\xFF"));
        return pairSign ? RTFCONVERTKOPPELTEKEN(converted) : converted;
    }
    // The gross sale price in `width` places, trimmed.
    std::string price(int width) const {
        return AllTrim(ESTR(VERKOOPPRIJS(run_.app, 4, run_.cat.money("PRYS")), width, 2));
    }
    // "Te koop EUR 12.50" held together by no-break spaces.
    static std::string forSaleLabel() { return "Te\xFFkoop\xFF" + "€"_cp + "\xFF"; }
    std::string priceText(int width) const { return RTFCONVERT(forSaleLabel() + price(width)); }
    std::string saleLineText() const {
        return RTFCONVERT(forSaleLabel() + price(9) + (coupled() ? " met " + ZOEKVERKOOP(run_.app) : ""));
    }

    std::string withMarkOrSale() {
        const std::string& tab = p_.rtf_tab;
        const bool markPrinted = !Empty(run_.field("MERK")) && (model().marksOfEveryGroup || groupWithMarks());
        bool saleApart = false;
        std::string text;
        if (markPrinted) {
            saleApart = forSale();
            // A mark held together (no-break spaces and hyphens) and kept apart from a long name
            // by a space stands whole at the right of its line, or whole on the next: without the
            // space, a name that passes the tab stop ran into the mark ("WijngaardenNL-2026").
            const std::string mark = " " + tab + markText(model().pairSignInMark) +
                                     (model().plainAfterMark ? p_.rtf_normal : std::string());
            text = start() + columns() + mark + (saleApart ? p_.rtf_eindkp : p_.rtf_eind);
        } else if (forSale() && !coupled()) {
            text = start() + columns() + tab + priceText(model().priceWidth) + p_.rtf_eind;
        } else {
            saleApart = forSale();
            text = start() + columns() + (model().plainAfterColumns ? p_.rtf_normal : std::string()) +
                   (saleApart ? p_.rtf_eindkp : p_.rtf_eind);
        }
        return saleApart ? text + saleLine() : text;
    }

    // The sale line under the entry line.
    std::string saleLine() const {
        std::string indent = model().saleLinePointsTab ? ifPoints(p_.rtf_tab) : std::string();
        for (int i = 0; i < model().saleLineTabs; ++i) indent += p_.rtf_tab;
        return lineStart() + indent + saleLineText() + (model().plainAfterSaleLine ? p_.rtf_normal : std::string()) +
               p_.rtf_eind;
    }

    // The wide column: the mark of every group with marks, the sale on a line of its own.
    std::string wideLine() {
        const std::string& tab = p_.rtf_tab;
        if (!groupWithMarks() && forSale() && !coupled())
            return lineStart() + columns() + tab + priceText(model().priceWidth) + p_.rtf_eind;
        const std::string mark = groupWithMarks() ? tab + markText(model().pairSignInMark) : std::string();
        std::string text = lineStart() + columns() + mark + (forSale() ? p_.rtf_eindkp : p_.rtf_eind);
        return forSale() ? text + saleLine() : text;
    }

    CatalogueRun& run_;
    const RtfPieces& p_;
    std::string points_;
    std::string predicate_;
};

}  // namespace

std::vector<double> scoresOf(std::string_view punten) {
    std::vector<double> scores;
    std::size_t from = 0;
    for (;;) {
        const std::size_t slash = punten.find('/', from);
        const std::string_view part = punten.substr(from, slash == std::string_view::npos ? punten.npos : slash - from);
        scores.push_back(Val(CHARONLY("0123456789.", part)));
        if (slash == std::string_view::npos) return scores;
        from = slash + 1;
    }
}

std::string entryLine(CatalogueRun& run) { return LineBuilder(run).build(); }

}  // namespace zandor
