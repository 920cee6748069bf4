#pragma once

#include "hotkeysmodel.h"

#include <QString>

#include <functional>
#include <memory>

class BindingsDocument;
class EditCommands;
class QWidget;

// The commands on one row, with what they ask: a new command entry, its command line edited, a
// row cloned or deleted, a function or command reverted to what the system file gives. Each is
// an edit of the document, as one step to undo.
class RowCommands
{
public:
    // `nameOf` says how a binding is called in the steps' texts and the questions.
    RowCommands(QWidget* questionParent, BindingsDocument* document,
                std::function<QString(BindingId)> nameOf);
    ~RowCommands();
    Q_DISABLE_COPY(RowCommands)

    // A row without a binding (0: a group row, or none) is left alone; only a command's command
    // line can be edited.
    void newCommand();
    void editCommand(BindingId id);
    void cloneRow(BindingId id);
    // False when the user kept the row, or when it is a function's last row, which always stays.
    bool deleteRow(BindingId id);
    // Only the user's own file stands over the system file, whose bindings a revert gives back.
    bool mayRevert(BindingId id) const;
    // Tells which of the system keys stay with the rows that hold them now.
    void revert(BindingId id);

private:
    QWidget* parent;
    BindingsDocument* document;
    std::function<QString(BindingId)> nameOf;
    std::unique_ptr<EditCommands> edits;
};
