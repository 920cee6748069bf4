// The bindings projected into the window's tree: built, followed after each edit, filtered.
#include "bindingtree.h"

#include "bindingrow.h"

#include "bindingfilter.h"
#include "functioncatalogue.h"
#include "hotkeyscheck.h"

#include <QCoreApplication>
#include <QSet>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>

BindingTree::BindingTree(QTreeWidget* tree, const HotkeysModel* model)
    : QObject(tree), tree(tree), model(model)
{
}

void BindingTree::setSourceTexts(const QString& user, const QString& system)
{
    userText = user;
    systemText = system;
}

void BindingTree::rebuild()
{
    const QVector<WmFunctionEntry> table = buildWmFunctionTable();

    // Emptying and filling the view paints it once, at the end.
    tree->setUpdatesEnabled(false);
    commandGroupRow = nullptr;
    searchedCurrent = false;
    idByRow.clear();
    rowById.clear();
    tree->clear();
    const int rows = model->rows().size();
    idByRow.reserve(rows);
    rowById.reserve(rows);
    groupOfFunction.clear();
    functionTexts.clear();

    QList<QTreeWidgetItem*> groups;
    QTreeWidgetItem* group = nullptr;
    for (const WmFunctionEntry& entry : table) {
        if (entry.code != 0 && entry.keyName) {
            // A function listed before any group has nowhere to go; the table never does that.
            if (!group)
                continue;
            const int function = functionTexts.size();
            functionTexts.append(entry.text);
            groupOfFunction.append(group);
            for (const Binding& binding : model->rowsOf(function))
                group->addChild(makeRow(binding));
        } else {
            group = new QTreeWidgetItem({entry.text, QString(), QString()});
            groups.append(group);
        }
    }
    //: The group row under which the user's command entries are listed.
    commandGroupRow = new QTreeWidgetItem(
        {QCoreApplication::translate("KeysConfForm", "Command Keybindings"), QString(), QString()});
    QList<QTreeWidgetItem*> commandRows;
    for (const Binding& binding : model->commands())
        commandRows.append(makeRow(binding));
    commandGroupRow->addChildren(commandRows);
    groups.append(commandGroupRow);
    // Handing the finished groups over at once spares the view one update per row.
    tree->addTopLevelItems(groups);
    if (QTreeWidgetItem* row = rowAtPlace(kept))
        tree->setCurrentItem(row);
    kept = Place();
    tree->setUpdatesEnabled(true);
    emit rebuilt();
    // What the filter looks at is made while the user has not begun to type, so that the first
    // keystroke does not wait for it.
    QTimer::singleShot(0, this, [this] { searchRows(); });
}

void BindingTree::keepPlace()
{
    kept = placeOfRow(tree->currentItem());
}

void BindingTree::applyFilter(const QString& text)
{
    const BindingFilter filter(text);
    const bool active = !filter.isBlank();
    // Nothing is hidden while there is no filter, so a new tree needs nothing then.
    if (!active && !filtering) {
        emit filtered(0, 0, false);
        return;
    }
    tree->setUpdatesEnabled(false);
    // The groups the user had open come back when the filter is emptied.
    if (active && !filtering) {
        expandedBefore.clear();
        for (int g = 0; g < tree->topLevelItemCount(); ++g)
            expandedBefore << tree->topLevelItem(g)->isExpanded();
    }
    int shown = 0;
    QHash<const QTreeWidgetItem*, bool> groupsShown;
    const QVector<SearchRow>& rows = searchRows();
    // Worked out only when asked for: it reads every row of both files' bindings.
    const QSet<BindingId> changed = filter.requiredFlags() & BindingFilter::Changed
                                        ? model->rowsDifferingFromSystem()
                                        : QSet<BindingId>();
    for (const SearchRow& row : rows) {
        const int flags = (hasProblems(row.row) ? BindingFilter::Problem : 0) |
                          (changed.contains(row.id) ? BindingFilter::Changed : 0) |
                          (row.user ? BindingFilter::User : 0);
        const bool match = filter.matches(row.text, row.key, flags);
        if (row.row->isHidden() == match)
            row.row->setHidden(!match);
        groupsShown[row.row->parent()] |= match;
        shown += match;
    }
    for (int g = 0; g < tree->topLevelItemCount(); ++g) {
        QTreeWidgetItem* group = tree->topLevelItem(g);
        const bool any = groupsShown.value(group);
        group->setHidden(active && !any);
        if (active)
            group->setExpanded(any);
        else if (filtering)
            group->setExpanded(expandedBefore.value(g));
    }
    filtering = active;
    tree->setUpdatesEnabled(true);
    // The key panel acts only on a row that is shown: a row the filter hides is let go.
    QTreeWidgetItem* current = tree->currentItem();
    if (current && (current->isHidden() || (current->parent() && current->parent()->isHidden()))) {
        tree->setCurrentItem(nullptr);
        tree->clearSelection();
        emit selectionHidden();
    }
    emit filtered(shown, rows.size(), active);
}

