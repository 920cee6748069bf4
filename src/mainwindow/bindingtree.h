#pragma once

#include "hotkeysmodel.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

class QTreeWidget;
class ZemKeymap;
class QTreeWidgetItem;
class QWidget;

// Projects the bindings of a HotkeysModel into the window's tree: group rows and function rows
// in catalogue order, the command group row last with the command rows below it. It is the
// only code that writes tree items; everything else changes the model and asks it to follow.
// It shows the rows a filter matches, and keeps the place of the current row across a reload.
class BindingTree : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(BindingTree)

public:
    BindingTree(QTreeWidget* tree, const HotkeysModel* model);

    void setSourceTexts(const QString& user, const QString& system);
    // Empties the tree and builds it anew from the catalogue and the model.
    void rebuild();
    QTreeWidgetItem* commandGroup() const { return commandGroupRow; }

    // 0 for group rows and rows the tree does not know.
    BindingId bindingAt(const QTreeWidgetItem* row) const { return idByRow.value(row, 0); }
    // What a row is, for the row commands it offers.
    enum class RowKind { None, CommandGroup, Command, Function, FunctionOfSeveralRows };
    RowKind kindOf(const QTreeWidgetItem* row) const;
    // The row the row commands act on: the first selected row, else the current one.
    QTreeWidgetItem* targetRow() const;
    QTreeWidgetItem* rowOf(BindingId id) const { return rowById.value(id, nullptr); }

    // The current row's place among the rows of its function or command line is kept, and after
    // the next rebuild the row at that place among the bindings read anew is current again.
    void keepPlace();

    // What a binding's row says in its first column: the function's description, or the
    // command line.
    QString actionText(BindingId id) const;
    // A function's description, by its index in the catalogue.
    QString functionText(int function) const { return functionTexts.value(function); }
    // The row shows the binding as the model now has it.
    void refresh(BindingId id);
    // A row for a binding the model has just gained, in the model's place for it.
    QTreeWidgetItem* addRowOf(BindingId id);
    // Deletes the row of a binding the model has just lost.
    void dropRowOf(BindingId id);
    // Makes the rows what the model now holds, touching only the rows that differ from the
    // state before.
    void follow(const HotkeysModel& before);

    // Every binding row with what a filter looks at, made anew after the tree changed.
    struct SearchRow
    {
        QTreeWidgetItem* row;
        QString text;
        KeyCombination key;
        BindingId id;
        bool user; // the user's file binds it
    };
    // Rows with findings show a warning sign in their first column, whose tool tip tells them:
    // `problems` holds the flags of each of the model's rows, in the model's order.
    void showProblems(const QVector<int>& problems);
    static bool hasProblems(const QTreeWidgetItem* row);
    bool hasProblemsOf(BindingId id) const { return rowOf(id) && hasProblems(rowOf(id)); }
    // The findings of a row, as its tool tip tells them; with the display's keymap, once read.
    QString problemText(const QTreeWidgetItem* row) const;
    void setKeymap(const ZemKeymap* keymap) { this->keymap = keymap; }
    const QVector<SearchRow>& searchRows();

    // Shows the rows the filter text matches; a row that stops matching through an edit stays
    // until the text changes or a file is loaded.
    void applyFilter(const QString& text);
    // Whether the binding's row is shown, its group's too.
    bool isShown(BindingId id) const;
    // Selects and shows the binding's row.
    void select(BindingId id);
    // The first binding row shown becomes current, with the focus; false when no row shows.
    bool focusFirstRow();

signals:
    // The tree was built anew; its command group row is another.
    void rebuilt();
    // The rows shown changed: `shown` of `total` binding rows, while a filter is active.
    void filtered(int shown, int total, bool filtering);
    // The selected row was hidden, and is no longer selected.
    void selectionHidden();

private:
    // Where a row stands among the rows of its function or command line, so that it can be found
    // again among the bindings read anew.
    struct Place
    {
        int function = -1;
        QString command;
        int index = -1;
    };
    Place placeOfRow(const QTreeWidgetItem* row) const;
    QTreeWidgetItem* rowAtPlace(const Place& place) const;

    QTreeWidgetItem* makeRow(const Binding& binding);
    QStringList columnsOf(const Binding& binding) const;
    // Where a new row of the binding goes under its parent: after the row of the binding before
    // it, or of the last binding of an earlier function of the same group.
    int placeOf(const Binding& binding, QTreeWidgetItem* parent) const;
    void show(QTreeWidgetItem* row, const Binding& binding);

    QTreeWidget* tree;
    const HotkeysModel* model;
    QString userText;
    QString systemText;
    QTreeWidgetItem* commandGroupRow = nullptr;
    QVector<QTreeWidgetItem*> groupOfFunction;
    QVector<QString> functionTexts;
    QVector<BindingId> namesakesOf(const Place& place) const;

    const ZemKeymap* keymap = nullptr;
    QHash<const QTreeWidgetItem*, BindingId> idByRow;
    QHash<BindingId, QTreeWidgetItem*> rowById;
    QVector<SearchRow> searched;
    bool searchedCurrent = false;
    Place kept;
    // The filter's: whether one is active, and which groups the user had open before it.
    bool filtering = false;
    QList<bool> expandedBefore;
};
