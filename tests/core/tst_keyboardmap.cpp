// The keyboard map's model on real layouts compiled from the system's XKB rules: which
// combination each key gives with the modifiers held, in which group, and whether the files bind
// it, switch it off or another program holds it; which keys type a binding's keysym, and what
// Find key says of a combination.
#include "hotkeyscheck.h"
#include "hotkeysmodel.h"
#include "keyboardmapmodel.h"
#include "keyexplanation.h"
#include "keyforms.h"
#include "zemcore.h"
#include "zemmodifiers.h"

#include <QtTest>

namespace {

// Builds a keymap from comma-separated layout codes such as "us,ru". On failure the keymap comes
// back empty and the reader's error is printed, but the empty keymap is still returned, so the
// caller's checks report the failure.
ZemKeymap keymapOf(const QString& codes)
{
    QString error;
    const ZemKeymap keymap = ZemKeymap::fromLayoutCodes(codes, &error);
    if (keymap.isEmpty())
        qWarning("%s", qPrintable(error));
    return keymap;
}

HotkeysModel bindings()
{
    HotkeysModel model;
    model.loadBytes(
        "[ShortCutKeys]\nCtrl|Alt|t=\"xterm\"\nCtrl|Alt|Delete=\"Disable\"\nq=\"quake\"\n"
        "Super|Cyrillic_ve=\"ru-tool\"\nCtrl|Alt|odiaeresis=\"de-tool\"\n",
        "[ShortCutKeys]\nSuper|e=\"thunar\"\nCtrl|Alt|t=ZEMWM_CLOSE\nCtrl|Alt|Delete=ZEMWM_EXIT\n", true);
    return model;
}

// Names a binding's action as update() shows it: a command's own text, or for a function binding
// the name at its index in functionNames().
QString actionOf(const Binding& binding)
{
    return binding.isCommand() ? binding.command : HotkeysModel::functionNames().at(binding.function);
}

} // namespace

// QtTest runs initTestCase once before the other slots, and runs each slot with a _data partner
// once per row of that table.
class TestKeyboardMap : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { zemInit("0", "test"); }
    void keys_data();
    void keys();
    void reach_data();
    void reach();
    void shape();
};

