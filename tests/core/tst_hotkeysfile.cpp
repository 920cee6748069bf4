// The hotkeys file on disk: key forms, what is refused before it is read, and writes that leave
// the old file whole when the disk fails them. (The line model is held against the INI reader
// by the reader fuzz target, whose seeds hold the odd cases.)
#include "bindingfilter.h"
#include "hotkeysfile.h"
#include "installedprograms.h"
#include "keycombination.h"
#include "keyforms.h"
#include "keynames.h"
#include "safefile.h"
#include "testfiles.h"
#include "unifieddiff.h"
#include "zemcore.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

// Qt Test runs each private slot as a test function in declaration order, and a slot whose name
// ends in _data fills the table of rows for the slot of the same name without it. All of them
// share the one scratch directory, so each builds its paths under names of its own: a data tag, or
// a fixed name such as "full", "target", "patched" or "programs".
class TestHotkeysFile : public QObject
{
    Q_OBJECT

private slots:
    void locations_data();
    void locations();
    void keyForms_data();
    void keyForms();
    void typedKeys_data();
    void typedKeys();
    void translatedKeyNames();
    void oneKey_data();
    void oneKey();
    void textRules_data();
    void textRules();
    void filter_data();
    void filter();
    void refused_data();
    void refused();
    void failedWriteKeepsFile();
    void writeKeepsModeAndLink();
    void refusedWrites_data();
    void refusedWrites();
    void diff_data();
    void diff();
    void diffAppliesWithPatch();
    void installedPrograms_data();
    void installedPrograms();
    void programInstalledLater();

private:
    // Created when the test object is built, and removed with everything in it when the object is
    // destroyed; it lives across all test functions, so what one function leaves there is still
    // present for the next.
    QTemporaryDir dir;
};

void TestHotkeysFile::locations_data()
{
    // An empty value here is set into the environment as an empty variable, and the lookup must
    // then fall through to the next source as if the variable were unset.
    QTest::addColumn<QByteArray>("zemUserDir");
    QTest::addColumn<QByteArray>("xdgConfigHome");
    QTest::addColumn<QString>("user"); // below the scratch directory, made on first use

    // The directory name holds non-Latin letters, so the path goes through QFile::encodeName and
    // decodeName both ways. The doubled trailing slash must not show in the result, which ends
    // with the file name and the ".s" session suffix set in locations().
    QTest::newRow("ZEM_USER_DIR first, trailing slashes dropped")
        << QByteArray("new/конфиг dir//") << QByteArray("x") << "new/конфиг dir/keyshortcutrc.s";
    QTest::newRow("then XDG_CONFIG_HOME") << QByteArray() << QByteArray("x") << "x/zem/keyshortcutrc.s";
    QTest::newRow("then the home directory")
        << QByteArray() << QByteArray() << "h/.config/zem/keyshortcutrc.s";
}

void TestHotkeysFile::locations()
{
    QFETCH(QByteArray, zemUserDir);
    QFETCH(QByteArray, xdgConfigHome);
    QFETCH(QString, user);

    // Each row gets its own tree named by its data tag, so a directory made by one row cannot make
    // another row pass; the trailing slash lets the row's relative values be joined straight on.
    const QByteArray base =
        QFile::encodeName(dir.filePath(QString::fromLatin1(QTest::currentDataTag()))) + '/';
    qputenv("ZEM_USER_DIR", zemUserDir.isEmpty() ? QByteArray() : base + zemUserDir);
    qputenv("XDG_CONFIG_HOME", xdgConfigHome.isEmpty() ? QByteArray() : base + xdgConfigHome);
    qputenv("HOME", base + "h");
    // The system directory ends in a slash, and the expected system path has no doubled slash
    // before the file name; the session suffix is added to both file names.
    qputenv("ZEM_SYSTEM_DIR", "/opt/zem/etc/");
    qputenv("ZEM_SESSION_SUFFIX", ".s");
    // The paths come from the environment as it stands when asked for, which is why every variable
    // is set first.
    QCOMPARE(userHotkeysFilePath(), QFile::decodeName(base) + user);
    // Nothing in the test makes this directory: asking for the user path creates the folder that
    // holds it.
    QVERIFY(QFileInfo(QFileInfo(userHotkeysFilePath()).path()).isDir());
    QCOMPARE(systemHotkeysFilePath(), QStringLiteral("/opt/zem/etc/keyshortcutrc.s"));
}

