// The recodings of every exhibitor: in a random order from a start number, or by the breeder
// number of a federation.
//
// Both work the same way: INZ held alone, every table that names exhibitors checked (deleted
// records too) and locked, so that no old code stays behind in another table; the new codes
// worked out in memory and the highest one checked; then every changed record written in one
// journalled run, which is stored whole or not at all.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "members/bulk/bulk.hpp"
#include "members/bulk/removal.hpp"
#include "members/members.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/passwords.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/app/stamps.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/tablekit/runs.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"
#include "platform/zandor/tablekit/tableservices_guards.hpp"

namespace zandor {

namespace {

// The highest exhibitor code there is room for: 99999 is no exhibitor code.
constexpr long kRecodeHighestCode = 99998;
constexpr int kRecodeCodeWidth = 5;
// Live codes from this one up leave little room for the series of double codes.
constexpr long kRecodeHighCodeWarning = 99500;
// The series that the second and further holders of one code get.
constexpr long kRecodeDoubleSeries = 70000;

// An exhibitor as the recodings read him.
struct RecodeRow {
    std::uint32_t recno = 0;
    bool deleted = false;
    std::string code;        // `inzcd` as stored
    std::string bondsnr1;
    std::string bondsnr2;
    std::string sysselect;
};

// What one record gets; the fields left empty stay as they are.
struct RecodeWrite {
    std::uint32_t recno = 0;
    std::string code;
    std::string sysselect;
    bool stamp = false;
};

struct RecodePlan {
    std::vector<RecodeWrite> writes;
    long highest = 0;  // the highest code the run writes (0: none)
};

// How a recoding speaks: its journal title, the message for a table that names exhibitors,
// its progress.
struct RecodeScreens {
    std::string title;
    std::function<std::string(int table)> namedBy;
    std::string namedByTitle;
    std::function<void(long done, long count)> progress;
    // A warning the rows call for, which the user reads (and may stop at, Esc) before anything
    // is written; empty when there is none.
    std::function<std::string(const std::vector<RecodeRow>&)> warning;
};

std::string recodeCode(long number) { return PadL(std::to_string(number), kRecodeCodeWidth); }

long recodeNumber(const std::string& code) { return static_cast<long>(Val(code)); }

// What the records of `table` are called in the refusals ("Er zijn ... aanwezig").
std::string recodeTableWords(int table) {
    switch (table) {
        case kCatArea: return "inschrijvingen";
        case kFinArea: return "inschrijfgelden (financieel)";
        case kVrkArea: return "verkopen";
        case kEpiArea: return "ereprijzen met een inzenderscode";
        case kMutArea: return "mutaties grootboek met een inzenderscode";
        default: return "dagboekregels met een inzenderscode";
    }
}

// Every exhibitor, deleted ones too, in record order.
Status readRecodeRows(App& app, WorkArea& inz, std::vector<RecodeRow>& rows) {
    ShowDeleted all(app.db);
    rows.reserve(inz.lastRec());
    Status walk = inz.goTop();
    for (; walk.ok() && !inz.eof(); walk = inz.skip(1)) {
        rows.push_back({inz.recNo(), inz.deleted(), inz.text("INZCD"), inz.text("BONDSNR1"), inz.text("BONDSNR2"),
                        inz.text("SYSSELECT")});
    }
    return walk;
}

// The writes of the plan in one journalled run over INZ (held alone); the code order is built
// anew once at the end.
Status writeRecodePlan(App& app, WorkArea& inz, const RecodePlan& plan, const RecodeScreens& screens) {
    ShowRun run(app, screens.title);
    Status st = run.began();
    if (!st.ok()) return st;
    const std::string stamp = STAMP(app);
    {
        ShowDeleted all(app.db);
        std::vector<std::uint32_t> recnos;
        recnos.reserve(plan.writes.size());
        for (const RecodeWrite& w : plan.writes) recnos.push_back(w.recno);
        st = run.preserve(inz, recnos);
        if (st.ok()) st = inz.holdOrders({kInzByCode});
        const long count = static_cast<long>(plan.writes.size());
        long done = 0;
        for (auto w = plan.writes.begin(); st.ok() && w != plan.writes.end(); ++w) {
            st = inz.goTo(w->recno);
            if (st.ok() && !w->code.empty()) st = inz.putText("INZCD", w->code);
            if (st.ok() && !w->sysselect.empty()) st = inz.putText("SYSSELECT", w->sysselect);
            if (st.ok() && w->stamp) st = inz.putText("CHECK", stamp);
            if (screens.progress) screens.progress(++done, count);
        }
        if (st.ok()) st = inz.commit();
        if (st.ok()) st = inz.rebuildHeldOrders();
    }
    if (st.ok()) st = commitWrites(app);
    return run.finish(st);
}

// How a pass of the recoding under its locks ended.
enum class RecodePass { done, stopped, warn };

// The recoding after the gate: INZ alone, the other tables free of exhibitor codes, the plan
// that `plan` makes of the rows (nothing when it refused, having told the user) checked
// against the highest code, then written. Every table is let go of before anything is told;
// a warning the rows call for (screens.warning) ends the pass unwritten, unless `warned`.
RecodePass recodePass(App& app, const RecodeScreens& screens,
                      const std::function<std::optional<RecodePlan>(const std::vector<RecodeRow>&)>& plan,
                      const std::string& tooHigh, bool warned, std::string& warning) {
    const auto done = [](bool ok) { return ok ? RecodePass::done : RecodePass::stopped; };
    if (!openExhibitorsAlone(app)) return RecodePass::stopped;
    WorkArea& inz = app.db.area(kInzArea);
    inz.useOrder(kRecordOrder);
    ReferenceScan scan = scanExhibitorCodesInUse(app, true);
    auto refuse = [&](const std::string& text, const std::string& title) {
        releaseReferenceLocks(app, scan);
        DBCLOSEALL(app);
        MEDEDELING(app, Comes::sometimes, text, title);  // a refusal
        return RecodePass::stopped;
    };
    if (scan.blockedBy != 0) {
        return refuse("Het bestand " + DBFBESTANDNAAM(app, true, true, scan.blockedBy) +
                          " is in gebruik of niet te openen. Er is niets gewijzigd.",
                      "Attentie");
    }
    if (scan.heldBy != 0) return refuse(screens.namedBy(scan.heldBy), screens.namedByTitle);

    std::vector<RecodeRow> rows;
    if (Status read = readRecodeRows(app, inz, rows); !read.ok()) {
        releaseReferenceLocks(app, scan);
        DBCLOSEALL(app);
        reportReadFailure(app, read);
        return RecodePass::stopped;
    }
    if (!warned && screens.warning) warning = screens.warning(rows);
    if (!warned && !warning.empty()) {
        releaseReferenceLocks(app, scan);
        DBCLOSEALL(app);
        return RecodePass::warn;
    }
    const std::optional<RecodePlan> planned = plan(rows);
    if (!planned) {
        releaseReferenceLocks(app, scan);
        DBCLOSEALL(app);
        return RecodePass::stopped;
    }
    if (planned->highest > kRecodeHighestCode) {
        return refuse(tooHigh + " Het hoogste nummer zou " + std::to_string(planned->highest) + " worden; hoger dan " +
                          std::to_string(kRecodeHighestCode) + " kan niet. Er is niets gewijzigd.",
                      "Attentie");
    }
    const Status st = writeRecodePlan(app, inz, *planned, screens);
    releaseReferenceLocks(app, scan);
    if (!st.ok()) {
        inz.release();  // the run put back what it wrote
        reportNotStored(app, inz, screens.title, st);
    }
    DBCLOSEALL(app);
    return done(st.ok());
}

// The recoding: a warning the exhibitors call for is read with every table let go of, and the
// recoding then starts again from the tables as they are. True when done.
bool recodeExhibitors(App& app, const RecodeScreens& screens,
                      const std::function<std::optional<RecodePlan>(const std::vector<RecodeRow>&)>& plan,
                      const std::string& tooHigh) {
    std::string warning;
    RecodePass pass = recodePass(app, screens, plan, tooHigh, false, warning);
    if (pass != RecodePass::warn) return pass == RecodePass::done;
    if (!MEDEDELINGMETESC(app, Comes::sometimes, warning)) return false;  // a warning
    return recodePass(app, screens, plan, tooHigh, true, warning) == RecodePass::done;
}

// ---- the random recoding ------------------------------------------------------------------

// The live exhibitors in a random order, numbered from `start`; then the deleted ones in the
// order of what their work field holds. Every live one's work field back to "nee".
RecodePlan randomRecodePlan(App& app, const std::vector<RecodeRow>& rows, long start) {
    struct Drawn {
        std::uint32_t key;  // 1 .. 254
        std::uint32_t tie;  // the order among equal keys
        std::size_t row;
    };
    std::vector<Drawn> live;
    std::vector<std::size_t> deleted;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].deleted) {
            deleted.push_back(i);
        } else {
            const std::uint32_t key = app.random() % 254 + 1;
            live.push_back({key, app.random(), i});
        }
    }
    std::sort(live.begin(), live.end(), [](const Drawn& a, const Drawn& b) {
        return a.key != b.key ? a.key < b.key : a.tie != b.tie ? a.tie < b.tie : a.row < b.row;
    });
    std::stable_sort(deleted.begin(), deleted.end(),
                     [&rows](std::size_t a, std::size_t b) { return rows[a].sysselect < rows[b].sysselect; });
    RecodePlan plan;
    long next = start;
    for (const Drawn& d : live) plan.writes.push_back({rows[d.row].recno, recodeCode(next++), Session::nee, true});
    for (std::size_t i : deleted) plan.writes.push_back({rows[i].recno, recodeCode(next++), "", true});
    plan.highest = rows.empty() ? 0 : next - 1;
    std::sort(plan.writes.begin(), plan.writes.end(),
              [](const RecodeWrite& a, const RecodeWrite& b) { return a.recno < b.recno; });
    return plan;
}

