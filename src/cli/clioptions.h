#pragma once

// The command line of zem-hotkeys as read, and the context its messages are translated in.

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// zem-hotkeys' messages, translated in a context of their own.
struct ZemHotkeys
{
    Q_DECLARE_TR_FUNCTIONS(ZemHotkeys)
};

// The command line as read: the command and its arguments, and the options.
struct CliOptions
{
    bool json = false;
    bool force = false;
    bool help = false;
    bool version = false;
    bool dryRun = false;
    bool diff = false;
    bool exclusive = false;
    bool all = false;
    bool display = false;
    QString file;
    QString layout;    // sheet: XKB layout codes
    QString modifiers; // sheet: the modifier sets to draw, parted by commas
    QStringList words; // the command and its arguments
    QString error;
};
