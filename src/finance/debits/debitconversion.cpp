// The exchange of old bank numbers with an IBAN conversion service: the export writes the code
// and bank number of every member to a CSV file for the service; the import reads the
// service's answer (code, old number, IBAN, BIC) from the user's document folder and puts the
// IBAN and BIC on every member whose bank number is still the old number of his row. The
// import checks every IBAN and BIC it would write before anything is written, writes them in
// one journaled run under a lock of the whole members table, and leaves the answer rows in the
// work table "import.dbf" for the user to review: "Ja" where the row was put on the member,
// "Nee" where the member's bank number is not the row's old number.
#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <vector>

#include "finance/contributions/contributions.hpp"
#include "finance/debits/debitmanage_shared.hpp"
#include "finance/debits/debitscreens.hpp"
#include "platform/docs/file_names.hpp"
#include "platform/forms/form.hpp"
#include "platform/text/chartools.hpp"
#include "platform/zandor/app/errorlog.hpp"
#include "platform/zandor/documents/exporttable.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices_guards.hpp"
#include "platform/zandor/tablekit/validators.hpp"
#include "platform/zandor/zandor.hpp"
#include "platform/zandor/documents/progress.hpp"

namespace zandor {

namespace {

// The widths the answer's values are cut to: the member code, the old number as exported,
// the IBAN (as wide as the members' bank account) and the BIC.
constexpr std::size_t kAnswerCodeWidth = 5;
constexpr std::size_t kAnswerOldWidth = 18;
constexpr std::size_t kAnswerIbanWidth = 22;
constexpr std::size_t kAnswerBicWidth = 11;
constexpr std::size_t kAnswerMarkWidth = 11;

// The work table of the answer rows, in the order of the answer's values; `VERWERKT` gets
// the processed mark.
const std::vector<FieldDef>& workTableFields() {
    static const std::vector<FieldDef> fields = {{"INZCD", 'C', kAnswerCodeWidth},
                                                 {"BGNROUD", 'C', kAnswerOldWidth},
                                                 {"BGNR", 'C', kAnswerIbanWidth},
                                                 {"BIC", 'C', kAnswerBicWidth},
                                                 {"VERWERKT", 'C', kAnswerMarkWidth}};
    return fields;
}

// Calls `each` for every member (deleted ones hidden) in code order; the first failure of a
// read or of `each` ends the walk. The members table's view is put back afterwards.
Status walkMembersByCode(App& app, const std::function<Status(WorkArea&)>& each) {
    WorkArea& inz = app.db.area(kInzArea);
    KeepView keep(inz);
    Status st = inz.setOrder(kInzByCode);
    for (st = st.ok() ? inz.goTop() : st; st.ok() && !inz.eof(); st = inz.skip(1))
        if (!(st = each(inz)).ok()) break;
    return st;
}

struct AnswerRow {
    int line = 0;         // line number in the file, from 1
    std::string code;     // as INZ stores it: right-aligned in 5
    std::string oldNumber;
    std::string iban;
    std::string bic;
    std::string mark;     // the fifth value, as read: normally empty
};

// One value of a line: without blanks at either end and without the quotes around it, cut
// to its width.
std::string answerValue(std::string_view raw, std::size_t width) {
    std::string v = AllTrim(std::string(raw));
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = AllTrim(v.substr(1, v.size() - 2));
    return v.substr(0, std::min(width, v.size()));
}

// The rows of the answer file: one a line, the values separated by ";", "," or a tab (the
// first of them the line holds); empty lines are passed over.
std::vector<AnswerRow> answerRows(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // a UTF-8 mark at the start
    std::vector<AnswerRow> rows;
    int lineNo = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (AllTrim(std::string(line)).empty()) continue;
        const std::size_t at = line.find_first_of(";,\t");
        const char separator = at == std::string_view::npos ? ';' : line[at];
        std::vector<std::string_view> values;
        for (std::size_t from = 0;;) {
            const std::size_t next = line.find(separator, from);
            values.push_back(line.substr(from, next == std::string_view::npos ? std::string_view::npos : next - from));
            if (next == std::string_view::npos) break;
            from = next + 1;
        }
        values.resize(std::max<std::size_t>(values.size(), 5));
        AnswerRow row;
        row.line = lineNo;
        row.code = JUSTRIGHT(PadR(answerValue(values[0], kAnswerCodeWidth), kAnswerCodeWidth));
        row.oldNumber = answerValue(values[1], kAnswerOldWidth);
        row.iban = answerValue(values[2], kAnswerIbanWidth);
        row.bic = answerValue(values[3], kAnswerBicWidth);
        row.mark = answerValue(values[4], kAnswerMarkWidth);
        rows.push_back(std::move(row));
    }
    return rows;
}

// The whole answer file, or why it could not be read.
Result<std::string> readAnswerFile(App& app, const std::string& path) {
    FileIo& io = app.db.io();
    Result<FileHandle> opened = io.open(path, false, false);
    if (!opened) return opened.status();
    const FileHandle h = opened.value();
    std::string text;
    Result<std::uint64_t> size = io.size(h);
    Status st = size.status();
    if (st.ok()) {
        text.resize(static_cast<std::size_t>(size.value()));
        Result<std::size_t> got = io.read(h, 0, text.data(), text.size());
        st = got.status();
        if (st.ok()) text.resize(got.value());
    }
    io.close(h);
    if (!st.ok()) return st;
    return text;
}

// What is wrong with the IBAN and BIC a row would put on a member, or nothing.
std::optional<std::string> answerRowFault(const AnswerRow& row) {
    const std::string iban = bankNumberCompact(row.iban);
    if (iban.size() < 2 || !std::isalpha(static_cast<unsigned char>(iban[0])) ||
        !std::isalpha(static_cast<unsigned char>(iban[1])))
        return "\"" + row.iban + "\" is geen IBAN-nummer (een IBAN begint met de landcode, zoals NL).";
    if (const std::optional<BankFault> fault = bankNumberFault(iban)) return "IBAN " + iban + ": " + bankFaultText(*fault);
    if (!row.bic.empty() && !bicFormRight(row.bic)) return "BIC \"" + row.bic + "\": " + bicFaultText();
    return std::nullopt;
}

// The rows the import uses: the first row of each member code, by its place in the file.
std::map<std::string, std::size_t> firstRowPerCode(const std::vector<AnswerRow>& rows) {
    std::map<std::string, std::size_t> first;
    for (std::size_t i = 0; i < rows.size(); ++i) first.emplace(rows[i].code, i);
    return first;
}

// The place of the row for the member INZ stands on, when he has a bank number and a row has
// his code.
std::optional<std::size_t> answerFor(const std::map<std::string, std::size_t>& rows, const WorkArea& inz) {
    if (AllTrim(inz.text("BGNR")).empty()) return std::nullopt;
    const auto found = rows.find(inz.text("INZCD"));
    if (found == rows.end()) return std::nullopt;
    return found->second;
}

// The answer rows with their marks into the work table, one record a row in the file's order.
Status fillWorkTable(WorkArea& out, const std::vector<AnswerRow>& rows, const std::vector<std::string>& marks) {
    Status st;
    for (std::size_t i = 0; st.ok() && i < rows.size(); ++i) {
        const AnswerRow& row = rows[i];
        st = out.appendBlank();
        if (st.ok()) st = out.putText("INZCD", row.code);
        if (st.ok()) st = out.putText("BGNROUD", row.oldNumber);
        if (st.ok()) st = out.putText("BGNR", row.iban);
        if (st.ok()) st = out.putText("BIC", row.bic);
        if (st.ok()) st = out.putText("VERWERKT", marks[i].empty() ? row.mark : marks[i]);
    }
    return st;
}

bool oldNumberMatches(const AnswerRow& row, const WorkArea& inz) {
    return AllTrim(inz.text("BGNR")) == AllTrim(row.oldNumber);
}

// The typed name of the answer file: one plain file name, which the document folder holds.
bool answerFileNameRight(App& app, Field& f) {
    const std::string typed = AllTrim(f.text());
    if (typed.empty() || plainFileName(typed) != typed || typed.find("..") != std::string::npos)
        return f.refuse("Alleen een bestandsnaam (zoals Import.csv), zonder map en zonder \"..\"");
    if (!FILEEXISTS(pathInFolder(app.user.m_map_tekst, typed))) return f.refuse("Bestand is niet aanwezig.");
    return true;
}

// The name of the answer file, asked on the import screen; nothing after Esc.
std::optional<std::string> askAnswerFile(App& app) {
    Form form(app.con);
    form.paintScreen = [&app](int) {
        BEELDSCHERM(app, "Import SEPA banknummers", "Incasso");
        Screen& screen = app.con.screen();
        screen.say(5, 5, "Hier wordt het geconverteerde exportbestand met Ibannummers ingelezen");
        screen.say(6, 5, "en de bank- en BIC nummers worden bij de betreffende inzenders gezet.");
        screen.say(7, 5, "Er wordt ook een bestand import.dbf aangemaakt.");
        screen.say(8, 5, "Maak eerst een backup.");
        screen.say(10, 5, "Het importbestand moet staan in de map:");
        sayFolder(app, 11, 5, app.user.m_map_tekst, 74, 2);  // the whole folder, over two rows if need be
    };
    form.label(13, 5, "Naam van het te importeren bestand", 45);
    form.hint(std::string(Session::cTekstAfbreken) + "  PgDn=Klaar");
    Field& name = form.add(13, 55, std::string("Import.csv  "), std::string(12, 'X'),
                           [&app](Field& f) { return answerFileNameRight(app, f); });
    // Follows the form's PgDn.
    form.confirm = [&app] { return ANTWOORDJANEE(app, Comes::everyTime, "Is dit juist ingevoerd", 2); };
    if (!form.run()) return std::nullopt;
    return AllTrim(name.text());
}

}  // namespace

