#include "hotkeysreader.h"

#include "functioncatalogue.h"
#include "hotkeysentries.h"
#include "keyforms.h"

#include <algorithm>
#include <iterator>

namespace {

const QString disableValue = QStringLiteral("Disable");

std::shared_ptr<const EntryOrigin> originOf(const HotkeysEntries& file, const KeyEntry& entry,
                                            const QString& action, bool editedFile)
{
    auto origin = std::make_shared<EntryOrigin>();
    origin->rawValue = entry.value;
    origin->readAction = action;
    origin->editedFile = editedFile;
    origin->keyless = entry.key.isPlaceholder();
    if (entry.counting >= 0) {
        origin->lineNumber = file.lines().lines().at(entry.counting).number;
        if (editedFile)
            origin->line = entry.counting;
    }
    return origin;
}

} // namespace

HotkeysReader::HotkeysReader(HotkeysModel* into) : into(into) {}

bool HotkeysReader::merge(const QByteArray& bytes, const QByteArray& systemBytes, bool withSystem,
                          bool* systemFailed)
{
    auto mainFile = std::make_shared<HotkeysEntries>();
    auto systemFile = std::make_shared<HotkeysEntries>();
    if (!mainFile->scanBytes(bytes))
        return false;
    if (withSystem && !systemFile->scanBytes(systemBytes)) {
        if (systemFailed)
            *systemFailed = true;
        return false;
    }
    // Row ids go on from the model's, so that no id of an undo step is met again.
    fresh.lastId = into->lastId;
    for (auto& rows : fresh.functionRows)
        rows.first().id = ++fresh.lastId;
    fresh.base = mainFile;
    if (withSystem)
        fresh.systemBase = systemFile;

    addEntries(*mainFile, BindingSource::User);
    if (withSystem)
        addEntries(*systemFile, BindingSource::System);
    // A function's further rows follow its first row, the one read last nearest to it.
    for (auto it = furtherRows.cbegin(); it != furtherRows.cend(); ++it)
        std::copy(it->crbegin(), it->crend(), std::back_inserter(fresh.functionRows[it.key()]));
    *into = std::move(fresh);
    return true;
}

void HotkeysReader::noteSystemBinding(const Binding& binding)
{
    fresh.systemKeys.insert(binding.key);
    if (binding.function >= 0)
        fresh.systemBindings[binding.function].append(binding);
    else if (!binding.command.startsWith(QLatin1String("ZEMWM_")))
        fresh.systemCommands.append(binding);
}

void HotkeysReader::addFunction(int function, const Binding& binding)
{
    Binding& first = fresh.functionRows[function].first();
    // The first row is taken by the first entry read, keyless or not.
    if (first.source == BindingSource::Unset) {
        const BindingId id = first.id;
        first = binding;
        first.id = id;
    } else {
        furtherRows[function].append(binding);
        furtherRows[function].last().id = ++fresh.lastId;
    }
}

void HotkeysReader::addEntries(const HotkeysEntries& file, BindingSource source)
{
    const bool edited = source == BindingSource::User;
    for (const KeyEntry& entry : file.entries()) {
        const QString value = unquoted(QString::fromLocal8Bit(entry.value));
        const bool isKey = entry.key.isKey();
        // The key in the spelling of its line that counts, which a write keeps.
        const QByteArray spelling =
            entry.counting >= 0 ? file.lines().lines().at(entry.counting).key : entry.key.file();
        const KeyCombination key =
            spelling == entry.key.file() ? entry.key : KeyCombination::fromFile(spelling);
        const int function = catalogueFunctionIndex(value);
        const Binding binding{0,   function, function < 0 ? value : QString(),
                              key, source,   originOf(file, entry, value, edited)};
        if (!edited && isKey && value != disableValue)
            noteSystemBinding(binding);
        if (!edited && isKey && value == disableValue)
            fresh.systemDisabled.insert(key, binding.origin);
        // Whoever bound the key first keeps it: the user's file before the system one.
        if (isKey && boundKeys.contains(key))
            continue;
        const bool unknownFunction = function < 0 && value.startsWith(QLatin1String("ZEMWM_"));
        if (unknownFunction || (value == disableValue && !isKey)) {
            // A function of a newer window manager, or a disabled placeholder: not shown, and
            // never lost.
            if (edited)
                fresh.kept.append({key, binding.origin});
            continue;
        }
        if (function >= 0) {
            addFunction(function, binding);
        } else if (value == disableValue) {
            if (!disabledKeys.contains(key)) {
                disabledKeys.insert(key);
                fresh.disabled.append({key, binding.origin, source});
            }
        } else {
            fresh.commandRows.append(binding);
            fresh.commandRows.last().id = ++fresh.lastId;
        }
        if (isKey)
            boundKeys.insert(key);
    }
}
