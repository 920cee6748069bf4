// zem-hotkeys as an administrator runs it: a process of its own on small files, no display but
// for apply; what it prints, its exit statuses and the bytes it writes.
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <X11/Xlib.h>

#include <memory>
#include <unistd.h>
#include <vector>

// Runs the zem-hotkeys binary as a separate process against small hotkeys files in a temporary
// directory and checks its exit status, its standard output and error, and the bytes it leaves in
// the files. Qt Test calls init before every test function, so each test starts from the same
// system and user file; data functions feed rows to the test of the same name. Every test calls
// run, which points the binary at the directory through its environment and stores what it printed
// in out and err. The test then reads those members, or reads the files back with read. Only
// apply, heldByAnotherProgram and check --display need an X display; the sheet tests also call
// xmllint and pdfinfo.
class TestCli : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void check_data();
    void check();
    void list();
    void edit_data();
    void edit();
    void twice_data();
    void twice();
    void applySetRefused_data();
    void applySetRefused();
    void concurrentWriters();
    void exportToAnotherAccount();
    void anotherAccountsFile();
    void applyAndUsage();
    void heldByAnotherProgram();
    void sheet();
    void sheetRefused_data();
    void sheetRefused();

private:
    // Runs zem-hotkeys; gives its exit status and fills what it printed.
    // A launcher (a program and its arguments) runs it, as another account for example.
    int run(const QStringList& arguments, bool display = false, const QStringList& launcher = {});
    QProcessEnvironment environment(bool display) const;
    void write(const QString& name, const QByteArray& entries);
    QByteArray read(const QString& name) const;

    // Created once for the whole object, so files such as list.json or sheet.svg stay between test
    // functions; init rewrites only the two hotkeys files. Qt removes the directory when the
    // object is destroyed.
    QTemporaryDir dir;
    // Standard output of the latest run. Tests rewrite it in place with replace, so it is only
    // good until the next run.
    QByteArray out;
    QByteArray err;
    // The exit code of the latest normal exit, or -1 after a crash, which no expected status
    // matches.
    int lastStatus = -1;
};

// list() also calls this directly to bring back the user file it deleted.
void TestCli::init()
{
    // The system file binds Alt+F4 to a function and Ctrl+Alt+T to a command, and switches
    // Ctrl+Alt+Delete off. Most rows below are judged against these lines.
    write(QStringLiteral("system/keyshortcutrc"),
          "Alt|F4=ZEMWM_CLOSE\nCtrl|Alt|t=\"sh -c true\"\nCtrl|Alt|Delete=\"Disable\"\n");
    // The user file adds Alt+F5 and switches Ctrl+Q off. edit_data's and twice_data's "untouched"
    // copies are this text.
    write(QStringLiteral("user/keyshortcutrc"), "Alt|F5=ZEMWM_LOCK\nCtrl|q=\"Disable\"\n");
}

void TestCli::write(const QString& name, const QByteArray& entries)
{
    // The directory starts empty, so a name such as "system/keyshortcutrc" needs its subdirectory
    // made before the file can be opened.
    QDir().mkpath(QFileInfo(dir.filePath(name)).path());
    QFile file(dir.filePath(name));
    // A failure here returns only from write; the calling test goes on with the failure recorded.
    // A raw entry of "!" alone writes zero bytes and fails.
    QVERIFY(file.open(QIODevice::WriteOnly) &&
            file.write(entries.startsWith('!') ? entries.mid(1) : "[ShortCutKeys]\n" + entries) > 0);
}

