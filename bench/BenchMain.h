#pragma once
// The main of every benchmark: the Qt application the measured code needs
// (drawn off-screen unless a platform is set), then Google Benchmark.

#include <QByteArray>
#include <QtGlobal>
#include <benchmark/benchmark.h>

#include <ctime>

// The thread's own processor time, in ms: on a shared machine the time the
// thread waits for a processor would swamp what either side costs.
inline double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

template <class Uygulama>
int benchMain(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    Uygulama app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

#define KONAKLIK_BENCH_MAIN(Uygulama) \
    int main(int argc, char** argv) { return benchMain<Uygulama>(argc, argv); }
