#pragma once

#include <chrono>
#include <cstddef>
#include <ostream>

namespace rezadiv::cli {

// A line on a terminal that shows how far a long batch has come: the rows done
// and the rows per second. It appears only once the batch has run a while and
// is rubbed out at the end, so a short batch never shows it.
class BatchProgress {
public:
    using Clock = std::chrono::steady_clock;

    // `terminal` is where the line goes, or nullptr for no line at all; the
    // line first shows after `firstShown`.
    explicit BatchProgress(std::ostream* terminal,
                           Clock::duration firstShown = std::chrono::seconds(1));
    ~BatchProgress();
    BatchProgress(const BatchProgress&) = delete;
    BatchProgress& operator=(const BatchProgress&) = delete;

    // One more row done.
    void RowDone() {
        if (terminal_ && (++rows_ & 1023) == 0) {
            Show();
        }
    }

private:
    void Show();

    std::ostream* terminal_;
    std::size_t rows_ = 0;
    Clock::time_point start_;
    Clock::time_point next_;
    bool shown_ = false;
};

}  // namespace rezadiv::cli