void TestHotkeysFile::keyForms_data()
{
    QTest::addColumn<QString>("stored"); // what loading keeps
    QTest::addColumn<QString>("file");   // what saving writes
    // Modifiers in their order, Meta as Super, a single letter lower-cased, None| when there is no
    // modifier, X names for multimedia keys and the calculator, placeholders for no key.
    for (const auto& [stored, file] : {std::pair{"Ctrl+Alt+T", "Ctrl|Alt|t"},
                                       {"F5", "None|F5"},
                                       {"Meta+Ctrl+Alt+Shift+Del", "Ctrl|Alt|Shift|Super|Delete"},
                                       {"Volume Mute", "None|XF86AudioMute"},
                                       {"Calculator", "None|XF86Calculator"},
                                       {"None3", "None|None3"},
                                       // Letters beyond Latin-1 are the characters they type.
                                       {"Meta+В", "Super|Cyrillic_ve"},
                                       {"Ctrl+Alt+Ě", "Ctrl|Alt|ecaron"},
                                       {"Ctrl+Α", "Ctrl|Greek_alpha"}})
        QTest::newRow(stored) << QString::fromUtf8(stored) << QString::fromLatin1(file);
}

// fileKeyOf turns the stored form, parts joined by "+", into the file form, parts joined by "|"
// with X names, and fromFileKey turns it back. For "Meta+Ctrl+Alt+Shift+Del" the file holds
// "Ctrl|Alt|Shift|Super|Delete", and reading that back puts Meta first again.
void TestHotkeysFile::keyForms()
{
    QFETCH(QString, stored);
    QFETCH(QString, file);
    QCOMPARE(fileKeyOf(stored), file);
    // A placeholder has a file form but stands for no key, so reading it back gives an empty
    // string instead of the "None3" it came from.
    if (!stored.startsWith(QLatin1String("None")))
        QCOMPARE(fromFileKey(file), stored);
    else
        QCOMPARE(fromFileKey(file), QString());
}

// Each row turns typed text into a key and compares its file form; an empty expected value means
// the text was not taken as a key at all.
void TestHotkeysFile::typedKeys_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("file"); // empty: no key
    QTest::newRow("modifiers in any order, any case") << "alt+ctrl+t" << QByteArray("Ctrl|Alt|t");
    QTest::newRow("the file form") << "None|F5" << QByteArray("None|F5");
    // A bar or plus right after a separator cannot be a separator itself, so it is read as the
    // key: "ctrl++" is Ctrl and then plus.
    QTest::newRow("| after a separator is the bar key") << "Ctrl+Alt+|" << QByteArray("Ctrl|Alt|bar");
    QTest::newRow("+ after a separator is the plus key") << "ctrl++" << QByteArray("Ctrl|plus");
    QTest::newRow("a keypad keysym stays itself") << "Ctrl+KP_Equal" << QByteArray("Ctrl|KP_Equal");
    // "Num" marks a keypad key rather than a modifier, so "Num+=" becomes KP_Equal with no
    // modifier, and the file form starts with None|.
    QTest::newRow("Qt's keypad spelling") << "Num+=" << QByteArray("None|KP_Equal");
    QTest::newRow("an X name in other letter case") << "Super+page_up" << QByteArray("Super|Prior");
    QTest::newRow("a Qt name") << "Win+PgDown" << QByteArray("Super|Next");
    QTest::newRow("a character") << "Alt+\u00f6" << QByteArray("Alt|odiaeresis");
    QTest::newRow("a modifier without a key") << "Ctrl+" << QByteArray();
    QTest::newRow("an unknown name") << "Ctrl+Bogus" << QByteArray();
    QTest::newRow("an unknown modifier") << "Hyper+x" << QByteArray();
    // Keys as the window shows them in the languages shipped, whatever the locale.
    QTest::newRow("German, as the tree shows it") << "Strg+Alt+Entf" << QByteArray("Ctrl|Alt|Delete");
    QTest::newRow("German names in any case")
        << "umschalt+strg+bild aufwärts" << QByteArray("Ctrl|Shift|Prior");
    QTest::newRow("French") << "Ctrl+Maj+Suppr" << QByteArray("Ctrl|Shift|Delete");
    QTest::newRow("Spanish") << "Control+Mayúsculas+Inicio" << QByteArray("Ctrl|Shift|Home");
    QTest::newRow("Russian") << "Ctrl+Пробел" << QByteArray("Ctrl|space");
    QTest::newRow("a translated keypad") << "Zahlenblock+5" << QByteArray("None|KP_5");
    // English names are tried before any translation, so a word that is both an English key name
    // and a translated one keeps its English meaning.
    QTest::newRow("English first: Pause is the Pause key") << "Pause" << QByteArray("None|Pause");
}

