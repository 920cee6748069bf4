// The bindings a command of zem-hotkeys reads.
#include "clitarget.h"

#include "clioptions.h"
#include "hotkeysfile.h"
#include "hotkeysmodel.h"

#include <QFileInfo>
#include <QTextStream>

Target targetOf(const QString& file)
{
    // A file that is named is taken alone, even the user's own.
    return file.isEmpty() ? Target{userHotkeysFileLocation(), true} : Target{file, false};
}

bool loadBindings(HotkeysModel& model, const Target& target, QTextStream& err)
{
    QString failed;
    QString reason;
    // A user who never saved a binding has no file yet: that is an empty one, as the editor
    // would create it.
    if (target.userFile && !QFileInfo::exists(target.path)) {
        QByteArray system;
        const QString systemPath = systemHotkeysFilePath();
        if (readHotkeysFile(systemPath, &system, &reason) && model.loadBytes(emptyHotkeysFile, system, true))
            return true;
        err << "zem-hotkeys: " << printableText(systemPath) << ": "
            << (reason.isEmpty() ? ZemHotkeys::tr("no [ShortCutKeys] section") : reason) << '\n';
        return false;
    }
    if (model.loadFiles(target.path, target.userFile ? systemHotkeysFilePath() : QString(), &failed, &reason))
        return true;
    err << "zem-hotkeys: " << printableText(failed) << ": " << reason << '\n';
    return false;
}
