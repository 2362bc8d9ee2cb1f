#pragma once
// Documents read the way their readers see them: LibreOffice (headless) opens each file, as a
// user's word processor or spreadsheet would, and the test gets what it showed.
//
//   using namespace zandor::testsupport;
//   std::vector<ReadDocument> docs = readDocuments({catalogue, card});   // one converter start
//   ASSERT_TRUE(docs[0].opened) << docs[0].problem;
//   EXPECT_NE(docs[0].text.find("Jan de Vrie\u00ebs"), std::string::npos);
//   EXPECT_EQ(docs[0].pages.size(), 3u);
//   EXPECT_TRUE(docs[0].pageSizes[0].is(PageSize::A4Landscape));
//   for (const TextLine& line : docs[0].lines[0]) ...                   // where each line stands
//   EXPECT_EQ(docs[0].pictures[0].size(), 3u);                          // pictures of page 1
//
//   std::vector<ReadWorkbook> books = readWorkbooks({export1});          // cells as shown
//   EXPECT_EQ(books[0].cells[1][2], "12,50");
//
// Text documents (RTF and the like) become PDF, read with poppler (pdftotext, pdfinfo,
// pdftohtml): the text of every page, the number of pages and each page's size, and where on
// each page its lines of text and its pictures stand. Workbooks become CSV: the
// cells of the first sheet as LibreOffice shows them. A converter start takes seconds, so
// hand every document of a test to one call: all of them are converted in one start.
// LibreOffice and poppler come with `./test` (tools/ensure-packages test).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "support/scratch.hpp"

extern char** environ;

namespace zandor::testsupport {

struct PageSize {
    double widthMm = 0;
    double heightMm = 0;

    static constexpr PageSize A4Portrait() { return {210, 297}; }
    static constexpr PageSize A4Landscape() { return {297, 210}; }
    bool landscape() const { return widthMm > heightMm; }
    // The same size within a millimetre.
    bool is(PageSize other) const {
        return std::fabs(widthMm - other.widthMm) < 1 && std::fabs(heightMm - other.heightMm) < 1;
    }
};

inline std::ostream& operator<<(std::ostream& out, const PageSize& p) {
    return out << p.widthMm << " x " << p.heightMm << " mm";
}

// A place on a page in millimetres from its top left corner.
struct PageArea {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    double right() const { return left + width; }
    double bottom() const { return top + height; }
};

// A line of text as it stands on the page (one run of text: the word processor's tab stops
// may cut a line into several).
struct TextLine {
    std::string text;  // UTF-8
    PageArea area;
};

// A text document as the word processor showed it.
struct ReadDocument {
    bool opened = false;             // false: it could not be opened (see `problem`)
    std::string problem;
    std::string text;                // every page, UTF-8, columns kept apart by blanks
    std::vector<std::string> pages;  // the text of each page
    std::vector<PageSize> pageSizes;
    std::vector<std::vector<TextLine>> lines;     // per page, in the reading order of the PDF
    std::vector<std::vector<PageArea>> pictures;  // per page
};

// A workbook's first sheet as the spreadsheet showed it: rows of cell texts (UTF-8), the
// first row is row 1 of the sheet.
struct ReadWorkbook {
    bool opened = false;
    std::string problem;
    std::vector<std::vector<std::string>> cells;
};

namespace libreoffice_detail {

struct Run {
    bool ok = false;
    std::string output;  // standard output and standard error
};

// Runs a program with an argument vector (never a shell) in a process group of its own, its
// output into the file `log`, and ends that group when it runs longer than `seconds`.
inline Run run(const std::vector<std::string>& args, const std::string& log, int seconds = 300) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&files, 1, 2);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attr, 0);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, argv[0], &files, &attr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attr);
    Run result;
    if (rc != 0) {
        result.output = args[0] + " could not be started (tools/ensure-packages test installs it)\n";
        return result;
    }
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(-pid, SIGKILL);
            waitpid(pid, &status, 0);
            result.output = args[0] + " took longer than " + std::to_string(seconds) + " s\n";
            return result;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    result.output = readFile(log);
    result.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return result;
}

