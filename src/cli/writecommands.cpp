/*
 * Carries out the commands that change a hotkeys file. Each one checks its words, reads the key or
 * target, then lets a FileChange lock and read the file, edits the model or the raw bytes, and
 * hands the result to finish or finishWithModel with one message for a change and one for no
 * change. unset and disable share changeKey and differ only in the edit they pass. reset works on
 * the file's bytes against the system file instead of on the model.
 */
#include "writecommands.h"

#include "entryremoval.h"
#include "filechange.h"
#include "hotkeyscheck.h"
#include "hotkeysfile.h"
#include "hotkeysmodel.h"
#include "keyforms.h"

#include <QTextStream>

#include <functional>

namespace {

// These numbers are the exit statuses declared in hotkeyscli.h and must stay equal to them.
enum Status { Done = 0, Failed = 2, KeyTaken = 3, UsageError = 64 };

// On text that names no key, the problem is reported here and a null key is returned. Each caller
// tests isNull and exits with Failed.
KeyCombination readKey(const QString& text, QTextStream& err)
{
    const KeyCombination key = KeyCombination::fromTyped(text);
    if (key.isNull())
        err << "zem-hotkeys: " << ZemHotkeys::tr("cannot read the key \"%1\"").arg(printableText(text))
            << '\n';
    return key;
}

// A command row is described by its command line and a function row by its function name. set
// compares this with the new target to spot a binding that is already in place.
QString describe(const Binding& binding)
{
    return binding.isCommand() ? binding.command : HotkeysModel::functionNames().at(binding.function);
}

// Blanks at the ends go; anything else of the command is the user's, and a control character is
// refused, never folded into a blank.
QString trimmedBlanks(QString text)
{
    // Only spaces are stripped: " xterm " becomes "xterm", while a tab or newline stays and is
    // judged by targetProblem.
    while (text.startsWith(QLatin1Char(' ')))
        text.remove(0, 1);
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

} // namespace

// The words are exactly set, KEY, TARGET. The key is read before the target is checked, so a bad
// key is the one reported when both are wrong.
int setCommand(const CliOptions& options, QTextStream& out, QTextStream& err)
{
    if (options.words.size() != 3)
        return UsageError;
    const KeyCombination key = readKey(options.words.at(1), err);
    const QString target = trimmedBlanks(options.words.at(2));
    if (key.isNull())
        return Failed;
    if (const QString problem = targetProblem(target); !problem.isEmpty()) {
        err << "zem-hotkeys: " << problem << '\n';
        return Failed;
    }
    FileChange change(options, out, err);
    if (!change.lockAndRead())
        return Failed;
    HotkeysModel& model = change.model();
    const QString shown = shownKey(key);
    // A target starting with ZEMWM_ names a window-manager function; anything else is a command
    // line.
    const bool function = target.startsWith(QLatin1String("ZEMWM_"));
    const QString done = function ? ZemHotkeys::tr("%1 now does %2").arg(shown, target)
                                  : ZemHotkeys::tr("%1 now runs %2").arg(shown, printableText(target));
    const QString already = ZemHotkeys::tr("%1 already does %2").arg(shown, printableText(target));
    // The key already does exactly this, so the unchanged bytes are handed back and the "already"
    // message is given, which keeps a repeated set at status 0.
    if (const Binding* holder = model.find(model.holderOf(key))) {
        if (describe(*holder) == target)
            return change.finish(change.bytes(), done, already);
        // Without --force, a key held by something else ends the command with status 3 and nothing
        // written.
        if (!options.force) {
            err << "zem-hotkeys: "
                << ZemHotkeys::tr("%1 is held by %2; --force takes it over")
                       .arg(shown, printableText(describe(*holder)))
                << '\n';
            return KeyTaken;
        }
        // With --force the key is taken from its holder before it is given to the new row.
        model.takeKey(holder->id);
    }
    warnIfTakenFromPrograms(key, err);
    // A function keeps its row, found by name; a command gets a row of its own, added to the
    // model.
    const BindingId row = function ? model.rowForFunction(target) : model.addCommand(target);
    model.setKey(row, key);
    return change.finishWithModel(done, already);
}

namespace {

// unset and disable: one key, the file's bindings changed by `edit`; `done` and `unchanged`
// say what became of the key.
int changeKey(const CliOptions& options, QTextStream& out, QTextStream& err, const QString& done,
              const QString& unchanged, const std::function<void(HotkeysModel&, const KeyCombination&)>& edit)
{
    // The words are exactly the command and one key.
    if (options.words.size() != 2)
        return UsageError;
    const KeyCombination key = readKey(options.words.at(1), err);
    if (key.isNull())
        return Failed;
    FileChange change(options, out, err);
    if (!change.lockAndRead())
        return Failed;
    edit(change.model(), key);
    // Both messages carry the key in its shown form in place of %1.
    return change.finishWithModel(done.arg(shownKey(key)), unchanged.arg(shownKey(key)));
}

} // namespace

int unsetCommand(const CliOptions& options, QTextStream& out, QTextStream& err)
{
    return changeKey(options, out, err, ZemHotkeys::tr("%1 is now free"),
                     ZemHotkeys::tr("%1 is already free"),
                     [](HotkeysModel& model, const KeyCombination& key) {
                         const Binding* holder = model.find(model.holderOf(key));
                         if (!holder)
                             return;
                         // A function's only row stays, without its key; any other row goes.
                         const BindingId id = holder->id;
                         if (!model.removeRow(id))
                             model.clearKey(id);
                     });
}

int disableCommand(const CliOptions& options, QTextStream& out, QTextStream& err)
{
    return changeKey(options, out, err, ZemHotkeys::tr("%1 is now switched off"),
                     ZemHotkeys::tr("%1 is already switched off"),
                     [](HotkeysModel& model, const KeyCombination& key) { model.disableKey(key); });
}

// Works only on the user's own file, so --file is refused. --all must stand alone: `reset --all`
// resets everything, while `reset Ctrl+T --all` is a usage error.
int resetCommand(const CliOptions& options, QTextStream& out, QTextStream& err)
{
    // Resetting is towards the system file, which only the user's own file is merged with.
    const bool all = options.all && options.words.size() == 1;
    if (!options.file.isEmpty() || (!all && (options.words.size() != 2 || options.all)))
        return UsageError;
    const QString what = options.words.value(1);
    KeyCombination key;
    // A ZEMWM_ name is taken as a function and never read as a key; anything else must read as a
    // key.
    if (!all && !what.startsWith(QLatin1String("ZEMWM_")) && (key = readKey(what, err)).isNull())
        return Failed;
    if (what.startsWith(QLatin1String("ZEMWM_")) && !HotkeysModel::functionNames().contains(what)) {
        err << "zem-hotkeys: "
            << ZemHotkeys::tr("%1 is no function of the window manager").arg(printableText(what)) << '\n';
        return Failed;
    }
    FileChange change(options, out, err);
    if (!change.lockAndRead())
        return Failed;
    const QByteArray& bytes = change.bytes();
    // Every entry of the user's own is dropped; the file's bytes otherwise stay as they are.
    if (all)
        return change.finish(withoutEntries(bytes), ZemHotkeys::tr("every binding of your own is removed"),
                             ZemHotkeys::tr("there are no bindings of your own"));
    if (!key.isNull())
        return change.finish(withoutEntriesOfKeys(bytes, {key}),
                             ZemHotkeys::tr("%1 is as the system file gives it").arg(shownKey(key)),
                             ZemHotkeys::tr("%1 has no binding of your own").arg(shownKey(key)));
    // The function name as Latin-1 bytes, matched against the file's entries, together with the
    // keys the system file gives that function.
    const QByteArray function = what.toLatin1();
    return change.finish(
        withoutEntriesOfFunction(bytes, function, keysOfFunction(change.systemBytes(), function)),
        ZemHotkeys::tr("%1 is as the system file gives it").arg(what),
        ZemHotkeys::tr("%1 is already as the system file gives it").arg(what));
}
