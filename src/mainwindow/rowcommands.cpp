#include "rowcommands.h"

#include "bindingtree.h"
#include "editcommands.h"
#include "selectcommanddialog.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QMessageBox>

namespace {

// The window's texts, in the window's translation context.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(KeysConfForm)
};

} // namespace

RowCommands::RowCommands(QWidget* questionParent, EditCommands* edits, const BindingTree* tree)
    : parent(questionParent), edits(edits), tree(tree)
{
}

void RowCommands::askNewCommand()
{
    SelectCommandDialog dialog(parent);
    if (dialog.exec() == QDialog::Accepted && !dialog.command().isEmpty())
        edits->newCommandRow(dialog.command());
}

void RowCommands::askEditCommand(BindingId id)
{
    SelectCommandDialog dialog(parent);
    const QString command = tree->actionText(id);
    dialog.setCommand(command);
    if (dialog.exec() != QDialog::Accepted || dialog.command().isEmpty() || dialog.command() == command)
        return;
    edits->changeCommand(id, dialog.command());
}

void RowCommands::cloneOf(BindingId id)
{
    edits->duplicate(id);
}

bool RowCommands::askDelete(BindingId id)
{
    if (QMessageBox::question(parent, Texts::tr("Delete"), Texts::tr("Are you sure to delete this action?"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return false;
    return edits->deleteRow(id);
}

void RowCommands::revertOf(BindingId id)
{
    const QStringList heldElsewhere = edits->revertToSystem(id);
    if (heldElsewhere.isEmpty())
        return;
    QStringList shown;
    for (const QString& key : heldElsewhere)
        shown << QKeySequence::fromString(key, QKeySequence::PortableText).toString(QKeySequence::NativeText);
    QMessageBox::information(parent, Texts::tr("Revert to System Binding"),
                             Texts::tr("%1 stays with the row that holds it now.", nullptr, shown.size())
                                 .arg(shown.join(QLatin1String(", "))),
                             QMessageBox::Ok);
}
