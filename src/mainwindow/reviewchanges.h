#pragma once

#include <QDialog>

class BindingsDocument;
class QListWidget;
class QPlainTextEdit;

// What Save would write, before it is written: the changes key by key in sentences, and, behind
// a toggle, the file's unified diff as zem-hotkeys --diff prints it. Nothing is written.
class ReviewChanges : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(ReviewChanges)

public:
    ReviewChanges(const BindingsDocument* document, QWidget* parent);

    // The diff shown, as the command line prints it to a terminal.
    QString diffText() const;
    QStringList sentences() const;

private:
    void fill(const BindingsDocument* document);

    QListWidget* list;
    QPlainTextEdit* diff;
};