// ---- the recoding by federation number ----------------------------------------------------

// The code that a breeder number of federation 1 (KLN) or 2 (NBS) gives; 0 for none.
long codeFromBreederNumber(const std::string& typed, char federation) {
    const std::string number = AllTrim(typed);
    if (number.empty()) return 0;
    auto within = [](long n, long low, long high) { return n >= low && n <= high; };
    if (const std::size_t dash = number.find('-'); dash != std::string::npos) {
        const long n = static_cast<long>(Val(number.substr(dash + 1, 5)));
        return within(n, 9000, 9999) || within(n, 30000, 59999) ? n : 0;
    }
    std::string digits;
    for (char c : number)
        if (c >= '0' && c <= '9') digits += c;
    if (digits.empty() || digits.size() > 9) return 0;
    const long n = std::stol(digits);
    if (federation == '1') return within(n, 9000, 9799) || within(n, 40000, 59999) ? n : 0;
    return within(n, 9800, 9999) || within(n, 30001, 38999) ? n : 0;
}

// The federation pass in record order (deleted exhibitors too), then the second and further
// holders of one code, in code order, numbers from the double series.
RecodePlan federationRecodePlan(const std::vector<RecodeRow>& rows, const std::string& federations) {
    std::vector<std::string> codes;
    std::vector<std::string> marks;
    codes.reserve(rows.size());
    marks.reserve(rows.size());
    for (const RecodeRow& row : rows) {
        std::string code = row.code;
        std::string mark = Session::nee;
        for (char federation : federations) {
            const std::string& number = federation == '1' ? row.bondsnr1 : row.bondsnr2;
            if (mark == Session::ja) break;
            if (const long n = codeFromBreederNumber(number, federation); n != 0) {
                code = recodeCode(n);
                mark = Session::ja;
            }
        }
        codes.push_back(std::move(code));
        marks.push_back(std::move(mark));
    }
    std::vector<std::size_t> byCode(rows.size());
    long highest = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        byCode[i] = i;
        highest = std::max(highest, recodeNumber(codes[i]));
    }
    std::stable_sort(byCode.begin(), byCode.end(),
                     [&codes](std::size_t a, std::size_t b) { return recodeNumber(codes[a]) < recodeNumber(codes[b]); });
    RecodePlan plan;
    long series = std::max(highest + 1, kRecodeDoubleSeries);
    // The first of each run of equal codes keeps it; the others get the next numbers.
    std::size_t first = 0;
    for (std::size_t k = 1; k < byCode.size(); ++k) {
        if (recodeNumber(codes[byCode[k]]) == recodeNumber(codes[byCode[first]])) {
            codes[byCode[k]] = recodeCode(series);
            plan.highest = series++;
        } else {
            first = k;
        }
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        RecodeWrite w{rows[i].recno, "", "", false};
        if (codes[i] != rows[i].code) w.code = codes[i];
        if (marks[i] != rows[i].sysselect) w.sysselect = marks[i];
        if (!w.code.empty()) plan.highest = std::max(plan.highest, recodeNumber(codes[i]));
        if (!w.code.empty() || !w.sysselect.empty()) plan.writes.push_back(std::move(w));
    }
    return plan;
}

}  // namespace

