// The central steps of the import: the accepted delivered exhibitors merged into INZ, the fee
// records rebuilt with the fee Animal Office computed, the entries and sales replaced by the
// delivered entries, the exhibitors' entry counters recounted, and the entries given the
// special show groups the answers ask for.
#include <algorithm>
#include <array>
#include <unordered_map>

#include "finance/fees/fees.hpp"
#include "import/importsteps.hpp"
#include "platform/text/xbase.hpp"
#include "show/tables/showtables.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tableservices_guards.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

// Merges accepted exhibitors and fees into the existing tables, and builds entries and sales in
// memory before they replace theirs. Data runs from the Delivery through codeNames and
// exhibitorsByCode into importEntries, which numbers each accepted entry, counts it for its
// exhibitor and lets EntryMoves choose its show group. The steps depend on order: exhibitors must
// be in INZ before entries are counted, and the colour table must be replaced before free-class
// markers are taken from its names. Errors travel as a Status that stops further writing, while
// atWork tells the caller which table was in hand.
constexpr int kCounterGroups = 18;  // invoer1 .. invoer18

// A code as a show table's field of `width` holds it (the key its index seeks).
std::string codeKey(std::string_view code, int width) { return PadR(Left(code, width), width); }
// An exhibitor code as INZ, FIN and CAT hold it: right-aligned in five.
std::string exhibitorKey(std::string_view code) { return PadL(AllTrim(code), 5); }

bool isYes(std::string_view text) { return Trim(text) == Session::ja; }

// ---- exhibitors ----------------------------------------------------------------------------

Status writeExhibitor(App& app, WorkArea& inz, const ImportRecord& d) {
    // The first failure stays in st and turns every later put into a no-op, so the field list can
    // be written without a check after each line.
    Status st;
    const auto put = [&](std::string_view field, const Value& value) {
        if (st.ok()) st = inz.put(field, value);
    };
    const auto copy = [&](const char* field) {
        const auto at = d.find(field);
        // A field absent from the delivered record is written as an empty text, so an old value
        // does not survive the merge.
        put(field, at != d.end() ? at->second : Value(std::string()));
    };
    // Read before anything is written, because the show's own mandate "D" decides below whether
    // the delivered mandate fields may be used at all.
    const std::string ownMandate = Trim(inz.text("INCMACHT"));
    for (const char* field : {"NAAM", "ADRES", "POSTCD", "PLAATS", "LAND", "BONDSNR1", "BONDSNR2", "TELEFOON",
                              "MOBIEL", "DATUMGEB", "JEUGD"})
        copy(field);
    put("SELECTVP", Session::ja);
    put("RELACD", std::string());
    const std::string email = recordText(d, "EMAIL");
    const bool mailGood = GOODMAILNOMESSAGE(email);
    // Mail is switched on only when the exhibitor asked for it and the address passes the check; a
    // rejected address is also blanked below.
    put("MAILJN", isYes(recordText(d, "MAILJN")) && mailGood ? Session::ja : Session::nee);
    put("EMAIL", mailGood ? email : std::string());
    for (const char* field : {"CATBON", "DOORLOOP", "PRININZ", "AVG_TT"}) copy(field);
    // A mandate "D" keeps its INCMACHT, INCDATUM and MANDAAT. Otherwise a delivered yes becomes
    // "E" with the delivered date, and anything else becomes no with an empty date.
    if (ownMandate != "D") {
        const bool given = isYes(recordText(d, "INCMACHT"));
        put("INCMACHT", given ? std::string("E") : Session::nee);
        const auto date = d.find("INCDATUM");
        put("INCDATUM", given && date != d.end() ? date->second : Value(Date()));
        copy("MANDAAT");
    }
    // Read again, since the block above may have changed it. A mandate without a reference gets
    // one from code and date: exhibitor 42 on 5 March 2024 gets "42-20240305".
    const std::string mandate = Trim(inz.text("INCMACHT"));
    if ((mandate == "D" || mandate == "E") && Trim(inz.text("MANDAAT")).empty())
        put("MANDAAT", AllTrim(inz.text("INZCD")) + "-" + DTOS(app.clock.today()));
    const std::string account = recordText(d, "BGNR");
    put("BGNR", bankNumberFault(account) ? std::string() : account);
    // The account is read back from the record, so the BIC follows what was stored. A rejected
    // account is blank here and therefore takes the delivered BIC, as a foreign one does.
    const std::string written = inz.text("BGNR");
    put("BIC", Left(written, 2) == "NL" ? BICCODE(written) : recordText(d, "BIC"));
    // All counters start at zero; writeCounters fills them once the entries have been counted.
    put("AANTAL", 0.0);
    for (int g = 1; g <= kCounterGroups; ++g) put("INVOER" + std::to_string(g), 0.0);
    put("CHECK", STAMP(app));
    // An existing CHECKIN is kept, so only a record without one gets today's code.
    if (Trim(inz.text("CHECKIN")).empty()) put("CHECKIN", DATUMTOCODE(app));
    return st;
}

