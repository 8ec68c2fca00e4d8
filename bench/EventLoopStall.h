#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace pelnora::bench {

// How long the event loop stalled while some work went on: a 5 ms timer's
// worst gap, from `act` until `done` holds, and the whole time taken.
struct Stall {
    double worstMs = 0;
    double totalMs = 0;
};

inline Stall MeasureStall(const std::function<void()>& act, const std::function<bool()>& done)
{
    QElapsedTimer clock;
    clock.start();
    const auto ms = [](qint64 nanoseconds) { return static_cast<double>(nanoseconds) / 1e6; };
    qint64 last = clock.nsecsElapsed();
    Stall stall;
    QTimer tick;
    tick.setInterval(5);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        stall.worstMs = std::max(stall.worstMs, ms(now - last));
        last = now;
    });
    tick.start();
    QTimer::singleShot(0, act);
    do
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    while (!done() && clock.elapsed() < 120'000);
    // The stretch from the timer's last run to now counts too: the work that
    // finished the job ran in it.
    stall.worstMs = std::max(stall.worstMs, ms(clock.nsecsElapsed() - last));
    stall.totalMs = ms(clock.nsecsElapsed());
    return stall;
}

}  // namespace pelnora::bench