// A missing file reads as an empty array, so a comparison cannot tell a missing file from an empty
// one.
QByteArray TestCli::read(const QString& name) const
{
    QFile file(dir.filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The binary is told where the user and system directories are through these two variables, so it
// never touches the real account's files.
QProcessEnvironment TestCli::environment(bool display) const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ZEM_USER_DIR"), dir.filePath(QStringLiteral("user")));
    env.insert(QStringLiteral("ZEM_SYSTEM_DIR"), dir.filePath(QStringLiteral("system")));
    // A fixed UTF-8 locale keeps messages and the encoding check in applyAndUsage independent of
    // the host's locale.
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    // Without DISPLAY the binary runs headless. sheetRefused's "no layout and no display" row
    // depends on this.
    if (!display)
        env.remove(QStringLiteral("DISPLAY"));
    return env;
}

// Blocks until the process ends or ten seconds pass, then copies both output streams into the
// members.
int TestCli::run(const QStringList& arguments, bool display, const QStringList& launcher)
{
    QProcess process;
    process.setProcessEnvironment(environment(display));
    // With a launcher, its first entry is the program, then its own arguments, the binary and the
    // binary's arguments. For example {"setpriv","--reuid=65534",…} runs setpriv --reuid=65534 …
    // zem-hotkeys set …. For a "sh -c" launcher, the binary becomes the script's $0.
    if (launcher.isEmpty())
        process.start(QStringLiteral(ZEM_CLI_BINARY), arguments);
    else
        process.start(launcher.first(),
                      launcher.mid(1) + QStringList{QStringLiteral(ZEM_CLI_BINARY)} + arguments);
    process.waitForFinished(10000);
    out = process.readAllStandardOutput();
    err = process.readAllStandardError();
    lastStatus = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return lastStatus;
}

// Each row is one file given to check. The exit status is 0 when nothing is found, 1 when there
// are only warnings, and 2 when there is any error. Findings print as path:line: severity:
// message.
void TestCli::check_data()
{
    QTest::addColumn<QByteArray>("entries");
    QTest::addColumn<QByteArray>("findings"); // the lines printed, the file's path taken out
    QTest::addColumn<int>("status");

    QTest::newRow("nothing to say") << QByteArray("Alt|F4=ZEMWM_CLOSE\nCtrl|t=\"sh -c true\"\n")
                                    << QByteArray() << 0;
    QTest::newRow("no section") << QByteArray("!a=b\n")
                                << QByteArray(":0: error: no [ShortCutKeys] section\n") << 2;
    QTest::newRow("an unknown function")
        << QByteArray("Alt|u=ZEMWM_NOPE\n")
        << QByteArray(":2: error: ZEMWM_NOPE is no function of the window manager\n") << 2;
    QTest::newRow("a key the key server cannot read")
        << QByteArray("Ctrl|Bogus=ZEMWM_CLOSE\n")
        << QByteArray(":2: error: the key Ctrl|Bogus cannot be read\n") << 2;
    QTest::newRow("one key on several lines: each line that does not count is named")
        << QByteArray("Alt|x=ZEMWM_CLOSE\nALT|X=ZEMWM_LOCK\nCtrl|Prior=ZEMWM_EXIT\nCtrl|Page_Up=ZEMWM_EXIT\n")
        << QByteArray(":2: warning: the key Alt|x does not count: line 3 binds the same key\n"
                      ":4: warning: the key Ctrl|Prior does not count: line 5 binds the same key\n")
        << 1;
    // Both a bare name searched on PATH and an absolute path count as not installed when nothing
    // is found there.
    QTest::newRow("a program that is not there, on PATH or by path")
        << QByteArray("Alt|a=\"no-such-program -x\"\nAlt|b=\"/no/such/dir/prog\"\n")
        << QByteArray(":2: warning: the program of \"no-such-program -x\" is not installed\n"
                      ":3: warning: the program of \"/no/such/dir/prog\" is not installed\n")
        << 1;
    // None|q is a plain letter with no modifier. Shift+KP_Left is a key that every program on the
    // display would lose.
    QTest::newRow("one character alone swallows typing; a key every program needs is taken from them")
        << QByteArray("None|q=ZEMWM_CLOSE\nShift|KP_Left=ZEMWM_LOCK\n")
        << QByteArray(":2: warning: the key None|q alone takes a character from typing\n"
                      ":3: warning: Shift+KP_Left alone would be taken from every program on this display\n")
        << 1;
}

// The file's path is cut from the output, so the expected findings start with ":line:".
void TestCli::check()
{
    QFETCH(QByteArray, entries);
    QFETCH(QByteArray, findings);
    QFETCH(int, status);
    write(QStringLiteral("f.rc"), entries);
    QCOMPARE(run({QStringLiteral("check"), dir.filePath(QStringLiteral("f.rc"))}), status);
    QCOMPARE(out.replace(QFile::encodeName(dir.filePath(QStringLiteral("f.rc"))), ""), findings);
}

// Removing the user file makes the system file the whole view; check --json then prints an empty
// JSON array and exits 0.
void TestCli::list()
{
    // An account that never saved a binding: its check is the system file's, and finds nothing.
    QVERIFY(QFile::remove(dir.filePath(QStringLiteral("user/keyshortcutrc"))));
    QCOMPARE(run({QStringLiteral("check"), QStringLiteral("--json")}), 0);
    QCOMPARE(QJsonDocument::fromJson(out).array(), QJsonArray());
    init();

    // The user's file over the system file, as the editor shows them, then the disabled keys,
    // each from the file that switches it off.
    QCOMPARE(run({QStringLiteral("list")}), 0);
    // Tab-separated key, target and source. Bindings come first, then the disabled keys. The
    // start, the end and a count of five lines together pin the whole output.
    QVERIFY(out.startsWith("Alt|F4\tZEMWM_CLOSE\tsystem\n"));
    QVERIFY(out.endsWith("Alt|F5\tZEMWM_LOCK\tuser\nCtrl|Alt|t\tsh -c true\tsystem\nCtrl|q\tDisable\tuser\n"
                         "Ctrl|Alt|Delete\tDisable\tsystem\n"));
    QCOMPARE(out.count('\n'), 5);
    // --json before the command and a file named after it lists that file alone. That gives the
    // user file's two lines, Alt|F5 and Ctrl|q.
    QCOMPARE(run({QStringLiteral("--json"), QStringLiteral("list"),
                  dir.filePath(QStringLiteral("user/keyshortcutrc"))}),
             0);
    const QJsonArray entries = QJsonDocument::fromJson(out).array();
    QCOMPARE(entries.size(), 2);
    // A function binding has a null command. "shown" is the key as the editor writes it, and
    // "action" is the function's description.
    QCOMPARE(entries.at(0).toObject(), (QJsonObject{{"key", "Alt|F5"},
                                                    {"shown", "Alt+F5"},
                                                    {"function", "ZEMWM_LOCK"},
                                                    {"command", QJsonValue()},
                                                    {"action", "lock screen"},
                                                    {"source", "user"}}));
}

// Each row runs one editing command on the user file. Status 64 marks usage errors, 3 marks a key
// another binding holds, and 2 marks an unknown function.
void TestCli::edit_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("written"); // the user's file afterwards, its section line left out
    QTest::addColumn<QByteArray>("said");    // standard error, where it says what became of the key

    // The system file switches Ctrl+Alt+Delete off: no write copies that into the user's file.
    const QByteArray untouched = "Alt|F5=ZEMWM_LOCK\nCtrl|q=\"Disable\"\n";
    // Options may follow the positional arguments. The command loses its outer spaces but keeps
    // the two inside, and the key is written in file form as Ctrl|Alt|k.
    QTest::newRow("set a free key, options last, the command as given")
        << QStringList{"set", "alt+ctrl+k", " xterm  -e top ", "--file", "user/keyshortcutrc"} << 0
        << QByteArray("Alt|F5=ZEMWM_LOCK\nCtrl|Alt|k=\"xterm  -e top\"\nCtrl|q=\"Disable\"\n")
        << QByteArray("Ctrl+Alt+K now runs xterm  -e top\n");
    QTest::newRow("--file= without a name")
        << QStringList{"set", "Alt+F9", "xclock", "--file="} << 64 << untouched
        << QByteArray("zem-hotkeys: --file needs a file name\n");
    QTest::newRow("set a key another binding holds")
        << QStringList{"set", "Alt|F4", "ZEMWM_EXIT"} << 3 << untouched
        << QByteArray("zem-hotkeys: Alt+F4 is held by ZEMWM_CLOSE; --force takes it over\n");
    // The user file gets its own Alt|F4 line, which overrides the system's ZEMWM_CLOSE; no Disable
    // line is written for it.
    QTest::newRow("--force takes it over, the system binding switched off")
        << QStringList{"--force", "set", "Alt+F4", "ZEMWM_EXIT"} << 0
        << QByteArray("Alt|F5=ZEMWM_LOCK\nAlt|F4=ZEMWM_EXIT\nCtrl|q=\"Disable\"\n")
        << QByteArray("Alt+F4 now does ZEMWM_EXIT\n");
    // The system file's Ctrl+Alt+T command is overridden by a user line for the same key, and no
    // copy of the command lands in the user file.
    QTest::newRow("--force takes a system command's key: no line is left of the command")
        << QStringList{"--force", "set", "Ctrl+Alt+T", "ZEMWM_EXIT"} << 0
        << QByteArray("Alt|F5=ZEMWM_LOCK\nCtrl|Alt|t=ZEMWM_EXIT\nCtrl|q=\"Disable\"\n")
        << QByteArray("Ctrl+Alt+T now does ZEMWM_EXIT\n");
    QTest::newRow("an unknown function") << QStringList{"set", "Alt+F9", "ZEMWM_NOPE"} << 2 << untouched
                                         << QByteArray("zem-hotkeys: ZEMWM_NOPE is no function of the window "
                                                       "manager\n");
    // A name that matches a function only when letter case is ignored is refused, but the message
    // suggests the exact name.
    QTest::newRow("a function's name in another letter case, no such program")
        << QStringList{"set", "Super+K", "zemwm_lock"} << 2 << untouched
        << QByteArray("zem-hotkeys: zemwm_lock is no function of the window manager, and no program of "
                      "that name is installed; did you mean ZEMWM_LOCK?\n");
    // The warning goes to standard error before the confirmation, and the key is written with the
    // None modifier.
    QTest::newRow("a key every program needs: bound, with a warning")
        << QStringList{"set", "Escape", "ZEMWM_EXIT"} << 0
        << QByteArray("Alt|F5=ZEMWM_LOCK\nNone|Escape=ZEMWM_EXIT\nCtrl|q=\"Disable\"\n")
        << QByteArray("zem-hotkeys: warning: Escape alone would be taken from every program on this display\n"
                      "Escape now does ZEMWM_EXIT\n");
    // The user file binds nothing here, so unset appends a Disable line; otherwise the system
    // binding would still count.
    QTest::newRow("unset a system key: it stays off")
        << QStringList{"unset", "Ctrl+Alt+T"} << 0 << QByteArray(untouched + "Ctrl|Alt|t=\"Disable\"\n")
        << QByteArray("Ctrl+Alt+T is now free\n");
    // The empty "said" matches any standard error, so this row checks only the status and that the
    // file is left as it was.
    QTest::newRow("reset of another file than the user's")
        << QStringList{"reset", "--all", "--file", "user/keyshortcutrc"} << 64 << untouched << QByteArray();
    QTest::newRow("an unknown command")
        << QStringList{"frob"} << 64 << untouched << QByteArray("zem-hotkeys: unknown command 'frob'\n");
}

