#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVector>

#include <memory>

struct xcb_connection_t;

// The keyboard of an X display: what the keys of the current layout say, read from the
// server's keyboard map (XKB), and which key combinations other clients hold grabbed.
class ZemKeyboard
{
public:
    // The keysyms a key gives in the current group, without and with Shift; 0 for none.
    struct Levels
    {
        quint32 plain = 0;
        quint32 shifted = 0;
    };

    // On a connection of the caller's, which must outlive this object.
    explicit ZemKeyboard(xcb_connection_t* connection);
    ~ZemKeyboard();
    Q_DISABLE_COPY(ZemKeyboard)

    // False when the display has no XKB or its keymap could not be read; the reason then says why.
    bool isValid() const;
    QString error() const { return reason; }
    // Reads the keymap again, after the server said that it changed.
    bool reload();
    // Every key's levels by X key code.
    QHash<int, Levels> levels() const;
    // Whether an X event (an xcb_generic_event_t) says that the keyboard mapping changed: the
    // core protocol's MappingNotify for the keyboard, or XKB's new-keyboard and map notifies.
    bool isMappingChange(const void* event) const;

    // Which of the combinations (X key code, ZemModifier bits) another client holds: each is
    // grabbed on the root window with the exact modifiers, and with CapsLock and NumLock added;
    // a grab refused for access means another client has it. The probe's own grabs are released
    // at once. All combinations go to the server in one batch.
    QVector<bool> heldByOthers(const QVector<QPair<int, int>>& combinations);

    // How a keysym is shown on a key cap: its character, or a short name.
    static QString capLabel(quint32 keysym);

private:
    struct Private;
    std::unique_ptr<Private> d;
    QString reason;
};
