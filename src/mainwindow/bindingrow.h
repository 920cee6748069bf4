#pragma once

#include "keycombination.h"

#include <QTreeWidgetItem>

#include <functional>

class QTreeWidget;
class QWidget;

// The tree widget as the window shows it: its columns, names and size policy, Shift+F10 for the
// row menu.
QTreeWidget* makeBindingsTreeWidget(QWidget* parent);
// The header's context menu shows or hides the function column.
void offerColumnChoice(QTreeWidget* tree);

// A binding's row. Its key column holds the stored key, and says it in the desktop's own words
// only when asked: the words cost more to make than the rest of the row, and most rows of a
// large file are never shown.
class BindingRow : public QTreeWidgetItem
{
public:
    // `problemText` says a row's findings, for its tool tip.
    BindingRow(const QStringList& columns, std::function<QString(const QTreeWidgetItem*)> problemText)
        : QTreeWidgetItem(columns), problemText(std::move(problemText))
    {
    }

    QVariant data(int column, int role) const override;
    // The binding's key: the stored key at Qt::UserRole, and what is shown, made from the key.
    void setKey(const KeyCombination& combination);
    void setData(int column, int role, const QVariant& value) override;

    // Read when the row is painted or asked for its tool tip: thousands of rows with findings
    // are marked without a change signal or a text each.
    int problems = 0;

    // A stored key in the desktop's own words, or, when Qt cannot read it, as it stands.
    static QString shownKey(const QString& key);
    // Puts a stored key into any row: at Qt::UserRole of the key column, and as its shown text.
    static void showKey(QTreeWidgetItem* row, const QString& key);

private:
    std::function<QString(const QTreeWidgetItem*)> problemText;
    KeyCombination key;
    mutable QString shown;
    mutable bool shownCurrent = false;
};
