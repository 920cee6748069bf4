// Start-up as the user meets it: the real program in a process of its own, its boxes answered by
// key presses through xdotool, its exit statuses, what it prints and what it leaves on disk.
#include "testenvironment.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <QtTest>

#include <sys/mount.h>

// Each case runs the editor binary as a child process, with an environment pointing into the
// case's own directories. It answers the editor's windows through answer(), then checks the exit
// code, the printed text and the files left in the user directory.
class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void exitStatus_data();
    void exitStatus();
    void secondStartShowsTheFirst_data();
    void secondStartShowsTheFirst();

private:
    QProcessEnvironment environment() const;
    // Waits for a window of that exact title and presses the key in it.
    static bool answer(const QString& title, const char* key);

    // One temporary directory serves the whole test object. init() makes a fresh subdirectory in
    // it before every case, so no two cases share files.
    QTemporaryDir scratch;
    // The current case's directory, set by init() before each case. environment() and every case
    // build their paths from it.
    QString dir;
};

void TestStartup::init()
{
    // Every case has directories of its own, blanks and Cyrillic in their names.
    static int counter = 0;
    // The counter only grows, so the third case run gets "case 3 ключ". Every data row therefore
    // lands in a directory of its own.
    dir = scratch.filePath(QStringLiteral("case %1 ключ").arg(++counter));
    // Every case starts with a readable system file holding one binding. The nosystem row of
    // exitStatus removes it again.
    QVERIFY(writeFile(dir + QLatin1String("/system/keyshortcutrc"), "[ShortCutKeys]\nAlt|F4=ZEMWM_CLOSE\n"));
    QVERIFY(QDir().mkpath(dir + QLatin1String("/user")));
    QVERIFY(QDir().mkpath(dir + QLatin1String("/run")));
    // Only the owner may read, write or enter the runtime directory, which is the mode the XDG
    // base directory rules ask of a runtime directory.
    QVERIFY(QFile::setPermissions(dir + QLatin1String("/run"),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

// Starts from the test process's own environment, so variables such as DISPLAY and PATH reach the
// editor. It then points each directory the editor uses into the case's directory; the cases
// remove or override single variables afterwards.
QProcessEnvironment TestStartup::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir + QLatin1String("/config"));
    env.insert(QStringLiteral("ZEM_USER_DIR"), dir + QLatin1String("/user"));
    env.insert(QStringLiteral("ZEM_SYSTEM_DIR"), dir + QLatin1String("/system"));
    // Forcing xcb makes the editor's windows X windows that xdotool can find.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir + QLatin1String("/run"));
    return env;
}

bool TestStartup::answer(const QString& title, const char* key)
{
    // Looked for every 50 ms: xdotool's own --sync waits half a second between looks.
    QString window;
    QElapsedTimer waited;
    waited.start();
    // The search gives up after 10 s in all. A single xdotool call that has not finished within 5
    // s makes answer() fail at once.
    while (window.isEmpty() && waited.elapsed() < 10000) {
        QProcess search;
        // The title is anchored with ^ and $, so a window whose title merely contains it is not
        // taken.
        search.start(QStringLiteral("xdotool"), QStringLiteral("search --onlyvisible --name").split(' ')
                                                     << QLatin1Char('^') + title + QLatin1Char('$'));
        if (!search.waitForFinished(5000))
            return false;
        // Where several windows match, only the first id xdotool prints is used.
        window = QString::fromLatin1(search.readAllStandardOutput()).section(QLatin1Char('\n'), 0, 0);
        if (window.isEmpty())
            QThread::msleep(50);
    }
    // windowfocus --sync waits until the window holds the focus before the key is sent. Success
    // means xdotool exited with 0.
    return !window.isEmpty() &&
           QProcess::execute(QStringLiteral("xdotool"),
                             QStringLiteral("windowfocus --sync %1 key %2").arg(window, key).split(' ')) == 0;
}

void TestStartup::exitStatus_data()
{
    QTest::addColumn<QString>("setup"); // what the case prepares
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("box"); // title of the box answered with Return or Escape
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("said"); // part of what it prints

    // setup names what exitStatus prepares. nodisplay removes DISPLAY, "display X" sets it to X,
    // junk writes a file without a section, nosystem removes the system file, and full mounts a
    // full filesystem over the user directory.
    QTest::newRow("usage, without a display too")
        << "nodisplay" << QStringList{"-h", "x"} << "" << 1
        << "Usage: zem-admin-hotkeys filepath - open/create file as hotkeys coll\n\n";
    QTest::newRow("the version, without a display")
        << "nodisplay" << QStringList{"--version"} << "" << 0 << "zem-admin-hotkeys 2.8.16\n";
    QTest::newRow("anything else without a display, in one line")
        << "nodisplay" << QStringList() << "" << 5 << "zem-admin-hotkeys: cannot open the X display \"\"\n";
    QTest::newRow("a display that does not answer, in one line too")
        << "display :987" << QStringList() << "" << 5
        << "zem-admin-hotkeys: cannot open the X display \":987\"\n";
    // The @ in an argument stands for the case directory. box holds a title and a key separated by
    // a space; several such steps are separated by |.
    QTest::newRow("a missing named file, not created")
        << "" << QStringList{"@/new.rc"} << "Warning Escape" << 2 << "";
    QTest::newRow("the user's file on a full disk: none is left behind")
        << "full" << QStringList() << "Attention Return" << 3 << "No space left on device";
    QTest::newRow("no section") << "junk" << QStringList{"@/junk.rc"} << "Attention Return" << 4
                                << "junk.rc: No [ShortCutKeys] section";
    QTest::newRow("the system file missing is the one named")
        << "nosystem" << QStringList() << "Attention Return" << 4 << "system/keyshortcutrc: No such file";
}

void TestStartup::exitStatus()
{
    QFETCH(QString, setup);
    QFETCH(QStringList, arguments);
    QFETCH(QString, box);
    QFETCH(int, status);
    QFETCH(QString, said);

    // Each @ becomes the case directory, so "@/new.rc" becomes "<dir>/new.rc".
    for (QString& argument : arguments)
        argument.replace(QLatin1Char('@'), dir);
    if (setup == QLatin1String("junk"))
        QVERIFY(writeFile(dir + QLatin1String("/junk.rc"), "a=b\n"));
    if (setup == QLatin1String("nosystem"))
        QVERIFY(QFile::remove(dir + QLatin1String("/system/keyshortcutrc")));
    const QString userDir = dir + QLatin1String("/user");
    // mount needs privileges the test may lack; where it fails, the case is skipped rather than
    // failed.
    if (setup == QLatin1String("full")) {
        // The user's directory on a filesystem with no room left.
        if (::mount("tmpfs", QFile::encodeName(userDir).constData(), "tmpfs", 0, "size=4k") != 0)
            QSKIP("No tmpfs can be mounted here");
        QFile filler(userDir + QLatin1String("/.filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        // Writes 4096-byte blocks until a write or a flush fails, so the 4k tmpfs has no room left
        // when the editor starts.
        while (filler.write(QByteArray(4096, 'x')) > 0 && filler.flush()) {
        }
    }
    // The guard unmounts on every way out of the case that follows it, including a failed check.
    // MNT_DETACH lets the mount go even while something still uses it.
    const auto unmount = qScopeGuard([&] {
        if (setup == QLatin1String("full"))
            ::umount2(QFile::encodeName(userDir).constData(), MNT_DETACH);
    });
    QProcess editor;
    QProcessEnvironment env = environment();
    if (setup == QLatin1String("nodisplay"))
        env.remove(QStringLiteral("DISPLAY"));
    if (setup.startsWith(QLatin1String("display ")))
        env.insert(QStringLiteral("DISPLAY"), setup.section(QLatin1Char(' '), 1));
    editor.setProcessEnvironment(env);
    editor.start(QStringLiteral(ZEM_EDITOR_BINARY), arguments);
    // Each step is split at its first space, so "Warning Escape" waits for a window titled exactly
    // Warning and presses Escape. An empty box answers nothing.
    for (const QString& step : box.split(QLatin1Char('|'), Qt::SkipEmptyParts))
        QVERIFY2(answer(step.section(QLatin1Char(' '), 0, 0), qPrintable(step.section(QLatin1Char(' '), 1))),
                 qPrintable(step));
    QVERIFY(editor.waitForFinished(15000));
    QCOMPARE(editor.exitCode(), status);
    // Standard output and standard error are joined, so said may appear in either.
    const QString output =
        QString::fromLocal8Bit(editor.readAllStandardOutput() + editor.readAllStandardError());
    QVERIFY2(output.contains(said), qPrintable(output));
    if (status == 5) // Qt's own lines about its platform plugin are not shown
        QCOMPARE(output.count(QLatin1Char('\n')), 1);
    // Nothing is created but the user's file, and only when it can be written whole.
    QCOMPARE(QFile::exists(dir + QLatin1String("/user/keyshortcutrc")), setup == QLatin1String("nosystem"));
    // No hidden file whose name starts with .keyshortcutrc may remain in the user directory after
    // any row.
    QCOMPARE(QDir(userDir).entryList({QStringLiteral(".keyshortcutrc*")}, QDir::Files | QDir::Hidden),
             QStringList());
}

void TestStartup::secondStartShowsTheFirst_data()
{
    // runtime and screen keep the runtime directory from environment(). tmpfile and tmplong remove
    // it and set TMPDIR instead. planted puts a directory where the lock file would go.
    QTest::addColumn<QString>("place"); // where lock and socket can go
    QTest::newRow("the runtime directory") << "runtime";
    QTest::newRow("the second start names the display with its screen") << "screen";
    QTest::newRow("no runtime directory, TMPDIR a file") << "tmpfile";
    QTest::newRow("no runtime directory, TMPDIR too long for a socket") << "tmplong";
    QTest::newRow("a lock that cannot be made: the editor starts all the same") << "planted";
}

void TestStartup::secondStartShowsTheFirst()
{
    QFETCH(QString, place);
    QProcessEnvironment env = environment();
    if (place == QLatin1String("tmpfile") || place == QLatin1String("tmplong"))
        env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    if (place == QLatin1String("tmpfile")) {
        QVERIFY(writeFile(dir + QLatin1String("/tmpfile"), "x"));
        env.insert(QStringLiteral("TMPDIR"), dir + QLatin1String("/tmpfile"));
    } else if (place == QLatin1String("tmplong")) {
        // 120 t's after the case directory make TMPDIR longer than a Unix socket path can be,
        // which is 108 bytes on Linux.
        env.insert(QStringLiteral("TMPDIR"), dir + QLatin1Char('/') + QString(120, QLatin1Char('t')));
        QVERIFY(QDir().mkpath(env.value(QStringLiteral("TMPDIR"))));
    } else if (place == QLatin1String("planted")) {
        // The lock's name is built from the test's own DISPLAY followed by the program name,
        // hashed with SHA-1 and cut to 16 hex digits. For DISPLAY ":0", the hashed bytes are ":0"
        // followed by the program name.
        const QByteArray id = qgetenv("DISPLAY") + "zem-admin-hotkeys";
        const QString name =
            QString::fromLatin1(QCryptographicHash::hash(id, QCryptographicHash::Sha1).toHex().left(16));
        // A directory stands where the lock file would be made, so making the lock fails.
        QVERIFY(
            QDir().mkpath(dir + QLatin1String("/run/zem-admin-hotkeys-") + name + QLatin1String(".lock")));
    }
    QProcess first;
    first.setProcessEnvironment(env);
    first.start(QStringLiteral(ZEM_EDITOR_BINARY), QStringList());
    // A missing user's file is created without a question.
    QVERIFY(answer(QStringLiteral("Zem hotkeys editor - keyshortcutrc"), "Tab"));
    QCOMPARE(readFile(dir + QLatin1String("/user/keyshortcutrc")), QByteArray("[ShortCutKeys]\n"));
    // In the planted case, the first editor is only checked to have started and warned on standard
    // error; no second start is made.
    if (place == QLatin1String("planted")) {
        first.terminate();
        QVERIFY(first.waitForFinished(5000));
        QVERIFY(first.readAllStandardError().contains("cannot make the instance lock"));
        return;
    }

    QProcess second;
    if (place == QLatin1String("screen"))
        env.insert(QStringLiteral("DISPLAY"), env.value(QStringLiteral("DISPLAY")) + QLatin1String(".0"));
    second.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    // Given a file, the second start says that the running editor was brought forward instead.
    second.start(QStringLiteral(ZEM_EDITOR_BINARY), {dir + QLatin1String("/other.rc")});
    QVERIFY(second.waitForFinished(5000));
    QCOMPARE(second.exitCode(), 0);
    // The second start must end well within the 5 s wait: once it finds the first editor, nothing
    // is left for it to wait on.
    QVERIFY2(clock.elapsed() < 3000, "the second start waited for nothing");
    const QByteArray said = second.readAllStandardError();
    // The program's prefix must appear exactly once, so the second start printed its one message
    // and no other warning.
    QVERIFY2(said.contains("brought forward") && said.count("zem-admin-hotkeys: ") == 1, said);
    // The first editor runs until here, so the second start always has a running instance to find.
    first.terminate();
    QVERIFY(first.waitForFinished(5000));
}

ZEM_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
