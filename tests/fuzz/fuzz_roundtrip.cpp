// The file stays the user's. For any file the reader accepts: written back without an edit it is
// the input, byte for byte; an edit changes only the lines of its own key, and its undoing gives
// the input again; what is written reads back as the bindings that were saved. An input with a
// record separator (0x1e) is a user's file and the system file it is merged with: the user's file
// comes back byte for byte after no edit, after an edit undone, and after a free key is set and
// unset, whatever the system file holds (its Disable lines are never copied in); and the user's
// changes, exported as a list and applied with --exclusive to an account without a file, give
// that account the same bindings.
#include "bindinglist.h"
#include "hotkeysentries.h"
#include "hotkeysfile.h"
#include "hotkeysmodel.h"
#include "keyforms.h"

#include <QCryptographicHash>
#include <QJsonDocument>

#include <cstdlib>

namespace {

QStringList listing(const HotkeysModel& model)
{
    QStringList rows;
    for (const Binding* row : model.rows()) {
        if (row->isCommand() || row->hasKey())
            rows << QString::number(row->function) + QLatin1Char('|') + row->command + QLatin1Char('|') +
                        (row->hasKey() ? QString::number(qHash(row->key)) : QString());
    }
    // Reading orders commands by their keys; what counts is which rows there are.
    rows += model.disabledKeys();
    rows.sort();
    return rows;
}

QByteArray written(HotkeysModel& model, bool merged = false)
{
    QByteArray bytes;
    QString reason;
    Placeholders placeholders;
    if (!model.toBytes(merged, &bytes, &reason, &placeholders))
        std::abort(); // every edit below can be written
    // As the editor does: the rows keep the keys they were written under.
    model.givePlaceholders(placeholders);
    return bytes;
}

// The bytes without the [ShortCutKeys] lines of the keys named.
QByteArray without(const QByteArray& bytes, const QVector<KeyCombination>& keys)
{
    const HotkeysLines lines(bytes);
    QByteArray rest = bytes;
    for (int i = lines.lines().size() - 1; i >= 0; --i) {
        const HotkeysLine& line = lines.lines().at(i);
        if (line.kind == HotkeysLine::Entry && lines.isHotkeysSection(line.section) &&
            keys.contains(KeyCombination::fromFile(line.key)))
            rest.remove(line.start, line.end - line.start);
    }
    return rest;
}

// The edit of a row changed no line but those of its key before and after, a keyless command's
// placeholder included (a last line may have gained its line end, or, in a file that ends without
// one, given up its own as the file's last line), and the result reads back as what the model
// holds.
void checkEdit(const QByteArray& input, HotkeysModel& model, const KeyCombination& key, BindingId row,
               const QByteArray& output, const QByteArray& system = QByteArray())
{
    const Binding* edited = model.find(row);
    const QVector<KeyCombination> keys{key, edited ? edited->key : key};
    const QByteArray before = without(input, keys);
    const QByteArray after = without(output, keys);
    const auto withoutLastEnd = [](QByteArray bytes) {
        bytes.chop(bytes.endsWith("\r\n") ? 2 : bytes.endsWith('\n') || bytes.endsWith('\r') ? 1 : 0);
        return bytes;
    };
    const bool endless = !input.isEmpty() && !input.endsWith('\n') && !input.endsWith('\r');
    if (after != before && after != before + '\n' && !(endless && after == withoutLastEnd(before)))
        std::abort();
    HotkeysModel again;
    if (!again.loadBytes(output, system, !system.isNull()) || listing(again) != listing(model))
        std::abort();
}

// A free key set on a function's row, then taken away again: the file as it was.
void setAndUnset(const HotkeysModel& model, int function, const QByteArray& input, bool merged)
{
    const KeyCombination freeKey = KeyCombination::fromFile("Ctrl|Alt|Shift|Super|F35");
    if (model.holderOf(freeKey) || model.isDisabled(freeKey))
        return;
    HotkeysModel edited = model;
    const BindingId row = edited.rowForFunction(HotkeysModel::functionNames().at(function));
    edited.setKey(row, freeKey);
    written(edited, merged);
    if (!edited.removeRow(row))
        edited.clearKey(row);
    if (written(edited, merged) != input)
        std::abort();
}

// What each key does, whatever its spelling, and the commands without a key.
QStringList keyView(const HotkeysModel& model)
{
    QStringList view;
    for (const Binding* row : model.rows()) {
        if (row->hasKey())
            view << QString::number(qHash(row->key)) + QLatin1Char('=') + BindingList::targetOf(*row);
        else if (row->isCommand())
            view << QLatin1Char('=') + row->command;
    }
    for (const DisabledKey& off : model.disabledEntries())
        view << QString::number(qHash(off.key)) + QLatin1String("=off");
    view.sort();
    view.removeDuplicates();
    return view;
}

void checkExport(const HotkeysModel& read, const QByteArray& system)
{
    HotkeysModel systemAlone;
    if (!systemAlone.loadBytes(emptyHotkeysFile, system, true))
        return;
    QStringList leftOut;
    const QByteArray json = BindingList::exportList(read, systemAlone, false, &leftOut);
    if (!leftOut.isEmpty())
        return;
    QVector<BindingList::Item> items;
    QString reason;
    if (!BindingList::fromJson(json, &items, &reason))
        std::abort();
    // What no list can carry (a key without a keysym's name, a command with a control character)
    // is refused, as apply-set would refuse it.
    for (const BindingList::Item& item : qAsConst(items)) {
        if (!item.problems.isEmpty())
            return;
    }
    QVector<BindingList::Item> needed;
    HotkeysModel other;
    if (!other.loadBytes(BindingList::exclusiveFile(emptyHotkeysFile, system, items, &needed), system,
                         true)) {
        std::abort();
    }
    BindingList::apply(other, needed, true, system);
    HotkeysModel reread;
    if (!reread.loadBytes(written(other, true), system, true) || keyView(reread) != keyView(read)) {
        std::abort();
    }
}

void checkMerged(const QByteArray& user, const QByteArray& system, const QByteArray& digest)
{
    HotkeysModel model;
    if (!model.loadBytes(user, system, true))
        return;
    const HotkeysModel read = model;
    if (written(model, true) != user)
        std::abort();
    setAndUnset(read, int(uchar(digest.at(0))) % HotkeysModel::functionNames().size(), user, true);
    checkExport(read, system);

    // A row's key cleared, as a system key is switched off by a Disable line of the user's own;
    // then the state before it, as undo restores it.
    const QVector<const Binding*> rows = read.rows();
    const Binding* row = rows.at(int(uchar(digest.at(1))) % rows.size());
    const BindingId id = row->id;
    const KeyCombination key = row->key;
    HotkeysModel edited = read;
    edited.clearKey(id);
    QByteArray bytes;
    QString reason;
    Placeholders placeholders;
    // A key the file cannot hold is refused, not written.
    if (edited.toBytes(true, &bytes, &reason, &placeholders)) {
        edited.givePlaceholders(placeholders);
        checkEdit(user, edited, key, id, bytes, system);
    }
    HotkeysModel undone = read;
    if (written(undone, true) != user)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), int(size));
    if (input.contains('\0'))
        return 0; // refused before it is read
    const QByteArray digest = QCryptographicHash::hash(input, QCryptographicHash::Sha1);
    const int separator = input.indexOf('\x1e');
    if (separator >= 0) {
        checkMerged(input.left(separator), input.mid(separator + 1), digest);
        return 0;
    }
    HotkeysModel model;
    if (!model.loadBytes(input, QByteArray(), false))
        return 0;
    if (written(model) != input)
        std::abort();

    // Edits chosen by the input itself, each undone by its opposite.
    const int function = int(uchar(digest.at(0))) % HotkeysModel::functionNames().size();

    // A free key set, then unset.
    const KeyCombination freeKey = KeyCombination::fromFile("Ctrl|Alt|Shift|Super|F35");
    if (!model.holderOf(freeKey)) {
        HotkeysModel edited = model;
        const BindingId row = edited.rowForFunction(HotkeysModel::functionNames().at(function));
        edited.setKey(row, freeKey);
        checkEdit(input, edited, freeKey, row, written(edited));
    }
    setAndUnset(model, function, input, false);

    // A bound row's key cleared; a command changed, then changed back.
    QVector<const Binding*> bound;
    for (const Binding* row : model.rows()) {
        if (row->hasKey())
            bound << row;
    }
    if (!bound.isEmpty()) {
        const Binding* row = bound.at(int(uchar(digest.at(1))) % bound.size());
        HotkeysModel edited = model;
        edited.clearKey(row->id);
        checkEdit(input, edited, row->key, row->id, written(edited));
    }
    if (!model.commands().isEmpty()) {
        const Binding& row = model.commands().at(int(uchar(digest.at(2))) % model.commands().size());
        HotkeysModel edited = model;
        edited.setCommand(row.id, QStringLiteral("fuzz-command --changed"));
        checkEdit(input, edited, row.key, row.id, written(edited));
        edited.setCommand(row.id, row.command);
        if (written(edited) != input)
            std::abort();
    }
    return 0;
}
