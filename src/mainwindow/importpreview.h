#pragma once

#include "bindinglist.h"

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// What an import would do, before anything changes: a line for each item of the list with its
// outcome and a check box (a conflicting or refused item unchecked, a refused one for good),
// and the counts. Of the items for one key at most one is checked.
class ImportPreview : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(ImportPreview)

public:
    // `nameOf` says what a target is called in the window (a function's action).
    ImportPreview(const QVector<BindingList::Item>& items, const QVector<BindingList::Planned>& planned,
                  const std::function<QString(const QString&)>& nameOf, QWidget* parent);

    // The items checked, in the list's order.
    QVector<BindingList::Item> chosen() const;
    // Whether a line checked would change the bindings (is not planned as the same).
    bool changesAnything() const;
    // Checks or unchecks the line of an item, as a click on its box does.
    void setChosen(int item, bool chosen);

private:
    void itemChanged(QTreeWidgetItem* line);
    void showCounts();

    QVector<BindingList::Item> items;
    QVector<BindingList::Planned> planned;
    QTreeWidget* lines;
    QLabel* counts;
    QPushButton* importButton;
};