void TestHotkeysFile::typedKeys()
{
    QFETCH(QString, typed);
    QFETCH(QByteArray, file);
    QCOMPARE(KeyCombination::fromTyped(typed).file(), file);
}

void TestHotkeysFile::translatedKeyNames()
{
    // A name the window shows in another language never stands for a key that has that name in
    // English, which is read first: each is the key its English name is, and nothing else.
    for (int i = 0; i < translatedKeyNameCount; ++i) {
        const TranslatedKeyName& name = ::translatedKeyNames[i];
        const QString english = QLatin1String(name.english);
        const QString translated = QString::fromUtf8(name.translated);
        // Modifiers and the keypad word name no key alone, so a key follows them to make a whole
        // combination: F5 after a modifier, and 5 after "Num", which needs a keypad key.
        const bool modifier = english == QLatin1String("Ctrl") || english == QLatin1String("Shift") ||
                              english == QLatin1String("Alt") || english == QLatin1String("Meta") ||
                              english == QLatin1String("Num");
        const QString suffix = english == QLatin1String("Num") ? QStringLiteral("+5")
                               : modifier                      ? QStringLiteral("+F5")
                                                               : QString();
        // The English spelling must read as a key by itself; otherwise both sides of the
        // comparison below could be null and equal without proving anything.
        QVERIFY2(!KeyCombination::fromTyped(english + suffix).isNull(), name.english);
        QVERIFY2(
            KeyCombination::fromTyped(translated + suffix) == KeyCombination::fromTyped(english + suffix),
            qPrintable(
                QStringLiteral("%1: %2 is not %3").arg(QLatin1String(name.language), translated, english)));
    }
}

// Keys are equal whatever the spelling: X names of one keysym, letter case, a leading None|, and
// the modifier aliases Mod4 and Control in any order. Two placeholders are two keys, and names
// that read as no keysym are compared by their text without regard to case.
void TestHotkeysFile::oneKey_data()
{
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<bool>("same");
    QTest::newRow("two names of one keysym")
        << QByteArray("Ctrl|Prior") << QByteArray("ctrl|Page_Up") << true;
    QTest::newRow("letter case, even where X tells keysyms apart")
        << QByteArray("None|Odiaeresis") << QByteArray("none|odiaeresis") << true;
    QTest::newRow("None| or not, aliases of modifiers") << QByteArray("F5") << QByteArray("None|f5") << true;
    QTest::newRow("modifier aliases in another order")
        << QByteArray("Mod4|Control|x") << QByteArray("Ctrl|Super|X") << true;
    QTest::newRow("the keypad's = and the other =")
        << QByteArray("Ctrl|Alt|KP_Equal") << QByteArray("Ctrl|Alt|equal") << false;
    QTest::newRow("two placeholders") << QByteArray("None|None0") << QByteArray("None|None1") << false;
    QTest::newRow("unreadable keys by their text")
        << QByteArray("Ctrl|NoSuchKey") << QByteArray("CTRL|nosuchkey") << true;
}

void TestHotkeysFile::oneKey()
{
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, b);
    QFETCH(bool, same);
    const KeyCombination first = KeyCombination::fromFile(a);
    const KeyCombination second = KeyCombination::fromFile(b);
    QCOMPARE(first == second, same);
    // Looked up by hash, one key is found under any of its spellings.
    if (same)
        QCOMPARE(qHash(first), qHash(second));
}