// Exhibitors in INZ that are not in the delivery, or whose mark is not accepted, are left as they
// are.
Status importExhibitors(App& app, const Delivery& delivery) {
    WorkArea& inz = app.db.area(kInzArea);
    Status st = inz.setOrder(kInzByCode);
    for (const ImportRecord& d : delivery.of(Delivered::inz)) {
        if (!st.ok()) break;
        if (!markAccepts(recordText(d, Upper(kExhibitorMark)))) continue;
        const std::string code = exhibitorKey(recordText(d, "INZCD"));
        KeyTaken found = KeyTaken::free();
        {
            ShowDeleted shown(app.db);  // a deleted exhibitor with the code comes back
            found = inz.keyTaken(kInzByCode, code);
        }
        // When the search itself fails the import stops, because appending on an unknown answer
        // could give two exhibitors the same code.
        if (found.unknown()) return found.why();
        if (found.isTaken()) {
            st = inz.goTo(found.recno());
            if (st.ok() && inz.deleted()) st = inz.recall();
        } else {
            st = appendRecord(app, inz, 3);
            // The code is written only on a new record; a found record already carries it, and
            // writeExhibitor needs it for the mandate reference.
            if (st.ok()) st = inz.putText("INZCD", code);
        }
        if (st.ok()) st = writeExhibitor(app, inz, d);
        if (st.ok()) st = inz.commit();
    }
    return st;
}

// ---- fee records ---------------------------------------------------------------------------

// Paid, being collected or returned: such a record keeps what it holds of its payment.
bool feeRecordHoldsPayment(const WorkArea& fin) {
    // One of the four is enough: an amount paid, unprocessed or under collection, or a filled
    // collection status.
    return !fin.money("BETAALD").isZero() || !fin.money("ONVERWERK").isZero() || !fin.money("INCBEDRAG").isZero() ||
           !Trim(fin.text("INCSTATUS")).empty();
}

// Every fee record keeps only its contribution; one without contribution and without payment
// is removed.
Status resetFees(WorkArea& fin) {
    // Record numbers are gathered before any change, so deleting records cannot disturb the walk.
    std::vector<std::uint32_t> live;
    Status st = fin.setOrder(kRecordOrder);
    for (st = st.ok() ? fin.goTop() : st; st.ok() && !fin.eof(); st = fin.skip(1)) live.push_back(fin.recNo());
    for (std::uint32_t recno : live) {
        if (st.ok()) st = fin.goTo(recno);
        if (!st.ok()) break;
        const Money contribution = fin.money("BEDRAG10");
        // A record with a payment stays even without contribution; its fee columns and total then
        // become zero while the payment fields are untouched.
        if (contribution.isZero() && !feeRecordHoldsPayment(fin)) {
            st = fin.deleteRecord();
            continue;
        }
        for (int c = 1; c <= kFeeColumns && st.ok(); ++c)
            if (c != kContributionColumn) st = fin.putMoney(feeColumnField(c), Money());
        if (st.ok()) st = fin.putMoney("TOTAAL", contribution);
    }
    if (st.ok()) st = fin.setOrder(kFinByExhibitor);
    return st;
}

