// Times loading a large user hotkeys file merged with a large system file, shaped as users have
// them (realisticfiles.h), in the core alone and into the main window, writing it back, and
// filtering the window's tree as a user types.
//
//   bench_load [user-entries [system-entries [runs]]]   (default 10000 2000 7)
//
// Generates both files in a temporary directory and prints the median and best time of the runs,
// for the given size and for twice that size, so that the growth can be read off.
#include "filterbar.h"
#include "hotkeysfile.h"
#include "hotkeysmodel.h"
#include "keyforms.h"
#include "keysconfform.h"
#include "realisticfiles.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace {

struct Timing
{
    double median;
    double best;
};

template <typename Step> Timing timed(int runs, Step step)
{
    QVector<double> seconds;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer clock;
        clock.start();
        if (!step()) {
            std::fprintf(stderr, "bench_load: a step failed\n");
            std::exit(1);
        }
        seconds << clock.nsecsElapsed() / 1e9;
    }
    std::sort(seconds.begin(), seconds.end());
    return {seconds.at(seconds.size() / 2), seconds.first()};
}

// Core load, window load, and writing the loaded bindings back; the medians.
QVector<Timing> timeAll(KeysConfForm& form, int userEntries, int systemEntries, int runs)
{
    writeRealisticFiles(userHotkeysFilePath(), systemHotkeysFilePath(), userEntries, systemEntries);
    HotkeysModel model;
    QString failed, reason;
    QByteArray bytes;
    return {timed(runs,
                  [&] {
                      return model.loadFiles(userHotkeysFilePath(), systemHotkeysFilePath(), &failed,
                                             &reason);
                  }),
            timed(runs, [&] { return form.loadFile(userHotkeysFilePath()); }),
            timed(runs, [&] { return model.toBytes(true, &bytes, &reason); })};
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir dir;
    qputenv("ZEM_USER_DIR", QFile::encodeName(dir.filePath(QStringLiteral("user"))));
    qputenv("ZEM_SYSTEM_DIR", QFile::encodeName(dir.filePath(QStringLiteral("system"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
    QDir().mkpath(dir.filePath(QStringLiteral("system")));
    QApplication app(argc, argv);

    const QStringList arguments = app.arguments();
    const int userEntries = arguments.size() > 1 ? arguments.at(1).toInt() : 10000;
    const int systemEntries = arguments.size() > 2 ? arguments.at(2).toInt() : 2000;
    const int runs = arguments.size() > 3 ? arguments.at(3).toInt() : 7;

    // The per-load line on standard error is not what is measured here.
    std::freopen("/dev/null", "w", stderr);
    KeysConfForm form;
    const char* what[] = {"core load", "window load", "write back"};
    for (int factor : {1, 2}) {
        const QVector<Timing> timings = timeAll(form, factor * userEntries, factor * systemEntries, runs);
        for (int i = 0; i < timings.size(); ++i)
            std::printf("%-11s %d + %d entries: median %.3f s, best %.3f s\n", what[i], factor * userEntries,
                        factor * systemEntries, timings.at(i).median, timings.at(i).best);
    }

    // One keystroke at a time, as typed into the filter field, over the smaller tree.
    timeAll(form, userEntries, systemEntries, 1);
    QCoreApplication::processEvents(); // as the editor's event loop does before anyone types
    auto* filter = form.findChild<QLineEdit*>(QStringLiteral("filterEdit"));
    auto* filterBar = form.findChild<FilterBar*>();
    QVector<double> seconds;
    for (int run = 0; run < runs; ++run) {
        for (const char* text : {"w", "wi", "win", "window", "ctrl+alt+t", "XF86AudioMute", "app-12", ""}) {
            QElapsedTimer clock;
            clock.start();
            filter->setText(QLatin1String(text));
            filterBar->apply();
            seconds << clock.nsecsElapsed() / 1e9;
            if (qEnvironmentVariableIsSet("BENCH_VERBOSE"))
                std::printf("  %-16s %.1f ms\n", qPrintable(filter->text()), seconds.last() * 1000);
        }
    }
    std::sort(seconds.begin(), seconds.end());
    std::printf("filter      %d + %d entries: median %.1f ms, worst %.1f ms a keystroke\n", userEntries,
                systemEntries, seconds.at(seconds.size() / 2) * 1000, seconds.last() * 1000);
    return 0;
}
