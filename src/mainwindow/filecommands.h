#pragma once

#include "editedfile.h"

#include <QMessageBox>
#include <QObject>

class QUndoStack;
class QWidget;

// The file commands and their questions: New, Open, Restore, Save, Save As, Apply and Exit, the
// question before unsaved edits are dropped, and what a change on disk asks. It works on the
// edited file and the undo stack and tells the window through its signals.
class FileCommands : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(FileCommands)

public:
    FileCommands(QWidget* questionParent, EditedFile* file, QUndoStack* undo, QObject* parent);

    // The file the commands act on; the edited file takes its name only at a save, so that a
    // file chosen by Save As is not written before the copy is there.
    QString currentPath() const { return current; }
    void makeCurrent(const QString& path);
    // The file the window manager reads: the one the editor started with.
    QString startupPath() const { return startup; }
    void setStartupPath(const QString& path) { startup = path; }
    bool hasUnsavedEdits() const;

    // Reads a file (merged with the system one for the user's file) and makes it current; false,
    // with nothing changed, when it cannot be read: whyNotRead() then says which file and why.
    bool readAsCurrent(const QString& path);
    QString whyNotRead() const;
    // Reads the current file again, as it now is on disk.
    bool readAgain();

    QMessageBox::StandardButton offerToSave();
    bool chooseHotkeysFile(bool forOpen);
    bool copyIntoCurrent(const QString& from);
    // Writes the bindings to the current file; true when there was nothing to write.
    bool writeBindings();
    QString writeError() const { return saveError; }
    // A file saved, or chosen, since the window manager was last told to read it.
    bool isUnapplied() const { return unapplied; }

    void startNewFile();
    void openAnother();
    void saveEdits();
    void saveEditsAs();
    void restoreSystemFile();
    void applyToWindowManager();
    void quitAfterAsking();
    void filesChangedOnDisk(EditedFile::Change change);

signals:
    void pathChanged(const QString& path);
    // The bindings were read anew; readAgain() says so first, so that the window can keep its place.
    void aboutToReload();
    void loaded();
    // A save gave keyless commands their placeholder keys.
    void written();
    // Unsaved or unapplied edits may have come or gone.
    void stateChanged();
    // One line for the status bar.
    void told(const QString& message);

private:
    // After New, Open and Restore: nothing to undo, and the file counts as edited.
    void startAfresh();
    // Loads the current file; when it cannot be loaded, says so and makes previous current again.
    bool loadCurrentFileOr(const QString& previous);
    bool saveFileOrWarn();
    // Before a save: false when the file changed on disk and the user chose not to overwrite it
    // (Reload loads it as it is now).
    bool mayOverwrite(EditedFile::Change change);
    // Copies a file's bytes through the same safe write as saving; says so when it fails.
    bool copyFileOrSay(const QString& from, const QString& to);
    // Keeps the file as it is beside it, with "~" added to its name; says so when it cannot.
    bool keepBackupOrSay(const QString& path);

    QWidget* parentWidget;
    EditedFile* file;
    QUndoStack* undo;
    bool unapplied = false;
    EditedFile::SaveResult lastSave = EditedFile::SaveResult::Saved;
    // What was on disk when the user agreed to overwrite it.
    QByteArray acceptedDiskState;
    QString saveError;
    QString current;
    QString startup;
};