// Runs after resetFees has cleared the old fee columns, so importing again replaces the delivered
// fee instead of adding to it. The fee mark is tested apart from the exhibitor mark.
Status importFees(App& app, const Delivery& delivery) {
    WorkArea& fin = app.db.area(kFinArea);
    Status st = resetFees(fin);
    for (const ImportRecord& d : delivery.of(Delivered::inz)) {
        if (!st.ok()) break;
        if (!markAccepts(recordText(d, Upper(kFeeMark)))) continue;
        const std::string code = exhibitorKey(recordText(d, "INZCD"));
        const FeeLookup found = lookupFeeRecord(app, code);
        if (!found.ok()) return found.failure;
        // A live record goes before a deleted one, and a new record is appended only when neither
        // exists.
        if (found.live != 0) {
            st = fin.goTo(found.live);
        } else if (found.deleted != 0) {  // taken into use again, as a new record
            st = fin.goTo(found.deleted);
            if (st.ok()) st = fin.recall();
            // An empty record blanks every field except memos, so amounts and payments from before
            // the deletion do not come back.
            if (st.ok()) st = writeRecord(fin, {});
        } else {
            st = appendRecord(app, fin, 3);
        }
        const auto total = d.find("TOTAAL");
        if (st.ok()) st = fin.putText("INZCD", code);
        // The delivered total goes into one column, not into the record's own total; without a
        // delivered total the column is zero.
        if (st.ok()) st = fin.put("BEDRAG9", total != d.end() ? total->second : Value(Money()));
        if (st.ok()) st = fin.putText("NAAM", Left(recordText(d, "NAAM"), 6));
        // Summed after BEDRAG9 is written, so the total includes it. A contribution of 7.50 with a
        // delivered fee of 20.00 gives 27.50.
        if (st.ok()) st = fin.putMoney("TOTAAL", FeeAmounts::read(fin).columnSum());
        if (st.ok()) st = fin.commit();
    }
    return st;
}

// ---- entries -------------------------------------------------------------------------------

// The code tables as the import left them, for the entries' names and classes: the first
// record of each code counts, as a seek finds it.
struct CodeNames {
    // The maps are keyed by padded codes; emplace ignores a code that is already there, which is
    // what makes the first record count.
    std::unordered_map<std::string, std::string> breedName;   // by rascd
    std::unordered_map<std::string, std::string> classShort;  // by klascd
    // The colours in code order; the index of the first of each code.
    std::vector<std::pair<std::string, std::string>> colours;  // code, name
    std::unordered_map<std::string, std::size_t> colourAt;
};

// Built from the delivery, using the same classRecords and colourRecords as the table steps, so
// the names match what those steps write. Breed names are taken as delivered.
CodeNames codeNames(App& app, const Delivery& delivery) {
    CodeNames names;
    for (const ImportRecord& r : delivery.of(Delivered::ras))
        names.breedName.emplace(codeKey(recordText(r, "RASCD"), 6), recordText(r, "RAS"));
    for (const ImportRecord& r : classRecords(app, delivery))
        names.classShort.emplace(codeKey(recordText(r, "KLASCD"), 4), recordText(r, "KLASKORT"));
    for (const ImportRecord& r : colourRecords(app, delivery))
        names.colours.emplace_back(codeKey(recordText(r, "KLEURCD"), 6), recordText(r, "KLEUR"));
    // The stable sort keeps colours with equal codes in delivered order, so colourAt points at the
    // first delivered one. replaceAoc depends on this order to find the colour before.
    std::stable_sort(names.colours.begin(), names.colours.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < names.colours.size(); ++i) names.colourAt.emplace(names.colours[i].first, i);
    return names;
}

