/*
 * Builds failure values that carry both separate parts and a finished log line. The factories fill
 * the two together, while withOutcome and needing return copies with one part changed and the log
 * line untouched. Paths and system words are converted to code page 850 for the log line; the
 * caller's own words and step names go in unconverted.
 */
#include "platform/docs/docstatus.hpp"

#include <cstring>

#include "platform/text/cp850.hpp"

namespace zandor {

namespace {

// How the log line starts: a path ending in "/" is a folder.
std::string whatIsAt(const std::string& path) { return path.ends_with('/') ? "De map " : "Het bestand "; }

}  // namespace

DocStatus::DocStatus(DocErrc code, std::string words, const std::string& detail)
    : code_(code), message_(detail.empty() ? words : words + " (" + utf8ToCp850(detail) + ")") {
    // Moved only here, since message_ above still had to copy from it.
    parts_.context = std::move(words);
    parts_.where = utf8ToCp850(detail);
    parts_.said = true;
}

DocStatus DocStatus::ofStep(DocErrc code, const std::string& path, const std::string& step, int systemError,
                            const std::string& detail) {
    DocStatus failure;
    failure.code_ = code;
    failure.parts_ = {.file = path, .where = step, .systemError = systemError};
    std::string line = whatIsAt(path) + utf8ToCp850(path) + ": " + step + " mislukt";
    // The system's error wins: with a non-zero number, `detail` is dropped.
    if (systemError != 0) line += " (" + utf8ToCp850(std::strerror(systemError)) + ")";
    else if (!detail.empty()) line += " (" + utf8ToCp850(detail) + ")";
    failure.message_ = LogLine(line + ".");
    return failure;
}

DocStatus DocStatus::ofStep(DocErrc code, const std::string& path, const std::string& step, const Status& cause) {
    DocStatus failure = ofStep(code, path, step, cause.systemError());
    // Replaces the whole line, so the cause's log text stands where strerror's words were; the
    // number stays in the parts.
    failure.message_ = LogLine(whatIsAt(path) + utf8ToCp850(path) + ": " + step + " mislukt (" +
                               utf8ToCp850(cause.message().logText()) + ").");
    return failure;
}

DocStatus DocStatus::ofTable(const Status& cause) {
    DocStatus failure;
    // A cause that is ok gives success, not a failure.
    if (cause.ok()) return failure;
    failure.code_ = cause.code() == TableErrc::notFound ? DocErrc::notFound : DocErrc::readFailed;
    failure.parts_ = cause.parts();
    failure.message_ = cause.message();
    failure.cause_ = cause;
    return failure;
}

DocStatus DocStatus::withOutcome(const std::string& words) const {
    DocStatus failure = *this;
    // Success keeps its parts empty.
    if (!ok()) failure.parts_.outcome = words;
    return failure;
}

DocStatus DocStatus::needing(std::uint64_t bytes) const {
    DocStatus failure = *this;
    if (!ok()) failure.parts_.room = bytes;
    return failure;
}

}  // namespace zandor
