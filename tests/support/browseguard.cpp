// The look of every test program at the hint lines of the browsers (BrowseWatch in
// platform/forms/browser.hpp): a hint line that names a key with no routine behind it fails the
// test that shows it, naming the key and the line. Linked into each test program with the box
// guard (CMakeLists.txt).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/browser.hpp"

namespace zandor::testsupport {
namespace {

class BrowseGuard final : public BrowseWatch {
public:
    BrowseGuard() { BrowseWatch::install(this); }
    ~BrowseGuard() override { BrowseWatch::install(nullptr); }
    BrowseGuard(const BrowseGuard&) = delete;
    BrowseGuard& operator=(const BrowseGuard&) = delete;

    void keysWithoutRoutine(const std::vector<std::string>& keys, const std::string& hints) override {
        std::string named;
        for (const std::string& key : keys) named += (named.empty() ? "" : ", ") + key;
        ADD_FAILURE() << "The hint lines of a browser name " << named << ", but the browser has no routine for "
                      << (keys.size() == 1 ? "it" : "them") << ": the clerk presses the key and nothing happens. "
                      << "The lines: \"" << hints << "\"";
    }
};

BrowseGuard& guard() {
    static BrowseGuard look;
    return look;
}

[[maybe_unused]] const bool installed = (guard(), true);

}  // namespace
}  // namespace zandor::testsupport
