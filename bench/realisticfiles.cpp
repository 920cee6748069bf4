#include "realisticfiles.h"

#include "functioncatalogue.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <X11/Xlib.h>

#include <algorithm>
#include <random>

namespace {

// Every key name X knows in the ranges keyboards give, in a fixed shuffled order.
QStringList keyNames()
{
    QStringList names;
    const std::pair<unsigned long, unsigned long> ranges[] = {
        {0x21, 0x7e},     {0xa1, 0xff},     {0x1a1, 0x1ff},   {0x3a2, 0x3fe},
        {0x6a1, 0x6ff},   {0x7a1, 0x7f9},   {0xff08, 0xff1b}, {0xff50, 0xff58},
        {0xff61, 0xff6b}, {0xff80, 0xffbd}, {0xffbe, 0xffe0}, {0x1008ff01, 0x1008ffb0},
    };
    for (const auto& [first, last] : ranges) {
        for (unsigned long sym = first; sym <= last; ++sym) {
            if (const char* name = XKeysymToString(sym))
                names << QString::fromLatin1(name);
        }
    }
    std::shuffle(names.begin(), names.end(), std::mt19937(20261207));
    return names;
}

// Another letter case, as hand-edited files have it: "xf86audiomute", "CTRL|alt|T".
QString otherCase(const QString& key, int i)
{
    return i % 2 ? key.toLower() : key.toUpper();
}

// n distinct keys in file form, from `offset` on.
QStringList realisticKeys(int n, int offset)
{
    static const QStringList names = keyNames();
    static const char* modifierSets[] = {
        "Ctrl|",       "Alt|",         "Super|",          "Ctrl|Alt|",       "Ctrl|Shift|", "Alt|Shift|",
        "Ctrl|Super|", "Shift|Super|", "Ctrl|Alt|Shift|", "Ctrl|Alt|Super|", "None|",       ""};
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
