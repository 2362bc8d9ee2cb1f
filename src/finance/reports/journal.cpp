// "Historisch journaal" (GRBdd): the processing report of past posting runs of one daybook,
// made again from the posted mutations. The lines of the daybook in a range of processing
// numbers, per booking document (a booking number within one posting run): its lines, its
// totals and, on a cash or bank daybook, the balance of the daybook's own account before and
// after it; the first opening balance holds the memorial bookings of the whole year on that
// account and the runs before the range. MUT is read in a temporary order by daybook,
// processing number and booking number, and gets its own four orders back however the run ends.
#include "finance/ledger/ledger.hpp"
#include "finance/reports/ledgerreports.hpp"
#include "platform/docs/rtf.hpp"
#include "platform/forms/checks.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tempindex.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

constexpr int kJournalOrderType = 29;  // daybook, processing number, booking number

struct JournalChoice {
    int daybook = 0;
    std::string from;  // processing numbers, five digits
    std::string to;
    bool accountNames = false;
};

bool journalForm(App& app, JournalChoice& choice) {
    InputScreen screen(app, "Historisch journaal", "Financieel");
    screen.prompt(8, 5, "Dagboeknummer", 50);
    screen.prompt(9, 5, "Naam van het dagboek", 33);
    screen.prompt(11, 5, "Vanaf verwerkingsnummer", 50);
    screen.prompt(13, 5, "Tot en met verwerkingsnummer", 50);
    screen.prompt(15, 5, "Omschrijving rekeningnummer vermelden (j/n)", 50);
    screen.status(Session::cTekstZoek);
    const auto daybookShown = [&app](const std::string& typed) {
        return ZOEKINARRAY(app, "aJournaalNaam", std::to_string(static_cast<int>(Val(typed)) + 1), 9, 40, 4);
    };
    Field& daybook = screen.field(8, 60, std::string("0"), "9", Check([daybookShown](Field& f) {
        return (!f.trimmed().empty() && daybookShown(f.trimmed())) || f.refuse("een dagboek van 0 tot en met 9");
    }).onEveryLeave());  // shows the daybook's name
    Field& from = screen.field(11, 60, 0.0, "99999", notNegative());
    Field& to = screen.field(13, 60, 99999.0, "99999", Check([&from](Field& f) {
        return (f.number() >= from.number() && f.number() != 0) ||
               f.refuse("een verwerkingsnummer van " + std::to_string(static_cast<long>(std::max(from.number(), 1.0))) +
                        " tot en met 99999");
    }));
    Field& names = screen.field(15, 60, Session::nee, "!", yesNo());
    screen.alsoPaint([&] { daybookShown(daybook.trimmed()); });
    screen.form().onSearch(screen.form().numberOf(daybook), [&app, &daybook](SearchBy) {
        std::string target = daybook.trimmed();
        if (ZOEKOPINARRAY(app, "aJournaalNaam", "", "", target)) daybook.value() = PADRIGHT(target, 1);
    });
    for (;;) {
        if (!screen.read()) return false;
        if (confirmed(app, Comes::everyTime, "Zijn deze gegevens juist", 1)) break;
    }
    choice.daybook = static_cast<int>(Val(daybook.trimmed()));
    choice.from = StrZero(from.number(), 5);
    choice.to = StrZero(to.number(), 5);
    choice.accountNames = names.trimmed() == Session::ja;
    return true;
}

// MUT in the temporary order for the run; its own four orders back (order 1), the temporary
// index gone and the locks released when the run ends, by whichever way.
class JournalOrder {
public:
    explicit JournalOrder(App& app) : app_(app), mut_(app.db.area(kMutArea)) {}
    ~JournalOrder() {
        Status st = mut_.clearOrders();
        if (st.ok()) st = setShowOrders(app_, mut_, kMutArea, 4);
        if (st.ok()) st = mut_.setOrder(kMutByAccount);
        if (!file_.empty() && FILEEXISTS(file_)) FILEDELETE(file_);
        DBUNLOCKALL(app_);
        reportReadFailure(app_, st);
    }
    JournalOrder(const JournalOrder&) = delete;
    JournalOrder& operator=(const JournalOrder&) = delete;

    Status build() {
        const Result<OrderName> order = INDEXTIJDELIJK(app_, mut_, kJournalOrderType, file_);
        if (!order.ok()) return order.status();
        return mut_.setOrder(order.value());
    }

private:
    App& app_;
    WorkArea& mut_;
    std::string file_;
};

class JournalWriter {
public:
    JournalWriter(App& app, RtfRun& run, const JournalChoice& choice)
        : app_(app), p_(app.rtf), run_(run), c_(choice), mut_(app.db.area(kMutArea)),
          daybook_(std::string(1, static_cast<char>('0' + choice.daybook))),
          contra_(ledger::daybookAccount(choice.daybook)), memorial_(choice.daybook >= 8) {
        label_ = memorial_ ? "debet resp. credit" : "ontvangsten resp. uitgaven";
        name_ = AllTrim(app.show.aJournaalNaam[static_cast<std::size_t>(choice.daybook)]);
    }

    enum class Outcome { written, brokenOff, failed, unreadable };

