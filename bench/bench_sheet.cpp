// Times, without a display, on files shaped as users have them (realisticfiles.h) and a keymap
// of four layouts compiled from the XKB rules: which keys type the keysyms of 12,000 bindings,
// a keyboard map of one modifier set made in another layout (the map's work at a layout
// switch, without drawing), and the sheet of 8 modifier sets written as SVG and as PDF.
//   bench_sheet [LAYOUTS [RUNS]]   (default us,ru,el,il and 5 runs)
#include "benchtiming.h"
#include "hotkeyscheck.h"
#include "hotkeysmodel.h"
#include "keyboardmapmodel.h"
#include "keyboardsheet.h"
#include "realisticfiles.h"
#include "zemmodifiers.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const QString layouts = arguments.value(1, QStringLiteral("us,ru,el,il"));
    const int runs = arguments.size() > 2 ? arguments.at(2).toInt() : 5;
    QString error;
    const ZemKeymap keymap = ZemKeymap::fromLayoutCodes(layouts, &error);
    if (keymap.isEmpty()) {
        std::fprintf(stderr, "bench_sheet: %s\n", qPrintable(error));
        return 2;
    }
    QTemporaryDir dir;
    const QString user = dir.filePath(QStringLiteral("user.rc"));
    const QString system = dir.filePath(QStringLiteral("system.rc"));
    writeRealisticFiles(user, system, 10000, 2000);
    HotkeysModel model;
    QString failed;
    if (!model.loadFiles(user, system, &failed, &error)) {
        std::fprintf(stderr, "bench_sheet: %s: %s\n", qPrintable(failed), qPrintable(error));
        return 2;
    }
    const QVector<const Binding*> rows = model.rows();

    QVector<double> reaching;
    int absent = 0;
    for (int run = 0; run < runs; ++run) {
        reaching << timed([&] {
            absent = 0;
            for (const Binding* row : rows)
                absent += (bindingProblems(*row, &keymap) & NotOnKeyboard) != 0;
        });
    }
    // The program look-up is in those figures too: the same without a keymap, to take it out.
    QVector<double> without;
    for (int run = 0; run < runs; ++run)
        without << timed([&] {
            for (const Binding* row : rows)
                bindingProblems(*row);
        });

    KeyboardMapModel map;
    map.setKeymap(keymap);
    map.setModifiers(ZemCtrl | ZemAlt);
    const auto actionOf = [](const Binding& binding) { return binding.command; };
    QVector<double> switching;
    for (int run = 0; run < runs * 4; ++run)
        switching << timed([&] {
            map.setGroup(run % keymap.groupCount());
            map.update(model, actionOf);
        });

    const KeyboardSheet sheet(model, keymap, QStringLiteral("user.rc"));
    QVector<int> sets = sheet.setsWithBindings();
    sets.resize(qMin(8, sets.size()));
    QVector<double> svg;
    QVector<double> pdf;
    for (int run = 0; run < runs; ++run) {
        svg << timed([&] { sheet.write(dir.filePath(QStringLiteral("sheet.svg")), sets, &error); });
        pdf << timed([&] { sheet.write(dir.filePath(QStringLiteral("sheet.pdf")), sets, &error); });
    }
    const Figures reached = figures(reaching);
    const Figures looked = figures(without);
    const Figures switched = figures(switching);
    const Figures drawnSvg = figures(svg);
    const Figures drawnPdf = figures(pdf);
    std::printf("%d bindings over %d layouts (%s): %d typed by no key\n", int(rows.size()),
                keymap.groupCount(), qPrintable(layouts), absent);
    std::printf("problems with the keymap:    median %.2f ms, worst %.2f ms\n", reached.median,
                reached.worst);
    std::printf("problems without it:         median %.2f ms, worst %.2f ms\n", looked.median, looked.worst);
    std::printf("map of another layout made:  median %.2f ms, worst %.2f ms\n", switched.median,
                switched.worst);
    std::printf("sheet of %d sets as SVG:      median %.1f ms, worst %.1f ms\n", int(sets.size()),
                drawnSvg.median, drawnSvg.worst);
    std::printf("sheet of %d sets as PDF:      median %.1f ms, worst %.1f ms\n", int(sets.size()),
                drawnPdf.median, drawnPdf.worst);
    return 0;
}
