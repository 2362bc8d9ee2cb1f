// The check of the delivered exhibitors: empty records removed, defaults filled in, codes
// right-aligned, then in code order the tests of code, address, breeder numbers, bank, mail
// and telephone, with their corrections, report lines and the two marks for the import.
#include <string>

#include "import/checkrun.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/validators.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

// The name comes from these five fields alone: a record holding just an e-mail address or
// telephone number still counts as empty and goes.
bool exhibitorIsEmpty(const WorkArea& inz) {
    for (const char* f : {"inzcd", "naam", "adres", "postcd", "plaats"})
        if (!Empty(inz.text(f))) return false;
    return true;
}

bool holdsDigit(std::string_view s) { return s.find_first_of("0123456789") != std::string_view::npos; }
// An empty string passes, since no character in it breaks the rule. Callers that must tell empty
// from numeric test for empty themselves, as the address test does.
bool onlyDigits(std::string_view s) { return s.find_first_not_of("1234567890") == std::string_view::npos; }

// The first pass: empty records marked deleted, the code right-aligned, the defaults.
Status cleanExhibitor(WorkArea& inz) {
    // A record marked deleted still runs through the writes below; it leaves the file only at the
    // pack that follows this pass.
    if (exhibitorIsEmpty(inz)) {
        if (Status s = inz.deleteRecord(); !s.ok()) return s;
    }
    // Right-aligned codes sort as numbers although they are text: "  9" comes before " 10", where
    // left-aligned "10" would come before "9".
    if (Status s = inz.putText("inzcd", JUSTRIGHT(inz.text("inzcd"))); !s.ok()) return s;
    for (const char* f : {"jeugd", "prininz", "avg_tt", "incmacht"}) {
        if (!Empty(inz.text(f))) continue;
        if (Status s = inz.putText(f, Session::nee); !s.ok()) return s;
    }
    // Unlike the four fields above, an empty catbon becomes "0" and not the no-value of the
    // session.
    if (Empty(inz.text("catbon"))) return inz.putText("catbon", "0");
    return Status();
}

// One exhibitor's tests in code order: its report lines and marks, the corrections written.
class ExhibitorTests {
public:
    ExhibitorTests(DeliveryCheck& check, WorkArea& inz) : check_(check), inz_(inz) {}

