#pragma once
// The stacked order of the judging cards: the cards of a run laid out on pages of k cards
// across so that the printed pile, cut into its k columns and the piles laid one under the
// other, holds every card in run order ("na snijden sorteren niet meer nodig").
//
// The table has one row per page and a cell per column. Cards are placed in run order, the
// first column from the first page to the last, then the second column, then the third:
// card s (from 0) lands on page (s mod R) + 1 in column (s div R) + 1, with R pages. R is
// the integer part of N / k plus 1 for N cards, so R x k is greater than N and the last
// positions of the filling order stay empty (at least one, at most k).
//
// The table lives in memory for the run: nothing is left behind on disk, whatever way the
// run ends.
#include <array>
#include <cstdint>
#include <vector>

namespace zandor {

// Kinds of card of a run, as the stacking table holds them; ' ' is an empty position.
namespace cardkind {
constexpr char instructions = 'H';
constexpr char judge = 'K';
constexpr char blank = 'L';
constexpr char entry = 'B';
constexpr char none = ' ';
}  // namespace cardkind

// One card place: its kind and the record number (in the entries table) of the entry it
// belongs to. The number is kept for every kind; only judge and entry cards use it.
struct CardPlace {
    char kind = cardkind::none;
    std::uint32_t recno = 0;
    bool operator==(const CardPlace&) const = default;
};

class StackingTable {
public:
    static constexpr int kMaxAcross = 3;

    // A table for `places` cards, `across` (2 or 3) a page.
    StackingTable(int places, int across);

    int pages() const { return static_cast<int>(rows_.size()); }  // R
    int across() const { return across_; }                         // k

    // TTdcaStapelen: the card goes into the current cell; the table moves to the next page,
    // and past the last page back to the first page of the next column. A card beyond the
    // last cell (more cards than counted) is not placed and false is returned.
    bool place(CardPlace card);

    // The card on page `page` (1..R) in column `column` (1..k).
    const CardPlace& at(int page, int column) const;

private:
    int across_;
    int page_ = 0;    // the page being filled, from 0
    int column_ = 0;  // the column being filled, from 0 (nKaartStapelKolom - 1)
    std::vector<std::array<CardPlace, kMaxAcross>> rows_;
};

}  // namespace zandor
