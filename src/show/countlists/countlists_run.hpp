#pragma once
// What the printed count lists share: the walk over CAT in the order and filter the prompt
// set, with its reads, writes, break-off test and the end of the document.
#include <functional>
#include <string>

#include "platform/docs/rtf.hpp"
#include "platform/tables/tables.hpp"
#include "platform/zandor/documents/documents_run.hpp"
#include "platform/zandor/documents/progress.hpp"

namespace zandor {

class App;

// The show line of a page header: show name, year, " te " and place, in italics.
std::string showLine(App& app);

// Opens the document `name` of a list (the name offered first), then, every question asked,
// takes the print's hold on CAT and goes to its first selected entry (holdCountSelection).
// False, all locks released and no document made, when the user cancelled, it could not be
// made, the lock was refused or the entries could not be read (told).
bool openCountList(App& app, RtfRun& out, const std::string& name);
// The document's start in `page`'s paper and margins, its page header `header`, and
// the body's paragraph set-up `body`. False when a write failed.
bool startCountList(App& app, RtfRun& out, const PageSetup& page, const std::string& header,
                    const std::string& body);

// Builds CAT's temporary order of `type` after its other orders and gives it the control.
// False, after a message naming the table and the order (`what`: "per kooimaat"), when it
// cannot be made; no document is made then.
bool useTemporaryOrder(App& app, int type, const std::string& what);

class CountListWalk {
public:
    CountListWalk(App& app, RtfRun& out);
    virtual ~CountListWalk() = default;
    CountListWalk(const CountListWalk&) = delete;
    CountListWalk& operator=(const CountListWalk&) = delete;

    // CAT on its first selected entry, the break-off text on the status line. False after a
    // failed read.
    bool start();
    // The end of the run: a finished or broken-off document gets its closing piece and is
    // shown; after a failed write or read the document is not made and the user is told why.
    void finish(bool complete);

protected:
    bool more() const { return read_.ok() && !cat.eof(); }
    bool readOk() const { return read_.ok(); }
    // A read of the run's own failed: the document is not made and the user is told.
    void readFailed(const Status& s) { read_ = s; }
    bool next();
    std::string field(const char* name) const { return cat.text(name); }
    // A field of the record a relation put the table on; empty when there is none.
    std::string related(int area, const char* name) const;
    bool write(const std::string& text) { return out_.RTFWRITE(text); }
    // The break-off test before a unit of work; true when the user stops.
    bool stop();
    // The selected entries by animal group: `lines` gives what the current entry adds to the
    // document (nothing: empty), given the group's name; a group with lines gets its heading,
    // after an empty line, once, with its first lines. False when the run ended early.
    bool linesPerAnimalGroup(const std::function<std::string(const std::string& groupName)>& lines);
    // A heading kept with what follows, and an empty line.
    std::string heading(const std::string& text) const;
    App& app;
    WorkArea& cat;
    const RtfPieces& p;
    const RtfSettings& r;
    RunProgress progress;

private:
    RtfRun& out_;
    RunLines lines_;  // the break-off text, until the box that ends the run
    Status read_;
    bool brokenOff_ = false;
};

// The lists by show group and animal group.
class ShowGroupWalk : public CountListWalk {
public:
    using CountListWalk::CountListWalk;

protected:
    // The show groups from the current entry on, each its heading, animal groups and total;
    // `total` counts their entries. False when the run ended early. The heading and the total
    // get the caption of code and name (" 5" "Jeugd" is "5 Jeugd").
    bool showGroups(int& total);
    virtual std::string showGroupHeading(const std::string& caption) const {
        return p.rtf_regel + heading("Showgroep: " + caption);
    }
    // The animal group of the current entry within show group `showGroup`; adds its entries
    // to `count`.
    virtual bool animalGroup(const std::string& showGroup, int& count) = 0;
    virtual std::string showGroupTotal(const std::string& caption, int count) const = 0;

    std::string showGroupName;  // of the show group being walked, without surrounding blanks
};

// The cage lists' runs: per show group and animal group each run of entries whose breeds
// need one cage size, a line with its first and last cage and breed, the size and the count;
// totals per animal group, per show group and of the whole selection.
// The paragraph set-up of the lines of cage runs: first cage, first breed, last cage, last
// breed, cage size, and the count right-aligned at kCageRunCountTab.
inline constexpr int kCageRunCountTab = 9781;
std::string cageRunTabs();

class CageRunWalk : public ShowGroupWalk {
public:
    using ShowGroupWalk::ShowGroupWalk;

    bool walk();

protected:
    // A total: its label, and its count under the counts of the lines, however long the label.
    std::string totalLine(const std::string& label, const std::string& flags, int count) const;

private:
    // The breed name of the current entry in the width of its column.
    std::string breedName();
    std::string showGroupTotal(const std::string& caption, int count) const override;
    bool animalGroup(const std::string& showGroup, int& showCount) override;
};

}  // namespace zandor