// Arguments that start with "user/" become paths in dir. Every message goes to standard error and
// standard output stays empty. startsWith lets later lines of standard error pass.
void TestCli::edit()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QByteArray, written);
    QFETCH(QByteArray, said);
    for (QString& argument : arguments) {
        if (argument.startsWith(QLatin1String("user/")))
            argument = dir.filePath(argument);
    }
    QCOMPARE(run(arguments), status);
    QCOMPARE(read(QStringLiteral("user/keyshortcutrc")), "[ShortCutKeys]\n" + written);
    QVERIFY2(err.startsWith(said), err.constData());
    QCOMPARE(out, QByteArray());
}

// "written" is the whole file, section line included. "list" is used only by rows whose arguments
// hold LIST.
void TestCli::twice_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("written"); // the file afterwards
    QTest::addColumn<QByteArray>("list");    // apply-set's, for LIST among the arguments

    const QByteArray untouched = "[ShortCutKeys]\nAlt|F5=ZEMWM_LOCK\nCtrl|q=\"Disable\"\n";
    // The new line lands just before Ctrl|q, so the expected file is built by replacing that spot
    // in the untouched text.
    QTest::newRow("set a free key") << QStringList{"set", "Alt+F9", "xclock"}
                                    << QByteArray(untouched).replace("Ctrl|q", "Alt|F9=\"xclock\"\nCtrl|q")
                                    << QByteArray();
    // Alt+F5 already does ZEMWM_LOCK in the user file, so the file is unchanged and the run
    // reports no change.
    QTest::newRow("set what already counts")
        << QStringList{"set", "Alt+F5", "ZEMWM_LOCK"} << untouched << QByteArray();
    // The key is written with the keysym's own letter case, so xf86calculator becomes
    // XF86Calculator.
    QTest::newRow("set a key in any letter case")
        << QStringList{"set", "Alt|xf86calculator", "xclock"}
        << QByteArray(untouched).replace("Ctrl|q", "Alt|XF86Calculator=\"xclock\"\nCtrl|q") << QByteArray();
    QTest::newRow("unset a free key") << QStringList{"unset", "Ctrl+Alt+Y"} << untouched << QByteArray();
    QTest::newRow("disable a system key")
        << QStringList{"disable", "alt+f4"} << untouched + "Alt|F4=\"Disable\"\n"
        << QByteArray();
    // The user's own Alt|F5 binding is replaced in place by a Disable line, not followed by one.
    QTest::newRow("disable a user's key: the binding goes")
        << QStringList{"disable", "Alt+F5"}
        << QByteArray("[ShortCutKeys]\nAlt|F5=\"Disable\"\nCtrl|q=\"Disable\"\n") << QByteArray();
    QTest::newRow("reset a key: the user's lines go, Disable ones too")
        << QStringList{"reset", "ctrl+q"} << QByteArray("[ShortCutKeys]\nAlt|F5=ZEMWM_LOCK\n")
        << QByteArray();
    QTest::newRow("reset a function") << QStringList{"reset", "ZEMWM_LOCK"}
                                      << QByteArray("[ShortCutKeys]\nCtrl|q=\"Disable\"\n") << QByteArray();
    // twice() writes a file with a comment and an [Other] section for this row; only the bindings
    // in [ShortCutKeys] go.
    QTest::newRow("reset everything, keeping comments and other sections")
        << QStringList{"reset", "--all"} << QByteArray("[ShortCutKeys]\n# mine\n[Other]\na=b\n")
        << QByteArray();
    // name follows the "user/" argument, so the dry-run, diff and second-run checks all apply to
    // the new file.
    QTest::newRow("set --file creates a missing file")
        << QStringList{"set", "Alt+F9", "ZEMWM_EXIT", "--file", "user/new.rc"}
        << QByteArray("[ShortCutKeys]\nAlt|F9=ZEMWM_EXIT\n") << QByteArray();

    // Ctrl+Alt+T already does this through the system file, so it is not written. alt+f4 absent
    // becomes a Disable line, and Ctrl+Q reset removes the user's Disable line. Super+L and Alt+F9
    // are added.
    const QByteArray list = R"([{"key": "Ctrl+Alt+T", "target": "sh -c true"},
                                {"key": "Alt+F9", "target": "xclock"},
                                {"key": "alt+f4", "state": "absent"},
                                {"key": "Ctrl+Q", "state": "reset"},
                                {"key": "Super+L", "target": "ZEMWM_LOCK"}])";
    QTest::newRow("apply-set: one write, already there judged on the merged view")
        << QStringList{"apply-set", "LIST"}
        << QByteArray("[ShortCutKeys]\nAlt|F5=ZEMWM_LOCK\nSuper|l=ZEMWM_LOCK\nAlt|F9=\"xclock\"\nAlt|F4="
                      "\"Disable\"\n")
        << list;
    // With --exclusive, the user's Alt|F5 line goes too, since the list does not name it.
    QTest::newRow("apply-set --exclusive: the system file plus the list, nothing else of the user's")
        << QStringList{"apply-set", "LIST", "--exclusive"}
        << QByteArray("[ShortCutKeys]\nSuper|l=ZEMWM_LOCK\nAlt|F9=\"xclock\"\nAlt|F4=\"Disable\"\n") << list;
    // The list says exactly what the user file holds, so nothing moves and the file keeps its
    // order.
    QTest::newRow("apply-set --exclusive keeps what it wants where it stands")
        << QStringList{"apply-set", "LIST", "--exclusive"} << untouched
        << QByteArray(
               R"([{"key": "Alt+F5", "target": "ZEMWM_LOCK"}, {"key": "Ctrl+q", "state": "disabled"}])");
}

