#pragma once

#include "keycombination.h"
#include "zemkeymap.h"

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPair>
#include <QVector>

#include <memory>

class ZemKeyboard;

// The keyboard of the display the window is on, shared by the parts that ask about it: its
// keymap with every group, the group the user types in now, and which combinations other
// programs hold. The keymap is read when first asked for, not at start-up, and read again when
// the server says it changed; a switch of group is told as it happens.
class DisplayKeyboard : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT
    Q_DISABLE_COPY(DisplayKeyboard)

public:
    explicit DisplayKeyboard(QObject* parent);
    ~DisplayKeyboard() override;

    // Reads the keymap if it was not read yet; false without an X display to ask.
    bool ensure();
    bool isRead() const { return keyboard != nullptr; }
    // Empty until read, or without a display; the same object all along, read again in place.
    const ZemKeymap& keymap() const { return current; }
    int activeGroup() const { return group; }
    // Which of the combinations (X key code, ZemModifier bits) another program holds.
    QVector<bool> heldByOthers(const QVector<QPair<int, int>>& combinations);
    // Whether another program holds the combination, on the first key that types its keysym.
    bool isHeldElsewhere(const KeyCombination& key);

    bool nativeEventFilter(const QByteArray& eventType, void* message, long* result) override;

signals:
    // The keymap was read, or read again.
    void keymapChanged();
    // The user switched to another group.
    void activeGroupChanged(int group);

private:
    std::unique_ptr<ZemKeyboard> keyboard;
    ZemKeymap current;
    int group = 0;
};
