// The command dialog and the desktop-menu chooser behind it.
#include "modalanswerer.h"
#include "selectcommanddialog.h"

#include "testenvironment.h"
#include "zemmenudialog.h"
#include <QDialogButtonBox>
#include <QPushButton>

#include <QToolButton>
#include <QtTest>

using Answers = QList<QMessageBox::StandardButton>;
// Lets a list of buttons be a QTest data column, so each row can give the answers its message
// boxes get in turn.
Q_DECLARE_METATYPE(Answers)

class TestDialogs : public QObject
{
    Q_OBJECT

private slots:
    void typedCommand_data();
    void typedCommand();
    void executableLoop_data();
    void executableLoop();
    void desktopEntries();

private:
    // One directory for the whole test object, so every row of executableLoop writes its files
    // into the same tree.
    QTemporaryDir scratch;
};

void TestDialogs::typedCommand_data()
{
    QTest::addColumn<QString>("typed");
    // An empty value marks a refusal; typedCommand then expects the text that was typed to be kept
    // as it was.
    QTest::addColumn<QString>("command"); // what OK gives; empty: refused, the dialog stays open
    QTest::newRow("blanks are simplified") << "  xterm   -e top "
                                           << "xterm -e top";
    QTest::newRow("a tab is refused, not folded into a blank") << "xterm\t-e top"
                                                               << "";
}

void TestDialogs::typedCommand()
{
    QFETCH(QString, typed);
    QFETCH(QString, command);
    SelectCommandDialog dialog(nullptr);
    dialog.setCommand(typed);
    dialog.show();
    ModalAnswerer answerer({QMessageBox::Ok});
    // Calls the button's click slot directly, with no mouse event, on the dialog shown just above.
    QMetaObject::invokeMethod(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), "click");
    // Worked example: "  xterm   -e top " is accepted with no box and reads back as "xterm -e
    // top"; the tab row is not accepted, one box titled "Attention" shows, and the typed text
    // stays.
    QCOMPARE(dialog.result() == QDialog::Accepted, !command.isEmpty());
    QCOMPARE(answerer.titles(), command.isEmpty() ? QStringList{"Attention"} : QStringList());
    QCOMPARE(dialog.command(), command.isEmpty() ? typed : command);
}

void TestDialogs::executableLoop_data()
{
    QTest::addColumn<QStringList>("choices"); // files chosen in turn, below the scratch dir
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<QStringList>("boxes");
    // Expected as the canonical path, so a chosen link must come back as its target.
    QTest::addColumn<QString>("command"); // below the scratch dir; empty: unchanged

    // The Cancel answer ends the loop after the first box, so the command stays "before".
    QTest::newRow("a directory is no program")
        << QStringList{"bin"} << Answers{QMessageBox::Cancel} << QStringList{"File isn't executable"} << "";
    // One box for the missing file; its Yes answer leads to the next choice, bin/tool.
    QTest::newRow("missing, then another choice")
        << QStringList{"no-such-program", "bin/tool"} << Answers{QMessageBox::Yes}
        << QStringList{"File doesn't exist"} << "bin/tool";
    QTest::newRow("a link is resolved")
        << QStringList{"links/tool link"} << Answers{} << QStringList() << "bin/tool";
}

void TestDialogs::executableLoop()
{
    QFETCH(QStringList, choices);
    QFETCH(Answers, answers);
    QFETCH(QStringList, boxes);
    QFETCH(QString, command);

    const QDir dir(scratch.path());
    QVERIFY(writeFile(dir.filePath("bin/tool"), "#!/bin/sh\n"));
    // Only the owner may read and run the script, so the dialog sees an executable file.
    QVERIFY(QFile::setPermissions(dir.filePath("bin/tool"), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    QDir().mkpath(dir.filePath("links"));
    // The link's name contains a blank, so resolving it must not split the path.
    QFile::link(dir.filePath("bin/tool"), dir.filePath("links/tool link"));
    // Each relative choice becomes an absolute path under the scratch directory before the
    // answerer gets it.
    for (QString& choice : choices)
        choice = dir.filePath(choice);

    SelectCommandDialog dialog(nullptr);
    dialog.setCommand(QStringLiteral("before"));
    ModalAnswerer answerer(answers, choices);
    QMetaObject::invokeMethod(dialog.findChild<QToolButton*>("selectCommandFileButton"), "click");
    QCOMPARE(answerer.titles(), boxes);
    // Comparing canonical paths also copes with a scratch directory that lies behind a link.
    QCOMPARE(dialog.command(), command.isEmpty() ? QStringLiteral("before")
                                                 : QFileInfo(dir.filePath(command)).canonicalFilePath());
}

void TestDialogs::desktopEntries()
{
    const QString home = scratch.filePath(QStringLiteral("home"));
    const QString first = scratch.filePath(QStringLiteral("usr local"));
    const QString second = scratch.filePath(QStringLiteral("usr"));
    // Both XDG variables point into the scratch directory, so only the entries written below are
    // found; "usr local" is listed first and its name contains a blank.
    qputenv("XDG_DATA_HOME", QFile::encodeName(home));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(first + QLatin1Char(':') + second));
    const QByteArray app = "[Desktop Entry]\nType=Application\n";
    const QList<std::pair<QString, QByteArray>> entries = {
        {second + "/applications/editor.desktop",
         app + "Name=Text Editor\nExec=edit %F\nCategories=Utility;\n"},
        {second + "/applications/hidden.desktop", app + "Name=Hidden\nExec=hidden\nHidden=true\n"},
        {second + "/applications/nodisplay.desktop", app + "Name=No Display\nExec=x\nNoDisplay=true\n"},
        {second + "/applications/link.desktop", "[Desktop Entry]\nType=Link\nName=A Link\n"},
        {second + "/applications/dup.desktop", app + "Name=System Duplicate\nExec=dup\n"},
        {home + "/applications/dup.desktop", app + "Name=Home Duplicate\nExec=dup\n"},
        {first + "/applications/gone.desktop", app + "Name=Gone\nExec=gone\nHidden=true\n"},
        {second + "/applications/gone.desktop", app + "Name=Should Stay Gone\nExec=gone\n"},
        {second + "/applications/binary.desktop", app + "Name=Bin" + QByteArray(1, '\0') + "ary\nExec=b\n"},
        {second + "/applications/huge.desktop",
         app + "Name=Huge\nExec=h\nComment=" + QByteArray(400 * 1024, 'x') + "\n"},
        {second + "/applications/vendor/tool.desktop", app + "Name=Vendor Tool\nExec=tool\n"},
    };
    for (const auto& [path, body] : entries)
        QVERIFY(writeFile(path, body));

    QStringList shown;
    for (const DesktopApplication& application : installedApplications())
        shown << application.id + QLatin1Char('=') + application.name;
    // Expected: the home copy of dup wins over the system one, and vendor/tool becomes
    // vendor-tool.desktop. The hidden, NoDisplay, Link, NUL-bearing, 400 KiB and hidden-over
    // entries are all left out.
    QCOMPARE(shown, (QStringList{"dup.desktop=Home Duplicate", "editor.desktop=Text Editor",
                                 "vendor-tool.desktop=Vendor Tool"}));
}

ZEM_TEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
