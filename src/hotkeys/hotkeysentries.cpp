#include "hotkeysentries.h"

#include "hotkeysdocument.h"
#include "keyforms.h"

#include <QHash>

#include <algorithm>
#include <future>

bool HotkeysEntries::scanBytes(const QByteArray& bytes)
{
    // The INI reader and the line model read the same bytes, and neither needs the other: for a
    // large file the reader works on the second core meanwhile.
    HotkeysDocument document;
    std::future<bool> parsed;
    const bool beside = bytes.size() >= besideFrom;
    if (beside)
        parsed = std::async(std::launch::async, [&] { return document.parseBytes(bytes); });
    lineModel = HotkeysLines(bytes);
    keys.clear();
    index.clear();

    // The section's lines by their key text, ASCII letter case ignored: the lines the reader
    // takes for one entry, and that entry's key, read from the first of them as the reader has it.
    struct Group
    {
        QVector<int> lines;
        KeyCombination key;
    };
    QHash<QByteArray, int> groupOf;
    QVector<Group> groups;
    const QVector<HotkeysLine>& all = lineModel.lines();
    for (int i = 0; i < all.size(); ++i) {
        if (all.at(i).kind != HotkeysLine::Entry || !lineModel.isHotkeysSection(all.at(i).section))
            continue;
        const QByteArray folded = foldedKey(all.at(i).key);
        const auto known = groupOf.constFind(folded);
        if (known != groupOf.cend()) {
            groups[*known].lines.append(i);
            continue;
        }
        groupOf.insert(folded, groups.size());
        groups.append({{i}, KeyCombination::fromFile(all.at(i).key)});
    }
    if (!(beside ? parsed.get() : document.parseBytes(bytes)))
        return false;

    for (const HotkeysEntry& entry : document.entries()) {
        const int group = groupOf.value(foldedKey(entry.key), -1);
        QVector<int> lines = group >= 0 ? groups.at(group).lines : QVector<int>();
        const KeyCombination combination = group >= 0 && groups.at(group).key.file() == entry.key
                                               ? groups.at(group).key
                                               : KeyCombination::fromFile(entry.key);
        const auto known = index.constFind(combination);
        if (known != index.cend()) {
            keys[*known].others += lines;
            continue;
        }
        KeyEntry key{combination, entry.value, -1, {}};
        if (!lines.isEmpty())
            key.counting = lines.takeLast();
        key.others = lines;
        index.insert(combination, keys.size());
        keys.append(key);
    }
    for (KeyEntry& key : keys)
        std::sort(key.others.begin(), key.others.end());
    return true;
}

const KeyEntry* HotkeysEntries::find(const KeyCombination& key) const
{
    const auto it = index.constFind(key);
    return it == index.cend() ? nullptr : &keys.at(*it);
}
