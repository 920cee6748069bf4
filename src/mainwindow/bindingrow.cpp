// The tree widget of the bindings and a binding's row in it.
#include "bindingrow.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QIcon>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QMenu>
#include <QShortcut>
#include <QTreeWidget>

namespace {

// The focus entering the tree lands on its current row (the one chosen, else the first, when
// there is none): Qt tells
// a screen reader of the row only when the current row changes, and otherwise the tree alone
// would be heard. Setting the row current again, selection untouched, tells it.
class CurrentRowFocus : public QObject
{
public:
    explicit CurrentRowFocus(QTreeWidget* tree) : QObject(tree), tree(tree) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        // A click makes the row it lands on current, and so tells of it, by itself.
        if (event->type() != QEvent::FocusIn ||
            static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason)
            return false;
        // Told once Qt has told of the tree itself, which it does after the focus arrived; the
        // row is the one current then.
        QMetaObject::invokeMethod(this, &CurrentRowFocus::tellRow, Qt::QueuedConnection);
        return false;
    }

private:
    void tellRow()
    {
        if (!tree->hasFocus() || !tree->model()->rowCount())
            return;
        QItemSelectionModel* selection = tree->selectionModel();
        // The current row, else the row chosen (a screen reader selects one without making it
        // current), else the first.
        const QModelIndexList chosen = selection->selectedRows();
        const QModelIndex current = tree->currentIndex();
        const QModelIndex row = current.isValid()  ? current
                                : chosen.isEmpty() ? tree->model()->index(0, 0)
                                                   : chosen.first();
        selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        selection->setCurrentIndex(row, QItemSelectionModel::NoUpdate);
    }

private:
    QTreeWidget* tree;
};

} // namespace

QTreeWidget* makeBindingsTreeWidget(QWidget* parent)
{
    auto* tree = new QTreeWidget(parent);
    tree->setObjectName(QStringLiteral("keysTree"));
    //: Spoken by screen readers for the tree of bindings.
    tree->setAccessibleName(QCoreApplication::translate("KeysConfForm", "Bindings"));
    tree->setSortingEnabled(false);
    tree->setHeaderLabels({QCoreApplication::translate("KeysConfForm", "Action"),
                           QCoreApplication::translate("KeysConfForm", "Current Key"),
                           QCoreApplication::translate("KeysConfForm", "zem-wm function"),
                           QCoreApplication::translate("KeysConfForm", "Source")});
    // The tree takes the room there is and scrolls, so that the window fits small screens.
    tree->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    tree->setAllColumnsShowFocus(true);
    // Every row is one line of the same font (a command cannot hold a line break), so the view
    // need not lay out each row's texts to learn its height: with thousands of rows that is
    // most of what filling, filtering and scrolling cost, and at the start the rows shown.
    tree->setUniformRowHeights(true);
    tree->installEventFilter(new CurrentRowFocus(tree));
    // Shift+F10 asks for the row menu as the Menu key does, which many keyboards lack.
    auto* menuKey = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), tree, nullptr, nullptr,
                                  Qt::WidgetWithChildrenShortcut);
    QObject::connect(menuKey, &QShortcut::activated, tree, [tree] {
        const QPoint at = tree->visualRect(tree->currentIndex()).center();
        QContextMenuEvent request(QContextMenuEvent::Keyboard, at, tree->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(tree->viewport(), &request);
    });
    return tree;
}

void offerColumnChoice(QTreeWidget* tree)
{
    QHeaderView* header = tree->header();
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(header, &QHeaderView::customContextMenuRequested, tree, [tree](const QPoint& position) {
        QMenu menu;
        QAction* functionColumn = menu.addAction(tree->headerItem()->text(2));
        functionColumn->setCheckable(true);
        functionColumn->setChecked(!tree->isColumnHidden(2));
        QObject::connect(functionColumn, &QAction::triggered, tree,
                         [tree](bool checked) { tree->setColumnHidden(2, !checked); });
        menu.exec(tree->header()->mapToGlobal(position));
    });
}

QVariant BindingRow::data(int column, int role) const
{
    static const QIcon warning = QIcon::fromTheme(QStringLiteral("dialog-warning"));
    if (column == 0 && problems && (role == Qt::DecorationRole || role == Qt::ToolTipRole))
        return role == Qt::ToolTipRole ? QVariant(problemText(this)) : QVariant(warning);
    // A screen reader hears a row as its action and key, and its problems as its description.
    if (role == Qt::AccessibleDescriptionRole)
        return problems ? QVariant(problemText(this)) : QVariant();
    if (column == 0 && role == Qt::AccessibleTextRole) {
        const QString keyText = data(1, Qt::DisplayRole).toString();
        return keyText.isEmpty() ? text(0) : text(0) + QLatin1String(", ") + keyText;
    }
    if (column != 1 || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QTreeWidgetItem::data(column, role);
    if (!shownCurrent) {
        shown = key.isNull() ? shownKey(QTreeWidgetItem::data(1, Qt::UserRole).toString()) : key.shown();
        shownCurrent = true;
    }
    return shown;
}

void BindingRow::setKey(const KeyCombination& combination)
{
    QTreeWidgetItem::setData(1, Qt::UserRole, combination.stored());
    key = combination;
    shownCurrent = false;
}

void BindingRow::setData(int column, int role, const QVariant& value)
{
    // The shown key follows the stored one; it is never set apart from it.
    if (column == 1 && (role == Qt::DisplayRole || role == Qt::EditRole))
        return;
    if (column == 1 && role == Qt::UserRole) {
        // A stored key put in from outside the bindings is shown as its text says.
        key = KeyCombination();
        shownCurrent = false;
    }
    QTreeWidgetItem::setData(column, role, value);
}

QString BindingRow::shownKey(const QString& key)
{
    const QString shown =
        QKeySequence::fromString(key, QKeySequence::NativeText).toString(QKeySequence::NativeText);
    return shown.isEmpty() ? key : shown;
}

void BindingRow::showKey(QTreeWidgetItem* row, const QString& key)
{
    if (!row)
        return;
    row->setData(1, Qt::UserRole, key);
    row->setText(1, shownKey(key));
}
