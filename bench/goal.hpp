#pragma once
// The goal of a benchmark case: the most the user may wait for it, and the noise of its
// measurement (the share by which a pass on a busy machine may come out slower than the
// program's own cost). A case times each pass and hands the times to its GoalTimes; the
// fastest pass is what it reports against the goal, since other work on the machine only ever
// makes a pass slower. With ZANDOR_BENCH_GOALS=1 (on a quiet machine: tools/run-benchmarks-once
// passes it on) a fastest pass above the goal and its noise is an error of the case, so that a
// goal missed fails the run like a failing test.
//
// Each pass also counts its work (support/workcount.hpp): the case reports the most work of
// a pass ("allocations", "disk bytes", the records of each table) as passes.hpp does, but of
// the part it times (a key's work, where the pass runs a whole menu), which a busy machine
// does not change; CI holds it to the case's budget (bench/work-budgets).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "passes.hpp"
#include "support/workcount.hpp"

namespace zandor::bench {

struct Goal {
    double seconds = 0;
    double noise = 0.2;  // the share above the goal that a pass may come out on a busy machine
};

// Goals are checked (a miss beyond the noise is the case's error) when ZANDOR_BENCH_GOALS=1.
inline bool goalsChecked() {
    const char* set = std::getenv("ZANDOR_BENCH_GOALS");
    return set != nullptr && std::strcmp(set, "1") == 0;
}

class GoalTimes {
public:
    explicit GoalTimes(Goal goal) : goal_(goal) {}

    void pass(double seconds, const Work& work) {
        fastest_ = std::min(fastest_, seconds);
        most_.keepMost(work);
    }

    // The clock and the work of one pass: from now to done() (or to the end of the scope).
    class Pass {
    public:
        explicit Pass(GoalTimes& times) : times_(times) {}
        ~Pass() { done(); }
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;
        void done() {
            if (done_) return;
            done_ = true;
            const Work work = workSoFar() - workBefore_;
            times_.pass(std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count(), work);
        }

    private:
        GoalTimes& times_;
        Work workBefore_ = workSoFar();
        std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
        bool done_ = false;
    };

    // After the case's loop: the goal and the fastest pass as counters, and, when goals are
    // checked, the miss as the case's error.
    void report(benchmark::State& state) const {
        if (state.error_occurred() || fastest_ == std::numeric_limits<double>::infinity()) return;
        state.counters["goal ms"] = goal_.seconds * 1000;
        state.counters["fastest ms"] = fastest_ * 1000;
        reportWork(state, most_);
        if (!goalsChecked() || fastest_ <= goal_.seconds * (1 + goal_.noise)) return;
        char why[160];
        std::snprintf(why, sizeof why, "goal missed: the fastest pass took %.1f ms, the goal is %.1f ms (noise %.0f %%)",
                      fastest_ * 1000, goal_.seconds * 1000, goal_.noise * 100);
        state.SkipWithError(why);
    }

private:
    Goal goal_;
    double fastest_ = std::numeric_limits<double>::infinity();
    Work most_;  // of a pass
};

}  // namespace zandor::bench
