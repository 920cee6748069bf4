#include "displaykeyboard.h"

#include "zemkeyboard.h"
#include "zemmodifiers.h"

#include <QCoreApplication>
#include <QX11Info>

DisplayKeyboard::DisplayKeyboard(QObject* parent) : QObject(parent) {}

DisplayKeyboard::~DisplayKeyboard()
{
    if (keyboard)
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool DisplayKeyboard::ensure()
{
    if (!keyboard) {
        keyboard =
            std::make_unique<ZemKeyboard>(QX11Info::isPlatformX11() ? QX11Info::connection() : nullptr);
        QCoreApplication::instance()->installNativeEventFilter(this);
        current = keyboard->keymap();
        group = keyboard->activeGroup();
        emit keymapChanged();
    }
    return keyboard->isValid();
}

QVector<bool> DisplayKeyboard::heldByOthers(const QVector<QPair<int, int>>& combinations)
{
    ensure();
    return keyboard->heldByOthers(combinations);
}

bool DisplayKeyboard::isHeldElsewhere(const KeyCombination& key)
{
    // Asked before a recorded key is given: the keyboard alone, without drawing the map. The key
    // that types the keysym, and the modifiers with it, Shift where the keysym needs it.
    if (!key.keysym() || !ensure())
        return false;
    const QVector<ZemKeymap::Place> places = keymap().placesTyping(key.keysym());
    for (const ZemKeymap::Place& place : places) {
        if (place.level > 1)
            continue;
        const int modifiers = place.level == 1 ? key.modifiers() | ZemShift : key.modifiers();
        return keyboard->heldByOthers({{place.keycode, modifiers}}).value(0);
    }
    return false;
}

bool DisplayKeyboard::nativeEventFilter(const QByteArray& eventType, void* message, long*)
{
    if (eventType != "xcb_generic_event_t" || !keyboard)
        return false;
    int switched = 0;
    if (keyboard->isGroupChange(message, &switched)) {
        if (switched != group) {
            group = switched;
            emit activeGroupChanged(group);
        }
    } else if (keyboard->isMappingChange(message)) {
        // The layouts changed under the editor (setxkbmap): read again, and the group with them.
        keyboard->reload();
        current = keyboard->keymap();
        group = keyboard->activeGroup();
        emit keymapChanged();
    }
    return false;
}