void TestHotkeysFile::textRules_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("printed");
    QTest::addColumn<QString>("problem"); // the start of the reason it is refused; empty: accepted
    QTest::newRow("an ordinary command") << "xterm -e 'top\\n'"
                                         << "xterm -e 'top\\n'"
                                         << "";
    // A command of only blanks and a tab counts as empty, and its tab still prints as \x09.
    QTest::newRow("blank") << " \t "
                           << " \\x09 "
                           << "The command is empty";
    QTest::newRow("an escape sequence") << "echo \x1b[2J"
                                        << "echo \\x1b[2J"
                                        << "The command holds the control character \\x1b";
    QTest::newRow("a bell and a delete") << "a\x07\x7f"
                                         << "a\\x07\\x7f"
                                         << "The command holds the control character \\x07";
    QTest::newRow("a C1 control and a line separator") << "a\u0085b\u2028"
                                                       << "a\\u{0085}b\\u{2028}"
                                                       << "The command holds the control character \\u{0085}";
}

void TestHotkeysFile::textRules()
{
    QFETCH(QString, command);
    QFETCH(QString, printed);
    QFETCH(QString, problem);
    QCOMPARE(printableText(command), printed);
    // The reason goes on past its start, so only its start is compared; on failure the message
    // shows the whole reason given.
    QVERIFY2(problem.isEmpty() ? commandProblem(command).isEmpty()
                               : commandProblem(command).startsWith(problem),
             qPrintable(commandProblem(command)));
}

// The three rows are those built in filter(): 1 closes a window through a function and has a
// problem, 2 runs an xterm command the user changed, 3 restarts through a function and is changed.
// Text that reads as a key is matched against each row's key instead of its text, so
// "alt+ctrl+left" finds row 1 while "left" finds nothing, though it is part of row 1's shown key.
// Words starting with "is:" ask for flags, all of them at once, and any remaining text must match
// too.
void TestHotkeysFile::filter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown"); // which of the three rows below it shows

    QTest::newRow("action, any case") << "CLOSE a"
                                      << "1";
    QTest::newRow("function name") << "zemwm_res"
                                   << "3";
    QTest::newRow("command line") << "xterm -e"
                                  << "2";
    QTest::newRow("a key typed in another form") << "alt+ctrl+left" << QString("1");
    QTest::newRow("a key with a modifier is matched whole") << "ctrl+alt+l" << QString();
    QTest::newRow("a key that types no character too") << "left" << QString();
    QTest::newRow("ExecCommand names no command") << "ExecCommand"
                                                  << "";
    // Blank text filters nothing out.
    QTest::newRow("empty shows all") << "  "
                                     << "123";
    QTest::newRow("what a row is, alone") << "is:problem"
                                          << "1";
    QTest::newRow("what a row is, with text") << "is:changed  xterm"
                                              << "2";
    QTest::newRow("what a row is, asked together") << "is:user is:changed"
                                                   << "2";
    QTest::newRow("a word no row is") << "is:user is:problem" << QString();
}

void TestHotkeysFile::filter()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    const BindingFilter filter(text);
    QString matched;
    // searchText joins the description, the function name and the key as shown into the text
    // searched; matches also gets the row's key and flags, for key text and "is:" words.
    if (filter.matches(BindingFilter::searchText("close a window", "ZEMWM_CLOSE", "Ctrl+Alt+Left"),
                       KeyCombination::fromFile("Ctrl|Alt|Left"), BindingFilter::Problem))
        matched += '1';
    if (filter.matches(BindingFilter::searchText("xterm -e top", QString(), "Meta+D"),
                       KeyCombination::fromFile("Super|d"), BindingFilter::Changed | BindingFilter::User))
        matched += '2';
    if (filter.matches(BindingFilter::searchText("restart", "ZEMWM_RESTART", "F5"),
                       KeyCombination::fromFile("F5"), BindingFilter::Changed))
        matched += '3';
    QCOMPARE(matched, shown);
}

// Only the NUL row needs its bytes; the others build their file in refused() and leave the column
// empty. The length 22 is given so the array keeps the bytes after the NUL, where a constructor
// from the string alone would stop.
void TestHotkeysFile::refused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");

    QTest::newRow("a NUL byte") << QByteArray("[ShortCutKeys]\na=b\0c=d\n", 22) << "The file holds NUL bytes";
    QTest::newRow("larger than 16 MiB") << QByteArray() << "The file is larger than 16 MiB";
    QTest::newRow("a directory") << QByteArray() << "Not a regular file";
}

