#include "hotkeyswriter.h"

#include "hotkeysentries.h"
#include "hotkeysfile.h"
#include "keyforms.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>

namespace {

const QString disableValue = QStringLiteral("Disable");

// Why a value of the editor's making cannot stand in the file; empty when it can.
QString unwritableValue(const QByteArray& value)
{
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    if (value.contains('\n') || value.contains('\r') || value.contains('\0') ||
        (!value.isEmpty() && (isBlank(value.front()) || isBlank(value.back()))))
        return HotkeysWriter::tr("The action \"%1\" cannot be written to a hotkeys file")
            .arg(printableText(QString::fromLocal8Bit(value)));
    return QString();
}

QString unwritableKey(const QByteArray& key)
{
    return HotkeysWriter::tr("The key \"%1\" cannot be written to a hotkeys file")
        .arg(printableText(QString::fromLocal8Bit(key)));
}

} // namespace

HotkeysWriter::HotkeysWriter(const HotkeysModel* model) : model(model) {}

void HotkeysWriter::assignPlaceholders(bool userFile)
{
    static const QRegularExpression placeholder(QStringLiteral("none([0-9]+)$"));
    QSet<int> inUse;
    const auto note = [&](const QByteArray& fileKey) {
        const QRegularExpressionMatch match = placeholder.match(QString::fromLatin1(foldedKey(fileKey)));
        if (match.hasMatch())
            inUse.insert(match.captured(1).toInt());
    };
    for (const Binding* row : model->rows())
        note(row->key.file());
    for (const HotkeysModel::Kept& entry : qAsConst(model->kept))
        note(entry.key.file());
    for (const KeyEntry& entry : model->base->entries())
        note(entry.key.file());

    int next = 0;
    for (const Binding& row : model->commandRows) {
        if (!row.key.isNull() || (userFile && row.source != BindingSource::User))
            continue;
        // A keyless command the system file gives, as it gives it, is the system's still (a
        // Clear Key on it changes nothing): a line of the user's would show it twice. One whose
        // system key was cleared needs the user's line, or the row goes with its key.
        const EntryOrigin* origin = row.origin.get();
        if (userFile && origin && !origin->editedFile && origin->keyless && origin->readAction == row.command)
            continue;
        while (inUse.contains(next))
            ++next;
        inUse.insert(next);
        given.insert(row.id, KeyCombination::placeholder(next));
    }
}

void HotkeysWriter::want(const KeyCombination& key, const WantedEntry& entry, bool replace)
{
    const auto it = wanted.find(key);
    if (it == wanted.end()) {
        order.append(key);
        wanted.insert(key, entry);
    } else if (replace) {
        // As the reader sets a value: the key keeps its place and takes the new value.
        it->value = entry.value;
        it->rank = entry.rank;
        it->keyProblem = entry.keyProblem;
        it->valueProblem = entry.valueProblem;
    }
}

WantedEntry HotkeysWriter::wantedOf(const Binding& row) const
{
    const int commandRank = HotkeysModel::functionNames().size();
    const QString action = row.isCommand() ? row.command : HotkeysModel::functionNames().at(row.function);
    const EntryOrigin* origin = row.origin.get();
    const KeyCombination key = keyOf(row);
    WantedEntry entry{key.file(), QByteArray(), row.isCommand() ? commandRank : row.function, QString(),
                      QString()};
    // An action nobody changed keeps the bytes it was written in.
    if (origin && action == origin->readAction) {
        entry.value = origin->rawValue;
    } else if (row.isCommand()) {
        entry.value = '"' + row.command.toLocal8Bit() + '"';
        entry.valueProblem = commandProblem(row.command);
    } else {
        entry.value = action.toLocal8Bit();
    }
    if (entry.valueProblem.isEmpty())
        entry.valueProblem = unwritableValue(entry.value);
    if (origin && origin->editedFile)
        entry.fromLine = origin->line;
    // A recorded key the key server cannot name would read back as another key.
    if (!isWritableFileKey(key.file()) ||
        (key.isRecorded() && key.isKey() && !readsBackAsWritten(key.stored())))
        entry.keyProblem = unwritableKey(key.file());
    return entry;
}

bool HotkeysWriter::write(bool userFile, QByteArray* bytes, QString* reason)
{
    assignPlaceholders(userFile);
    for (const Binding* row : model->rows()) {
        if ((!userFile || row->source == BindingSource::User) && !keyOf(*row).isNull())
            want(keyOf(*row), wantedOf(*row), true);
    }
    const int disabledRank = HotkeysModel::functionNames().size() + 1;
    for (const DisabledKey& key : qAsConst(model->disabled)) {
        if (userFile && key.source != BindingSource::User)
            continue;
        const EntryOrigin* origin = key.origin.get();
        WantedEntry entry{key.key.file(), "\"Disable\"", disabledRank, QString(), QString()};
        if (origin && origin->readAction == disableValue)
            entry.value = origin->rawValue;
        if (!isWritableFileKey(key.key.file()))
            entry.keyProblem = unwritableKey(key.key.file());
        want(key.key, entry, true);
    }
    // What was read but not shown stays, unless a shown binding took its key since.
    for (const HotkeysModel::Kept& entry : qAsConst(model->kept))
        want(entry.key, WantedEntry{entry.key.file(), entry.origin->rawValue, -1, QString(), QString()},
             false);
    return HotkeysPatch(*model->base, order, wanted).apply(bytes, reason);
}