void SYSe_b(App& app) {
    InputScreen screen(app, "Hercoderen", "");
    screen.explain(3, {{3, "De inzenderscode is formeel een identificerend kenmerk. Het is daarom aan te"},
                       {4, "raden de inzenders eens per jaar een nieuwe code te geven, het liefst vlak"},
                       {5, "voordat de lijsten en etiketten voor het vraagprogramma worden afgedrukt."},
                       {6, "Iedere inzender krijgt een nieuw nummer in een willekeurige volgorde, zodat"},
                       {7, "het nieuwe nummer niet gelijk is aan het oude. Inzenders en leden houden"},
                       {8, "daardoor niet jaar na jaar hetzelfde nummer."},
                       {10, "Het startnummer mag niet groter zijn dan 80001."}});
    screen.prompt(13, 3, "Nieuwe codenummers toekennen te beginnen met nummer", 65);
    screen.status(Session::cTekstAfbreken);
    Field& start = screen.field(13, 71, 1.0, "99999", between(1, 80001));
    if (!screen.read()) return;
    if (!ANTWOORDJANEE(app, Comes::everyTime, "Wilt U beginnen met hercoderen", 2)) return;  // follows the start number
    statusLine(app, Session::cTekstMoment);
    // Cannot be undone.
    if (!ANTWOORDJANEE(app, Comes::lastChance, "Oude code wordt VERNIETIGD, wilt u toch hercoderen", 2)) return;
    if (!administratorGate(app, Gate::Short)) return;  // "U bent niet bevoegd!", title "Waarschuwing"

    const long first = static_cast<long>(start.number());
    RunLines lines(app);
    RecodeScreens screens;
    screens.title = "Hercoderen van inzenders";
    screens.namedBy = [](int table) {
        return "Er zijn (verwijderde) " + recodeTableWords(table) + " aanwezig. Hercoderen is daarom niet toegestaan!";
    };
    screens.namedByTitle = "Attentie";
    screens.progress = [&lines](long done, long count) {
        lines.line("Nummeren inzenders " + std::to_string(done * 100 / std::max(count, 1L)) + "%");
    };
    auto plan = [&](const std::vector<RecodeRow>& rows) -> std::optional<RecodePlan> {
        lines.banner("*** Bezig met opnieuw coderen van inzenders ***", 23);
        lines.line(Session::cTekstMoment);
        return randomRecodePlan(app, rows, first);
    };
    const bool recoded = recodeExhibitors(app, screens, plan, "Er zijn te veel inzenders voor dit startnummer.");
    lines.end();
    closeRun(app);  // the box after it tells what the run did
    if (recoded) MEDEDELING(app, Comes::everyTime, "Klaar!");  // ends the run he started
}