void TestHotkeysFile::refused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);

    const QString path = dir.filePath(QString::fromLatin1(QTest::currentDataTag()));
    // The reason picks how the file is made: a directory in its place, or the section header
    // resized to one byte past largestHotkeysFile, which sets the size without writing those
    // bytes.
    if (reason.startsWith(QLatin1String("Not a")))
        QVERIFY(QDir().mkpath(path));
    else if (reason.contains(QLatin1String("16 MiB")))
        QVERIFY(writeFile(path, "[ShortCutKeys]\n") && QFile::resize(path, largestHotkeysFile + 1));
    else if (!bytes.isEmpty())
        QVERIFY(writeFile(path, bytes));

    // With an empty bytes column the size check below demands that nothing was read; for the NUL
    // row at most its 22 bytes may be.
    QByteArray read;
    QString why;
    // readHotkeysFile returns false and sets why, which must equal the row's reason exactly.
    QVERIFY(!readHotkeysFile(path, &read, &why));
    QCOMPARE(why, reason);
    // Refused before being read whole.
    QVERIFY(read.size() <= bytes.size());
}

// The write in the child is 64 KiB, which cannot fit beside the old file in a 64 KiB tmpfs, nor
// under a 4096-byte size limit, so writeFileSafely must fail and say why. Mounting needs
// privileges; when it fails, the child sets the limit instead.
void TestHotkeysFile::failedWriteKeepsFile()
{
    const QString base = dir.filePath(QStringLiteral("full"));
    const QString path = base + QLatin1String("/keyshortcutrc");
    const QByteArray old = "[ShortCutKeys]\nAlt|F4=ZEMWM_CLOSE\n";
    QVERIFY(QDir().mkpath(base));
    // 64 KiB of room, the old file in it; where no tmpfs can be mounted, a file size limit.
    const bool mounted = ::mount("tmpfs", QFile::encodeName(base).constData(), "tmpfs", 0, "size=64k") == 0;
    QVERIFY(writeFile(path, old));

    // In a child, so that a file size limit touches nothing else.
    const pid_t child = ::fork();
    if (child == 0) {
        if (!mounted) {
            // With SIGXFSZ ignored, a write past the limit fails with an error instead of the
            // signal ending the child, so writeFileSafely sees the failure and can report it.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{4096, 4096};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        // The exit status carries the outcome: 0 when the write failed with a reason, 1 when it
        // reported success, 2 when it failed with none. _exit ends the child without returning
        // into the test framework, so nothing is torn down there, the scratch directory's removal
        // included.
        QString reason;
        const bool written = writeFileSafely(path, QByteArray(64 * 1024, 'x'), &reason);
        ::_exit(written ? 1 : (reason.isEmpty() ? 2 : 0));
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    // The file is read and the directory listed while the tmpfs is still mounted, since once it is
    // detached base shows the directory beneath it again. The checks come after the unmount
    // because a failing check returns from the function at once and would leave the mount in
    // place.
    const QByteArray after = readFile(path);
    // No half-written file is left beside it.
    const QStringList files = QDir(base).entryList(QDir::Files | QDir::Hidden);
    if (mounted)
        ::umount2(QFile::encodeName(base).constData(), MNT_DETACH);
    QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0, "the write reported success or gave no reason");
    QCOMPARE(after, old);
    QCOMPARE(files, QStringList{"keyshortcutrc"});
}

// Writing through a symbolic link must change the target's content and leave the link a link,
// while the target keeps its mode, its access list and its user attribute.
void TestHotkeysFile::writeKeepsModeAndLink()
{
    const QString target = dir.filePath(QStringLiteral("target"));
    const QString link = dir.filePath(QStringLiteral("link"));
    QVERIFY(writeFile(target, "old"));
    // An owner-only mode is set first, so any change the save makes to it would show in the
    // comparison.
    QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner));
    QVERIFY(QFile::link(target, link));

    // An access list and an attribute of the user's own, which a save must not drop.
    if (QProcess::execute(QStringLiteral("setfacl"),
                          {QStringLiteral("-m"), QStringLiteral("u:65534:r"), target}) != 0 ||
        ::setxattr(QFile::encodeName(target).constData(), "user.zem", "kept", 4, 0) != 0)
        QSKIP("the file system here keeps no access lists or attributes of users");
    const QFile::Permissions mode = QFile::permissions(target); // the access list's mask in it

    // Root follows an account's link into what the account owns, as its dotfiles repository.
    if (::geteuid() == 0)
        QVERIFY(::lchown(QFile::encodeName(link).constData(), 65534, 65534) == 0 &&
                ::chown(QFile::encodeName(target).constData(), 65534, 65534) == 0);
    QString reason;
    QVERIFY2(writeFileSafely(link, "new", &reason), qPrintable(reason));
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(readFile(target), QByteArray("new"));
    QCOMPARE(QFile::permissions(target), mode);
    QProcess acl;
    acl.start(QStringLiteral("getfacl"), {QStringLiteral("-cn"), target});
    QVERIFY(acl.waitForFinished());
    QVERIFY(acl.readAllStandardOutput().contains("user:65534:r--"));
    // The buffer is zeroed and longer than the four bytes read, so QByteArray(value) ends right
    // after them.
    char value[8] = {};
    QCOMPARE(::getxattr(QFile::encodeName(target).constData(), "user.zem", value, sizeof value), ssize_t(4));
    QCOMPARE(QByteArray(value), QByteArray("kept"));
}

