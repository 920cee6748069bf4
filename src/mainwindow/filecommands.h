#pragma once

#include "bindingsdocument.h"

#include <QMessageBox>
#include <QObject>

class DisplayKeyboard;
class QWidget;

// The file commands and their questions: New, Open, Restore, Save, Save As, Apply, Export
// Keyboard Sheet and Exit, the
// question before unsaved edits are dropped, and what a change on disk asks. They act on the
// document, whose state they change, and keep none of their own but what the last save said.
class FileCommands : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(FileCommands)

public:
    // The keyboard is the one a sheet is drawn of.
    FileCommands(QWidget* questionParent, BindingsDocument* document, DisplayKeyboard* keyboard);

    // Reads a file (merged with the system one for the user's file) and makes it current; false,
    // with nothing changed, when it cannot be read (the document says why).
    bool readAsCurrent(const QString& path);

    QMessageBox::StandardButton offerToSave();
    bool chooseHotkeysFile(bool forOpen);
    bool copyIntoCurrent(const QString& from);
    // Writes the bindings to the current file; true when there was nothing to write.
    bool writeBindings();
    QString writeError() const { return saveError; }

    void startNewFile();
    void openAnother();
    void saveEdits();
    void saveEditsAs();
    void restoreSystemFile();
    void applyToWindowManager();
    void quitAfterAsking();
    // What Save would write, shown and not written.
    void reviewChanges();
    // A sheet of the bindings on the display's keyboard, to print.
    void exportKeyboardSheet();

signals:
    // The file was written.
    void written();
    // One line for the status bar.
    void told(const QString& message);

private:
    void filesChangedOnDisk(EditedFile::Change change);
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
    BindingsDocument* document;
    DisplayKeyboard* keyboard;
    EditedFile* file;
    EditedFile::SaveResult lastSave = EditedFile::SaveResult::Saved;
    QString saveError;
};
