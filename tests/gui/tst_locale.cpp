// The editor under a German locale: its own catalogue, the function catalogue's descriptions
// included, found beside the program as an installed one would find it.
#include "filterbar.h"
#include "keysconfform.h"
#include "testenvironment.h"
#include "zemcore.h"

#include <QAction>
#include <QCheckBox>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QtTest>

class TestLocale : public QObject
{
    Q_OBJECT

private slots:
    void german();
};

void TestLocale::german()
{
    zemInit(ZEM_VERSION_STRING, "Zem hotkeys editor");
    QVERIFY(writeFile(QString::fromLocal8Bit(qgetenv("ZEM_SYSTEM_DIR")) + "/keyshortcutrc",
                      "[ShortCutKeys]\nAlt|F4=ZEMWM_CLOSE\n"));
    QVERIFY(writeFile(QString::fromLocal8Bit(qgetenv("ZEM_USER_DIR")) + "/keyshortcutrc",
                      "[ShortCutKeys]\nCtrl|Prior=ZEMWM_LOCK\n"));
    KeysConfForm form;
    QVERIFY(form.init(QString::fromLocal8Bit(qgetenv("ZEM_USER_DIR")) + "/keyshortcutrc"));
    QCOMPARE(form.menuWidget()->findChildren<QMenu*>().first()->title(), QStringLiteral("&Datei"));
    for (QTreeWidgetItemIterator it(form.findChild<QTreeWidget*>()); *it; ++it) {
        if ((*it)->text(2) != QLatin1String("ZEMWM_CLOSE"))
            continue;
        QCOMPARE((*it)->text(0), QStringLiteral("Fenster schließen (empfohlen)"));
        QCOMPARE((*it)->text(3), QStringLiteral("System"));
        // Keys are shown in the language's words, and typed as shown they are found.
        QCOMPARE((*it)->text(1), QStringLiteral("Alt+F4"));
        // The map's toggle says that Qt's Meta is the Super key.
        form.show();
        form.findChild<QDockWidget*>()->show();
        QTRY_VERIFY(form.findChild<QCheckBox*>(QStringLiteral("modifierSuper")));
        QCOMPARE(form.findChild<QCheckBox*>(QStringLiteral("modifierSuper"))->text(),
                 QStringLiteral("Super (Meta)"));
        auto* field = form.findChild<QLineEdit*>(QStringLiteral("filterEdit"));
        // Typed with blanks between its parts, the German names are read as the key, not found as text.
        field->setText(QStringLiteral("Strg + Bild aufwärts"));
        form.findChild<FilterBar*>()->apply();
        QVERIFY2(
            form.findChild<QLabel*>(QStringLiteral("filterCount"))->text().startsWith(QLatin1String("1 von")),
            qPrintable(form.findChild<QLabel*>(QStringLiteral("filterCount"))->text()));
        QCOMPARE(QKeySequence(QStringLiteral("Ctrl+Return")).toString(QKeySequence::NativeText),
                 QStringLiteral("Strg+Return"));
        QCOMPARE(form.findChild<QAction*>(QStringLiteral("fileApplyAction"))
                     ->shortcut()
                     .toString(QKeySequence::NativeText),
                 QStringLiteral("Strg+Return"));
        return;
    }
    QFAIL("no row for ZEMWM_CLOSE");
}

int main(int argc, char** argv)
{
    qputenv("LANG", "de_DE.UTF-8");
    qputenv("LC_ALL", "de_DE.UTF-8");
    TestEnvironment environment;
    QApplication app(argc, argv);
    TestLocale test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_locale.moc"