void TestHotkeysFile::refusedWrites_data()
{
    // Besides naming the case, why names its subdirectory under the scratch directory.
    QTest::addColumn<QString>("why");
    QTest::addColumn<QString>("reason"); // a part of the reason given
    QTest::newRow("its owner made it read-only, for root too") << "read-only"
                                                               << "read-only";
    QTest::newRow("a hard link elsewhere") << "linked"
                                           << "has 2 hard links";
    QTest::newRow("more than 16 MiB") << "large"
                                      << "larger than 16 MiB";
    // Run as root, a link of another account leads only to what that account owns, wherever
    // the link stands: beside root's file, in the account's own directory, or on the way.
    QTest::newRow("root through another account's link to root's file")
        << "planted"
        << "planted is a symbolic link of nobody to";
    QTest::newRow("root through a link the directory's owner planted") << "planted in own directory"
                                                                       << "which belongs to root";
    QTest::newRow("root through another account's directory link") << "planted directory"
                                                                   << "link is a symbolic link of nobody";
}

// Each row starts from a file holding only the section header and sets up one cause of refusal;
// the write must fail, name the cause, and leave that file's bytes as they were.
void TestHotkeysFile::refusedWrites()
{
    QFETCH(QString, why);
    QFETCH(QString, reason);
    const QString base = dir.filePath(why);
    QVERIFY(QDir().mkpath(base));
    QString path = base + QLatin1String("/keyshortcutrc");
    const QByteArray old = "[ShortCutKeys]\n";
    QVERIFY(writeFile(path, old));
    QByteArray bytes = "[ShortCutKeys]\nAlt|F4=ZEMWM_CLOSE\n";
    if (why == QLatin1String("read-only")) {
        // Read-only for everyone; root could still write it, but the write must refuse all the
        // same.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    } else if (why == QLatin1String("linked")) {
        // A second name, "hard", in the same directory gives the file two hard links.
        QCOMPARE(::link(QFile::encodeName(path).constData(), QFile::encodeName(base + "/hard").constData()),
                 0);
    } else if (why == QLatin1String("large")) {
        // One byte past the limit, so here the refusal comes from the size of what is written, not
        // from the file on disk.
        bytes = QByteArray(int(largestHotkeysFile) + 1, 'x');
    } else {
        // The remaining rows use a symbolic link given to uid 65534, which the reasons name as
        // nobody. For "planted directory" the link stands for the directory itself and the path
        // goes on through it; for the others it points at the file. In "planted in own directory"
        // the directory is that account's too, so the refusal rests on the file belonging to root.
        if (::geteuid() != 0)
            QSKIP("only root follows links as another account planted them");
        const QString link = base + (why == QLatin1String("planted directory") ? "/link" : "/planted");
        QVERIFY(QFile::link(why == QLatin1String("planted directory") ? base : path, link) &&
                ::lchown(QFile::encodeName(link).constData(), 65534, 65534) == 0);
        if (why == QLatin1String("planted in own directory"))
            QVERIFY(::chown(QFile::encodeName(base).constData(), 65534, 65534) == 0);
        path = why == QLatin1String("planted directory") ? link + "/keyshortcutrc" : link;
    }
    QString said;
    QVERIFY(!writeFileSafely(path, bytes, &said));
    QVERIFY2(said.contains(reason), qPrintable(said));
    // Checked by the real path, not through any link.
    QCOMPARE(readFile(base + QLatin1String("/keyshortcutrc")), old);
    // Files and System list symbolic links as well, so the link named "planted" counts; the link
    // to a directory does not.
    QCOMPARE(QDir(base).entryList(QDir::Files | QDir::Hidden | QDir::System).size(),
             // The file, and the hard link or the file link beside it: nothing else is left.
             (QStringList{"linked", "planted", "planted in own directory"}.contains(why) ? 2 : 1));
}

