/*
 * Cuts matching [ShortCutKeys] entries out of a hotkeys file's bytes, or lists the keys a file
 * binds to one function. The three removal functions differ only in the test they hand to
 * `without`, which copies all bytes between removed entry lines unchanged.
 */
#include "entryremoval.h"

#include "hotkeyslines.h"
#include "keyforms.h"

#include <functional>

namespace {

using EntryTest = std::function<bool(const HotkeysLine&)>;

QByteArray without(const QByteArray& bytes, const EntryTest& removed)
{
    const HotkeysLines lines(bytes);
    QByteArray kept;
    int from = 0;
    for (int i = 0; i < lines.lines().size(); ++i) {
        const HotkeysLine& line = lines.lines().at(i);
        // Lines that are not entries, or that lie outside a hotkeys section, always stay, whatever
        // the test says.
        if (line.kind != HotkeysLine::Entry || !lines.isHotkeysSection(line.section) || !removed(line))
            continue;
        // The comments and blank lines above it belong to what follows now.
        kept += lines.span(from, line.start);
        // The next removed line copies from here, so entries kept between two removed ones come
        // through byte for byte.
        from = line.end;
    }
    return kept + bytes.mid(from);
}

bool isDisable(const HotkeysLine& line)
{
    return unquoted(line.value) == "Disable";
}

} // namespace

QByteArray withoutEntriesOfKeys(const QByteArray& bytes, const QSet<KeyCombination>& keys)
{
    return without(
        bytes, [&](const HotkeysLine& line) { return keys.contains(KeyCombination::fromFile(line.key)); });
}

QByteArray withoutEntriesOfFunction(const QByteArray& bytes, const QByteArray& function,
                                    const QSet<KeyCombination>& systemKeys)
{
    return without(bytes, [&](const HotkeysLine& line) {
        // A Disable line goes only when its key is in systemKeys; Disable lines of other keys
        // stay.
        return unquoted(line.value) == function ||
               (isDisable(line) && systemKeys.contains(KeyCombination::fromFile(line.key)));
    });
}

QByteArray withoutEntries(const QByteArray& bytes)
{
    return without(bytes, [](const HotkeysLine&) { return true; });
}

QSet<KeyCombination> keysOfFunction(const QByteArray& bytes, const QByteArray& function)
{
    const HotkeysLines lines(bytes);
    QSet<KeyCombination> keys;
    for (const HotkeysLine& line : lines.lines()) {
        if (line.kind == HotkeysLine::Entry && lines.isHotkeysSection(line.section) &&
            unquoted(line.value) == function)
            keys.insert(KeyCombination::fromFile(line.key));
    }
    return keys;
}
