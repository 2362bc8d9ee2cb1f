#pragma once
// What the reports of a code table share: the kinds of table, the titles of their outputs and
// the walk of a document over the table.
#include <functional>
#include <string>

#include "platform/tables/tables.hpp"

namespace zandor {

class App;
class RtfRun;

namespace basedatareports {

// Breeds, colours, classes and varieties: their codes begin with the two-digit animal group.
bool groupCoded(int area);
// Judges, clubs and staff: they hold e-mail addresses.
bool withMail(int area);
// The title of an output of code table `table`: "Stamgegevens " + its caption + " " + `kind`
// ("varieteiten" in place of the caption for the varieties).
std::string outputTitle(int table, const std::string& kind);
// The show line under a list's title: show, place and today's date.
std::string showLine(const App& app);

// A document written record by record over a table, from its top in its controlling order.
struct DocumentWalk {
    std::string work;  // named in the break-off question ("aanmaken lijst")
    std::string head;  // written before the first record (the page header, the headings)
    // Written before each record is tested (a heading when the animal group changes); false
    // when the write failed.
    std::function<bool(const WorkArea&)> before;
    std::function<bool(const WorkArea&)> takes;           // empty: every record
    std::function<std::string(const WorkArea&)> progress;  // the progress line of a record
    std::function<bool(const WorkArea&)> record;           // the record's writes; false: failed
    std::function<bool()> end;                              // the document's end; false: failed
    // After a break-off, the paragraph written before the end (none when empty).
    std::string brokenOffLine;
};
// Walks the table and finishes the document: shown to the user when whole; after a break-off
// with what was written and the document's end, the user told which file holds it; after a
// failed write not made at all (told, naming the file). False when no document was made.
bool walkDocument(App& app, RtfRun& run, WorkArea& area, const DocumentWalk& walk);

}  // namespace basedatareports
}  // namespace zandor

namespace zandor {
namespace basedatareports {

// The choices of the lists' selection form.
struct ListChoice {
    std::string order = "C";      // C by code, N by name
    std::string kind = "C";       // C code list, T telephone and e-mail, B qualifications, N notes
    std::string selection = "A";  // A all, S the print selection
    std::string groups = "A";     // A all animal groups, E one
    std::string group;            // the one animal group ("07")
};

// The body of a list after the document header: the page header, the lines and the end. The
// code lists of breeds, colours, classes and varieties, grouped by animal group; the lists of
// the other code tables.
bool writeGroupCodeList(App& app, RtfRun& run, WorkArea& area, const ListChoice& choice);
bool writeOtherList(App& app, RtfRun& run, WorkArea& area, const ListChoice& choice);

}  // namespace basedatareports
}  // namespace zandor