void TestHotkeysFile::diff_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<QByteArray>("diff"); // after the two file lines

    const QByteArray ten = "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n";
    QTest::newRow("the same: nothing at all") << ten << ten << QByteArray();
    QTest::newRow("changes far apart: two hunks")
        << ten + ten << (ten + ten).mid(2).chopped(3)
        << QByteArray("@@ -1,4 +1,3 @@\n-1\n 2\n 3\n 4\n@@ -17,4 +16,3 @@\n 7\n 8\n 9\n-10\n");
    // An empty old file is given the range 0,0, and a range of a single line is written without
    // its count.
    QTest::newRow("a file created") << QByteArray() << QByteArray("[ShortCutKeys]\n")
                                    << QByteArray("@@ -0,0 +1 @@\n+[ShortCutKeys]\n");
    // The old line's escape and CR stay in the diff as raw bytes, and the marker line follows the
    // old line that has no newline.
    QTest::newRow("no final newline; the bytes as they are, a terminal's escapes too")
        << QByteArray("a=\"x\x1b[2J\" \r") << QByteArray("a=\"y\"\n")
        << QByteArray("@@ -1 +1 @@\n-a=\"x\x1b[2J\" \r\n\\ No newline at end of file\n+a=\"y\"\n");
}

void TestHotkeysFile::diff()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QFETCH(QByteArray, diff);
    // unifiedDiff gives an empty array when nothing changed, and otherwise starts with the "---"
    // and "+++" lines naming the two labels.
    const QByteArray written = unifiedDiff(before, after, QStringLiteral("a"), QStringLiteral("b"));
    QCOMPARE(written, diff.isEmpty() ? QByteArray() : "--- a\n+++ b\n" + diff);
    // Shown on a terminal, no byte of the file drives it.
    const QString shown = printableDiff(written);
    QVERIFY(!shown.contains(QLatin1Char('\x1b')) && !shown.contains(QLatin1Char('\r')));
}

void TestHotkeysFile::diffAppliesWithPatch()
{
    // Whatever the edits and the line ends (CRLF, CR alone, blanks before them, none at the end),
    // patch(1) turns the old file into the new one with the diff.
    QRandomGenerator random(7);
    const QByteArrayList ends{"\n", "\r\n", " \t\n", "\r"};
    for (int round = 0; round < 60; ++round) {
        QByteArrayList lines;
        // Forty lines drawn from twelve keys, so many lines repeat, each ending in one of the four
        // line ends.
        for (int i = 0; i < 40; ++i)
            lines << "k" + QByteArray::number(random.bounded(12)) + "=v" +
                         ends.at(random.bounded(ends.size()));
        QByteArrayList edited = lines;
        // One to seven edits; at may equal the list's size, the place for an insert after the last
        // line, which is why removing and changing check it first.
        for (int edit = random.bounded(1, 8); edit > 0; --edit) {
            const int at = random.bounded(edited.size() + 1);
            switch (random.bounded(3)) {
            case 0:
                edited.insert(at, "new" + QByteArray::number(edit) + "\n");
                break;
            case 1:
                if (at < edited.size())
                    edited.removeAt(at);
                break;
            default:
                if (at < edited.size())
                    edited[at] = "changed\n";
            }
        }
        QByteArray before = lines.join();
        QByteArray after = edited.join();
        // Cutting the last byte leaves the old file, the new one or both without a final line end,
        // or with a CR where there was CRLF; round 0 cuts both.
        if (round % 3 == 0)
            before.chop(1);
        if (round % 4 == 0)
            after.chop(1);
        const QString path = dir.filePath(QStringLiteral("patched"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(before) == before.size());
        file.close();
        QProcess patch;
        // patch reads the diff from its standard input and applies it to the file named, so the
        // labels a and b in the diff need not exist; --force keeps it from asking questions.
        patch.start(QStringLiteral("patch"), {QStringLiteral("--quiet"), QStringLiteral("--force"), path});
        QVERIFY(patch.waitForStarted());
        patch.write(unifiedDiff(before, after, QStringLiteral("a"), QStringLiteral("b")));
        patch.closeWriteChannel();
        QVERIFY(patch.waitForFinished());
        QCOMPARE(patch.exitCode(), 0);
        // The same QFile, closed after writing, is opened again to read what patch left.
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), after);
    }
}

