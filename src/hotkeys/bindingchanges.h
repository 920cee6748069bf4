#pragma once

#include "hotkeysmodel.h"

#include <QVector>

// What one key does, as the window manager would act on it.
struct KeyAction
{
    enum Kind { Free, Off, Function, Command };
    Kind kind = Free;
    int function = -1; // Function: index into HotkeysModel::functionNames()
    QString command;   // Command

    bool operator==(const KeyAction& other) const
    {
        return kind == other.kind && function == other.function && command == other.command;
    }
    bool operator!=(const KeyAction& other) const { return !(*this == other); }
};

// A key that does something else after an edit, or a command without a key that came or went
// (its key null).
struct KeyChange
{
    KeyCombination key;
    KeyAction before;
    KeyAction after;
};

// What differs between two states of the bindings, key by key: the keys of `after` in the order
// of its rows, then the keys it switches off, then those it no longer names; then the commands
// without a key that were added or removed.
QVector<KeyChange> keyChanges(const HotkeysModel& before, const HotkeysModel& after);