// Each row is run three ways: a dry run, a real run with --diff, and a second real run. The file
// must end as "written", and every JSON report must agree.
void TestCli::twice()
{
    // Each command run as a playbook runs it: a dry run changes no byte and shows the diff the
    // real run writes; a second real run changes nothing.
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, written);
    QFETCH(QByteArray, list);
    QString name = QStringLiteral("user/keyshortcutrc");
    for (QString& argument : arguments) {
        // A --file target replaces the user file as the file the checks read.
        if (argument.startsWith(QLatin1String("user/")))
            argument = dir.filePath(name = argument);
        if (argument == QLatin1String("LIST")) {
            // The '!' makes write store the JSON as it stands, without a section line.
            write(QStringLiteral("list.json"), '!' + list);
            argument = dir.filePath(QStringLiteral("list.json"));
        }
    }
    if (arguments.contains(QStringLiteral("--all")))
        write(QStringLiteral("user/keyshortcutrc"),
              "Alt|F5=ZEMWM_LOCK\n# mine\nCtrl|q=\"Disable\"\n[Other]\na=b\n");
    const QByteArray before = read(name);
    const auto runJson = [&](const QStringList& options) {
        // QCOMPARE returns from the function it is in, which a lambda that returns a JSON object
        // cannot do. The void inner lambda takes that return, and a wrong status is recorded while
        // the test goes on.
        [&] { QCOMPARE(run(arguments + options), 0); }();
        return QJsonDocument::fromJson(out).object();
    };
    const QJsonObject dry = runJson({"--dry-run", "--json"});
    QCOMPARE(read(name), before);
    const QJsonObject first = runJson({"--diff", "--json"});
    QCOMPARE(read(name), written);
    // "changed" must be true exactly when the real run changed bytes, and the diff must be empty
    // exactly when it did not.
    QCOMPARE(first.value("changed").toBool(), before != written);
    QCOMPARE(first.value("path").toString(), dir.filePath(name));
    // The dry run's diff is the one the real run then writes.
    QCOMPARE(first.value("diff"), dry.value("diff"));
    QCOMPARE(first.value("diff").toString().isEmpty(), before == written);
    const QJsonObject second = runJson({"--json"});
    QCOMPARE(second.value("changed"), QJsonValue(false));
    QCOMPARE(second.value("path").toString(), dir.filePath(name));
    // apply-set plans the second run as nothing to do.
    for (const QJsonValue& item : second.value("plan").toArray())
        QCOMPARE(item.toObject().value("outcome").toString(), QStringLiteral("same"));
    QCOMPARE(read(name), written);
    // A dry run of what is there already says so, and leaves standard output to the diff.
    QCOMPARE(run(arguments + QStringList{"--dry-run"}), 0);
    QCOMPARE(out, QByteArray());
    QVERIFY2(!err.isEmpty() && !err.contains("zem-hotkeys:"), err.constData());
}

