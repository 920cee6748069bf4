// What check finds about a file, a binding and the keys other programs hold; whether a target
// can be bound and a key would be taken from every program.
#include "hotkeyscheck.h"

#include "functioncatalogue.h"
#include "hotkeysentries.h"
#include "hotkeysfile.h"
#include "hotkeysmodel.h"
#include "installedprograms.h"
#include "keyboardmapmodel.h"
#include "keyforms.h"
#include "zemkeyboard.h"
#include "zemkeyserver.h"
#include "zemmodifiers.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QKeySequence>
#include <QProcess>
#include <QStandardPaths>

#include <xkbcommon/xkbcommon-keysyms.h>

namespace {

// Its messages, translated in a context of their own.
struct HotkeysCheck
{
    Q_DECLARE_TR_FUNCTIONS(HotkeysCheck)
};

bool programExists(const QString& command)
{
    return InstalledPrograms::shared().isInstalled(command);
}

// A key of one printable character without Ctrl, Alt or Meta takes that character from typing.
bool swallowsTyping(const KeyCombination& key)
{
    const int combined = key.qtKey();
    const int character = combined & ~int(Qt::KeyboardModifierMask);
    const bool chord = combined & int(Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return combined && !chord && character < 0x01000000 && QChar::isPrint(uint(character));
}

// The findings a file's line and a binding's row both tell, in the same words.
QString unreadableKey(const QString& key)
{
    return HotkeysCheck::tr("the key %1 cannot be read").arg(key);
}

QString missingProgram(const QString& command)
{
    return HotkeysCheck::tr("the program of \"%1\" is not installed").arg(printableText(command));
}

QString takesTyping(const QString& key)
{
    return HotkeysCheck::tr("the key %1 alone takes a character from typing").arg(key);
}

// Whether a key of the keymap types the key's keysym, in some group; so the window manager,
// which knows a key by what it types, can be asked for it. A key without a keysym is another
// problem, and a keymap not read is no problem.
bool isOnKeyboard(const KeyCombination& key, const ZemKeymap* keymap)
{
    return !keymap || keymap->isEmpty() || !key.keysym() || !keymap->placesTyping(key.keysym()).isEmpty();
}

// The catalogue's function whose name is the text in another letter case; empty for none.
QString functionLike(const QString& text)
{
    for (const QString& name : catalogueFunctionNames()) {
        if (name.compare(text, Qt::CaseInsensitive) == 0)
            return name;
    }
    return QString();
}

} // namespace

QVector<Finding> checkHotkeysFile(const QString& path, CheckScope scope)
{
    QByteArray bytes;
    QString reason;
    HotkeysEntries file;
    if (!readHotkeysFile(path, &bytes, &reason))
        return {{path, 0, true, QStringLiteral("unreadable-file"), reason}};
    if (!file.scanBytes(bytes))
        return {{path, 0, true, QStringLiteral("no-section"), HotkeysCheck::tr("no [ShortCutKeys] section")}};
    return checkHotkeysEntries(path, file, scope);
}

QVector<Finding> checkHotkeysEntries(const QString& path, const HotkeysEntries& file, CheckScope scope)
{
    QVector<Finding> findings;
    const QVector<HotkeysLine>& lines = file.lines().lines();
    // Lines of a key that another line of the same key overrides, and the line that counts; the
    // keys the loader read, by the lines that count, so that no key is read twice.
    QHash<int, int> overridden;
    QHash<int, const KeyCombination*> counting;
    for (const KeyEntry& entry : file.entries()) {
        for (int line : entry.others)
            overridden.insert(line, entry.counting >= 0 ? lines.at(entry.counting).number : 0);
        if (entry.counting >= 0 && lines.at(entry.counting).key == entry.key.file())
            counting.insert(entry.counting, &entry.key);
    }
    for (int i = 0; i < lines.size(); ++i) {
        const HotkeysLine& line = lines.at(i);
        if (line.kind != HotkeysLine::Entry || !file.lines().isHotkeysSection(line.section))
            continue;
        const auto say = [&](bool error, const char* code, const QString& text) {
            findings.append({path, line.number, error, QLatin1String(code), text});
        };
        const auto key = [&] { return printableText(QString::fromLocal8Bit(line.key)); };
        const bool everything = scope == CheckScope::Everything;
        const KeyCombination* read = everything ? counting.value(i) : nullptr;
        const KeyCombination own =
            everything && !read ? KeyCombination::fromFile(line.key) : KeyCombination();
        // The key as the loader read it, not a copy: what Qt makes of it is found out once.
        const KeyCombination& combination = read ? *read : own;
        const bool readable = !everything || combination.isReadable();
        if (!readable)
            say(true, "unreadable-key", unreadableKey(key()));
        if (overridden.contains(i))
            say(false, "duplicate-key",
                HotkeysCheck::tr("the key %1 does not count: line %2 binds the same key")
                    .arg(key())
                    .arg(overridden.value(i)));
        const QString value = unquoted(QString::fromLocal8Bit(line.value));
        const bool function = value.startsWith(QLatin1String("ZEMWM_"));
        if (function && catalogueFunctionIndex(value) < 0)
            say(true, "unknown-function",
                HotkeysCheck::tr("%1 is no function of the window manager").arg(printableText(value)));
        if (!everything)
            continue;
        if (!function && value != QLatin1String("Disable") && !programExists(value)) {
            say(false, "missing-program", missingProgram(value));
        }
        if (readable && value != QLatin1String("Disable") && swallowsTyping(combination))
            say(false, "swallows-typing", takesTyping(key()));
        if (readable && value != QLatin1String("Disable") && takesKeyFromPrograms(combination))
            say(false, "key-taken-from-programs",
                takenFromProgramsText(printableText(typedFormOf(line.key))));
    }
    return findings;
}

int bindingProblems(const Binding& binding, const ZemKeymap* keymap)
{
    int problems = 0;
    if (binding.isCommand() && !programExists(binding.command))
        problems |= MissingProgram;
    if (!binding.hasKey())
        return problems;
    const KeyCombination& key = binding.key;
    if (!key.isReadable())
        return problems | UnreadableKey;
    // Only a key without Ctrl, Alt or Super can take a character from typing.
    if (!(key.modifiers() & (ZemCtrl | ZemAlt | ZemSuper)) && swallowsTyping(key))
        problems |= SwallowsTyping;
    if (takesKeyFromPrograms(key))
        problems |= TakenFromPrograms;
    if (!isOnKeyboard(key, keymap))
        problems |= NotOnKeyboard;
    return problems;
}

QVector<Finding> checkBinding(const Binding& binding, const ZemKeymap* keymap)
{
    const int problems = bindingProblems(binding, keymap);
    QVector<Finding> findings;
    const int line = binding.origin ? binding.origin->lineNumber : 0;
    const QString key = printableText(QString::fromLocal8Bit(binding.key.file()));
    if (problems & MissingProgram)
        findings.append(
            {QString(), line, false, QStringLiteral("missing-program"), missingProgram(binding.command)});
    if (problems & UnreadableKey)
        findings.append({QString(), line, true, QStringLiteral("unreadable-key"), unreadableKey(key)});
    if (problems & SwallowsTyping)
        findings.append({QString(), line, false, QStringLiteral("swallows-typing"), takesTyping(key)});
    if (problems & TakenFromPrograms)
        findings.append({QString(), line, false, QStringLiteral("key-taken-from-programs"),
                         takenFromProgramsText(printableText(binding.key.shown()))});
    if (problems & NotOnKeyboard)
        findings.append({QString(), line, false, QStringLiteral("key-not-on-keyboard"),
                         notOnKeyboardText(binding.key.keysym())});
    return findings;
}

QVector<Finding> checkKeysOnKeyboard(const ZemKeymap& keymap, const HotkeysModel& bindings,
                                     const QString& editedPath, const QString& systemPath)
{
    QVector<Finding> findings;
    for (const Binding* row : bindings.rows()) {
        if (!row->hasKey() || isOnKeyboard(row->key, &keymap))
            continue;
        const EntryOrigin* origin = row->origin.get();
        const bool edited = !origin || origin->editedFile;
        findings.append({edited ? editedPath : systemPath, origin ? origin->lineNumber : 0, false,
                         QStringLiteral("key-not-on-keyboard"), notOnKeyboardText(row->key.keysym())});
    }
    return findings;
}

QVector<Finding> checkHeldKeys(ZemKeyboard& keyboard, const HotkeysModel& bindings,
                               const QString& displayName)
{
    QSet<KeyCombination> bound;
    for (const Binding* row : bindings.rows()) {
        if (row->hasKey())
            bound.insert(row->key);
    }
    KeyboardMapModel map;
    map.setKeymap(keyboard.keymap());
    QVector<Finding> findings;
    QSet<KeyCombination> asked = bound;
    for (int modifiers = 0; modifiers <= zemAllModifiers; ++modifiers) {
        QVector<QPair<int, int>> combinations;
        QVector<KeyCombination> keys;
        for (int keycode : KeyboardMapModel::keycodes()) {
            const KeyCombination key = map.combinationOf(keycode, modifiers);
            // Shift with a symbol gives another key with fewer modifiers: asked for once.
            if (key.isNull() || asked.contains(key))
                continue;
            asked.insert(key);
            combinations.append({keycode, modifiers});
            keys.append(key);
        }
        const QVector<bool> held = keyboard.heldByOthers(combinations);
        for (int i = 0; i < held.size(); ++i) {
            if (held.at(i))
                findings.append({displayName, 0, false, QStringLiteral("held-by-other-program"),
                                 HotkeysCheck::tr("the key %1 is held by another program on this display")
                                     .arg(QString::fromLatin1(keys.at(i).file()))});
        }
    }
    return findings;
}

QString targetProblem(const QString& target)
{
    if (target.startsWith(QLatin1String("ZEMWM_"))) {
        if (catalogueFunctionIndex(target) >= 0)
            return QString();
        const QString meant = functionLike(target);
        const QString unknown =
            HotkeysCheck::tr("%1 is no function of the window manager").arg(printableText(target));
        //: %1 says what is wrong, %2 is the function's name as the window manager spells it.
        return meant.isEmpty() ? unknown : HotkeysCheck::tr("%1; did you mean %2?").arg(unknown, meant);
    }
    if (const QString problem = commandProblem(target); !problem.isEmpty())
        return problem;
    const QString meant = functionLike(target);
    if (meant.isEmpty() || programExists(target))
        return QString();
    return HotkeysCheck::tr("%1 is no function of the window manager, and no program of that name is "
                            "installed; did you mean %2?")
        .arg(printableText(target), meant);
}

bool takesKeyFromPrograms(const KeyCombination& key)
{
    if (key.modifiers() & ~ZemShift)
        return false;
    switch (key.keysym()) {
    case XKB_KEY_Escape:
    case XKB_KEY_Home:
    case XKB_KEY_Left:
    case XKB_KEY_Up:
    case XKB_KEY_Right:
    case XKB_KEY_Down:
    case XKB_KEY_Prior:
    case XKB_KEY_Next:
    case XKB_KEY_End:
    case XKB_KEY_Insert:
    case XKB_KEY_KP_Home:
    case XKB_KEY_KP_Left:
    case XKB_KEY_KP_Up:
    case XKB_KEY_KP_Right:
    case XKB_KEY_KP_Down:
    case XKB_KEY_KP_Prior:
    case XKB_KEY_KP_Next:
    case XKB_KEY_KP_End:
    case XKB_KEY_KP_Insert:
        return true;
    default:
        return false;
    }
}

QString takenFromProgramsText(const QString& shownKey)
{
    //: %1 is a key such as Esc or Left, pressed without Ctrl, Alt or Super.
    return HotkeysCheck::tr("%1 alone would be taken from every program on this display").arg(shownKey);
}

QString notOnKeyboardText(quint32 keysym)
{
    return HotkeysCheck::tr("no key of this keyboard types %1")
        .arg(QString::fromLatin1(ZemKeyServer::nameOfKeysym(keysym)));
}