// The exhibitor each code finds in INZ (the first live record in code order): its record
// number and whether he is a youth member.
struct ExhibitorSeen {
    std::uint32_t recno = 0;
    bool youth = false;
};

// The keys are the INZCD texts as stored, right-aligned in five, which is why entries must look up
// with exhibitorKey. JEUGD comes from the table, so the exhibitors step has to run first.
Result<std::unordered_map<std::string, ExhibitorSeen>> exhibitorsByCode(WorkArea& inz) {
    std::unordered_map<std::string, ExhibitorSeen> seen;
    Status st = inz.setOrder(kInzByCode);
    for (st = st.ok() ? inz.goTop() : st; st.ok() && !inz.eof(); st = inz.skip(1))
        seen.emplace(inz.text("INZCD"), ExhibitorSeen{inz.recNo(), isYes(inz.text("JEUGD"))});
    if (!st.ok()) return Result<std::unordered_map<std::string, ExhibitorSeen>>(st);
    return seen;
}

constexpr std::array<std::string_view, 7> kBreedFreeClassMarkers = {"(VK)",  "(Vrije klasse)", "(Vr.kl)", "(Vr.kl.)",
                                                                    "(Vrije klas.)", "(Vr.", "(Vrij"};
// The order matters: the full markers are tried before the open "(Vr.", which cuts off the rest of
// the name.
constexpr std::array<std::string_view, 5> kColourFreeClassMarkers = {"(VK)", "(Vrije klasse)", "(Vr.kl)",
                                                                     "(Vrije klas.)", "(Vr."};

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// The first free-class marker of a colour name, and the name without it; no marker: empty.
struct ColourMarker {
    std::string_view marker;
    std::string cleanName;
};
ColourMarker colourFreeClass(const std::string& name) {
    for (std::string_view marker : kColourFreeClassMarkers) {
        const std::size_t at = name.find(marker);
        if (at == std::string::npos) continue;
        // An open marker has no known end, so everything from it on is dropped: "Blauw (Vr.kl.)"
        // becomes "Blauw". A name that starts with the marker is kept whole, so it does not end up
        // empty.
        if (marker == "(Vr.") return {marker, at > 0 ? AllTrim(name.substr(0, at)) : name};
        std::string rest = name;
        // A complete marker is removed wherever it occurs, and text after it stays.
        for (std::size_t p = rest.find(marker); p != std::string::npos; p = rest.find(marker))
            rest.erase(p, marker.size());
        return {marker, AllTrim(rest)};
    }
    return {};
}

// Gives the form in which replaceAoc compares names: "Wit (AOC)" becomes "WIT", equal to the
// capitals of "Wit".
std::string withoutAoc(std::string name) {
    for (std::size_t p = name.find("(AOC)"); p != std::string::npos; p = name.find("(AOC)")) name.erase(p, 5);
    return Upper(AllTrim(name));
}

// Holds references to the options, names and exhibitors, so these must outlive it; importEntries
// keeps them as locals. Only colourCleaned is its own, and it gathers the colours to rename after
// all entries are done.
struct EntryMoves {
    const ImportOptions& options;
    const CodeNames& names;
    const std::unordered_map<std::string, ExhibitorSeen>& exhibitors;
    std::unordered_map<std::string, std::string> colourCleaned;  // by kleurcd: the name without its marker

