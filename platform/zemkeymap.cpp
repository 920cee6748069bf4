/*
 * Builds ZemKeymap values from xkbcommon keymaps, either one the caller read from a display or one
 * compiled from layout codes through the evdev rules. fromXkb copies the group names and, for each
 * key code that types something, the first keysym at each level of each of the key's own groups;
 * makeIndex then inverts that into keysym to places over every group of the keymap. Lookups treat
 * a group a key lacks as the key's groups wrapped by modulo. capLabel and textOf turn single
 * keysyms into the text of a key cap and the typed character.
 */
#include "zemkeymap.h"

#include <xkbcommon/xkbcommon.h>

#include <QCoreApplication>

#include <algorithm>
#include <memory>
#include <tuple>

ZemKeymap ZemKeymap::fromLayoutCodes(const QString& codes, QString* error)
{
    // "de(nodeadkeys)" is the layout de with its variant nodeadkeys, as setxkbmap writes it.
    QStringList layouts;
    QStringList variants;
    // "us, de(nodeadkeys)" gives layouts us and de with variants "" and nodeadkeys: each entry
    // gets a variant, even an empty one, so the two joined lists line up by position.
    for (const QString& code : codes.split(QLatin1Char(','))) {
        const QString trimmed = code.trimmed();
        const int open = trimmed.indexOf(QLatin1Char('('));
        // open > 0 needs a name before the parenthesis; "(x)" goes whole to the layouts and fails
        // the check below.
        if (open > 0 && trimmed.endsWith(QLatin1Char(')'))) {
            layouts << trimmed.left(open);
            // For "de(nodeadkeys)", size 14 and open 2 give mid(3, 10), "nodeadkeys".
            variants << trimmed.mid(open + 1, trimmed.size() - open - 2);
        } else {
            layouts << trimmed;
            variants << QString();
        }
    }
    // An empty entry, as from "us,,ru" or a trailing comma, refuses the whole string; variants are
    // not checked.
    const bool sensible = std::all_of(layouts.cbegin(), layouts.cend(), [](const QString& layout) {
        return !layout.isEmpty() && std::all_of(layout.cbegin(), layout.cend(), [](QChar c) {
            return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('-');
        });
    });
    // Writes through error, so the caller must pass a string to receive the reason.
    const auto refuse = [&] {
        *error = QCoreApplication::translate("ZemKeymap", "no keyboard layout is called %1").arg(codes);
        return ZemKeymap();
    };
    if (!sensible)
        return refuse();
    // Without environment names, XKB_DEFAULT_* variables do not change the result; the smart
    // pointer releases the context on every return.
    const std::unique_ptr<xkb_context, decltype(&xkb_context_unref)> context(
        xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES), &xkb_context_unref);
    if (!context) {
        *error = QCoreApplication::translate("ZemKeymap", "the keyboard layouts (xkb-data) cannot be read");
        return ZemKeymap();
    }
    // xkbcommon complains of unknown layouts on standard error; the caller says it in words.
    xkb_context_set_log_level(context.get(), XKB_LOG_LEVEL_CRITICAL);
    const QByteArray layout = layouts.join(QLatin1Char(',')).toLatin1();
    const QByteArray variant = variants.join(QLatin1Char(',')).toLatin1();
    // Rules, model, layout, variant, with no options.
    const xkb_rule_names names{"evdev", "pc105", layout.constData(), variant.constData(), nullptr};
    xkb_keymap* keymap = xkb_keymap_new_from_names(context.get(), &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
    // xkbcommon gives no keymap when the rules cannot build one, as for an unknown layout.
    if (!keymap)
        return refuse();
    ZemKeymap result = fromXkb(keymap);
    // The result holds copied keysyms, so the xkbcommon keymap can go.
    xkb_keymap_unref(keymap);
    return result;
}

