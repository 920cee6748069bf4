#include "bindingsdocument.h"

#include "hotkeysfile.h"
#include "modelcommand.h"

#include <QUndoStack>

#include <cstdio>

BindingsDocument::BindingsDocument(QObject* parent)
    : QObject(parent), edited(new EditedFile(this)), undo(new QUndoStack(this))
{
    connect(undo, &QUndoStack::indexChanged, this, &BindingsDocument::stateChanged);
    connect(edited, &EditedFile::bindingsChanged, this, &BindingsDocument::bindingsChanged);
    connect(edited, &EditedFile::changedOnDisk, this, &BindingsDocument::changedOnDisk);
}

void BindingsDocument::edit(const QString& text, const HotkeysModel& after, BindingId focus)
{
    undo->push(new ModelCommand(edited, text, bindings(), after, focus));
}

bool BindingsDocument::hasUnsavedEdits() const
{
    return !undo->isClean();
}

void BindingsDocument::setCurrentPath(const QString& path)
{
    current = path;
    emit pathChanged(path);
}

void BindingsDocument::setStartupPath(const QString& path)
{
    startup = path;
    emit startupPathChanged(path);
}

bool BindingsDocument::read(const QString& path)
{
    if (path.isEmpty())
        return false;
    if (!edited->readFromDisk(path)) {
        std::fprintf(stderr, "zem-admin-hotkeys: %s: %s\n",
                     printableText(edited->failedPath()).toLocal8Bit().constData(),
                     edited->error().toLocal8Bit().constData());
        return false;
    }
    // A name's line break or escape would otherwise reach the terminal as it stands.
    std::fprintf(stderr, "files %s %s\n", printableText(path).toLocal8Bit().constData(),
                 printableText(edited->systemPath()).toLocal8Bit().constData());
    setCurrentPath(path);
    emit loaded();
    // As the window manager's own file at start-up, or read again because it changed, it counts
    // as applied.
    unapplied = false;
    undo->clear();
    emit stateChanged();
    return true;
}

QString BindingsDocument::readFailure() const
{
    const QString why = edited->error();
    return why.isEmpty() ? edited->failedPath() : edited->failedPath() + QLatin1Char('\n') + why;
}

bool BindingsDocument::readAgain()
{
    emit aboutToReload();
    return read(current);
}

void BindingsDocument::startAfresh()
{
    // The file as it now stands counts as edited: Save rewrites it and Apply hands it over.
    unapplied = true;
    undo->clear();
    undo->resetClean();
    emit stateChanged();
}

EditedFile::SaveResult BindingsDocument::save()
{
    if (current.isEmpty())
        return EditedFile::SaveResult::Failed;
    // The bindings go to the file the commands chose last.
    if (edited->path() != current)
        edited->setPath(current);
    return edited->save(accepted);
}

void BindingsDocument::markSaved()
{
    accepted.clear();
    unapplied = true;
    undo->setClean();
    emit stateChanged();
}

void BindingsDocument::markApplied()
{
    unapplied = false;
    emit stateChanged();
}
