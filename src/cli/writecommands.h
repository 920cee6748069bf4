#pragma once

#include "clioptions.h"

class QTextStream;

// The commands of zem-hotkeys that write a hotkeys file. Each says whether it changed
// anything: run twice, the second run changes nothing and exits 0.
int setCommand(const CliOptions& options, QTextStream& out, QTextStream& err);
int unsetCommand(const CliOptions& options, QTextStream& out, QTextStream& err);
int disableCommand(const CliOptions& options, QTextStream& out, QTextStream& err);
int resetCommand(const CliOptions& options, QTextStream& out, QTextStream& err);
