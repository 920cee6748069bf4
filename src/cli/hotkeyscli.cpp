#include "hotkeyscli.h"

#include "applyset.h"
#include "clioptions.h"
#include "writecommands.h"
#include "zemkeyboard.h"

#include "bindingfilter.h"
#include "functioncatalogue.h"
#include "hotkeyscheck.h"
#include "hotkeysdocument.h"
#include "hotkeysentries.h"
#include "hotkeysfile.h"
#include "hotkeyslines.h"
#include "hotkeysmodel.h"
#include "keyboardsheet.h"
#include "keyforms.h"
#include "safefile.h"
#include "zemwmcommand.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeySequence>
#include <QTextStream>

#include <QScopeGuard>

#include <X11/Xlib.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace {

const char usage[] = "Usage: zem-hotkeys list [--json] [FILE]\n"
                     "       zem-hotkeys check [--json] [--display] [FILE...]\n"
                     "       zem-hotkeys set KEY TARGET [--file FILE] [--force] [WRITING-OPTIONS]\n"
                     "       zem-hotkeys unset KEY [--file FILE] [WRITING-OPTIONS]\n"
                     "       zem-hotkeys disable KEY [--file FILE] [WRITING-OPTIONS]\n"
                     "       zem-hotkeys reset FUNCTION|KEY|--all [WRITING-OPTIONS]\n"
                     "       zem-hotkeys apply-set LIST.json|- [--exclusive] [--force] [WRITING-OPTIONS]\n"
                     "       zem-hotkeys apply [FILE]\n"
                     "       zem-hotkeys sheet [--layout CODES] [--modifiers SET[,SET...]] [FILE] OUT.svg|OUT.pdf\n"
                     "       zem-hotkeys --help | --version\n"
                     "WRITING-OPTIONS: --dry-run, --diff, --json\n";

using Options = CliOptions;

Options parse(const QStringList& arguments)
{
    Options options;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        // An option with a value, as "--name value" or "--name=value".
        const auto valued = [&](const QString& name, QString* value, const QString& missing) {
            if (argument.startsWith(name + QLatin1Char('=')))
                *value = argument.mid(name.size() + 1);
            else if (argument != name)
                return false;
            else if (i + 1 < arguments.size())
                *value = arguments.at(++i);
            if (value->isEmpty())
                options.error = missing;
            return true;
        };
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
        } else if (valued(QStringLiteral("--file"), &options.file, ZemHotkeys::tr("--file needs a file name")) ||
                   valued(QStringLiteral("--layout"), &options.layout,
                          ZemHotkeys::tr("--layout needs keyboard layouts, as in us,ru")) ||
                   valued(QStringLiteral("--modifiers"), &options.modifiers,
                          ZemHotkeys::tr("--modifiers needs modifier sets, as in Ctrl+Alt,Super"))) {
            continue;
        } else if (argument.startsWith(QLatin1Char('-')) && argument.size() > 1) {
            options.error = ZemHotkeys::tr("unknown option %1").arg(argument);
        } else {
            options.words << argument;
        }
    }
    return options;
}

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

// The file an edit or a listing is about: the one named, else the user's, merged with the system's.
struct Target
{
    QString path;
    bool userFile = false;
};

Target targetOf(const QString& file)
{
    // A file that is named is taken alone, even the user's own.
    return file.isEmpty() ? Target{userHotkeysFileLocation(), true} : Target{file, false};
}

bool loadBindings(HotkeysModel& model, const Target& target, QTextStream& err)
{
    QString failed;
    QString reason;
    // A user who never saved a binding has no file yet: that is an empty one, as the editor
    // would create it.
    if (target.userFile && !QFileInfo::exists(target.path)) {
        QByteArray system;
        const QString systemPath = systemHotkeysFilePath();
        if (readHotkeysFile(systemPath, &system, &reason) && model.loadBytes(emptyHotkeysFile, system, true))
            return true;
        err << "zem-hotkeys: " << printableText(systemPath) << ": "
            << (reason.isEmpty() ? ZemHotkeys::tr("no [ShortCutKeys] section") : reason) << '\n';
        return false;
    }
    if (model.loadFiles(target.path, target.userFile ? systemHotkeysFilePath() : QString(), &failed, &reason))
        return true;
    err << "zem-hotkeys: " << printableText(failed) << ": " << reason << '\n';
    return false;
}

