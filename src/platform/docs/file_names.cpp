/*
 * Turns typed names and titles into code page 850 file names and joins them to folders as UTF-8
 * paths. A typed name is first reduced to one component, then measured against the length limit
 * with its extension set aside. A title takes another route: it gets a show letter in front, and
 * freeNumberedTitle tries such names in the folder until one is free.
 */
#include "platform/docs/file_names.hpp"

#include <sys/stat.h>

#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"

namespace zandor {

std::string plainFileName(std::string_view typed) {
    auto cut = typed.find_last_of("/\\");
    if (cut != std::string_view::npos) typed.remove_prefix(cut + 1);
    // A drive prefix without a slash survives the cut above: "C:brief.rtf" becomes "brief.rtf".
    if (typed.size() >= 2 && typed[1] == ':' && IsAlpha(typed[0])) typed.remove_prefix(2);
    std::string name;
    for (char c : typed) {
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) name += c;
    }
    name = AllTrim(name);
    // Blanks go first so that dots behind them are found, and again at the end because removing
    // dots can bare new ones: " . brief" becomes "brief".
    std::size_t dots = name.find_first_not_of('.');
    name.erase(0, dots == std::string::npos ? name.size() : dots);
    return AllTrim(name);
}

std::string typedDocumentName(std::string_view typed, std::string_view extension) {
    std::string stem = plainFileName(typed);
    if (stem.empty()) return stem;
    std::string tail(extension);
    if (hasExtension(stem, extension)) {
        tail = stem.substr(stem.size() - extension.size());  // as typed: ".RTF" stays
        stem.resize(stem.size() - extension.size());
    }
    // With ".rtf" 116 characters are left for the stem. The cut can end on a blank, hence the trim
    // after it.
    const int room = kMaxDocumentName - static_cast<int>(tail.size());
    if (Len(stem) > room) stem = Left(stem, room);
    stem = AllTrim(stem);
    return stem.empty() ? stem : stem + tail;
}

std::string documentFileName(std::string_view showLetter, std::string_view title,
                             std::string_view extension) {
    std::string name = std::string(showLetter) + "_" + RTrim(title);
    for (char& c : name) {
        if (c == '/' || c == '\\') c = '-';
    }
    return name + std::string(extension);
}

std::string freeNumberedTitle(const std::string& folder, std::string_view showLetter,
                              std::string_view title, std::string_view extension) {
    for (int n = 1;; ++n) {
        std::string candidate = std::string(title) + std::to_string(n);
        std::string path = pathInFolder(folder, documentFileName(showLetter, candidate, extension));
        struct stat st {};
        // The result lacks letter and extension, so the caller passes it through documentFileName
        // again.
        if (::stat(path.c_str(), &st) != 0) return candidate;
    }
}

std::string pathInFolder(const std::string& folder, std::string_view cp850Name) {
    std::string path = folder;
    if (!path.empty() && path.back() != '/') path += '/';
    return path + cp850ToUtf8(cp850Name);
}

std::string shownFileName(std::string_view path) {
    const auto slash = path.rfind('/');
    return utf8ToCp850(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

bool hasExtension(std::string_view name, std::string_view extension) {
    // An empty extension matches every name; the size test keeps the subtraction below from
    // wrapping.
    if (extension.empty() || name.size() < extension.size()) return extension.empty();
    return Lower(name.substr(name.size() - extension.size())) == Lower(extension);
}

}  // namespace zandor
