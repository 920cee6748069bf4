#pragma once

#include <QDialog>
#include <QStringList>

// The editor's short manual, in a window of its own beside the main window.
class Handbook : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(Handbook)

public:
    explicit Handbook(QWidget* parent);

private:
    // The manual in two halves: the window, keys, finding and the keyboard; then problems,
    // commands, saving and files.
    static QStringList editingText();
    static QStringList filesText();
};
