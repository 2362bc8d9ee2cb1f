// The check of the delivered entries and breeds: every entry's exhibitor, codes, rabbit's ear
// mark and sale data tested against the delivered files, the sale data corrected, each entry
// marked for the import; then the breeds that lack a cage size or a points-card group.
//
// An entry is refused when its exhibitor code is empty, not among the delivered exhibitors,
// or that of an exhibitor the check refused (of equal codes the first is accepted, and the
// entries go to it); every other fault is only reported.
#include <string>

#include "import/checkrun.hpp"
#include "import/importsteps.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

// The delivered code files with a temporary order on their code, in the order they are opened.
struct CodeFile {
    // `which` is the key to everything else about the file: its area, its name in a failure report
    // and the seek on its codes.
    Delivered which;
    int orderType;
};
// The seeks of EntryTests need each of these orders, so a file added to its code tests must be
// listed here too.
constexpr CodeFile kCodeFiles[] = {{Delivered::ras, 71},    {Delivered::kleur, 73},  {Delivered::klas, 74},
                                   {Delivered::subras, 72}, {Delivered::subshow, 75}};

// Characters 3 to 11 of a code field without blanks: the code within its animal group.
std::string codePart(const WorkArea& a, const char* field) { return CHARREM(" ", SubStr(a.text(field), 3, 9)); }

// The width of a field as the delivered file declares it. fieldPos counts from 1 and the structure
// from 0, hence the minus one; a field that is absent gives 0, which can never equal a required
// width.
int textWidth(const WorkArea& a, const char* field) {
    const int pos = a.fieldPos(field);
    return pos == 0 ? 0 : a.structure()[static_cast<std::size_t>(pos - 1)].length;
}

// Tests one entry at a time, the one `cat` stands on, and never moves `cat` itself; the caller
// walks. It takes the area of `cat` on construction and seeks in the ordered files, so it is built
// after openEntryFiles.
class EntryTests {
public:
    explicit EntryTests(DeliveryCheck& check)
        : check_(check), app_(check.app()), cat_(check.area(Delivered::cat)) {}

