#include "keypanel.h"

#include "bindingsdocument.h"
#include "editcommands.h"
#include "hotkeyscheck.h"
#include "keyforms.h"
#include "kkeysequencewidget.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

KeyPanel::KeyPanel(QWidget* parent) : QGroupBox(parent)
{
    //: The title of the key panel below the tree.
    setTitle(QCoreApplication::translate("KeysConfForm", "Choose a Key for the Selected Action"));
    setObjectName(QStringLiteral("keyGroupBox"));
    assign = new QRadioButton(QCoreApplication::translate("KeysConfForm", "Assign Key:"), this);
    assign->setObjectName(QStringLiteral("customKeyRadio"));
    keys = new KKeySequenceWidget(this);
    keys->setObjectName(QStringLiteral("keyWidget"));
    // A file holds one combination a key: a recording ends at the first, and whatever is pressed
    // next (Ctrl+S) is the window's again.
    keys->setMultiKeyShortcutsAllowed(false);
    clear = new QRadioButton(QCoreApplication::translate("KeysConfForm", "Clear Key"), this);
    clear->setObjectName(QStringLiteral("noKeyRadio"));
    //: Spoken by screen readers for the key recorder of the key panel.
    keys->setAccessibleName(QCoreApplication::translate("KeysConfForm", "Key of the selected action"));
    //: Spoken by screen readers when the key recorder starts recording.
    keys->setRecordingPrompt(QCoreApplication::translate(
        "KeysConfForm", "Recording: press the new combination; Escape twice to cancel"));
    auto* radios = new QButtonGroup(this);
    radios->addButton(assign);
    radios->addButton(clear);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(assign);
    layout->addWidget(keys);
    layout->addWidget(clear);
    layout->addStretch(1);
    // Off until a row is chosen; only now, as Qt gives a widget made inside a disabled parent
    // no accessible role of its own, and screen readers would not know the buttons.
    setEnabled(false);
}

void KeyPanel::showNoRow()
{
    setEnabled(false);
}

void KeyPanel::showRecorded(const QKeySequence& sequence)
{
    // Telling the recorder what it shows is no new recording: were it to report a change, the
    // edit would be made, and recorded for undo, a second time.
    const QSignalBlocker quiet(keys);
    keys->setKeySequence(sequence, KKeySequenceWidget::NoValidate);
}

void KeyPanel::showKey(const QString& key)
{
    // Showing a row's key is no edit.
    const QSignalBlocker quiet(keys);
    setEnabled(true);
    if (key.isEmpty()) {
        clear->setChecked(true);
        keys->setEnabled(false);
        keys->clearKeySequence();
        return;
    }
    assign->setChecked(true);
    keys->setEnabled(true);
    // Keys that loading could not turn into a key sequence are shown as they were read.
    const QKeySequence sequence = QKeySequence::fromString(key, QKeySequence::NativeText);
    const QString portable = sequence.toString(QKeySequence::PortableText);
    const bool danglingPlus = portable.endsWith(QLatin1Char('+')) && !portable.endsWith(QLatin1String("++"));
    // Qt parses a name it does not know as Key_unknown instead of failing, so a sequence holding
    // one counts as empty too.
    bool unknownKey = false;
    for (int i = 0; i < sequence.count(); ++i)
        unknownKey |= (sequence[i] & ~int(Qt::KeyboardModifierMask)) == Qt::Key_unknown;
    if (key.startsWith(QLatin1Char('#')) || danglingPlus || sequence.isEmpty() || unknownKey)
        keys->showKeyText(key);
    else
        keys->setKeySequence(sequence, KKeySequenceWidget::NoValidate);
}

KeyPanel::~KeyPanel() = default;

void KeyPanel::setDocument(BindingsDocument* document, std::function<QString(BindingId)> nameOf)
{
    model = &document->bindings();
    this->nameOf = nameOf;
    edits = std::make_unique<EditCommands>(document, std::move(nameOf));
}

void KeyPanel::showBinding(BindingId id)
{
    if (const Binding* binding = model->find(id))
        showKey(binding->key.stored());
    else
        showNoRow();
}

