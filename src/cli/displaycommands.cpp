// The commands of zem-hotkeys that ask the X display: check --display, sheet, apply.
#include "displaycommands.h"

#include "clitarget.h"
#include "hotkeyscheck.h"
#include "hotkeyscli.h"
#include "hotkeysdocument.h"
#include "hotkeysfile.h"
#include "hotkeysmodel.h"
#include "keyboardsheet.h"
#include "zemkeyboard.h"
#include "zemwmcommand.h"

#include <QFileInfo>
#include <QTextStream>

#include <X11/Xlib.h>
#include <xcb/xcb.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace {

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

// The keyboard of $DISPLAY, on a connection of its own that lives as long as it does.
struct DisplayConnection
{
    DisplayConnection() : connection(xcb_connect(nullptr, nullptr)), keyboard(connection) {}
    ~DisplayConnection() { xcb_disconnect(connection); }
    Q_DISABLE_COPY(DisplayConnection)

    xcb_connection_t* connection;
    ZemKeyboard keyboard;
};

} // namespace

// What $DISPLAY says of the user's merged bindings: those no key of its keyboard types, and the
// keys other programs hold among those the bindings leave free.
int checkDisplay(QVector<Finding>* findings, QTextStream& err)
{
    const DisplayDeadline deadline;
    DisplayConnection display;
    ZemKeyboard& keyboard = display.keyboard;
    if (!keyboard.isValid()) {
        const QString name = QString::fromLocal8Bit(qgetenv("DISPLAY"));
        //: check --display without a display to ask.
        err << "zem-hotkeys: "
            << (name.isEmpty() ? ZemHotkeys::tr("DISPLAY is not set")
                               : printableText(name) + QLatin1String(": ") + keyboard.error())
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
int sheetCommand(const CliOptions& options, QTextStream& err)
{
    if (options.words.size() < 2 || options.words.size() > 3)
        return UsageError;
    const QString outPath = options.words.last();
    const QString suffix = QFileInfo(outPath).suffix().toLower();
    if (suffix != QLatin1String("svg") && suffix != QLatin1String("pdf")) {
        err << "zem-hotkeys: " << ZemHotkeys::tr("the sheet is written as .svg or .pdf, by the file's name")
            << '\n';
        return UsageError;
    }
    ZemKeymap keymap;
    QString reason;
    if (!options.layout.isEmpty()) {
        keymap = ZemKeymap::fromLayoutCodes(options.layout, &reason);
    } else if (!qEnvironmentVariableIsEmpty("DISPLAY")) {
        const DisplayDeadline deadline;
        const DisplayConnection display;
        keymap = display.keyboard.keymap();
        reason = printableText(QString::fromLocal8Bit(qgetenv("DISPLAY"))) + QLatin1String(": ") +
                 display.keyboard.error();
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
            err << "zem-hotkeys: " << ZemHotkeys::tr("%1 names no modifiers").arg(printableText(text))
                << '\n';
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
    err << ZemHotkeys::tr("%1: %n keyboard(s) drawn", nullptr, sets.size()).arg(printableText(outPath))
        << '\n';
    return 0;
}

int applyCommand(const CliOptions& options, QTextStream& err)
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
