#include "keyboardmappart.h"

#include "displaykeyboard.h"
#include "keyboardmapview.h"
#include "keycaps.h"
#include "zemmodifiers.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QEvent>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

KeyboardMapPart::KeyboardMapPart(QMainWindow* window, const HotkeysModel* bindings, DisplayKeyboard* keyboard)
    : QObject(window), bindings(bindings), keyboard(keyboard)
{
    //: The title of the dock with the drawn keyboard.
    dockWidget = new QDockWidget(tr("Keyboard"), window);
    dockWidget->setObjectName(QStringLiteral("keyboardMap"));
    window->addDockWidget(Qt::BottomDockWidgetArea, dockWidget);
    // Hidden at first start; the window's saved state says otherwise later.
    dockWidget->hide();
    connect(dockWidget, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (!visible)
            return;
        build();
        // What other programs hold may have changed while the map was hidden.
        probed = -1;
        refresh();
    });
    window->installEventFilter(this);
    connect(keyboard, &DisplayKeyboard::keymapChanged, this, &KeyboardMapPart::followKeymap);
    connect(keyboard, &DisplayKeyboard::activeGroupChanged, this, &KeyboardMapPart::chooseGroup);
}

void KeyboardMapPart::build()
{
    if (mapView)
        return;
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(keyboardMapAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    auto* contents = new QWidget(dockWidget);
    auto* layout = new QVBoxLayout(contents);
    auto* controls = new QHBoxLayout;
    groups = new QComboBox(contents);
    groups->setObjectName(QStringLiteral("keyboardGroup"));
    //: Spoken by screen readers for the choice of keyboard layout above the map.
    groups->setAccessibleName(tr("Layout"));
    connect(groups, QOverload<int>::of(&QComboBox::activated), this, &KeyboardMapPart::chooseGroup);
    controls->addWidget(groups);
    for (const ZemModifierName& modifier : zemModifierNames) {
        // Qt calls the Super (logo) key Meta, as the tree shows it: the toggle says it is one key.
        //: The keyboard map's toggle of the Super (logo) key; %1 is Qt's name of it, Meta.
        auto* toggle =
            new QCheckBox(modifier.bit == ZemSuper ? tr("Super (%1)").arg(modifiersInWords(ZemSuper))
                                                   : modifiersInWords(modifier.bit),
                          contents);
        toggle->setObjectName(QStringLiteral("modifier") + QLatin1String(modifier.name));
        toggle->setProperty("modifier", int(modifier.bit));
        connect(toggle, &QCheckBox::toggled, this, [this] {
            int chosen = 0;
            for (QCheckBox* box : qAsConst(toggles))
                chosen |= box->isChecked() ? box->property("modifier").toInt() : 0;
            model.setModifiers(chosen);
            refresh();
        });
        toggles << toggle;
        controls->addWidget(toggle);
    }
    controls->addStretch(1);
    //: Asks the display again which keys other programs hold.
    auto* again = new QPushButton(tr("Refresh"), contents);
    again->setObjectName(QStringLiteral("keyboardRefresh"));
    connect(again, &QPushButton::clicked, this, [this] {
        probed = -1;
        refresh();
    });
    controls->addWidget(again);
    layout->addLayout(controls);
    mapView = new KeyboardMapView(contents);
    layout->addWidget(mapView, 1);
    dockWidget->setWidget(contents);
    connect(mapView, &KeyboardMapView::keyActivated, this, &KeyboardMapPart::activate);

    // Without a display the map is blank, and says nothing false.
    if (keyboard->isRead())
        followKeymap();
    else
        keyboard->ensure();
}

void KeyboardMapPart::followKeymap()
{
    model.setKeymap(keyboard->keymap());
    model.setGroup(keyboard->activeGroup());
    probed = -1;
    showGroups();
    refresh();
}

void KeyboardMapPart::showGroups()
{
    if (!groups)
        return;
    const QSignalBlocker quiet(groups);
    groups->clear();
    groups->addItems(model.keymap().groupNames());
    groups->setCurrentIndex(model.group());
    // One layout needs no choice.
    groups->setVisible(groups->count() > 1);
}

void KeyboardMapPart::chooseGroup(int group)
{
    model.setGroup(group);
    if (groups) {
        const QSignalBlocker quiet(groups);
        groups->setCurrentIndex(model.group());
    }
    refresh();
}

void KeyboardMapPart::chooseModifiers(int modifiers)
{
    build();
    for (QCheckBox* toggle : qAsConst(toggles)) {
        const QSignalBlocker quiet(toggle);
        toggle->setChecked(modifiers & toggle->property("modifier").toInt());
    }
    model.setModifiers(modifiers);
    refresh();
}

void KeyboardMapPart::markSelected(const KeyCombination& key)
{
    selected = key;
    mark({selected, sought});
}

void KeyboardMapPart::markSought(const KeyCombination& key)
{
    sought = key;
    mark({sought, selected});
}

void KeyboardMapPart::mark(const QVector<KeyCombination>& keys)
{
    model.setMarked(keys);
    if (!mapView || !dockWidget->isVisible())
        return;
    // The first key shows under its own modifiers.
    const KeyCombination first = keys.value(0);
    if (first.keysym() && model.modifiersShowing(first) != model.modifiers())
        return chooseModifiers(model.modifiersShowing(first));
    refresh();
}

void KeyboardMapPart::refresh()
{
    if (!mapView || !dockWidget->isVisible())
        return;
    if (probed != model.modifiers())
        probeHeldKeys();
    model.update(*bindings, nameOf, hasProblem);
    mapView->showKeys(model.keys(), isShown);
}

void KeyboardMapPart::probeHeldKeys()
{
    // The keys the files bind are the window manager's by design: only the others are asked.
    probed = model.modifiers();
    if (!keyboard->ensure())
        return model.setHeldElsewhere({});
    QVector<QPair<int, int>> combinations;
    QVector<KeyCombination> keys;
    for (int keycode : KeyboardMapModel::keycodes()) {
        const KeyCombination key = model.combinationOf(keycode, probed);
        if (key.isNull() || bindings->holderOf(key))
            continue;
        combinations.append({keycode, probed});
        keys.append(key);
    }
    const QVector<bool> held = keyboard->heldByOthers(combinations);
    QSet<KeyCombination> elsewhere;
    for (int i = 0; i < held.size(); ++i) {
        if (held.at(i))
            elsewhere.insert(keys.at(i));
    }
    model.setHeldElsewhere(elsewhere);
}

bool KeyboardMapPart::eventFilter(QObject* watched, QEvent* event)
{
    // Back in the window, the user may have started or quit programs that hold keys.
    if (event->type() == QEvent::WindowActivate && mapView && dockWidget->isVisible()) {
        probed = -1;
        refresh();
    }
    return QObject::eventFilter(watched, event);
}

void KeyboardMapPart::activate(int index)
{
    const KeyboardMapModel::Key& key = model.keys().at(index);
    using State = KeyboardMapModel::State;
    if (key.state == State::User || key.state == State::System)
        emit rowChosen(key.holder);
    else if (key.state != State::NotAShortcut)
        emit keyChosen(key.key);
}
