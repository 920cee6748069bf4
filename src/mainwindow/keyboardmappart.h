#pragma once

#include "keyboardmapmodel.h"

#include <QAbstractNativeEventFilter>
#include <QObject>

#include <memory>

class QCheckBox;
class QDockWidget;
class QKeySequence;
class QMainWindow;
class BindingTree;
class FilterBar;
class KeyPanel;
class KeyboardMapView;
class QTreeWidget;

// The keyboard map beside the tree: a dock "Keyboard" with the drawn keyboard of the display's
// own layout and the modifier toggles. It follows the bindings when told, the keyboard mapping
// by itself, and asks the X server which keys other programs hold. Its contents are made when
// it is first shown, so that a hidden map costs the start next to nothing.
class KeyboardMapPart : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT
    Q_DISABLE_COPY(KeyboardMapPart)

public:
    // It shows the bindings with the tree's names for them, dims the keys whose rows the
    // filter hides, selects rows in the tree and gives keys through the key panel.
    KeyboardMapPart(QMainWindow* window, const HotkeysModel* bindings, QTreeWidget* tree, BindingTree* rows,
                    FilterBar* filter, KeyPanel* panel);
    ~KeyboardMapPart() override;

    QDockWidget* dock() const { return dockWidget; }
    // The map shows the bindings, the filter and the keys held elsewhere as they are now.
    void refresh();
    // Whether another program on the display holds the combination.
    bool isHeldElsewhere(const KeyCombination& key);
    // The map with the modifiers chosen (ZemModifier bits), for tests and the keyboard.
    void chooseModifiers(int modifiers);
    KeyboardMapView* view() const { return mapView; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, long* result) override;

private:
    void build();
    void ensureKeyboard();
    void activate(int index);
    void probeHeldKeys();

    bool isShown(BindingId id) const;
    void select(BindingId id);

    QMainWindow* window;
    const HotkeysModel* bindings;
    QTreeWidget* tree;
    BindingTree* rows;
    FilterBar* filter;
    KeyPanel* panel;
    QDockWidget* dockWidget = nullptr;
    KeyboardMapView* mapView = nullptr;
    QVector<QCheckBox*> toggles;
    std::unique_ptr<ZemKeyboard> keyboard;
    KeyboardMapModel model;
    // The modifier set whose keys were last asked about, -1 for none yet.
    int probed = -1;
};
