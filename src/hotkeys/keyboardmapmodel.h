#pragma once

#include "hotkeysmodel.h"
#include "zemkeymap.h"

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
// keypad), labelled with what they type in the chosen group of the keymap. The window manager
// knows a key by what it types in any group, so a key is bound when a binding names what it
// types in one of them; a key the recorder would not take alone (a bare letter) shows its
// binding all the same.
class KeyboardMapModel
{
    Q_DECLARE_TR_FUNCTIONS(KeyboardMapModel)

public:
    enum class State { Free, User, System, Disabled, HeldElsewhere, NotAShortcut };

    struct Key
    {
        int keycode = 0;     // X key code
        QRectF place;        // in key widths, from the top left corner of the keyboard
        QString label;       // what the key cap says, in the locale's words for named keys
        QString shortLabel;  // the same where room is short: a symbol or an abbreviation
        QString name;        // the key's full name, for tool tips ("Page Up")
        KeyCombination key;  // the combination; null when there is none
        QString combination; // the combination in the desktop's words ("Super+E")
        State state = State::NotAShortcut;
        BindingId holder = 0; // the binding of it, where the files bind it
        QString action;       // what the binding does
        bool problem = false; // the binding on it has a problem
        bool marked = false;  // the selected row's key, or the one Find key found
    };

    KeyboardMapModel();

    // What the keys type; the group whose symbols the caps show.
    void setKeymap(const ZemKeymap& keymap);
    const ZemKeymap& keymap() const { return map; }
    void setGroup(int group);
    int group() const { return shownGroup; }
    // ZemModifier bits.
    void setModifiers(int modifiers);
    int modifiers() const { return held; }
    // The combinations other programs hold.
    void setHeldElsewhere(const QSet<KeyCombination>& combinations);
    // The combinations to mark (the selected row's, the one Find key found).
    void setMarked(const QVector<KeyCombination>& combinations) { marks = combinations; }
    // Works out every key's state from the bindings; `actionOf` names a binding's action and
    // `hasProblem` says whether its row shows a problem.
    void update(const HotkeysModel& bindings, const std::function<QString(const Binding&)>& actionOf,
                const std::function<bool(BindingId)>& hasProblem = nullptr);

    const QVector<Key>& keys() const { return all; }
    // The keyboard's size in key widths.
    static QSizeF extent();
    // Which key codes a keyboard of this shape has.
    static QVector<int> keycodes();
    // The combination a key gives with the modifiers held, as the recorder would record it:
    // from the first group whose key types a Latin character or a named key, as Qt's shortcuts
    // do, else from the group shown; null for keys that make no shortcut alone (modifier keys,
    // a character without Ctrl, Alt or Super).
    KeyCombination combinationOf(int keycode, int modifiers) const;
    // The modifier set under which the map shows a key: its own, with Shift where Shift chooses
    // its keysym ("Ctrl+!" shows under Ctrl and Shift).
    int modifiersShowing(const KeyCombination& key) const;
    // A state as words for the user ("bound by the system file").
    static QString stateText(State state);

private:
    // The key's keysym in a group with the modifiers held, and the modifiers left once Shift
    // chose a symbol.
    quint32 keysymOf(int keycode, int group, int modifiers, int* kept) const;
    int combinationGroup(int keycode) const;

    ZemKeymap map;
    int shownGroup = 0;
    QSet<KeyCombination> elsewhere;
    QVector<KeyCombination> marks;
    QVector<Key> all;
    int held = 0;
};
