#pragma once

#include "bindinglist.h"

#include <QObject>

#include <functional>

class BindingsDocument;
class QWidget;

// Bringing bindings in and taking one's own out: lists in zem-hotkeys apply-set's form, another
// hotkeys file, and the user's file made what the system file gives. Each import and revert is
// one step of the undo history.
class ListCommands : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(ListCommands)

public:
    // `nameOf` says how a target is called in the window (a function's action).
    ListCommands(QWidget* questionParent, BindingsDocument* document,
                 std::function<QString(const QString&)> nameOf);

    // Asks which bindings (the user's changes, or all) and where, and writes them.
    void exportBindings();
    // Asks for a list or a hotkeys file, shows what it would do, and applies what is checked.
    void importBindings();
    // The bindings of the file `path` (a list, or a hotkeys file) previewed and imported;
    // false when it cannot be read, having said why.
    bool importFrom(const QString& path);
    // Every binding of the user's own file goes, as one step; comments and other sections stay.
    void revertAllToSystem();

signals:
    void told(const QString& message);

private:
    // The file's items, from a list or a hotkeys file; false, with the reason, when it is neither.
    static bool readItems(const QString& path, QVector<BindingList::Item>* items, QString* reason);

    QWidget* parentWidget;
    BindingsDocument* document;
    std::function<QString(const QString&)> nameOf;
};
