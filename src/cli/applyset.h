#pragma once

#include "clioptions.h"

class QTextStream;

// zem-hotkeys apply-set FILE.json|-: many bindings in one locked write. Each item of the JSON
// array is {"key": K, "target": T, "state": S}, S one of "present" (the default; set K to T),
// "absent" (K free), "reset" (the user's lines for K removed) and "disabled" (K switched off).
// With --exclusive the user's entries become exactly those the list needs over the system file.
// Conflicts among the items, or with bindings that stay, fail the whole call with each of them
// told and nothing written, unless --force; `in` is standard input, for "-".
int applySetCommand(const CliOptions& options, QTextStream& in, QTextStream& out, QTextStream& err);
