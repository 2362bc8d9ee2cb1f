#pragma once
// One call of a workstation's disk that fails, as a disk full for a moment or a share that
// drops out once: the test finds out whether the run says so and leaves the show as it was.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/tables/fileio.hpp"

namespace zandor::testsupport {

// Which files a failing call is on.
using PathTest = std::function<bool(const std::string& path)>;
inline PathTest pathEndsWith(std::string end) {
    return [end = std::move(end)](const std::string& path) { return path.ends_with(end); };
}
inline PathTest pathHolds(std::string part) {
    return [part = std::move(part)](const std::string& path) { return path.find(part) != std::string::npos; };
}

// The `nth` call `call` ("write", "remove", ...) of the door `io` on a file that `on` picks
// fails, that call only: the next call of the door goes through again. The flag returned turns
// true once it failed, so that a test can make sure that the run came that far. It sets the
// door's hook (FaultyIo::onCall), in place of any other.
inline std::shared_ptr<const bool> failNthCall(FaultyIo& io, std::string_view call, PathTest on, int nth = 1) {
    auto failed = std::make_shared<bool>(false);
    io.onCall([&io, call = std::string(call), on = std::move(on), nth, failed, seen = 0](
                  std::string_view c, const std::string& path) mutable {
        if (io.failing()) io.disarm();  // the failed call was the last one
        if (!*failed && c == call && on(path) && ++seen == nth) {
            io.failAt(io.calls() + 1);
            *failed = true;
        }
    });
    return failed;
}

// Every call `call` of the door `io` on a file that `on` picks fails, as a file protected
// against change refuses each one; the others go through. Sets the door's hook, in place of
// any other.
inline void failEveryCall(FaultyIo& io, std::string_view call, PathTest on) {
    io.onCall([&io, call = std::string(call), on = std::move(on)](std::string_view c, const std::string& path) {
        if (io.failing()) io.disarm();  // the failed call was the last one
        if (c == call && on(path)) io.failAt(io.calls() + 1);
    });
}

// The same for a write, the call a full disk refuses.
inline std::shared_ptr<const bool> failNthWrite(FaultyIo& io, PathTest on, int nth = 1) {
    return failNthCall(io, "write", std::move(on), nth);
}

// The `n`th call of the door `io` from now on fails, whatever call it is, and that call only:
// the ones after it go through again. Sets the door's hook, in place of any other.
inline void failCallAhead(FaultyIo& io, std::uint64_t n) {
    const std::uint64_t target = io.calls() + n;
    io.failAt(target);
    io.onCall([&io, target](std::string_view, const std::string&) {
        if (io.calls() >= target) io.disarm();
    });
}

}  // namespace zandor::testsupport
