// A credit-transfer file whose prizes were marked paid and which had not yet taken its name when
// its workstation died waits, finished, under its temporary name: it is named when its prizes
// are marked paid, and removed when they are not (the run was put back).
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "honourprizes/basefile/basefile.hpp"
#include "honourprizes/moneyprizes/transfer.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/errorlog.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tableservices_guards.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

// The name a temporary file of a credit-transfer file stands for: ".Betalingen ....xml.XXXXXX".
std::string transferSettledName(const std::string& name) {
    constexpr std::size_t unique = 6;
    if (!name.starts_with(".Betalingen ") || name.size() < 1 + 4 + 1 + unique) return {};
    const std::string target = name.substr(1, name.size() - 1 - 1 - unique);
    const bool alnum = std::all_of(name.end() - unique, name.end(),
                                   [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
    return target.ends_with(".xml") && name[name.size() - unique - 1] == '.' && alnum ? target : std::string();
}

// Whether the whole file is there and the prize of every payment (found by the code and cage of
// its description) is marked paid; nothing when EPI could not be read.
std::optional<bool> transferPrizesMarked(WorkArea& epi, const std::string& xml) {
    if (xml.find("</Document>") == std::string::npos) return false;
    const std::string open = "<Ustrd>", close = "</Ustrd>";
    bool any = false;
    for (std::size_t at = xml.find(open); at != std::string::npos; at = xml.find(open, at + 1)) {
        const std::size_t from = at + open.size(), to = xml.find(close, from);
        if (to == std::string::npos) return false;
        const std::string description = xml.substr(from, to - from);
        const std::size_t cageAt = description.rfind(" kooi ");
        const std::size_t codeAt = cageAt == std::string::npos ? cageAt : description.rfind(" EP ", cageAt);
        if (codeAt == std::string::npos) return false;
        const std::string code = description.substr(codeAt + 4, cageAt - codeAt - 4);
        const std::string cage = description.substr(cageAt + 6);
        const std::size_t digits = code.find_first_not_of("0123456789");
        const std::string epcd = prizeCode(code.substr(0, digits), digits == std::string::npos ? "" : code.substr(digits));
        const Result<bool> found = epi.trySeek(epcd);
        if (!found.ok()) return std::nullopt;
        bool marked = false;
        for (Status st; found.value() && st.ok() && !epi.eof() && epi.text("EPCD") == epcd && !marked;
             st = epi.skip(1)) {
            marked = AllTrim(epi.text("KOOI")) == cage && epi.money("UITBETAALD") > Money();
            if (!st.ok()) return std::nullopt;
        }
        if (!marked) return false;
        any = true;
    }
    return any;
}

}  // namespace

void settleLeftTransferFiles(App& app) {
    namespace fs = std::filesystem;
    WorkArea& epi = app.db.area(kEpiArea);
    const std::string folder = app.user.m_map_tekst;
    std::error_code ec;
    if (!epi.used() || folder.empty() || !fs::is_directory(folder, ec)) return;
    std::vector<std::string> left;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (!transferSettledName(it->path().filename().string()).empty()) left.push_back(it->path().filename().string());
    if (left.empty() || epi.fileLocked() || !epi.lockFile(0).ok()) return;  // a writer at work: its own files
    {
        KeepView view(epi);
        if (epi.setOrder(kEpiByCode).ok()) {
            epi.clearFilter();
            FileIo& io = app.db.io();
            for (const std::string& name : left) {
                const std::string temp = folder + name;
                const std::string target = folder + transferSettledName(name);
                std::ifstream in(temp, std::ios::binary);
                const std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
                if (in.bad() || !in.is_open()) continue;  // not readable now: it waits
                const std::optional<bool> marked = transferPrizesMarked(epi, xml);
                if (!marked) continue;
                const Status done = *marked && !FILEEXISTS(target) ? io.rename(temp, target) : io.remove(temp);
                if (!done.ok()) (void)logError(app, "Uitbetalingsbestand " + target + ": " + done.message());
            }
        }
    }
    (void)epi.unlock();
}

}  // namespace zandor