    std::string colourName(const std::string& code) const {
        const auto at = names.colourAt.find(code);
        return at == names.colourAt.end() ? std::string() : names.colours[at->second].second;
    }
    // A "(AOC)" colour of a breed for recognition or introduction takes the code of the colour
    // before it in code order when that one has the same name without "(AOC)".
    void replaceAoc(ImportRecord& entry) const {
        const std::string code = recordText(entry, "KLEURCD");
        const auto at = names.colourAt.find(code);
        if (at == names.colourAt.end() || !contains(names.colours[at->second].second, "(AOC)")) return;
        // The first colour has none before it and is compared with itself; its name still holds
        // "(AOC)", so nothing matches and the code stays. With "Wit" just before "Wit (AOC)", the
        // entry takes the code of "Wit".
        const auto& before = names.colours[at->second == 0 ? 0 : at->second - 1];
        if (Upper(AllTrim(before.second)) == withoutAoc(names.colours[at->second].second))
            entry["KLEURCD"] = before.first;
    }
    // Later rules overwrite earlier ones: youth gives 20, recognition 11, introduction 12, and
    // free class 13 with the exceptions below. A group delivered or set to 30 by importEntries is
    // replaced in the same way.
    void move(ImportRecord& entry) {
        const std::string breed = [&] {
            const auto at = names.breedName.find(recordText(entry, "RASCD"));
            return at == names.breedName.end() ? std::string() : at->second;
        }();
        if (options.youthShow) {
            const auto at = exhibitors.find(recordText(entry, "INZCD"));
            if (at != exhibitors.end() && at->second.youth) entry["SUBSHOWCD"] = std::string("20");
        }
        if (options.recognition && contains(breed, "(TE)")) {
            entry["SUBSHOWCD"] = std::string("11");
            replaceAoc(entry);
        }
        if (options.introduction && contains(breed, "(KE)")) {
            entry["SUBSHOWCD"] = std::string("12");
            replaceAoc(entry);
        }
        if (!options.freeClass) return;
        // Group 11 is never replaced by 13. Group 12 gives way to a marker in the breed name but
        // stays when only the colour name carries one.
        const auto freeClassGroup = [&entry](bool keepIntroduction) {
            const std::string group = Trim(recordText(entry, "SUBSHOWCD"));
            if (group != "11" && !(keepIntroduction && group == "12")) entry["SUBSHOWCD"] = std::string("13");
        };
        if (std::any_of(kBreedFreeClassMarkers.begin(), kBreedFreeClassMarkers.end(),
                        [&](std::string_view m) { return contains(breed, m); }))
            freeClassGroup(false);
        // Decided on the colour's name as delivered, the same for every entry of the colour.
        const std::string code = recordText(entry, "KLEURCD");
        // The code is read after replaceAoc may have changed it, so the marker is looked for in
        // the colour the entry ends up with.
        const ColourMarker marker = colourFreeClass(colourName(code));
        if (marker.marker.empty()) return;
        // Recorded also when the group stays 11 or 12, so the colour loses its marker either way.
        // Further entries of the same colour change nothing.
        colourCleaned.emplace(code, marker.cleanName);
        freeClassGroup(true);
    }
};

// The groups are indexed by their own number, 1 to 18, so place 0 is unused.
struct EntryCounts {
    int total = 0;
    std::array<int, kCounterGroups + 1> groups{};
};

// An empty number means that none could be issued; it is turned into an error so that no entry is
// stored without a number.
Status nextEntryNumber(App& app, std::string& number) {
    number = INVOERNUMMERCAT(app, 1);
    if (!number.empty()) return {};
    return tableError(TableErrc::ioFailed, DBFBESTAND(app, kCatCodeArea),
                      "het volgende invoernummer kan niet worden gegeven");
}

