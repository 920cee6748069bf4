#pragma once

#include "keyboardmapmodel.h"

#include <QAbstractNativeEventFilter>
#include <QObject>

#include <functional>
#include <memory>

class QCheckBox;
class QDockWidget;
class QMainWindow;
class KeyboardMapView;

// The keyboard map beside the tree: a dock "Keyboard" with the drawn keyboard of the display's
// own layout and the modifier toggles. It follows the bindings when told, the keyboard mapping
// by itself, and asks the X server which keys other programs hold. Its contents are made when
// it is first shown, so that a hidden map costs the start next to nothing. A click on a key
// says by a signal which row or which key the user chose.
class KeyboardMapPart : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT
    Q_DISABLE_COPY(KeyboardMapPart)

public:
    // The dock goes to the window's bottom area.
    KeyboardMapPart(QMainWindow* window, const HotkeysModel* bindings);
    ~KeyboardMapPart() override;
    // How a binding is called on its key, and whether its row is shown (the keys of rows the
    // filter hides are faint).
    void setNames(std::function<QString(const Binding&)> nameOf) { this->nameOf = std::move(nameOf); }
    void setShown(std::function<bool(BindingId)> isShown) { this->isShown = std::move(isShown); }

    QDockWidget* dock() const { return dockWidget; }
    // The map shows the bindings, the filter and the keys held elsewhere as they are now.
    void refresh();
    // Whether another program on the display holds the combination.
    bool isHeldElsewhere(const KeyCombination& key);
    // The map with the modifiers chosen (ZemModifier bits), for tests and the keyboard.
    void chooseModifiers(int modifiers);
    KeyboardMapView* view() const { return mapView; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, long* result) override;

signals:
    // A bound key was clicked: its row is to be selected.
    void rowChosen(BindingId id);
    // A free key was clicked: it is to be given to the selected row.
    void keyChosen(const KeyCombination& key);

private:
    void build();
    void ensureKeyboard();
    void activate(int index);
    void probeHeldKeys();

    const HotkeysModel* bindings;
    std::function<QString(const Binding&)> nameOf;
    std::function<bool(BindingId)> isShown;
    QDockWidget* dockWidget = nullptr;
    KeyboardMapView* mapView = nullptr;
    QVector<QCheckBox*> toggles;
    std::unique_ptr<ZemKeyboard> keyboard;
    KeyboardMapModel model;
    // The modifier set whose keys were last asked about, -1 for none yet.
    int probed = -1;
};