    // Runs the tests on the current record; `previous` is the trimmed code before it.
    Status run(std::string& previous, std::string& report) {
        // The caller reuses one string for all records, so the lines of the previous exhibitor are
        // dropped first. Both marks start as accepted and the tests only ever lower them; nothing
        // further down sets a mark back.
        report.clear();
        std::string exhibitorMark(kMarkAccepted), feeMark(kMarkAccepted);
        const std::string code = AllTrim(inz_.text("inzcd"));
        const std::string shown = JUSTLEFT(inz_.text("inzcd"));
        const std::string name = AllTrim(inz_.text("naam"));
        const std::string town = AllTrim(inz_.text("plaats"));
        const std::string who = shown + " " + name;
        const auto add = [&](const std::string& text) { report += check_.line(text); };
        const auto again = [&] { report += check_.tabLine("In Animal Office oplossen en opnieuw importeren."); };
        // Refuses the exhibitor and the fee together. A missing fee lowers only the fee mark and
        // therefore doesn't use this.
        const auto refuse = [&] { exhibitorMark = feeMark = std::string(kMarkRefused); };
        const auto notImported = [&] {
            report += check_.tabLine("Deze wordt NIET geïmporteerd. De inschrijvingen van deze inzenderscode "_cp
                                     "zijn niet aan juiste inzender gekoppeld.");
            again();
        };

        if (code.empty()) {
            add("Inzender " + name + " te " + town + " heeft geen inzenderscode");
            refuse();
        }
        // Compares with the record just before, so equal codes must be neighbours, which the order
        // built by the caller provides. Of two records with code 12 the first keeps its marks and
        // the second is refused.
        if (code == previous) {
            add(shown + " " + name + " te " + town + " heeft een dubbele inzenderscode");
            notImported();
            refuse();
        }
        // An empty code passes onlyDigits, so it isn't also reported as invalid here. A code such
        // as "12A" is reported and loses both marks.
        if (!onlyDigits(code)) {
            add(shown + " " + name + " te " + town + " heeft een ongeldige inzenderscode");
            notImported();
            refuse();
        }
        // Set only after the duplicate test, or each record would match itself. Refused codes are
        // remembered as well, so a third equal code is also found.
        previous = code;
        // Only a report line: the code is left as it is and both marks stay unchanged.
        if (Left(code, 1) == "0") add(who + " Inzendnummer begint met 0, herstel fokkersnummer in Animal Office!");
        // An exhibitor without entry fee can still be imported: only the fee mark is refused.
        if (inz_.money("totaal") == Money()) {
            add(who + " heeft geen inschrijgeld.");
            feeMark = std::string(kMarkRefused);
        }
        // Stops at the first empty field, because the line covers all four; an exhibitor with
        // three empty fields gets it once.
        for (const char* f : {"naam", "adres", "postcd", "plaats"}) {
            if (!Empty(inz_.text(f))) continue;
            add(who + " Bij deze inzender is geen naam of adres of postcode of woonplaats ingevuld.");
            break;
        }
        const std::string adres = AllTrim(inz_.text("adres"));
        // "12" is reported as a house number without street, "Dorpsstraat" as lacking a house
        // number. An empty address takes the second branch, so it gets that line besides the one
        // about empty fields.
        if (!adres.empty() && onlyDigits(adres)) {
            add(who + " Adres bevat alleen huisnummer (geen straatnaam).");
        } else if (!holdsDigit(adres)) {
            add(who + " Adres bevat geen huisnummer.");
        }
        if (adres.find(',') != std::string::npos) add(who + " Adres bevat een overbodige komma.");

        const std::string land = AllTrim(inz_.text("land"));
        const std::string postcd = AllTrim(inz_.text("postcd"));
        // Only a postcode starting with a digit gets a country prefix: "1000" with land BE becomes
        // "B-1000". That result starts with a letter, so a repeated check doesn't prefix it again.
        const bool postcodeDigit = !postcd.empty() && postcd[0] >= '0' && postcd[0] <= '9';
        if (postcodeDigit && (land == "BE" || land == "DE")) {
            if (Status s = put("postcd", (land == "BE" ? "B-" : "D-") + postcd); !s.ok()) return s;
        }
        for (const char* f : {"bondsnr1", "bondsnr2"}) {
            const std::string number = AllTrim(inz_.text(f));
            // A leading zero is replaced by the letter O, with up to nine characters after it
            // kept: "0123" becomes "O123". Fields of seven characters or fewer are left alone, as
            // is a field the table doesn't have, whose width counts as 0.
            if (fieldWidth(f) > 7 && Left(number, 1) == "0") {
                if (Status s = put(f, "O" + SubStr(number, 2, 9)); !s.ok()) return s;
            }
        }
        // One filled breeder number is enough to skip this. With both empty, any land other than
        // NL gets BTL in both fields, while NL gets only a report line.
        if (Empty(inz_.text("bondsnr1")) && Empty(inz_.text("bondsnr2"))) {
            if (land != "NL") {
                add(who + " Buitenlander zonder fokkersnummer, BTL ingevuld.");
                if (Status s = put("bondsnr1", "BTL"); !s.ok()) return s;
                if (Status s = put("bondsnr2", "BTL"); !s.ok()) return s;
            } else {
                add(who + " Geen fokkersnummer KLN en NBS ingevuld.");
            }
        }
        for (int kind : {1, 2}) {
            // Reads the fields again instead of using earlier copies, so the validator judges the
            // numbers after the O correction and the BTL filling. Kind 1 goes with bondsnr1 and
            // kind 2 with bondsnr2. A fault is reported without touching the marks.
            const std::string fault = GOEDFOKKERSNUMMERZM(inz_.text(kind == 1 ? "bondsnr1" : "bondsnr2"), kind);
            if (fault.empty()) continue;
            add(who + " " + fault);
            again();
        }
        if (bankNumberFault(inz_.text("bgnr")).has_value()) add(who + " Fout banknummer ingevuld.");
        // The home country is stored as an empty land. The tests above work with the local copy,
        // which still says NL.
        if (land == "NL") {
            if (Status s = put("land", ""); !s.ok()) return s;
        }
        const std::string email = AllTrim(inz_.text("email"));
        const bool mailRight = GOODMAILNOMESSAGE(email);
        if (!mailRight) add(who + " E-mailadres is fout.");
        // The test for an empty address stands apart, so mailing is switched off without one
        // whatever the mail validator makes of an empty string.
        if (AllTrim(inz_.text("mailjn")) == Session::ja && (email.empty() || !mailRight)) {
            add(who + " Mailen afhaalkaart op nee gezet wegens ontbrekend of fout mailadres.");
            if (Status s = put("mailjn", Session::nee); !s.ok()) return s;
        }
        for (const char* f : {"telefoon", "mobiel"}) {
            const std::string number = AllTrim(inz_.text(f));
            const bool leading = Left(number, 1) == "0" || Left(number, 1) == "+";
            std::string now = number;
            // "612345678" becomes "0612345678"; numbers over 12 characters stay as they are. An
            // empty number briefly becomes "0" and is emptied again by the next line, so nothing
            // is written for it. A field holding just "0" is cleared.
            if (!leading && number.size() <= 12) now = "0" + number;
            if (now == "0") now.clear();
            if (now != number) {
                if (Status s = put(f, now); !s.ok()) return s;
            }
        }
        // The marks are written last, when all tests have had their say. A failed correction
        // returns earlier and leaves them unwritten.
        if (Status s = put(kExhibitorMark, exhibitorMark); !s.ok()) return s;
        return put(kFeeMark, feeMark);
    }

private:
    Status put(std::string_view field, const std::string& value) { return inz_.putText(field, value); }
    int fieldWidth(std::string_view field) const {
        // fieldPos counts from 1 and gives 0 for an unknown field, hence the test and the minus
        // one for the structure list.
        const int pos = inz_.fieldPos(field);
        return pos == 0 ? 0 : inz_.structure()[static_cast<std::size_t>(pos - 1)].length;
    }