    // The opening balance of the contra account before the range; MUT left on the first line
    // of the range (or past the daybook). False after a read failure (told).
    bool openingBalance() {
        Status st = mut_.goTop();
        for (; st.ok() && !mut_.eof(); st = mut_.skip(1)) {
            const std::string journaal = mut_.text("JOURNAAL");
            const std::string account = mut_.text("REKNR");
            if (!memorial_ && account == contra_ && (journaal == "8" || journaal == "9")) {
                balance_ += mut_.money("BEDRAG");
                noteOpening_ = true;
            } else if (c_.daybook == 9 && account == "1090" && journaal != "9") {
                noteOpening_ = true;
            }
        }
        Result<bool> found = st.ok() ? mut_.trySeek(daybook_) : Result<bool>(st);
        st = found.status();
        for (; st.ok() && !mut_.eof() && mut_.text("JOURNAAL") == daybook_ && mut_.text("VERWNR") < c_.from;
             st = mut_.skip(1))
            if (mut_.text("REKNR") == contra_) balance_ += mut_.money("BEDRAG");
        reportReadFailure(app_, st);
        return st.ok();
    }

    Outcome write() {
        if (!put(documentHeader(p_, app_.user.r, pageSetup(), true)) || !put(pageHeaderText())) return Outcome::failed;
        RunLines lines(app_);  // it goes with the walk, before the box that closes the run
        lines.hint(Session::cTekstAfbreken);
        RunProgress progress(app_, "printen verwerkingsverslag");
        Status st;
        bool any = false;
        while (st.ok() && inRange()) {
            // One booking document: the lines of one booking number within one posting run.
            const std::string verwnr = mut_.text("VERWNR");
            const std::string stuknr = mut_.text("STUKNR");
            if (!put(documentHeading(stuknr))) return Outcome::failed;
            any = true;
            while (st.ok() && !mut_.eof() && mut_.text("JOURNAAL") == daybook_ && mut_.text("VERWNR") == verwnr &&
                   mut_.text("STUKNR") == stuknr) {
                if (progress.stopRequested()) return Outcome::brokenOff;
                progress.line([&] { return "Verwerking: " + verwnr + "    Boekingstuk: " + stuknr; });
                if (!(memorial_ && mut_.text("REKNR") == contra_) && !put(line())) return Outcome::failed;
                st = mut_.skip(1);
            }
            if (st.ok() && !put(documentClosing())) return Outcome::failed;
        }
        if (!st.ok()) {
            reportReadFailure(app_, st);
            return Outcome::unreadable;
        }
        std::string end;
        if (any)
            end = p_.rtf_regel + paragraphFormat(totalColumns()) +
                  piece({"", "Totaal generaal " + label_, amount(total_.debit), amount(total_.credit)});
        if (!put(end + p_.rtf_enddoc)) return Outcome::failed;
        return Outcome::written;
    }

private:
    bool put(const std::string& text) { return run_.RTFWRITE(text); }

    bool inRange() const {
        return !mut_.eof() && mut_.text("JOURNAAL") == daybook_ && mut_.text("VERWNR") <= c_.to;
    }

    static std::string amount(Money m) { return AllTrim(ESTR(m, 13, 2)); }
    static std::string balance(Money m) { return AllTrim(ESTR(m, 14, 2)); }

    static std::string pageSetup() {
        return pageSetupString({.marginLeft = 1134, .marginRight = 567, .marginTop = 567, .marginBottom = 567,
                                .footnotes = false});
    }
    static ParagraphFormat columns() {
        return {.tabs = {leftTab(851), leftTab(1418), rightTab(5387), rightTab(6521), leftTab(6562), leftTab(6804),
                         leftTab(7371)}};
    }

    // A total: its text from the description column on, its amounts under Debet and Credit.
    static ParagraphFormat totalColumns() { return {.tabs = {leftTab(1418), rightTab(5387), rightTab(6521)}}; }

    std::string piece(const std::vector<std::string>& cells) const {
        return p_.rtf_begin + RTFOPMAAK("16NNNN") + tabbed(p_, cells) + p_.rtf_eind;
    }

    std::string pageHeaderText() const {
        const ShowSettings& s = app_.show;
        std::string text = paragraphFormat({.tabs = {leftTab(1700)}}) +
                           paragraphOf(p_, "26JJNN", "Verwerkingsverslag " + showNameWithYear(s)) +
                           paragraphOf(p_, "15NNNN", "Boekjaar: " + s.mm_cShowJaar + " / " + name_ + " (" +
                                                         AllTrim(FINJOURNAAL(app_, daybook_)) + ") / Nummer: " +
                                                         c_.from + " t/m " + c_.to);
        if (!memorial_)
            text += paragraphOf(p_, "15NNNN", "Info *: kas- en bankmutaties (alleen deze worden in de telling opgenomen)");
        if (noteOpening_)
            text += paragraphOf(p_, "15NNNN", "Alle boekingen beginbalans en overige memoriaalboekingen van geheel " +
                                                  s.mm_cShowJaar + " zijn verwerkt in het 1e beginsaldo");
        text += paragraphFormat(columns()) + p_.rtf_begin + RTFOPMAAK("16JNNN") +
                tabbed(p_, {"Datum", "Reknr", "Omschrijving", "Debet", "Credit", "",
                            std::string("Info Btw/inzender") + (c_.accountNames ? "/Rekening" : "")}) +
                p_.rtf_eind + paragraphOf(p_, "16", " ");
        return pageHeader(text);
    }