// A LibreOffice profile kept between runs (a first start with a new profile is slower), one
// per converter running at a time: the first whose lock is free. The lock is held until
// the object goes.
class Profile {
public:
    Profile() {
        const std::filesystem::path root = scratchRoot() / "libreoffice";
        std::filesystem::create_directories(root);
        for (int n = 0;; ++n) {
            const std::string lock = (root / ("profile-" + std::to_string(n) + ".lock")).string();
            fd_ = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
            if (fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
                folder_ = root / ("profile-" + std::to_string(n));
                markNotUpgraded();
                return;
            }
            if (fd_ >= 0) ::close(fd_);
        }
    }
    ~Profile() { ::close(fd_); }
    Profile(const Profile&) = delete;
    Profile& operator=(const Profile&) = delete;
    std::string url() const { return "file://" + folder_.string(); }

private:
    // A start that takes itself for the first after an upgrade runs LibreOffice's graphics
    // self-tests (seconds of work), and a converter never records the version it ran, so
    // every start would. The profile says it last saw a version beyond any installed one.
    void markNotUpgraded() const {
        const std::filesystem::path user = folder_ / "user";
        const std::filesystem::path file = user / "registrymodifications.xcu";
        static constexpr const char* kItem =
            "<item oor:path=\"/org.openoffice.Setup/Product\"><prop oor:name=\"ooSetupLastVersion\" "
            "oor:op=\"fuse\"><value>99.0</value></prop></item>\n";
        std::string xml = std::filesystem::exists(file) ? readFile(file.string()) : std::string();
        if (xml.find("ooSetupLastVersion") != std::string::npos) return;
        const std::size_t end = xml.rfind("</oor:items>");
        if (end == std::string::npos) {
            xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                  "<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\" "
                  "xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
                  "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n" +
                  std::string(kItem) + "</oor:items>\n";
        } else {
            xml.insert(end, kItem);
        }
        std::filesystem::create_directories(user);
        writeFile(file.string(), xml);
    }

    int fd_ = -1;
    std::filesystem::path folder_;
};

// Converts every file with one start of LibreOffice into `outFolder`: file i becomes
// "<i>.<extension>" there (documents of one name from several folders stay apart). The log of
// the run.
inline Run convert(const std::vector<std::string>& paths, const std::string& filter,
                   const std::string& outFolder) {
    const std::filesystem::path inputs = std::filesystem::path(outFolder) / "in";
    std::filesystem::create_directories(inputs);
    std::vector<std::string> args{"soffice", "", "--headless", "--norestore", "--nologo",
                                  "--convert-to", filter, "--outdir", outFolder};
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const auto copy = inputs / (std::to_string(i) + std::filesystem::path(paths[i]).extension().string());
        std::error_code ec;
        std::filesystem::copy_file(paths[i], copy, ec);
        args.push_back(copy.string());
    }
    Profile profile;
    args[1] = "-env:UserInstallation=" + profile.url();
    return run(args, outFolder + "soffice.log");
}

inline std::string converted(const std::string& outFolder, std::size_t index, const char* extension) {
    return outFolder + std::to_string(index) + extension;
}

// "Page    1 size: 841.89 x 595.304 pts (A4)" lines of pdfinfo.
inline std::vector<PageSize> pageSizes(const std::string& pdfinfo) {
    std::vector<PageSize> sizes;
    constexpr double MmPerPoint = 25.4 / 72;
    for (std::size_t at = pdfinfo.find(" size:"); at != std::string::npos; at = pdfinfo.find(" size:", at + 1)) {
        double w = 0, h = 0;
        if (std::sscanf(pdfinfo.c_str() + at, " size: %lf x %lf", &w, &h) == 2) {
            sizes.push_back({w * MmPerPoint, h * MmPerPoint});
        }
    }
    return sizes;
}

// The value of attribute `name` in the XML element text `element` ("" when absent).
inline std::string attribute(const std::string& element, const std::string& name) {
    const std::string key = " " + name + "=\"";
    const std::size_t at = element.find(key);
    if (at == std::string::npos) return {};
    const std::size_t from = at + key.size();
    return element.substr(from, element.find('"', from) - from);
}

// The text of an XML element's content: tags dropped, entities read.
inline std::string plainXmlText(const std::string& xml) {
    std::string out;
    for (std::size_t i = 0; i < xml.size(); ++i) {
        if (xml[i] == '<') {
            i = xml.find('>', i);
            if (i == std::string::npos) break;
        } else if (xml[i] == '&') {
            const std::size_t end = xml.find(';', i);
            const std::string entity = xml.substr(i + 1, end - i - 1);
            if (entity == "amp") out += '&';
            else if (entity == "lt") out += '<';
            else if (entity == "gt") out += '>';
            else if (entity == "quot") out += '"';
            else if (entity == "apos") out += '\'';
            else if (!entity.empty() && entity[0] == '#') out += static_cast<char>(std::stoi(entity.substr(1)));
            i = end;
        } else {
            out += xml[i];
        }
    }
    return out;
}

