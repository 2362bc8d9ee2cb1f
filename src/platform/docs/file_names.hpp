#pragma once
// File names made from titles and from what the user typed. Titles and typed names are code
// page 850 program text; the file system gets UTF-8. Folders are file-system paths that end
// in a separator, as the program's folder settings do.
#include <string>
#include <string_view>

namespace zandor {

// A name the user typed, reduced to one plain file-name component: the part after the last
// "/" or "\" (and after a drive prefix "C:"), without control characters, without leading
// dots and without blanks at either end. May be empty: then there is no usable name.
std::string plainFileName(std::string_view typed);

// The most characters of a document's file name, its extension included.
constexpr int kMaxDocumentName = 120;

// The file name a document gets from the name the user typed: its plainFileName, with
// `extension` appended when it has none, cut to kMaxDocumentName characters (the extension
// kept). Empty when the typed name holds no usable name.
std::string typedDocumentName(std::string_view typed, std::string_view extension);

// The name of a run's document: show letter + "_" + title + extension, with "/" and "\" of
// the title made "-" so that the title stays one component ("A_CAT Lijst keurmeesters.rtf"),
// and without blanks at the title's end, as a typed name is taken (typedDocumentName).
std::string documentFileName(std::string_view showLetter, std::string_view title,
                             std::string_view extension);

// The title with the lowest number 1, 2, ... appended for which no document of that name is
// in the folder: for runs that must never replace an earlier document.
std::string freeNumberedTitle(const std::string& folder, std::string_view showLetter,
                              std::string_view title, std::string_view extension);

// The file-system path of a file name (code page 850) in a folder.
std::string pathInFolder(const std::string& folder, std::string_view cp850Name);

// The name of the file at the file-system path `path`, without its folder, as program text
// (code page 850): how a message names a file the user knows by its name.
std::string shownFileName(std::string_view path);

// True when `name` ends in `extension`, letter case ignored.
bool hasExtension(std::string_view name, std::string_view extension);

}  // namespace zandor
