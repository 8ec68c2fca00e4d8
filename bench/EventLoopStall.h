#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <fstream>
#include <functional>

namespace pelnora::bench {

// How long the event loop stalled while some work went on: a 5 ms timer's
// worst gap, from `act` until `done` holds, and the whole time taken. On a
// shared machine a stall is partly this thread's own work and partly time
// it waited for a processor that other programs held; the worst gap is
// split so (from Linux's per-thread scheduler counts).
struct Stall {
    double worstMs = 0;
    double totalMs = 0;
    double worstWorkMs = 0;    // of the worst gap: this thread running
    double worstWaitedMs = 0;  // of the worst gap: ready, waiting for a processor
};

namespace detail {

// Nanoseconds this thread ran and waited to run, so far.
struct ThreadTimes {
    long long ran = 0;
    long long waited = 0;
};

inline ThreadTimes ThreadTimesNow()
{
    ThreadTimes times;
    std::ifstream("/proc/thread-self/schedstat") >> times.ran >> times.waited;
    return times;
}

}  // namespace detail

inline Stall MeasureStall(const std::function<void()>& act, const std::function<bool()>& done)
{
    QElapsedTimer clock;
    clock.start();
    const auto ms = [](qint64 nanoseconds) { return static_cast<double>(nanoseconds) / 1e6; };
    qint64 last = clock.nsecsElapsed();
    detail::ThreadTimes lastTimes = detail::ThreadTimesNow();
    Stall stall;
    const auto gap = [&] {
        const qint64 now = clock.nsecsElapsed();
        const detail::ThreadTimes times = detail::ThreadTimesNow();
        if (ms(now - last) > stall.worstMs) {
            stall.worstMs = ms(now - last);
            stall.worstWorkMs = ms(times.ran - lastTimes.ran);
            stall.worstWaitedMs = ms(times.waited - lastTimes.waited);
        }
        last = now;
        lastTimes = times;
    };
    QTimer tick;
    tick.setInterval(5);
    QObject::connect(&tick, &QTimer::timeout, gap);
    tick.start();
    QTimer::singleShot(0, act);
    // Sleeping between events as an event loop does (the timer wakes it):
    // a thread that spins waits longer for the processor on a busy
    // machine, which a window never meets.
    do
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    while (!done() && clock.elapsed() < 120'000);
    // The stretch from the timer's last run to now counts too: the work that
    // finished the job ran in it.
    gap();
    stall.totalMs = ms(clock.nsecsElapsed());
    return stall;
}

}  // namespace pelnora::bench