    // The tests of the current entry: its report lines in `report`, its corrections and mark
    // written. A failed seek or write is returned with the file it concerns in `file`.
    Status run(std::string& report, std::string& file) {
        // The caller passes the same string for every entry; without clearing, an entry without
        // faults would repeat the lines of the one before.
        report.clear();
        // Only an exhibitor fault changes this mark; unknown codes, ear marks and sale data leave
        // the entry accepted.
        std::string mark(kMarkAccepted);
        const std::string code = AllTrim(cat_.text("inzcd"));
        const std::string rascd = cat_.text("rascd");
        const std::string group = " (" + GROEP(app_, Left(rascd, 2), 4) + ")";
        const std::string at = "Bij inzender code " + code + " ";
        const auto add = [&](const std::string& text) { report += check_.line(text); };
        const auto tab = [&](const std::string& text) { report += check_.tabLine(text); };
        const auto repair = [&] { tab("Verbeteren in Animal Office (voorkeur) of Zandor."); };

        // Set before each seek or write that can fail, so that an early return names the file
        // concerned.
        file = deliveredFile(Delivered::inz).fileName;
        bool exhibitorFault = false;
        if (Empty(cat_.text("inzcd"))) {
            add("Inzender ?? Er is een inschrijving zonder inzenderscode. Deze wordt NIET geïmporteerd."_cp);
            tab("Verbeteren in Animal Office");
            exhibitorFault = true;
        } else {
            // The key is the field as stored, blanks included; the trimmed `code` is for the
            // report text only.
            const Result<bool> known = seek(Delivered::inz, cat_.text("inzcd"));
            if (!known.ok()) return known.status();
            if (!known.value()) {
                add("Inzender code " + code + " is niet gevonden bij inzenders. Deze wordt NIET geïmporteerd."_cp);
                tab("Verbeteren in Animal Office");
                exhibitorFault = true;
            } else if (!markAccepts(check_.area(Delivered::inz).text(kExhibitorMark))) {
                // The exhibitor itself is refused (a code that is not a number): its entries
                // would stand in the show without an exhibitor.
                add("Inzender code " + code + " is geweigerd wegens een ongeldige inzenderscode. Deze wordt NIET "
                    "geïmporteerd."_cp);
                tab("Verbeteren in Animal Office");
                exhibitorFault = true;
            }
        }
        // A refused entry skips all further tests, so its sale data stay as delivered and its
        // report holds the exhibitor fault alone.
        if (exhibitorFault) {
            mark = std::string(kMarkRefused);
        } else {
            struct CodeTest {
                Delivered which;
                const char* field;
                std::string text;
            };
            // The texts are built for every entry, before it is known whether a code is missing.
            // codePart drops the first two characters and the blanks: a rascd of "01 123" is shown
            // as "123", with the animal group named in brackets where `group` is added.
            const CodeTest tests[] = {
                {Delivered::subshow, "subshowcd",
                 "is een inschrijving met onbekende of lege showgroep: " + AllTrim(cat_.text("subshowcd")) + group},
                {Delivered::ras, "rascd",
                 "is een inschrijving met onbekende of lege rascode: " + codePart(cat_, "rascd")},
                {Delivered::kleur, "kleurcd",
                 "is een inschrijving met onbekende of lege kleurcode: " + codePart(cat_, "kleurcd") + group},
                {Delivered::klas, "klascd",
                 "is een inschrijving met onbekende of lege klasse: " + codePart(cat_, "klascd") + group},
                {Delivered::subras, "subrascd",
                 "is een inschrijving met onbekende variëteit: "_cp + codePart(cat_, "subrascd") + group},
            };
            for (const CodeTest& t : tests) {
                // A variety may be left empty. The other four codes are sought even when empty,
                // and so are reported if no record matches.
                if (t.which == Delivered::subras && Empty(cat_.text(t.field))) continue;
                file = deliveredFile(t.which).fileName;
                const Result<bool> known = seek(t.which, cat_.text(t.field));
                if (!known.ok()) return known.status();
                if (known.value()) continue;
                add(at + t.text);
                repair();
            }
            // Ear marks are tested for these two animal groups only.
            const std::string animalGroup = Left(rascd, 2);
            if (animalGroup == "01" || animalGroup == "02") {
                const std::string merk = cat_.text("merk");
                bool markFault = false;
                // At most one of the two faults is reported. The hyphen is looked for in what
                // ImpAoMerk makes of the mark, while the report line below shows the mark as
                // delivered, without blanks.
                if (Empty(merk)) {
                    add(at + "is een inschrijving van een konijn zonder oormerk" + group);
                    markFault = true;
                } else if (ImpAoMerk(merk).find('-') == std::string::npos) {
                    add(at + "is een konijn zonder scheidingsteken \"-\" in het oormerk" + group);
                    markFault = true;
                }
                if (markFault) {
                    file = deliveredFile(Delivered::ras).fileName;
                    // The loop above kept no result per code, so the breed is sought again: its
                    // name may be read only when the record was found, otherwise the code is shown
                    // instead.
                    const Result<bool> breed = seek(Delivered::ras, rascd);
                    if (!breed.ok()) return breed.status();
                    const std::string what = breed.value()
                                                 ? CHARREM(" ", check_.area(Delivered::ras).text("ras"))
                                                 : "Onbekend ras code: " + codePart(cat_, "rascd");
                    tab(what + " merk: " + CHARREM(" ", merk));
                }
            }
            file = deliveredFile(Delivered::cat).fileName;
            const std::string koop = AllTrim(cat_.text("koop"));
            const bool priced = cat_.money("prys") != Money();
            const std::string sale = "ras " + codePart(cat_, "rascd");
            const std::string klas = codePart(cat_, "klascd");
            // Sale flag and price must agree. "J" with a price of 0 becomes "N"; "N" with a price
            // of 12.50 keeps its "N" and gets price 0. A flag that is neither "J" nor "N" is left
            // as it is, with its price.
            if (koop == Session::ja && !priced) {
                add(at + "is een inschrijving te koop zonder prijs / " + sale + " en klasse " + klas + group);
                tab("Verkoop wordt ongedaan gemaakt.");
                if (Status s = cat_.putText("koop", Session::nee); !s.ok()) return s;
            } else if (koop == Session::nee && priced) {
                add(at + "is een inschrijving met een prijs zonder te koop = ja / " + sale + "en klasse " + klas +
                    group);
                tab("Verkoop wordt ongedaan gemaakt.");
                if (Status s = cat_.putMoney("prys", Money()); !s.ok()) return s;
            }
        }
        // For a refused entry `file` still names the exhibitors here, while this write concerns
        // `cat`.
        file = deliveredFile(Delivered::cat).fileName;
        return cat_.putText(kEntryMark, mark);
    }

private:
    // A hit leaves the area on the record found; the exhibitor's mark and the breed's name are
    // read from there right after the seek.
    Result<bool> seek(Delivered which, const std::string& key) { return check_.area(which).trySeek(key); }

