// The file commands and their questions, on the document.
#include "filecommands.h"

#include "displaykeyboard.h"
#include "hotkeysfile.h"
#include "reviewchanges.h"
#include "safefile.h"
#include "sheetexport.h"
#include "zemcore.h"
#include "zemwmcommand.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QX11Info>

#include <cstdio>

namespace {

// The window's texts, in the window's translation context.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(KeysConfForm)
};

} // namespace

FileCommands::FileCommands(QWidget* questionParent, BindingsDocument* document, DisplayKeyboard* keyboard)
    : QObject(questionParent), parentWidget(questionParent), document(document), keyboard(keyboard),
      file(document->file())
{
    connect(document, &BindingsDocument::changedOnDisk, this, &FileCommands::filesChangedOnDisk);
}

bool FileCommands::readAsCurrent(const QString& path)
{
    return document->read(path);
}

QMessageBox::StandardButton FileCommands::offerToSave()
{
    if (!document->hasUnsavedEdits())
        return QMessageBox::No;
    QMessageBox ask(QMessageBox::Warning, Texts::tr("Save ?"), Texts::tr("Save previous changes?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parentWidget);
    //: In the question whether to save: shows what Save would write, then asks again.
    QPushButton* review = ask.addButton(Texts::tr("Review..."), QMessageBox::ActionRole);
    review->setObjectName(QStringLiteral("reviewButton"));
    // The review button would end the question: it is shown, and the question asked again.
    review->disconnect();
    connect(review, &QPushButton::clicked, &ask, [this] { reviewChanges(); });
    const auto answer = QMessageBox::StandardButton(ask.exec());
    if (answer == QMessageBox::Cancel)
        return QMessageBox::Cancel;
    if (answer != QMessageBox::Yes)
        return QMessageBox::No;
    saveEdits();
    // A save that failed keeps the edits marked unsaved: whatever was to follow must not
    // discard them.
    return document->hasUnsavedEdits() ? QMessageBox::Cancel : QMessageBox::Yes;
}

bool FileCommands::chooseHotkeysFile(bool forOpen)
{
    const QString startDir = QString::fromStdString(GetZemDir(ZEM_USER_CONFIG_DIR));
    const QString caption = Texts::tr("Select hotkeys file");
    const QString chosen =
        forOpen ? QFileDialog::getOpenFileName(parentWidget, caption, startDir, QStringLiteral("*"))
                : QFileDialog::getSaveFileName(parentWidget, caption, startDir, QStringLiteral("*"));
    if (chosen.isEmpty())
        return false;
    document->setCurrentPath(chosen);
    if (forOpen || QFileInfo::exists(chosen))
        return true;

    QString reason;
    if (!writeFileSafely(chosen, QByteArray(), &reason)) {
        QMessageBox::warning(parentWidget, Texts::tr("Error"),
                             Texts::tr("Can't create file ") + chosen + QLatin1Char('\n') + reason,
                             QMessageBox::Ok);
        return false;
    }
    return true;
}

bool FileCommands::copyFileOrSay(const QString& from, const QString& to)
{
    // The copy goes through the same all-or-nothing write as saving: a full disk leaves the
    // file it was to replace as it was; and it waits for any other writer of the target.
    if (file->copy(from, to))
        return true;
    QMessageBox::warning(parentWidget, Texts::tr("Error"),
                         Texts::tr("Can't copy %1\nto %2").arg(from, to) + QLatin1Char('\n') + file->error(),
                         QMessageBox::Ok);
    return false;
}

bool FileCommands::keepBackupOrSay(const QString& path)
{
    // The replaced file stays beside it, so that even a confirmed Restore can be taken back.
    if (file->keepBackup(path))
        return true;
    QMessageBox::warning(parentWidget, Texts::tr("Error"),
                         Texts::tr("Can't copy %1\nto %2").arg(path, path + QLatin1Char('~')) +
                             QLatin1Char('\n') + file->error(),
                         QMessageBox::Ok);
    return false;
}

bool FileCommands::copyIntoCurrent(const QString& from)
{
    return copyFileOrSay(from, document->currentPath());
}

bool FileCommands::writeBindings()
{
    lastSave = EditedFile::SaveResult::Saved;
    if (!document->hasUnsavedEdits())
        return true;
    lastSave = document->save();
    saveError = document->currentPath().isEmpty() ? noFileNameReason() : file->error();
    if (lastSave == EditedFile::SaveResult::Failed)
        std::fprintf(stderr, "zem-admin-hotkeys: Can't save file %s\n",
                     printableText(document->currentPath()).toLocal8Bit().constData());
    else if (lastSave == EditedFile::SaveResult::Saved)
        emit written();
    return lastSave == EditedFile::SaveResult::Saved;
}

void FileCommands::startNewFile()
{
    if (offerToSave() == QMessageBox::Cancel)
        return;
    const QString previous = document->currentPath();
    if (!chooseHotkeysFile(false))
        return;
    copyIntoCurrent(previous);
    document->startAfresh();
}

void FileCommands::openAnother()
{
    if (offerToSave() == QMessageBox::Cancel)
        return;
    const QString previous = document->currentPath();
    if (!chooseHotkeysFile(true))
        return;
    if (loadCurrentFileOr(previous))
        document->startAfresh();
}

bool FileCommands::loadCurrentFileOr(const QString& previous)
{
    if (readAsCurrent(document->currentPath()))
        return true;
    // The tree still shows the previous file: it stays the one that Save writes.
    document->setCurrentPath(previous);
    QMessageBox::warning(parentWidget, Texts::tr("Attention"),
                         Texts::tr("Can't parse file:\n%1").arg(document->readFailure()), QMessageBox::Ok);
    return false;
}

bool FileCommands::saveFileOrWarn()
{
    // Another program may write the file at any moment: whether it did is asked under the lock
    // that every writer of this program takes, and the lock is held until the file is replaced.
    // The user is asked with the lock let go, so that the others are not kept waiting.
    document->acceptDiskState(QByteArray());
    if (document->hasUnsavedEdits() && document->currentPath() == file->path() &&
        file->change() == EditedFile::Change::Vanished)
        mayOverwrite(EditedFile::Change::Vanished);
    while (!writeBindings()) {
        if (lastSave != EditedFile::SaveResult::Changed)
            break;
        const QByteArray seen = file->diskState();
        if (!mayOverwrite(file->change()))
            return false;
        document->acceptDiskState(seen);
    }
    if (lastSave == EditedFile::SaveResult::Saved)
        return true;
    // The system's reason goes on a line of its own.
    QMessageBox::warning(parentWidget, Texts::tr("Error"),
                         Texts::tr("Can't save in file ") + document->currentPath() + QLatin1Char('\n') +
                             saveError,
                         QMessageBox::Ok);
    return false;
}

void FileCommands::saveEdits()
{
    // A failed save keeps the edits marked unsaved, so that they are still offered for saving.
    if (saveFileOrWarn()) {
        document->markSaved();
        emit told(Texts::tr("Saved %1").arg(QFileInfo(document->currentPath()).fileName()));
    }
}

void FileCommands::saveEditsAs()
{
    const QString previous = document->currentPath();
    if (!chooseHotkeysFile(false))
        return;
    copyIntoCurrent(previous);
    saveEdits();
}

void FileCommands::restoreSystemFile()
{
    // One click would otherwise wipe every binding the user ever saved.
    if (QMessageBox::question(
            parentWidget, Texts::tr("Restore"),
            Texts::tr("Replace your hotkeys file with the system one?\nAll your own bindings in it will "
                      "be lost."),
            QMessageBox::Yes | QMessageBox::Cancel) != QMessageBox::Yes)
        return;
    if (document->hasUnsavedEdits() &&
        QMessageBox::question(parentWidget, Texts::tr("Save ?"),
                              Texts::tr("All changes will be lost. Save them?"),
                              QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
        saveEditsAs();

    const QString previous = document->currentPath();
    document->setCurrentPath(userHotkeysFilePath());
    if (!keepBackupOrSay(document->currentPath())) {
        document->setCurrentPath(previous);
        return;
    }
    copyIntoCurrent(systemHotkeysFilePath());
    if (loadCurrentFileOr(previous))
        document->startAfresh();
}

void FileCommands::applyToWindowManager()
{
    const QString current = document->currentPath();
    const QString startup = document->startupPath();
    QString problem;
    const QByteArray command = reloadCommandFor(current, &problem);
    if (command.isEmpty()) {
        QMessageBox::warning(
            parentWidget, Texts::tr("Error"),
            Texts::tr("The window manager cannot be told to use this file.\nSave it under another "
                      "name.") +
                QLatin1Char('\n') + problem,
            QMessageBox::Ok);
        return;
    }
    // Nothing is handed to the window manager that was not written.
    if (!saveFileOrWarn())
        return;
    document->markSaved();

    if (current != startup) {
        QMessageBox::warning(parentWidget, Texts::tr("Warning"),
                             Texts::tr("You current file is \"%1\".\nAfter restart zem-wm will use \"%2\".")
                                 .arg(current, startup),
                             QMessageBox::Ok);
    }
    if (!SendCommandToWM(QX11Info::display(), command.constData())) {
        QMessageBox::warning(parentWidget, Texts::tr("Error"),
                             Texts::tr("The window manager could not be told to reload %1.").arg(current),
                             QMessageBox::Ok);
        return;
    }
    document->markApplied();
    emit told(Texts::tr("The window manager was told to reload %1").arg(QFileInfo(current).fileName()));
}

void FileCommands::quitAfterAsking()
{
    if (offerToSave() == QMessageBox::Cancel)
        return;
    QCoreApplication::quit();
}

void FileCommands::reviewChanges()
{
    ReviewChanges review(document, parentWidget);
    review.exec();
}

void FileCommands::exportKeyboardSheet()
{
    keyboard->ensure();
    const QString said = ::exportKeyboardSheet(parentWidget, document->bindings(), keyboard->keymap(),
                                               QFileInfo(document->currentPath()).fileName());
    if (!said.isEmpty())
        emit told(said);
}

void FileCommands::filesChangedOnDisk(EditedFile::Change change)
{
    // With unsaved edits nothing is dropped: Save and Apply ask. A vanished file is told at Save.
    if (document->hasUnsavedEdits() || change == EditedFile::Change::None ||
        change == EditedFile::Change::Vanished)
        return;
    const QString changed = change == EditedFile::Change::SystemFile
                                ? printableText(file->systemPath())
                                : QFileInfo(document->currentPath()).fileName();
    if (document->readAgain())
        //: In the status bar: another program changed the file, and the editor, having no unsaved
        //: edits, read it again.
        emit told(Texts::tr("%1 was changed by another program and read again").arg(changed));
    else
        //: In the status bar: another program changed the file into one the editor cannot read; the
        //: window keeps what it showed.
        emit told(Texts::tr("%1 was changed by another program and cannot be read: %2")
                      .arg(changed, printableText(file->error())));
}

bool FileCommands::mayOverwrite(EditedFile::Change change)
{
    if (change == EditedFile::Change::None)
        return true;
    if (change == EditedFile::Change::Vanished) {
        QMessageBox::information(
            parentWidget, Texts::tr("File changed on disk"),
            Texts::tr("%1 was deleted or renamed since it was loaded.\nIt is written anew.")
                .arg(document->currentPath()),
            QMessageBox::Ok);
        return true;
    }
    // Name the file that changed: the edits may be sound for the user's file and still rest on
    // system bindings that are no longer there.
    const QString text =
        change == EditedFile::Change::SystemFile
            ? Texts::tr("The system hotkeys file %1 was changed by another program since it was loaded.\n"
                        "Overwrite %2 with your edits, reload both and drop them, or cancel?")
                  .arg(file->systemPath(), document->currentPath())
            : Texts::tr(
                  "%1 was changed by another program since it was loaded.\nOverwrite it with your edits, "
                  "reload it and drop them, or cancel?")
                  .arg(document->currentPath());
    QMessageBox box(QMessageBox::Warning, Texts::tr("File changed on disk"), text,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parentWidget);
    box.button(QMessageBox::Save)->setText(Texts::tr("Overwrite"));
    box.button(QMessageBox::Discard)->setText(Texts::tr("Reload"));
    box.setDefaultButton(QMessageBox::Cancel);
    const int answer = box.exec();
    if (answer == QMessageBox::Save)
        return true;
    if (answer == QMessageBox::Discard)
        document->readAgain();
    return false;
}
