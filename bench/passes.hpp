#pragma once
// The work of every pass of a benchmark case (support/workcount.hpp): a case loops over
// `bench::passes(state)` where it would loop over `state`, and after the loop it reports the
// most work of a pass as counters: "allocations", "disk bytes", and per table that it read or
// wrote "read <TABLE>" and "written <TABLE>" (its records, the table named by its file). CI
// holds every case to a budget of these (bench/work-budgets, tools/run-benchmarks-once); a
// pass's work includes what it does while its timing is paused (putting the show's tables
// back), which is the same in every run.
#include <benchmark/benchmark.h>

#include <iterator>
#include <string>

#include "support/workcount.hpp"

namespace zandor::bench {

// `work` as the case's counters, in place of those a reporter of the case gave before.
inline void reportWork(benchmark::State& state, const Work& work) {
    for (auto at = state.counters.begin(); at != state.counters.end();) {
        const bool table = at->first.rfind("read ", 0) == 0 || at->first.rfind("written ", 0) == 0;
        at = table ? state.counters.erase(at) : std::next(at);
    }
    state.counters["allocations"] = static_cast<double>(work.allocations);
    state.counters["disk bytes"] = static_cast<double>(work.diskBytes);
    for (std::size_t t = 0; t < work.tables.size(); ++t) {
        if (work.tables[t].read > 0) state.counters["read " + tableName(t)] = static_cast<double>(work.tables[t].read);
        if (work.tables[t].written > 0)
            state.counters["written " + tableName(t)] = static_cast<double>(work.tables[t].written);
    }
}

class Passes {
public:
    explicit Passes(benchmark::State& state) : state_(state) {}
    Passes(const Passes&) = delete;
    Passes& operator=(const Passes&) = delete;
    ~Passes() {
        ended();
        if (passes_ > 0 && !state_.error_occurred()) reportWork(state_, most_);
    }

    class Iterator {
    public:
        Iterator(benchmark::State::StateIterator at, Passes& passes) : at_(at), passes_(passes) {}
        benchmark::State::StateIterator::Value operator*() const { return *at_; }
        Iterator& operator++() {
            ++at_;
            return *this;
        }
        // Asked before every pass and once after the last: a pass ends here, the next begins.
        bool operator!=(const Iterator& end) {
            passes_.ended();
            if (!(at_ != end.at_)) return false;
            passes_.begins();
            return true;
        }

    private:
        benchmark::State::StateIterator at_;
        Passes& passes_;
    };
    Iterator begin() { return {state_.begin(), *this}; }
    Iterator end() { return {state_.end(), *this}; }

private:
    void begins() {
        running_ = true;
        before_ = workSoFar();
    }
    void ended() {
        if (!running_) return;
        running_ = false;
        ++passes_;
        most_.keepMost(workSoFar() - before_);
    }

    benchmark::State& state_;
    Work before_;
    Work most_;
    bool running_ = false;
    int passes_ = 0;
};

// for (auto _ : bench::passes(state)) { ... }
inline Passes passes(benchmark::State& state) { return Passes(state); }

}  // namespace zandor::bench
