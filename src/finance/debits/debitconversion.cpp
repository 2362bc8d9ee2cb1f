// The exchange of old bank numbers with an IBAN conversion service: the export writes the code
// and bank number of every member to a CSV file for the service; the import reads the
// service's answer (code, old number, IBAN, BIC) from the user's document folder and puts the
// IBAN and BIC on every member whose bank number is still the old number of his row. The
// import checks every IBAN and BIC it would write before anything is written, says how many
// members it will change, and writes them in one journaled run under a lock of the whole
// members table. The answer rows are kept in memory only: no work table stays behind.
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
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices_guards.hpp"
#include "platform/zandor/tablekit/validators.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

// The widths the answer's values are cut to: the member code, the old number as exported,
// the IBAN (as wide as the members' bank account) and the BIC.
constexpr std::size_t kAnswerCodeWidth = 5;
constexpr std::size_t kAnswerOldWidth = 18;
constexpr std::size_t kAnswerIbanWidth = 22;
constexpr std::size_t kAnswerBicWidth = 11;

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
        values.resize(std::max<std::size_t>(values.size(), 4));
        AnswerRow row;
        row.line = lineNo;
        row.code = JUSTRIGHT(PadR(answerValue(values[0], kAnswerCodeWidth), kAnswerCodeWidth));
        row.oldNumber = answerValue(values[1], kAnswerOldWidth);
        row.iban = answerValue(values[2], kAnswerIbanWidth);
        row.bic = answerValue(values[3], kAnswerBicWidth);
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

// The rows the import uses: the first row of each member code.
std::map<std::string, const AnswerRow*> firstRowPerCode(const std::vector<AnswerRow>& rows) {
    std::map<std::string, const AnswerRow*> first;
    for (const AnswerRow& row : rows) first.emplace(row.code, &row);
    return first;
}

// The row for the member INZ stands on, when he has a bank number and a row has his code.
const AnswerRow* answerFor(const std::map<std::string, const AnswerRow*>& rows, const WorkArea& inz) {
    if (AllTrim(inz.text("BGNR")).empty()) return nullptr;
    const auto found = rows.find(inz.text("INZCD"));
    return found == rows.end() ? nullptr : found->second;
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
        screen.say(8, 5, "Maak eerst een backup.");
        screen.say(10, 5, "Het importbestand moet staan in: " + app.user.m_map_tekst);
    };
    form.label(13, 5, "Naam van het te importeren bestand", 45);
    form.hint(std::string(Session::cTekstAfbreken) + "  PgDn=Klaar");
    Field& name = form.add(13, 55, std::string("Import.csv  "), std::string(12, 'X'),
                           [&app](Field& f) { return answerFileNameRight(app, f); });
    form.confirm = [&app] { return ANTWOORDJANEE(app, "Is dit juist ingevoerd", 2); };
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
    if (!ANTWOORDJANEE(app, "Wilt u doorgaan", 2) || !debitManagementGate(app)) return;
    WorkArea& inz = app.db.area(kInzArea);
    if (!LOCKFILE(app, inz, 3)) return;  // told by the lock, naming the table
    RtfRun run;
    run.cBestand = "INC lijst voor conversie SEPA-incasso";
    bool made = false;
    if (PREPAIRPRINTTOFILE(app, run, ".csv", app.folders.cMapIncasso)) {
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
    (void)inz.unlock();  // only read: nothing waits to be written
    if (made) MEDEDELING(app, "Klaar!");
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
    if (!oldNumbers) return MEDEDELING(app, "Alle banknummers zijn al SEPA-nummers (18 tekens)", "Attentie");

    const std::optional<std::string> name = askAnswerFile(app);
    if (!name) return;
    if (!ANTWOORDJANEE(app, "Wilt u doorgaan", 2) || !debitManagementGate(app)) return;
    BEELDSCHERM(app, "Import geconverteerde banknummers", "Incasso");
    Screen& screen = app.con.screen();
    KLEUR(app, 2);
    screen.box(11, 15, 13, 63, Session::cFrames);
    screen.say(12, 17, "Import IBAN-nummers");
    KLEUR(app, 1);
    const std::string path = pathInFolder(app.user.m_map_tekst, *name);
    const Result<std::string> text = readAnswerFile(app, path);
    if (!text) {
        if (text.status().code() == TableErrc::notFound) return MEDEDELING(app, "Bestand is niet aanwezig.", "Fout");
        return reportFault(app, "Het bestand " + *name + " kon niet worden gelezen; er is niets gewijzigd: " +
                                    text.status().message());
    }
    const std::vector<AnswerRow> rows = answerRows(text.value());
    const std::map<std::string, const AnswerRow*> used = firstRowPerCode(rows);

    // Every row that would change a member is checked before anything is written.
    int changing = 0;
    std::string refusal;
    const Status planned = walkMembersByCode(app, [&](WorkArea& inz) {
        const AnswerRow* row = answerFor(used, inz);
        if (row == nullptr || !oldNumberMatches(*row, inz)) return Status();
        if (const std::optional<std::string> fault = answerRowFault(*row); fault && refusal.empty())
            refusal = "Regel " + std::to_string(row->line) + " (inzender " + AllTrim(row->code) + "): " + *fault;
        ++changing;
        return Status();
    });
    if (!planned.ok()) return reportReadFailure(app, planned);
    if (!refusal.empty())
        return MEDEDELING(app, refusal + Session::cLineFeed + "Er is niets ingelezen. Verbeter het bestand en lees het opnieuw in.",
                          "Fout");
    if (changing == 0)
        return MEDEDELING(app, "Geen regel van het bestand hoort bij een inzender met dat oude banknummer. Er is niets gewijzigd.",
                          "Attentie");
    if (!ANTWOORDJANEE(app, "Bij " + std::to_string(changing) + " inzender(s) worden IBAN en BIC vervangen. Doorgaan", 2))
        return;

    int changed = 0;
    int differing = 0;
    const MemberRun run{.title = "Import SEPA banknummers",
                        .work = "importeren banknummers",
                        .notStored = "de banknummers zijn niet ingelezen",
                        .walked = kInzArea,
                        .order = kInzByCode,
                        .tables = {kInzArea},
                        .changed = kInzArea};
    const bool done = runOverMembers(app, run, [&](WorkArea& inz) {
        const AnswerRow* row = answerFor(used, inz);
        if (row == nullptr) return Status();
        // A member changed since the check: a row that does not pass is left as "not the same".
        if (!oldNumberMatches(*row, inz) || answerRowFault(*row)) {
            ++differing;
            return Status();
        }
        Status st = inz.putText("BGNR", bankNumberCompact(row->iban));
        if (st.ok()) st = inz.putText("BIC", Upper(AllTrim(row->bic)));
        if (st.ok()) st = stampRecord(app, inz);
        if (st.ok()) ++changed;
        return st;
    });
    statusLine(app, "");
    app.con.screen().say(24, 0, Space(80));
    if (!done) return;
    MEDEDELING(app,
               "Klaar! Bij " + std::to_string(changed) + " inzender(s) zijn IBAN en BIC ingelezen; " +
                   std::to_string(differing) + " regel(s) niet, omdat het banknummer van de inzender anders is.",
               "Klaar");
}

}  // namespace zandor
