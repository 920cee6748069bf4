#pragma once

#include "hotkeysmodel.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QVector>

// A list of bindings as zem-hotkeys apply-set reads it and export writes it: a JSON array of
// {"key": K, "target": T, "state": S}, S one of "present" (the default; K runs T), "absent" (K
// free), "reset" (the user's lines for K removed) and "disabled" (K switched off). A present
// command with the key "" is a command without a key. Lists move bindings between accounts, so
// the window's import and the command line judge an item by the same rules, here.
class BindingList
{
    Q_DECLARE_TR_FUNCTIONS(BindingList)

public:
    enum class State { Present, Absent, Reset, Disabled };
    // What applying an item would do to the bindings it is planned against.
    enum class Outcome {
        New,      // changes them, taking no key from a binding the list does not name
        Same,     // they are so already
        Replaces, // the key is held by another binding, which loses it
        Conflict, // another item of the list wants the key otherwise
        Refused,  // the item cannot be applied, for `reason`
    };

    struct Item
    {
        QString typed; // the key as the list gives it
        KeyCombination key;
        QString target;
        State state = State::Present;
        // Why the item cannot be applied, as it was read; empty when it can.
        QStringList problems;

        bool isKeyless() const { return typed.isEmpty() && state == State::Present; }
    };

    struct Planned
    {
        Outcome outcome = Outcome::New;
        // Who loses the key (Replaces), the other item's target (Conflict), or what a freed
        // key did (New of an absent or disabled item); empty otherwise.
        QString holder;
        BindingId holderId = 0; // the row that loses the key, where one does
        QString reason;         // Refused: why
    };

    // The items of JSON bytes; false, with the reason, when the bytes are no list at all. An
    // item that cannot be read is in the list with its problems.
    static bool fromJson(const QByteArray& json, QVector<Item>* items, QString* reason);
    // Another hotkeys file as the list of its own entries, merged with nothing; false, with the
    // reason, when it is no hotkeys file.
    static bool fromHotkeysFile(const QByteArray& bytes, QVector<Item>* items, QString* reason);

    // What each item would do to the bindings, all items taken together.
    static QVector<Planned> plan(const HotkeysModel& bindings, const QVector<Item>& items);
    // The items that would be applied, in the list's order: refused ones left out, and of several
    // for one key the later, in the place of the first.
    static QVector<Item> applicable(const QVector<Item>& items);
    // Applies the items to the bindings in their order (of two for one key the later stays):
    // resets first, by taking the user's lines of their keys out of `userFileBytes` and reading
    // the result again over `systemBytes`. Refused items are passed over.
    static void apply(HotkeysModel& bindings, const QVector<Item>& items, bool userFile,
                      const QByteArray& systemBytes);

    // The user's file cut down for the items as the user's whole file over the system's: every
    // entry the items do not want goes, those they want stay where they stand (and those of
    // functions this program does not know). `needed` gets the items that are still to be
    // applied to it: those the system file does not give already.
    static QByteArray exclusiveFile(const QByteArray& userBytes, const QByteArray& systemBytes,
                                    const QVector<Item>& items, QVector<Item>* needed);

    // The bindings as a list: with `all` every binding they show, otherwise what differs from
    // the system file's bindings (`system`, read alone), which apply-set --exclusive over the same
    // system file turns back into the same bindings. A key no list can name so that it reads
    // back as that key (a file spelling that names no keysym) is left out, and told in `leftOut`.
    // The list's JSON text; `count` gets the number of its items.
    static QByteArray exportList(const HotkeysModel& bindings, const HotkeysModel& system, bool all,
                                 QStringList* leftOut = nullptr, int* count = nullptr);

    // How a binding is named in lists and messages: its function's name or its command line.
    static QString targetOf(const Binding& binding);
    static QString outcomeName(Outcome outcome);
    static QString stateName(State state);
};
