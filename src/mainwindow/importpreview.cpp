/*
 * Shows an import before it happens. Each item of a binding list gets one line with its key, what
 * the target is now and the planned outcome. The item and plan vectors are read in parallel by
 * index, and each line stores its index so a change on the line can find its item again. Checking
 * a line unchecks every other line for the same key, and the counts label and the Import button
 * are refreshed after each change. chosen and changesAnything then read the check boxes in the
 * list's order.
 */
#include "importpreview.h"
#include "zemscreenfit.h"

#include "hotkeysfile.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

using Outcome = BindingList::Outcome;

// Keyless items show a placeholder. An item whose key is null shows its typed text through
// printableText; any other shows the parsed key.
QString keyText(const BindingList::Item& item)
{
    if (item.isKeyless())
        return ImportPreview::tr("(no key)");
    return item.key.isNull() ? printableText(item.typed) : item.key.shown();
}

// The switch has no default, so each listed outcome returns here, and Refused leaves it to build
// its text with the reason the plan gives.
QString outcomeText(const BindingList::Planned& planned, const std::function<QString(const QString&)>& nameOf)
{
    switch (planned.outcome) {
    case Outcome::New:
        // A new binding with a holder takes the key from that holder, named through nameOf.
        return planned.holder.isEmpty()
                   ? ImportPreview::tr("new")
                   //: An import frees a key: %1 is what it did.
                   : ImportPreview::tr("new, frees it from “%1”").arg(nameOf(planned.holder));
    case Outcome::Same:
        return ImportPreview::tr("same, already so");
    case Outcome::Replaces:
        return ImportPreview::tr("replaces “%1”").arg(nameOf(planned.holder));
    case Outcome::Conflict:
        return ImportPreview::tr("conflict: the list also gives this key to “%1”")
            .arg(nameOf(planned.holder));
    case Outcome::Refused:
        break;
    }
    return ImportPreview::tr("refused: %1").arg(planned.reason);
}

// Describes the line's Action column. Present names the target, and Reset drops out of the switch
// to the system-file wording.
QString stateText(const BindingList::Item& item, const std::function<QString(const QString&)>& nameOf)
{
    switch (item.state) {
    case BindingList::State::Present:
        return nameOf(item.target);
    case BindingList::State::Absent:
        return ImportPreview::tr("free");
    case BindingList::State::Disabled:
        return ImportPreview::tr("switched off");
    case BindingList::State::Reset:
        break;
    }
    return ImportPreview::tr("as the system file gives it");
}

} // namespace

// The items and the plans must line up one to one: line i shows items[i] with planned[i]. Both
// vectors are kept as copies for the dialog's lifetime.
ImportPreview::ImportPreview(const QVector<BindingList::Item>& items,
                             const QVector<BindingList::Planned>& planned,
                             const std::function<QString(const QString&)>& nameOf, QWidget* parent)
    : QDialog(parent), items(items), planned(planned), lines(new QTreeWidget(this)), counts(new QLabel(this))
{
    setObjectName(QStringLiteral("importPreview"));
    setWindowTitle(tr("Import Bindings"));
    lines->setObjectName(QStringLiteral("importLines"));
    lines->setAccessibleName(tr("Bindings to import"));
    lines->setRootIsDecorated(false);
    lines->setUniformRowHeights(true);
    lines->setHeaderLabels({tr("Key"), tr("Action"), tr("Outcome")});
    lines->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The lines are made first and added in one call instead of one by one.
    QList<QTreeWidgetItem*> made;
    made.reserve(items.size());
    for (int i = 0; i < items.size(); ++i) {
        auto* line = new QTreeWidgetItem(
            {keyText(items.at(i)), stateText(items.at(i), nameOf), outcomeText(planned.at(i), nameOf)});
        const Outcome outcome = planned.at(i).outcome;
        // Conflicts and refusals start unchecked. Every other outcome starts checked, so by
        // default the import does all that it can.
        line->setCheckState(0, outcome == Outcome::Conflict || outcome == Outcome::Refused ? Qt::Unchecked
                                                                                           : Qt::Checked);
        if (outcome == Outcome::Refused)
            line->setFlags(line->flags() & ~Qt::ItemIsUserCheckable & ~Qt::ItemIsEnabled);
        // The index in the lists is kept on the line, because itemChanged receives only the line.
        line->setData(0, Qt::UserRole, i);
        made << line;
    }
    lines->addTopLevelItems(made);
    // Connected after the lines exist, so the initial check states above do not trigger the
    // one-per-key rule or the counting.
    connect(lines, &QTreeWidget::itemChanged, this, &ImportPreview::itemChanged);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    importButton = buttons->addButton(tr("&Import"), QDialogButtonBox::AcceptRole);
    importButton->setObjectName(QStringLiteral("importButton"));
    importButton->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    counts->setObjectName(QStringLiteral("importCounts"));
    counts->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lines, 1);
    layout->addWidget(counts);
    layout->addWidget(buttons);
    showCounts();
    resizeWithinScreen(this, QSize(720, 420));
}

