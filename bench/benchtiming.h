#pragma once

#include <QElapsedTimer>
#include <QVector>

#include <algorithm>

// Timing for the benchmarks: one step in milliseconds, and the median and worst of many.
template <typename Step> double timed(Step step)
{
    QElapsedTimer clock;
    clock.start();
    step();
    return clock.nsecsElapsed() / 1e6;
}

struct Figures
{
    double median;
    double worst;
};

inline Figures figures(QVector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return {ms.at(ms.size() / 2), ms.last()};
}
