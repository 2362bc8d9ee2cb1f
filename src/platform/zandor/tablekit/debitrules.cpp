/*
 * Turns typed debit fields into the values to store, judges whether a fee record may be collected,
 * and hands out the numbers of the next SEPA file. Saved data go through applyDebitRules, which
 * compares them with what the record held before. For a run, debitItemFaults gathers the FIN and
 * INZ fields into one DebitControlItem and debitControlFaults joins the fault texts; an empty text
 * means collectable. Refused items can be noted in LeftOutDebitItems and told together. The file
 * numbers live in the show settings, and nextSepaFileNumbers raises them under the SettingsLock.
 */
#include "platform/zandor/tablekit/debitrules.hpp"

#include <algorithm>
#include <filesystem>
#include <set>
#include <tuple>

#include "platform/docs/sepatext.hpp"
#include "platform/tables/tables.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/faultwords.hpp"
#include "platform/zandor/app/settingslock.hpp"
#include "platform/zandor/app/settingsstore.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"
#include "platform/zandor/tablekit/validators.hpp"

namespace zandor {

namespace {

constexpr int kMandateWidth = 35;

constexpr std::size_t kLeftOutShown = 8;  // members named in the message; the rest are counted

// Takes out the blanks inside the text too, so that an account typed in groups equals the same one
// stored without them: "NL12 3456" and "NL123456".
std::string withoutBlanks(std::string_view text) { return CHARREM(" ", text); }

// The faults of the account; the checks form one chain, the first that holds is told.
std::string debitAccountFaults(const std::string& stored) {
    if (Empty(stored)) return "Geen banknummer ingevuld. ";
    const std::size_t length = AllTrim(stored).size();
    const bool dutch = stored.compare(0, 2, "NL") == 0;
    const bool right = !bankNumberFault(stored).has_value();
    // A Dutch account must have 18 characters: with 18 the number itself is judged here, with 17
    // the next line refuses it whatever bankNumberFault found.
    if (length == 18 && dutch && !right) return "Fout banknummer. ";
    if (length != 18 && dutch) return "Fout SEPA banknummer. ";
    // Nine digits get this text and twelve characters the next one. Both are faults even when the
    // number is a good old one; the part in brackets only tells the user which it is.
    if (length < 10)
        return std::string("Geen SEPA banknummer. ") + (right ? "(Wel goed oud banknummer.) " : "(Fout oud banknummer.) ");
    if (length < 15)
        return std::string("Fout SEPA banknummer ingevuld (minimaal 15 tekens). ") +
               (right ? "(Wel goed oud banknummer. ) " : "(Fout oud banknummer. ) ");
    // Right Dutch accounts and all others of 15 characters or more end here. The empty text is the
    // only result that means no fault.
    return right ? "" : "Fout banknummer. ";
}

}  // namespace

const char* const kMandateWarning =
    "De IBAN is leeg of incasso informatie is gewijzigd maar het mandaat niet? Nieuwe "
    "incassomachting/mandaatnummer is vereist en doorlopende machting gaat terug naar 1e incasso.";

// Returns copies, so it has to be called before the record is overwritten: the rules compare with
// the values of before the save.
DebitData storedDebitData(const WorkArea& inz) {
    DebitData stored;
    stored.incmacht = inz.text("INCMACHT");
    stored.incdatum = inz.date("INCDATUM");
    stored.bgnr = inz.text("BGNR");
    stored.mandaat = inz.text("MANDAAT");
    stored.incaantal = static_cast<int>(inz.number("INCAANTAL"));
    return stored;
}

std::string defaultMandate(std::string_view code, const Date& day) {
    // PadR cuts as well as fills, so a long code cannot make the identifier longer than 35
    // characters.
    return PadR(withoutBlanks(code) + "-" + DTOS(day), kMandateWidth);
}

bool debitDetailsChanged(const DebitData& typed, const DebitData& stored) {
    // The typed kind is not looked at; both callers test first that it is "D". A stored "N" needs
    // no test of its own: applyDebitRules leaves it a blank identifier, which the last condition
    // catches. An empty stored account counts as changed even when the typed one is empty too.
    return withoutBlanks(typed.bgnr) != withoutBlanks(stored.bgnr) || Empty(stored.bgnr) ||
           stored.incmacht == "E" || typed.incdatum != stored.incdatum || Empty(stored.mandaat);
}

bool mandateNeedsNewIdentifier(const DebitData& typed, const DebitData& stored) {
    if (typed.incmacht != "D" || !debitDetailsChanged(typed, stored)) return false;
    // With a new account, "124-20251216" typed over the same stored text gives true and
    // "124-20261216" gives false. Without a stored identifier the answer is true whatever was
    // typed.
    return AllTrim(typed.mandaat) == AllTrim(stored.mandaat) || Empty(stored.mandaat);
}

DebitData applyDebitRules(DebitData typed, const DebitData& stored, std::string_view code, const Date& today) {
    // Any other kind, a blank one included, is treated as no mandate.
    const bool withMandate = typed.incmacht == "D" || typed.incmacht == "E";
    if (withMandate && Empty(typed.mandaat)) {
        typed.mandaat = defaultMandate(code, today);
        // A recurring mandate keeps its count here; the comparison with the stored data below
        // decides on it.
        if (typed.incmacht == "E") typed.incaantal = 0;
    }
    if (!withMandate) {
        typed.mandaat = Space(kMandateWidth);
        typed.incaantal = 0;
    }
    // The identifier filled in above does not disturb this test, since debitDetailsChanged reads
    // only the stored one. A count of 3 stays 3 while account and date are unchanged; a new date
    // makes it 0.
    if (typed.incmacht == "D" && debitDetailsChanged(typed, stored)) typed.incaantal = 0;
    return typed;
}

std::string debitAmountFaults(Money balance, Money amount) {
    // Asked first, so that an item with nothing open gets this text also when its amount is zero.
    // With 50.00 open, an amount of 50.00 passes all three tests, while 60.00 leaves -10.00 and is
    // too high.
    if (balance < Money::cents(1)) return "Nul of negatief bedrag! ";
    if (amount.isZero()) return "Geen incassobedrag ingevuld. ";
    if ((balance - amount).isNegative()) return "Te hoog incassobedrag ingevuld. ";
    return {};
}

std::string debitControlFaults(const DebitControlItem& item, const Date& today, Money maxPerItem) {
    std::string faults;
    const std::string kind = AllTrim(item.mandateKind);
    if (kind == "D" || kind == "E") {
        // Amount and date are judged only under a mandate; without one, the single text of the
        // other branch stands for both. A mandate signed today passes.
        faults += debitAmountFaults(item.balance, item.amount);
        if (item.mandateDate.empty())
            faults += "Geen datum verstrekking machtiging ingevuld. ";
        else if (item.mandateDate > today)
            faults += "Datum machtiging ligt in de toekomst (wordt niet verwerkt). ";
    } else {
        faults += "Geen machtiging aanwezig. ";
    }
    // Outside the mandate branch, so it is told for items without a mandate too. An amount equal
    // to the maximum passes: with 100, 100.00 is good and 100.01 is not.
    if (item.amount > maxPerItem)
        faults += "Incassobedrag is groter dan maximum per post (" + "€ "_cp + maxPerItem.toString(0) +
                  ", in te stellen bij Instelling show, Show/secretaris: Maximum bedrag per post). ";
    faults += debitAccountFaults(item.account);
    // No BIC: the file names the debtor's bank as not given, and the bank finds it by the IBAN.
    // A BIC of the wrong form (older data: the forms refuse one) is refused by the bank.
    if (!Empty(item.bic) && !bicFormRight(item.bic)) faults += "BIC onjuist. ";
    if (Empty(item.mandate))
        faults += "Mandaat niet ingevuld. ";
    else if (const std::string fault = sepaIdentifierFault(AllTrim(item.mandate)); !fault.empty())
        faults += "Mandaat ongeldig voor de bank (" + fault + "). ";
    // The file names the debtor in the bank's characters; a name with none of them is refused.
    if (AllTrim(sepaName(NAAMNORMAAL(item.name))).empty()) faults += "Naam zonder letters of cijfers. ";
    return faults;
}

DebitControlItem debitControlItem(const WorkArea& fin, const WorkArea& inz) {
    DebitControlItem item;
    // A total of 100.00 with 30.00 in BETAALD and 20.00 in ONVERWERK leaves a balance of 50.00.
    item.balance = fin.money("TOTAAL") - fin.money("BETAALD") - fin.money("ONVERWERK");
    item.amount = fin.money("INCBEDRAG");
    // The amounts are already in; kind, account and mandate stay empty, and debitControlFaults
    // reports each of them as missing.
    if (inz.eof()) return item;
    item.mandateKind = inz.text("INCMACHT");
    item.mandateDate = inz.date("INCDATUM");
    item.account = inz.text("BGNR");
    item.bic = inz.text("BIC");
    item.mandate = inz.text("MANDAAT");
    item.name = inz.text("NAAM");
    return item;
}

std::string debitItemFaults(App& app) {
    const WorkArea& fin = app.db.area(kFinArea);
    const std::string code = fin.text("INZCD");
    // INZ on the member: where the relation put it, or sought.
    const bool found = !Empty(code) && AllTrim(relatedFieldText(app, kInzArea, kInzByCode, "INZCD", code, "INZCD")) == AllTrim(code);
    // Must follow the lookup, which may move INZ. When the code is empty or not found, INZ can
    // stand on another member, whose mandate must not count for this record; the next line then
    // keeps only the amounts from FIN.
    DebitControlItem item = debitControlItem(fin, app.db.area(kInzArea));
    if (!found) item = {.balance = item.balance, .amount = item.amount};  // no member: no mandate, no account
    return debitControlFaults(item, app.clock.today(), Money::euros(app.show.mm_nShowIncMaxPerPost));
}

int sepaNumberOfDaySeen(App& app, const Date& day) {
    // A set, so that a folder shared by several users is walked once.
    std::set<std::string> folders = {app.folders.cMapIncasso, app.user.m_map_tekst};
    for (int user = 1; user <= 9; ++user) folders.insert(loadPersonalSettings(app, user).m_map_tekst);
    int highest = 0;
    for (const std::string& folder : folders) {
        if (folder.empty()) continue;  // not chosen
        std::error_code ec;
        // The error code keeps a missing or unreadable folder from throwing: its walk ends, the
        // numbers seen so far count, and the next folder follows.
        for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
            if (const std::optional<int> n = sepaNumberOfDay(it->path().filename().string(), day)) highest = std::max(highest, *n);
    }
    return highest;
}

std::optional<SepaFileNumbers> nextSepaFileNumbers(App& app, const Date& day, const std::function<bool(int)>& taken,
                                                   Status* notStored, TellAfterRelease* told) {
    // Looked at before the lock is taken: a file made meanwhile is counted in the store.
    const int seen = sepaNumberOfDaySeen(app, day);
    SettingsSaved failure;
    bool allTaken = false;
    {
        SettingsLock lock(app);
        if (!lock) {
            failure = {kSettingsLockedElsewhere};
        } else if (SettingsSaved unusable = showSettingsNotStored(app, app.folders.cMapDataShow); !unusable) {
            // Counted on from a store cut short, the numbers would go back.
            failure = std::move(unusable);
        } else {
            // Counted on from the store: another workstation may have made a file since.
            const ShowSettings stored = loadShowSettings(app.folders.cMapDataShow);
            // The day's count starts again on a new day, while the message count runs on. With 4
            // stored for this day and 6 seen in the folders, the search starts at 7; with another
            // day stored and nothing seen, at 1.
            const int storedOfDay = stored.mm_cSepaDag == DTOS(day) ? stored.mm_nSepaDagBestanden : 0;
            SepaFileNumbers next{.message = stored.mm_nSepaBestanden + 1, .ofDay = std::max(storedOfDay, seen) + 1};
            while (next.ofDay <= kSepaLastNumberOfDay && taken(next.ofDay)) ++next.ofDay;  // placed there by hand
            if (next.ofDay > kSepaLastNumberOfDay) {
                // Nothing has been changed in the settings yet, so neither count is raised.
                allTaken = true;
            } else {
                ShowSettings& show = app.show;
                // Kept to put back when the save fails: the numbers in memory must not run ahead
                // of those in the store.
                const auto before = std::make_tuple(show.mm_nSepaBestanden, show.mm_cSepaDag, show.mm_nSepaDagBestanden);
                show.mm_nSepaBestanden = static_cast<int>(next.message);
                show.mm_cSepaDag = DTOS(day);
                show.mm_nSepaDagBestanden = next.ofDay;
                // The numbers are given out only after they are stored; otherwise a second
                // workstation could read the old counts and use the same ones.
                failure = INSTELLINGENSHOWBEWAREN(app);
                if (failure) return next;
                std::tie(show.mm_nSepaBestanden, show.mm_cSepaDag, show.mm_nSepaDagBestanden) = before;
            }
        }
    }
    // Told without the settings lock held, and without the caller's tables where it gave `told`.
    const auto tell = [told](std::function<void()> telling) {
        if (told != nullptr) told->note(std::move(telling));
        else telling();
    };
    if (allTaken) {
        tell([&app] {
            MEDEDELING(app, Comes::sometimes,
                       "Vandaag zijn de volgnummers 001 tot en met " + std::to_string(kSepaLastNumberOfDay) +
                           " van de SEPA-bestanden al gebruikt; er wordt geen bestand gemaakt.",
                       "Fout");  // a refusal
        });
        return std::nullopt;
    }
    const std::string line = "Het volgnummer van de SEPA-bestanden is niet bewaard; er wordt geen bestand gemaakt.";
    // Only a failed write goes into `notStored`. A failure without one, whose `written` is ok, is
    // told to the user even when the caller gave `notStored`.
    if (notStored != nullptr && !failure.written.ok()) *notStored = saidFailure(app, failure.written, Situation::storing(line));
    else tell([&app, line, failure] { tellNotSaved(app, line, failure, "Fout"); });
    return std::nullopt;
}

void LeftOutDebitItems::add(const WorkArea& fin, const WorkArea& inz, std::string_view faults) {
    const std::string name = inz.eof() ? std::string() : AllTrim(inz.text("NAAM"));
    // No fault of the list and still not collectable: an amount below 0.01.
    const std::string why = AllTrim(faults).empty() ? std::string("Geen incassobedrag ingevuld.") : AllTrim(faults);
    lines_.push_back(AllTrim(fin.text("INZCD")) + " " + name + ": " + why);
}

void LeftOutDebitItems::tell(App& app, std::string_view heading) const {
    if (lines_.empty()) return;
    const std::string& lf = Session::cLineFeed;
    std::string text(heading);
    // With 11 items the first 8 are listed and the line after them counts the other 3.
    for (std::size_t i = 0; i < lines_.size() && i < kLeftOutShown; ++i) text += lf + lines_[i];
    if (lines_.size() > kLeftOutShown)
        text += lf + "en nog " + std::to_string(lines_.size() - kLeftOutShown) + " posten (zie de controlelijst).";
    MEDEDELING(app, Comes::sometimes, text, "Let op");  // only for items with faults
}

}  // namespace zandor
