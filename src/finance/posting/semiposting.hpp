#pragma once
// "Na boeken": private copies of the fee records (FIN), the ledger accounts (REK) and the posted
// mutations (MUT) in which every booking line not yet posted is posted, opened under the
// aliases and in the work areas of the show's tables so that the ledger reports read them; and
// the trial balance over them. The show's FIN, REK and MUT and the daybooks are only read.
#include <array>
#include <string>
#include <vector>

#include "finance/posting/posting.hpp"
#include "platform/tables/fileio.hpp"

namespace zandor {

class App;

namespace semipost {

// The eight temporary files of one run, in the order their names are taken.
enum CopyFile : int {
    finCopy,            // FIN
    finNameIndex,       // its index on "Upper(naam)"
    finCodeIndex,       // its index on "inzcd"
    rekCopy,            // REK
    rekNumberIndex,     // its index on "reknr"
    mutCopy,            // MUT
    mutAccountIndex,    // its index on "reknr + DtoS(datum)"
    mutExhibitorIndex,  // its index on "inzcd"
    kCopyFiles
};
// The MUT copy is opened with two of MUT's index files, kMutByAccount and kMutByExhibitor (in
// this order); setOrder finds them by their names there as in MUT itself.

// The copies of one run of "Na boeken". Their names come from the temporary folder and the
// files are held from the moment they are made, so that the clean-up of left-over temporary
// files on another workstation never takes them; they are removed, with every work area
// closed, when close() is called or the object goes, by whichever way the run ends. A program
// killed meanwhile leaves them unheld, and the next start removes them.
class LedgerCopies {
public:
    explicit LedgerCopies(App& app);
    ~LedgerCopies();
    LedgerCopies(const LedgerCopies&) = delete;
    LedgerCopies& operator=(const LedgerCopies&) = delete;

    // Takes the names, copies FIN, REK and MUT (each opened shared with its first index and
    // locked as a file while it is copied, as far as the lock can be had; the records not
    // marked as deleted, in the order of that index), and opens INZ (area 1) and RUB (16)
    // shared and the copies exclusively under FIN (13), REK (15) and MUT (17) with their
    // indexes. Writes the lines of the preparation screen. False after telling the user what
    // failed, naming the table, or that he broke it off (tellSemiPostBrokenOff).
    bool make();
    const std::string& file(CopyFile f) const { return files_[static_cast<std::size_t>(f)]; }
    // The REK copy's own order (by number) as its only order again, after a report gave it a
    // temporary one.
    Status restoreAccountOrders();
    // Closes every work area and removes the files that exist.
    void close();

private:
    bool takeNames();
    bool copyTable(int n, CopyFile to, int row, const char* done);
    bool openCopies();

    App& app_;
    std::array<std::string, kCopyFiles> files_;
    std::vector<FileHandle> held_;
};

// Semi-posts the lines of daybooks 0 to 9 into the copies that `make` opened, each daybook
// under a semi-posting number of its own following the highest processing number in the MUT
// copy, every description marked with "* ". Each daybook is opened exclusively for the moment
// and only read. False after telling the user what failed, or that he broke it off
// (tellSemiPostBrokenOff). `warned` is set when a warning was told on the way (lines with
// faults, a memorial not at zero).
bool semiPostDaybooks(App& app, bool& warned);
// The preparation broken off: the copies go, and the show's own files were only read.
void tellSemiPostBrokenOff(App& app);

// "Bladeren saldibalans": the trial balance of the REK copy with the totals of the balance
// accounts and of the income and expense accounts; Enter and F9 show the ledger and VAT card
// through `card`.
void GRBvBladerenBalans(App& app, const AccountCard& card);

}  // namespace semipost
}  // namespace zandor
