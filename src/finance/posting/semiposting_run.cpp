// Semi-posting the lines of the ten daybooks into the copies of "Na boeken": each valid line
// becomes the mutations that posting would write (postingcore.hpp), marked with "* " before the
// description, with the balances of the REK copy and the payments of the FIN copy following.
// The daybooks are opened exclusively one at a time, so that nobody changes a daybook while it
// is read, and only read: nothing is written into them or into the show's FIN, REK and MUT.
#include <cstddef>
#include <optional>
#include <vector>

#include "finance/bookings/bookings.hpp"
#include "finance/ledger/ledger.hpp"
#include "finance/posting/postingcore.hpp"
#include "finance/posting/semiposting.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/errorlog.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor::semipost {

namespace {

// The rejected lines a message names one by one; the rest are counted.
constexpr std::size_t kNamedRejections = 5;

void daybookStatus(App& app, int d, const std::string& text) {
    app.con.screen().say(8 + d, 3, PADRIGHT(text, 77));
}

void semiPostBanner(RunLines& busy, const std::string& text) {
    busy.banner(text);
    busy.hint(Session::cTekstAfbreken);
}

// The daybook open for the moment: closed when it goes, by whichever way (only read).
class OpenDaybook {
public:
    explicit OpenDaybook(App& app, int d) : app_(app), area_(ledger::daybookTable(d)) {}
    ~OpenDaybook() { app_.db.closeQuietly(area_); }
    OpenDaybook(const OpenDaybook&) = delete;
    OpenDaybook& operator=(const OpenDaybook&) = delete;
    bool open() { return useShowTable(app_, area_, true, 5, 1, booking::kDaybookAlias); }
    WorkArea& area() { return app_.db.area(area_); }

private:
    App& app_;
    int area_;
};

// The lines of a daybook with their sum; nullopt after a break-off or a failed read (told).
std::optional<std::vector<booking::BookingLine>> readDaybookLines(App& app, WorkArea& daybook, Money& total,
                                                                  RunProgress& progress) {
    std::vector<booking::BookingLine> lines;
    Status st = daybook.goTop();
    for (; st.ok() && !daybook.eof(); st = daybook.skip()) {
        if (progress.stopRequested()) return std::nullopt;
        lines.push_back(booking::BookingLine::read(daybook));
        total += lines.back().bedrag;
    }
    if (!st.ok()) {
        reportReadFailure(app, st);
        return std::nullopt;
    }
    return lines;
}

void tellRejectedLines(App& app, const std::vector<std::string>& reasons) {
    const std::string& lf = Session::cLineFeed;
    std::string text = std::to_string(reasons.size()) + " regel(s) kunnen wegens fouten niet worden verwerkt.";
    for (std::size_t i = 0; i < reasons.size() && i < kNamedRejections; ++i) text += lf + reasons[i];
    if (reasons.size() > kNamedRejections)
        text += lf + "en nog " + std::to_string(reasons.size() - kNamedRejections) + " regel(s)";
    MEDEDELING(app, Comes::sometimes, text, "Fout");  // only for lines with faults
}

// `what` ("De semiverwerking van dagboek 3") stopped on a copy that could not be written.
void tellCopyNotWritten(App& app, const std::string& what, const Status& cause) {
    tellFault(app, cause.withOutcome("De bestanden van de show en de dagboeken zijn niet gewijzigd."),
              Situation::doing(what + " is afgebroken: het kopiebestand kon niet worden bijgewerkt."));
}

// GRBvVerwerken: the lines of daybook d checked, then the valid ones semi-posted under
// `number`. `written` tells whether any mutation was written; `warned` is set when lines with
// faults were told. False after a break-off or a failure (told).
bool semiPostLines(App& app, int d, const std::vector<booking::BookingLine>& lines, const std::string& number,
                   RunProgress& progress, RunLines& busy, bool& written, bool& warned) {
    semiPostBanner(busy, "*** Bezig met voorbereiden van de verwerking ***");
    daybookStatus(app, d, "Dagboek " + std::to_string(d) + " bezig ...");
    std::vector<bool> valid(lines.size(), false);
    std::vector<std::string> reasons;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (progress.stopRequested()) return false;
        const Result<posting::LineFault> fault = posting::checkLine(app, lines[i]);
        if (!fault.ok()) {
            reportReadFailure(app, fault.status());
            return false;
        }
        valid[i] = fault.value() == posting::LineFault::none;
        if (!valid[i])
            reasons.push_back("Stuk " + AllTrim(lines[i].stuknr) + ", " + AllTrim(lines[i].omschr) + ": " +
                              posting::lineFaultText(fault.value(), lines[i]));
    }
    if (!reasons.empty()) {
        tellRejectedLines(app, reasons);
        warned = true;
    }

