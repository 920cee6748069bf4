// Lists of bindings, as accounts hand them to each other: what each item of a list would do,
// and an account's changes, exported, making the same bindings on another account.
#include "bindinglist.h"
#include "testfiles.h"

#include <QJsonDocument>
#include <QtTest>

namespace {

// A key as the window manager tells keys apart, whatever its spelling.
QString identity(const KeyCombination& key)
{
    // Keys with a nonzero keysym() are told apart by modifiers() and the keysym in hex, so
    // ctrl|alt|T and Ctrl+Alt+T give one identity. Keys without a keysym fall back to their file()
    // spelling, lowercased.
    return key.keysym() ? QStringLiteral("%1:%2").arg(key.modifiers()).arg(key.keysym(), 0, 16)
                        : QString::fromLatin1(key.file()).toLower();
}

// What the window manager would do with each key, and the commands without one, sorted.
QStringList keyView(const HotkeysModel& model)
{
    QStringList view;
    // Rows with a key show their target. Keyless commands share the name keyless, and disabled
    // entries show as off.
    for (const Binding* row : model.rows()) {
        if (row->hasKey())
            view << identity(row->key) + QLatin1Char('=') + BindingList::targetOf(*row);
        else if (row->isCommand())
            view << QLatin1String("keyless=") + row->command;
    }
    for (const DisabledKey& off : model.disabledEntries())
        view << identity(off.key) + QLatin1String("=off");
    // Sorting makes the view independent of row order. Removing duplicates lets two rows making
    // the same binding compare equal to one.
    view.sort();
    view.removeDuplicates();
    return view;
}

// Loads user and system bytes into one model; every call here passes true as loadBytes' third
// argument. An unreadable input stops the whole test run through qFatal instead of failing one
// case.
HotkeysModel merged(const QByteArray& user, const QByteArray& system)
{
    HotkeysModel model;
    if (!model.loadBytes(user, system, true))
        qFatal("unreadable test file");
    return model;
}

// A list that fromJson refuses stops the run and prints the reason it gave.
QVector<BindingList::Item> itemsOf(const QByteArray& json)
{
    QVector<BindingList::Item> items;
    QString reason;
    if (!BindingList::fromJson(json, &items, &reason))
        qFatal("%s", qPrintable(reason));
    return items;
}

} // namespace

class TestBindingList : public QObject
{
    Q_OBJECT

private slots:
    void plan_data();
    void plan();
    void roundTrip_data();
    void roundTrip();
};

