#pragma once

#include "clioptions.h"
#include "hotkeyscheck.h"

#include <QVector>

class QTextStream;

// The commands of zem-hotkeys that ask the X display. Each gives up after ten seconds of a display
// that does not answer, with status 2.
//
// check --display: the bindings no key of the display's keyboard types, and the keys other
// programs hold among those the user's merged bindings leave free, added to `findings`.
int checkDisplay(QVector<Finding>* findings, QTextStream& err);
// sheet: a keyboard sheet to print, of the layouts named or the display's.
int sheetCommand(const CliOptions& options, QTextStream& err);
// apply: the window manager is told to read the file again.
int applyCommand(const CliOptions& options, QTextStream& err);
