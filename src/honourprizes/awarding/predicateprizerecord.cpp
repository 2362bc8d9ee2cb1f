// One predicate prize for the current catalogue entry (EPcdSub).
#include "honourprizes/awarding/predicateprizes.hpp"
#include "honourprizes/awarding/prizeaward.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"

namespace zandor {

namespace {

// The prize's own data, copied from the base file as it stands on the prize (and its amount).
constexpr const char* kFromBaseFile[] = {"EPCD",    "NAAM",     "WAARDE", "GROEPCD",
                                         "EPSOORT", "MINPRED",  "UITKEREN", "GELD", "SPECCD"};
// The entry's data, copied from the catalogue.
constexpr const char* kFromEntry[] = {"KOOI", "INZCD", "SUBSHOWCD", "RASCD", "SUBRASCD", "KLEURCD", "KLASCD"};

}  // namespace

// Expects EPV in code order, CAT on the entry to be rewarded and the file locks held by the
// caller. Faults are noted in `told` instead of shown, so that no box waits for the user while the
// tables are locked; the walk tells them after its unlock. CAT must stay on its record, because
// the walk skips on from there.
PrizeAdded EPcdSub(App& app, std::string_view epcd, std::string_view keurmcd, TellAfterRelease& told) {
    WorkArea& epv = app.db.area(kEpvArea);
    const WorkArea& cat = app.db.area(kCatArea);
    const std::string what = "De prijs " + AllTrim(epcd) + " voor kooi " + AllTrim(cat.text("KOOI"));
    // Stays failed unless a branch below sets it; the branches that leave it so each note a
    // message.
    PrizeAdded result = PrizeAdded::failed;
    const Result<bool> found = epv.trySeek(epcd);
    if (!found.ok()) {
        told.note([&app, &epv, failure = found.status()] { tellDamageMet(app, epv, failure); });
    } else if (!found.value()) {
        // The code is copied into a string because the note runs after this function has returned,
        // when the view may no longer be valid.
        told.note([&app, code = std::string(epcd)] {
            MEDEDELING(app, Comes::sometimes, "Prijs " + code + " niet gevonden.");  // nothing found
        });
    } else if (const Result<bool> given = prizeAlreadyGiven(app, epcd, cat.text("KOOI"), keurmcd); !given.ok()) {
        told.note([&app, failure = given.status()] { tellDamageMet(app, app.db.area(kEpiArea), failure); });
    } else if (given.value()) {
        // Makes a repeated run possible: the walk counts this as skipped and goes on without a
        // question.
        result = PrizeAdded::alreadyThere;
    } else {
        PrizeFields fields = {{"TOEKEN", Session::ja}, {"OVERLEG", Session::nee}, {"KEURMCD", std::string(keurmcd)}};
        // Reads the record the seek above found, so EPV may not move between the two.
        for (const char* name : kFromBaseFile) fields.emplace_back(name, epv.get(name));
        fields.emplace_back("BEDRAG", epv.money("BEDRAG"));
        for (const char* name : kFromEntry) fields.emplace_back(name, cat.get(name));
        const Status st = appendPrize(app, fields, 3);
        if (st.ok()) {
            result = PrizeAdded::added;
        } else {
            told.note([&app, what, st] { reportNotStoredIn(app, kEpiArea, what, st); });
        }
    }
    return result;
}

}  // namespace zandor
