#pragma once

#include <QString>
#include <QVector>

// One thing worth telling about a line of a hotkeys file (line 0: the file as a whole).
struct Finding
{
    QString path;
    int line = 0;
    bool error = false; // an error, else a warning
    QString code;       // what kind of finding, in words scripts may rely on: "duplicate-key"...
    QString text;       // the finding in the user's words, control characters escaped
};

// Which findings: all, or only those that no binding can show, for a window whose rows show the
// rest: the file as a whole, lines of keys that do not count, entries of unknown functions.
enum class CheckScope { Everything, NoBindingShows };

// What is worth telling about a hotkeys file: a file that cannot be read or holds no
// [ShortCutKeys] section, a key that cannot be read, a function the window manager does not
// have (errors); a line of a key that does not count, a command whose program is not installed,
// a single character without Ctrl, Alt or Meta, a key every program needs bound alone
// (warnings). In the order of the lines.
QVector<Finding> checkHotkeysFile(const QString& path, CheckScope scope = CheckScope::Everything);

class HotkeysEntries;

// The same for a file already read and scanned.
QVector<Finding> checkHotkeysEntries(const QString& path, const HotkeysEntries& file, CheckScope scope);

class HotkeysModel;
class ZemKeyboard;
class ZemKeymap;
struct Binding;

// What is worth telling about one binding as the editor holds it: a key that cannot be read, a
// command whose program is not installed, a single character without Ctrl, Alt or Meta, a key
// every program needs bound alone. The
// findings have no path; their line is the one the binding was read from, if any.
// With a keymap, a key no key of it types (in any group) is a finding too.
QVector<Finding> checkBinding(const Binding& binding, const ZemKeymap* keymap = nullptr);

// The same findings as flags, without their texts: cheap enough to ask of thousands of rows
// after every edit, and to keep for each of them.
enum BindingProblem {
    UnreadableKey = 0x1,
    MissingProgram = 0x2,
    SwallowsTyping = 0x4,
    TakenFromPrograms = 0x8,
    NotOnKeyboard = 0x10
};
int bindingProblems(const Binding& binding, const ZemKeymap* keymap = nullptr);

// The bindings whose keysym no key of the keymap types, in any of its groups: the window manager
// cannot be asked for them on this keyboard. Each finding stands on the binding's line, in the
// edited file or the system file.
QVector<Finding> checkKeysOnKeyboard(const ZemKeymap& keymap, const HotkeysModel& bindings,
                                     const QString& editedPath, const QString& systemPath);

// The combinations other programs on the display hold: every key of a PC keyboard under each of
// the 16 sets of Ctrl, Alt, Shift and Super, asked of the X server one set at a time, except the
// combinations the bindings hold (the window manager holds those by design). Each held one is a
// warning on line 0 of `displayName`.
QVector<Finding> checkHeldKeys(ZemKeyboard& keyboard, const HotkeysModel& bindings,
                               const QString& displayName);

class KeyCombination;

// Why a target cannot be bound: a name beginning with ZEMWM_ that is no function of the window
// manager, a command line the file cannot hold, or a function's name in another letter case
// ("zemwm_lock") where no program of that name is installed, which would silently run nothing.
// A name close to a function's says which one was meant. Empty when the target can be bound.
QString targetProblem(const QString& target);

// Whether the key, with no modifier but Shift, is one every program needs: Escape, an arrow,
// Home, End, Page Up, Page Down or Insert, on the keypad too. Bound, the window manager takes it
// from every program on the display.
bool takesKeyFromPrograms(const KeyCombination& key);
// Says so of the key as it is shown: "Esc alone would be taken from every program on this display".
QString takenFromProgramsText(const QString& shownKey);
// "no key of this keyboard types odiaeresis".
QString notOnKeyboardText(quint32 keysym);