void TestBindingList::plan_data()
{
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<QByteArray>("list");
    // Each entry is outcomeName() followed by the holder, or by the reason for refused items. The
    // entry is trimmed, so an outcome with no detail stands alone, such as "new".
    QTest::addColumn<QStringList>("outcomes"); // "outcome holder" per item

    QTest::newRow("a free key is new; a key bound so already is the same")
        << QByteArray("Ctrl|Alt|t=\"xterm\"\n")
        << QByteArray(R"([{"key": "Ctrl+Alt+M", "target": "ZEMWM_MAXIMIZE"},
                          {"key": "ctrl|alt|T", "target": "xterm"}])")
        << QStringList{"new", "same"};
    // Alt+F4 is bound only by the system file set in plan(), so the second item names ZEMWM_CLOSE
    // as what it replaces.
    QTest::newRow("a key another binding holds, of either file, names it")
        << QByteArray("Ctrl|Alt|t=\"xterm\"\n") << QByteArray(R"([{"key": "Ctrl+Alt+T", "target": "uxterm"},
                          {"key": "Alt+F4", "target": "ZEMWM_KILL"}])")
        << QStringList{"replaces xterm", "replaces ZEMWM_CLOSE"};
    // Items are checked against each other too. Y to a and to b conflict, naming each other. Z
    // twice with one target is new and then same. W bound and W absent conflict.
    QTest::newRow("two items for one key conflict, each naming the other; a repeat is the same")
        << QByteArray()
        << QByteArray(R"([{"key": "Ctrl+Alt+Y", "target": "a"}, {"key": "Ctrl+Alt+Y", "target": "b"},
                          {"key": "Ctrl+Alt+Z", "target": "c"}, {"key": "ctrl|alt|z", "target": "c"},
                          {"key": "Ctrl+Alt+W", "target": "d"}, {"key": "Ctrl+Alt+W", "state": "absent"}])")
        << QStringList{"conflict b", "conflict a", "new", "same", "conflict absent", "conflict d"};
    // The refused Ctrl+Alt+Y item takes no part in the check, so the later Ctrl+Alt+Y to b is new
    // rather than a conflict.
    QTest::newRow("refused items say why, and take no part in conflicts")
        << QByteArray()
        << QByteArray(
               R"([{"key": "Ctrl+Nothing", "target": "a"}, {"key": "Ctrl+Alt+Y", "target": "ZEMWM_lock"},
                          {"key": "", "target": "ZEMWM_LOCK"}, {"key": "Ctrl+Alt+Y", "target": "b"},
                          {"key": "Ctrl+Alt+V", "target": "a\u0007"}])")
        << QStringList{
               "refused cannot read the key \"Ctrl+Nothing\"",
               "refused ZEMWM_lock is no function of the window manager; did you mean ZEMWM_LOCK?",
               "refused a function needs a key; only a command can be without one", "new",
               "refused The command holds the control character \\x07, which a hotkeys file cannot hold"};
    QTest::newRow("freeing a held key is new and names what it did; a free one is the same")
        << QByteArray("Ctrl|Alt|t=\"xterm\"\n")
        << QByteArray(R"([{"key": "Ctrl+Alt+T", "state": "absent"}, {"key": "Ctrl+Alt+Y", "state": "absent"},
                          {"key": "Alt+F4", "state": "disabled"}])")
        << QStringList{"new xterm", "same", "new ZEMWM_CLOSE"};
    // Ctrl+Alt+Backspace is switched off only by the system file. Its disabled item is new because
    // it would add a line to the user's file.
    QTest::newRow("switched off by the user is the same; by the system alone, a line of the user's is new")
        << QByteArray("Ctrl|q=Disable\n")
        << QByteArray(
               R"([{"key": "Ctrl+Q", "state": "disabled"}, {"key": "Ctrl+Alt+Backspace", "state": "disabled"}])")
        << QStringList{"same", "new"};
    QTest::newRow("a command without a key: new, or the same where one runs it keyless")
        << QByteArray("None|None1=\"xclock\"\n")
        << QByteArray(R"([{"key": "", "target": "xclock"}, {"key": "", "target": "xeyes"}])")
        << QStringList{"same", "new"};
    QTest::newRow("reset is new only where the user's file says something of the key")
        << QByteArray("Ctrl|Alt|t=\"xterm\"\nCtrl|q=Disable\n")
        << QByteArray(R"([{"key": "Ctrl+Alt+T", "state": "reset"}, {"key": "Ctrl+Q", "state": "reset"},
                          {"key": "Alt+F4", "state": "reset"}])")
        << QStringList{"new", "new", "same"};
}

void TestBindingList::plan()
{
    QFETCH(QByteArray, user);
    QFETCH(QByteArray, list);
    QFETCH(QStringList, outcomes);

    // One system file serves every row: Alt+F4 bound to ZEMWM_CLOSE and Ctrl+Alt+BackSpace
    // switched off. Each user text gets the section header put in front.
    const QByteArray system = "[ShortCutKeys]\nAlt|F4=ZEMWM_CLOSE\nCtrl|Alt|BackSpace=Disable\n";
    const HotkeysModel model = merged("[ShortCutKeys]\n" + user, system);
    QStringList planned;
    for (const BindingList::Planned& p : BindingList::plan(model, itemsOf(list))) {
        // Refused items carry their detail in reason, the others in holder.
        const QString detail = p.outcome == BindingList::Outcome::Refused ? p.reason : p.holder;
        planned << (BindingList::outcomeName(p.outcome) + QLatin1Char(' ') + detail).trimmed();
        // Where a row loses its key, it is the one named.
        if (p.holderId)
            QCOMPARE(BindingList::targetOf(*model.find(p.holderId)), p.holder);
    }
    QCOMPARE(planned, outcomes);
}

