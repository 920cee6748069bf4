#pragma once

#include "zemkeymap.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVector>

#include <memory>

struct xcb_connection_t;

// The keyboard of an X display: what the keys of each layout say, read from the server's
// keyboard map (XKB), which layout the user types in, and which key combinations other clients
// hold grabbed.
class ZemKeyboard
{
public:
    // On a connection of the caller's, which must outlive this object.
    explicit ZemKeyboard(xcb_connection_t* connection);
    ~ZemKeyboard();
    Q_DISABLE_COPY(ZemKeyboard)

    // False when the display has no XKB or its keymap could not be read; the reason then says why.
    bool isValid() const;
    QString error() const { return reason; }
    // Reads the keymap again, after the server said that it changed.
    bool reload();
    // Every group of the keymap, as read last.
    const ZemKeymap& keymap() const { return groups; }
    // The group the user types in now, asked of the server.
    int activeGroup() const;
    // Whether an X event (an xcb_generic_event_t) says that the keyboard mapping changed: the
    // core protocol's MappingNotify for the keyboard, or XKB's new-keyboard and map notifies.
    bool isMappingChange(const void* event) const;
    // Whether an X event says that the user switched to another group, and to which.
    bool isGroupChange(const void* event, int* group) const;

    // Which of the combinations (X key code, ZemModifier bits) another client holds: each is
    // grabbed on the root window with the exact modifiers, and with CapsLock and NumLock added;
    // a grab refused for access means another client has it. The probe's own grabs are released
    // at once. All combinations go to the server in one batch.
    QVector<bool> heldByOthers(const QVector<QPair<int, int>>& combinations);

private:
    struct Private;
    std::unique_ptr<Private> d;
    ZemKeymap groups;
    QString reason;
};
