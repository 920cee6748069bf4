#pragma once

#include "hotkeyscheck.h"
#include "hotkeysmodel.h"

#include <QObject>

class EditedFile;
class ZemKeymap;
class QLabel;
class QWidget;

// What check would find, shown in the window: the findings of each binding (whose rows show a
// warning sign), and a count ("2 problems") whose tool tip lists the findings no row shows (a
// line of a key that does not count, an entry of an unknown function), which count too. The
// rows' findings follow every change of the bindings; the file's own are read at each load and
// save.
class ProblemsPart : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(ProblemsPart)

public:
    // With the display's keymap, once read, a binding no key of it types is a problem too.
    ProblemsPart(const EditedFile* file, const ZemKeymap* keymap, QWidget* labelParent);

    // The rows' findings, from the bindings as they are now.
    void refresh();
    // The files' findings that no row shows: from the files as the bindings were read, or with
    // the edited file as it is on disk after a write.
    void readFiles(bool editedFileWritten);
    QLabel* countLabel() const { return count; }

signals:
    // The flags of each of the bindings' rows, in the bindings' order.
    void found(const QVector<int>& problems);

private:
    void showCount(int rowProblems);

    const EditedFile* file;
    const ZemKeymap* keymap;
    QLabel* count;
    QVector<Finding> withoutRow;
};
