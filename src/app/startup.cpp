#include "startup.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QIcon>
#include <QString>
#include <QVector>
#include <QWidget>
#include <QX11Info>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstring>
#include <dlfcn.h>
#include <mutex>

QIcon editorWindowIcon()
{
    for (const char* name : {"preferences-desktop-keyboard-khotkeys", "preferences-desktop-keyboard"}) {
        const QIcon icon = QIcon::fromTheme(QLatin1String(name));
        if (!icon.isNull())
            return icon;
    }
    // The editor's own, from the icon theme where it is installed, else from the program itself.
    return QIcon::fromTheme(QStringLiteral("zem-admin-hotkeys"),
                            QIcon(QStringLiteral(":/icons/zem-admin-hotkeys.svg")));
}

QString singleInstanceId(const QByteArray& display)
{
    QString name = QString::fromLocal8Bit(display.isNull() ? qgetenv("DISPLAY") : display);
    // ":0", ":0.1" and "unix:0" name one display, where one editor is enough.
    if (name.startsWith(QLatin1String("unix:")))
        name.remove(0, 4);
    const int colon = name.lastIndexOf(QLatin1Char(':'));
    const int dot = name.indexOf(QLatin1Char('.'), colon + 1);
    if (colon >= 0 && dot > colon)
        name.truncate(dot);
    return name + QLatin1String("zem-admin-hotkeys");
}

QByteArray displayToOpen(int argc, char** argv)
{
    QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    QByteArray name = qgetenv("DISPLAY");
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "-display") == 0)
            name = argv[i + 1];
        if (std::strcmp(argv[i], "-platform") == 0)
            platform = argv[i + 1];
    }
    if (!platform.isEmpty() && !platform.startsWith("xcb"))
        return QByteArray();
    return name.isNull() ? QByteArray("") : name;
}

namespace {

struct HeldMessage
{
    QtMsgType type;
    QByteArray category;
    QString text;
};

QtMessageHandler handlerBefore = nullptr;
void (*displayFailed)() = nullptr;
// Qt's event reader thread may speak while the application object is being made.
std::mutex heldLock;
QVector<HeldMessage> held;

void replayHeld()
{
    const std::lock_guard<std::mutex> guard(heldLock);
    for (const HeldMessage& message : qAsConst(held))
        handlerBefore(message.type, QMessageLogContext(nullptr, 0, nullptr, message.category.constData()),
                      message.text);
    held.clear();
}

bool displayDidNotAnswer()
{
    const std::lock_guard<std::mutex> guard(heldLock);
    return std::any_of(held.cbegin(), held.cend(), [](const HeldMessage& message) {
        return message.category == "qt.qpa.xcb" &&
               message.text.startsWith(QLatin1String("could not connect"));
    });
}

void holdWhileConnecting(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        const std::lock_guard<std::mutex> guard(heldLock);
        held.append({type, QByteArray(context.category), text});
        return;
    }
    // Qt aborts when no platform plugin starts; when that is because the display did not answer,
    // the user is told so in one line and not in Qt's five.
    if (displayDidNotAnswer())
        displayFailed();
    replayHeld();
    handlerBefore(type, context, text);
}

} // namespace

void whenDisplayFails(void (*failed)())
{
    displayFailed = failed;
    handlerBefore = qInstallMessageHandler(holdWhileConnecting);
}

void displayOpened()
{
    qInstallMessageHandler(handlerBefore);
    replayHeld();
}

FontConfigurationReader::FontConfigurationReader()
    : reader([] {
          // The library Qt's platform plugin will load, so that both share one configuration; opened
          // locally, it adds nothing to the symbols every later lookup searches. It stays open.
          void* library = dlopen("libfontconfig.so.1", RTLD_LAZY | RTLD_LOCAL);
          if (!library)
              return;
          using Init = int (*)();
          if (const auto readConfiguration = reinterpret_cast<Init>(dlsym(library, "FcInit")))
              readConfiguration();
      })
{
}

FontConfigurationReader::~FontConfigurationReader()
{
    reader.join();
}

void showNow(QWidget* window)
{
    window->show();
    if (QX11Info::isPlatformX11())
        xcb_flush(QX11Info::connection());
}
