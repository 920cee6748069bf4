// zem-hotkeys: reading its command line, list and check, and handing each command to its place.
#include "hotkeyscli.h"

#include "applyset.h"
#include "clioptions.h"
#include "clitarget.h"
#include "displaycommands.h"
#include "writecommands.h"

#include "bindinglist.h"
#include "functioncatalogue.h"
#include "hotkeyscheck.h"
#include "hotkeysfile.h"
#include "hotkeysmodel.h"
#include "keyforms.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <algorithm>

namespace {

// The usage in the locale's words; the commands and options stay as they are typed.
QString usage()
{
    //: The command line's usage: translate "Usage:" and the words in capitals (FILE, KEY...), keep
    //: the commands and options as they are.
    return ZemHotkeys::tr(
        "Usage: zem-hotkeys list [--json] [FILE]\n"
        "       zem-hotkeys check [--json] [--display] [FILE...]\n"
        "       zem-hotkeys export [--all] [FILE]\n"
        "       zem-hotkeys set KEY TARGET [--file FILE] [--force] [WRITING-OPTIONS]\n"
        "       zem-hotkeys unset KEY [--file FILE] [WRITING-OPTIONS]\n"
        "       zem-hotkeys disable KEY [--file FILE] [WRITING-OPTIONS]\n"
        "       zem-hotkeys reset FUNCTION|KEY|--all [WRITING-OPTIONS]\n"
        "       zem-hotkeys apply-set LIST.json|- [--exclusive] [--force] [WRITING-OPTIONS]\n"
        "       zem-hotkeys apply [FILE]\n"
        "       zem-hotkeys sheet [--layout CODES] [--modifiers SET[,SET...]] [FILE] "
        "OUT.svg|OUT.pdf\n"
        "       zem-hotkeys --help | --version\n"
        "WRITING-OPTIONS: --dry-run, --diff, --json\n");
}

using Options = CliOptions;

// Walks the arguments once: flags set booleans, the three valued options fill their strings, and
// everything else becomes a word, so `set Ctrl+T xterm --file=my.conf` gives words set, Ctrl+T,
// xterm and file my.conf. A bad option records an error but the walk goes on, and a later error
// replaces an earlier one.
Options parse(const QStringList& arguments)
{
    Options options;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        // An option with a value, as "--name value" or "--name=value".
        const auto valued = [&](const QString& name, QString* value, const QString& missing) {
            // The "=" form takes the rest of the argument, so "--file=" yields an empty value. The
            // bare form takes the next argument and steps `i` past it so that argument is not read
            // again as a word.
            if (argument.startsWith(name + QLatin1Char('=')))
                *value = argument.mid(name.size() + 1);
            else if (argument != name)
                return false;
            else if (i + 1 < arguments.size())
                *value = arguments.at(++i);
            // Both "--file=" and a bare "--file" as the last argument land here with nothing read,
            // and become the option's own error message.
            if (value->isEmpty())
                options.error = missing;
            // True means the argument was this option and has been used up, even when it carried
            // an error.
            return true;
        };
        // Everything after "--" is kept as words even when it starts with a dash, e.g. a command
        // such as "-x" or a key text that begins with one.
        if (argument == QLatin1String("--")) {
            options.words << arguments.mid(i + 1);
            break;
        }
        if (argument == QLatin1String("--json")) {
            options.json = true;
        } else if (argument == QLatin1String("--display")) {
            options.display = true;
        } else if (argument == QLatin1String("--force")) {
            options.force = true;
        } else if (argument == QLatin1String("--dry-run")) {
            options.dryRun = true;
        } else if (argument == QLatin1String("--diff")) {
            options.diff = true;
        } else if (argument == QLatin1String("--exclusive")) {
            options.exclusive = true;
        } else if (argument == QLatin1String("--all")) {
            options.all = true;
        } else if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            options.help = true;
        } else if (argument == QLatin1String("--version")) {
            options.version = true;
        } else if (valued(QStringLiteral("--file"), &options.file,
                          ZemHotkeys::tr("--file needs a file name")) ||
                   valued(QStringLiteral("--layout"), &options.layout,
                          ZemHotkeys::tr("--layout needs keyboard layouts, as in us,ru")) ||
                   valued(QStringLiteral("--modifiers"), &options.modifiers,
                          ZemHotkeys::tr("--modifiers needs modifier sets, as in Ctrl+Alt,Super"))) {
            // Reached when one of the valued options took the argument; the word list is left
            // alone.
            continue;
        } else if (argument.startsWith(QLatin1Char('-')) && argument.size() > 1) {
            options.error = ZemHotkeys::tr("unknown option %1").arg(argument);
        } else {
            options.words << argument;
        }
    }
    return options;
}

