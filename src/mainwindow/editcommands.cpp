/*
 * Turns each edit into one step of the document: a method copies the document's current bindings,
 * changes the copy through one HotkeysModel call, and hands the whole copy to the document's edit
 * with a text for the user and the binding to focus. `nameOf` names the binding in that text.
 */
#include "editcommands.h"

#include "bindingsdocument.h"

#include <QCoreApplication>

EditCommands::EditCommands(BindingsDocument* document, std::function<QString(BindingId)> nameOf)
    : document(document), nameOf(std::move(nameOf))
{
}

const HotkeysModel& EditCommands::current() const
{
    return document->bindings();
}

void EditCommands::giveKey(BindingId id, const KeyCombination& key)
{
    HotkeysModel after = current();
    after.setKey(id, key);
    document->edit(tr("Assign %1 to %2").arg(key.shown(), nameOf(id)), after, id);
}

void EditCommands::moveKey(BindingId holder, BindingId id)
{
    // The key's text for the step is read from the holder as it stands before the reassign; an
    // unknown holder makes no step.
    const Binding* held = current().find(holder);
    if (!held)
        return;
    HotkeysModel after = current();
    after.reassign(holder, id);
    document->edit(tr("Reassign %1 from %2 to %3").arg(held->key.shown(), nameOf(holder), nameOf(id)), after,
                   id);
}

void EditCommands::takeKey(BindingId id)
{
    HotkeysModel after = current();
    after.clearKey(id);
    document->edit(tr("Clear the key of %1").arg(nameOf(id)), after, id);
}

BindingId EditCommands::newCommandRow(const QString& command)
{
    HotkeysModel after = current();
    const BindingId id = after.addCommand(command);
    document->edit(tr("Add command %1").arg(command), after, id);
    return id;
}

void EditCommands::changeCommand(BindingId id, const QString& command)
{
    HotkeysModel after = current();
    after.setCommand(id, command);
    document->edit(tr("Edit command %1").arg(command), after, id);
}

BindingId EditCommands::duplicate(BindingId id)
{
    HotkeysModel after = current();
    const BindingId copy = after.cloneRow(id);
    // A zero id means nothing was cloned: no step is recorded, and the caller gets the zero back.
    if (copy)
        document->edit(tr("Clone %1").arg(nameOf(id)), after, copy);
    return copy;
}

bool EditCommands::deleteRow(BindingId id)
{
    HotkeysModel after = current();
    if (!after.removeRow(id))
        return false;
    document->edit(tr("Delete %1").arg(nameOf(id)), after, id);
    return true;
}

QStringList EditCommands::revertToSystem(BindingId id)
{
    HotkeysModel after = current();
    // revert may point the focus at another row; the step focuses whatever it leaves here, `id` by
    // default.
    BindingId focus = id;
    const QStringList heldElsewhere = after.revert(id, &focus);
    document->edit(tr("Revert %1 to the system binding").arg(nameOf(id)), after, focus);
    return heldElsewhere;
}