bool BindingTree::isShown(BindingId id) const
{
    const QTreeWidgetItem* row = rowOf(id);
    return row && !row->isHidden() && !(row->parent() && row->parent()->isHidden());
}

void BindingTree::select(BindingId id)
{
    QTreeWidgetItem* row = rowOf(id);
    if (!row)
        return;
    // Shown even where the filter hid it: the row an edit or a click is about.
    row->setHidden(false);
    row->parent()->setHidden(false);
    tree->scrollToItem(row);
    tree->setCurrentItem(row);
}

bool BindingTree::focusFirstRow()
{
    for (QTreeWidgetItemIterator it(tree, QTreeWidgetItemIterator::NotHidden); *it; ++it) {
        if (bindingAt(*it)) {
            tree->setCurrentItem(*it);
            tree->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return false;
}

QTreeWidgetItem* BindingTree::makeRow(const Binding& binding)
{
    // All columns at once: a new row is made often, and one by one its texts cost more.
    auto* row =
        new BindingRow(columnsOf(binding), [this](const QTreeWidgetItem* item) { return problemText(item); });
    row->setKey(binding.key);
    idByRow.insert(row, binding.id);
    rowById.insert(binding.id, row);
    searchedCurrent = false;
    return row;
}

QStringList BindingTree::columnsOf(const Binding& binding) const
{
    static const QString execCommand = QStringLiteral("ExecCommand");
    const QString source = binding.source == BindingSource::Unset    ? QString()
                           : binding.source == BindingSource::System ? systemText
                                                                     : userText;
    // The key column says the stored key itself (BindingRow).
    if (binding.isCommand())
        return {binding.command, QString(), execCommand, source};
    return {functionTexts.value(binding.function), QString(),
            HotkeysModel::functionNames().at(binding.function), source};
}

void BindingTree::show(QTreeWidgetItem* row, const Binding& binding)
{
    searchedCurrent = false;
    const QStringList columns = columnsOf(binding);
    for (int column = 0; column < columns.size(); ++column)
        row->setText(column, columns.at(column));
    static_cast<BindingRow*>(row)->setKey(binding.key);
}

QString BindingTree::actionText(BindingId id) const
{
    const Binding* binding = model->find(id);
    if (!binding)
        return QString();
    return binding->isCommand() ? binding->command : functionTexts.value(binding->function);
}

void BindingTree::refresh(BindingId id)
{
    const Binding* binding = model->find(id);
    QTreeWidgetItem* row = rowOf(id);
    if (binding && row)
        show(row, *binding);
}

QTreeWidgetItem* BindingTree::addRowOf(BindingId id)
{
    const Binding* binding = model->find(id);
    if (!binding || rowById.contains(id))
        return rowOf(id);
    QTreeWidgetItem* parent =
        binding->isCommand() ? commandGroupRow : groupOfFunction.value(binding->function);
    if (!parent)
        return nullptr;
    QTreeWidgetItem* row = makeRow(*binding);
    parent->insertChild(placeOf(*binding, parent), row);
    return row;
}

int BindingTree::placeOf(const Binding& binding, QTreeWidgetItem* parent) const
{
    const QVector<Binding>& siblings =
        binding.isCommand() ? model->commands() : model->rowsOf(binding.function);
    const auto at = std::find_if(siblings.cbegin(), siblings.cend(),
                                 [&](const Binding& b) { return b.id == binding.id; });
    for (auto it = at; it != siblings.cbegin();) {
        if (QTreeWidgetItem* before = rowOf((--it)->id))
            return parent->indexOfChild(before) + 1;
    }
    for (int function = binding.function - 1; function >= 0 && groupOfFunction.value(function) == parent;
         --function) {
        const QVector<Binding>& earlier = model->rowsOf(function);
        for (auto it = earlier.crbegin(); it != earlier.crend(); ++it) {
            if (QTreeWidgetItem* before = rowOf(it->id))
                return parent->indexOfChild(before) + 1;
        }
    }
    return 0;
}

void BindingTree::dropRowOf(BindingId id)
{
    searchedCurrent = false;
    QTreeWidgetItem* row = rowById.take(id);
    idByRow.remove(row);
    // The user stays where the row was, on its group, and the key panel hears of it.
    if (row && row == tree->currentItem() && row->parent()) {
        tree->setCurrentItem(row->parent());
        row->parent()->setSelected(true);
    }
    delete row;
}

void BindingTree::follow(const HotkeysModel& before)
{
    QHash<BindingId, const Binding*> previous;
    for (const Binding* old : before.rows())
        previous.insert(old->id, old);
    const QVector<const Binding*> now = model->rows();
    QSet<BindingId> present;
    for (const Binding* binding : now)
        present.insert(binding->id);
    for (auto it = previous.cbegin(); it != previous.cend(); ++it) {
        if (!present.contains(it.key()))
            dropRowOf(it.key());
    }
    for (const Binding* binding : now) {
        const Binding* was = previous.value(binding->id);
        if (!rowOf(binding->id))
            addRowOf(binding->id);
        else if (!was || was->key != binding->key || was->source != binding->source ||
                 was->command != binding->command)
            refresh(binding->id);
    }
    // The filter is not applied again (the row edited stays in sight), but its count says what
    // is shown now.
    if (filtering) {
        int shown = 0;
        for (QTreeWidgetItem* row : qAsConst(rowById))
            shown += !row->isHidden() && !row->parent()->isHidden();
        emit filtered(shown, rowById.size(), true);
    }
}

const QVector<BindingTree::SearchRow>& BindingTree::searchRows()
{
    if (searchedCurrent)
        return searched;
    searched.clear();
    // What a filter looks at comes from the bindings, not from what the rows show.
    for (const Binding* binding : model->rows()) {
        QTreeWidgetItem* row = rowOf(binding->id);
        if (!row)
            continue;
        const QString action =
            binding->isCommand() ? binding->command : functionTexts.value(binding->function);
        // A command has no function name to be found by.
        const QString function =
            binding->isCommand() ? QString() : HotkeysModel::functionNames().at(binding->function);
        searched.append({row, BindingFilter::searchText(action, function, binding->key.shown()), binding->key,
                         binding->id, binding->source == BindingSource::User});
    }
    searchedCurrent = true;
    return searched;
}

QVector<BindingId> BindingTree::namesakesOf(const Place& place) const
{
    QVector<BindingId> found;
    for (const Binding* binding : model->rows()) {
        if (binding->function == place.function && (place.function >= 0 || binding->command == place.command))
            found << binding->id;
    }
    return found;
}

BindingTree::RowKind BindingTree::kindOf(const QTreeWidgetItem* row) const
{
    const Binding* binding = model->find(bindingAt(row));
    if (row && row == commandGroupRow)
        return RowKind::CommandGroup;
    if (!binding)
        return RowKind::None;
    if (binding->isCommand())
        return RowKind::Command;
    return model->rowsOf(binding->function).size() >= 2 ? RowKind::FunctionOfSeveralRows : RowKind::Function;
}

QTreeWidgetItem* BindingTree::targetRow() const
{
    const QList<QTreeWidgetItem*> selected = tree->selectedItems();
    return selected.isEmpty() ? tree->currentItem() : selected.first();
}

BindingTree::Place BindingTree::placeOfRow(const QTreeWidgetItem* row) const
{
    const Binding* binding = model->find(bindingAt(row));
    if (!binding)
        return Place();
    Place place{binding->function, binding->command, -1};
    place.index = namesakesOf(place).indexOf(binding->id);
    return place;
}

QTreeWidgetItem* BindingTree::rowAtPlace(const Place& place) const
{
    if (place.index < 0)
        return nullptr;
    return rowOf(namesakesOf(place).value(place.index, 0));
}

void BindingTree::showProblems(const QVector<int>& problems)
{
    const QVector<const Binding*> bindings = model->rows();
    for (int i = 0; i < bindings.size() && i < problems.size(); ++i) {
        if (auto* row = static_cast<BindingRow*>(rowOf(bindings.at(i)->id)))
            row->problems = problems.at(i);
    }
    tree->viewport()->update();
}

bool BindingTree::hasProblems(const QTreeWidgetItem* row)
{
    return static_cast<const BindingRow*>(row)->problems != 0;
}

QString BindingTree::problemText(const QTreeWidgetItem* row) const
{
    const Binding* binding = model->find(bindingAt(row));
    QStringList texts;
    if (binding) {
        // Said as the command line says it, so that a screen reader tells how grave it is.
        for (const Finding& finding : checkBinding(*binding, keymap))
            texts << (finding.error ? tr("error: %1") : tr("warning: %1")).arg(finding.text);
    }
    return texts.join(QLatin1Char('\n'));
}
