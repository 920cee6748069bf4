#pragma once

#include <QString>

class HotkeysModel;
class QTextStream;

// The file an edit or a listing is about: the one named, else the user's, merged with the system's.
struct Target
{
    QString path;
    bool userFile = false;
};

Target targetOf(const QString& file);
// Reads the target's bindings (a user without a file of their own has the system's); false,
// having said why on `err`, where a file cannot be read.
bool loadBindings(HotkeysModel& model, const Target& target, QTextStream& err);
