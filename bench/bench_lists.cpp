// Times what moves bindings between accounts, on a user's file of 10,000 entries merged with a
// system file of 2,000, shaped as users have them (realisticfiles.h): the export of the user's
// changes (and of every binding), the count of rows that differ from the system file (made after
// every edit, for the status bar), the import preview of a list of 2,000 lines into that file
// (reading the list, planning each line, and the preview dialog built and shown), and Review
// Changes after edits of 50 keys (the sentences and the diff). Prints median and worst of the runs.
//
//   bench_lists [user-entries [system-entries [runs]]]   (default 10000 2000 15)
#include "benchtiming.h"
#include "bindinglist.h"
#include "bindingsdocument.h"
#include "hotkeysentries.h"
#include "hotkeysfile.h"
#include "importpreview.h"
#include "realisticfiles.h"
#include "reviewchanges.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cstdio>

namespace {

void print(const char* what, const QVector<double>& ms)
{
    const Figures f = figures(ms);
    std::printf("%-58s median %7.2f ms, worst %7.2f ms\n", what, f.median, f.worst);
}

// A list as another account's export gives it: every binding of the file, every fourth given to
// another program (replaces), a tenth on keys the file does not bind (new), a few keys twice
// (conflict), and a few lines no one can apply (refused).
QByteArray importList(const HotkeysModel& bindings, int lines)
{
    const QJsonArray all =
        QJsonDocument::fromJson(BindingList::exportList(bindings, HotkeysModel(), true)).array();
    QJsonArray list;
    for (int i = 0; list.size() < lines && i < all.size(); ++i) {
        QJsonObject item = all.at(i).toObject();
        if (i % 4 == 1 && item.value("state").toString() == QLatin1String("present"))
            item.insert(QStringLiteral("target"), QStringLiteral("imported-program-%1 --flag").arg(i));
        if (i % 10 == 2)
            item = QJsonObject{{"key", QStringLiteral("Ctrl+Alt+Shift+Super+F%1").arg(i % 35 + 1)},
                               {"target", QStringLiteral("new-program-%1").arg(i)}};
        if (i % 97 == 3)
            item.insert(QStringLiteral("key"), QStringLiteral("Ctrl+NoSuchKey%1").arg(i));
        list << item;
    }
    return QJsonDocument(list).toJson();
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir dir;
    qputenv("ZEM_USER_DIR", QFile::encodeName(dir.filePath(QStringLiteral("user"))));
    qputenv("ZEM_SYSTEM_DIR", QFile::encodeName(dir.filePath(QStringLiteral("system"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int userEntries = argc > 1 ? atoi(argv[1]) : 10000;
    const int systemEntries = argc > 2 ? atoi(argv[2]) : 2000;
    const int runs = argc > 3 ? atoi(argv[3]) : 15;
    QDir().mkpath(dir.filePath(QStringLiteral("system")));
    writeRealisticFiles(userHotkeysFilePath(), systemHotkeysFilePath(), userEntries, systemEntries);

    BindingsDocument document;
    if (!document.read(userHotkeysFilePath())) {
        std::fprintf(stderr, "bench_lists: %s\n", qPrintable(document.readFailure()));
        return 1;
    }
    const HotkeysModel& bindings = document.bindings();
    const QByteArray systemBytes = bindings.systemBytes();
    std::printf("%d + %d entries, %d rows\n", userEntries, systemEntries, int(bindings.rows().size()));

    QVector<double> changes, all, preview, review, counted;
    int exported = 0;
    for (int run = 0; run < runs; ++run) {
        changes << timed([&] {
            HotkeysModel system;
            system.loadBytes(emptyHotkeysFile, systemBytes, true);
            exported = BindingList::exportList(bindings, system, false).size();
        });
        all << timed([&] { BindingList::exportList(bindings, HotkeysModel(), true); });
    }
    for (int run = 0; run < runs; ++run)
        counted << timed([&] { bindings.rowsDifferingFromSystem(); });
    std::printf("export: %d bytes of changes\n", exported);
    print("export of the user's changes (system file read, JSON)", changes);
    print("export of every binding (JSON)", all);
    print("rows not as the system file gives them (after each edit)", counted);

    const QByteArray list = importList(bindings, 2000);
    for (int run = 0; run < runs; ++run) {
        preview << timed([&] {
            QVector<BindingList::Item> items;
            QString reason;
            BindingList::fromJson(list, &items, &reason);
            ImportPreview dialog(
                items, BindingList::plan(bindings, items), [](const QString& target) { return target; },
                nullptr);
            dialog.show();
            QCoreApplication::processEvents();
        });
    }
    print("import preview of 2,000 lines (read, planned, shown)", preview);

    // Edits of 50 keys, as one step.
    HotkeysModel edited = bindings;
    int done = 0;
    for (const Binding* row : bindings.rows()) {
        if (row->isCommand() && row->hasKey() && done < 50) {
            edited.setCommand(row->id, QStringLiteral("edited-program-%1").arg(done));
            ++done;
        }
    }
    document.edit(QStringLiteral("edits"), edited, 0);
    for (int run = 0; run < runs; ++run) {
        review << timed([&] {
            ReviewChanges dialog(&document, nullptr);
            if (dialog.sentences().size() < 50)
                std::abort();
        });
    }
    print("Review Changes after 50 edits (file read, sentences, diff)", review);
    return 0;
}
