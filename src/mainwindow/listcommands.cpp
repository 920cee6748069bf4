/*
 * Exports the bindings as a JSON list, imports such a list or another hotkeys file, and turns
 * every binding back to the system file. Export and import ask the user first and report through
 * told. Import and revert-all both build a changed copy of the document's model and hand it to
 * document->edit, so each becomes one undoable step that the window follows like any other edit.
 */
#include "listcommands.h"

#include "bindingsdocument.h"
#include "entryremoval.h"
#include "hotkeysfile.h"
#include "importpreview.h"
#include "safefile.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QJsonDocument>
#include <QMessageBox>
#include <QPushButton>

ListCommands::ListCommands(QWidget* questionParent, BindingsDocument* document,
                           std::function<QString(const QString&)> nameOf)
    : QObject(questionParent), parentWidget(questionParent), document(document), nameOf(std::move(nameOf))
{
}

void ListCommands::exportBindings()
{
    QMessageBox ask(QMessageBox::Question, tr("Export Bindings"),
                    tr("Export your changes against the system hotkeys file, or every binding?"),
                    QMessageBox::Cancel, parentWidget);
    QPushButton* changes = ask.addButton(tr("Your &Changes"), QMessageBox::AcceptRole);
    QPushButton* all = ask.addButton(tr("&All Bindings"), QMessageBox::AcceptRole);
    ask.setDefaultButton(changes);
    ask.exec();
    // Cancel, or closing the box, leaves neither button clicked, and nothing is asked or written
    // after that.
    if (ask.clickedButton() != changes && ask.clickedButton() != all)
        return;
    const QString path = QFileDialog::getSaveFileName(
        parentWidget, tr("Export Bindings"), QStringLiteral("bindings.json"), tr("Binding lists (*.json)"));
    if (path.isEmpty())
        return;
    // A model of the system file alone, with an empty user file over it, is what the user's
    // changes are measured against.
    HotkeysModel system;
    system.loadBytes(emptyHotkeysFile, document->bindings().systemBytes(), true);
    QStringList leftOut;
    int count = 0;
    // "All Bindings" exports every binding, and otherwise only those that differ from the system
    // model. leftOut gets what no list can name, and count gets how many were written.
    const QByteArray list =
        BindingList::exportList(document->bindings(), system, ask.clickedButton() == all, &leftOut, &count);
    QString reason;
    if (!writeFileSafely(path, list, &reason)) {
        QMessageBox::warning(parentWidget, tr("Export Bindings"),
                             tr("Can't write %1").arg(printableText(path)) + QLatin1Char('\n') + reason);
        return;
    }
    // %n takes its plural form from count, so one binding reads in the singular.
    QString said = tr("Exported %n bindings to %1", nullptr, count).arg(printableText(path));
    if (!leftOut.isEmpty())
        said += QLatin1Char(' ') + tr("(left out, as no list can name them: %1)")
                                       .arg(printableText(leftOut.join(QLatin1String(", "))));
    emit told(said);
}

void ListCommands::importBindings()
{
    const QString path = QFileDialog::getOpenFileName(parentWidget, tr("Import Bindings"), QString(),
                                                      tr("Binding lists (*.json);;Hotkeys files (*)"));
    if (!path.isEmpty())
        importFrom(path);
}

bool ListCommands::readItems(const QString& path, QVector<BindingList::Item>* items, QString* reason)
{
    QByteArray bytes;
    if (!readHotkeysFile(path, &bytes, reason))
        return false;
    QString notList;
    // notList keeps the reason JSON parsing failed, so that the final message can name it if the
    // hotkeys reading fails too.
    if (BindingList::fromJson(bytes, items, &notList))
        return true;
    // Not a list: another hotkeys file, taken as the list of its own entries.
    if (BindingList::fromHotkeysFile(bytes, items, reason))
        return true;
    *reason = tr("It is neither a list of bindings (%1) nor a hotkeys file.").arg(notList);
    return false;
}

bool ListCommands::importFrom(const QString& path)
{
    QVector<BindingList::Item> items;
    QString reason;
    if (!readItems(path, &items, &reason)) {
        QMessageBox::warning(parentWidget, tr("Import Bindings"),
                             tr("Can't import %1").arg(printableText(path)) + QLatin1Char('\n') + reason);
        return false;
    }
    const HotkeysModel& now = document->bindings();
    ImportPreview preview(items, BindingList::plan(now, items), nameOf, parentWidget);
    // A cancelled preview is not an error: the result is false only when the file cannot be read.
    if (preview.exec() != QDialog::Accepted)
        return true;
    if (!preview.changesAnything()) {
        emit told(tr("Nothing to import: every binding checked is already so"));
        return true;
    }
    const QVector<BindingList::Item> chosen = preview.chosen();
    // The chosen items are applied to a copy, so the document changes only through edit, as one
    // step.
    HotkeysModel after = now;
    BindingList::apply(after, chosen, document->file()->isMerged(), now.systemBytes());
    const QString name = QFileInfo(path).fileName();
    //: The undo step of an import: %n bindings checked, %1 the file's name.
    document->edit(tr("Import %n bindings from %1", nullptr, chosen.size()).arg(printableText(name)), after,
                   0);
    return true;
}

void ListCommands::revertAllToSystem()
{
    const HotkeysModel& now = document->bindings();
    QByteArray bytes;
    QString reason;
    // Only a merged file has a system file under it. When not merged, or when serializing fails,
    // nothing happens and nothing is said.
    if (!document->file()->isMerged() || !now.toBytes(true, &bytes, &reason))
        return;
    HotkeysModel after;
    // The user's serialized bytes go through withoutEntries and are loaded again over the system
    // bytes. If that load fails, the document is left as it was.
    if (!after.loadBytes(withoutEntries(bytes), document->bindings().systemBytes(), true))
        return;
    document->edit(tr("Revert All to System"), after, 0);
}