// Every row is refused as a whole: the user file keeps its bytes. Status 3 is for conflicts and 2
// is for a list that cannot be read.
void TestCli::applySetRefused_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("said"); // standard error

    QTest::newRow("keys held by bindings that stay: every one told")
        << QByteArray(R"([{"key": "Alt+F4", "target": "xterm"}, {"key": "Alt+F5", "target": "xclock"}])") << 3
        << QByteArray(
               "zem-hotkeys: Alt+F4 is held by ZEMWM_CLOSE\nzem-hotkeys: Alt+F5 is held by ZEMWM_LOCK\n"
               "zem-hotkeys: nothing was written; --force takes the keys over\n");
    // The duplicate is named by its later spelling, with both targets. All conflicts are listed
    // before the closing line.
    QTest::newRow("a key twice and a key held: every conflict told")
        << QByteArray(R"([{"key": "Alt+F9", "target": "a"}, {"key": "alt+f9", "target": "b"},
                         {"key": "Alt+F4", "target": "xterm"}])")
        << 3
        << QByteArray("zem-hotkeys: alt+f9 is in the list twice, for a and b\n"
                      "zem-hotkeys: Alt+F4 is held by ZEMWM_CLOSE\n"
                      "zem-hotkeys: nothing was written; --force takes the keys over\n");
    QTest::newRow("no array") << QByteArray(R"({"key": "Alt+F9"})") << 2
                              << QByteArray("zem-hotkeys: LIST: the list is no JSON array of bindings\n");
    // Items are counted from 1. Each bad item gets its own line, so one run reports all seven.
    QTest::newRow("no such state or field, a key that cannot be read, no strings: nothing taken as present")
        << QByteArray(R"([{"key": "Alt+F9", "state": "gone"}, {"key": "Ctrl+Bogus", "state": "absent"},
                         {"key": "Alt+F8", "target": "x", "sate": "absent"}, {"key": "Alt+F7", "state": null},
                         {"key": "Alt+F6", "state": false}, {"key": "Alt+F5", "target": true}, "Alt+F3"])")
        << 2
        << QByteArray("zem-hotkeys: LIST: item 1: unknown state \"gone\"\n"
                      "zem-hotkeys: LIST: item 2: cannot read the key \"Ctrl+Bogus\"\n"
                      "zem-hotkeys: LIST: item 3: unknown field \"sate\"\n"
                      "zem-hotkeys: LIST: item 4: the state must be present, absent, reset or disabled\n"
                      "zem-hotkeys: LIST: item 5: the state must be present, absent, reset or disabled\n"
                      "zem-hotkeys: LIST: item 6: the target must be a string\n"
                      "zem-hotkeys: LIST: item 7: is no object of key, target and state\n");
    QTest::newRow("targets set refuses, nothing trimmed; a list that is no UTF-8")
        << QByteArray("[{\"key\": \"Alt+F9\", \"target\": \"xterm\\t\"}, "
                      "{\"key\": \"Alt+F8\", \"target\": \"a\\u2028b\"}, "
                      "{\"key\": \"Alt+F7\", \"target\": \"Zemwm_Lock\"}]")
        << 2
        << QByteArray("zem-hotkeys: LIST: item 1: The command holds the control character \\x09, which a "
                      "hotkeys file cannot hold\n"
                      "zem-hotkeys: LIST: item 2: The command holds the control character \\u{2028}, which a "
                      "hotkeys file cannot hold\n"
                      "zem-hotkeys: LIST: item 3: Zemwm_Lock is no function of the window manager, and no "
                      "program of that name is installed; did you mean ZEMWM_LOCK?\n");
    // The list ends in a lone byte above 0x7F, which is not valid UTF-8, so the list is refused
    // before any item is read.
    QTest::newRow("a list that is no UTF-8")
        << QByteArray("[{\"key\": \"Alt+F9\", \"target\": \"caf\xe9\"}]") << 2
        << QByteArray("zem-hotkeys: LIST: the list is not UTF-8 text\n");
}