// Row i is items[i] because the rows are never reordered, which keeps the list's order.
QVector<BindingList::Item> ImportPreview::chosen() const
{
    QVector<BindingList::Item> checked;
    for (int i = 0; i < lines->topLevelItemCount(); ++i) {
        if (lines->topLevelItem(i)->checkState(0) == Qt::Checked)
            checked << items.at(i);
    }
    return checked;
}

bool ImportPreview::changesAnything() const
{
    for (int i = 0; i < lines->topLevelItemCount(); ++i) {
        // Lines planned as Same are ignored: checking them alone would leave the bindings as they
        // are.
        if (lines->topLevelItem(i)->checkState(0) == Qt::Checked && planned.at(i).outcome != Outcome::Same)
            return true;
    }
    return false;
}

void ImportPreview::setChosen(int item, bool chosen)
{
    // An index out of range gives a null line and is ignored, as is a refused line. The change is
    // not blocked, so itemChanged still applies the one-per-key rule.
    if (QTreeWidgetItem* line = lines->topLevelItem(item); line && (line->flags() & Qt::ItemIsUserCheckable))
        line->setCheckState(0, chosen ? Qt::Checked : Qt::Unchecked);
}

void ImportPreview::itemChanged(QTreeWidgetItem* line)
{
    // itemChanged also fires on edits other than the check box. Every such change simply recounts.
    const int index = line->data(0, Qt::UserRole).toInt();
    // Two lines cannot both give a key: the one checked last is the one that counts.
    if (line->checkState(0) == Qt::Checked && !items.at(index).isKeyless()) {
        const QSignalBlocker quiet(lines);
        for (int i = 0; i < items.size(); ++i) {
            if (i != index && !items.at(i).isKeyless() && items.at(i).key == items.at(index).key)
                lines->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
        }
    }
    showCounts();
}

void ImportPreview::showCounts()
{
    // One tally per outcome, indexed by the enum's integer value. These tallies are for the whole
    // plan, not for the checked lines.
    int of[5] = {};
    for (const BindingList::Planned& p : qAsConst(planned))
        ++of[int(p.outcome)];
    const int checked = chosen().size();
    //: The counts of an import's outcomes; %6 how many lines are checked.
    counts->setText(tr("New: %1 · Same: %2 · Replaces: %3 · Conflicts: %4 · Refused: %5 — %6 checked")
                        .arg(of[int(Outcome::New)])
                        .arg(of[int(Outcome::Same)])
                        .arg(of[int(Outcome::Replaces)])
                        .arg(of[int(Outcome::Conflict)])
                        .arg(of[int(Outcome::Refused)])
                        .arg(checked));
    // With nothing checked, Import would do nothing, so only Cancel stays available.
    importButton->setEnabled(checked > 0);
}
