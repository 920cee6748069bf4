#include "hotkeyscli.h"
#include "hotkeysfile.h"
#include "zemcore.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QTextStream>

#include <cstdio>
#include <memory>

int main(int argc, char** argv)
{
    // A sheet measures and draws text: it needs Qt's fonts, on no display. Qt's remark that a
    // session without a runtime directory gets one in /tmp is no news to the administrator.
    const bool drawing = argc > 1 && qstrcmp(argv[1], "sheet") == 0;
    static QtMessageHandler before = nullptr;
    if (drawing) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        before = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext& context, const QString& text) {
                if (!text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
                    before(type, context, text);
            });
    }
    const std::unique_ptr<QCoreApplication> application(drawing ? new QGuiApplication(argc, argv)
                                                                : new QCoreApplication(argc, argv));
    QCoreApplication& app = *application;
    QCoreApplication::setApplicationName(QStringLiteral("zem-hotkeys"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZEM_VERSION_STRING));
    // The key server's tables need no display; its complaint that there is none is noise here.
    QLoggingCategory::setFilterRules(QStringLiteral("kf.windowsystem.*=false"));
    zemInstallTranslations();
    QTextStream in(stdin);
    QTextStream out(stdout);
    QTextStream err(stderr);
    // An argument that is not text in the locale's encoding would name another file than the
    // one meant, and reach the window manager as another path.
    for (int i = 1; i < argc; ++i) {
        if (!isFaithfulFileName(QByteArray(argv[i]))) {
            err << "zem-hotkeys: "
                << QCoreApplication::translate("ZemHotkeys", "the argument %1 is not valid in the locale's "
                                                             "encoding")
                       .arg(printableText(QFile::decodeName(argv[i])))
                << '\n';
            return 2;
        }
    }
    const int status = runHotkeysCommand(app.arguments().mid(1), in, out, err);
    out.flush();
    err.flush();
    return status;
}