    semiPostBanner(busy, "*** Bezig met verwerken ***");
    const std::string count = std::to_string(lines.size() - reasons.size());
    int done = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!valid[i]) continue;
        ++done;
        progress.line([&] { return "Bezig met regel " + std::to_string(done) + " van " + count; });
        if (progress.stopRequested()) return false;
        const Status applied = posting::applyLineMutations(app, posting::lineMutations(lines[i], d, number, true));
        if (!applied.ok()) {
            tellCopyNotWritten(app, "De semiverwerking van dagboek " + std::to_string(d), applied);
            return false;
        }
        written = true;
    }
    daybookStatus(app, d, "Dagboek " + std::to_string(d) + " is verwerkt");
    app.con.screen().say(21, 0, Space(80));
    app.con.screen().say(24, 0, Space(80));
    return true;
}

// Daybook d from its opening to its closing; `highest` is the highest processing number in
// the MUT copy, raised when the daybook wrote mutations; `warned` is set when a warning was told.
bool semiPostDaybook(App& app, int d, long& highest, RunProgress& progress, RunLines& busy, bool& warned) {
    if (progress.stopRequested()) return false;
    OpenDaybook daybook(app, d);
    if (!daybook.open()) return false;  // told, naming the daybook

    WorkArea& rek = app.db.area(kRekArea);
    const Result<bool> contra = rek.trySeek(ledger::daybookAccount(d));
    if (!contra.ok()) {
        reportReadFailure(app, contra.status());
        return false;
    }
    if (!contra.value()) {
        MEDEDELING(app, Comes::sometimes, booking::missingContraText(d));  // a check that failed
        return false;
    }
    const Money begin = rek.money("BEDRAGLJ");
    // A number given twice harms nothing here: the copies are thrown away.
    const std::string number =
        posting::nextProcessingNumber(highest).value_or(posting::processingNumberText(posting::kLastProcessingNumber));

    Money total;
    const auto lines = readDaybookLines(app, daybook.area(), total, progress);
    if (!lines) return false;
    if (booking::isMemorial(d) && !booking::memorialBalanced(begin, total)) {
        warned = true;
        MEDEDELING(app, Comes::sometimes,
                   "Het dagboek " + std::to_string(d) +
                       " (type memoriaal) loopt niet op nul. Deze eerst met aanvullende boeking op nul stellen. "
                       "Het saldo bedraagt " + VALUTA(1) + " " + AllTrim(ESTR(begin + total, 13, 2)),
                   "Attentie");  // a check that failed
    }
    if (lines->empty()) {
        daybookStatus(app, d, "Dagboek " + std::to_string(d) + " geen mutaties");
        return true;
    }
    bool written = false;
    if (!semiPostLines(app, d, *lines, number, progress, busy, written, warned)) return false;
    if (written) highest = static_cast<long>(Val(number));
    return true;
}

}  // namespace

bool semiPostDaybooks(App& app, bool& warned) {
    RunLines busy(app);  // the banner and hint go with the run, before the box after it
    RunProgress progress(app, "semiverwerking");
    WorkArea& rek = app.db.area(kRekArea);
    if (const Status st = posting::ensureVatAccounts(app, rek); !st.ok()) {
        tellCopyNotWritten(app, "Het aanmaken van de btw-rekeningen", st);
        return false;
    }
    Result<long> highest = posting::highestProcessingNumber(app.db.area(kMutArea));
    if (!highest.ok()) {
        reportReadFailure(app, highest.status());
        return false;
    }
    long current = highest.value();
    for (int d = 0; d < ledger::kDaybooks; ++d) {
        if (semiPostDaybook(app, d, current, progress, busy, warned)) continue;
        if (progress.stopped()) tellSemiPostBrokenOff(app);  // the daybook it read is closed again
        return false;
    }
    return true;
}

void tellSemiPostBrokenOff(App& app) {
    tellBrokenOff(app, "De voorbereiding is niet afgemaakt: de kopiebestanden gaan weg, de bestanden van de show zijn "
                       "alleen gelezen. Kies het opnieuw om de overzichten na boeken te maken.");
}

}  // namespace zandor::semipost
