// Replacing breed and colour codes in the entries: the walk over CAT.
#include "show/entries/codereplace.hpp"

#include <vector>

#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/tableservices_guards.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

namespace {

// Leading zeros become blanks, then the code is right-aligned in `width` places.
std::string rightAligned(const std::string& typed, int width) {
    // Padding comes before the zeros are blanked, so "5", "05" and "5 " all end as " 5" in two
    // places, and "0012" ends as "  12" in four.
    return JUSTRIGHT(REPLLEFT(PADRIGHT(AllTrim(typed), width), ' ', '0'));
}

}  // namespace

std::string showGroupCode(const std::string& typed) { return rightAligned(typed, 2); }

std::string animalGroupCode(const std::string& typed) {
    // Non-digits are dropped first; "1" is padded to "1 ", right-aligned to " 1" and zero-filled
    // to "01".
    return REPLLEFT(JUSTRIGHT(PADRIGHT(CHARONLY("1234567890", typed), 2)), '0');
}

std::string codeNumber(const std::string& typed) { return rightAligned(typed, 4); }

Result<int> replaceEntryCodes(App& app, const CodeReplacement& what) {
    const std::string showGroup = showGroupCode(what.showGroup);
    const std::string group = animalGroupCode(what.animalGroup);
    // Group and breed are joined at fixed widths because RASCD is compared whole: group "01" with
    // breed "12" gives "01  12".
    const std::string rascd = group + codeNumber(what.breed);
    const std::string colourGroup = KLEURCODEGROEP(app, group);
    const std::string oldColour = colourGroup + codeNumber(what.colourOld);
    const std::string newColour = colourGroup + codeNumber(what.colourNew);
    const std::string newRascd = group + codeNumber(what.newBreed);
    const bool everyShowGroup = Empty(showGroup);

    // One journaled run (runs.hpp), begun before the locks: it replaces every code or none.
    ShowRun run(app, what.colour ? "Kleurcode vervangen" : "Rascode vervangen");
    if (!run.began().ok()) return run.began();
    TableLocks locks(app);
    if (Status s = locks.lock(kCatArea); !s.ok()) return s;
    if (Status s = locks.lock(kVrkArea); !s.ok()) return s;

    WorkArea& cat = app.db.area(kCatArea);
    ShowDeleted showDeleted(app.db);
    const OrderName order = cat.orderName();
    const Filter filter = cat.filter();
    // With a filter left on, entries it hides would miss the new code.
    cat.clearFilter();
    Status s = cat.setOrder(kRecordOrder);
    const std::string stamp = STAMP(app);
    RunProgress progress(app);
    // The entries to rewrite, journaled in one go before the first changes.
    std::vector<std::uint32_t> matching;
    // A failed setOrder skips the walk, and a failed skip ends it; either way s keeps the error
    // and the writing steps below are passed over.
    for (s = s.ok() ? cat.goTop() : s; s.ok() && !cat.eof(); s = cat.skip(1)) {
        progress.show();
        if (cat.text("RASCD") != rascd) continue;
        if (!everyShowGroup && cat.text("SUBSHOWCD") != showGroup) continue;
        // The breed test above holds here too, so the same colour in another breed stays
        // untouched.
        if (what.colour && cat.text("KLEURCD") != oldColour) continue;
        matching.push_back(cat.recNo());
    }
    if (s.ok()) s = run.preserve(cat, matching);
    int rewritten = 0;
    for (auto recno = matching.begin(); s.ok() && recno != matching.end(); ++recno) {
        progress.show();
        s = cat.goTo(*recno);
        if (s.ok()) s = what.colour ? cat.putText("KLEURCD", newColour) : cat.putText("RASCD", newRascd);
        if (s.ok()) s = cat.putText("CHECK", stamp);
        // Counts an entry only once both its code and its stamp are written.
        if (s.ok()) ++rewritten;
    }
    if (s.ok()) s = cat.commit();
    if (s.ok()) s = commitWrites(app);
    // finish is called after success and failure alike, and its answer replaces s.
    s = run.finish(s);
    // Order and filter go back before the status is tested, so a failed run restores them too.
    cat.useOrder(order);
    if (filter.predicate) cat.setFilter(filter);
    if (!s.ok()) return s;
    // Zero is a valid result: no entry matched.
    return rewritten;
}

}  // namespace zandor
