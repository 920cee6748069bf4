#include "startup.h"

#include <QByteArray>
#include <QIcon>
#include <QGuiApplication>
#include <QString>
#include <QWidget>
#include <QX11Info>

#include <xcb/xcb.h>

#include <cstring>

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

QString singleInstanceId()
{
    return QString::fromLocal8Bit(qgetenv("DISPLAY")) + QLatin1String("zem-admin-hotkeys");
}

QByteArray displayToOpen(int argc, char** argv)
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb"))
        return QByteArray();
    QByteArray name = qgetenv("DISPLAY");
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "-display") == 0)
            name = argv[i + 1];
    }
    // The bare protocol's handshake: Xlib's own set-up would ask the server three times more.
    xcb_connection_t* connection = xcb_connect(name.isEmpty() ? nullptr : name.constData(), nullptr);
    const bool opened = !xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    if (opened)
        return QByteArray();
    return name.isNull() ? QByteArray("") : name;
}

void showNow(QWidget* window)
{
    window->show();
    if (QX11Info::isPlatformX11())
        xcb_flush(QX11Info::connection());
}
