// Start-up, to the main window on screen, and the peak memory of a run, each as a ratio beside
// the floor program (bench/startup_floor.cpp): the least Qt program of the same shape. Both are
// started alternately as real processes, many times, on the platform the environment names
// (offscreen when none):
//   build-release/bench/startup_bench [runs]
//   DISPLAY=:1 QT_QPA_PLATFORM=xcb build-release/bench/startup_bench 40
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Run {
    double milliseconds;
    long peakKb;
};

// Starts a program, waits for it to end, and returns its wall time and peak resident size.
Run runOnce(const char* program, const char* argument) {
    QElapsedTimer clock;
    clock.start();
    const pid_t pid = fork();
    if (pid == 0) {
        // What the programs say on their way is not part of the measure.
        freopen("/dev/null", "w", stderr);
        execl(program, program, argument, static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s did not start properly\n", program);
        std::exit(1);
    }
    return {ms, usage.ru_maxrss};
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const int runs = argc > 1 ? std::atoi(argv[1]) : 30;
    QTemporaryDir folder;
    const QByteArray folderPath = folder.path().toLocal8Bit();
    std::vector<double> programMs, floorMs, programKb, floorKb;
    // One of each first, not counted: the system's caches are warm for both alike.
    runOnce(KV_PROBE, folderPath.constData());
    runOnce(KV_FLOOR, "");
    for (int i = 0; i < runs; ++i) {
        const Run p = runOnce(KV_PROBE, folderPath.constData());
        const Run f = runOnce(KV_FLOOR, "");
        programMs.push_back(p.milliseconds);
        floorMs.push_back(f.milliseconds);
        programKb.push_back(static_cast<double>(p.peakKb));
        floorKb.push_back(static_cast<double>(f.peakKb));
    }
    const double pm = median(programMs), fm = median(floorMs);
    const double pk = median(programKb), fk = median(floorKb);
    std::printf("start-up to the main window on screen (median of %d, platform %s):\n", runs,
                qgetenv("QT_QPA_PLATFORM").constData());
    std::printf("  program %.1f ms, floor %.1f ms, ratio %.2f\n", pm, fm, pm / fm);
    std::printf("peak resident memory:\n");
    std::printf("  program %.0f kB, floor %.0f kB, ratio %.2f\n", pk, fk, pk / fk);
    return 0;
}