// Each row names a layout, the group shown, the modifiers held and a keycode. It expects that
// key's file key, cap label, state and action under the fixture bindings, with Ctrl|Alt|y held
// elsewhere.
void TestKeyboardMap::keys_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("keycode");
    QTest::addColumn<QByteArray>("fileKey");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("action");

    using S = KeyboardMapModel::State;
    const int ctrlAlt = ZemCtrl | ZemAlt;
    QTest::newRow("bound by the system file")
        << "us" << 0 << int(ZemSuper) << 26 << QByteArray("Super|e") << "E" << int(S::System) << "thunar";
    QTest::newRow("bound by the user's file, over the system's")
        << "us" << 0 << ctrlAlt << 28 << QByteArray("Ctrl|Alt|t") << "T" << int(S::User) << "xterm";
    QTest::newRow("switched off") << "us" << 0 << ctrlAlt << 119 << QByteArray("Ctrl|Alt|Delete") << "Del"
                                  << int(S::Disabled) << "";
    QTest::newRow("held by another program")
        << "us" << 0 << ctrlAlt << 29 << QByteArray("Ctrl|Alt|y") << "Y" << int(S::HeldElsewhere) << "";
    QTest::newRow("free") << "us" << 0 << ctrlAlt << 52 << QByteArray("Ctrl|Alt|z") << "Z" << int(S::Free)
                          << "";
    // Shift turns keycode 10 into the keysym exclam, so Shift is consumed and does not appear in
    // the file key. Row 82 shows the opposite case.
    QTest::newRow("Shift with 1 is the exclamation mark")
        << "us" << 0 << (ZemCtrl | ZemShift) << 10 << QByteArray("Ctrl|exclam") << "!" << int(S::Free) << "";
    QTest::newRow("Shift with a letter stays a modifier")
        << "us" << 0 << (ZemCtrl | ZemShift) << 38 << QByteArray("Ctrl|Shift|a") << "A" << int(S::Free) << "";
    // With no modifiers, a key that types a character has no file key. Row 86 shows that a bare
    // letter the file binds is still reported as bound.
    QTest::newRow("a character alone is no shortcut")
        << "us" << 0 << 0 << 38 << QByteArray() << "A" << int(S::NotAShortcut) << "";
    QTest::newRow("a bare letter bound shows its binding all the same")
        << "us" << 0 << 0 << 24 << QByteArray("q") << "Q" << int(S::User) << "quake";
    // A named key needs no modifier to be a shortcut, and its file key is written with "None|".
    QTest::newRow("a named key alone is one")
        << "us" << 0 << 0 << 71 << QByteArray("None|F5") << "F5" << int(S::Free) << "";
    QTest::newRow("a modifier key is none")
        << "us" << 0 << ctrlAlt << 50 << QByteArray() << "Shift" << int(S::NotAShortcut) << "";
    // On the German layout, keycode 52 types y, so the held combination is matched by keysym, not
    // by keycode. On us, keycode 52 is the free Z of row 78.
    QTest::newRow("German: Y is where us has Z, and Ctrl+Alt+Y is held elsewhere")
        << "de" << 0 << ctrlAlt << 52 << QByteArray("Ctrl|Alt|y") << "Y" << int(S::HeldElsewhere) << "";
    QTest::newRow("German: the umlaut key is bound")
        << "de" << 0 << ctrlAlt << 47 << QByteArray("Ctrl|Alt|odiaeresis") << "Ö" << int(S::User)
        << "de-tool";
    // A dead key's label is its accent, but it gives an empty file key.
    QTest::newRow("German: a dead key shows its accent, and makes no shortcut the editor can write")
        << "de" << 0 << ctrlAlt << 21 << QByteArray() << "´" << int(S::NotAShortcut) << "";
    // With group 1 shown, the cap carries the Russian letter, while the state and action come from
    // the Latin keysym of group 0 on the same key.
    QTest::newRow("Russian shown: the cap is Cyrillic, the binding the Latin one")
        << "us,ru" << 1 << ctrlAlt << 28 << QByteArray("Ctrl|Alt|t") << "Е" << int(S::User) << "xterm";
    QTest::newRow("Russian shown: a free key is given by its Latin letter")
        << "us,ru" << 1 << ctrlAlt << 52 << QByteArray("Ctrl|Alt|z") << "Я" << int(S::Free) << "";
    // Group 0 is shown, yet keycode 40 still reports the Cyrillic_ve binding, because that keysym
    // is typed there in group 1.
    QTest::newRow("a binding of a Russian letter holds its key in every group")
        << "us,ru" << 0 << int(ZemSuper) << 40 << QByteArray("Super|Cyrillic_ve") << "D" << int(S::User)
        << "ru-tool";
}

// All setters run first, then update() fills keys() from the bindings, using actionOf for the
// action text.
void TestKeyboardMap::keys()
{
    QFETCH(QString, layout);
    QFETCH(int, group);
    QFETCH(int, modifiers);
    QFETCH(int, keycode);
    QFETCH(QByteArray, fileKey);
    QFETCH(QString, label);
    QFETCH(int, state);
    QFETCH(QString, action);

    const HotkeysModel model = bindings();
    KeyboardMapModel map;
    map.setKeymap(keymapOf(layout));
    map.setGroup(group);
    map.setModifiers(modifiers);
    map.setHeldElsewhere({KeyCombination::fromFile("Ctrl|Alt|y")});
    map.setMarked({KeyCombination::fromFile("Ctrl|Alt|t")});
    map.update(model, actionOf);
    // The key is looked up by keycode. QVERIFY returns from the test when it is missing, before
    // key is dereferenced.
    const auto key = std::find_if(map.keys().cbegin(), map.keys().cend(),
                                  [&](const KeyboardMapModel::Key& k) { return k.keycode == keycode; });
    QVERIFY(key != map.keys().cend());
    QCOMPARE(key->key.file(), fileKey);
    QCOMPARE(key->label, label);
    QCOMPARE(int(key->state), state);
    QCOMPARE(key->action, action);
    // The marked combination is marked on its key only, in whichever group it is shown.
    QCOMPARE(key->marked, fileKey == "Ctrl|Alt|t");
}

