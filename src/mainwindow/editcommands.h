#pragma once

#include "hotkeysmodel.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>

class BindingsDocument;

// The one way to make an edit: each is a step of the document's undo history that changes its
// bindings as a whole, named for the user (its undo text). The steps know nothing of the window,
// which follows the document's signal.
class EditCommands
{
    Q_DECLARE_TR_FUNCTIONS(EditCommands)

public:
    // `nameOf` says how a binding is called in the steps' texts (its action).
    EditCommands(BindingsDocument* document, std::function<QString(BindingId)> nameOf);
    Q_DISABLE_COPY(EditCommands)

    void giveKey(BindingId id, const KeyCombination& key);
    // The key moves from the row that holds it, which is left without one, to `id`.
    void moveKey(BindingId holder, BindingId id);
    void takeKey(BindingId id);
    BindingId newCommandRow(const QString& command);
    void changeCommand(BindingId id, const QString& command);
    BindingId duplicate(BindingId id);
    // False for a function's last row, which always stays.
    bool deleteRow(BindingId id);
    // Gives back the system keys that other rows hold.
    QStringList revertToSystem(BindingId id);

private:
    const HotkeysModel& current() const;

    BindingsDocument* document;
    std::function<QString(BindingId)> nameOf;
};
