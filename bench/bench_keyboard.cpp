// Times the keyboard map on $DISPLAY: what a hidden map adds to making the window, asking the X
// server about the 105 keys of one modifier set, and redrawing the shown map after a change of
// the modifier set, an edit of the bindings, or a switch to another of the display's layouts
// (the model's update and a synchronous repaint; set several first: setxkbmap -layout us,ru).
//   bench_keyboard [HOTKEYS_FILE [RUNS]]   (default: the shipped system file, 20 runs)
#include "benchtiming.h"
#include "bindingtree.h"
#include "displaykeyboard.h"
#include "editedfile.h"
#include "keyboardmappart.h"
#include "keyboardmapview.h"
#include "zemmodifiers.h"

#include <QApplication>
#include <QCheckBox>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QTreeWidget>
#include <QX11Info>

#include <algorithm>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const QString file = arguments.value(1, QStringLiteral(ZEM_SOURCE_DIR "/data/keyshortcutrc"));
    const int runs = arguments.size() > 2 ? arguments.at(2).toInt() : 20;

    HotkeysModel model;
    QString failed;
    QString reason;
    if (!model.loadFiles(file, QString(), &failed, &reason)) {
        std::fprintf(stderr, "bench_keyboard: %s: %s\n", qPrintable(failed), qPrintable(reason));
        return 2;
    }
    QMainWindow window;
    auto* tree = new QTreeWidget(&window);
    window.setCentralWidget(tree);
    BindingTree rows(tree, &model);
    rows.rebuild();
    window.resize(1000, 700);
    window.show();

    DisplayKeyboard keyboard(&window);
    keyboard.ensure();
    QVector<double> making;
    KeyboardMapPart* part = nullptr;
    for (int run = 0; run < runs; ++run) {
        delete part;
        making << timed([&] {
            part = new KeyboardMapPart(&window, &model, &keyboard);
            part->setNames([&rows](const Binding& binding) { return rows.actionText(binding.id); });
            part->setShown([&rows](BindingId id) { return rows.isShown(id); });
        });
    }

    QVector<QPair<int, int>> keys;
    for (int keycode : KeyboardMapModel::keycodes())
        keys.append({keycode, ZemCtrl | ZemAlt});
    QVector<double> asking;
    for (int run = 0; run < runs; ++run)
        asking << timed([&] { keyboard.heldByOthers(keys); });

    part->dock()->show();
    QApplication::processEvents();
    KeyboardMapView* view = part->view();
    QVector<double> switching;
    QVector<double> editing;
    for (int run = 0; run < runs; ++run) {
        switching << timed([&] {
            part->chooseModifiers(run % 16);
            view->repaint();
        });
    }
    // An edit: a key moves to another row; the map follows (the probe of held keys is not
    // repeated for the same modifier set).
    const Binding* first = model.rows().first();
    const BindingId id = first->id;
    for (int run = 0; run < runs; ++run) {
        model.setKey(id, run % 2
                             ? KeyCombination::fromRecorded(QStringLiteral("Ctrl+Alt+F%1").arg(run % 12 + 1))
                             : KeyCombination());
        editing << timed([&] {
            part->refresh();
            view->repaint();
        });
    }
    // A switch of layout, as the display tells it.
    QVector<double> switchingLayout;
    const int groups = keyboard.keymap().groupCount();
    for (int run = 0; groups > 1 && run < runs; ++run) {
        switchingLayout << timed([&] {
            part->chooseGroup(run % groups);
            view->repaint();
        });
    }
    const Figures made = figures(making);
    const Figures asked = figures(asking);
    const Figures switched = figures(switching);
    const Figures edited = figures(editing);
    std::printf("hidden map made:         median %.2f ms, worst %.2f ms\n", made.median, made.worst);
    std::printf("105 keys asked of X:     median %.2f ms, worst %.2f ms\n", asked.median, asked.worst);
    std::printf("modifier set redrawn:    median %.2f ms, worst %.2f ms (with the probe of its keys)\n",
                switched.median, switched.worst);
    std::printf("edit redrawn:            median %.2f ms, worst %.2f ms\n", edited.median, edited.worst);
    if (switchingLayout.isEmpty()) {
        std::printf("layout switch:           the display has one layout\n");
    } else {
        const Figures switchedLayout = figures(switchingLayout);
        std::printf("layout switch redrawn:   median %.2f ms, worst %.2f ms (%d layouts)\n",
                    switchedLayout.median, switchedLayout.worst, groups);
    }
    return 0;
}
