// Document runs: file naming, the offered name, writes and their failures, break-off, and a
// sample document read back by a word processor.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "docs/rtf_decode.hpp"
#include "docs/scratch.hpp"
#include "platform/docs/launcher.hpp"
#include "platform/docs/rtf.hpp"
#include "platform/docs/rtf_run.hpp"
#include "platform/docs/file_names.hpp"
#include "platform/tables/fileio.hpp"
#include "platform/text/cp850.hpp"
#include "support/libreoffice.hpp"

namespace zandor {
namespace {

namespace fs = std::filesystem;
using testing::readFile;
using testing::scratchFolder;

std::size_t documentFilesIn(const std::string& folder) {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder)) ++n;
    return n;
}

TEST(RtfRun, NamesTheDocumentAfterLetterAndTitleInTheTextFolder) {
    std::string folder = scratchFolder();
    RtfRun run;
    run.cBestand = "Financi\xc3\xable lijst/overzicht"_cp;
    std::string offered;
    ASSERT_TRUE(run.PREPAIRPRINTTOFILE(folder, "A", [&](const std::string& name) {
        offered = name;
        return std::optional<std::string>(name);
    }));
    EXPECT_EQ(offered, "A_Financi\xc3\xable lijst-overzicht.rtf"_cp);
    EXPECT_EQ(run.path(), folder + "A_Financi\xc3\xable lijst-overzicht.rtf");
    EXPECT_NE(run.nHandle(), 0);
    EXPECT_TRUE(run.RTFWRITE("{\\rtf1 x}"));
    EXPECT_TRUE(run.FCLOSE());
    EXPECT_EQ(run.nHandle(), 0);
    EXPECT_EQ(readFile(folder + "A_Financi\xc3\xable lijst-overzicht.rtf"), "{\\rtf1 x}");
}

TEST(RtfRun, TypedNamesStayOnePlainNameInsideTheFolder) {
    struct Case {
        const char* typed;
        const char* file;  // empty: no document
    };
    const Case cases[] = {
        {"Mijn lijst", "Mijn lijst.rtf"},
        {"lijst.RTF", "lijst.RTF"},
        {"../../evil", "evil.rtf"},
        {"/etc/passwd", "passwd.rtf"},
        {"C:\\Documenten\\brief", "brief.rtf"},
        {"C:brief", "brief.rtf"},
        {"..", ""},
        {"   ", ""},
    };
    for (const auto& c : cases) {
        std::string folder = scratchFolder();
        RtfRun run;
        run.cBestand = "Lijst";
        bool opened = run.PREPAIRPRINTTOFILE(folder, "B", [&](const std::string&) {
            return std::optional<std::string>(c.typed);
        });
        run.FCLOSE();
        if (*c.file == '\0') {
            EXPECT_FALSE(opened) << c.typed;
            EXPECT_EQ(documentFilesIn(folder), 0u) << c.typed;
        } else {
            EXPECT_TRUE(opened) << c.typed;
            EXPECT_EQ(run.path(), folder + c.file) << c.typed;
            EXPECT_TRUE(fs::exists(folder + c.file)) << c.typed;
            EXPECT_EQ(documentFilesIn(folder), 1u) << c.typed;
        }
    }
}

TEST(RtfRun, CancelledNameOpensNothing) {
    std::string folder = scratchFolder();
    RtfRun run;
    run.cBestand = "CAT Lijst keurmeesters";
    EXPECT_FALSE(run.PREPAIRPRINTTOFILE(folder, "A", [](const std::string&) {
        return std::optional<std::string>();
    }));
    EXPECT_EQ(run.nHandle(), 0);
    EXPECT_EQ(run.lastError().code(), DocErrc::cancelled);
    EXPECT_FALSE(run.RTFWRITE("x"));
    EXPECT_EQ(documentFilesIn(folder), 0u);
}

TEST(RtfRun, FreeNumberKeepsEarlierDocuments) {
    std::string folder = scratchFolder();
    testing::writeFile(folder + "A_Verkoopkaarten1.rtf", "old");
    EXPECT_EQ(freeNumberedTitle(folder, "A", "Verkoopkaarten", ".rtf"), "Verkoopkaarten2");
}

