// The drawn keyboard as screen readers meet it: a group of buttons, one for each key.
#include "keyboardmapview.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>

namespace {

// Declared early because MapAccessible::child, defined after it, makes these.
class KeyAccessible;

// The drawn keyboard for screen readers: a group whose children are the keys.
class MapAccessible : public QAccessibleWidget
{
public:
    // Grouping is the role that makes the keys read as one group of buttons.
    explicit MapAccessible(KeyboardMapView* view) : QAccessibleWidget(view, QAccessible::Grouping) {}
    // The key interfaces were registered with Qt and are not owned by the view, so they are
    // deleted here along with the group.
    ~MapAccessible() override
    {
        for (QAccessible::Id id : qAsConst(made))
            QAccessible::deleteAccessibleInterface(id);
    }
    KeyboardMapView* view() const { return static_cast<KeyboardMapView*>(widget()); }
    // One accessible child per key of the view, in the view's key order.
    int childCount() const override { return view()->keys().size(); }
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    // With no current key (a negative index), no child has focus.
    QAccessibleInterface* focusChild() const override
    {
        return view()->currentKey() >= 0 ? child(view()->currentKey()) : nullptr;
    }

private:
    // Qt keeps the interfaces it is given: one per key, made when first asked for.
    mutable QHash<int, QAccessible::Id> made;
};

// Keys are not widgets, so each key is a plain interface with no QObject. It also offers the
// action interface so that a screen reader can press it.
class KeyAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    KeyAccessible(KeyboardMapView* view, int index) : view(view), index(index) {}
    // The QPointer turns null once the view is destroyed, and a key list that has shrunk leaves a
    // high index out of range. Either case makes the interface invalid.
    bool isValid() const override { return view && index < view->keys().size(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view->window()->windowHandle(); }
    // The parent is whatever interface Qt gives the view, which keyboardMapAccessible makes a
    // MapAccessible.
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(view); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        // Only one key is focused: the current one, and only while the view itself holds focus.
        state.focused = view->hasFocus() && view->currentKey() == index;
        // A key that cannot be a shortcut is reported as disabled but stays focusable.
        state.disabled = key().state == KeyboardMapModel::State::NotAShortcut;
        return state;
    }
    QRect rect() const override
    {
        // keyRect is in the view's coordinates. Accessibility wants screen coordinates, so the
        // top-left corner is mapped to global coordinates.
        const QRect local = view->keyRect(index);
        return QRect(view->mapToGlobal(local.topLeft()), local.size());
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return key().combination.isEmpty() ? key().name : key().combination;
        if (t == QAccessible::Description)
            return KeyboardMapView::describe(key());
        return QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Only the action interface is offered. Any other cast request gets nothing.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (name == pressAction()) {
            // Moves the view's current key first, so the press acts on this key and focusChild
            // then reports it, as it does for Enter or a click.
            view->setCurrentKey(index);
            emit view->keyActivated(index);
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // Assumes isValid: the index is read without a range check.
    const KeyboardMapModel::Key& key() const { return view->keys().at(index); }

    QPointer<KeyboardMapView> view;
    int index;
};

// Interfaces are made lazily. An index seen before returns the same interface while Qt still has
// it registered; otherwise a new one is made and its id is recorded for the destructor.
QAccessibleInterface* MapAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    if (QAccessibleInterface* known = QAccessible::accessibleInterface(made.value(index)))
        return known;
    auto* key = new KeyAccessible(view(), index);
    made.insert(index, QAccessible::registerAccessibleInterface(key));
    return key;
}

int MapAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // Asking for each child makes the interfaces of every key up to the match, if they do not
    // exist yet.
    for (int i = 0; i < childCount(); ++i) {
        if (this->child(i) == child)
            return i;
    }
    return -1;
}

} // namespace

// Hands a MapAccessible to objects whose class name is KeyboardMapView and nothing to any others.
QAccessibleInterface* keyboardMapAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("KeyboardMapView"))
        return new MapAccessible(static_cast<KeyboardMapView*>(object));
    return nullptr;
}