// The lines and pictures of every page from pdftohtml's XML, in millimetres.
inline void readLayout(const std::string& xml, ReadDocument& doc) {
    for (std::size_t page = xml.find("<page "); page != std::string::npos; page = xml.find("<page ", page + 1)) {
        const std::string head = xml.substr(page, xml.find('>', page) - page);
        const std::size_t end = xml.find("</page>", page);
        const double units = std::stod(attribute(head, "width"));
        const std::size_t index = doc.lines.size();
        const double mm = index < doc.pageSizes.size() && units > 0 ? doc.pageSizes[index].widthMm / units : 1;
        doc.lines.emplace_back();
        doc.pictures.emplace_back();
        const auto area = [mm](const std::string& element) {
            return PageArea{std::stod(attribute(element, "left")) * mm, std::stod(attribute(element, "top")) * mm,
                            std::stod(attribute(element, "width")) * mm, std::stod(attribute(element, "height")) * mm};
        };
        for (std::size_t at = xml.find('<', page + 1); at < end; at = xml.find('<', at + 1)) {
            if (xml.compare(at, 6, "<text ") == 0) {
                const std::size_t open = xml.find('>', at);
                const std::size_t close = xml.find("</text>", open);
                doc.lines.back().push_back({plainXmlText(xml.substr(open + 1, close - open - 1)),
                                            area(xml.substr(at, open - at))});
                at = close;
            } else if (xml.compare(at, 7, "<image ") == 0) {
                doc.pictures.back().push_back(area(xml.substr(at, xml.find('>', at) - at)));
            }
        }
    }
}

// The rows of a CSV text (comma separated, '"' quoting).
inline std::vector<std::vector<std::string>> csvRows(const std::string& csv) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string cell;
    bool quoted = false;
    for (std::size_t i = 0; i < csv.size(); ++i) {
        const char c = csv[i];
        if (quoted) {
            if (c == '"' && i + 1 < csv.size() && csv[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            row.push_back(cell);
            cell.clear();
        } else if (c == '\n') {
            row.push_back(cell);
            rows.push_back(row);
            row.clear();
            cell.clear();
        } else if (c != '\r') {
            cell += c;
        }
    }
    if (!cell.empty() || !row.empty()) {
        row.push_back(cell);
        rows.push_back(row);
    }
    return rows;
}

}  // namespace libreoffice_detail

// Every document opened by the word processor, converted in one start; the results in the
// order of `paths`.
inline std::vector<ReadDocument> readDocuments(const std::vector<std::string>& paths) {
    namespace d = libreoffice_detail;
    std::vector<ReadDocument> docs(paths.size());
    const std::string out = uniqueFolder("libreoffice");
    const d::Run conversion = d::convert(paths, "pdf", out);
    for (std::size_t i = 0; i < paths.size(); ++i) {
        ReadDocument& doc = docs[i];
        const std::string pdf = d::converted(out, i, ".pdf");
        if (!std::filesystem::exists(pdf)) {
            doc.problem = "LibreOffice did not open " + paths[i] + ":\n" + conversion.output;
            continue;
        }
        const d::Run text = d::run({"pdftotext", "-layout", "-enc", "UTF-8", pdf, pdf + ".txt"}, pdf + ".log");
        const d::Run info = d::run({"pdfinfo", "-f", "1", "-l", "9999", pdf}, pdf + ".info");
        // The pictures it finds are written beside the PDF.
        const d::Run layout = d::run({"pdftohtml", "-xml", "-stdout", "-q", pdf}, pdf + ".xml");
        if (!text.ok || !info.ok || !layout.ok) {
            doc.problem = "poppler could not read " + pdf + ":\n" + text.output + info.output + layout.output;
            continue;
        }
        doc.opened = true;
        doc.text = readFile(pdf + ".txt");
        std::size_t start = 0;
        for (std::size_t end; (end = doc.text.find('\f', start)) != std::string::npos; start = end + 1) {
            doc.pages.push_back(doc.text.substr(start, end - start));
        }
        doc.pageSizes = d::pageSizes(info.output);
        d::readLayout(layout.output, doc);
    }
    return docs;
}

// Every workbook opened by the spreadsheet, converted in one start: the first sheet's cells
// as shown (numbers and dates in the cell's format).
inline std::vector<ReadWorkbook> readWorkbooks(const std::vector<std::string>& paths) {
    namespace d = libreoffice_detail;
    std::vector<ReadWorkbook> books(paths.size());
    const std::string out = uniqueFolder("libreoffice");
    // Comma, '"', UTF-8 (76), from line 1, ..., the cell contents as shown.
    const d::Run conversion =
        d::convert(paths, "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,true", out);
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const std::string csv = d::converted(out, i, ".csv");
        if (!std::filesystem::exists(csv)) {
            books[i].problem = "LibreOffice did not open " + paths[i] + ":\n" + conversion.output;
            continue;
        }
        books[i].opened = true;
        books[i].cells = d::csvRows(readFile(csv));
    }
    return books;
}

}  // namespace zandor::testsupport
