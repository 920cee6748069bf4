#pragma once

#include <QWidget>

class DisplayKeyboard;
class HotkeysModel;
class KeyCombination;
class KKeySequenceWidget;
class QKeySequence;
class QLabel;
class QLineEdit;
class QTimer;

// Finding a binding: the field above the tree, whose text says which rows to show, and Find
// key, which looks a combination up by pressing it. Escape empties the field, Down goes to the
// rows shown, Ctrl+F comes back to the field; the count of rows shown stands in a label the
// window puts in its status bar. It says what is wanted by its signals; the tree does the showing.
class FilterBar : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(FilterBar)

public:
    FilterBar(const HotkeysModel* model, QWidget* parent);

    QLabel* countLabel() const { return count; }
    // How many rows are not as the system file gives them ("3 changed"), for the status bar.
    QLabel* changedLabel() const { return changed; }
    // The rows changed: the count of those the system file does not give is told anew.
    void countChanges();
    // The rows the text matches are wanted now, without waiting for the next keystroke.
    void apply();
    // Empties the field, so that every row shows.
    void clear();
    // What the tree shows of the filter: `shown` of `total` rows while one is active.
    void showCount(int shown, int total, bool filtering);
    // Find key says where a combination's key is on the display's keyboard and who binds it.
    void setKeyboard(DisplayKeyboard* keyboard) { this->keyboard = keyboard; }

signals:
    // The rows the text matches are to be shown.
    void filterChanged(const QString& text);
    // Down in the field: the first row shown is to take the focus.
    void rowsWanted();
    // What Find key found out, for the status bar, and the combination it looked up.
    void found(const QString& message);
    void keySought(const KeyCombination& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void findKey(const QKeySequence& seq);
    void resetFindKey();

    const HotkeysModel* model;
    QLineEdit* edit = nullptr;
    KKeySequenceWidget* findKeyWidget = nullptr;
    QLabel* count = nullptr;
    QLabel* changed = nullptr;
    QTimer* timer = nullptr;
    DisplayKeyboard* keyboard = nullptr;
};
