/*
 * Lets the user pick which modifier sets of a keyboard sheet to draw, then writes the sheet.
 * exportKeyboardSheet builds the sheet from the bindings and keymap, runs SheetExportDialog to get
 * the sets, and asks for a path. It then forces a .pdf or .svg suffix, hands the path and sets to
 * sheet.write, and returns a status-bar message. The dialog keeps each set's number in
 * Qt::UserRole, where chosenSets reads it back.
 */
#include "sheetexport.h"

#include "keyboardsheet.h"
#include "zemmodifiers.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

SheetExportDialog::SheetExportDialog(const KeyboardSheet& sheet, const QString& layouts, QWidget* parent)
    : QDialog(parent), sets(new QListWidget(this))
{
    setObjectName(QStringLiteral("sheetExportDialog"));
    //: The title of the dialog before a keyboard sheet is written.
    setWindowTitle(tr("Export Keyboard Sheet"));
    auto* layout = new QVBoxLayout(this);
    auto* about = new QLabel(tr("Keyboard: %1").arg(layouts), this);
    layout->addWidget(about);
    //: Above the list of modifier sets, one keyboard drawn for each set chosen.
    auto* label = new QLabel(tr("Draw a keyboard for each of these modifier sets:"), this);
    label->setBuddy(sets);
    layout->addWidget(label);
    const QVector<int> bound = sheet.setsWithBindings();
    // One row for each value from 0 up to and including zemAllModifiers. Rows whose set has
    // bindings start checked.
    for (int set = 0; set <= zemAllModifiers; ++set) {
        auto* item = new QListWidgetItem(KeyboardSheet::setName(set), sets);
        item->setData(Qt::UserRole, set);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(bound.contains(set) ? Qt::Checked : Qt::Unchecked);
    }
    sets->setAccessibleName(label->text());
    layout->addWidget(sets, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    //: Goes on to choose where the sheet is written.
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Export..."));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Nothing chosen, nothing to draw.
    connect(sets, &QListWidget::itemChanged, this,
            [this, buttons] { buttons->button(QDialogButtonBox::Ok)->setEnabled(!chosenSets().isEmpty()); });
    // itemChanged fires only on later clicks, so the first state comes from the same rule here:
    // with no bound set, nothing starts checked and Ok starts disabled.
    buttons->button(QDialogButtonBox::Ok)->setEnabled(!bound.isEmpty());
    layout->addWidget(buttons);
}

QVector<int> SheetExportDialog::chosenSets() const
{
    // Set numbers come back in row order, which is ascending because the rows were added from 0
    // upward.
    QVector<int> chosen;
    for (int i = 0; i < sets->count(); ++i) {
        if (sets->item(i)->checkState() == Qt::Checked)
            chosen << sets->item(i)->data(Qt::UserRole).toInt();
    }
    return chosen;
}

QString exportKeyboardSheet(QWidget* parent, const HotkeysModel& bindings, const ZemKeymap& keymap,
                            const QString& fileName)
{
    const KeyboardSheet sheet(bindings, keymap, fileName);
    SheetExportDialog dialog(sheet, keymap.groupNames().join(QLatin1String(", ")), parent);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    // The suggestion is the edited file's base name with .pdf in the home directory; for example,
    // "keys.conf" becomes "~/keys.pdf".
    const QString suggested =
        QDir::home().filePath(QFileInfo(fileName).completeBaseName() + QLatin1String(".pdf"));
    QString path = QFileDialog::getSaveFileName(parent, SheetExportDialog::tr("Export Keyboard Sheet"),
                                                suggested, SheetExportDialog::tr("PDF (*.pdf);;SVG (*.svg)"));
    if (path.isEmpty())
        return QString();
    // A name without .svg or .pdf is a PDF, as the dialog suggests.
    const QString suffix = QFileInfo(path).suffix().toLower();
    // The suffix is lowercased before comparing, so "sheet.SVG" stays as it is, while "sheet.png"
    // becomes "sheet.png.pdf".
    if (suffix != QLatin1String("svg") && suffix != QLatin1String("pdf"))
        path += QLatin1String(".pdf");
    QString reason;
    // On failure the reason is shown in a box and the caller still gets a message. An empty return
    // is left to mean that the user cancelled.
    if (!sheet.write(path, dialog.chosenSets(), &reason)) {
        QMessageBox::warning(
            parent, SheetExportDialog::tr("Export Keyboard Sheet"),
            SheetExportDialog::tr("The sheet could not be written to %1:\n%2").arg(path, reason));
        return SheetExportDialog::tr("The keyboard sheet was not written");
    }
    return SheetExportDialog::tr("Keyboard sheet written to %1").arg(QFileInfo(path).fileName());
}
