#include "keyboardmappart.h"

#include "keyboardmapview.h"
#include "keyforms.h"
#include "zemkeyserver.h"
#include "zemmodifiers.h"

#include <QAccessible>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDockWidget>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QVBoxLayout>
#include <QX11Info>

KeyboardMapPart::KeyboardMapPart(QMainWindow* window, const HotkeysModel* bindings)
    : QObject(window), bindings(bindings)
{
    //: The title of the dock with the drawn keyboard.
    dockWidget = new QDockWidget(tr("Keyboard"), window);
    dockWidget->setObjectName(QStringLiteral("keyboardMap"));
    window->addDockWidget(Qt::BottomDockWidgetArea, dockWidget);
    // Hidden at first start; the window's saved state says otherwise later.
    dockWidget->hide();
    connect(dockWidget, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible) {
            build();
            refresh();
        }
    });
}

KeyboardMapPart::~KeyboardMapPart()
{
    if (keyboard)
        QCoreApplication::instance()->removeNativeEventFilter(this);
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
    auto* modifiers = new QHBoxLayout;
    for (const ZemModifierName& modifier : zemModifierNames) {
        auto* toggle = new QCheckBox(QLatin1String(modifier.name), contents);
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
        modifiers->addWidget(toggle);
    }
    modifiers->addStretch(1);
    layout->addLayout(modifiers);
    mapView = new KeyboardMapView(contents);
    layout->addWidget(mapView, 1);
    dockWidget->setWidget(contents);
    connect(mapView, &KeyboardMapView::keyActivated, this, &KeyboardMapPart::activate);

    ensureKeyboard();
    model.setLayout(keyboard->levels());
}

void KeyboardMapPart::ensureKeyboard()
{
    if (keyboard)
        return;
    keyboard = std::make_unique<ZemKeyboard>(QX11Info::isPlatformX11() ? QX11Info::connection() : nullptr);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

void KeyboardMapPart::chooseModifiers(int modifiers)
{
    build();
    for (QCheckBox* toggle : qAsConst(toggles))
        toggle->setChecked(modifiers & toggle->property("modifier").toInt());
}

void KeyboardMapPart::refresh()
{
    if (!mapView || !dockWidget->isVisible())
        return;
    if (probed != model.modifiers())
        probeHeldKeys();
    model.update(*bindings, nameOf);
    mapView->showKeys(model.keys(), isShown);
}

void KeyboardMapPart::probeHeldKeys()
{
    // The keys the files bind are the window manager's by design: only the others are asked.
    probed = model.modifiers();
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

bool KeyboardMapPart::isHeldElsewhere(const KeyCombination& key)
{
    // Asked before a recorded key is given: the keyboard alone, without drawing the map.
    ensureKeyboard();
    // The key that gives the keysym, and the modifiers with it, Shift where the keysym needs it.
    const quint32 keysym = key.keysym();
    if (!keysym)
        return false;
    const QHash<int, ZemKeyboard::Levels> levels = keyboard->levels();
    for (auto it = levels.cbegin(); it != levels.cend(); ++it) {
        if (it.value().plain == keysym || it.value().shifted == keysym) {
            const int withShift = it.value().plain == keysym ? key.modifiers() : key.modifiers() | ZemShift;
            return keyboard->heldByOthers({{it.key(), withShift}}).value(0);
        }
    }
    return false;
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

bool KeyboardMapPart::nativeEventFilter(const QByteArray& eventType, void* message, long*)
{
    if (eventType != "xcb_generic_event_t" || !keyboard || !keyboard->isMappingChange(message))
        return false;
    // The layout changed under the editor: the caps, and what each key gives, follow.
    keyboard->reload();
    if (mapView)
        model.setLayout(keyboard->levels());
    probed = -1;
    refresh();
    return false;
}
