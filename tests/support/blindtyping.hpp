#pragma once
// The paces at which a clerk types from a form without looking at the screen (milliseconds
// between two keys, 0: all at once; up to the slow typist's second a key), for the tests of the boxes that appear meanwhile. The
// keys are typed with typeBlind of the scripted and the recording console, through the
// terminal's key decoder on the script's clock.
#include <array>

namespace zandor::testsupport {

inline constexpr std::array<int, 10> kBlindPaces{0, 20, 60, 120, 250, 400, 450, 600, 800, 1000};

}  // namespace zandor::testsupport
