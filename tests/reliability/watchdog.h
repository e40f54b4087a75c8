#pragma once

#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace korvanta::testing {

// Ends the process with a note of where it stood when one step of a long walk has not finished
// within a minute: a handler that never returns would otherwise hang the test until CTest's
// timeout, with no word of the seed that led there.
class Watchdog {
public:
    explicit Watchdog(const QString& context)
        : context_(context.toStdString()), thread_([this] { watch(); }) {}
    ~Watchdog() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }

    void tick(int step) { step_ = step; }

private:
    void watch() {
        using namespace std::chrono_literals;
        int seen = -1;
        auto since = std::chrono::steady_clock::now();
        std::unique_lock lock(mutex_);
        while (!wake_.wait_for(lock, 1s, [this] { return done_; })) {
            const int now = step_;
            if (now != seen) {
                seen = now;
                since = std::chrono::steady_clock::now();
            } else if (std::chrono::steady_clock::now() - since > 60s) {
                std::fprintf(stderr, "step %d of the walk (%s) has not finished in 60 s\n", now,
                             context_.c_str());
                std::abort();
            }
        }
    }

    const std::string context_;
    std::atomic<int> step_{-1};
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::thread thread_;
};

} // namespace korvanta::testing
