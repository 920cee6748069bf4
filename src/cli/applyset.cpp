/*
 * Applies a JSON list of bindings to a hotkeys file in one locked write. applySetCommand reads the
 * list from a file or standard input, reports each item's problems, then locks and reads the
 * target through FileChange. It hands the list to ApplySet::run. Under --exclusive, run first
 * rebuilds the model from the system file and the list. It then plans every item's outcome and
 * records the plan in the JSON answer. It stops, writing nothing, on any refused item or any
 * unforced conflict, and only otherwise applies the list to the model and finishes the change.
 */
#include "applyset.h"

#include "bindinglist.h"
#include "filechange.h"
#include "hotkeysfile.h"
#include "hotkeysmodel.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QTextStream>

namespace {

// Exit statuses; Failed matches the 2 that FileChange itself returns on a failed write.
enum Status { Failed = 2, Conflicts = 3, UsageError = 64 };

using Item = BindingList::Item;
using State = BindingList::State;
using Outcome = BindingList::Outcome;

// The list applied to the locked file: over what it holds, or, with --exclusive, as the user's
// whole file over the system one. Every outcome is planned first, and told with --json.
class ApplySet
{
public:
    ApplySet(const CliOptions& options, FileChange& change, QTextStream& err)
        : options(options), change(change), err(err)
    {
    }

    int run(const QVector<Item>& items);

private:
    // Loads the given bytes into the change's model over the system bytes; false, with the reason
    // on err, when they have no [ShortCutKeys] section.
    bool reload(const QByteArray& bytes);
    // The outcomes, with what --exclusive needs no line for planned as the same.
    QVector<BindingList::Planned> planned(const QVector<Item>& items, const QVector<Item>& needed) const;
    // Each conflict in its words: the key taken, or a pair of items told at the second.
    QStringList conflictsOf(const QVector<Item>& items, const QVector<BindingList::Planned>& plan) const;