int list(const Options& options, QTextStream& out, QTextStream& err)
{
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
        if (!row->isCommand() && !row->hasKey())
            continue;
        const QString key = row->hasKey() ? QString::fromLocal8Bit(row->key.file()) : QString();
        const QString source =
            row->source == BindingSource::System ? QStringLiteral("system") : QStringLiteral("user");
        if (row->isCommand())
            add(key, QString(), row->command, row->command, source);
        else
            add(key, HotkeysModel::functionNames().at(row->function), QString(),
                functionDescription(row->function), source);
    }
    for (const DisabledKey& key : model.disabledEntries())
        add(QString::fromLocal8Bit(key.key.file()), QString(), QString(), QStringLiteral("Disable"),
            key.source == BindingSource::System ? QStringLiteral("system") : QStringLiteral("user"));
    if (options.json)
        out << QJsonDocument(entries).toJson(QJsonDocument::Indented);
    return 0;
}

// A display that takes the connection and never answers would hold the command for ever, and a
// blocked X call cannot be interrupted: after ten seconds the command gives up with status 2.
class DisplayDeadline
{
public:
    DisplayDeadline()
    {
        const QString display = QString::fromLocal8Bit(qgetenv("DISPLAY"));
        const QByteArray message = "zem-hotkeys: " +
                                   ZemHotkeys::tr("the X display %1 did not answer within %2 seconds")
                                       .arg(printableText(display))
                                       .arg(seconds)
                                       .toLocal8Bit() +
                                   '\n';
        watch = std::thread([this, message] {
            std::unique_lock<std::mutex> held(lock);
            if (!over.wait_for(held, std::chrono::seconds(seconds), [this] { return finished; })) {
                std::fwrite(message.constData(), 1, size_t(message.size()), stderr);
                std::_Exit(Failed);
            }
        });
    }
    ~DisplayDeadline()
    {
        {
            const std::lock_guard<std::mutex> held(lock);
            finished = true;
        }
        over.notify_one();
        watch.join();
    }
    Q_DISABLE_COPY(DisplayDeadline)

private:
    static constexpr int seconds = 10;
    std::mutex lock;
    std::condition_variable over;
    bool finished = false;
    std::thread watch;
};

// What $DISPLAY says of the user's merged bindings: those no key of its keyboard types, and the
// keys other programs hold among those the bindings leave free.
int checkDisplay(QVector<Finding>* findings, QTextStream& err)
{
    const DisplayDeadline deadline;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const auto close = qScopeGuard([connection] { xcb_disconnect(connection); });
    ZemKeyboard keyboard(connection);
    if (!keyboard.isValid()) {
        const QString display = QString::fromLocal8Bit(qgetenv("DISPLAY"));
        //: check --display without a display to ask.
        err << "zem-hotkeys: "
            << (display.isEmpty() ? ZemHotkeys::tr("DISPLAY is not set")
                                  : printableText(display) + QLatin1String(": ") + keyboard.error())
            << '\n';
        return Failed;
    }
    HotkeysModel model;
    const Target target = targetOf(QString());
    if (!loadBindings(model, target, err))
        return Failed;
    *findings += checkKeysOnKeyboard(keyboard.keymap(), model, target.path, systemHotkeysFilePath());
    *findings += checkHeldKeys(keyboard, model, QString::fromLocal8Bit(qgetenv("DISPLAY")));
    return 0;
}

