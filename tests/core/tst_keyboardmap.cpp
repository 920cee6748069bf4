// The keyboard map's model: which combination each key gives with the modifiers held, and
// whether the files bind it, switch it off or another program holds it, for a layout given as a
// table of keysyms (us, and a German one with Z and Y swapped and the umlauts).
#include "hotkeysmodel.h"
#include "keyboardmapmodel.h"
#include "keyforms.h"
#include "zemcore.h"
#include "zemmodifiers.h"

#include <QtTest>

#include <xkbcommon/xkbcommon-keysyms.h>

namespace {

QHash<int, ZemKeyboard::Levels> layout(const QString& name)
{
    QHash<int, ZemKeyboard::Levels> keys{
        {10, {XKB_KEY_1, XKB_KEY_exclam}},
        {26, {XKB_KEY_e, XKB_KEY_E}},
        {28, {XKB_KEY_t, XKB_KEY_T}},
        {29, {XKB_KEY_y, XKB_KEY_Y}},
        {52, {XKB_KEY_z, XKB_KEY_Z}},
        {38, {XKB_KEY_a, XKB_KEY_A}},
        {47, {XKB_KEY_semicolon, XKB_KEY_colon}},
        {71, {XKB_KEY_F5, XKB_KEY_F5}},
        {119, {XKB_KEY_Delete, XKB_KEY_Delete}},
        {50, {XKB_KEY_Shift_L, XKB_KEY_Shift_L}},
        {65, {XKB_KEY_space, XKB_KEY_space}},
    };
    if (name == QLatin1String("de")) {
        keys[29] = {XKB_KEY_z, XKB_KEY_Z};
        keys[52] = {XKB_KEY_y, XKB_KEY_Y};
        keys[47] = {XKB_KEY_odiaeresis, XKB_KEY_Odiaeresis};
        keys[10] = {XKB_KEY_1, XKB_KEY_exclam};
    }
    return keys;
}

} // namespace

class TestKeyboardMap : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { zemInit("0", "test"); }
    void keys_data();
    void keys();
    void shape();
};

void TestKeyboardMap::keys_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("keycode");
    QTest::addColumn<QByteArray>("fileKey");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("action");

    using S = KeyboardMapModel::State;
    const int ctrlAlt = ZemCtrl | ZemAlt;
    QTest::newRow("bound by the system file")
        << "us" << int(ZemSuper) << 26 << QByteArray("Super|e") << "E" << int(S::System) << "thunar";
    QTest::newRow("bound by the user's file, over the system's")
        << "us" << ctrlAlt << 28 << QByteArray("Ctrl|Alt|t") << "T" << int(S::User) << "xterm";
    QTest::newRow("switched off") << "us" << ctrlAlt << 119 << QByteArray("Ctrl|Alt|Delete") << "Del"
                                  << int(S::Disabled) << "";
    QTest::newRow("held by another program")
        << "us" << ctrlAlt << 29 << QByteArray("Ctrl|Alt|y") << "Y" << int(S::HeldElsewhere) << "";
    QTest::newRow("free") << "us" << ctrlAlt << 52 << QByteArray("Ctrl|Alt|z") << "Z" << int(S::Free) << "";
    QTest::newRow("Shift with 1 is the exclamation mark")
        << "us" << (ZemCtrl | ZemShift) << 10 << QByteArray("Ctrl|exclam") << "!" << int(S::Free) << "";
    QTest::newRow("Shift with a letter stays a modifier")
        << "us" << (ZemCtrl | ZemShift) << 38 << QByteArray("Ctrl|Shift|a") << "A" << int(S::Free) << "";
    QTest::newRow("a character alone is no shortcut")
        << "us" << 0 << 38 << QByteArray() << "A" << int(S::NotAShortcut) << "";
    QTest::newRow("a named key alone is one")
        << "us" << 0 << 71 << QByteArray("None|F5") << "F5" << int(S::Free) << "";
    QTest::newRow("a modifier key is none")
        << "us" << ctrlAlt << 50 << QByteArray() << "Shift" << int(S::NotAShortcut) << "";
    QTest::newRow("German: Y is where us has Z, and Ctrl+Alt+Y is held elsewhere")
        << "de" << ctrlAlt << 52 << QByteArray("Ctrl|Alt|y") << "Y" << int(S::HeldElsewhere) << "";
    QTest::newRow("German: the umlaut key")
        << "de" << ctrlAlt << 47 << QByteArray("Ctrl|Alt|odiaeresis") << "Ö" << int(S::Free) << "";
}

void TestKeyboardMap::keys()
{
    QFETCH(QString, layout);
    QFETCH(int, modifiers);
    QFETCH(int, keycode);
    QFETCH(QByteArray, fileKey);
    QFETCH(QString, label);
    QFETCH(int, state);
    QFETCH(QString, action);

    HotkeysModel bindings;
    QVERIFY(bindings.loadBytes("[ShortCutKeys]\nCtrl|Alt|t=\"xterm\"\nCtrl|Alt|Delete=\"Disable\"\n",
                               "[ShortCutKeys]\nSuper|e=\"thunar\"\nCtrl|Alt|t=ZEMWM_CLOSE\n"
                               "Ctrl|Alt|Delete=ZEMWM_EXIT\n",
                               true));
    KeyboardMapModel map;
    map.setLayout(::layout(layout));
    map.setModifiers(modifiers);
    map.setHeldElsewhere({KeyCombination::fromFile("Ctrl|Alt|y")});
    map.update(bindings, [](const Binding& binding) {
        return binding.isCommand() ? binding.command : HotkeysModel::functionNames().at(binding.function);
    });
    const auto key = std::find_if(map.keys().cbegin(), map.keys().cend(),
                                  [&](const KeyboardMapModel::Key& k) { return k.keycode == keycode; });
    QVERIFY(key != map.keys().cend());
    QCOMPARE(key->key.file(), fileKey);
    QCOMPARE(key->label, label);
    QCOMPARE(int(key->state), state);
    QCOMPARE(key->action, action);
}

void TestKeyboardMap::shape()
{
    // A PC keyboard of 105 keys, none on top of another.
    const KeyboardMapModel map;
    QCOMPARE(map.keys().size(), 105);
    QSet<int> codes;
    for (int i = 0; i < map.keys().size(); ++i) {
        codes.insert(map.keys().at(i).keycode);
        for (int j = i + 1; j < map.keys().size(); ++j)
            QVERIFY2(
                !map.keys().at(i).place.intersects(map.keys().at(j).place),
                qPrintable(
                    QStringLiteral("%1 and %2").arg(map.keys().at(i).keycode).arg(map.keys().at(j).keycode)));
    }
    QCOMPARE(codes.size(), 105);
}

QTEST_GUILESS_MAIN(TestKeyboardMap)
#include "tst_keyboardmap.moc"