// Each row lists the places where the keymap types the combination's keysym, and the text
// explainKey gives for it.
void TestKeyboardMap::reach_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QByteArray>("fileKey");
    QTest::addColumn<QString>("places"); // key code:group:level, in order
    QTest::addColumn<QString>("explained");

    // Both cases of a letter sit on one key, at level 0 and level 1.
    QTest::newRow("us: a letter, in either case")
        << "us" << QByteArray("Ctrl|Alt|T") << "28:0:0 28:0:1"
        << "Ctrl+Alt+T: the key right of R; bound by your file, line 2";
    // Unlike the single-layout rows, the explanation here lists what the key types in each layout.
    QTest::newRow("us,ru: the letter types е in Russian")
        << "us,ru" << QByteArray("Ctrl|Alt|t") << "28:0:0 28:0:1"
        << "Ctrl+Alt+T: the key right of R; types t in English (US), е in Russian; bound by your file, line "
           "2";
    QTest::newRow("us,ru: a Russian letter is typed in the second group")
        << "us,ru" << QByteArray("Super|Cyrillic_ve") << "40:1:0 40:1:1"
        << "Meta+В: the key right of S; types d in English (US), в in Russian; bound by your file, line 5";
    QTest::newRow("de: the umlaut") << "de" << QByteArray("Ctrl|Alt|odiaeresis") << "47:0:0 47:0:1"
                                    << "Ctrl+Alt+Ö: the key right of L; bound by your file, line 6";
    // Level index 2 is the third level, reached with AltGr.
    QTest::newRow("de: a keysym on level 3 (AltGr)") << "de" << QByteArray("Super|at") << "24:0:2"
                                                     << "Meta+@: the key right of Tab; free";
    // No key types the keysym, so places is empty. This is what sets NotOnKeyboard below.
    QTest::newRow("us: a keysym on no key")
        << "us" << QByteArray("Ctrl|Alt|odiaeresis") << ""
        << "Ctrl+Alt+Ö: no key of this keyboard types odiaeresis; bound by your file, line 6";
    QTest::newRow("a named key") << "us" << QByteArray("Ctrl|Alt|Delete") << "119:0:0"
                                 << "Ctrl+Alt+Del: the key Del; switched off";
    QTest::newRow("the system's binding, with its line")
        << "us" << QByteArray("Super|e") << "26:0:0 26:0:1"
        << "Meta+E: the key right of W; bound by the system file, line 2";
}

void TestKeyboardMap::reach()
{
    QFETCH(QString, layout);
    QFETCH(QByteArray, fileKey);
    QFETCH(QString, places);
    QFETCH(QString, explained);

    const ZemKeymap keymap = keymapOf(layout);
    const KeyCombination key = KeyCombination::fromFile(fileKey);
    QStringList found;
    for (const ZemKeymap::Place& place : keymap.placesTyping(key.keysym()))
        found << QStringLiteral("%1:%2:%3").arg(place.keycode).arg(place.group).arg(place.level);
    QCOMPARE(found.join(QLatin1Char(' ')), places);
    // A binding on a key no key types is a problem of its row.
    Binding binding;
    binding.command = QStringLiteral("sh");
    binding.key = key;
    binding.source = BindingSource::User;
    QCOMPARE(bool(bindingProblems(binding, &keymap) & NotOnKeyboard), places.isEmpty());
    QCOMPARE(explainKey(key, keymap, 0, bindings(), false), explained);
}

// The default-constructed model, with no keymap set, already lays out the keys.
void TestKeyboardMap::shape()
{
    // A PC keyboard of 105 keys, none on top of another.
    const KeyboardMapModel map;
    QCOMPARE(map.keys().size(), 105);
    QSet<int> codes;
    for (int i = 0; i < map.keys().size(); ++i) {
        codes.insert(map.keys().at(i).keycode);
        // Every pair of key rectangles is compared once. The failure message names both keycodes.
        for (int j = i + 1; j < map.keys().size(); ++j)
            QVERIFY2(
                !map.keys().at(i).place.intersects(map.keys().at(j).place),
                qPrintable(
                    QStringLiteral("%1 and %2").arg(map.keys().at(i).keycode).arg(map.keys().at(j).keycode)));
    }
    // 105 distinct keycodes across 105 keys means no keycode appears twice.
    QCOMPARE(codes.size(), 105);
}

// The test runs without a GUI application object.
QTEST_GUILESS_MAIN(TestKeyboardMap)
#include "tst_keyboardmap.moc"