// Gives the human text of the function at position `function`, counting only table entries with a
// nonzero code and a key name. The list is built once on first call; an index past its end gives
// an empty string through QStringList::value.
QString functionDescription(int function)
{
    static const QStringList descriptions = [] {
        QStringList result;
        for (const WmFunctionEntry& entry : buildWmFunctionTable(false)) {
            if (entry.code != 0 && entry.keyName)
                result << entry.text;
        }
        return result;
    }();
    return descriptions.value(function);
}

// The words are "list" and at most one file; words.value(1) is empty when no file is named, and
// targetOf decides what that means. Without --json each binding is a tab-separated line of key,
// what it does, and source; with --json the same entries are gathered and printed as one array at
// the end.
int list(const Options& options, QTextStream& out, QTextStream& err)
{
    // `list A B` has three words and is refused as a usage error.
    if (options.words.size() > 2)
        return UsageError;
    HotkeysModel model;
    if (!loadBindings(model, targetOf(options.words.value(1)), err))
        return Failed;
    QJsonArray entries;
    const auto add = [&](const QString& key, const QString& function, const QString& command,
                         const QString& action, const QString& source) {
        if (!options.json) {
            out << printableText(key) << '\t'
                << printableText(!function.isEmpty()  ? function
                                 : !command.isEmpty() ? command
                                                      : action)
                << '\t' << source << '\n';
            return;
        }
        // The key as stored in the file, turned by fromFileKey into the form reported as "shown".
        const QString stored = fromFileKey(key);
        entries.append(QJsonObject{
            {"key", key},
            {"shown", stored.isEmpty() ? QString() : stored},
            {"function", function.isEmpty() ? QJsonValue() : QJsonValue(function)},
            {"command", command.isEmpty() ? QJsonValue() : QJsonValue(command)},
            {"action", action},
            {"source", source},
        });
    };
    for (const Binding* row : model.rows()) {
        // A function row with no key is left out, but a command row without a key is still listed,
        // with an empty key.
        if (!row->isCommand() && !row->hasKey())
            continue;
        // The key's file form is decoded with the local 8-bit encoding, the same way the file's
        // bytes are treated elsewhere.
        const QString key = row->hasKey() ? QString::fromLocal8Bit(row->key.file()) : QString();
        const QString source =
            row->source == BindingSource::System ? QStringLiteral("system") : QStringLiteral("user");
        if (row->isCommand())
            add(key, QString(), row->command, row->command, source);
        else
            add(key, HotkeysModel::functionNames().at(row->function), QString(),
                functionDescription(row->function), source);
    }
    // Switched-off keys come after all rows, with "Disable" as their action and no function or
    // command.
    for (const DisabledKey& key : model.disabledEntries())
        add(QString::fromLocal8Bit(key.key.file()), QString(), QString(), QStringLiteral("Disable"),
            key.source == BindingSource::System ? QStringLiteral("system") : QStringLiteral("user"));
    if (options.json)
        out << QJsonDocument(entries).toJson(QJsonDocument::Indented);
    return 0;
}

// The bindings as a list apply-set takes: what differs from the system file, or --all of them.
int exportList(const Options& options, QTextStream& out, QTextStream& err)
{
    // The words are "export" and at most one file, as for list.
    if (options.words.size() > 2)
        return UsageError;
    HotkeysModel model;
    if (!loadBindings(model, targetOf(options.words.value(1)), err))
        return Failed;
    // Left empty under --all, so exportList gets every binding rather than only what differs from
    // the system file.
    HotkeysModel system;
    if (!options.all) {
        // The user's own file was read merged with it; a file named alone was not.
        QByteArray systemBytes = model.systemBytes();
        QString reason;
        const QString systemPath = systemHotkeysFilePath();
        // The system file is read from disk only when the model carries no system bytes of its
        // own. A failed read or a load without a [ShortCutKeys] section both stop the command,
        // with the read error when there is one.
        if ((systemBytes.isEmpty() && !readHotkeysFile(systemPath, &systemBytes, &reason)) ||
            !system.loadBytes(emptyHotkeysFile, systemBytes, true)) {
            err << "zem-hotkeys: " << printableText(systemPath) << ": "
                << (reason.isEmpty() ? ZemHotkeys::tr("no [ShortCutKeys] section") : reason) << '\n';
            return Failed;
        }
    }
    QStringList leftOut;
    const QByteArray list = BindingList::exportList(model, system, options.all, &leftOut);
    // The list's bytes as they are: a megabyte through the text stream's encoder costs as much
    // again as making it.
    out.flush();
    // A stream on a string has no device, so the list then goes through the stream as decoded
    // text.
    if (out.device())
        out.device()->write(list);
    else
        out << QString::fromUtf8(list);
    for (const QString& key : qAsConst(leftOut))
        err << "zem-hotkeys: "
            << ZemHotkeys::tr("warning: the key %1 names no key a list can carry; left out")
                   .arg(printableText(key))
            << '\n';
    // Keys that could not go into the list make the run end with the warnings status, 1, even
    // though the list was written.
    return leftOut.isEmpty() ? 0 : CheckWarnings;
}

