#include "filterbar.h"

#include "displaykeyboard.h"
#include "hotkeysmodel.h"
#include "keyexplanation.h"
#include "keyforms.h"
#include "kkeysequencewidget.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>

FilterBar::FilterBar(const HotkeysModel* model, QWidget* parent) : QWidget(parent), model(model)
{
    edit = new QLineEdit(this);
    edit->setObjectName(QStringLiteral("filterEdit"));
    // The clear button shows only once there is text; its icon, the first the window would
    // load from the theme, is looked up after the window is up instead of delaying it.
    QTimer::singleShot(0, edit, [this] {
        edit->setClearButtonEnabled(true);
        // The field's clear button is a tool button of its own, which a screen reader would
        // otherwise meet without a name.
        for (QToolButton* button : edit->findChildren<QToolButton*>())
            button->setAccessibleName(tr("Clear the filter"));
    });
    edit->setPlaceholderText(tr("Filter by action, function, command or key"));
    edit->installEventFilter(this);
    edit->setAccessibleName(tr("Filter"));
    // The editor's own recorder, showing what it is for while idle.
    findKeyWidget = new KKeySequenceWidget(this);
    findKeyWidget->setObjectName(QStringLiteral("findKeyWidget"));
    findKeyWidget->setMultiKeyShortcutsAllowed(false);
    findKeyWidget->setToolTip(tr("Press a key combination to find what it does"));
    findKeyWidget->setAccessibleName(tr("Find key"));
    if (auto* clear = findKeyWidget->findChild<QToolButton*>(QStringLiteral("clearSequenceButton")))
        clear->hide();
    resetFindKey();
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(edit);
    row->addWidget(findKeyWidget);

    count = new QLabel(this);
    count->setObjectName(QStringLiteral("filterCount"));
    changed = new QLabel(this);
    changed->setObjectName(QStringLiteral("changedCount"));
    //: The status bar's count of rows not as the system hotkeys file gives them.
    changed->setToolTip(tr("Rows that differ from the system hotkeys file; type is:changed to see them"));
    // Typing never waits for the tree: the filter follows once the keystroke is shown.
    timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setInterval(30);
    connect(edit, &QLineEdit::textChanged, timer, qOverload<>(&QTimer::start));
    connect(timer, &QTimer::timeout, this, &FilterBar::apply);
    connect(findKeyWidget, &KKeySequenceWidget::keySequenceChanged, this, &FilterBar::findKey);

    auto* find = new QAction(this);
    find->setShortcut(QKeySequence::Find);
    find->setShortcutContext(Qt::WindowShortcut);
    connect(find, &QAction::triggered, this, [this] {
        edit->setFocus(Qt::ShortcutFocusReason);
        edit->selectAll();
    });
    addAction(find);
}

void FilterBar::resetFindKey()
{
    // Cleared quietly, so that pressing the same combination again is news again.
    const QSignalBlocker quiet(findKeyWidget);
    findKeyWidget->clearKeySequence();
    findKeyWidget->showKeyText(tr("Find key"));
}

void FilterBar::apply()
{
    timer->stop();
    emit filterChanged(edit->text());
}

void FilterBar::showCount(int shown, int total, bool filtering)
{
    //: Shown while a filter is active, for example "3 of 186 bindings".
    count->setText(filtering ? tr("%1 of %n bindings", nullptr, total).arg(shown) : QString());
}

void FilterBar::countChanges()
{
    const int rows = model->rowsDifferingFromSystem().size();
    //: The status bar's count of rows not as the system hotkeys file gives them.
    changed->setText(rows ? tr("%n changed", nullptr, rows) : QString());
}

void FilterBar::clear()
{
    edit->clear();
    apply();
}

void FilterBar::findKey(const QKeySequence& seq)
{
    if (seq.isEmpty())
        return;
    const KeyCombination key = KeyCombination::fromRecorded(seq.toString(QKeySequence::PortableText));
    const QString shown = key.shown();
    // The recorder shows the sequence once this returns; "Find key" comes back after that.
    QTimer::singleShot(0, this, &FilterBar::resetFindKey);
    edit->setText(shown);
    apply();
    emit keySought(key);
    if (keyboard && keyboard->ensure())
        emit found(explainKey(key, keyboard->keymap(), keyboard->activeGroup(), *model,
                              keyboard->isHeldElsewhere(key)));
    else
        emit found(explainKey(key, ZemKeymap(), 0, *model, false));
}

bool FilterBar::eventFilter(QObject* watched, QEvent* event)
{
    // Undo and redo are the bindings' everywhere in the window: the field does not claim them
    // for its text, so the Edit menu's shortcuts take them.
    if (watched == edit && event->type() == QEvent::ShortcutOverride) {
        const auto* press = static_cast<QKeyEvent*>(event);
        if (press->matches(QKeySequence::Undo) || press->matches(QKeySequence::Redo))
            return true;
    }
    if (watched != edit || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Escape && !edit->text().isEmpty()) {
        edit->clear();
        return true;
    }
    if (key == Qt::Key_Down) {
        emit rowsWanted();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
