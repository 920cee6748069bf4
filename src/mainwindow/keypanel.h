#pragma once

#include "hotkeysmodel.h"

#include <QGroupBox>

#include <functional>
#include <memory>

class BindingsDocument;
class EditCommands;
class KKeySequenceWidget;
class QKeySequence;
class QRadioButton;

// The key panel below the tree: "Assign Key:" with the recorder, and "Clear Key". It shows the
// selected row's key, asks what a recorded key needs asked (a row holds it, every program needs
// it, another program holds it), and turns what the user then wants into edits of the document.
class KeyPanel : public QGroupBox
{
    Q_OBJECT
    Q_DISABLE_COPY(KeyPanel)

public:
    explicit KeyPanel(QWidget* parent);
    ~KeyPanel() override;
    // The document whose bindings the panel shows and edits, and how a binding is called in its
    // questions and steps.
    void setDocument(BindingsDocument* document, std::function<QString(BindingId)> nameOf);
    // Whether another program on the display holds a combination (file form), asked before a
    // key no row holds is given.
    void setHeldElsewhere(std::function<bool(const KeyCombination&)> test)
    {
        heldElsewhere = std::move(test);
    }

    QRadioButton* assignRadio() const { return assign; }
    QRadioButton* clearRadio() const { return clear; }
    KKeySequenceWidget* recorder() const { return keys; }

    // Shows a row's stored key (empty: none), without telling anyone of a change.
    void showKey(const QString& storedKey);
    // No row to act on: the panel is off.
    void showNoRow();
    // The recorder shows this sequence, as after a recording, without reporting it again.
    void showRecorded(const QKeySequence& sequence);

    // Shows the binding's key; with no binding the panel is off.
    void showBinding(BindingId id);
    // A recorded key for the binding: to be given to it, or, when another row holds it and the
    // user chooses Reassign, moved here from that row. A key every program needs, or one another
    // program holds, is given only when the user says so. At most one question is asked, in
    // that order; a key not given leaves the row's own key shown.
    void recordFor(BindingId id, const QKeySequence& sequence);
    // Whether another row than `id` holds the key; `ask` tells the user and asks whether to move it.
    bool isHeld(const QKeySequence& sequence, BindingId id, bool ask);
    void clearKeyOf(BindingId id);
    // The recorder records, for the row shown.
    void record();

private:
    // True when the user chose to move the key here (Reassign), false to keep it where it is.
    bool askReassign(const QKeySequence& key, BindingId holder);
    // Whether a key no row holds may be given: asked where it is one every program needs, or
    // one another program holds. Cancel is the default, so Escape or Enter keeps the old key.
    bool mayGive(const KeyCombination& key);
    bool confirm(const QString& title, const QString& text);

    QRadioButton* assign = nullptr;
    KKeySequenceWidget* keys = nullptr;
    QRadioButton* clear = nullptr;
    const HotkeysModel* model = nullptr;
    std::function<QString(BindingId)> nameOf;
    std::unique_ptr<EditCommands> edits;
    std::function<bool(const KeyCombination&)> heldElsewhere;
    bool reassignChosen = false;
};