void GRBacdca(App& app) {
    BEELDSCHERM(app, "Export conversie banknummers", "Incasso");
    Screen& screen = app.con.screen();
    screen.say(8, 5, "Hier wordt een exportbestand gemaakt die u kunt uploaden bij");
    screen.say(9, 5, std::string(kIbanConversionService) + ". Tegen een kleine vergoeding wordt dit");
    screen.say(10, 5, "bestand door hen aangevuld met de lange IBAN banknummers.");
    screen.say(11, 5, "Het aangevulde retourbestand kunt u bij import inlezen.");
    // Follows the menu choice.
    if (!ANTWOORDJANEE(app, Comes::everyTime, "Wilt u doorgaan", 2) || !debitManagementGate(app)) return;
    WorkArea& inz = app.db.area(kInzArea);
    RtfRun run;
    run.cBestand = "INC lijst voor conversie SEPA-incasso";
    bool made = false;
    // The name asked first, then the members held while they are read (told when refused,
    // naming the table; the file goes with `run`).
    if (PREPAIRPRINTTOFILE(app, run, ".csv", app.folders.cMapIncasso) && LOCKFILE(app, inz, 3)) {
        bool written = true;
        const Status read = walkMembersByCode(app, [&](WorkArea& member) {
            const std::string account = AllTrim(member.text("BGNR"));
            if (!account.empty()) written = run.RTFWRITE(AllTrim(member.text("INZCD")) + ";" + account + "\r\n");
            return written ? Status() : tableError(TableErrc::ioFailed, run.path());
        });
        if (!read.ok() && written) {
            run.abandon();
            reportReadFailure(app, read);
        } else {
            made = FCLOSE(app, run);  // a failed write is told there; an earlier file stays
        }
    }
    inz.release();  // only read
    closeRun(app);  // the box after it tells what the run did
    if (made) MEDEDELING(app, Comes::everyTime, "Klaar!");  // ends the export he started
}

