// StepSlices: a long job run a slice at a time, between frames, so that no
// frame is held up for long. A slice runs steps until its time is up; it
// stops before a step that would not fit if it took as long as the longest
// step of this slice or the one before. So it overruns only when a step
// comes that is longer than those just before it; one such step (the first
// run of code the browser has not compiled fully yet) narrows the next
// slice only, not every slice after. One step always runs, so the job
// moves on however small the slice.
//
//     StepSlices slices;
//     while (!job.Done()) { PlayFrame(); slices.Run(0.008, StepSlices::SteadySeconds, done, step); }
#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <functional>

namespace schoolday::scene {

class StepSlices {
public:
    // Seconds on a clock that only goes forward.
    using Clock = std::function<double()>;
    static double SteadySeconds() {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }

    // Runs `step` until `done()` or the slice of `seconds` is up; the number of steps run.
    std::size_t Run(double seconds, const Clock& now, const std::function<bool()>& done,
                    const std::function<void()>& step) {
        const double start = now();
        double stepStart = start;
        double longestHere = 0.0;
        std::size_t steps = 0;
        while (!done()) {
            step();
            ++steps;
            const double stepEnd = now();
            longestHere = std::max(longestHere, stepEnd - stepStart);
            stepStart = stepEnd;
            if (stepEnd - start + std::max(longestHere, longestBefore_) > seconds) break;
        }
        longestBefore_ = longestHere;
        longest_ = std::max(longest_, longestHere);
        return steps;
    }

    // The longest step of every slice so far.
    double LongestStep() const { return longest_; }

private:
    double longestBefore_ = 0.0;
    double longest_ = 0.0;
};

}  // namespace schoolday::scene
