#pragma once

#include "hotkeyscheck.h"
#include "hotkeysmodel.h"

#include <QObject>

class BindingTree;
class EditedFile;
class QLabel;
class QMainWindow;

// What check would find, shown in the window: a warning sign on each row with findings, and a
// count in the status bar ("2 problems") whose tool tip lists the findings no row shows (a line
// of a key that does not count, an entry of an unknown function), which count too. The rows
// follow every edit; the file's own findings are read at each load and save.
class ProblemsPart : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(ProblemsPart)

public:
    ProblemsPart(QMainWindow* window, EditedFile* file, BindingTree* rows);

    // The rows' findings, from the bindings as they are now.
    void refresh();
    // The files' findings that no row shows: from the files as the bindings were read, or with
    // the edited file as it is on disk after a write.
    void readFiles(bool editedFileWritten);
    QLabel* countLabel() const { return count; }

private:
    void showCount(int rowProblems);

    EditedFile* file;
    BindingTree* rows;
    QLabel* count;
    QVector<Finding> withoutRow;
    int rowProblems = 0;
};
