#include "realisticfiles.h"

#include "functioncatalogue.h"

#include <QFile>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <X11/Xlib.h>

#include <algorithm>
#include <random>

namespace {

// Every key name X knows in the ranges keyboards give, one of each pair that differs only in
// letter case (the file takes them for one key), in a fixed shuffled order.
QStringList keyNames()
{
    QStringList names;
    QSet<QString> folded;
    const std::pair<unsigned long, unsigned long> ranges[] = {
        {0x21, 0x7e},     {0xa1, 0xff},
        {0x1a1, 0x1ff},   {0x2a1, 0x2fe},
        {0x3a2, 0x3fe},   {0x4a1, 0x4df},
        {0x5ac, 0x5f2},   {0x6a1, 0x6ff},
        {0x7a1, 0x7f9},   {0x8a1, 0x8fe},
        {0x9df, 0x9f8},   {0xaa1, 0xafe},
        {0xba3, 0xbfc},   {0xcdf, 0xcfa},
        {0xda1, 0xdf9},   {0xea1, 0xefa},
        {0xff08, 0xff1b}, {0xff50, 0xff58},
        {0xff61, 0xff6b}, {0xff80, 0xffbd},
        {0xffbe, 0xffe0}, {0x1008ff01, 0x1008ffb0},
    };
    for (const auto& [first, last] : ranges) {
        for (unsigned long sym = first; sym <= last; ++sym) {
            const char* name = XKeysymToString(sym);
            if (name && !folded.contains(QString::fromLatin1(name).toLower())) {
                folded.insert(QString::fromLatin1(name).toLower());
                names << QString::fromLatin1(name);
            }
        }
    }
    std::shuffle(names.begin(), names.end(), std::mt19937(20261207));
    return names;
}

// Another letter case, as hand-edited files have it: the modifiers ("CTRL|alt|t"), now and then
// the key name too ("ctrl|xf86audiomute", which the key server cannot read).
QString otherCase(const QString& key, int i)
{
    const int last = key.lastIndexOf(QLatin1Char('|'));
    if (i % 4 == 3)
        return key.toLower();
    const QString modifiers = key.left(last + 1);
    return (i % 2 ? modifiers.toUpper() : modifiers.toLower()) + key.mid(last + 1);
}

// n distinct keys in file form, from `offset` on.
QStringList realisticKeys(int n, int offset)
{
    static const QStringList names = keyNames();
    static const char* modifierSets[] = {"Ctrl|",           "Alt|",         "Super|",
                                         "Ctrl|Alt|",       "Ctrl|Shift|",  "Alt|Shift|",
                                         "Ctrl|Super|",     "Shift|Super|", "Ctrl|Alt|Shift|",
                                         "Ctrl|Alt|Super|", "None|",        "Alt|Shift|Super|"};
    const int sets = int(std::size(modifierSets));
    QStringList keys;
    for (int i = offset; keys.size() < n; ++i) {
        QString key = i % 40 == 39
                          ? QStringLiteral("Ctrl|Alt|NoSuchKey%1").arg(i)
                          : QLatin1String(modifierSets[i % sets]) + names.at((i / sets) % names.size()) +
                                (i / sets >= names.size() ? QStringLiteral("%1").arg(i) : QString());
        if (i % 5 == 4)
            key = otherCase(key, i);
        keys << key;
    }
    return keys;
}

// A command line: one of some 4,000 programs, most not installed.
QString commandOf(int i)
{
    static const char* installed[] = {
        "sh -c 'date >>/tmp/stamp'", "true", "env", "/bin/ls -l", "cat", "sleep 1", "/usr/bin/date"};
    const int program = (i * 7919) % 4000;
    if (program % 10 == 0)
        return QLatin1String(installed[(program / 10) % std::size(installed)]);
    if (program % 10 == 1)
        return QStringLiteral("/opt/tools/bin/tool%1 --window").arg(program);
    return QStringLiteral("app-%1 --profile %2").arg(program).arg(i % 13);
}

void writeFile(const QString& path, int entries, int keyOffset, int commandOffset)
{
    QStringList functions = catalogueFunctionNames();
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QTextStream out(&file);
    out << "[ShortCutKeys]\n";
    const QStringList keys = realisticKeys(entries, keyOffset);
    for (int i = 0; i < entries; ++i) {
        const int kind = i % 20;
        if (kind < 9)
            out << keys.at(i) << '=' << functions.at((i * 31) % functions.size()) << '\n';
        else if (kind < 17)
            out << keys.at(i) << "=\"" << commandOf(commandOffset + i) << "\"\n";
        else if (kind == 17)
            out << "None|None" << i << "=\"" << commandOf(commandOffset + i) << "\"\n";
        else
            out << keys.at(i) << "=\"Disable\"\n";
    }
}

} // namespace

void writeRealisticFiles(const QString& userPath, const QString& systemPath, int userEntries,
                         int systemEntries)
{
    writeFile(userPath, userEntries, 0, 0);
    // A fifth of the system file's keys are the user's too, so the rule of who holds a key is busy.
    writeFile(systemPath, systemEntries, userEntries - systemEntries / 5, 100000);
}