ZemKeymap ZemKeymap::fromXkb(xkb_keymap* keymap)
{
    ZemKeymap result;
    if (!keymap)
        return result;
    const xkb_layout_index_t groups = xkb_keymap_num_layouts(keymap);
    for (xkb_layout_index_t group = 0; group < groups; ++group) {
        const char* name = xkb_keymap_layout_get_name(keymap, group);
        //: A keyboard layout the keymap gives no name.
        result.names << (name && *name
                             ? QString::fromUtf8(name)
                             : QCoreApplication::translate("ZemKeymap", "Layout %1").arg(group + 1));
    }
    for (xkb_keycode_t code = xkb_keymap_min_keycode(keymap); code <= xkb_keymap_max_keycode(keymap);
         ++code) {
        const xkb_layout_index_t ownGroups = xkb_keymap_num_layouts_for_key(keymap, code);
        if (ownGroups == 0)
            continue;
        QVector<QVector<quint32>> perGroup;
        bool types = false;
        for (xkb_layout_index_t group = 0; group < ownGroups; ++group) {
            QVector<quint32> levels;
            const xkb_level_index_t count = xkb_keymap_num_levels_for_key(keymap, code, group);
            for (xkb_level_index_t level = 0; level < count; ++level) {
                const xkb_keysym_t* syms = nullptr;
                const int n = xkb_keymap_key_get_syms_by_level(keymap, code, group, level, &syms);
                // Only the first keysym of a level is kept; 0 where the level has none.
                levels << (n > 0 ? syms[0] : 0);
                types |= n > 0 && syms[0] != 0;
            }
            perGroup << levels;
        }
        // A key whose levels are all 0 is left out, so keycodes() lists only keys that type
        // something.
        if (types)
            result.keys.insert(int(code), perGroup);
    }
    result.makeIndex();
    return result;
}

quint32 ZemKeymap::keysym(int keycode, int group, int level) const
{
    const auto key = keys.constFind(keycode);
    // The empty check keeps the modulo below from dividing by zero.
    if (key == keys.cend() || key->isEmpty() || group < 0 || level < 0)
        return 0;
    // A key with 2 groups asked for group 3 answers from group 3 % 2 = 1; a level past the key's
    // end gives 0.
    const QVector<quint32>& levels = key->at(group % key->size());
    return levels.value(level);
}

QVector<ZemKeymap::Place> ZemKeymap::placesTyping(quint32 keysym) const
{
    QVector<Place> places = placesOf(keysym);
    // For "T" this adds the places of "t"; a keysym with no other case equals both conversions and
    // adds nothing.
    for (const xkb_keysym_t other : {xkb_keysym_to_lower(keysym), xkb_keysym_to_upper(keysym)}) {
        if (other != keysym)
            places += placesOf(other);
    }
    // Merges the lists into key code, group, level order.
    std::sort(places.begin(), places.end(), [](const Place& a, const Place& b) {
        return std::tie(a.keycode, a.group, a.level) < std::tie(b.keycode, b.group, b.level);
    });
    return places;
}

QVector<int> ZemKeymap::keycodes() const
{
    // QHash order is arbitrary; sorting gives ascending codes.
    QVector<int> codes = keys.keys().toVector();
    std::sort(codes.begin(), codes.end());
    return codes;
}

void ZemKeymap::makeIndex()
{
    index.clear();
    for (int code : keycodes()) {
        const QVector<QVector<quint32>>& perGroup = keys.value(code);
        // Every group of the keymap, a key's missing ones wrapped to its own.
        for (int group = 0; group < qMax(1, groupCount()); ++group) {
            const QVector<quint32>& levels = perGroup.at(group % perGroup.size());
            for (int level = 0; level < levels.size(); ++level) {
                if (levels.at(level))
                    index[levels.at(level)].append({code, group, level});
            }
        }
    }
}

