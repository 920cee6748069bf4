#include "editcommands.h"

#include "editedfile.h"
#include "modelcommand.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QUndoStack>

namespace {

// The steps' texts, in the window's translation context.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(KeysConfForm)
};

} // namespace

EditCommands::EditCommands(EditedFile* file, QUndoStack* stack, std::function<QString(BindingId)> nameOf)
    : file(file), stack(stack), nameOf(std::move(nameOf))
{
}

const HotkeysModel& EditCommands::current() const
{
    return file->model();
}

void EditCommands::pushStep(const QString& text, BindingId focus, const HotkeysModel& after)
{
    stack->push(new ModelCommand(file, text, current(), after, focus));
}

void EditCommands::giveKey(BindingId id, const KeyCombination& key)
{
    HotkeysModel after = current();
    after.setKey(id, key);
    pushStep(Texts::tr("Assign %1 to %2").arg(key.shown(), nameOf(id)), id, after);
}

void EditCommands::moveKey(BindingId holder, BindingId id)
{
    const Binding* held = current().find(holder);
    if (!held)
        return;
    HotkeysModel after = current();
    after.reassign(holder, id);
    pushStep(Texts::tr("Reassign %1 from %2 to %3").arg(held->key.shown(), nameOf(holder), nameOf(id)), id,
             after);
}

void EditCommands::takeKey(BindingId id)
{
    HotkeysModel after = current();
    after.clearKey(id);
    pushStep(Texts::tr("Clear the key of %1").arg(nameOf(id)), id, after);
}

BindingId EditCommands::newCommandRow(const QString& command)
{
    HotkeysModel after = current();
    const BindingId id = after.addCommand(command);
    pushStep(Texts::tr("Add command %1").arg(command), id, after);
    return id;
}

void EditCommands::changeCommand(BindingId id, const QString& command)
{
    HotkeysModel after = current();
    after.setCommand(id, command);
    pushStep(Texts::tr("Edit command %1").arg(command), id, after);
}

BindingId EditCommands::duplicate(BindingId id)
{
    HotkeysModel after = current();
    const BindingId copy = after.cloneRow(id);
    if (copy)
        pushStep(Texts::tr("Clone %1").arg(nameOf(id)), copy, after);
    return copy;
}

bool EditCommands::deleteRow(BindingId id)
{
    HotkeysModel after = current();
    if (!after.removeRow(id))
        return false;
    pushStep(Texts::tr("Delete %1").arg(nameOf(id)), id, after);
    return true;
}

QStringList EditCommands::revertToSystem(BindingId id)
{
    HotkeysModel after = current();
    BindingId focus = id;
    const QStringList heldElsewhere = after.revert(id, &focus);
    pushStep(Texts::tr("Revert %1 to the system binding").arg(nameOf(id)), focus, after);
    return heldElsewhere;
}