// The list's path in standard error is replaced by LIST to match the expected text.
void TestCli::applySetRefused()
{
    QFETCH(QByteArray, list);
    QFETCH(int, status);
    QFETCH(QByteArray, said);
    const QByteArray before = read(QStringLiteral("user/keyshortcutrc"));
    write(QStringLiteral("list.json"), '!' + list);
    const QString path = dir.filePath(QStringLiteral("list.json"));
    QCOMPARE(run({QStringLiteral("apply-set"), path}), status);
    QCOMPARE(err.replace(QFile::encodeName(path), "LIST"), said);
    QCOMPARE(read(QStringLiteral("user/keyshortcutrc")), before);
}

// Exports one account's file, including a disabled system key and a None|None1 command, then
// applies the export over a different user file.
void TestCli::exportToAnotherAccount()
{
    // Two commands move an account's changes; a dry run with --json plans every item first.
    write(QStringLiteral("user/keyshortcutrc"),
          "Alt|F5=ZEMWM_LOCK\nCtrl|q=\"Disable\"\nAlt|F4=\"Disable\"\nNone|None1=\"xclock\"\n");
    QCOMPARE(run({"list"}), 0);
    const QByteArray listed = out;
    QCOMPARE(run({"export"}), 0);
    const QByteArray exported = out;
    QVERIFY(QJsonDocument::fromJson(exported).isArray());
    write(QStringLiteral("list.json"), '!' + exported);
    write(QStringLiteral("user/keyshortcutrc"), "Ctrl|Alt|t=\"xterm\"\nAlt|F5=ZEMWM_EXIT\n");
    // The other account's Alt|F5 does ZEMWM_EXIT, so a plain apply-set would conflict. The dry run
    // exits 3 and plans the first item as replacing that holder.
    QCOMPARE(run({"apply-set", dir.filePath("list.json"), "--dry-run", "--json"}), 3);
    QCOMPARE(QJsonDocument::fromJson(out).object().value("plan").toArray().first().toObject(),
             (QJsonObject{{"key", "Alt+F5"}, {"target", "ZEMWM_LOCK"}, {"outcome", "replaces"},
                          {"holder", "ZEMWM_EXIT"}}));
    QVERIFY2(err.contains("Alt+F5 is held by ZEMWM_EXIT"), err.constData());
    // --exclusive drops the other account's own lines, the holder included, so no conflict is left
    // and no --force is needed.
    QCOMPARE(run({"apply-set", dir.filePath("list.json"), "--exclusive"}), 0);
    QCOMPARE(run({"list"}), 0);
    // After the move, list and export give byte for byte what the first account showed.
    QCOMPARE(out, listed);
    QCOMPARE(run({"export"}), 0);
    QCOMPARE(out, exported);
}

// Each round resets the file, then starts three processes that each set a different key, without
// waiting in between, so they overlap.
void TestCli::concurrentWriters()
{
    // Several zem-hotkeys set at the same moment on one file, round after round: every change
    // is there afterwards, none lost to a writer that read before another wrote.
    const int writers = 3;
    for (int round = 0; round < 50; ++round) {
        write(QStringLiteral("user/keyshortcutrc"), "Alt|F5=ZEMWM_LOCK\n");
        // QProcess cannot be copied or moved, so the processes are held through unique_ptr.
        std::vector<std::unique_ptr<QProcess>> processes;
        for (int w = 0; w < writers; ++w) {
            processes.push_back(std::make_unique<QProcess>());
            processes.back()->setProcessEnvironment(environment(false));
            processes.back()->start(QStringLiteral(ZEM_CLI_BINARY),
                                    {QStringLiteral("set"), QStringLiteral("Ctrl+Alt+F%1").arg(w + 1),
                                     QStringLiteral("xclock -%1").arg(w)});
        }
        for (auto& process : processes) {
            QVERIFY(process->waitForFinished(10000));
            QVERIFY2(process->exitCode() == 0, process->readAllStandardError());
        }
        const QByteArray file = read(QStringLiteral("user/keyshortcutrc"));
        // For example, writer 0 must have left Ctrl|Alt|F1="xclock -0", and writer 2
        // Ctrl|Alt|F3="xclock -2". The failure message prints the round and the file.
        for (int w = 0; w < writers; ++w)
            QVERIFY2(
                file.contains(QStringLiteral("Ctrl|Alt|F%1=\"xclock -%2\"").arg(w + 1).arg(w).toLatin1()),
                qPrintable(QStringLiteral("round %1:\n%2").arg(round).arg(QString::fromLatin1(file))));
    }
}

