#pragma once

#include "keycombination.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

class HotkeysEntries;

using BindingId = quint32;
// The placeholder keys keyless commands are written under, by row.
using Placeholders = QHash<BindingId, KeyCombination>;

enum class BindingSource {
    Unset,  // a catalogue function that no file has bound yet
    User,   // from the edited file, or changed in the editor
    System, // from the system hotkeys file
};

// What a binding or a disabled key was read as, so that an action nobody changed keeps the
// bytes it was written in.
struct EntryOrigin
{
    QByteArray rawValue; // the value as written, trimmed
    QString readAction;  // the action it was read as
    int lineNumber = 0;
    int line = -1;           // edited file: the index of the line that counts among its lines
    bool editedFile = false; // read from the edited file, not the system file
    bool keyless = false;    // read from a placeholder key's line
};

// One binding row: a catalogue function or a command line, its key and where it comes from.
struct Binding
{
    BindingId id = 0;
    int function = -1; // index into HotkeysModel::functionNames(); -1 for a command
    QString command;   // commands only
    // Null for none; a placeholder for a keyless command that stands on a line of the file.
    KeyCombination key;
    BindingSource source = BindingSource::Unset;
    std::shared_ptr<const EntryOrigin> origin;

    bool isCommand() const { return function < 0; }
    bool hasKey() const { return key.isKey(); }
};

struct DisabledKey
{
    KeyCombination key;
    std::shared_ptr<const EntryOrigin> origin;
    // The system file's own Disable lines are the system's: they are shown, never written into
    // the user's file.
    BindingSource source = BindingSource::User;
};

// The bindings of one hotkeys file, merged over the system file when it is the user's, as
// rows in the order the editor shows them: every catalogue function with one or more rows, then
// the commands. The rules of the file live here: merging, writing, and which binding holds a
// key. Writing changes only the lines of the keys whose meaning the edits changed; everything
// else of the file read comes back byte for byte. No widgets.
class HotkeysModel
{
    Q_DECLARE_TR_FUNCTIONS(HotkeysModel)

public:
    HotkeysModel();

    // Reads the file, merged with the system file when systemPath is not empty. On failure
    // the model is unchanged, and failedPath and reason say which file and why.
    bool loadFiles(const QString& path, const QString& systemPath, QString* failedPath, QString* reason);
    // Merges already read bytes; false when one of them is no hotkeys file, and then
    // systemFailed says whether it was the system file.
    bool loadBytes(const QByteArray& bytes, const QByteArray& systemBytes, bool withSystem,
                   bool* systemFailed = nullptr);

    static const QStringList& functionNames();
    const QVector<Binding>& rowsOf(int function) const { return functionRows.at(function); }
    const QVector<Binding>& commands() const { return commandRows; }
    // Every row, functions in catalogue order, then commands.
    QVector<const Binding*> rows() const;
    const Binding* find(BindingId id) const;
    // The stored keys that are switched off.
    QStringList disabledKeys() const;
    const QVector<DisabledKey>& disabledEntries() const { return disabled; }
    bool isDisabled(const KeyCombination& key) const;
    // The edited file as it was read.
    const QByteArray& readBytes() const;
    // The files as they were read, scanned: the edited file, and the system file it was merged
    // with (null when it was not).
    const HotkeysEntries& fileAsRead() const { return *base; }
    const HotkeysEntries* systemFileAsRead() const { return systemBase.get(); }
    // The system file's bytes as read; empty when the file was not merged with it.
    QByteArray systemBytes() const;

    // The binding that holds the key; 0 when none. `except` is passed over.
    BindingId holderOf(const KeyCombination& key, BindingId except = 0) const;

    // Every edit keeps what the window shows equal to what is saved: a key freed from a system
    // binding, or from a user binding that hid the system file's binding of it, is switched
    // off, unless another row holds it. The key is written in its own spelling.
    void setKey(BindingId id, const KeyCombination& key);
    void clearKey(BindingId id);
    // The key does nothing: the row that holds it goes (a function's last row stays, keyless),
    // and the key is written as switched off. False when the user's file already switches it off.
    bool disableKey(const KeyCombination& key);
    // The key is to go to another binding: the row that holds it lets it go. A row the system
    // file gave, or a function's further row, goes, as reading the file again would show; a
    // command of the user's own file keeps its keyless line, and a function's last row stays
    // without a key. Nothing is switched off, as the key stays in use.
    void takeKey(BindingId holder);
    void setCommand(BindingId id, const QString& command);
    BindingId addCommand(const QString& command);
    // A row for the function: its keyless row, or a further one; 0 for an unknown name.
    BindingId rowForFunction(const QString& name);
    // A keyless copy placed right after the row; 0 when there is no such row.
    BindingId cloneRow(BindingId id);
    // False for a function's last row, which always stays.
    bool removeRow(BindingId id);
    // The key moves from the row that holds it, which is left without one, to the target row.
    void reassign(BindingId holder, BindingId target);
    // Whether the row is one the system file gives (a function it binds, or a command line it
    // runs) and differs from what the system file gives.
    bool canRevert(BindingId id) const;
    // Makes the row's function, or the command row, what the system file gives, its keys no
    // longer disabled. A key this frees that the system file gives to a row now without a key
    // goes back to that row. Gives back the system keys that other rows hold, which stay with
    // them; `focus` (when given) becomes the row the revert is about afterwards.
    QStringList revert(BindingId id, BindingId* focus = nullptr);
    // The rows that are not as the system file gives them: a key it does not bind so, a
    // command it does not run without a key, a function it binds that has lost its key.
    QSet<BindingId> rowsDifferingFromSystem() const;

    // The file's bytes: the file read, with the lines of every key whose meaning changed
    // rewritten in place, removed or added (only the user's rows count when userFile).
    // Keyless commands are written under placeholder keys, which `placeholders` (when given)
    // says. False, with the reason, when an entry cannot be written so that it reads back the
    // same.
    bool toBytes(bool userFile, QByteArray* bytes, QString* reason,
                 Placeholders* placeholders = nullptr) const;
    // The keyless commands keep the placeholder keys a write gave them, as the user's.
    void givePlaceholders(const Placeholders& placeholders);

private:
    friend class HotkeysReader;
    friend class HotkeysRevert;
    friend class HotkeysWriter;

    struct Kept
    {
        KeyCombination key;
        std::shared_ptr<const EntryOrigin> origin;
    };

    Binding* findMutable(BindingId id);
    void assignKey(Binding* row, const KeyCombination& key);
    void keepFreedKeyOff(const Binding& row);
    void enable(const KeyCombination& key);
    // The rows' keys changed: the index of who holds which key is made anew when next asked.
    void keysChanged() { holdersCurrent = false; }

    QVector<QVector<Binding>> functionRows;
    QVector<Binding> commandRows;
    QVector<DisabledKey> disabled;
    QVector<Kept> kept;
    // What the system file binds: each function's keys in the order read, and every key.
    QHash<int, QVector<Binding>> systemBindings;
    QVector<Binding> systemCommands;
    QSet<KeyCombination> systemKeys;
    // The system file's Disable lines, also those a line of the user's hides.
    QHash<KeyCombination, std::shared_ptr<const EntryOrigin>> systemDisabled;
    // The edited file as read: its bytes, lines and entries, which writing patches.
    std::shared_ptr<const HotkeysEntries> base;
    std::shared_ptr<const HotkeysEntries> systemBase;
    BindingId lastId = 0;
    // Who holds which key, made when first asked after a change.
    mutable QHash<KeyCombination, BindingId> holders;
    mutable bool holdersCurrent = false;
};
