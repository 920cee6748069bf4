#pragma once

#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>

class QDialog;

// Answers the modal message boxes and dialogs that code under test opens, so that no test ever
// waits on one. Each box met is recorded (title and text) and answered with the button asked
// for; file dialogs take the paths given, in order; any other dialog goes to a handler.
class ModalAnswerer : public QObject
{
    Q_OBJECT

public:
    struct Box
    {
        QString title;
        QString text;
    };

    // Boxes are answered in the order given; once the list is used up, with the last answer.
    // An empty path (or none left) cancels a file dialog.
    explicit ModalAnswerer(QList<QMessageBox::StandardButton> answers = {QMessageBox::Ok},
                           QStringList files = {});

    int count() const { return seen.size(); }
    // The last box met; where none was, the test fails (and an empty box is given).
    const Box& last() const;
    QStringList titles() const;
    // The boxes are answered as a keyboard user does: each with the next of these keys, pressed
    // on the box, before any button is clicked.
    void pressKeys(QList<Qt::Key> keys) { keysToPress = std::move(keys); }
    // Any other modal dialog is handed to this function, which must close it.
    void onOtherDialog(std::function<void(QDialog*)> handler) { otherDialogs = std::move(handler); }

private:
    void poll();

    QList<QMessageBox::StandardButton> answers;
    QList<Qt::Key> keysToPress;
    QStringList files;
    QList<Box> seen;
    std::function<void(QDialog*)> otherDialogs;
    QTimer timer;
};