void GRBacdcb(App& app) {
    BEELDSCHERM(app, "Import SEPA banknummers", "Incasso");
    app.con.screen().say(10, 5, "Even geduld, bezig met controleren.");
    bool oldNumbers = false;
    const Status checked = walkMembersByCode(app, [&](WorkArea& inz) {
        const std::string account = AllTrim(inz.text("BGNR"));
        if (!account.empty() && account.size() < 18) oldNumbers = true;
        return Status();
    });
    if (!checked.ok()) return reportReadFailure(app, checked);
    if (!oldNumbers)
        return MEDEDELING(app, Comes::sometimes, "Alle banknummers zijn al SEPA-nummers (18 tekens)",
                          "Attentie");  // nothing to do

    const std::optional<std::string> name = askAnswerFile(app);
    if (!name) return;
    // Its Ja writes the file's numbers over the members' bank numbers and BICs: no way back.
    if (!ANTWOORDJANEE(app, Comes::lastChance, "Wilt u doorgaan", 2) || !debitManagementGate(app)) return;
    BEELDSCHERM(app, "Import geconverteerde banknummers", "Incasso");
    Screen& screen = app.con.screen();
    KLEUR(app, 2);
    screen.box(11, 15, 13, 63, Session::cFrames);
    screen.say(12, 17, "Import IBAN-nummers");
    KLEUR(app, 1);
    const std::string path = pathInFolder(app.user.m_map_tekst, *name);
    const Result<std::string> text = readAnswerFile(app, path);
    if (!text) {
        if (text.status().code() == TableErrc::notFound)
            return MEDEDELING(app, Comes::sometimes, "Bestand is niet aanwezig.", "Fout");  // nothing found
        return tellFault(app, text.status().withOutcome("Er is niets gewijzigd."),
                         Situation::doing("Het bestand " + *name + " kon niet worden gelezen."));
    }
    const std::vector<AnswerRow> rows = answerRows(text.value());
    const std::map<std::string, std::size_t> used = firstRowPerCode(rows);

    // Every row that would change a member is checked before anything is written.
    std::string refusal;
    const Status planned = walkMembersByCode(app, [&](WorkArea& inz) {
        const std::optional<std::size_t> at = answerFor(used, inz);
        if (!at || !oldNumberMatches(rows[*at], inz) || !refusal.empty()) return Status();
        if (const std::optional<std::string> fault = answerRowFault(rows[*at]))
            refusal = "Regel " + std::to_string(rows[*at].line) + " (inzender " + AllTrim(rows[*at].code) + "): " + *fault;
        return Status();
    });
    if (!planned.ok()) return reportReadFailure(app, planned);
    // A check that failed.
    if (!refusal.empty())
        return MEDEDELING(app, Comes::sometimes,
                          refusal + Session::cLineFeed +
                              "Er is niets ingelezen. Verbeter het bestand en lees het opnieuw in.",
                          "Fout");

    // The work table's name is asked now; the table is made once the members are done, so that
    // its marks say what was stored.
    app.con.screen().clearRect(23, 0, 24, 79);
    const std::optional<std::string> workTable = PREPAIREXPORTBESTAND(app, ".dbf", "import");
    if (!workTable) return;  // cancelled, or told why there is no name
    app.con.screen().say(23, 0, "Bezig met voorbereidingen. " + Session::cTekstMoment);
    // The marks of the rows, set as the members are walked; kept only when the run is stored.
    std::vector<std::string> marks(rows.size());
    const MemberRun run{.title = "Import SEPA banknummers",
                        .work = "importeren banknummers",
                        .notStored = "de banknummers zijn niet ingelezen",
                        .walked = kInzArea,
                        .order = kInzByCode,
                        .tables = {kInzArea},
                        .changed = kInzArea,
                        // The work table tells per row what was stored: a file read half would
                        // report the rows stored as not the same when it is read again.
                        .brokenOff = [](const WalkStop&) {
                            return std::string("Er is niets ingelezen: de banknummers die al waren ingelezen, zijn "
                                               "teruggezet. Kies het opnieuw om de banknummers in te lezen.");
                        },
                        .undoneWhenBrokenOff = true};
    const MemberRunEnd end = runOverMembers(app, run, [&](WorkArea& inz) {
        const std::optional<std::size_t> at = answerFor(used, inz);
        if (!at) return Status();
        const AnswerRow& row = rows[*at];
        // A member changed since the check: a row that does not pass is left as "not the same".
        if (!oldNumberMatches(row, inz) || answerRowFault(row)) {
            marks[*at] = "Nee";
            return Status();
        }
        Status st = inz.putText("BGNR", bankNumberCompact(row.iban));
        if (st.ok()) st = inz.putText("BIC", Upper(AllTrim(row.bic)));
        if (st.ok()) st = stampRecord(app, inz);
        if (st.ok()) marks[*at] = "Ja";
        return st;
    });
    const bool done = end == MemberRunEnd::ended;
    if (!done) std::fill(marks.begin(), marks.end(), std::string());  // nothing was stored
    // The answer rows with their marks; without marks when the members were not changed. A run
    // broken off makes none: nothing was read in.
    bool made = false;
    if (end != MemberRunEnd::brokenOff)
        if (std::optional<ExportTable> table = openExportTableAt(app, *workTable, workTableFields()))
            made = closeExportTable(app, *table, fillWorkTable(app.db.area(kExportArea), rows, marks), "import");
    statusLine(app, "");
    app.con.screen().say(24, 0, Space(80));
    if (!done || !made) return;
    closeRun(app);  // the box after it tells what the run did
    MEDEDELING(app, Comes::everyTime, "Klaar! De verwerkte regels ziet u in: " + *workTable,
               "Klaar");  // ends the import he started
}

}  // namespace zandor
