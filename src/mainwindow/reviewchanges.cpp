/*
 * Builds a dialog that previews what Save would write. fill turns the document's bindings into the
 * bytes Save would produce and reads the bytes now on disk. It compares the two in two ways: the
 * key changes between the bindings on disk and the bindings now become one sentence per list row,
 * and a unified diff of the two byte arrays fills the hidden diff pane. diffText and sentences
 * read back what fill put into the two widgets.
 */
#include "reviewchanges.h"
#include "zemscreenfit.h"

#include "bindingchanges.h"
#include "bindingsdocument.h"
#include "functioncatalogue.h"
#include "hotkeysfile.h"
#include "unifieddiff.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

// Renders one action as the phrase a sentence embeds. A function shows its catalogue text at index
// action.function, and QStringList::value gives an empty text for an index outside the list.
QString actionText(const KeyAction& action, const QStringList& functionTexts)
{
    switch (action.kind) {
    case KeyAction::Free:
        return ReviewChanges::tr("free");
    case KeyAction::Off:
        return ReviewChanges::tr("switched off");
    case KeyAction::Function:
        //: What a key does: the window manager's function, in quotation marks.
        return ReviewChanges::tr("“%1”").arg(functionTexts.value(action.function));
    case KeyAction::Command:
        //: What a key does: the command line it runs.
        return ReviewChanges::tr("runs “%1”").arg(printableText(action.command));
    }
    return QString();
}

QString sentence(const KeyChange& change, const QStringList& functionTexts)
{
    // A null key marks a command entry without a key. If after is a command, the entry was added;
    // otherwise it was removed, and before still holds its command line. A keyed change reads, for
    // example, "key: now switched off (was free)".
    if (change.key.isNull())
        return change.after.kind == KeyAction::Command
                   ? ReviewChanges::tr("New command without a key: “%1”")
                         .arg(printableText(change.after.command))
                   : ReviewChanges::tr("Command without a key removed: “%1”")
                         .arg(printableText(change.before.command));
    //: %1 is a key, %2 what it does after the edits, %3 what it did before them.
    return ReviewChanges::tr("%1: now %2 (was %3)")
        .arg(change.key.shown(), actionText(change.after, functionTexts),
             actionText(change.before, functionTexts));
}

} // namespace

ReviewChanges::ReviewChanges(const BindingsDocument* document, QWidget* parent)
    : QDialog(parent), list(new QListWidget(this)), diff(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("reviewChanges"));
    setWindowTitle(tr("Review Changes"));
    list->setObjectName(QStringLiteral("reviewSentences"));
    list->setAccessibleName(tr("Changes"));
    list->setWordWrap(true);
    diff->setObjectName(QStringLiteral("reviewDiff"));
    diff->setAccessibleName(tr("Changes to the file"));
    diff->setReadOnly(true);
    diff->setLineWrapMode(QPlainTextEdit::NoWrap);
    diff->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    diff->hide();
    auto* toggle = new QCheckBox(tr("Show the changes to the &file"), this);
    toggle->setObjectName(QStringLiteral("reviewDiffToggle"));
    connect(toggle, &QCheckBox::toggled, diff, &QWidget::setVisible);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    auto* heading =
        new QLabel(tr("What Save would write to %1:").arg(printableText(document->currentPath())), this);
    heading->setWordWrap(true);
    layout->addWidget(heading);
    layout->addWidget(list, 1);
    layout->addWidget(toggle);
    layout->addWidget(diff, 2);
    layout->addWidget(buttons);
    fill(document);
    resizeWithinScreen(this, QSize(680, 460));
}

// Stops at the first failure, leaving a single explaining row and an empty diff: when the bindings
// cannot become bytes, or when an existing file cannot be read.
void ReviewChanges::fill(const BindingsDocument* document)
{
    const QString path = document->currentPath();
    const bool merged = EditedFile::mergesWithSystem(path);
    const HotkeysModel& now = document->bindings();
    QByteArray after;
    QString reason;
    if (!now.toBytes(merged, &after, &reason)) {
        list->addItem(tr("Save would fail: %1").arg(reason));
        return;
    }
    // What is on disk now is what Save would replace, whoever wrote it.
    QByteArray before;
    // A missing file leaves before empty, so the diff shows every line as added, with /dev/null as
    // its old side.
    const bool exists = QFileInfo::exists(path);
    if (exists && !readHotkeysFile(path, &before, &reason)) {
        list->addItem(tr("The file cannot be read: %1").arg(reason));
        return;
    }
    // The bindings as last read or written stand for the file, unless another program changed it.
    const HotkeysModel* known =
        path == document->file()->path() ? document->file()->bindingsOnDisk() : nullptr;
    HotkeysModel onDisk;
    const QByteArray system = merged ? now.systemBytes() : QByteArray();
    // Empty bytes are parsed as emptyHotkeysFile so that a missing file still loads, with the
    // system bytes under it for a merged file. If parsing fails, no key sentence is added.
    if (known || onDisk.loadBytes(before.isEmpty() ? QByteArray(emptyHotkeysFile) : before, system, merged)) {
        const QStringList functionTexts = catalogueFunctionTexts();
        for (const KeyChange& change : keyChanges(known ? *known : onDisk, now))
            list->addItem(sentence(change, functionTexts));
    }
    // Equal bytes are checked first. Otherwise, an empty list means the bytes differ while no
    // key's action does.
    if (before == after)
        list->addItem(tr("Save would write nothing: the file is as the window shows it."));
    else if (list->count() == 0)
        list->addItem(tr("No key changes what it does; Save would change how the file says it."));
    // The diff is built from raw bytes rather than bindings, so it shows textual changes that no
    // sentence names.
    diff->setPlainText(
        printableDiff(unifiedDiff(before, after, exists ? path : QStringLiteral("/dev/null"), path)));
}

QString ReviewChanges::diffText() const
{
    return diff->toPlainText();
}

QStringList ReviewChanges::sentences() const
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}