// Every document appears whole or not at all: nothing under its name while it is written; a
// failure at any disk call of the run (a full disk at a write, a sync or a rename that fails)
// leaves the earlier document as it was; a failed write is reported and the output refuses
// everything after it. A disk that fails once leaves no temporary file; one that fails from
// then on (a crash) at most a hidden one.
TEST(RtfRun, ADocumentAppearsWholeOrNotAtAll) {
    const std::string folder = scratchFolder();
    const std::string path = folder + "A_CAT Catalogus model 1.rtf";
    const auto writeRun = [&](FileIo& io) {
        RtfRun run;
        run.useIo(io);
        if (!run.PREPAIRPRINTFILE(path)) return false;
        bool written = true;
        for (int n = 0; n < 3 && written; ++n) written = run.RTFWRITE("regel " + std::to_string(n) + "\n");
        if (!written) {
            EXPECT_EQ(run.lastError().code(), DocErrc::writeFailed);
            EXPECT_FALSE(run.RTFWRITE("more"));
        }
        if (written) {
            EXPECT_EQ(readFile(path), "earlier");  // not yet in place
        }
        return run.FCLOSE() && written;
    };
    testing::writeFile(path, "earlier");
    FaultyIo counting;
    ASSERT_TRUE(writeRun(counting));
    EXPECT_EQ(readFile(path), "regel 0\nregel 1\nregel 2\n");
    const std::uint64_t calls = counting.calls();
    for (const bool once : {true, false}) {
        for (std::uint64_t n = 1; n <= calls; ++n) {
            SCOPED_TRACE(::testing::Message() << "call " << n << (once ? " fails once" : " and every later fails"));
            testing::writeFile(path, "earlier");
            FaultyIo faulty;
            faulty.failAt(n);
            if (once) {
                faulty.onCall([&faulty, n](std::string_view, const std::string&) {
                    if (faulty.calls() >= n) faulty.disarm();
                });
            }
            EXPECT_FALSE(writeRun(faulty));
            EXPECT_EQ(readFile(path), "earlier");
            for (const auto& e : fs::directory_iterator(folder)) {
                const std::string name = e.path().filename().string();
                if (name == fs::path(path).filename().string()) continue;
                EXPECT_FALSE(once) << name;
                EXPECT_EQ(name[0], '.') << name;
                fs::remove(e.path());
            }
        }
    }
}

TEST(RtfRun, UnwritableFolderOpensNothing) {
    RtfRun run;
    run.cBestand = "Lijst";
    EXPECT_FALSE(run.PREPAIRPRINTTOFILE(scratchFolder() + "missing/", "A", {}));
    EXPECT_EQ(run.lastError().code(), DocErrc::cannotCreate);
}

TEST(RtfRun, AttachmentFileIsReplaced) {
    std::string folder = scratchFolder();
    RtfRun run;
    run.cBestand = folder + "Opgave voor de keurmeester.rtf";
    ASSERT_TRUE(run.PREPAIRRTFBESTAND());
    run.RTFWRITE("first card, long text");
    run.FCLOSE();
    ASSERT_TRUE(run.PREPAIRRTFBESTAND());
    run.RTFWRITE("second");
    run.FCLOSE();
    EXPECT_EQ(readFile(run.cBestand), "second");
}

// An XML file (or any document) dropped by the run that was broken off leaves nothing.
TEST(RtfRun, AnAbandonedOutputLeavesNothing) {
    std::string folder = scratchFolder();
    RtfRun broken;
    broken.cBestand = folder + "Betalingen.xml";
    ASSERT_TRUE(broken.PREPAIRXMLBESTAND());
    broken.RTFWRITE("<Document>");
    broken.abandon();
    EXPECT_FALSE(fs::exists(broken.cBestand));
    EXPECT_EQ(documentFilesIn(folder), 0u);
}

// The sample run: data with "{", "}", "\", "e diaeresis" and the euro sign.
std::string writeSampleRun(const std::string& folder, std::string& path, const PageSetup& page = {}) {
    RtfPieces pieces;
    RtfSettings settings;
    RtfRun run;
    run.cBestand = "Proef";
    EXPECT_TRUE(run.PREPAIRPRINTTOFILE(folder, "A", {}));
    path = run.path();
    std::string data = "a{b}c\\d Financi\xc3\xable \xe2\x82\xac 5"_cp;
    EXPECT_TRUE(run.RTFWRITE(documentHeader(pieces, settings, pageSetupString(page))));
    EXPECT_TRUE(run.RTFWRITE(pieces.rtf_begin + RTFOPMAAK(settings) + RTFCONVERT(data) +
                             pieces.rtf_eind));
    EXPECT_TRUE(run.RTFWRITE(pieces.rtf_enddoc));
    EXPECT_TRUE(run.FCLOSE());
    return data;
}

