#pragma once

#include "keyboardmapmodel.h"

#include <QObject>

#include <functional>

class DisplayKeyboard;
class QCheckBox;
class QComboBox;
class QDockWidget;
class QMainWindow;
class KeyboardMapView;

// The keyboard map beside the tree: a dock "Keyboard" with the drawn keyboard of the display's
// own layouts, a choice of layout where the user has several, the modifier toggles and Refresh.
// It shows the group the user types in and follows each switch, follows the keymap and, when
// told, the bindings; it marks the keys it is given (the selected row's, the one Find key
// found), and asks the display which keys other programs hold when it is shown, when the window
// becomes active, and on Refresh. Its contents are made when it is first shown, so that a hidden
// map costs the start next to nothing. A click on a key says by a signal which row or which key
// the user chose.
class KeyboardMapPart : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(KeyboardMapPart)

public:
    // The dock goes to the window's bottom area.
    KeyboardMapPart(QMainWindow* window, const HotkeysModel* bindings, DisplayKeyboard* keyboard);
    // How a binding is called on its key, whether its row is shown (the keys of rows the filter
    // hides are faint), and whether its row shows a problem.
    void setNames(std::function<QString(const Binding&)> nameOf) { this->nameOf = std::move(nameOf); }
    void setShown(std::function<bool(BindingId)> isShown) { this->isShown = std::move(isShown); }
    void setProblems(std::function<bool(BindingId)> hasProblem) { this->hasProblem = std::move(hasProblem); }

    QDockWidget* dock() const { return dockWidget; }
    // The map shows the bindings, the filter and the keys held elsewhere as they are now.
    void refresh();
    // Marks the selected row's key (null for none), its modifiers chosen so that it shows, and
    // the one Find key looked up last.
    void markSelected(const KeyCombination& key);
    void markSought(const KeyCombination& key);
    // The map with the modifiers chosen (ZemModifier bits), for tests and the keyboard.
    void chooseModifiers(int modifiers);
    // The group whose symbols the caps show, until the user next switches.
    void chooseGroup(int group);
    KeyboardMapView* view() const { return mapView; }
    const KeyboardMapModel& keys() const { return model; }

signals:
    // A bound key was clicked: its row is to be selected.
    void rowChosen(BindingId id);
    // A free key was clicked: it is to be given to the selected row.
    void keyChosen(const KeyCombination& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void activate(int index);
    void probeHeldKeys();
    void followKeymap();
    void showGroups();
    void mark(const QVector<KeyCombination>& keys);

    const HotkeysModel* bindings;
    DisplayKeyboard* keyboard;
    std::function<QString(const Binding&)> nameOf;
    std::function<bool(BindingId)> isShown;
    std::function<bool(BindingId)> hasProblem;
    QDockWidget* dockWidget = nullptr;
    KeyboardMapView* mapView = nullptr;
    QComboBox* groups = nullptr;
    QVector<QCheckBox*> toggles;
    KeyboardMapModel model;
    KeyCombination selected;
    KeyCombination sought;
    // The modifier set whose keys were last asked about, -1 for none yet.
    int probed = -1;
};
