#include "applyset.h"

#include "entryremoval.h"
#include "filechange.h"
#include "functioncatalogue.h"
#include "hotkeyscheck.h"
#include "hotkeysfile.h"
#include "hotkeyslines.h"
#include "hotkeysmodel.h"
#include "keyforms.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

namespace {

enum Status { Failed = 2, Conflicts = 3, UsageError = 64 };

enum class State { Present, Absent, Reset, Disabled };

struct Item
{
    QString typed; // the key as the list gives it
    KeyCombination key;
    QString target;
    State state = State::Present;
};

// Whether the bytes are UTF-8 throughout: JSON is, and a list that is not would have its
// commands' bytes replaced silently.
bool isUtf8(const QByteArray& bytes)
{
    return QString::fromUtf8(bytes).toUtf8() == bytes;
}

// What is wrong with one item of the list, each problem in its words; the item as read.
QStringList readItem(const QJsonValue& value, Item* item)
{
    static const QHash<QString, State> states{{"present", State::Present},
                                              {"absent", State::Absent},
                                              {"reset", State::Reset},
                                              {"disabled", State::Disabled}};
    if (!value.isObject())
        return {ZemHotkeys::tr("is no object of key, target and state")};
    const QJsonObject object = value.toObject();
    QStringList problems;
    for (const QString& field : object.keys()) {
        if (field != QLatin1String("key") && field != QLatin1String("target") &&
            field != QLatin1String("state"))
            problems << ZemHotkeys::tr("unknown field \"%1\"").arg(printableText(field));
    }
    const QJsonValue key = object.value(QLatin1String("key"));
    const QJsonValue target = object.value(QLatin1String("target"));
    const QJsonValue state = object.value(QLatin1String("state"));
    item->typed = key.toString();
    item->key = KeyCombination::fromTyped(item->typed);
    item->target = target.toString();
    item->state = states.value(state.toString(), State::Present);
    if (!key.isString())
        problems << ZemHotkeys::tr("the key must be a string");
    else if (item->key.isNull())
        problems << ZemHotkeys::tr("cannot read the key \"%1\"").arg(printableText(item->typed));
    if (!target.isUndefined() && !target.isString())
        problems << ZemHotkeys::tr("the target must be a string");
    // A state is one of four words; anything else (a misspelt one, null, false) is no default.
    if (!state.isUndefined() && !states.contains(state.toString()))
        problems << (state.isString()
                         ? ZemHotkeys::tr("unknown state \"%1\"").arg(printableText(state.toString()))
                         : ZemHotkeys::tr("the state must be present, absent, reset or disabled"));
    if (item->state == State::Present && problems.isEmpty()) {
        // The target as given: nothing is trimmed or folded, so what set refuses is refused.
        const QString problem = item->target.isEmpty() ? ZemHotkeys::tr("a present binding needs a target")
                                                       : targetProblem(item->target);
        if (!problem.isEmpty())
            problems << problem;
    }
    return problems;
}

// The list, or what is wrong with it: every problem, by item.
QVector<Item> readItems(const QByteArray& json, QStringList* problems)
{
    if (!isUtf8(json)) {
        *problems << ZemHotkeys::tr("the list is not UTF-8 text");
        return {};
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) {
        *problems << ZemHotkeys::tr("the list is no JSON: %1 at byte %2")
                         .arg(error.errorString())
                         .arg(error.offset);
        return {};
    }
    if (!document.isArray()) {
        *problems << ZemHotkeys::tr("the list is no JSON array of bindings");
        return {};
    }
    QVector<Item> items;
    const QJsonArray array = document.array();
    for (int i = 0; i < array.size(); ++i) {
        Item item;
        const QString where = ZemHotkeys::tr("item %1").arg(i + 1);
        for (const QString& problem : readItem(array.at(i), &item))
            *problems << where + QLatin1String(": ") + problem;
        items << item;
    }
    return items;
}

QString describe(const Binding& binding)
{
    return binding.isCommand() ? binding.command : HotkeysModel::functionNames().at(binding.function);
}

// Every row's key by its identity, once: looking each item up on its own would read every row
// each time.
QHash<KeyCombination, BindingId> holders(const HotkeysModel& model)
{
    QHash<KeyCombination, BindingId> found;
    for (const Binding* row : model.rows()) {
        if (row->hasKey())
            found.insert(row->key, row->id);
    }
    return found;
}

// What the entry of a present item is to say, as the file says it.
QByteArray valueOf(const Item& item)
{
    if (item.state != State::Present)
        return "Disable";
    return item.target.toLocal8Bit();
}

// Two items for one key: the later one stays (it wins with --force); each pair that disagrees
// is a conflict.
QStringList dropRepeats(QVector<Item>& items)
{
    QStringList conflicts;
    QHash<KeyCombination, int> seen;
    QVector<Item> kept;
    for (const Item& item : qAsConst(items)) {
        const int earlier = seen.value(item.key, -1);
        if (earlier < 0) {
            seen.insert(item.key, kept.size());
            kept << item;
            continue;
        }
        if (kept.at(earlier).state != item.state || kept.at(earlier).target != item.target)
            conflicts << ZemHotkeys::tr("%1 is in the list twice, for %2 and %3")
                             .arg(printableText(item.typed), printableText(kept.at(earlier).target),
                                  printableText(item.target));
        kept[earlier] = item;
    }
    items = kept;
    return conflicts;
}

// The items that need a line of the user's over the system file, and the value each line says
// (by key identity): the system file gives the rest already.
QVector<Item> neededOverSystem(const QVector<Item>& items, const QByteArray& systemBytes,
                               QHash<KeyCombination, QByteArray>* wanted)
{
    HotkeysModel system;
    system.loadBytes(emptyHotkeysFile, systemBytes, true);
    const QHash<KeyCombination, BindingId> systemHolders = holders(system);
    QVector<Item> needed;
    for (const Item& item : items) {
        const Binding* given = system.find(systemHolders.value(item.key));
        const bool systemGivesIt = given && item.state == State::Present && describe(*given) == item.target;
        const bool needsLine = item.state == State::Disabled || (item.state == State::Absent && given) ||
                               (item.state == State::Present && !systemGivesIt);
        if (needsLine) {
            wanted->insert(item.key, valueOf(item));
            needed << item;
        }
    }
    return needed;
}

// The file's entries that the list wants as they are (of several lines for one key, the first
// that says it), and those of functions this program does not know; every other entry of
// [ShortCutKeys] goes.
QByteArray keepingOnly(const QByteArray& bytes, const QHash<KeyCombination, QByteArray>& wanted)
{
    const HotkeysLines lines(bytes);
    QByteArray result;
    QSet<KeyCombination> stayed;
    int from = 0;
    for (const HotkeysLine& line : lines.lines()) {
        if (line.kind != HotkeysLine::Entry || !lines.isHotkeysSection(line.section))
            continue;
        const KeyCombination identity = KeyCombination::fromFile(line.key);
        const QByteArray value = unquoted(line.value);
        if (value.startsWith("ZEMWM_") && catalogueFunctionIndex(QString::fromLatin1(value)) < 0)
            continue;
        if (wanted.value(identity) == value && !stayed.contains(identity)) {
            stayed.insert(identity);
            continue;
        }
        result += lines.span(from, line.start);
        from = line.end;
    }
    return result + bytes.mid(from);
}

// The list applied to the locked file: over what it holds, or, with --exclusive, as the user's
// whole file over the system one.
class ApplySet
{
public:
    ApplySet(const CliOptions& options, FileChange& change, QTextStream& err)
        : options(options), change(change), err(err)
    {
    }

