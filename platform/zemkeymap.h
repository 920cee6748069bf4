#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

struct xkb_keymap;

// What each key of a keyboard types: for each X key code, in each group (the layouts the user
// switches between, "English (US)", "Russian") and at each level (plain, Shift, AltGr...), a
// keysym. Read from an X display's keymap, or compiled from layout codes by the XKB rules
// without a display. Plain data, cheap to copy; which keys type a keysym is looked up in an index.
class ZemKeymap
{
public:
    // Where a keysym is typed.
    struct Place
    {
        int keycode = 0;
        int group = 0;
        int level = 0;
    };

    ZemKeymap() = default;
    // From layout codes as setxkbmap takes them ("us", "de(nodeadkeys)", "us,ru"), through the
    // XKB rules of the system (xkb-data). Empty, with the reason, when the codes name no layout.
    static ZemKeymap fromLayoutCodes(const QString& codes, QString* error);
    // From a keymap xkbcommon made.
    static ZemKeymap fromXkb(xkb_keymap* keymap);

    bool isEmpty() const { return keys.isEmpty(); }
    int groupCount() const { return names.size(); }
    // "English (US)"; the code where the keymap names no group.
    QString groupName(int group) const { return names.value(group); }
    QStringList groupNames() const { return names; }
    // 0 where the key types nothing at that level. A group the key lacks is one it has,
    // wrapped, as the server does it.
    quint32 keysym(int keycode, int group, int level) const;
    // Every key code that types something.
    QVector<int> keycodes() const;
    // The keys that type the keysym, in key code order, group and level after.
    QVector<Place> placesOf(quint32 keysym) const { return index.value(keysym); }
    // The same for the keysym in either letter case, as hotkeys files compare keys ("T" is
    // typed where "t" is).
    QVector<Place> placesTyping(quint32 keysym) const;

    // What a key cap says for a keysym that types a character (the capital where it is one
    // letter), a dead key's accent, a function key's or a keypad digit's name; empty for the
    // other named keys, which the caller names in the locale's words.
    static QString capLabel(quint32 keysym);
    // The character a keysym types, as typed (a small letter stays small); empty for none.
    static QString textOf(quint32 keysym);

private:
    void makeIndex();

    QStringList names;
    // Key code → group → level → keysym.
    QHash<int, QVector<QVector<quint32>>> keys;
    QHash<quint32, QVector<Place>> index;
};