// A keyboard sheet to print: the layouts named, or the display's.
int sheetCommand(const Options& options, QTextStream& err)
{
    if (options.words.size() < 2 || options.words.size() > 3)
        return UsageError;
    const QString outPath = options.words.last();
    const QString suffix = QFileInfo(outPath).suffix().toLower();
    if (suffix != QLatin1String("svg") && suffix != QLatin1String("pdf")) {
        err << "zem-hotkeys: " << ZemHotkeys::tr("the sheet is written as .svg or .pdf, by the file's name") << '\n';
        return UsageError;
    }
    ZemKeymap keymap;
    QString reason;
    if (!options.layout.isEmpty()) {
        keymap = ZemKeymap::fromLayoutCodes(options.layout, &reason);
    } else if (!qEnvironmentVariableIsEmpty("DISPLAY")) {
        const DisplayDeadline deadline;
        xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
        const auto close = qScopeGuard([connection] { xcb_disconnect(connection); });
        ZemKeyboard keyboard(connection);
        keymap = keyboard.keymap();
        reason = printableText(QString::fromLocal8Bit(qgetenv("DISPLAY"))) + QLatin1String(": ") + keyboard.error();
    } else {
        reason = ZemHotkeys::tr("no keyboard layout: name one with --layout, or run on a display");
    }
    if (keymap.isEmpty()) {
        err << "zem-hotkeys: " << reason << '\n';
        return Failed;
    }
    HotkeysModel model;
    const Target target = targetOf(options.words.size() == 3 ? options.words.at(1) : QString());
    if (!loadBindings(model, target, err))
        return Failed;
    const KeyboardSheet sheet(model, keymap, QFileInfo(target.path).fileName());
    QVector<int> sets;
    if (options.modifiers.isEmpty())
        sets = sheet.setsWithBindings();
    for (const QString& text : options.modifiers.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const int set = KeyboardSheet::setOfText(text);
        if (set < 0) {
            err << "zem-hotkeys: " << ZemHotkeys::tr("%1 names no modifiers").arg(printableText(text)) << '\n';
            return UsageError;
        }
        if (!sets.contains(set))
            sets << set;
    }
    if (!sheet.write(outPath, sets, &reason)) {
        err << "zem-hotkeys: " << printableText(outPath) << ": " << reason << '\n';
        return Failed;
    }
    //: After zem-hotkeys sheet: the file written, and how many keyboards it holds.
    err << ZemHotkeys::tr("%1: %n keyboard(s) drawn", nullptr, sets.size()).arg(printableText(outPath)) << '\n';
    return 0;
}

int check(const Options& options, QTextStream& out, QTextStream& err)
{
    QStringList files = options.words.mid(1);
    // An account that never saved a binding has no file of its own: nothing wrong with that.
    if (files.isEmpty() && QFileInfo::exists(userHotkeysFileLocation()))
        files << userHotkeysFileLocation();
    if (files.isEmpty() || options.words.size() == 1)
        files << systemHotkeysFilePath();
    QVector<Finding> findings;
    for (const QString& file : qAsConst(files))
        findings += checkHotkeysFile(file);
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
    return errors ? Failed : findings.isEmpty() ? 0 : CheckWarnings;
}

int apply(const Options& options, QTextStream& err)
{
    if (options.words.size() > 2)
        return UsageError;
    const QString path = targetOf(options.words.value(1)).path;
    QString reason;
    const QByteArray command = reloadCommandFor(path, &reason);
    if (command.isEmpty()) {
        err << "zem-hotkeys: " << printableText(path) << ": " << reason << '\n';
        return Failed;
    }
    // The window manager is told only of a file it can read.
    QByteArray bytes;
    HotkeysDocument document;
    if (!readHotkeysFile(path, &bytes, &reason) ||
        (!document.parseBytes(bytes) && !(reason = ZemHotkeys::tr("no [ShortCutKeys] section")).isEmpty())) {
        err << "zem-hotkeys: " << printableText(path) << ": " << reason << '\n';
        return Failed;
    }
    const DisplayDeadline deadline;
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        err << "zem-hotkeys: " << ZemHotkeys::tr("no X display; the window manager cannot be told") << '\n';
        return Failed;
    }
    const bool sent = SendCommandToWM(display, command.constData());
    XCloseDisplay(display);
    if (!sent)
        err << "zem-hotkeys: " << ZemHotkeys::tr("the X display refused the command") << '\n';
    return sent ? 0 : Failed;
}

} // namespace

int runHotkeysCommand(const QStringList& arguments, QTextStream& in, QTextStream& out, QTextStream& err)
{
    const Options options = parse(arguments);
    if (options.help) {
        out << usage;
        return 0;
    }
    if (options.version) {
        out << "zem-hotkeys " << QCoreApplication::applicationVersion() << '\n';
        return 0;
    }
    const QString command = options.words.value(0);
    int status = UsageError;
    if (!options.error.isEmpty())
        err << "zem-hotkeys: " << options.error << '\n';
    else if (command == QLatin1String("list"))
        status = list(options, out, err);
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
        status = apply(options, err);
    else if (command == QLatin1String("sheet"))
        status = sheetCommand(options, err);
    else if (!command.isEmpty())
        err << "zem-hotkeys: " << ZemHotkeys::tr("unknown command '%1'").arg(printableText(command)) << '\n';
    if (status == UsageError)
        err << usage;
    return status;
}
