// Club numbers to regions (VPConvertRegio): the conversion of every breeder number of INZ.
#include "members/regions.hpp"

#include <unordered_map>

#include "members/exhibitorrecord.hpp"
#include "platform/console/console.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/errorlog.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/app/passwords.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/app/settingsstore.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"
#include "platform/zandor/tablekit/tableservices_guards.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/tablekit/runs.hpp"

namespace zandor {

namespace {

// Stored in the breeder number field itself. If it is converted again it stays the same but counts
// as skipped: it has no "-", so the whole word is taken as the member number, and its nine
// characters fit neither range.
const std::string kRemoved = "Verwijder";
constexpr int kListArea = 93;
const char* const kListFile = "Fokkersnummers.dat";

std::string digitsOf(std::string_view text) {
    std::string digits;
    for (char c : text)
        if (IsDigit(c)) digits += c;
    return digits;
}

// The length picks the pair of limits, and any length but four or five is out of range whatever
// its value. Both limits count as inside, so 9800 passes for KLN as well as for NBS.
bool inRange(const std::string& number, const RegionRange& range) {
    const int value = static_cast<int>(Val(number));
    if (number.size() == 4) return value >= range.low4 && value <= range.high4;
    if (number.size() == 5) return value >= range.low5 && value <= range.high5;
    return false;
}

// The list read once, the first record of a number winning, as a walk from the top would.
std::unordered_map<std::string, std::string> readList(WorkArea& list) {
    std::unordered_map<std::string, std::string> clubOf;
    // emplace leaves an existing key alone, which is what lets the first record win. Blanks are
    // taken out of the key, so a number must be looked up without blanks too.
    for (Status st = list.goTop(); st.ok() && !list.eof(); st = list.skip(1))
        clubOf.emplace(CHARREM(" ", list.text("NUMMER")), list.text("VER"));
    return clubOf;
}

void paintRegionExplanation(App& app) {
    BEELDSCHERM(app, "Prov. nummers omzetten", "Inzenders");
    Screen& screen = app.con.screen();
    const char* lines[] = {
        "Met de omzetting van 11 provinciale afdelingen naar 5 regio's zijn",
        "ook de nummers van ALLE verenigingen gewijzigd. Deze beginnen nu met",
        "N(oord), O(ost), M(idden), Z(uid) en W(est). Ook wordt 151 en 161 als",
        "verenigingscode gebruikt voor de Ned. Caviafokkersclub en de Ned.",
        "Knaagdierenfokkers Vereniging.",
        "",
        "Het fokkersnummer wordt gecontroleerd of het staat in de lijst van",
        "actuele fokkersnummers van de bonden, die nu in gebruik zijn. Wordt het",
        "gevonden dan wordt de nieuwe verenigingscode overgenomen.",
        "Bestaat het echter niet meer dan wordt in Zandor bij de fokkerskaart",
        "de tekst \"Verwijder\" ingevuld.",
    };
    // The eleven lines fill rows 4 to 14. The warning below has a fixed row, 17, so at most two
    // more lines fit above it.
    int row = 4;
    for (const char* line : lines) screen.say(row++, 5, line);
    KLEUR(app, 4);
    screen.say(17, 5, "U mag dit maar een keer doen! Zie ook de handleiding!");
    KLEUR(app, 1);
}

}  // namespace

// Works on text alone and writes nothing but `counts`. With 9123 listed under club N05, "A12-9123"
// gives member number 9123, which lies within the KLN range, and comes back as "N05-9123".
std::string convertBreederNumber(std::string_view number, const RegionRange& range, const ClubOfNumber& clubOf,
                                 RegionCounts& counts) {
    const std::string b(number);
    // Blank and BTL numbers leave before any counting, so the totals do not cover every field
    // read.
    if (Empty(b) || At("BTL", Upper(b)) > 0) return b;
    std::string club;
    std::string member;
    if (At("-", b) == 0) {
        member = AllTrim(b);
    } else {
        club = Upper(Left(b, 3));
        // Five characters hold a five-digit number whole. With a four-digit one they include the
        // dash, "-9123", which digitsOf drops.
        member = digitsOf(Right(AllTrim(b), 5));
    }
    // A leading zero is read as the letter O, so "012-ABCDE" has club O12. The old club part
    // serves only the test below; a converted number takes its club from the list.
    if (Left(b, 1) == "0") club = "O" + SubStr(b, 2, 2);
    if (member.empty()) {
        if (!club.empty() && At(Left(club, 1), Session::cLetters) > 0) {
            ++counts.notFound;  // a club part without a member number: nothing to look up
            return kRemoved;
        }
        return b;
    }
    // Turns 09123 into 9123, so that it is tested against the four-digit limits and looked up in
    // that form. Only one zero goes.
    if (member.size() == 5 && member[0] == '0') member.erase(0, 1);
    const auto found = clubOf(member);
    // The range is judged before the result of the lookup. A number outside it becomes "Verwijder"
    // and counts as skipped even when the list has it.
    if (!inRange(member, range)) {
        ++counts.skipped;
        return kRemoved;
    }
    if (!found) {
        ++counts.notFound;
        return kRemoved;
    }
    // Counts a number found, also when its club part was already the right one, so this is not the
    // number of fields changed.
    ++counts.converted;
    return *found + "-" + member;
}

// Everything that can refuse the run comes before the first write: the administrator check, the
// once-only setting, two questions and the reading of the list. The setting is saved last, after
// the conversion has succeeded, so a run that broke off can be started again.
void VPConvertRegio(App& app) {
    paintRegionExplanation(app);
    if (!administratorGate(app, Gate::Short, {"U bent niet bevoegd!", "Fout wachtwoord! U bent niet bevoegd.", "Waarschuwing"}))
        return;
    if (app.show.mm_RegioNummerHernummerd23 == Session::ja) {
        MEDEDELING(app, Comes::sometimes,
                   "U hebt de verenigingsnummer al omgezet naar de nieuwe regio's. U mag dit geen 2e keer doen!",
                   "Waarschuwing");  // a refusal
        return;
    }
    if (!ANTWOORDJANEE(app, Comes::everyTime, "Omzetten starten", 2)) return;  // follows the menu choice
    // Its Ja starts the run, which changes every breeder number and cannot be undone.
    if (!ANTWOORDJANEE(app, Comes::lastChance, "Is er een backup gemaakt", 2)) {
        MEDEDELING(app, Comes::everyTime, "Maak eerst een backup! Het omzetten kan niet ongedaan worden gemaakt.",
                   "Attentie");  // follows his N
        return;
    }
    if (!app.db.use(kListArea, app.folders.cMapImportData + kListFile, "SYS", {.waitSeconds = 5}).ok()) {
        MEDEDELING(app, Comes::sometimes, "Fokkersnummers.dat niet gevonden in de DATA map of niet kunnen openen",
                   "Waarschuwing");  // nothing found
        return;
    }
    const auto list = readList(app.db.area(kListArea));
    app.db.closeQuietly(kListArea);  // only read
    // Keeps a number that is not listed (nullopt) apart from one listed with an empty club. It
    // refers to `list`, which must therefore outlive the pass.
    const ClubOfNumber clubOf = [&list](const std::string& n) -> std::optional<std::string> {
        const auto it = list.find(n);
        if (it == list.end()) return std::nullopt;
        return it->second;
    };

    WorkArea& inz = app.db.area(kInzArea);
    const auto notConverted = [&app](const Status& why) {
        tellFault(app, why, Situation::doing("Het omzetten is afgebroken; de fokkersnummers in het bestand " +
                                             DBFBESTANDNAAM(app, true, true, kInzArea) + " zijn niet omgezet."));
    };
    // One journaled run, begun before the lock: every breeder number is converted, or none.
    ShowRun run(app, "Prov. nummers omzetten");
    if (!run.began().ok()) return notConverted(run.began());
    if (!LOCKFILE(app, inz, 5)) return;
    Screen& screen = app.con.screen();
    screen.clearRect(23, 0, 24, 79);
    RegionCounts kln;
    RegionCounts nbs;
    // Must come before the first putText, while the old numbers are still there to be noted. If it
    // fails the pass is skipped and nothing is changed.
    Status st = run.preserveAll(inz);  // every breeder number noted first, in one go
    if (st.ok()) {
        ShowDeleted showDeleted(app.db);
        // The pass writes BONDSNR1 and BONDSNR2, so it walks by code. In an order built on a
        // breeder number, a changed record could move during the walk and be met twice or missed.
        inz.useOrder(kInzByCode);
        RunProgress progress(app);
        for (st = inz.goTop(); st.ok() && !inz.eof(); st = inz.skip(1)) {
            // The counts go in as pointers because the tuple copies its values; a copied
            // RegionCounts would lose the totals after each record.
            for (const auto& [field, range, counts] :
                 {std::tuple{"BONDSNR1", kRangeKln, &kln}, std::tuple{"BONDSNR2", kRangeNbs, &nbs}}) {
                const std::string before = inz.text(field);
                const std::string after = convertBreederNumber(before, range, clubOf, *counts);
                if (after != before && !(st = inz.putText(field, after)).ok()) break;
            }
            // The break above leaves only the loop over the two fields. This one ends the walk,
            // before skip can overwrite the failed status.
            if (!st.ok()) break;
            progress.line([&inz] { return inz.text("NAAM"); }, 23);
        }
        if (st.ok()) st = inz.commit();
    }
    if (st.ok()) st = commitWrites(app);
    // finish receives the outcome of all steps so far, good or bad, and the lock on INZ is held
    // until it has returned.
    st = run.finish(st);
    // The unlock is done in every case, but its status counts only when nothing failed earlier, so
    // the first cause is the one told.
    if (Status released = inz.unlock(); st.ok()) st = released;
    if (!st.ok()) return notConverted(st);
    const std::string& lf = Session::cLineFeed;
    auto count = [](int n) { return std::to_string(n); };
    closeRun(app);  // the box after it tells what the run did
    MEDEDELING(app, Comes::everyTime,
               "Klaar!" + lf + lf + "KLN nummers omgezet: " + count(kln.converted) + lf + "NBS nummers omgezet: " +
                   count(nbs.converted) + lf + lf + "Niet gevonden KLN fokkersnummers: " + count(kln.notFound) + lf +
                   "Niet gevonden NBS fokkersnummers: " + count(nbs.notFound) + lf +
                   "Foute KLN fokkersnummers: " + count(kln.skipped) + lf +
                   "Foute NBS fokkersnummers: " + count(nbs.skipped));  // ends the run he started
    app.session.aFokkersNummer.clear();
    // By now the conversion stands. A failure here is only told and undoes nothing, and the
    // setting is what makes a second run refuse.
    if (!saveShowSettings(app, [](ShowSettings& s) { s.mm_RegioNummerHernummerd23 = Session::ja; }))
        MEDEDELING(app, Comes::sometimes,
                   "De fokkersnummers zijn omgezet, maar de instelling dat dit gebeurd is kon niet worden bewaard.",
                   "Helaas");  // a fault
}

}  // namespace zandor
