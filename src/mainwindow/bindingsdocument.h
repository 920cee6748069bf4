#pragma once

#include "editedfile.h"

#include <QObject>

class QUndoStack;

// The edited file as the window edits it, and the one owner of its editing state: the file and
// its bindings (EditedFile), the undo history of the edits, whether they are saved and whether
// what was saved was handed to the window manager, the file the commands act on (which the
// edited file takes at the next save), the file the window manager reads, and what was on disk
// when the user agreed to overwrite it. The window and its parts read the state here and follow
// its signals; they keep no copy of it.
class BindingsDocument : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(BindingsDocument)

public:
    explicit BindingsDocument(QObject* parent = nullptr);

    const HotkeysModel& bindings() const { return edited->model(); }
    EditedFile* file() const { return edited; }
    QUndoStack* undoStack() const { return undo; }

    // One edit as a step that can be undone: the bindings become `after`, the step named `text`
    // and about the binding `focus`.
    void edit(const QString& text, const HotkeysModel& after, BindingId focus);

    // Edits that Save would write: the steps between the undo history's clean state and now.
    bool hasUnsavedEdits() const;
    // A file saved, or chosen, since the window manager was last told to read it.
    bool isUnapplied() const { return unapplied; }

    // The file the commands act on.
    QString currentPath() const { return current; }
    void setCurrentPath(const QString& path);
    // The file the window manager reads: the one the editor started with.
    QString startupPath() const { return startup; }
    void setStartupPath(const QString& path);

    // Reads a file, merged with the system one where it is the user's, as the current file: no
    // edits, nothing to undo, and, being what the window manager reads, nothing to apply. False,
    // with nothing changed, when it cannot be read (the edited file says why).
    bool read(const QString& path);
    // Which file could not be read, and why.
    QString readFailure() const;
    // Reads the current file again, as it now is on disk.
    bool readAgain();
    // After New, Open and Restore: nothing to undo, and the file counts as edited.
    void startAfresh();

    // Writes the bindings to the current file; Saved when there was nothing to write. A file
    // changed on disk is written over only when what is there is what the user accepted.
    EditedFile::SaveResult save();
    void acceptDiskState(const QByteArray& seen) { accepted = seen; }
    // The edits are saved, and the saved file is to be handed over.
    void markSaved();
    // The window manager was told to read the file.
    void markApplied();

signals:
    void pathChanged(const QString& path);
    void startupPathChanged(const QString& path);
    // The file is read anew: readAgain() says so first, so that whoever shows it can keep its place.
    void aboutToReload();
    void loaded();
    // Unsaved or unapplied edits may have come or gone.
    void stateChanged();
    void bindingsChanged(const HotkeysModel& before, BindingId focus);
    void changedOnDisk(EditedFile::Change change);

private:
    EditedFile* edited;
    QUndoStack* undo;
    bool unapplied = false;
    QByteArray accepted;
    QString current;
    QString startup;
};