int check(const Options& options, QTextStream& out, QTextStream& err)
{
    // Files named after "check"; with none named, the user's file is checked if it exists, and
    // then the system file.
    QStringList files = options.words.mid(1);
    // An account that never saved a binding has no file of its own: nothing wrong with that.
    if (files.isEmpty() && QFileInfo::exists(userHotkeysFileLocation()))
        files << userHotkeysFileLocation();
    // The system file is added only when nothing was named: a plain `check` covers the user's file
    // (when present) and the system file, while `check a.conf` covers a.conf alone.
    if (files.isEmpty() || options.words.size() == 1)
        files << systemHotkeysFilePath();
    QVector<Finding> findings;
    for (const QString& file : qAsConst(files))
        findings += checkHotkeysFile(file);
    // checkDisplay may add findings of its own. A nonzero status from it ends the command here,
    // before any findings are printed.
    if (options.display) {
        const int status = checkDisplay(&findings, err);
        if (status != 0)
            return status;
    }
    QJsonArray entries;
    for (const Finding& finding : qAsConst(findings)) {
        const QString severity = finding.error ? QStringLiteral("error") : QStringLiteral("warning");
        if (options.json)
            entries.append(QJsonObject{{"file", finding.path},
                                       {"line", finding.line},
                                       {"severity", severity},
                                       {"code", finding.code},
                                       {"message", finding.text}});
        else
            out << printableText(finding.path) << ':' << finding.line << ": " << severity << ": "
                << finding.text << '\n';
    }
    if (options.json)
        out << QJsonDocument(entries).toJson(QJsonDocument::Indented);
    const bool errors =
        std::any_of(findings.cbegin(), findings.cend(), [](const Finding& f) { return f.error; });
    // An error gives 2, warnings alone give 1, and no findings give 0.
    return errors ? Failed : findings.isEmpty() ? 0 : CheckWarnings;
}

} // namespace

// --help is answered before --version and before any parse error, so `--help --bogus` prints the
// usage and exits 0.
int runHotkeysCommand(const QStringList& arguments, QTextStream& in, QTextStream& out, QTextStream& err)
{
    const Options options = parse(arguments);
    if (options.help) {
        out << usage();
        return 0;
    }
    if (options.version) {
        out << "zem-hotkeys " << QCoreApplication::applicationVersion() << '\n';
        return 0;
    }
    const QString command = options.words.value(0);
    // Stays UsageError when there was a parse error, no command word, or an unknown command. Each
    // of these ends with the usage text.
    int status = UsageError;
    if (!options.error.isEmpty())
        err << "zem-hotkeys: " << options.error << '\n';
    else if (command == QLatin1String("list"))
        status = list(options, out, err);
    else if (command == QLatin1String("export"))
        status = exportList(options, out, err);
    else if (command == QLatin1String("check"))
        status = check(options, out, err);
    else if (command == QLatin1String("set"))
        status = setCommand(options, out, err);
    else if (command == QLatin1String("unset"))
        status = unsetCommand(options, out, err);
    else if (command == QLatin1String("disable"))
        status = disableCommand(options, out, err);
    else if (command == QLatin1String("reset"))
        status = resetCommand(options, out, err);
    else if (command == QLatin1String("apply-set"))
        status = applySetCommand(options, in, out, err);
    else if (command == QLatin1String("apply"))
        status = applyCommand(options, err);
    else if (command == QLatin1String("sheet"))
        status = sheetCommand(options, err);
    else if (!command.isEmpty())
        err << "zem-hotkeys: " << ZemHotkeys::tr("unknown command '%1'").arg(printableText(command)) << '\n';
    // A command that found its words wrong returns UsageError too, so the usage follows its own
    // message.
    if (status == UsageError)
        err << usage();
    return status;
}
