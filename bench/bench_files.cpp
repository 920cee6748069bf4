// Writes the benchmarks' hotkeys files, shaped as users have them (realisticfiles.h), for the
// command line's benchmark.
//   bench_files USER_FILE SYSTEM_FILE [USER_ENTRIES [SYSTEM_ENTRIES]]   (default 10000 2000)
#include "realisticfiles.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: bench_files USER_FILE SYSTEM_FILE [USER_ENTRIES [SYSTEM_ENTRIES]]\n");
        return 64;
    }
    writeRealisticFiles(arguments.at(1), arguments.at(2), arguments.value(3, QStringLiteral("10000")).toInt(),
                        arguments.value(4, QStringLiteral("2000")).toInt());
    return 0;
}