TEST(RtfRun, SampleDocumentHoldsTheDataAsTyped) {
    std::string folder = scratchFolder();
    std::string path;
    std::string data = writeSampleRun(folder, path);
    std::string rtf = readFile(path);
    EXPECT_NE(rtf.find("a\\{b\\}c\\\\d Financi\\'eble \\'80 5"), std::string::npos) << rtf;
    auto begin = rtf.find("a\\{");
    auto end = rtf.find("\\par}", begin);
    bool ok = false;
    std::u32string shown = testing::decodeRtfText(rtf.substr(begin, end - begin), ok);
    ASSERT_TRUE(ok);
    std::u32string typed;
    for (char c : data) typed += cp850ToUnicode(static_cast<unsigned char>(c));
    EXPECT_EQ(shown, typed);
}

// The word processor reads the sample back as typed, on the paper its set-up asks for.
TEST(RtfRun, LibreOfficeReadsTheSampleAsTyped) {
    using testsupport::PageSize;
    struct Case {
        PageSetup page;
        PageSize size;
    };
    const Case cases[] = {
        {{}, PageSize::A4Portrait()},
        {{.landscape = true}, PageSize::A4Landscape()},
        {{.paper = Paper::A5}, {148, 210}},
    };
    std::vector<std::string> paths;
    std::string data;
    for (const auto& c : cases) {
        paths.emplace_back();
        data = writeSampleRun(scratchFolder(), paths.back(), c.page);
    }
    const auto docs = testsupport::readDocuments(paths);
    for (std::size_t i = 0; i < docs.size(); ++i) {
        ASSERT_TRUE(docs[i].opened) << docs[i].problem;
        EXPECT_NE(docs[i].text.find(cp850ToUtf8(data)), std::string::npos) << docs[i].text;
        ASSERT_EQ(docs[i].pageSizes.size(), 1u) << paths[i];
        EXPECT_TRUE(docs[i].pageSizes[0].is(cases[i].size)) << paths[i] << ": " << docs[i].pageSizes[0];
    }
}

// Every shared piece in use; the word processor shows the texts and nothing of the control
// words (a piece without its delimiter would eat the text after it or show as text).
TEST(RtfRun, LibreOfficeShowsEveryPieceCleanly) {
    RtfPieces p;
    RtfSettings s;
    std::string d = documentHeader(p, s, pageSetupString({}), true);
    d += p.rtf_omlijningkop + RTFOPMAAK(s.r_kop) + "Kader" + p.rtf_eindkp + p.rtf_enddoc;
    d += p.rtf_regelkp + RTFINSPRINGEN(1417) + "\\tqr\\tx1275\\tx1417\\tqr\\tx4761";
    d += p.rtf_begin + RTFOPMAAK(s.r_tekst + "JNNN") + "Naam" + p.rtf_normal + p.rtf_tab +
         RTFOPMAAK("20NJNN") + "Waarde" + p.rtf_eind;
    d += p.rtf_begin + RTFOPMAAK(s) + p.rtf_b + "vet" + p.rtf_normal + " " + p.rtf_i + "schuin" +
         RTFPLAIN() + " " + p.rtf_u + p.rtf_tab + p.rtf_normal + p.rtf_du + p.rtf_tab + p.rtf_eind;
    d += p.rtf_regel + p.rtf_hpg + p.rtf_begin + "{\\f0\\cf2 rood}" + p.rtf_eind + p.rtf_kolom +
         p.rtf_enddoc;
    std::string path = scratchFolder() + "A_Stukken.rtf";
    testing::writeFile(path, d);
    const auto doc = testsupport::readDocuments({path})[0];
    ASSERT_TRUE(doc.opened) << doc.problem;
    // The texts in order, the page number of the footer on each of the two pages, and
    // nothing else (blanks and line ends aside: the tab stops decide those).
    std::string shown;
    for (char c : doc.text) {
        if (c != ' ' && c != '\n' && c != '\f') shown += c;
    }
    EXPECT_EQ(shown, "KaderNaamWaardevetschuin1rood2") << doc.text;
    EXPECT_EQ(doc.pages.size(), 2u) << doc.text;
}

}  // namespace
}  // namespace zandor
