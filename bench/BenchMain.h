#pragma once
// The main of every benchmark: the Qt application the measured code needs
// (drawn off-screen unless a platform is set), then Google Benchmark.

#include <QByteArray>
#include <QtGlobal>
#include <benchmark/benchmark.h>

#include <ctime>
#include <functional>
#include <vector>

// The thread's own processor time, in ms: on a shared machine the time the
// thread waits for a processor would swamp what either side costs.
inline double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// What a benchmark keeps for all its runs (windows, a browser, a test site)
// must go while the application object still stands: a static of the
// benchmark's own would be torn down after main returns, after the
// application, and take the process down with it.
inline std::vector<std::function<void()>>& benchKapanislari()
{
    static std::vector<std::function<void()>> l;
    return l;
}

template <class T>
T& benchOrtami()
{
    static T* o = [] {
        auto* p = new T;
        benchKapanislari().push_back([p] { delete p; });
        return p;
    }();
    return *o;
}

template <class Uygulama>
int benchMain(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    Uygulama app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (auto it = benchKapanislari().rbegin(); it != benchKapanislari().rend(); ++it) (*it)();
    benchKapanislari().clear();
    return 0;
}

#define KONAKLIK_BENCH_MAIN(Uygulama) \
    int main(int argc, char** argv) { return benchMain<Uygulama>(argc, argv); }
