#pragma once

#include "hotkeysmodel.h"
#include "zemkeyboard.h"

#include <QCoreApplication>
#include <QHash>
#include <QRectF>
#include <QSet>
#include <QString>
#include <QVector>

#include <functional>

// What each key of a keyboard does with the chosen modifiers held: the combination the key
// recorder would record, and whether the hotkeys files bind it, switch it off, or another program
// holds it. The keys are those of a PC keyboard of 105 keys (function row, navigation block,
// keypad), labelled from a table of the layout's keysyms.
class KeyboardMapModel
{
    Q_DECLARE_TR_FUNCTIONS(KeyboardMapModel)

public:
    enum class State { Free, User, System, Disabled, HeldElsewhere, NotAShortcut };

    struct Key
    {
        int keycode = 0;     // X key code
        QRectF place;        // in key widths, from the top left corner of the keyboard
        QString label;       // what the key cap says
        KeyCombination key;  // the combination; null when there is none
        QString combination; // the combination in the desktop's words ("Super+E")
        State state = State::NotAShortcut;
        BindingId holder = 0; // the binding of it, where the files bind it
        QString action;       // what the binding does
    };

    KeyboardMapModel();

    // The keys' keysyms by X key code; keys the table lacks are blank.
    void setLayout(const QHash<int, ZemKeyboard::Levels>& levels);
    // ZemModifier bits.
    void setModifiers(int modifiers);
    int modifiers() const { return held; }
    // The combinations other programs hold.
    void setHeldElsewhere(const QSet<KeyCombination>& combinations);
    // Works out every key's state from the bindings; `actionOf` names a binding's action.
    void update(const HotkeysModel& bindings, const std::function<QString(const Binding&)>& actionOf);

    const QVector<Key>& keys() const { return all; }
    // The keyboard's size in key widths.
    static QSizeF extent();
    // Which key codes a keyboard of this shape has.
    static QVector<int> keycodes();
    // The combination a key gives with the modifiers held, as the recorder would record it;
    // null for keys that make no shortcut alone (modifier keys, a character without Ctrl, Alt
    // or Super).
    KeyCombination combinationOf(int keycode, int modifiers) const;
    // A state as words for the user ("bound by the system file").
    static QString stateText(State state);

private:
    QHash<int, ZemKeyboard::Levels> layout;
    QSet<KeyCombination> elsewhere;
    QVector<Key> all;
    int held = 0;
};