QString ZemKeymap::capLabel(quint32 keysym)
{
    // Dead keys type nothing themselves: their caps show the accent they put on the next letter.
    static const QHash<quint32, QString> accents{
        {XKB_KEY_dead_grave, QStringLiteral("`")},      {XKB_KEY_dead_acute, QStringLiteral("´")},
        {XKB_KEY_dead_circumflex, QStringLiteral("^")}, {XKB_KEY_dead_tilde, QStringLiteral("~")},
        {XKB_KEY_dead_macron, QStringLiteral("¯")},     {XKB_KEY_dead_breve, QStringLiteral("˘")},
        {XKB_KEY_dead_abovedot, QStringLiteral("˙")},   {XKB_KEY_dead_diaeresis, QStringLiteral("¨")},
        {XKB_KEY_dead_abovering, QStringLiteral("˚")},  {XKB_KEY_dead_doubleacute, QStringLiteral("˝")},
        {XKB_KEY_dead_caron, QStringLiteral("ˇ")},      {XKB_KEY_dead_cedilla, QStringLiteral("¸")},
        {XKB_KEY_dead_ogonek, QStringLiteral("˛")},     {XKB_KEY_dead_iota, QStringLiteral("ͺ")},
        {XKB_KEY_dead_belowdot, QStringLiteral(".")},   {XKB_KEY_dead_hook, QStringLiteral("ˀ")},
        {XKB_KEY_dead_horn, QStringLiteral("ʼ")},       {XKB_KEY_dead_stroke, QStringLiteral("/")},
        {XKB_KEY_dead_greek, QStringLiteral("µ")},      {XKB_KEY_dead_currency, QStringLiteral("¤")},
    };
    static const QHash<quint32, QString> keypad{
        {XKB_KEY_KP_Home, QStringLiteral("7")},   {XKB_KEY_KP_Up, QStringLiteral("8")},
        {XKB_KEY_KP_Prior, QStringLiteral("9")},  {XKB_KEY_KP_Left, QStringLiteral("4")},
        {XKB_KEY_KP_Begin, QStringLiteral("5")},  {XKB_KEY_KP_Right, QStringLiteral("6")},
        {XKB_KEY_KP_End, QStringLiteral("1")},    {XKB_KEY_KP_Down, QStringLiteral("2")},
        {XKB_KEY_KP_Next, QStringLiteral("3")},   {XKB_KEY_KP_Insert, QStringLiteral("0")},
        {XKB_KEY_KP_Delete, QStringLiteral(",")},
    };
    // Order matters: accents, keypad names and function keys are checked before the character they
    // might also map to.
    if (const auto accent = accents.constFind(keysym); accent != accents.cend())
        return *accent;
    if (const auto digit = keypad.constFind(keysym); digit != keypad.cend())
        return *digit;
    // F1 to F35 are consecutive keysyms: F5 gives 5 and "F5".
    if (keysym >= XKB_KEY_F1 && keysym <= XKB_KEY_F35)
        return QStringLiteral("F%1").arg(keysym - XKB_KEY_F1 + 1);
    // The space bar's cap stays blank.
    if (keysym == XKB_KEY_space || keysym == 0)
        return QString();
    char text[8] = {};
    // The count includes the closing NUL, so more than 1 means at least one character was written.
    if (xkb_keysym_to_utf8(keysym, text, sizeof text) > 1 && QChar(QString::fromUtf8(text).at(0)).isPrint()) {
        // Caps show capitals, but not where a capital is two letters ("ß" is no "SS").
        const QString character = QString::fromUtf8(text);
        const QString capital = character.toUpper();
        // "ß" upper-cases to "SS", two characters, so "ß" stays; "a" becomes "A".
        return capital.size() == character.size() ? capital : character;
    }
    return QString();
}

QString ZemKeymap::textOf(quint32 keysym)
{
    char text[8] = {};
    if (xkb_keysym_to_utf8(keysym, text, sizeof text) <= 1)
        return QString();
    const QString character = QString::fromUtf8(text);
    // Control characters, such as Return's carriage return, give empty text.
    return character.at(0).isPrint() ? character : QString();
}