    DeliveryCheck& check_;
    WorkArea& inz_;
};

}  // namespace

bool checkExhibitors(DeliveryCheck& check) {
    App& app = check.app();
    const std::string file = deliveredFile(Delivered::inz).fileName;
    check.step("Bezig met controleren inzendersbestand");
    if (!check.open(Delivered::inz)) return false;
    WorkArea& inz = check.area(Delivered::inz);

    Status walk = inz.goTop();
    // The status steers the loop: the first failed write or skip ends it, and the steps after it
    // are passed over until the failure is told.
    while (walk.ok() && !inz.eof()) {
        walk = cleanExhibitor(inz);
        if (walk.ok()) walk = inz.skip(1);
    }
    // The pack comes before the order is built, so the order covers just the remaining records
    // with their aligned codes.
    if (walk.ok()) walk = inz.pack();
    if (!walk.ok()) return check.fail(file, walk);
    if (!check.order(Delivered::inz, 70)) return false;

    ExhibitorTests tests(check, inz);
    // A start value that isn't empty, so a first record without a code isn't taken for a
    // duplicate.
    std::string previous = "~";
    std::string report;
    int checked = 0;
    walk = inz.goTop();
    while (walk.ok() && !inz.eof()) {
        walk = tests.run(previous, report);
        if (!walk.ok()) break;
        check.count(18, "Aantal inzenders gecontroleerd     : ", ++checked);
        // A failed report write ends through failReport, a table failure through fail; each closes
        // the tables and tells the user once.
        if (!report.empty() && !check.write(report)) return check.failReport();
        walk = inz.skip(1);
    }
    if (walk.ok()) walk = inz.commit(true);
    if (!walk.ok()) return check.fail(file, walk);
    // Telephone corrections get no line per exhibitor, so this closing remark is written in every
    // report, whether or not a number was changed.
    const RtfPieces& p = app.rtf;
    if (!check.write(p.rtf_regel + p.rtf_begin + RTFOPMAAK(app.user.r.r_TekstSmall) +
                     "Naast genoemde zaken zijn ook telefoonnummers aangepast die niet met een 0 of een + "
                     "beginnen." + p.rtf_eind))
        return check.failReport();
    // The status of this close counts: a failure here still ends the run, where the failure paths
    // close quietly because they already have a fault to tell.
    const Status closed = app.db.closeAll();
    if (!closed.ok()) return check.fail(file, closed);
    return true;
}

}  // namespace zandor