    std::string documentHeading(const std::string& stuknr) const {
        return p_.rtf_begin + RTFOPMAAK("16JNNN") + RTFCONVERT("Boekingstuk: " + stuknr + " " + name_) + p_.rtf_eindkp +
               paragraphFormat(columns());
    }

    // A line, with its account's name on a line of its own when the info column holds VAT or
    // an exhibitor.
    std::string line() {
        const Money bedrag = mut_.money("BEDRAG");
        const bool counted = memorial_ || mut_.text("REKNR") == contra_;
        if (counted) document_.add(bedrag);
        const std::string shown = amount(bedrag.isNegative() ? -bedrag : bedrag);
        std::vector<std::string> cells = {DTOC(mut_.date("DATUM")), mut_.text("REKNR"), AllTrim(mut_.text("OMSCHR")),
                                          bedrag.isNegative() ? "" : shown, bedrag.isNegative() ? shown : "",
                                          !memorial_ && counted ? "*" : ""};
        bool nameDue = c_.accountNames;
        const std::string vatCode = mut_.text("BTWCD");
        if (!mut_.money("BTWBEDRAG").isZero() || !AllTrim(vatCode).empty()) {
            cells.push_back(AllTrim(vatCode) + " " + AllTrim(BTWCODETEKST(app_, vatCode)));  // one text under Info
        } else if (!AllTrim(mut_.text("INZCD")).empty()) {
            cells.push_back(AllTrim(mut_.text("INZCD")) + " " + AllTrim(ledgerreports::exhibitorName(app_, mut_)));
        } else if (nameDue) {
            cells.push_back(AllTrim(ledgerreports::accountName(app_, mut_)));
            nameDue = false;
        }
        std::string text = piece(cells);
        if (nameDue)
            text += p_.rtf_begin + RTFOPMAAK("16NNNN") + Replicate(p_.rtf_tab, 6) +
                    RTFCONVERT(AllTrim(ledgerreports::accountName(app_, mut_))) + p_.rtf_eind;
        return text;
    }

    std::string documentClosing() {
        std::string text = paragraphFormat({.tabs = {leftTab(4394), rightTab(5407, TabLeader::hyphens), leftTab(5528),
                                                     rightTab(6541, TabLeader::hyphens)}}) +
                           p_.rtf_begin + RTFOPMAAK("16NNNN") + Replicate(p_.rtf_tab, 4) + p_.rtf_eind +
                           paragraphFormat(totalColumns()) +
                           piece({"", "Totaal " + label_, amount(document_.debit), amount(document_.credit)});
        if (!memorial_)
            text += paragraphFormat({.tabs = {rightTab(2410)}}) + piece({"Beginsaldo:", balance(balance_)});
        total_.debit += document_.debit;
        total_.credit += document_.credit;
        balance_ += document_.balance();
        document_ = {};
        if (!memorial_) text += piece({"Eindsaldo: ", balance(balance_)});
        return text + p_.rtf_regel;
    }

    App& app_;
    const RtfPieces& p_;
    RtfRun& run_;
    const JournalChoice& c_;
    WorkArea& mut_;
    std::string daybook_;
    std::string contra_;
    bool memorial_;
    std::string label_;
    std::string name_;
    bool noteOpening_ = false;
    Money balance_;
    ledgerreports::DebitCredit document_;
    ledgerreports::DebitCredit total_;
};

}  // namespace

void GRBdd(App& app) {
    WorkArea& mut = app.db.area(kMutArea);
    if (const Status st = mut.setOrder(kMutByAccount); !st.ok()) return reportReadFailure(app, st);
    JournalChoice choice;
    if (!journalForm(app, choice)) return;
    RtfRun run;
    run.cBestand = "GRB Historisch journaal van dagboek " + std::to_string(choice.daybook);
    if (!PREPAIRPRINTTOFILE(app, run)) return;
    // Asked all: the mutations held from their first read, the order and the opening balance,
    // to the journal's last line. Every way out that writes nothing drops the document.
    if (!holdForPrint(app, mut, 3)) return;  // LOCKFILE told why
    JournalOrder order(app);  // from here MUT gets its orders back on every path
    statusLine(app, Session::cTekstMoment);
    if (const Status st = order.build(); !st.ok()) return reportReadFailure(app, st);
    JournalWriter writer(app, run, choice);
    if (!writer.openingBalance()) return;
    switch (writer.write()) {
        case JournalWriter::Outcome::written: finishDocument(app, run); break;
        case JournalWriter::Outcome::brokenOff: finishBrokenOff(app, run, "het journaal"); break;
        case JournalWriter::Outcome::failed: FCLOSE(app, run); break;  // not made: told
        case JournalWriter::Outcome::unreadable: run.abandon(); break;
    }
}

}  // namespace zandor