// The counters of every live exhibitor, from the entries imported.
Status writeCounters(WorkArea& inz, const std::unordered_map<std::uint32_t, EntryCounts>& counted) {
    std::vector<std::uint32_t> live;
    Status st = inz.setOrder(kRecordOrder);
    for (st = st.ok() ? inz.goTop() : st; st.ok() && !inz.eof(); st = inz.skip(1)) live.push_back(inz.recNo());
    // An exhibitor without imported entries gets these zeros, so counts from an earlier import are
    // cleared.
    static const EntryCounts none;
    for (std::uint32_t recno : live) {
        if (st.ok()) st = inz.goTo(recno);
        const auto at = counted.find(recno);
        const EntryCounts& c = at == counted.end() ? none : at->second;
        if (st.ok()) st = inz.putNumber("AANTAL", c.total);
        for (int g = 1; g <= kCounterGroups && st.ok(); ++g)
            st = inz.putNumber("INVOER" + std::to_string(g), c.groups[static_cast<std::size_t>(g)]);
        // JAAR0 is only ever set here; without entries it keeps its value.
        if (st.ok() && c.total > 0) st = inz.putText("JAAR0", Session::ja);
        if (!st.ok()) break;
    }
    if (st.ok()) st = inz.commit();
    if (st.ok()) st = inz.setOrder(kInzByCode);
    return st;
}

// The colours whose free-class marker an entry found lose it from their names.
Status cleanColourNames(App& app, const std::unordered_map<std::string, std::string>& cleaned, int& atWork) {
    // Leaves atWork alone when there is nothing to rename, as the colour table is then not
    // touched.
    if (cleaned.empty()) return {};
    atWork = kKleurArea;
    WorkArea& kleur = app.db.area(kKleurArea);
    Status st = kleur.setOrder(kCodeOrder);
    for (const auto& [code, name] : cleaned) {
        if (!st.ok()) break;
        const Result<bool> found = kleur.trySeek(code);
        if (!found.ok()) return found.status();
        // A colour code that is not in the table is passed over without an error.
        if (found.value()) st = kleur.putText("KLEUR", name);
    }
    if (st.ok()) st = kleur.commit();
    return st;
}

// Everything is built in memory first; sales, counters and entries are written only after the
// whole delivery has been gone through. Entry numbers are the exception, as they are issued during
// the loop.
Status importEntries(App& app, const Delivery& delivery, const ImportOptions& options, int& atWork) {
    const CodeNames names = codeNames(app, delivery);
    WorkArea& inz = app.db.area(kInzArea);
    auto exhibitors = exhibitorsByCode(inz);
    if (!exhibitors.ok()) return exhibitors.status();
    EntryMoves moves{options, names, exhibitors.value(), {}};
    std::vector<ImportRecord> entries;
    std::vector<ImportRecord> sales;
    std::unordered_map<std::uint32_t, EntryCounts> counted;
    const std::string quartetClass = "02" + app.show.mm_ViertalInKlasse;
    atWork = kCatCodeArea;
    if (Status st = repairCatCode(app); !st.ok()) return st;
    atWork = kCatArea;
    for (const ImportRecord& d : delivery.of(Delivered::cat)) {
        // Skipped before a number is asked for, so a rejected entry uses none.
        if (!markAccepts(recordText(d, Upper(kEntryMark)))) continue;
        ImportRecord entry;
        for (const char* field : {"SUBSHOWCD", "RASCD", "SUBRASCD", "KLEURCD", "KLASCD", "KOOP", "MARKCOLL", "INZCD"})
            entry[field] = recordText(d, field);
        // The codes copied above are replaced by their padded forms, because the breed, colour and
        // exhibitor maps are searched with the entry's own fields.
        entry["RASCD"] = codeKey(recordText(d, "RASCD"), 6);
        entry["KLEURCD"] = codeKey(recordText(d, "KLEURCD"), 6);
        entry["INZCD"] = exhibitorKey(recordText(d, "INZCD"));
        const std::string mark = ImpAoMerk(recordText(d, "MERK"));
        entry["MERK"] = mark;
        if (const auto price = d.find("PRYS"); price != d.end()) entry["PRYS"] = price->second;
        std::string number;
        if (Status st = nextEntryNumber(app, number); !st.ok()) return st;
        entry["NUMMER"] = number;
        // The sale carries the new entry number in both SAMEN and SAMEN1, which ties it to the
        // entry.
        if (isYes(recordText(d, "KOOP"))) {
            sales.push_back({{"INZCD", recordText(entry, "INZCD")}, {"VERKOCHT", Session::nee},
                             {"CHECK", STAMP(app)}, {"SAMEN", number}, {"SAMEN1", number}});
        }
        const std::string rascd = recordText(entry, "RASCD");
        // Breeds whose code starts with "02" go to group 30 in a European class show. If MARKCOLL
        // is filled, it moves to VIERTAL, the delivered class's short name is added to the mark,
        // and the class becomes the quartet class.
        if (Left(rascd, 2) == "02" && options.europeanClass) {
            entry["SUBSHOWCD"] = std::string("30");
            const std::string collection = recordText(d, "MARKCOLL");
            if (!Trim(collection).empty()) {
                const auto cls = names.classShort.find(codeKey(recordText(d, "KLASCD"), 4));
                entry["MERK"] = mark + " " + (cls == names.classShort.end() ? std::string() : AllTrim(cls->second));
                entry["VIERTAL"] = collection;
                entry["MARKCOLL"] = std::string();
                entry["KLASCD"] = quartetClass;
            }
        }
        const auto exhibitor = moves.exhibitors.find(recordText(entry, "INZCD"));
        const int group = static_cast<int>(Val(Left(rascd, 2)));
        // The first two digits of the breed code choose the counter: "0203" counts for INVOER2. A
        // group above 18 counts in the total only, and an entry with an unknown exhibitor or group
        // 0 is stored but not counted.
        if (exhibitor != moves.exhibitors.end() && group > 0) {
            EntryCounts& c = counted[exhibitor->second.recno];
            ++c.total;
            if (group <= kCounterGroups) ++c.groups[static_cast<std::size_t>(group)];
        }
        moves.move(entry);
        entries.push_back(std::move(entry));
    }
    atWork = kVrkArea;
    if (Status st = replaceRecords(app, app.db.area(kVrkArea), sales); !st.ok()) return st;
    atWork = kInzArea;
    if (Status st = writeCounters(inz, counted); !st.ok()) return st;
    atWork = kCatArea;
    if (Status st = replaceRecords(app, app.db.area(kCatArea), entries); !st.ok()) return st;
    // Comes last, because colourCleaned is complete only after every entry has been through move.
    return cleanColourNames(app, moves.colourCleaned, atWork);
}

}  // namespace

