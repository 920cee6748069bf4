/*
 * Compares two states of the bindings key by key. Actions turns each model into the action of each
 * key in the order first met, plus the commands that have no key. keyChanges then lists the keys
 * whose action differs, then the keys that have gone, then the keyless commands that were added or
 * removed.
 */
#include "bindingchanges.h"

#include <QHash>

namespace {

// What each key does, in the order met, and the commands without a key.
struct Actions
{
    // Each key once, in the order first met, so the changes come out in row order.
    QVector<KeyCombination> keys;
    QHash<KeyCombination, KeyAction> of;
    QStringList keyless;

    explicit Actions(const HotkeysModel& bindings)
    {
        for (const Binding* row : bindings.rows()) {
            if (row->hasKey())
                add(row->key, row->isCommand() ? KeyAction{KeyAction::Command, -1, row->command}
                                               : KeyAction{KeyAction::Function, row->function, QString()});
            else if (row->isCommand())
                keyless << row->command;
        }
        for (const DisabledKey& off : bindings.disabledEntries())
            add(off.key, KeyAction{KeyAction::Off, -1, QString()});
    }

    // The first row of a key is the one that holds it.
    void add(const KeyCombination& key, const KeyAction& action)
    {
        // A later entry for a key already seen is ignored, so a switched-off entry never hides a
        // row holding the same key.
        if (of.contains(key))
            return;
        keys << key;
        of.insert(key, action);
    }
};

} // namespace

QVector<KeyChange> keyChanges(const HotkeysModel& before, const HotkeysModel& after)
{
    const Actions was(before);
    const Actions now(after);
    QVector<KeyChange> changes;
    for (const KeyCombination& key : now.keys) {
        const KeyAction action = now.of.value(key);
        // A key absent before reads as the default action, Free, so a new key shows as a change
        // from Free.
        const KeyAction earlier = was.of.value(key);
        if (action != earlier)
            changes << KeyChange{key, earlier, action};
    }
    for (const KeyCombination& key : was.keys) {
        if (!now.of.contains(key))
            changes << KeyChange{key, was.of.value(key), KeyAction()};
    }
    // Keyless commands are matched one for one: with "a" twice before and once after, one removal
    // of "a" is reported.
    QStringList gone = was.keyless;
    for (const QString& command : now.keyless) {
        if (!gone.removeOne(command))
            changes << KeyChange{KeyCombination(), KeyAction(), KeyAction{KeyAction::Command, -1, command}};
    }
    for (const QString& command : gone)
        changes << KeyChange{KeyCombination(), KeyAction{KeyAction::Command, -1, command}, KeyAction()};
    return changes;
}