// Whether a command's program is installed: the answer QStandardPaths gives, from listings.
void TestHotkeysFile::installedPrograms_data()
{
    QTest::addColumn<QString>("command"); // $ is the scratch directory
    QTest::addColumn<bool>("installed");
    QTest::newRow("in a PATH directory, with arguments") << "tool --flag" << true;
    QTest::newRow("after blanks") << " \t tool" << true;
    QTest::newRow("arguments in quotes") << "tool \"an argument\"" << true;
    QTest::newRow("a quoted path with a blank") << "\"$/spaced dir/run me\" now" << true;
    QTest::newRow("in the later of two directories") << "later" << true;
    QTest::newRow("in a relative PATH directory") << "relative" << true;
    QTest::newRow("a path to an executable") << "$/bin/tool" << true;
    QTest::newRow("a file that is not executable") << "data" << false;
    QTest::newRow("a directory") << "sub" << false;
    QTest::newRow("a path to a file that is not executable") << "$/bin/data" << false;
    QTest::newRow("nowhere") << "no-such-program" << false;
    QTest::newRow("an empty command") << "" << false;
}

void TestHotkeysFile::installedPrograms()
{
    QFETCH(QString, command);
    QFETCH(bool, installed);
    // The programs are made in a tree under the scratch directory: executable ones, one not
    // executable, and a directory. PATH holds an empty entry between "::" and the relative entry
    // "rel", which is resolved from the current directory, set to the tree's root for that reason.
    const QString root = dir.path() + QLatin1String("/programs");
    const auto make = [&](const QString& path, bool executable) {
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.setPermissions(executable ? QFile::ReadOwner | QFile::ExeOwner : QFile::ReadOwner);
    };
    make(root + QLatin1String("/bin/tool"), true);
    make(root + QLatin1String("/bin/data"), false);
    make(root + QLatin1String("/more/later"), true);
    make(root + QLatin1String("/spaced dir/run me"), true);
    make(root + QLatin1String("/rel/relative"), true);
    QVERIFY(QDir().mkpath(root + QLatin1String("/bin/sub")));
    const QByteArray oldPath = qgetenv("PATH");
    const QString oldDir = QDir::currentPath();
    QDir::setCurrent(root);
    qputenv("PATH", QFile::encodeName(root + QLatin1String("/bin::") + root + QLatin1String("/more/:rel")));
    command.replace(QLatin1Char('$'), root);
    const bool answer = InstalledPrograms().isInstalled(command);
    // Qt's answer is taken for the first word as QProcess::splitCommand splits it, so the two
    // answers must also agree on quotes and leading blanks.
    const QString program = QProcess::splitCommand(command).value(0);
    const bool qtAnswer = !program.isEmpty() && !QStandardPaths::findExecutable(program).isEmpty();
    // PATH and the current directory are put back before the checks, since a failing check returns
    // at once.
    qputenv("PATH", oldPath);
    QDir::setCurrent(oldDir);
    QCOMPARE(answer, installed);
    QCOMPARE(answer, qtAnswer);
}

void TestHotkeysFile::programInstalledLater()
{
    // The directory starts empty, so the first answer is no; then the program is made there, and
    // the same object must notice the change.
    const QString bin = dir.path() + QLatin1String("/later-bin");
    QVERIFY(QDir().mkpath(bin));
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin));
    InstalledPrograms programs(0);
    const bool before = programs.isInstalled(QStringLiteral("newtool"));
    QFile file(bin + QLatin1String("/newtool"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    // The directory changed: it is listed again, and the answer given before is forgotten.
    const bool after = programs.isInstalled(QStringLiteral("newtool"));
    // PATH is put back before the checks, which return at once on failure.
    qputenv("PATH", oldPath);
    QVERIFY(!before);
    QVERIFY(after);
}

// QTEST_GUILESS_MAIN gives a main with a QCoreApplication; the moc output is included because the
// Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestHotkeysFile)
#include "tst_hotkeysfile.moc"