void KeyPanel::recordFor(BindingId id, const QKeySequence& sequence)
{
    if (!id || sequence.isEmpty())
        return;
    const KeyCombination key = KeyCombination::fromRecorded(sequence.toString(QKeySequence::PortableText));
    const QString shown = key.shown();
    //: Spoken by screen readers after a recording: %1 is the key, %2 the row's action.
    const QString assigned = QCoreApplication::translate("KeysConfForm", "%1 assigned to %2");
    if (isHeld(sequence, id, true)) {
        const BindingId holder = model->holderOf(key, id);
        if (!reassignChosen) {
            // The panel shows the row's own key again, not the one refused.
            showBinding(id);
            keys->announce(QCoreApplication::translate("KeysConfForm", "%1 not assigned: it stays with %2")
                               .arg(shown, nameOf(holder)));
            return;
        }
        // The key moves here; the row that held it is left without one.
        showRecorded(sequence);
        const QString holderName = nameOf(holder);
        edits->moveKey(holder, id);
        keys->announce(assigned.arg(shown, nameOf(id)) + QLatin1String("; ") +
                       QCoreApplication::translate("KeysConfForm", "%1 has no key now").arg(holderName));
        return;
    }
    if (!mayGive(key)) {
        showBinding(id);
        keys->announce(QCoreApplication::translate("KeysConfForm", "%1 not assigned").arg(shown));
        return;
    }
    showRecorded(sequence);
    edits->giveKey(id, key);
    keys->announce(assigned.arg(shown, nameOf(id)));
}

bool KeyPanel::mayGive(const KeyCombination& key)
{
    const QString shown = key.shown();
    if (takesKeyFromPrograms(key))
        return confirm(QCoreApplication::translate("KeysConfForm", "A key every program needs"),
                       //: %1 says that the key alone would be taken from every program.
                       QCoreApplication::translate("KeysConfForm", "%1.\nAssign it all the same?")
                           .arg(takenFromProgramsText(shown)));
    if (heldElsewhere && heldElsewhere(key))
        return confirm(QCoreApplication::translate("KeysConfForm", "Held by another program"),
                       QCoreApplication::translate("KeysConfForm",
                                                   "%1 is held by another program on this display; the "
                                                   "window manager may not get it.\nAssign it all the same?")
                           .arg(shown));
    return true;
}

bool KeyPanel::confirm(const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Yes | QMessageBox::Cancel, this);
    //: Gives the key to the row all the same.
    box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("KeysConfForm", "Assign"));
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Yes;
}

bool KeyPanel::isHeld(const QKeySequence& sequence, BindingId id, bool ask)
{
    // Keys are compared as the file will hold them, so two rows can never end up on one key.
    const BindingId holder =
        model->holderOf(KeyCombination::fromRecorded(sequence.toString(QKeySequence::PortableText)), id);
    reassignChosen = false;
    if (!model->find(holder))
        return false;
    if (ask)
        reassignChosen = askReassign(sequence, holder);
    return true;
}

void KeyPanel::record()
{
    keys->setEnabled(true);
    keys->captureKeySequence();
}

void KeyPanel::clearKeyOf(BindingId id)
{
    if (!id)
        return;
    edits->takeKey(id);
    keys->clearKeySequence();
    keys->setEnabled(false);
}

bool KeyPanel::askReassign(const QKeySequence& key, BindingId holderId)
{
    const Binding* holder = model->find(holderId);
    // The holder is named by its function, or as a command for command rows.
    //: Names a command entry in "to the %2 action (%3)", where %3 is its command line.
    const QString holderName = holder->isCommand() ? QCoreApplication::translate("KeysConfForm", "command")
                                                   : HotkeysModel::functionNames().at(holder->function);
    QMessageBox box(QMessageBox::Warning,
                    QCoreApplication::translate("KeysConfForm", "Whoopsie! Key conflict."),
                    QCoreApplication::translate(
                        "KeysConfForm", "Ouch! The %1 key combination has already been allocated\nto the "
                                        "%2 action (%3).\n\nPlease choose a unique key combination.")
                        .arg(key.toString(QKeySequence::NativeText), holderName, nameOf(holderId)),
                    QMessageBox::Ok | QMessageBox::Apply, this);
    //: Moves the key combination to the edited row, leaving the other one without a key.
    box.button(QMessageBox::Apply)->setText(QCoreApplication::translate("KeysConfForm", "Reassign"));
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    return box.exec() == QMessageBox::Apply;
}
