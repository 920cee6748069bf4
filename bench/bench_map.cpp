// How long the editor takes from its start until its window is mapped, with an empty hotkeys
// file, against a bare Qt window of the same shape: 20 paired runs, one after the other, and
// the medians and the median of the ratios. Given sizes, it then times the editor with files of
// those sizes shaped as users have them (realisticfiles.h) against the editor with empty files,
// and prints what the files add.
//   bench_map EDITOR BARE_WINDOW [RUNS [USER_ENTRIES SYSTEM_ENTRIES]]
#include "realisticfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <X11/Xlib.h>

#include <algorithm>
#include <cstdio>
#include <poll.h>
#include <vector>

namespace {

// Starts the program and waits for a window of its to be mapped on the root window; ms.
double timeToMap(Display* display, const QString& program, const QStringList& arguments,
                 const QProcessEnvironment& env)
{
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, True);
    QProcess process;
    process.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    double elapsed = -1;
    // Asleep on the X connection until an event comes: a polling loop would take a core from the
    // program it times, on a machine of two.
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    while (elapsed < 0 && clock.elapsed() < 20000) {
        while (elapsed < 0 && XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify)
                elapsed = double(clock.nsecsElapsed()) / 1e6;
        }
        if (elapsed < 0)
            ::poll(&connection, 1, 100);
    }
    process.terminate();
    process.waitForFinished(5000);
    return elapsed;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values.at(values.size() / 2);
}

// A scratch home for one side of a pair: its directories, and its hotkeys files, empty or not.
QProcessEnvironment scratchEnvironment(const QTemporaryDir& dir, int userEntries, int systemEntries)
{
    for (const char* name : {"user", "system", "run"})
        QDir().mkpath(dir.filePath(QLatin1String(name)));
    QFile::setPermissions(dir.filePath(QStringLiteral("run")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (userEntries > 0) {
        writeRealisticFiles(dir.filePath(QStringLiteral("user/keyshortcutrc")),
                            dir.filePath(QStringLiteral("system/keyshortcutrc")), userEntries, systemEntries);
    } else {
        for (const char* name : {"user/keyshortcutrc", "system/keyshortcutrc"}) {
            QFile file(dir.filePath(QLatin1String(name)));
            file.open(QIODevice::WriteOnly);
            file.write("[ShortCutKeys]\n");
        }
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ZEM_USER_DIR"), dir.filePath(QStringLiteral("user")));
    env.insert(QStringLiteral("ZEM_SYSTEM_DIR"), dir.filePath(QStringLiteral("system")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.filePath(QStringLiteral("run")));
    return env;
}

// Runs of two programs (or one program in two environments), the first of a pair alternating:
// the second start of a pair finds more of the system warm, which alone makes a program 4%
// faster than itself. Gives each one's times and the ratios.
struct Pairs
{
    std::vector<double> first, second, ratio;
};
Pairs timePairs(Display* display, int runs, const QString& a, const QProcessEnvironment& envA,
                const QString& b, const QProcessEnvironment& envB)
{
    Pairs pairs;
    for (int i = 0; i < runs; ++i) {
        double ta = 0;
        double tb = 0;
        if (i % 2 == 0) {
            tb = timeToMap(display, b, {}, envB);
            ta = timeToMap(display, a, {}, envA);
        } else {
            ta = timeToMap(display, a, {}, envA);
            tb = timeToMap(display, b, {}, envB);
        }
        if (ta <= 0 || tb <= 0)
            continue;
        pairs.first.push_back(ta);
        pairs.second.push_back(tb);
        pairs.ratio.push_back(ta / tb);
    }
    return pairs;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_map EDITOR BARE_WINDOW [RUNS]\n");
        return 64;
    }
    const int runs = argc > 3 ? std::atoi(argv[3]) : 20;
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "bench_map: no X display\n");
        return 2;
    }
    QTemporaryDir dir;
    const QProcessEnvironment env = scratchEnvironment(dir, 0, 0);
    const QString editorProgram = QString::fromLocal8Bit(argv[1]);
    const Pairs pairs = timePairs(display, runs, editorProgram, env, QString::fromLocal8Bit(argv[2]), env);
    const std::vector<double>& ratio = pairs.ratio;
    std::printf("window mapped, %zu paired runs: editor median %.1f ms, bare Qt window median %.1f ms, "
                "ratio median %.3f (min %.3f, max %.3f)\n",
                ratio.size(), median(pairs.first), median(pairs.second), median(ratio),
                ratio.empty() ? 0 : *std::min_element(ratio.begin(), ratio.end()),
                ratio.empty() ? 0 : *std::max_element(ratio.begin(), ratio.end()));
    if (argc > 5) {
        QTemporaryDir filled;
        const int userEntries = std::atoi(argv[4]);
        const int systemEntries = std::atoi(argv[5]);
        const Pairs files =
            timePairs(display, runs, editorProgram, scratchEnvironment(filled, userEntries, systemEntries),
                      editorProgram, env);
        std::printf("editor mapped, %zu paired runs: with %d + %d entries median %.1f ms, with empty files "
                    "median %.1f ms: the files add %.1f ms\n",
                    files.ratio.size(), userEntries, systemEntries, median(files.first), median(files.second),
                    median(files.first) - median(files.second));
    }
    XCloseDisplay(display);
    return pairs.ratio.empty() ? 2 : 0;
}
