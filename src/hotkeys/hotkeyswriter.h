#pragma once

#include "hotkeysmodel.h"
#include "hotkeyspatch.h"

#include <QCoreApplication>
#include <QHash>
#include <QVector>

// Writing: what a model's bindings want the file to hold, one entry per key (the rows, then the
// disabled keys, then what was read but not shown), with the reasons an entry cannot be
// written; the patch then changes only the lines whose meaning changed.
class HotkeysWriter
{
    Q_DECLARE_TR_FUNCTIONS(HotkeysWriter)

public:
    explicit HotkeysWriter(const HotkeysModel* model);

    // Keyless commands are written under placeholder keys (only the user's rows when userFile).
    bool write(bool userFile, QByteArray* bytes, QString* reason);
    // The placeholders the write chose, by row.
    const Placeholders& placeholders() const { return given; }

private:
    void assignPlaceholders(bool userFile);
    void want(const KeyCombination& key, const WantedEntry& entry, bool replace);
    // A row's key as written: its own, or the placeholder chosen for it.
    KeyCombination keyOf(const Binding& row) const { return given.value(row.id, row.key); }
    WantedEntry wantedOf(const Binding& row) const;

    const HotkeysModel* model;
    Placeholders given;
    QVector<KeyCombination> order;
    QHash<KeyCombination, WantedEntry> wanted;
};
