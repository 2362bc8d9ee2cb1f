// A collection file whose items were marked and which had not yet taken its name when its
// workstation died waits, finished, under its temporary name: it is named when its items carry
// its kind, and removed when they do not (the run was put back).
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "finance/sepa/sepafile.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/errorlog.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tableservices_guards.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

// The name a temporary file of a collection file stands for: ".Incasso ....xml.XXXXXX".
std::string settledName(const std::string& name) {
    constexpr std::size_t unique = 6;
    if (!name.starts_with(".Incasso ") || name.size() < 1 + 4 + 1 + unique) return {};
    const std::string target = name.substr(1, name.size() - 1 - 1 - unique);
    const bool alnum = std::all_of(name.end() - unique, name.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
    return target.ends_with(".xml") && name[name.size() - unique - 1] == '.' && alnum ? target : std::string();
}

std::vector<std::string> valuesOf(const std::string& xml, const std::string& tag) {
    std::vector<std::string> out;
    const std::string open = "<" + tag + ">", close = "</" + tag + ">";
    for (std::size_t at = xml.find(open); at != std::string::npos; at = xml.find(open, at + 1)) {
        const std::size_t from = at + open.size(), to = xml.find(close, from);
        if (to == std::string::npos) break;
        out.push_back(xml.substr(from, to - from));
    }
    return out;
}

// Whether the whole file is there and every item of it carries the file's kind in FIN; nothing
// when FIN could not be read (the file then waits for the next time).
std::optional<bool> itemsProcessedFor(WorkArea& fin, const std::string& xml) {
    if (xml.find("</Document>") == std::string::npos) return false;
    const std::vector<std::string> sequence = valuesOf(xml, "SeqTp");
    if (sequence.size() != 1) return false;
    const DebitStatus kind = sequence[0] == "FRST"   ? DebitStatus::First
                             : sequence[0] == "RCUR" ? DebitStatus::Recurring
                                                     : DebitStatus::OneOff;
    const std::vector<std::string> items = valuesOf(xml, "EndToEndId");
    if (items.empty()) return false;
    for (const std::string& id : items) {
        if (!id.starts_with("Incasso ")) return false;
        const Result<bool> found = fin.trySeek(id.substr(8));
        if (!found.ok()) return std::nullopt;
        if (!found.value() || debitStatusOf(fin.text("INCSTATUS")) != kind) return false;
    }
    return true;
}

}  // namespace

void settleLeftCollectionFiles(App& app) {
    namespace fs = std::filesystem;
    WorkArea& fin = app.db.area(kFinArea);
    std::error_code ec;
    if (!fin.used() || !fs::is_directory(app.folders.cMapIncasso, ec)) return;
    std::vector<std::string> left;
    for (fs::directory_iterator it(app.folders.cMapIncasso, ec), end; !ec && it != end; it.increment(ec))
        if (!settledName(it->path().filename().string()).empty()) left.push_back(it->path().filename().string());
    if (left.empty() || fin.fileLocked() || !fin.lockFile(0).ok()) return;  // a writer at work: its own files
    {
        KeepView view(fin);
        if (fin.setOrder(1).ok()) {
            FileIo& io = app.db.io();
            for (const std::string& name : left) {
                const std::string temp = app.folders.cMapIncasso + name;
                const std::string target = app.folders.cMapIncasso + settledName(name);
                std::ifstream in(temp, std::ios::binary);
                const std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
                if (in.bad() || !in.is_open()) continue;  // not readable now: it waits
                const std::optional<bool> processed = itemsProcessedFor(fin, xml);
                if (!processed) continue;
                const Status done = *processed && !FILEEXISTS(target) ? io.rename(temp, target) : io.remove(temp);
                if (!done.ok()) (void)logError(app, "Incassobestand " + target + ": " + done.message());
            }
        }
    }
    (void)fin.unlock();
}

}  // namespace zandor