void syse_c(App& app) {
    InputScreen screen(app, "Bondscode", "Hernummeren inzenders");
    screen.explain(5, {{3, "Inzenderscode vervangen door bondsnummer (laatste 5 cijfers)."},
                       {4, "SVP eerst een backup maken!"}});
    screen.explain(5, {{6, "Aanbevolen wordt eerst gewoon te hernummeren met beginnen bij 1000"}}, 4);
    screen.explain(5, {{8, "Wanneer een fokkerkaart twee of meer keren voorkomt, wordt bij de 2e etc."},
                       {9, "een inzendernummer in de 70.000 serie (of het hoogste nummer +1)"},
                       {10, "toegekend. U kunt dan zien wat dubbel is. De gewone nummers vanaf 1 "},
                       {11, "houden de inzenders zonder bruikbaar bondsnummer: dat zijn geen recente"},
                       {12, "inzenders, controleer hun gegevens want die kunnen verouderd zijn."},
                       {14, "U mag invullen: 12 of 21 (1=KLN 2=NBS)."}});
    screen.prompt(17, 5, "Volgorde van welke bond eerst te gebruiken", 61);
    screen.status(Session::cTekstPagedown);
    Field& order = screen.field(17, 68, std::string("12"), "99", Check([&app](Field& f) {
        return f.trimmed() == "12" || f.trimmed() == "21" || refuseWithMessage(app, f, "Geef 12 of 21 op!", "Waarschuwing");
    }, "12 of 21"));
    for (;;) {
        if (!screen.read()) return;
        // Its Ja (after the password) gives every exhibitor his federation number as his code: the
        // old codes are gone but for a backup.
        if (ANTWOORDJANEE(app, Comes::lastChance, "Is deze volgorde juist", 2)) break;
    }
    if (!administratorGate(app, Gate::Short)) return;  // "U bent niet bevoegd!", title "Waarschuwing"

    Screen& con = app.con.screen();
    con.clearRect(23, 0, 23, 79);
    const std::string federations = order.trimmed();
    RecodeScreens screens;
    screens.title = "Bondsnummer gebruiken als inzenderscode";
    screens.namedBy = [](int table) {
        return "Er zijn " + recodeTableWords(table) +
               ", doe hernummeren straks direct na een jaarafsluiting of leegmaken bestanden (jongdierendag)!";
    };
    screens.namedByTitle = "Waarschuwing";
    // From the plan on the run works: its line is the run's, and a box it shows tells how far
    // it came. The warning of the high codes, before it, is not yet the run's.
    std::optional<RunLines> lines;
    const std::string busy = PADRIGHT(Space(5) + "Bezig met inzenders..................", 37);
    // Written as the share done moves on, not for every member.
    long shownShare = -1;
    screens.progress = [&lines, &shownShare, busy](long done, long count) {
        const long share = done * 100 / std::max(count, 1L);
        if (share == shownShare) return;
        shownShare = share;
        lines->line(busy + PADLEFT(std::to_string(share), 4) + "%", 19);
    };
    bool high = false;  // the warning of the high codes was shown
    screens.warning = [&high](const std::vector<RecodeRow>& rows) -> std::string {
        high = std::any_of(rows.begin(), rows.end(), [](const RecodeRow& r) {
            return !r.deleted && recodeNumber(r.code) >= kRecodeHighCodeWarning;
        });
        if (!high) return {};
        return "U hebt inzendernummers van 99.500 of hoger. Dit kan problemen geven als er erg veel dubbele "
               "bondsnummers of mensen zonder fokkersnummer in het bestand staan omdat deze een nieuw nummer aan het "
               "eind krijgen. SVP eerst gewoon hernummeren.";
    };
    auto plan = [&](const std::vector<RecodeRow>& rows) -> std::optional<RecodePlan> {
        lines.emplace(app);
        lines->line(busy, 19);
        shownShare = -1;
        return federationRecodePlan(rows, federations);
    };
    if (recodeExhibitors(app, screens, plan,
                         "Er zijn te veel dubbele nummers. SVP eerst gewoon hernummeren, te beginnen bij 1000.")) {
        closeRun(app);  // the box after it tells what the run did
        // Ends the run he started; after the warning of the high codes it follows a box that came
        // unasked.
        MEDEDELING(app, high ? MessageComes(Comes::sometimes) : MessageComes(Comes::everyTime), "Klaar.");
    }
}

}  // namespace zandor
