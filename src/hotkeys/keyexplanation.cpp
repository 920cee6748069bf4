// What Find key says of a combination.
#include "keyexplanation.h"

#include "hotkeyscheck.h"
#include "keyboardmapmodel.h"
#include "keycaps.h"

#include <QSet>

#include <xkbcommon/xkbcommon-keysyms.h>

namespace {

// Its words belong with the keyboard map's.
struct KeyboardMap
{
    Q_DECLARE_TR_FUNCTIONS(KeyboardMapModel)
};

using State = KeyboardMapModel::State;

// Where the key is: by its neighbour, which reads the same in every group the user knows best;
// a named key by its name.
QString placeText(const ZemKeymap& keymap, int group, const ZemKeymap::Place& place)
{
    const auto capOf = [&](int keycode) {
        const quint32 keysym = keymap.keysym(keycode, group, 0);
        const QString cap = ZemKeymap::capLabel(keysym);
        return cap.isEmpty() ? capName(keysym) : cap;
    };
    const quint32 own = keymap.keysym(place.keycode, group, 0);
    const int left = keyLeftOf(place.keycode);
    if (typesCharacter(own) && own != XKB_KEY_space && left && keymap.keysym(left, group, 0))
        return KeyboardMap::tr("the key right of %1").arg(capOf(left));
    return KeyboardMap::tr("the key %1").arg(capOf(place.keycode));
}

// What the key types in each layout, said only where the layouts differ on it; empty otherwise.
QString typedInLayouts(const ZemKeymap& keymap, const ZemKeymap::Place& place)
{
    QStringList typed;
    QSet<QString> different;
    for (int g = 0; g < keymap.groupCount(); ++g) {
        const quint32 keysym = keymap.keysym(place.keycode, g, place.level);
        if (!keysym)
            continue;
        QString typing = ZemKeymap::textOf(keysym);
        if (typing.isEmpty() || typing == QLatin1String(" "))
            typing = ZemKeymap::capLabel(keysym);
        if (typing.isEmpty())
            typing = capName(keysym);
        different.insert(typing);
        //: One layout in "types t in English (US), е in Russian".
        typed << KeyboardMap::tr("%1 in %2").arg(typing, keymap.groupName(g));
    }
    //: What a key types in each layout: "types t in English (US), е in Russian".
    return different.size() > 1 ? KeyboardMap::tr("types %1").arg(typed.join(QLatin1String(", ")))
                                : QString();
}

// Who binds the key, with the line that does, or that nobody does.
QString bindingText(const KeyCombination& key, const HotkeysModel& bindings, bool heldElsewhere)
{
    const Binding* holder = bindings.find(bindings.holderOf(key));
    const int line = holder && holder->origin ? holder->origin->lineNumber : 0;
    if (holder && holder->source == BindingSource::System)
        return line ? KeyboardMap::tr("bound by the system file, line %1").arg(line)
                    : KeyboardMapModel::stateText(State::System);
    if (holder)
        return line && holder->origin->editedFile ? KeyboardMap::tr("bound by your file, line %1").arg(line)
                                                  : KeyboardMapModel::stateText(State::User);
    if (bindings.isDisabled(key))
        return KeyboardMapModel::stateText(State::Disabled);
    if (heldElsewhere)
        return KeyboardMap::tr("held by another program on this display");
    return KeyboardMapModel::stateText(State::Free);
}

} // namespace

QString explainKey(const KeyCombination& key, const ZemKeymap& keymap, int group,
                   const HotkeysModel& bindings, bool heldElsewhere)
{
    QStringList parts;
    const QVector<ZemKeymap::Place> places = keymap.placesTyping(key.keysym());
    if (!keymap.isEmpty() && key.keysym() && places.isEmpty()) {
        parts << notOnKeyboardText(key.keysym());
    } else if (!places.isEmpty()) {
        parts << placeText(keymap, group, places.first());
        if (keymap.groupCount() > 1) {
            const QString typed = typedInLayouts(keymap, places.first());
            if (!typed.isEmpty())
                parts << typed;
        }
    }
    parts << bindingText(key, bindings, heldElsewhere);
    //: Find key's answer: the combination, then what is known of it, parted by semicolons.
    return KeyboardMap::tr("%1: %2").arg(key.shown(), parts.join(QLatin1String("; ")));
}