    DeliveryCheck& check_;
    App& app_;
    WorkArea& cat_;
};

// Opens all files the tests need and stops with false at the first that fails. The exhibitors and
// the code files get an order for seeking; `cat` is only walked.
bool openEntryFiles(DeliveryCheck& check) {
    App& app = check.app();
    if (!check.open(Delivered::inz) || !check.order(Delivered::inz, 70)) return false;
    if (!check.open(Delivered::cat)) return false;
    WorkArea& cat = check.area(Delivered::cat);
    // Every entry starts as accepted; EntryTests::run later writes the final mark over this one.
    Status marked = cat.goTop();
    while (marked.ok() && !cat.eof()) {
        marked = cat.putText(kEntryMark, kMarkAccepted);
        // Skipping only after a good write keeps a failed status in `marked`, which ends the loop
        // and is reported below.
        if (marked.ok()) marked = cat.skip(1);
    }
    if (!marked.ok()) return check.fail(deliveredFile(Delivered::cat).fileName, marked);
    for (const CodeFile& f : kCodeFiles) {
        if (!check.open(f.which) || !check.order(f.which, f.orderType)) return false;
        if (f.which != Delivered::klas) continue;
        const WorkArea& klas = check.area(Delivered::klas);
        // A deviating or absent field gives one warning for the three together, and the check goes
        // on.
        if (textWidth(klas, "klascd") != 4 || textWidth(klas, "klas") != 20 || textWidth(klas, "klaskort") != 7) {
            if (!check.write(check.line("De velden in het klassenbestand hebben niet de juiste lengte en kunnen "
                                        "onjuiste waarden bevatten!") +
                             check.tabLine("Contact opnemen met Animal Office!") + app.rtf.rtf_regel))
                return check.failReport();
        }
    }
    return true;
}

// Only reports and changes nothing in the breeds. It relies on `ras` having been opened by
// openEntryFiles.
bool checkBreeds(DeliveryCheck& check) {
    App& app = check.app();
    if (!check.write(check.heading("Kooimaten en 7-posties keurkaart (SVP nog invullen voor kooienlijsten en "
                                   "beoordelingskaarten)")))
        return check.failReport();
    WorkArea& ras = check.area(Delivered::ras);
    Status walk = ras.goTop();
    while (walk.ok() && !ras.eof()) {
        const std::string rascd = ras.text("rascd");
        const std::string breed = "Ras " + CHARREM(" ", ras.text("ras"));
        const std::string group = " (" + GROEP(app, Left(rascd, 2), 3) + ")";
        std::string lines;
        if (Empty(ras.text("kooimaat"))) lines += check.line(breed + " heeft geen kooimaat." + group);
        // Asked of group "01" alone, unlike the ear mark, which is tested for "02" as well.
        if (Empty(ras.text("groepcd")) && Left(rascd, 2) == "01")
            lines += check.line(breed + " heeft geen \"groep voor puntenkeuring pelsdieren\" voor de beoordelingskaart." +
                                group);
        // A breed can give two lines, written together; a complete breed writes nothing.
        if (!lines.empty() && !check.write(lines)) return check.failReport();
        walk = ras.skip(1);
    }
    if (!walk.ok()) return check.fail(deliveredFile(Delivered::ras).fileName, walk);
    return true;
}

}  // namespace

// False means that the check could not be completed, not that faults were found: refused entries
// and reported faults still end in true.
bool checkEntries(DeliveryCheck& check) {
    if (!check.write(check.heading("Catalogusbestand"))) return check.failReport();
    if (!openEntryFiles(check)) return false;

    WorkArea& cat = check.area(Delivered::cat);
    EntryTests tests(check);
    std::string report, file;
    int checked = 0;
    Status walk = cat.goTop();
    while (walk.ok() && !cat.eof()) {
        walk = tests.run(report, file);
        // Returned at once with `file`, since the failure may lie in a code file; failures of the
        // walk itself are reported below under the name of `cat`.
        if (!walk.ok()) return check.fail(file, walk);
        check.count(19, "Aantal inschrijvingen gecontroleerd: ", ++checked);
        if (!report.empty() && !check.write(report)) return check.failReport();
        walk = cat.skip(1);
    }
    // Marks and corrections are committed once, after the last entry, and only when the whole walk
    // succeeded; the breeds come after that.
    if (walk.ok()) walk = cat.commit(true);
    if (!walk.ok()) return check.fail(deliveredFile(Delivered::cat).fileName, walk);
    return checkBreeds(check);
}

}  // namespace zandor
