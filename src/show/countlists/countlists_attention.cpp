// "Lege en vervallen kooinummers en A-nummers": for the people who build the cages, per
// animal group the cage numbers nobody has ("Vervallen"), the A-numbers, the numbers given to
// more than one entry and the entries without a number. Gaps and repeats are found over all
// entries of the show in cage-number order, so a number of a group that was not selected is
// never taken for a lapsed one, and two entries of one number are found wherever they stand.
#include <map>
#include <set>

#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/tableservices_guards.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/counts/counts.hpp"
#include "show/countlists/countlists.hpp"
#include "show/countlists/countlists_run.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

namespace {

long attentionCageNumber(const std::string& kooi) { return static_cast<long>(Val(Left(kooi, 5))); }

class AttentionList : public CountListWalk {
public:
    using CountListWalk::CountListWalk;

    // The cage numbers of every entry of the show, whatever the selection.
    bool survey() {
        const KeepView keep(cat);  // the selection's filter, order and entry come back after
        // A list that begins with an entry without a number counts the numbers from 1.
        Status read = cat.goTop();
        startsUnnumbered_ = read.ok() && !cat.eof() && Empty(cat.text("KOOI"));
        cat.clearFilter();
        if (read.ok()) read = cat.goTop();
        for (; read.ok() && !cat.eof(); read = cat.skip(1)) {
            if (Empty(cat.text("KOOI"))) continue;
            const std::string kooi = cat.text("KOOI");
            const long n = attentionCageNumber(kooi);
            const std::uint32_t r = cat.recNo();
            used_.insert(n);
            // The first holder of a number (by cage text, then record) is the one in its place.
            const auto [number, added] = firstOfNumber_.emplace(n, std::make_pair(kooi, r));
            if (!added && std::make_pair(kooi, r) < number->second) number->second = {kooi, r};
            const auto [text, isNew] = firstOfText_.emplace(kooi, r);
            if (!isNew && r < text->second) text->second = r;
        }
        if (read.ok()) return true;
        readFailed(read);
        return false;
    }

    bool walk() {
        return linesPerAnimalGroup([this](const std::string& group) {
            progress.line([&] { return group + " " + field("KOOI"); });
            return entryLines();
        });
    }

private:
    std::string attention(const std::string& subject, const std::string& reason) const {
        return p.rtf_begin + RTFOPMAAK("") + subject + p.rtf_tab + RTFCONVERT(reason) + p.rtf_eind;
    }

    // The attention lines of the current entry: the gap before its number, its A-number, its
    // number held by an entry before it; or that it has no number.
    std::string entryLines() const {
        const std::string kooi = field("KOOI");
        if (Empty(kooi))
            return attention(RTFCONVERT(AllTrim(related(kRasArea, "RAS")) + " " + AllTrim(related(kKleurArea, "KLEUR"))),
                             "Geen kooinummer toegekend!");
        std::string lines;
        const long n = attentionCageNumber(kooi);
        const std::uint32_t recno = cat.recNo();
        const auto first = firstOfNumber_.find(n);
        if (first != firstOfNumber_.end() && first->second.second == recno) {
            // The gap below the first entry of this number, down to the number used before it.
            const auto below = used_.find(n);
            if (below != used_.begin() || startsUnnumbered_) {
                const long previous = below != used_.begin() ? *std::prev(below) : 0;
                if (n > previous + 2)
                    lines += attention("Kooi " + std::to_string(previous + 1) + " t/m " + std::to_string(n - 1),
                                       "Vervallen");
                else if (n == previous + 2)
                    lines += attention("Kooi " + std::to_string(previous + 1), "Vervallen");
            }
        }
        if (kooi.size() >= 6 && kooi[5] != ' ')
            lines += attention("Kooi " + RTFCONVERT(AllTrim(kooi)) + " " + RTFCONVERT(AllTrim(related(kRasArea, "RAS"))),
                               "A-nummer");
        const auto holder = firstOfText_.find(kooi);
        if (holder != firstOfText_.end() && holder->second != recno)
            lines += attention("Kooi " + RTFCONVERT(AllTrim(kooi)), "Meer dan eenmaal toegekend");
        return lines;
    }

    bool startsUnnumbered_ = false;                                        // the first entry listed has no number
    std::set<long> used_;                                                  // every number given
    std::map<long, std::pair<std::string, std::uint32_t>> firstOfNumber_;  // its first holder
    std::map<std::string, std::uint32_t> firstOfText_;                     // each cage text's first entry
};

}  // namespace

void TTbeg(App& app) {
    BEELDSCHERM(app, "Attentielijst", "Inschrijvingen");
    relateEntry(app, {kRasArea});
    if (!TTbeGetZonderShowgroep(app)) {
        DBUNLOCKALL(app);
        return;
    }
    RtfRun out;
    if (!openCountList(app, out, "Kooienlijst - attentielijst voor opbouwen")) return;
    relateEntry(app, {kKleurArea});
    const RtfPieces& p = app.rtf;
    const RtfSettings& r = app.user.r;
    const std::string heading =
        paragraphFormat({.tabs = {leftTab(0)}}) +
        paragraphOf(p, r.r_kop, "Attentielijst kooien voor opbouwen etc. d.d. " + DTOC(app.clock.today())) +
        showLine(app);
    const PageSetup page{.marginLeft = 1134, .marginRight = 567, .marginTop = 1134, .marginBottom = 1134};
    AttentionList walk(app, out);
    const bool started = startCountList(app, out, page, heading, paragraphFormat({.tabs = {leftTab(0), leftTab(5103)}}));
    walk.finish(started && walk.survey() && walk.start() && walk.walk());
}

}  // namespace zandor