    int run(QVector<Item> items);

private:
    int refuse();
    int merged(const QVector<Item>& items);
    int exclusive(const QVector<Item>& items);
    bool reload(const QByteArray& bytes);
    int applyToBindings(const QVector<Item>& items);
    void apply(const Item& item, const Binding* held);

    const CliOptions& options;
    FileChange& change;
    QTextStream& err;
    // Every conflict of the list, those within it and those with bindings that stay, told at once.
    QStringList conflicts;
};

int ApplySet::run(QVector<Item> items)
{
    conflicts = dropRepeats(items);
    return options.exclusive ? exclusive(items) : merged(items);
}

int ApplySet::refuse()
{
    for (const QString& conflict : conflicts)
        err << "zem-hotkeys: " << conflict << '\n';
    err << "zem-hotkeys: " << ZemHotkeys::tr("nothing was written; --force takes the keys over") << '\n';
    return Conflicts;
}

// The items over the file as it is: resets first, as lines, then the others on the bindings.
int ApplySet::merged(const QVector<Item>& items)
{
    QSet<KeyCombination> resets;
    for (const Item& item : items) {
        if (item.state == State::Reset)
            resets.insert(item.key);
    }
    if (!resets.isEmpty() && !reload(withoutEntriesOfKeys(change.bytes(), resets)))
        return Failed;
    return applyToBindings(items);
}

// The user's entries become those the items need over the system file: every entry the list
// does not want goes, those it wants and has stay where they are, and the missing ones are added.
int ApplySet::exclusive(const QVector<Item>& items)
{
    if (!change.isUserFile()) {
        err << "zem-hotkeys: " << ZemHotkeys::tr("--exclusive is about the user's own file") << '\n';
        return UsageError;
    }
    QHash<KeyCombination, QByteArray> wanted;
    const QVector<Item> needed = neededOverSystem(items, change.systemBytes(), &wanted);
    if (!reload(keepingOnly(change.bytes(), wanted)))
        return Failed;
    return applyToBindings(needed);
}

bool ApplySet::reload(const QByteArray& bytes)
{
    HotkeysModel& model = change.model();
    if (model.loadBytes(bytes.isEmpty() ? QByteArray(emptyHotkeysFile) : bytes, change.systemBytes(),
                        change.isUserFile()))
        return true;
    err << "zem-hotkeys: " << printableText(change.path()) << ": "
        << ZemHotkeys::tr("no [ShortCutKeys] section") << '\n';
    return false;
}

int ApplySet::applyToBindings(const QVector<Item>& items)
{
    HotkeysModel& model = change.model();
    const QHash<KeyCombination, BindingId> holder = holders(model);
    for (const Item& item : items) {
        const Binding* held = model.find(holder.value(item.key));
        if (item.state == State::Present && held && describe(*held) != item.target)
            conflicts << ZemHotkeys::tr("%1 is held by %2")
                             .arg(printableText(item.typed), printableText(describe(*held)));
    }
    if (!conflicts.isEmpty() && !options.force)
        return refuse();
    for (const Item& item : items) {
        const Binding* held = model.find(holder.value(item.key));
        if (item.state == State::Present && !(held && describe(*held) == item.target))
            warnIfTakenFromPrograms(item.key, err);
        apply(item, held);
    }
    return change.finishWithModel(ZemHotkeys::tr("the bindings of the list are applied"),
                                  ZemHotkeys::tr("every binding of the list is already there"));
}

// One item on the bindings; `held` is the row that holds its key, if any.
void ApplySet::apply(const Item& item, const Binding* held)
{
    HotkeysModel& model = change.model();
    const BindingId heldId = held ? held->id : 0;
    switch (item.state) {
    case State::Present:
        if (held && describe(*held) == item.target)
            break;
        if (held)
            model.takeKey(heldId);
        model.setKey(item.target.startsWith(QLatin1String("ZEMWM_")) ? model.rowForFunction(item.target)
                                                                     : model.addCommand(item.target),
                     item.key);
        break;
    case State::Absent:
    case State::Disabled:
        if (held && !model.removeRow(heldId))
            model.clearKey(heldId);
        if (item.state == State::Disabled)
            model.disableKey(item.key);
        break;
    case State::Reset:
        break;
    }
}

} // namespace

int applySetCommand(const CliOptions& options, QTextStream& in, QTextStream& out, QTextStream& err)
{
    if (options.words.size() != 2)
        return UsageError;
    const QString name = options.words.at(1);
    QByteArray json;
    if (name == QLatin1String("-")) {
        json = in.readAll().toUtf8();
    } else {
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly)) {
            err << "zem-hotkeys: " << printableText(name) << ": " << file.errorString() << '\n';
            return Failed;
        }
        json = file.readAll();
    }
    QStringList problems;
    const QVector<Item> items = readItems(json, &problems);
    if (!problems.isEmpty()) {
        for (const QString& problem : qAsConst(problems))
            err << "zem-hotkeys: " << printableText(name) << ": " << problem << '\n';
        return Failed;
    }
    FileChange change(options, out, err);
    if (!change.lockAndRead())
        return Failed;
    return ApplySet(options, change, err).run(items);
}