void TestCli::anotherAccountsFile()
{
    // Run as another account, on root's file in a directory it may read: refused with the reason,
    // the file untouched.
    if (::geteuid() != 0 || QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        QSKIP("needs root and setpriv");
    // Owner full access, others read and traverse only, so the lowered account can open the
    // directory and the file but cannot write there.
    QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                  QFile::ReadOther | QFile::ExeOther));
    const QString path = dir.filePath(QStringLiteral("roots.rc"));
    write(QStringLiteral("roots.rc"), "Alt|F5=ZEMWM_LOCK\n");
    const QByteArray before = read(QStringLiteral("roots.rc"));
    // setpriv drops to the numeric user and group 65534 with no supplementary groups before
    // running the binary on root's file.
    QCOMPARE(run({QStringLiteral("set"), QStringLiteral("Alt+F6"), QStringLiteral("ZEMWM_EXIT"),
                  QStringLiteral("--file"), path},
                 false,
                 {QStringLiteral("setpriv"), QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                  QStringLiteral("--clear-groups")}),
             2);
    QVERIFY2(err.contains("belongs to another account"), err);
    QCOMPARE(read(QStringLiteral("roots.rc")), before);
}

// Checks that apply puts the user file's path in the root window's _ZEMWM_COMMAND property, and
// that failed runs leave the property unset. The usage and help texts are checked last.
void TestCli::applyAndUsage()
{
    // Held open so that the X server keeps the property, as the window manager's connection does.
    Display* display = XOpenDisplay(nullptr);
    QVERIFY(display);
    const auto close = qScopeGuard([display] { XCloseDisplay(display); });
    // A property left by an earlier run would let the check below pass without this apply.
    QProcess::execute(QStringLiteral("xprop"), QStringLiteral("-root -remove _ZEMWM_COMMAND").split(' '));
    QCOMPARE(run({QStringLiteral("apply")}, true), 0);
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), QStringLiteral("-root -notype _ZEMWM_COMMAND").split(' '));
    QVERIFY(xprop.waitForFinished());
    QVERIFY(xprop.readAllStandardOutput().contains(
        "ZEMWM_UPDATE_VAL SCKeysFile " +
        QFile::encodeName(dir.filePath(QStringLiteral("user/keyshortcutrc")))));
    // Cleared again so the "not found" check below shows that none of the failing runs set it.
    QProcess::execute(QStringLiteral("xprop"), QStringLiteral("-root -remove _ZEMWM_COMMAND").split(' '));
    // Nothing is sent for a file that is missing or no hotkeys file, or whose name cannot be
    // sent as it is.
    write(QStringLiteral("not.rc"), "!a=b\n");
    // A path of 5001 characters, a slash and then 5000 x's.
    const QString tooLong = QLatin1Char('/') + QString(5000, QLatin1Char('x'));
    for (const QString& file :
         {dir.filePath(QStringLiteral("missing.rc")), dir.filePath(QStringLiteral("not.rc")), tooLong}) {
        QCOMPARE(run({QStringLiteral("apply"), file}, true), 2);
        QVERIFY(err.startsWith("zem-hotkeys: "));
    }
    // err holds the last run of the loop, the long path, so it must say why.
    QVERIFY(err.contains("too long"));
    // A byte that is no UTF-8, given as it stands.
    QCOMPARE(run({}, true,
                 {QStringLiteral("sh"), QStringLiteral("-c"),
                  QStringLiteral("exec \"$0\" apply \"$(printf 'bad\\377')\"")}),
             2);
    QVERIFY2(err.contains("not valid in the locale's encoding"), err);
    xprop.start(QStringLiteral("xprop"), QStringLiteral("-root -notype _ZEMWM_COMMAND").split(' '));
    QVERIFY(xprop.waitForFinished());
    QVERIFY(xprop.readAllStandardOutput().contains("not found"));
    // Without a display, apply fails with status 2.
    QCOMPARE(run({QStringLiteral("apply")}), 2);
    QVERIFY(err.startsWith("zem-hotkeys: "));
    // No command at all prints usage on standard error with status 64; --help prints it on
    // standard output with 0.
    QCOMPARE(run({}), 64);
    QVERIFY(err.startsWith("Usage: zem-hotkeys") && out.isEmpty());
    QCOMPARE(run({QStringLiteral("--help")}), 0);
    QVERIFY(out.startsWith("Usage: zem-hotkeys") && err.isEmpty());
}

void TestCli::heldByAnotherProgram()
{
    // A program beside the editor grabs Ctrl+Alt+Y (key code 29; Control 4, Mod1 8).
    QProcess other;
    // grabkey prints one line per grab. Waiting for "grabbed" makes sure the grab exists before
    // check asks the X server.
    other.start(QStringLiteral(GRABKEY_BINARY), {QStringLiteral("29:12")});
    QVERIFY(other.waitForReadyRead(5000));
    QCOMPARE(other.readLine(), QByteArray("grabbed\n"));
    // And the user binds a key no key of this (US) keyboard types.
    write(QStringLiteral("user/keyshortcutrc"), "Alt|F5=ZEMWM_LOCK\nCtrl|Alt|odiaeresis=\"sh -c true\"\n");
    // check --display reports warnings only, so it exits 1. The two kinds of finding are picked
    // out by code, and any others are ignored.
    QCOMPARE(run({QStringLiteral("check"), QStringLiteral("--display"), QStringLiteral("--json")}, true), 1);
    const QJsonArray findings = QJsonDocument::fromJson(out).array();
    QJsonArray held;
    QJsonArray absent;
    for (const QJsonValue& finding : findings) {
        if (finding.toObject().value("code") == QLatin1String("held-by-other-program"))
            held.append(finding);
        if (finding.toObject().value("code") == QLatin1String("key-not-on-keyboard"))
            absent.append(finding);
    }
    QCOMPARE(absent, (QJsonArray{QJsonObject{{"file", dir.filePath(QStringLiteral("user/keyshortcutrc"))},
                                             {"line", 3},
                                             {"severity", "warning"},
                                             {"code", "key-not-on-keyboard"},
                                             {"message", "no key of this keyboard types odiaeresis"}}}));
    // Only that key: those nobody grabbed are free, and those the files bind are not asked.
    QCOMPARE(held.size(), 1);
    QCOMPARE(held.at(0).toObject(),
             (QJsonObject{{"file", QString::fromLocal8Bit(qgetenv("DISPLAY"))},
                          {"line", 0},
                          {"severity", "warning"},
                          {"code", "held-by-other-program"},
                          {"message", "the key Ctrl|Alt|y is held by another program on this display"}}));
    // Closing grabkey's standard input ends its wait, so it releases the grab and exits.
    other.closeWriteChannel();
    QVERIFY(other.waitForFinished(5000));
}