Status runImportStep(App& app, ImportStep step, const Delivery& delivery, const ImportOptions& options,
                     int& atWork) {
    // Set before any work, so a failing step already names its table; the entries step changes it
    // as it goes from table to table.
    atWork = stepTable(step);
    WorkArea& area = app.db.area(atWork);
    switch (step) {
        case ImportStep::showGroups: return replaceRecords(app, area, showGroupRecords(app, delivery));
        case ImportStep::varieties: return replaceRecords(app, area, stampedRecords(app, delivery.of(Delivered::subras)));
        case ImportStep::cardGroups: return replaceRecords(app, area, stampedRecords(app, delivery.of(Delivered::groep)));
        case ImportStep::classes: return replaceRecords(app, area, classRecords(app, delivery));
        case ImportStep::countries: return replaceRecords(app, area, stampedRecords(app, delivery.of(Delivered::land)));
        case ImportStep::colours: return replaceRecords(app, area, colourRecords(app, delivery));
        case ImportStep::breeds: return replaceRecords(app, area, stampedRecords(app, delivery.of(Delivered::ras)));
        case ImportStep::exhibitors: return importExhibitors(app, delivery);
        case ImportStep::fees: return importFees(app, delivery);
        case ImportStep::entries: return importEntries(app, delivery, options, atWork);
        // Judges are written as delivered, without the CHECK stamp the code tables get.
        case ImportStep::judges: return replaceRecords(app, area, delivery.of(Delivered::keurm));
        case ImportStep::honourPrizes: return replacePrizes(app, area, delivery);
        case ImportStep::clubs: return replaceClubs(app, area, delivery);
    }
    return {};
}

}  // namespace zandor