void TestBindingList::roundTrip_data()
{
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<QByteArray>("system");

    // The system file shipped with the sources is read at run time, so these rows follow whatever
    // bindings it holds.
    const QByteArray shipped = readFile(QStringLiteral(ZEM_SOURCE_DIR "/data/keyshortcutrc"));
    QTest::newRow("nothing of the user's") << QByteArray("[ShortCutKeys]\n") << shipped;
    QTest::newRow("a function moved, a system key taken, commands with and without keys")
        << QByteArray("[ShortCutKeys]\nCtrl|Alt|x=ZEMWM_LOCK\nCtrl|Alt|l=Disable\nAlt|F4=\"xkill\"\n"
                      "Ctrl|Alt|t=\"x-terminal-emulator -e 'sh'\"\nNone|None1=\"xclock\"\n")
        << shipped;
    QTest::newRow("keys switched off: one the system binds, a free one, one the system switches off too")
        << QByteArray("[ShortCutKeys]\nSuper|d=Disable\nCtrl|Alt|F12=Disable\nCtrl|q=\"Disable\"\n")
        << QByteArray("[ShortCutKeys]\nSuper|d=ZEMWM_TOGGLE_MINIMIZE_ALL\nCtrl|q=Disable\n");
    // The user's lines differ from the system's only in spelling, such as super|D or Prior for
    // Page_Up. This checks that keyView treats them as the same keys.
    QTest::newRow("lines repeating the system's, in other spellings, and a system key given back")
        << QByteArray("[ShortCutKeys]\nsuper|D=ZEMWM_TOGGLE_MINIMIZE_ALL\nCtrl|Q=Disable\nAlt|Prior=\"pg\"\n")
        << QByteArray(
               "[ShortCutKeys]\nSuper|d=ZEMWM_TOGGLE_MINIMIZE_ALL\nCtrl|q=Disable\nAlt|Page_Up=\"pg\"\n"
               "None|None2=\"xeyes\"\n");
}

void TestBindingList::roundTrip()
{
    // One account's bindings exported, and given to apply-set --exclusive on another account with
    // the same system file and bindings of its own: that account shows the same bindings.
    QFETCH(QByteArray, user);
    QFETCH(QByteArray, system);

    // systemAlone is the system file with an empty user section; it is handed to exportList as the
    // second model.
    const HotkeysModel source = merged(user, system);
    const HotkeysModel systemAlone = merged("[ShortCutKeys]\n", system);
    // The other account's file begins with a comment line that must survive. Its own bindings must
    // give way to the source's, as the final keyView comparison requires.
    const QByteArray other =
        "# theirs\n[ShortCutKeys]\nCtrl|Alt|z=\"zz\"\nSuper|d=Disable\nNone|None1=\"xclock\"\n";
    // Both kinds of export are made. Only the one with all false is expected to export unchanged
    // after the round trip.
    for (const bool all : {false, true}) {
        const QByteArray list = BindingList::exportList(source, systemAlone, all);
        // The text is JSON, read back by any reader as items of key, state and target.
        QJsonParseError error;
        QVERIFY(QJsonDocument::fromJson(list, &error).isArray());
        QVector<BindingList::Item> needed;
        // exclusiveFile returns the text the other account starts from and fills needed with the
        // items still to apply. apply then makes those items on the model loaded from that text.
        const QByteArray cut = BindingList::exclusiveFile(other, system, itemsOf(list), &needed);
        HotkeysModel target = merged(cut, system);
        BindingList::apply(target, needed, true, system);
        QByteArray written;
        QString reason;
        // The model is written to bytes and read back, so the comparison is on what a file would
        // hold rather than on the model in memory.
        QVERIFY2(target.toBytes(true, &written, &reason), qPrintable(reason));
        const HotkeysModel reread = merged(written, system);
        QCOMPARE(keyView(reread), keyView(source));
        QVERIFY(written.startsWith("# theirs\n"));
        // The system file's lines are not copied, so the changes export as they did.
        if (!all)
            QCOMPARE(BindingList::exportList(reread, systemAlone, false), list);
    }
}

QTEST_GUILESS_MAIN(TestBindingList)
#include "tst_bindinglist.moc"
