#pragma once

#include "hotkeysmodel.h"

class BindingTree;
class EditCommands;
class QWidget;

// The commands on one row, with what they ask: a new command entry, its command line edited,
// a row cloned or deleted, a function reverted to the system file's bindings. The edits go
// through EditCommands; the window follows the edited file as for any other edit.
class RowCommands
{
public:
    RowCommands(QWidget* questionParent, EditCommands* edits, const BindingTree* tree);
    Q_DISABLE_COPY(RowCommands)

    void askNewCommand();
    void askEditCommand(BindingId id);
    void cloneOf(BindingId id);
    // False when the user kept the row, or when it is a function's last row, which always stays.
    bool askDelete(BindingId id);
    // Tells which of the system keys stay with the rows that hold them now.
    void revertOf(BindingId id);

private:
    QWidget* parent;
    EditCommands* edits;
    const BindingTree* tree;
};
