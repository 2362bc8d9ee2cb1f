#pragma once
// Output files that appear whole or not at all. Every workbook, zip archive, XML file and
// export is written to a temporary file in the target's own folder, flushed, synced to the
// disk and then renamed over the target. When anything fails the temporary file is removed,
// an older file under the target name stays as it was, and the error names the step.
//
//   AtomicOutput out(target);
//   if (auto s = out.begin(); !s) return s;
//   ... write the file at out.tempPath() (any library that writes to a path) ...
//   return out.commit();            // out of scope without commit: the temporary file goes
#include <string>
#include <string_view>

#include "platform/docs/docstatus.hpp"

namespace zandor {

class AtomicOutput {
public:
    explicit AtomicOutput(std::string target);
    ~AtomicOutput();  // abandons an uncommitted temporary file
    AtomicOutput(const AtomicOutput&) = delete;
    AtomicOutput& operator=(const AtomicOutput&) = delete;

    // Makes the (empty) temporary file beside the target. Errors: cannotCreate (also when
    // the target exists and is no regular file: a folder, device or pipe is never replaced).
    DocStatus begin();
    // Syncs the temporary file, renames it over the target and syncs the folder.
    // Errors: notFound (the temporary file vanished), syncFailed, renameFailed. On an
    // error the temporary file is removed.
    DocStatus commit();
    // Removes the temporary file; the target is not touched.
    void abandon();

    const std::string& target() const { return target_; }
    const std::string& tempPath() const { return temp_; }

private:
    std::string target_;
    std::string temp_;
    bool pending_ = false;
};

// The whole content at once. Errors: those of begin and commit, and writeFailed.
DocStatus writeFileAtomically(const std::string& target, std::string_view bytes);

// The Dutch message of a failed output step: "Het bestand <file> is niet gemaakt: <step>
// mislukt (<system reason>)."
std::string outputStepMessage(const std::string& file, const char* step, int systemError);

}  // namespace zandor