void TestCli::sheet()
{
    // Without a display, from the layouts named: a keyboard for each modifier set with bindings,
    // each key's title saying its combination and what it does, the caps of both layouts.
    const QString svg = dir.filePath(QStringLiteral("sheet.svg"));
    // Runs with no display, so the layouts come from --layout alone. Each sheet line on standard
    // error gives the path and the number of keyboards drawn.
    QCOMPARE(run({QStringLiteral("sheet"), QStringLiteral("--layout"), QStringLiteral("us,ru"), svg}), 0);
    QCOMPARE(err, QByteArray(QFile::encodeName(svg) + ": 2 keyboard(s) drawn\n"));
    // xmllint checks only that the SVG is well-formed XML.
    QCOMPARE(QProcess::execute(QStringLiteral("xmllint"), {QStringLiteral("--noout"), svg}), 0);
    QFile file(svg);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QStringList sets;
    QStringList bound;
    QString lastCaps;
    QString key;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("g") && xml.attributes().value("class") == QLatin1String("set"))
            sets << xml.attributes().value("data-modifiers").toString();
        // key remembers the latest key group. Titles and texts read after it belong to that key
        // until the next key group starts.
        if (xml.name() == QLatin1String("g") && xml.attributes().value("class") == QLatin1String("key"))
            key = xml.attributes().value("data-keycode").toString();
        if (xml.name() == QLatin1String("title") && !key.isEmpty()) {
            const QString title = xml.readElementText();
            // Only bound keys carry "(bound by"; the disabled Ctrl+Q and Ctrl+Alt+Delete do not
            // appear.
            if (title.contains(QLatin1String("(bound by")))
                bound << title;
        }
        // Only the first text after the key group with data-keycode 28 is kept. It holds that
        // key's caps for both layouts, separated by a space.
        if (xml.name() == QLatin1String("text") && key == QLatin1String("28") && lastCaps.isEmpty())
            lastCaps = xml.readElementText();
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(sets, (QStringList{"2", "3"})); // Alt; Ctrl+Alt
    QCOMPARE(bound, (QStringList{"Alt+F4: close a window (recommend) (bound by the system file)",
                                 "Alt+F5: lock screen (bound by your file)",
                                 "Ctrl+Alt+T: sh -c true (bound by the system file)"}));
    QCOMPARE(lastCaps, QStringLiteral("T Е"));

    // PDF, the sets named: a page each.
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    // Three modifier sets are named, so the PDF must have three pages, on landscape A4 at 842 by
    // 595 points.
    QCOMPARE(run({QStringLiteral("sheet"), QStringLiteral("--layout=de(nodeadkeys)"),
                  QStringLiteral("--modifiers"), QStringLiteral("Ctrl+Alt,super,none"), pdf}),
             0);
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY(info.waitForFinished());
    const QByteArray said = info.readAllStandardOutput();
    QVERIFY2(said.contains("Pages:           3\n") && said.contains("842 x 595 pts (A4)"), said);
}

// The last argument is the output file name. Status 64 is for a usage error and 2 is for a layout
// that cannot be found.
void TestCli::sheetRefused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("said");
    QTest::newRow("another kind of file")
        << QStringList{"--layout", "us", "refused.png"} << 64 << QByteArray("written as .svg or .pdf");
    QTest::newRow("a layout nobody has")
        << QStringList{"--layout", "xx", "refused.svg"} << 2 << QByteArray("no keyboard layout is called xx");
    QTest::newRow("no layout and no display")
        << QStringList{"refused.svg"} << 2 << QByteArray("name one with --layout");
    QTest::newRow("no such modifier")
        << QStringList{"--layout", "us", "--modifiers", "Ctrl+Hyper", "refused.svg"} << 64
        << QByteArray("Ctrl+Hyper names no modifiers");
}

// The output name becomes a path in dir, and the refused run must not have created that file.
void TestCli::sheetRefused()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QByteArray, said);
    arguments.replace(arguments.size() - 1, dir.filePath(arguments.last()));
    QCOMPARE(run(QStringList{QStringLiteral("sheet")} + arguments), status);
    QVERIFY2(err.contains(said), err);
    QVERIFY(!QFileInfo::exists(arguments.last()));
}

// No QApplication is made; the tests need only QProcess, files and Xlib.
QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
