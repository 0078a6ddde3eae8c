#include "cli/BatchProgress.h"

namespace rezadiv::cli {

namespace {

constexpr auto Interval = std::chrono::milliseconds(250);

}  // namespace

BatchProgress::BatchProgress(std::ostream* terminal, Clock::duration firstShown)
    : terminal_(terminal), start_(Clock::now()), next_(start_ + firstShown) {}

BatchProgress::~BatchProgress() {
    if (shown_) {
        // Back to the start of the line, and the line cleared.
        *terminal_ << "\r\x1b[K" << std::flush;
    }
}

void BatchProgress::Show() {
    const auto now = Clock::now();
    if (now < next_) {
        return;
    }
    next_ = now + Interval;
    // No rate before the clock has moved, rather than a division by zero.
    const double seconds = std::chrono::duration<double>(now - start_).count();
    const auto rate = seconds > 0.0 ? static_cast<long long>(rows_ / seconds) : 0LL;
    *terminal_ << "\r" << rows_ << " rows, " << rate << " rows/s\x1b[K" << std::flush;
    shown_ = true;
}

}  // namespace rezadiv::cli
