// The commands on one row and what they ask, as edits of the document.
#include "rowcommands.h"

#include "bindingsdocument.h"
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

// Inside the initialiser list, nameOf names the parameter. The member takes a copy first, and then
// the parameter is moved into EditCommands. This works only because nameOf is declared before
// edits; otherwise the member would receive a moved-from function.
RowCommands::RowCommands(QWidget* questionParent, BindingsDocument* document,
                         std::function<QString(BindingId)> nameOf)
    : parent(questionParent), document(document), nameOf(nameOf),
      edits(std::make_unique<EditCommands>(document, std::move(nameOf)))
{
}

// Defined here, where EditCommands is a complete type, so the unique_ptr can delete it.
RowCommands::~RowCommands() = default;

void RowCommands::newCommand()
{
    SelectCommandDialog dialog(parent);
    // A cancelled dialog or an empty command line adds no row and no undo step.
    if (dialog.exec() == QDialog::Accepted && !dialog.command().isEmpty())
        edits->newCommandRow(dialog.command());
}

void RowCommands::editCommand(BindingId id)
{
    const Binding* binding = document->bindings().find(id);
    if (!binding || !binding->isCommand())
        return;
    SelectCommandDialog dialog(parent);
    const QString command = nameOf(id);
    dialog.setCommand(command);
    // An unchanged command line makes no edit, so the undo history gains no empty step.
    if (dialog.exec() != QDialog::Accepted || dialog.command().isEmpty() || dialog.command() == command)
        return;
    edits->changeCommand(id, dialog.command());
}

void RowCommands::cloneRow(BindingId id)
{
    if (id)
        edits->duplicate(id);
}

bool RowCommands::deleteRow(BindingId id)
{
    if (!id)
        return false;
    // No is the default button, so pressing Enter on the question keeps the row. After Yes,
    // EditCommands decides the result.
    if (QMessageBox::question(parent, Texts::tr("Delete"), Texts::tr("Are you sure to delete this action?"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return false;
    return edits->deleteRow(id);
}

bool RowCommands::mayRevert(BindingId id) const
{
    const EditedFile* file = document->file();
    // A revert needs three things: a merged file, the window still on that file's own path (not a
    // Save As target), and the model's canRevert for this binding.
    return file->isMerged() && document->currentPath() == file->path() && document->bindings().canRevert(id);
}

void RowCommands::revert(BindingId id)
{
    if (!mayRevert(id))
        return;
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