    const CliOptions& options;
    FileChange& change;
    QTextStream& err;
};

int ApplySet::run(const QVector<Item>& items)
{
    QVector<Item> toApply = items;
    if (options.exclusive) {
        if (!change.isUserFile()) {
            err << "zem-hotkeys: " << ZemHotkeys::tr("--exclusive is about the user's own file") << '\n';
            return UsageError;
        }
        // exclusiveFile builds the user's file from the system bytes and the list, and leaves in
        // toApply only the items that still need a line. The model is reloaded from it so that the
        // plan is made against that cut-down file.
        if (!reload(BindingList::exclusiveFile(change.bytes(), change.systemBytes(), items, &toApply)))
            return Failed;
    }
    // The plan is indexed like `items`, not like `toApply`, so each entry below pairs with its own
    // item.
    const QVector<BindingList::Planned> plan = planned(items, toApply);
    QJsonArray told;
    bool refused = false;
    for (int i = 0; i < items.size(); ++i) {
        const BindingList::Planned& p = plan.at(i);
        QJsonObject entry{{"key", items.at(i).typed},
                          {"target", items.at(i).target},
                          {"outcome", BindingList::outcomeName(p.outcome)}};
        if (p.outcome == Outcome::Replaces || p.outcome == Outcome::Conflict)
            entry.insert(QStringLiteral("holder"), p.holder);
        if (p.outcome == Outcome::Refused)
            entry.insert(QStringLiteral("reason"), p.reason);
        told << entry;
        refused = refused || p.outcome == Outcome::Refused;
    }
    change.addToJson(QStringLiteral("plan"), told);
    // Refusal comes before the conflict check; refuse still prints the plan with --json because
    // addToJson stored it in the answer.
    if (refused)
        return change.refuse(Failed);
    const QStringList conflicts = conflictsOf(items, plan);
    // With --force the conflicts are dropped and the keys are taken over by the apply below.
    if (!conflicts.isEmpty() && !options.force) {
        for (const QString& conflict : conflicts)
            err << "zem-hotkeys: " << conflict << '\n';
        err << "zem-hotkeys: " << ZemHotkeys::tr("nothing was written; --force takes the keys over") << '\n';
        return change.refuse(Conflicts);
    }
    // Only items that newly bind a key or take it from another binding can newly take it from
    // programs, so only they warn.
    for (int i = 0; i < items.size(); ++i) {
        const Outcome outcome = plan.at(i).outcome;
        if (items.at(i).state == State::Present && (outcome == Outcome::New || outcome == Outcome::Replaces))
            warnIfTakenFromPrograms(items.at(i).key, err);
    }
    // Under --exclusive only the items still needing a line are applied, the rest already being in
    // the reloaded model.
    BindingList::apply(change.model(), toApply, change.isUserFile(), change.systemBytes());
    return change.finishWithModel(ZemHotkeys::tr("the bindings of the list are applied"),
                                  ZemHotkeys::tr("every binding of the list is already there"));
}

QVector<BindingList::Planned> ApplySet::planned(const QVector<Item>& items, const QVector<Item>& needed) const
{
    QVector<BindingList::Planned> plan = BindingList::plan(change.model(), items);
    if (!options.exclusive)
        return plan;
    // Under --exclusive the file is already cut down to the system's lines and the list's: an
    // item that needs no line of its own is so there.
    QSet<QPair<QString, QString>> isNeeded;
    for (const Item& item : needed)
        isNeeded.insert(qMakePair(item.typed, item.target));
    // Example: items A and B with only A needed, and B planned New; B becomes Same. Refused and
    // Conflict outcomes are kept so they still stop the call.
    for (int i = 0; i < items.size(); ++i) {
        const Outcome outcome = plan.at(i).outcome;
        if (outcome != Outcome::Refused && outcome != Outcome::Conflict &&
            !isNeeded.contains(qMakePair(items.at(i).typed, items.at(i).target)))
            plan[i] = BindingList::Planned{Outcome::Same, QString(), 0, QString()};
    }
    return plan;
}

QStringList ApplySet::conflictsOf(const QVector<Item>& items, const QVector<BindingList::Planned>& plan) const
{
    QStringList conflicts;
    QSet<KeyCombination> told;
    for (int i = 0; i < items.size(); ++i) {
        const Item& item = items.at(i);
        // A key held by a binding that stays is reported whether or not it occurs twice in the
        // list.
        if (plan.at(i).outcome == Outcome::Replaces)
            conflicts << ZemHotkeys::tr("%1 is held by %2")
                             .arg(printableText(item.typed), printableText(plan.at(i).holder));
        if (plan.at(i).outcome != Outcome::Conflict)
            continue;
        // Only the second and later Conflict items of a key get a line, naming the plan's holder
        // and what this item wants: its target, or its state's name when it is not Present.
        if (told.contains(item.key)) {
            const QString wants =
                item.state == State::Present ? item.target : BindingList::stateName(item.state);
            conflicts << ZemHotkeys::tr("%1 is in the list twice, for %2 and %3")
                             .arg(printableText(item.typed), printableText(plan.at(i).holder),
                                  printableText(wants));
        }
        told.insert(item.key);
    }
    return conflicts;
}

bool ApplySet::reload(const QByteArray& bytes)
{
    HotkeysModel& model = change.model();
    // An empty result, as from exclusiveFile or a missing file, is loaded as the editor's empty
    // file instead.
    if (model.loadBytes(bytes.isEmpty() ? QByteArray(emptyHotkeysFile) : bytes, change.systemBytes(),
                        change.isUserFile()))
        return true;
    err << "zem-hotkeys: " << printableText(change.path()) << ": "
        << ZemHotkeys::tr("no [ShortCutKeys] section") << '\n';
    return false;
}

} // namespace

int applySetCommand(const CliOptions& options, QTextStream& in, QTextStream& out, QTextStream& err)
{
    // Exactly the command word and one file name, where "-" means standard input.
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
    QVector<Item> items;
    QString reason;
    if (!BindingList::fromJson(json, &items, &reason)) {
        err << "zem-hotkeys: " << printableText(name) << ": " << reason << '\n';
        return Failed;
    }
    bool refused = false;
    // Every problem of every item is told, numbered from 1, before any is acted on.
    for (int i = 0; i < items.size(); ++i) {
        for (const QString& problem : items.at(i).problems) {
            err << "zem-hotkeys: " << printableText(name) << ": " << ZemHotkeys::tr("item %1").arg(i + 1)
                << ": " << problem << '\n';
            refused = true;
        }
    }
    // Only --json has more to tell of a list that cannot be applied: every item's outcome.
    if (refused && !options.json)
        return Failed;
    // The file is locked only once the list has been read and parsed, so a list that cannot be
    // read never takes the lock.
    FileChange change(options, out, err);
    if (!change.lockAndRead())
        return Failed;
    return ApplySet(options, change, err).run(items);
}
