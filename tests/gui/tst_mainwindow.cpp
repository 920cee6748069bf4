// What is the window's own: the key panel, the conflict box, the row actions, the questions,
// the Save and Apply states and what a failed write tells the user. The file rules themselves
// are the core's and tested there.
#include "filterbar.h"
#include "importpreview.h"
#include "keyboardmapview.h"
#include "keysconfform.h"
#include "kkeysequencewidget.h"
#include "modalanswerer.h"
#include "reviewchanges.h"
#include "testenvironment.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QToolTip>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QX11Info>
#include <QtTest>

#include <xcb/xcb.h>
#define explicit xcb_explicit
#include <xcb/xkb.h>
#undef explicit

Q_DECLARE_METATYPE(QMessageBox::StandardButton)

namespace {

// What the window manager has been sent, as xprop shows it; taken away afterwards.
QByteArray takeRootProperty()
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-root"), QStringLiteral("-notype"), QStringLiteral("_ZEMWM_COMMAND")});
    xprop.waitForFinished();
    QProcess::execute(QStringLiteral("xprop"),
                      {QStringLiteral("-root"), QStringLiteral("-remove"), QStringLiteral("_ZEMWM_COMMAND")});
    const QByteArray shown = xprop.readAllStandardOutput();
    return shown.startsWith("_ZEMWM_COMMAND = ") ? shown.mid(17).trimmed() : QByteArray();
}

// Takes the window's requests for the row menu instead of showing it, and keeps their reasons.
struct MenuRequests : QObject
{
    QVector<QContextMenuEvent::Reason> reasons;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::ContextMenu)
            return false;
        reasons.append(static_cast<QContextMenuEvent*>(event)->reason());
        return true;
    }
};

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void selectionShowsTheRow_data();
    void selectionShowsTheRow();
    void clickIntoTheTree();
    void refusedRecording();
    void recorderRules_data();
    void recorderRules();
    void saveThenApply();
    void reassignThenRevert();
    void filterHidesTheSelectedRow();
    void undoInTheFilterField();
    void fitsTheScreen();
    void failedWriteKeepsEdits_data();
    void failedWriteKeepsEdits();
    void closeQuestion_data();
    void closeQuestion();
    void commandEntries();
    void saveAsAndRestore();
    void applyRefused_data();
    void applyRefused();
    void changedOnDisk_data();
    void changedOnDisk();
    void filterAndFindKey();
    void undoRedo_data();
    void undoRedo();
    void keyboardMap();
    void keyboardMapFollowsMapping();
    void keyboardLayouts();
    void exportSheet();
    void problemsOnRows();
    void heldByAnotherProgram();
    void importThenReview();
    void revertAllToSystem();

private:
    QTreeWidgetItem* row(const QString& name, int index = 0) const;
    void select(const QString& name, int index = 0) const
    {
        form->findChild<QTreeWidget*>()->setCurrentItem(row(name, index));
    }
    void assign(const QString& name, const char* key) const
    {
        select(name);
        form->setKey(QKeySequence(QLatin1String(key)));
    }
    QAction* action(const char* name) const { return form->findChild<QAction*>(QLatin1String(name)); }
    // Types into the filter field, and shows its rows without waiting for the next keystroke.
    void filter(const QString& text) const
    {
        form->findChild<QLineEdit*>(QStringLiteral("filterEdit"))->setText(text);
        form->findChild<FilterBar*>()->apply();
    }
    KKeySequenceWidget* keyWidget() const { return form->findChild<KKeySequenceWidget*>("keyWidget"); }
    // Every row with its key, as stored and as shown, and its source, then the disabled keys.
    QStringList state() const
    {
        QStringList rows = form->disabledKeyList();
        for (QTreeWidgetItemIterator it(form->findChild<QTreeWidget*>()); *it; ++it)
            rows << (*it)->text(0) + '|' + KeysConfForm::itemKey(*it) + '|' + (*it)->text(1) + '|' +
                        (*it)->text(3);
        return rows;
    }
    // The keyboard map once it is laid out, and its keys with Ctrl and Alt held.
    KeyboardMapView* shownMap() const
    {
        if (!QTest::qWaitFor([this] {
                auto* map = form->findChild<KeyboardMapView*>();
                return map && map->height() >= map->minimumSizeHint().height();
            }))
            return nullptr;
        return form->findChild<KeyboardMapView*>();
    }
    void chooseCtrlAlt() const
    {
        form->findChild<QCheckBox*>(QStringLiteral("modifierCtrl"))->setChecked(true);
        form->findChild<QCheckBox*>(QStringLiteral("modifierAlt"))->setChecked(true);
    }
    static int keyOf(const KeyboardMapView* map, const QString& combination)
    {
        for (int i = 0; i < map->keys().size(); ++i) {
            if (map->keys().at(i).combination == combination)
                return i;
        }
        return -1;
    }

    std::unique_ptr<KeysConfForm> form;
    QString userFile;
};

void TestMainWindow::init()
{
    const QString system =
        QString::fromLocal8Bit(qgetenv("ZEM_SYSTEM_DIR")) + QLatin1String("/keyshortcutrc");
    QFile::remove(QString::fromLocal8Bit(qgetenv("ZEM_USER_DIR")));
    userFile = QString::fromLocal8Bit(qgetenv("ZEM_USER_DIR")) + QLatin1String("/keyshortcutrc");
    QVERIFY(writeFile(system, "[ShortCutKeys]\nAlt|F4=ZEMWM_CLOSE\nCtrl|k=ZEMWM_KILL\n"));
    QVERIFY(writeFile(userFile, "[ShortCutKeys]\nAlt|F5=ZEMWM_LOCK\nCtrl|Alt|x=\"xclock\"\n"));
    form.reset(); // one main window at a time: its state is class-wide
    form = std::make_unique<KeysConfForm>();
    QVERIFY(form->init(userFile));
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    takeRootProperty();
}

QTreeWidgetItem* TestMainWindow::row(const QString& name, int index) const
{
    for (QTreeWidgetItemIterator it(form->findChild<QTreeWidget*>()); *it; ++it) {
        const bool match =
            name.startsWith(QLatin1String("cmd:"))
                ? (*it)->parent() == KeysConfForm::commandGroup() && (*it)->text(0) == name.mid(4)
                : (*it)->text(2) == name || (name == QLatin1String("group") && !(*it)->parent());
        if (match && index-- == 0)
            return *it;
    }
    return nullptr;
}

void TestMainWindow::selectionShowsTheRow_data()
{
    QTest::addColumn<QString>("rowName");
    QTest::addColumn<QString>("actions"); // N new, C clone, E edit, D delete
    QTest::addColumn<QString>("panel");   // "" disabled, else the checked radio and the key shown

    // Each starts from ZEMWM_LOCK selected, which shows Alt+F5.
    QTest::newRow("function with a key") << "ZEMWM_LOCK" << QString("C") << "assign Alt+F5";
    QTest::newRow("function without key") << "ZEMWM_EXIT" << QString("C") << "clear None";
    QTest::newRow("group row") << "group" << QString() << QString();
    QTest::newRow("command group row") << "commands" << QString("N") << QString();
    QTest::newRow("command row") << "cmd:xclock" << QString("NCED") << "assign Ctrl+Alt+X";
}

void TestMainWindow::selectionShowsTheRow()
{
    QFETCH(QString, rowName);
    QFETCH(QString, actions);
    QFETCH(QString, panel);
    select(QStringLiteral("ZEMWM_LOCK"));
    form->findChild<QTreeWidget*>()->setCurrentItem(
        rowName == QLatin1String("commands") ? KeysConfForm::commandGroup() : row(rowName));
    QString shown;
    for (const auto& [name, letter] : {std::pair{"newCommandAction", 'N'},
                                       {"cloneCommandAction", 'C'},
                                       {"editCommandAction", 'E'},
                                       {"deleteCommandAction", 'D'}})
        shown += action(name)->isEnabled() ? QString(QLatin1Char(letter)) : QString();
    QCOMPARE(shown, actions);
    QCOMPARE(form->findChild<QGroupBox*>("keyGroupBox")->isEnabled(), !panel.isEmpty());
    if (!panel.isEmpty()) {
        QCOMPARE(form->findChild<QRadioButton*>("customKeyRadio")->isChecked(), panel.startsWith("assign"));
        QCOMPARE(keyWidget()->findChild<QPushButton*>("recordButton")->text(),
                 QLatin1Char(' ') + panel.section(' ', 1) + ' ');
    }
    QVERIFY(!KeysConfForm::isModified());
    if (rowName != QLatin1String("ZEMWM_EXIT"))
        return;
    // A row selected without being current, as a screen reader chooses one, is the one the
    // panel shows and the one a recording is for.
    auto* tree = form->findChild<QTreeWidget*>();
    tree->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::Clear);
    row(rowName)->setSelected(true);
    form->setKey(QKeySequence(QStringLiteral("Ctrl+Alt+J")));
    QCOMPARE(KeysConfForm::itemKey(row(rowName)), QStringLiteral("Ctrl+Alt+J"));
    QCOMPARE(keyWidget()->findChild<QPushButton*>("recordButton")->accessibleName(),
             QStringLiteral("Ctrl+Alt+J assigned to ") + row(rowName)->text(0));
}

void TestMainWindow::clickIntoTheTree()
{
    // Entering the tree by a click, the row clicked stays current: the row told to a screen
    // reader on entering is the one current once the click is done.
    auto* tree = form->findChild<QTreeWidget*>();
    select(QStringLiteral("ZEMWM_LOCK"));
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    form->findChild<QLineEdit*>(QStringLiteral("filterEdit"))->setFocus();
    QTreeWidgetItem* other = row(QStringLiteral("cmd:xclock"));
    tree->scrollToItem(other);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(other).center());
    QTRY_VERIFY(tree->hasFocus());
    QCoreApplication::processEvents();
    QCOMPARE(tree->currentItem(), other);
}

void TestMainWindow::refusedRecording()
{
    select(QStringLiteral("ZEMWM_LOCK"));
    ModalAnswerer answerer;
    // A combination the system file holds in another spelling is refused, and the panel shows
    // the row's own key again.
    keyWidget()->setKeySequence(QKeySequence(QStringLiteral("Ctrl+K")), KKeySequenceWidget::NoValidate);
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(answerer.last().title, QStringLiteral("Whoopsie! Key conflict."));
    QCOMPARE(answerer.last().text,
             QStringLiteral(
                 "Ouch! The Ctrl+K key combination has already been allocated\nto the ZEMWM_KILL action "
                 "(close a window forcely).\n\nPlease choose a unique key combination."));
    QCOMPARE(KeysConfForm::itemKey(row("ZEMWM_LOCK")), QStringLiteral("Alt+F5"));
    QCOMPARE(keyWidget()->keySequence(), QKeySequence(QStringLiteral("Alt+F5")));
    QVERIFY(!KeysConfForm::isModified());

    keyWidget()->setKeySequence(QKeySequence(QStringLiteral("Ctrl+Alt+E")), KKeySequenceWidget::NoValidate);
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(KeysConfForm::itemKey(row("ZEMWM_LOCK")), QStringLiteral("Ctrl+Alt+E"));
    QVERIFY(KeysConfForm::isModified() && form->isWindowModified());
}

void TestMainWindow::recorderRules_data()
{
    QTest::addColumn<QString>("pressed"); // on the X server, while the recorder of ZEMWM_LOCK records
    QTest::addColumn<int>("boxKey");      // pressed on the question the recording asks; 0 clicks Assign
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("key"); // the row's key afterwards; Ctrl+S is pressed, and saves it

    QTest::newRow("one combination a recording; the next is the window's: Ctrl+S saves")
        << "ctrl+alt+g ctrl+s" << 0 << QString() << "Ctrl+Alt+G";
    QTest::newRow("Esc, then Esc: the old key stays")
        << "Escape" << int(Qt::Key_Escape)
        << "Esc alone would be taken from every program on this display.\n"
           "Assign it all the same?"
        << "Alt+F5";
    QTest::newRow("Esc, then Enter: Cancel is the default")
        << "Escape" << int(Qt::Key_Return)
        << "Esc alone would be taken from every program on this display.\n"
           "Assign it all the same?"
        << "Alt+F5";
    QTest::newRow("an arrow alone, after the question")
        << "shift+Left" << 0
        << "Shift+Left alone would be taken from every program on this "
           "display.\nAssign it all the same?"
        << "Shift+Left";
    QTest::newRow("the keypad's = is a key of its own, not the = another row holds")
        << "ctrl+alt+KP_Equal" << 0 << QString() << "Ctrl+Alt+Num+=";
}

void TestMainWindow::recorderRules()
{
    QFETCH(QString, pressed);
    QFETCH(int, boxKey);
    QFETCH(QString, question);
    QFETCH(QString, key);
    assign(QStringLiteral("ZEMWM_EXIT"), "Ctrl+Alt+=");
    form->fileSave();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    select(QStringLiteral("ZEMWM_LOCK"));
    ModalAnswerer answerer({QMessageBox::Yes});
    if (boxKey)
        answerer.pressKeys({Qt::Key(boxKey)});
    QTest::mouseClick(keyWidget()->findChild<QPushButton*>(QStringLiteral("recordButton")), Qt::LeftButton);
    QVERIFY(keyWidget()->isRecording());
    // Keys as the X server sends them, the keypad's keysyms included.
    QCOMPARE(
        QProcess::execute(QStringLiteral("xdotool"), QStringList{QStringLiteral("key")} + pressed.split(' ')),
        0);
    QTRY_VERIFY(!keyWidget()->isRecording());
    QTRY_COMPARE(answerer.count(), question.isEmpty() ? 0 : 1);
    if (!question.isEmpty())
        QCOMPARE(answerer.last().text, question);
    QTRY_COMPARE(KeysConfForm::itemKey(row(QStringLiteral("ZEMWM_LOCK"))), key);
    QCOMPARE(keyWidget()->keySequence(), QKeySequence(key));
    // Without a window manager, the focus does not come back by itself when a box closes.
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("ctrl+s")}),
             0);
    QTRY_VERIFY(!form->isWindowModified());
    const QByteArray written = readFile(userFile);
    QVERIFY2(written.contains(key == QLatin1String("Alt+F5") ? "Alt|F5=ZEMWM_LOCK" : "=ZEMWM_LOCK"), written);
    QVERIFY(written.contains("Ctrl|Alt|equal=ZEMWM_EXIT"));
}

void TestMainWindow::saveThenApply()
{
    QAction* save = action("fileSaveAction");
    QAction* apply = action("fileApplyAction");
    QVERIFY(!save->isEnabled() && !apply->isEnabled());
    assign(QStringLiteral("ZEMWM_EXIT"), "Ctrl+Alt+E");
    form->fileSave();
    // Saved but not yet handed over: nothing to save, but something to apply, also after an
    // edit taken back.
    QVERIFY(!save->isEnabled() && apply->isEnabled() && !form->isWindowModified());
    QCOMPARE(form->statusBar()->currentMessage(), QStringLiteral("Saved keyshortcutrc"));
    assign(QStringLiteral("ZEMWM_LOCK"), "Ctrl+Alt+L");
    action("undoAction")->trigger();
    QVERIFY(!save->isEnabled() && apply->isEnabled());
    form->fileApply();
    QCOMPARE(takeRootProperty(), "\"ZEMWM_UPDATE_VAL SCKeysFile " + QFile::encodeName(userFile) + "\\n\"");
    QCOMPARE(form->statusBar()->currentMessage(),
             QStringLiteral("The window manager was told to reload keyshortcutrc"));
    // Applied, an edit taken back leaves nothing to apply; what Apply said goes with the edit.
    assign(QStringLiteral("ZEMWM_LOCK"), "Ctrl+Alt+L");
    QCOMPARE(form->statusBar()->currentMessage(), QString());
    action("undoAction")->trigger();
    QVERIFY(!save->isEnabled() && !apply->isEnabled());
}

void TestMainWindow::reassignThenRevert()
{
    // Reassign takes the system's Ctrl+K from ZEMWM_KILL; reverting the row that took it gives
    // it back in the same step, and nothing is left switched off.
    ModalAnswerer answerer({QMessageBox::Apply});
    assign(QStringLiteral("ZEMWM_CLOSE"), "Ctrl+K");
    QVERIFY(KeysConfForm::itemKey(row("ZEMWM_KILL")).isEmpty());
    select(QStringLiteral("ZEMWM_CLOSE"));
    action("revertAction")->trigger();
    QCOMPARE(KeysConfForm::itemKey(row("ZEMWM_CLOSE")), QStringLiteral("Alt+F4"));
    QCOMPARE(KeysConfForm::itemKey(row("ZEMWM_KILL")), QStringLiteral("Ctrl+K"));
    QCOMPARE(row("ZEMWM_KILL")->text(3), QStringLiteral("system"));
    QCOMPARE(form->disabledKeyList(), QStringList());
    action("undoAction")->trigger();
    QVERIFY(KeysConfForm::itemKey(row("ZEMWM_KILL")).isEmpty());
}

void TestMainWindow::filterHidesTheSelectedRow()
{
    select(QStringLiteral("ZEMWM_LOCK"));
    QVERIFY(form->findChild<QGroupBox*>("keyGroupBox")->isEnabled());
    filter(QStringLiteral("xclock"));
    // The panel no longer acts on a row that is not shown.
    QVERIFY(!form->findChild<QTreeWidget*>()->currentItem());
    QVERIFY(!form->findChild<QGroupBox*>("keyGroupBox")->isEnabled());
}

void TestMainWindow::undoInTheFilterField()
{
    auto* filter = form->findChild<QLineEdit*>(QStringLiteral("filterEdit"));
    assign(QStringLiteral("ZEMWM_EXIT"), "Ctrl+Alt+E");
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    filter->setFocus();
    QTest::keyClicks(filter, QStringLiteral("exit"));
    QTest::keyClick(filter, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(KeysConfForm::itemKey(row("ZEMWM_EXIT")).isEmpty());
    QCOMPARE(filter->text(), QStringLiteral("exit"));
}

void TestMainWindow::fitsTheScreen()
{
    // A size saved on a larger screen is shrunk to this one, and the window can be as small as a
    // 1024x700 screen at scale factor 2.
    QSettings().setValue(QStringLiteral("/Width"), 9000);
    QSettings().setValue(QStringLiteral("/Height"), 9000);
    form.reset();
    form = std::make_unique<KeysConfForm>();
    QVERIFY(form->init(userFile));
    const QRect available = form->screen()->availableGeometry();
    QVERIFY(form->width() <= available.width() && form->height() <= available.height());
    const QSize smallest = form->minimumSizeHint();
    QVERIFY2(smallest.width() <= 512 && smallest.height() <= 350,
             qPrintable(QStringLiteral("%1x%2").arg(smallest.width()).arg(smallest.height())));
}

void TestMainWindow::failedWriteKeepsEdits_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("Save") << "save";
    QTest::newRow("Apply") << "apply";
    QTest::newRow("Yes on closing") << "close";
}

void TestMainWindow::failedWriteKeepsEdits()
{
    QFETCH(QString, command);
    assign(QStringLiteral("ZEMWM_EXIT"), "Ctrl+Alt+E");
    // The file's directory is replaced by a file: the write fails, and says why.
    QVERIFY(QDir(QFileInfo(userFile).path()).removeRecursively() &&
            writeFile(QFileInfo(userFile).path(), "x"));

    ModalAnswerer answerer({QMessageBox::Yes, QMessageBox::Ok});
    if (command == QLatin1String("save"))
        form->fileSave();
    else if (command == QLatin1String("apply"))
        form->fileApply();
    else
        QVERIFY(!form->close());
    QCOMPARE(answerer.last().title, QStringLiteral("Error"));
    QCOMPARE(answerer.last().text, QStringLiteral("Can't save in file %1\nNot a directory").arg(userFile));
    QVERIFY(KeysConfForm::isModified() && action("fileSaveAction")->isEnabled() &&
            action("fileApplyAction")->isEnabled());
    QVERIFY(form->isVisible());
    QCOMPARE(takeRootProperty(), QByteArray());
}

void TestMainWindow::closeQuestion_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("saved");
    QTest::newRow("Yes saves and closes") << QMessageBox::Yes << true << true;
    QTest::newRow("No closes without saving") << QMessageBox::No << true << false;
    QTest::newRow("Cancel keeps the window and the edits") << QMessageBox::Cancel << false << false;
}

void TestMainWindow::closeQuestion()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, closed);
    QFETCH(bool, saved);
    const QByteArray before = readFile(userFile);
    assign(QStringLiteral("ZEMWM_EXIT"), "Ctrl+Alt+E");

    ModalAnswerer answerer({answer});
    QCOMPARE(form->close(), closed);
    QCOMPARE(answerer.titles(), QStringList{"Save ?"});
    QCOMPARE(answerer.last().text, QStringLiteral("Save previous changes?"));
    QCOMPARE(readFile(userFile) != before, saved);
    QCOMPARE(KeysConfForm::isModified(), !saved);
}

void TestMainWindow::commandEntries()
{
    QString typed = QStringLiteral("xeyes  -fg   red");
    ModalAnswerer answerer({QMessageBox::Yes});
    answerer.onOtherDialog([&](QDialog* dialog) {
        dialog->findChild<QLineEdit*>()->setText(typed);
        dialog->accept();
    });
    // The filter's count follows a row added while it is active.
    filter(QStringLiteral("xclock"));
    auto* count = form->findChild<QLabel*>(QStringLiteral("filterCount"));
    const int total = count->text().section(QLatin1Char(' '), 2, 2).toInt();
    QCOMPARE(count->text(), QStringLiteral("1 of %1 bindings").arg(total));
    select(QStringLiteral("cmd:xclock"));
    action("newCommandAction")->trigger();
    QCOMPARE(count->text(), QStringLiteral("2 of %1 bindings").arg(total + 1));
    filter(QString());
    QTreeWidgetItem* added = row(QStringLiteral("cmd:xeyes -fg red"));
    QVERIFY(added);
    QCOMPARE(form->findChild<QTreeWidget*>()->currentItem(), added);
    QVERIFY(form->findChild<QRadioButton*>("noKeyRadio")->isChecked());

    // Edit keeps the row's key and place; Delete asks first.
    select(QStringLiteral("cmd:xclock"));
    typed = QStringLiteral("xclock -digital");
    action("editCommandAction")->trigger();
    QCOMPARE(KeysConfForm::commandGroup()->child(0)->text(0), typed);
    QCOMPARE(KeysConfForm::itemKey(KeysConfForm::commandGroup()->child(0)), QStringLiteral("Ctrl+Alt+X"));
    action("deleteCommandAction")->trigger();
    QCOMPARE(answerer.last().title, QStringLiteral("Delete"));
    QVERIFY(!row(QStringLiteral("cmd:xclock -digital")));
    QCOMPARE(form->findChild<QTreeWidget*>()->currentItem(), KeysConfForm::commandGroup());
}

void TestMainWindow::saveAsAndRestore()
{
    assign(QStringLiteral("ZEMWM_EXIT"), "Ctrl+Alt+E");
    const QString other = QFileInfo(userFile).path() + QLatin1String("/other.rc");
    ModalAnswerer answerer({QMessageBox::Cancel, QMessageBox::Yes}, {other});
    form->fileSaveAs();
    // Another file holds every binding shown, the system's too, and is the one edited now.
    QCOMPARE(KeysConfForm::editedFile(), other);
    QCOMPARE(readFile(other),
             QByteArray("[ShortCutKeys]\nAlt|F4=ZEMWM_CLOSE\nCtrl|k=ZEMWM_KILL\nAlt|F5=ZEMWM_LOCK\n"
                        "Ctrl|Alt|e=ZEMWM_EXIT\nCtrl|Alt|x=\"xclock\"\n"));
    // Restore asks first; Cancel changes nothing. Yes puts the system file in the place of the
    // user's, keeps the user's beside it, and edits it.
    const QByteArray before = readFile(userFile);
    form->fileRestore();
    QCOMPARE(answerer.titles(), QStringList{"Restore"});
    QCOMPARE(KeysConfForm::editedFile(), other);
    form->fileRestore();
    QCOMPARE(readFile(userFile),
             readFile(QFileInfo(userFile).path() + QLatin1String("/../system/keyshortcutrc")));
    QCOMPARE(readFile(userFile + QLatin1Char('~')), before);
    QCOMPARE(KeysConfForm::editedFile(), userFile);
}

void TestMainWindow::applyRefused_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("text");
    QTest::newRow("a line break in the file's name") << "keys\nZEMWM_UPDATE_VAL SCKeysFile evil.rc"
                                                     << "The window manager cannot be told to use this file";
    QTest::newRow("a property of another type in the way") << "keys.rc"
                                                           << "The window manager could not be told";
}

void TestMainWindow::applyRefused()
{
    QFETCH(QString, fileName);
    QFETCH(QString, text);
    const QString path = QFileInfo(userFile).path() + QLatin1Char('/') + fileName;
    QVERIFY(writeFile(path, "[ShortCutKeys]\n") && form->loadFile(path));
    if (fileName == QLatin1String("keys.rc"))
        QProcess::execute(QStringLiteral("xprop"),
                          QStringLiteral("-root -f _ZEMWM_COMMAND 32i -set _ZEMWM_COMMAND 5").split(' '));
    form->fileChanged();
    ModalAnswerer answerer;
    form->fileApply();
    QCOMPARE(answerer.titles().last(), QStringLiteral("Error"));
    QVERIFY2(answerer.last().text.startsWith(text), qPrintable(answerer.last().text));
    QVERIFY(!takeRootProperty().contains("SCKeysFile"));
}

void TestMainWindow::changedOnDisk_data()
{
    QTest::addColumn<bool>("edited");
    QTest::addColumn<QMessageBox::StandardButton>("answer"); // Save: Overwrite, Discard: Reload
    QTest::addColumn<QString>("lockKey");                    // ZEMWM_LOCK's key afterwards
    QTest::addColumn<bool>("system");                        // the system file changed, not the user's
    QTest::newRow("no unsaved edits: loaded at once, the row stays selected")
        << false << QMessageBox::Ok << "Alt+F6" << false;
    QTest::newRow("Cancel keeps the edits and the file") << true << QMessageBox::Cancel << "Alt+F5" << false;
    QTest::newRow("Reload drops the edits") << true << QMessageBox::Discard << "Alt+F6" << false;
    QTest::newRow("the system file alone changed: the box names it")
        << true << QMessageBox::Cancel << "Alt+F5" << true;
}

void TestMainWindow::changedOnDisk()
{
    QFETCH(bool, edited);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(QString, lockKey);
    QFETCH(bool, system);
    if (edited)
        assign(QStringLiteral("ZEMWM_EXIT"), "Ctrl+Alt+E");
    select(QStringLiteral("ZEMWM_LOCK"));
    const QString changed =
        system ? QFileInfo(userFile).path() + QLatin1String("/../system/keyshortcutrc") : userFile;
    const QByteArray theirs = "[ShortCutKeys]\nAlt|F6=ZEMWM_LOCK\n";
    const QByteArray ours = readFile(userFile);
    QVERIFY(writeFile(changed, theirs));
    ModalAnswerer answerer({answer});
    if (edited)
        form->fileSave();
    QTRY_COMPARE(KeysConfForm::itemKey(row(QStringLiteral("ZEMWM_LOCK"))), lockKey);
    QCOMPARE(form->findChild<QTreeWidget*>()->currentItem(), row(QStringLiteral("ZEMWM_LOCK")));
    QCOMPARE(answerer.titles(), edited ? QStringList{"File changed on disk"} : QStringList());
    if (edited)
        QCOMPARE(answerer.last().text.contains(QLatin1String("system")), system);
    else
        QCOMPARE(form->statusBar()->currentMessage(),
                 "keyshortcutrc was changed by another program and read again");
    QCOMPARE(readFile(userFile) == (system ? ours : theirs), answer != QMessageBox::Save);
    QCOMPARE(KeysConfForm::isModified(), answer == QMessageBox::Cancel);
}

void TestMainWindow::filterAndFindKey()
{
    auto* filter = form->findChild<QLineEdit*>(QStringLiteral("filterEdit"));
    QTreeWidgetItem* lockGroup = row(QStringLiteral("ZEMWM_LOCK"))->parent();
    lockGroup->setExpanded(true);
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(form.get(), Qt::Key_F, Qt::ControlModifier);
    QTRY_VERIFY(filter->hasFocus());
    QTest::keyClicks(filter, QStringLiteral("xclock"));
    QTRY_COMPARE(form->statusBar()->findChild<QLabel*>()->text(), QStringLiteral("1 of 155 bindings"));
    QVERIFY(row(QStringLiteral("cmd:xclock"))->parent()->isExpanded() && lockGroup->isHidden());
    // Down leads to the rows found, and Tab from there on to the key panel below them.
    QTest::keyClick(filter, Qt::Key_Down);
    QTRY_VERIFY(form->findChild<QTreeWidget*>()->hasFocus());
    MenuRequests requests;
    form->installEventFilter(&requests);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10, Qt::ShiftModifier);
    form->removeEventFilter(&requests);
    QCOMPARE(requests.reasons, QVector<QContextMenuEvent::Reason>{QContextMenuEvent::Keyboard});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(form->findChild<QGroupBox*>("keyGroupBox")->isAncestorOf(QApplication::focusWidget()));
    // The count follows an edit made while the filter stands: the row found deleted, then back.
    {
        ModalAnswerer answerer({QMessageBox::Yes});
        action("deleteCommandAction")->trigger();
    }
    QCOMPARE(form->statusBar()->findChild<QLabel*>()->text(), QStringLiteral("0 of 154 bindings"));
    action("undoAction")->trigger();
    QCOMPARE(form->statusBar()->findChild<QLabel*>()->text(), QStringLiteral("1 of 155 bindings"));
    // Escape empties the filter, and the groups are open as they were before.
    QTest::keyClick(filter, Qt::Key_Escape);
    QTRY_VERIFY(!lockGroup->isHidden() && lockGroup->isExpanded());
    QVERIFY(!KeysConfForm::commandGroup()->isExpanded());

    form->findChild<KKeySequenceWidget*>(QStringLiteral("findKeyWidget"))
        ->setKeySequence(QKeySequence(QStringLiteral("Ctrl+Alt+Y")), KKeySequenceWidget::NoValidate);
    QCOMPARE(filter->text(), QStringLiteral("Ctrl+Alt+Y"));
    QCOMPARE(form->statusBar()->currentMessage(), QStringLiteral("Ctrl+Alt+Y: the key right of T; free"));
}

void TestMainWindow::undoRedo_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("undoText");
    QTest::newRow("assign") << "assign" << QString("Undo Assign Ctrl+Alt+E to exit zem-wm");
    QTest::newRow("clear a system key")
        << "clear" << QString("Undo Clear the key of close a window (recommend)");
    QTest::newRow("clone") << "clone" << QString("Undo Clone lock screen");
    QTest::newRow("delete a command") << "delete" << QString("Undo Delete xclock");
    QTest::newRow("reassign") << "reassign"
                              << QString("Undo Reassign Ctrl+K from close a window forcely to exit zem-wm");
    QTest::newRow("revert") << "revert"
                            << QString("Undo Revert close a window (recommend) to the system binding");
}

void TestMainWindow::undoRedo()
{
    QFETCH(QString, edit);
    QFETCH(QString, undoText);
    ModalAnswerer answerer({edit == QLatin1String("delete") ? QMessageBox::Yes : QMessageBox::Apply});
    if (edit == QLatin1String("revert")) {
        assign(QStringLiteral("ZEMWM_CLOSE"), "Alt+F9");
        QVERIFY(action("revertAction")->isEnabled());
    }
    const QStringList before = state();
    const QString name = edit == QLatin1String("assign") || edit == QLatin1String("reassign") ? "ZEMWM_EXIT"
                         : edit == QLatin1String("delete")                                    ? "cmd:xclock"
                         : edit == QLatin1String("clone")                                     ? "ZEMWM_LOCK"
                                                                                              : "ZEMWM_CLOSE";
    select(name);
    if (edit == QLatin1String("assign") || edit == QLatin1String("reassign"))
        form->setKey(QKeySequence(edit == QLatin1String("assign") ? "Ctrl+Alt+E" : "Ctrl+K"));
    else if (edit == QLatin1String("clear"))
        QTest::mouseClick(form->findChild<QRadioButton*>("noKeyRadio"), Qt::LeftButton);
    else
        action(qPrintable(edit + QLatin1String(edit == QLatin1String("revert") ? "Action" : "CommandAction")))
            ->trigger();
    const QStringList after = state();
    QVERIFY(after != before);
    QCOMPARE(action("undoAction")->text(), undoText);
    action("undoAction")->trigger();
    QCOMPARE(state(), before);
    action("redoAction")->trigger();
    QCOMPARE(state(), after);
}

void TestMainWindow::keyboardMap()
{
    // Hidden at first start, shown from the View menu.
    auto* dock = form->findChild<QDockWidget*>(QStringLiteral("keyboardMap"));
    QVERIFY(dock && !dock->isVisible());
    auto* view = form->findChild<QMenu*>(QStringLiteral("viewMenu"));
    QVERIFY(view && view->actions().contains(dock->toggleViewAction()));
    dock->toggleViewAction()->trigger();
    KeyboardMapView* map = shownMap();
    QVERIFY(map);
    chooseCtrlAlt();
    const auto keyNamed = [map](const QString& name) { return keyOf(map, name); };
    // Each key reads out as its combination, with its state and binding.
    QTRY_VERIFY(keyNamed(QStringLiteral("Ctrl+Alt+X")) >= 0);
    QAccessibleInterface* keyboard = QAccessible::queryAccessibleInterface(map);
    QAccessibleInterface* x = keyboard->child(keyNamed(QStringLiteral("Ctrl+Alt+X")));
    QCOMPARE(x->role(), QAccessible::Button);
    QCOMPARE(x->text(QAccessible::Name), QStringLiteral("Ctrl+Alt+X"));
    // xclock is not installed here: the key says its row has a problem.
    QCOMPARE(x->text(QAccessible::Description),
             QStringLiteral("bound by your file: xclock (a problem: see its row)"));
    const QPoint onX = map->keyRect(keyNamed(QStringLiteral("Ctrl+Alt+X"))).center();
    QHelpEvent hover(QEvent::ToolTip, onX, map->mapToGlobal(onX));
    QApplication::sendEvent(map, &hover);
    QCOMPARE(QToolTip::text(),
             QStringLiteral("Ctrl+Alt+X — bound by your file: xclock (a problem: see its row)"));

    // The selected row's key is marked, its modifiers chosen.
    select(QStringLiteral("ZEMWM_LOCK"));
    QVERIFY(form->findChild<QCheckBox*>(QStringLiteral("modifierAlt"))->isChecked());
    QVERIFY(!form->findChild<QCheckBox*>(QStringLiteral("modifierCtrl"))->isChecked());
    const int f5 = keyNamed(QStringLiteral("Alt+F5"));
    QVERIFY(f5 >= 0 && map->keys().at(f5).marked);
    QCOMPARE(std::count_if(map->keys().cbegin(), map->keys().cend(),
                           [](const KeyboardMapModel::Key& key) { return key.marked; }),
             1);
    chooseCtrlAlt();
    // A bound key selects its row, even one the filter hides.
    filter(QStringLiteral("ZEMWM_LOCK"));
    QTest::mouseClick(map, Qt::LeftButton, {}, map->keyRect(keyNamed(QStringLiteral("Ctrl+Alt+X"))).center());
    QCOMPARE(form->findChild<QTreeWidget*>()->currentItem(), row(QStringLiteral("cmd:xclock")));
    QVERIFY(form->findChild<QLineEdit*>(QStringLiteral("filterEdit"))->text().isEmpty());

    // A free key, clicked with a row selected, is that row's, as one step to undo.
    select(QStringLiteral("ZEMWM_EXIT"));
    const int free = keyNamed(QStringLiteral("Ctrl+Alt+Z"));
    QCOMPARE(int(map->keys().at(free).state), int(KeyboardMapModel::State::Free));
    QTest::mouseClick(map, Qt::LeftButton, {}, map->keyRect(free).center());
    QCOMPARE(KeysConfForm::itemKey(row(QStringLiteral("ZEMWM_EXIT"))), QStringLiteral("Ctrl+Alt+Z"));
    QTRY_COMPARE(int(map->keys().at(free).state), int(KeyboardMapModel::State::User));
    action("undoAction")->trigger();
    QTRY_COMPARE(int(map->keys().at(free).state), int(KeyboardMapModel::State::Free));
    // Enter on the focused key clicks it, though Return is the shortcut of Edit, which a
    // command row offers.
    select(QStringLiteral("cmd:xclock"));
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    map->setFocus();
    map->setCurrentKey(free);
    {
        ModalAnswerer answerer;
        answerer.onOtherDialog([](QDialog* dialog) { dialog->reject(); });
        QTest::keyClick(map, Qt::Key_Return);
    }
    QCOMPARE(KeysConfForm::itemKey(row(QStringLiteral("cmd:xclock"))), QStringLiteral("Ctrl+Alt+Z"));
    action("undoAction")->trigger();
}

void TestMainWindow::keyboardMapFollowsMapping()
{
    form->findChild<QDockWidget*>(QStringLiteral("keyboardMap"))->show();
    KeyboardMapView* map = shownMap();
    QVERIFY(map);
    // The layout changes under the editor (as setxkbmap would, through the core protocol here):
    // the caps follow, German ones with Z and Y swapped and the umlaut keys.
    const auto labelOf = [map](int keycode) {
        for (const KeyboardMapModel::Key& key : map->keys()) {
            if (key.keycode == keycode)
                return key.label;
        }
        return QString();
    };
    QCOMPARE(labelOf(29), QStringLiteral("Y"));
    xcb_connection_t* connection = QX11Info::connection();
    const xcb_keycode_t first = 29;
    const uint8_t count = 47 - 29 + 1;
    xcb_get_keyboard_mapping_reply_t* reply = xcb_get_keyboard_mapping_reply(
        connection, xcb_get_keyboard_mapping(connection, first, count), nullptr);
    QVERIFY(reply);
    const int perKey = reply->keysyms_per_keycode;
    const QVector<xcb_keysym_t> us(xcb_get_keyboard_mapping_keysyms(reply),
                                   xcb_get_keyboard_mapping_keysyms(reply) + count * perKey);
    std::free(reply);
    const auto setKey = [&](QVector<xcb_keysym_t>& map, int keycode, xcb_keysym_t plain,
                            xcb_keysym_t shifted) {
        map[(keycode - first) * perKey] = plain;
        map[(keycode - first) * perKey + 1] = shifted;
    };
    QVector<xcb_keysym_t> de = us;
    setKey(de, 29, 'z', 'Z');
    setKey(de, 47, 0xf6, 0xd6); // odiaeresis, Odiaeresis
    const auto change = [&](const QVector<xcb_keysym_t>& keysyms) {
        xcb_change_keyboard_mapping(connection, count, first, uint8_t(perKey), keysyms.constData());
        xcb_flush(connection);
    };
    change(de);
    const auto restore = qScopeGuard([&] { change(us); });
    QTRY_COMPARE(labelOf(29), QStringLiteral("Z"));
    QCOMPARE(labelOf(47), QStringLiteral("Ö"));
    change(us);
    QTRY_COMPARE(labelOf(29), QStringLiteral("Y"));
}

void TestMainWindow::keyboardLayouts()
{
    // Two layouts, set while this test's connection keeps the server's keymap (Xvfb resets it
    // when its last client leaves).
    const auto setLayouts = [](const QString& layouts) {
        return QProcess::execute(QStringLiteral("setxkbmap"), {QStringLiteral("-layout"), layouts}) == 0;
    };
    const auto restore = qScopeGuard([&] { setLayouts(QStringLiteral("us")); });
    form->findChild<QDockWidget*>(QStringLiteral("keyboardMap"))->show();
    KeyboardMapView* map = shownMap();
    QVERIFY(map);
    chooseCtrlAlt();
    QVERIFY(setLayouts(QStringLiteral("us,ru")));
    auto* layouts = form->findChild<QComboBox*>(QStringLiteral("keyboardGroup"));
    QTRY_COMPARE(layouts->itemText(1), QStringLiteral("Russian"));
    QCOMPARE(layouts->count(), 2);
    QVERIFY(layouts->isVisible());
    const auto keyAt = [map](int keycode) {
        for (const KeyboardMapModel::Key& key : map->keys()) {
            if (key.keycode == keycode)
                return key;
        }
        return KeyboardMapModel::Key();
    };
    QCOMPARE(keyAt(53).label, QStringLiteral("X"));
    // The user switches to Russian: the caps follow, and the key bound by its Latin letter
    // is bound still.
    xcb_connection_t* connection = QX11Info::connection();
    xcb_xkb_latch_lock_state(connection, XCB_XKB_ID_USE_CORE_KBD, 0, 0, 1, 1, 0, 0, 0);
    xcb_flush(connection);
    QTRY_COMPARE(keyAt(53).label, QStringLiteral("Ч"));
    QCOMPARE(layouts->currentIndex(), 1);
    QCOMPARE(keyAt(53).action, QStringLiteral("xclock"));
    // A layout chosen in the list shows until the next switch.
    const auto lockGroup = [connection](uint8_t group) {
        xcb_xkb_latch_lock_state(connection, XCB_XKB_ID_USE_CORE_KBD, 0, 0, 1, group, 0, 0, 0);
        xcb_flush(connection);
    };
    emit layouts->activated(0);
    QCOMPARE(keyAt(53).label, QStringLiteral("X"));
    lockGroup(0);
    lockGroup(1);
    QTRY_COMPARE(keyAt(53).label, QStringLiteral("Ч"));
    lockGroup(0);
    QVERIFY(setLayouts(QStringLiteral("us")));
    QTRY_VERIFY(!layouts->isVisible());
}

void TestMainWindow::exportSheet()
{
    // File, Export Keyboard Sheet: the sets with bindings are chosen; one more is added; the
    // sheet is written where the file dialog says, and the status bar says so.
    const QStringList fileMenu = [this] {
        QStringList names;
        for (QAction* action : form->findChild<QMenuBar*>()->actions().first()->menu()->actions())
            names << action->objectName();
        return names;
    }();
    QCOMPARE(fileMenu.indexOf(QStringLiteral("exportSheetAction")),
             fileMenu.indexOf(QStringLiteral("fileApplyAction")) + 1);
    const QString path = QFileInfo(userFile).path() + QLatin1String("/sheet.svg");
    ModalAnswerer answerer({QMessageBox::Ok}, {path});
    QStringList offered;
    answerer.onOtherDialog([&](QDialog* dialog) {
        auto* sets = dialog->findChild<QListWidget*>();
        for (int i = 0; i < sets->count(); ++i) {
            if (sets->item(i)->checkState() == Qt::Checked)
                offered << sets->item(i)->text();
        }
        sets->item(8)->setCheckState(Qt::Checked); // Meta
        dialog->accept();
    });
    action("exportSheetAction")->trigger();
    QCOMPARE(offered, (QStringList{"Ctrl", "Alt", "Ctrl+Alt"}));
    QCOMPARE(form->statusBar()->currentMessage(), QStringLiteral("Keyboard sheet written to sheet.svg"));
    const QByteArray svg = readFile(path);
    QCOMPARE(svg.count("<g class=\"set\""), 4);
    QVERIFY(svg.contains("<title>Alt+F5: lock screen (bound by your file)</title>"));
}

void TestMainWindow::problemsOnRows()
{
    // A program that is not installed, and a line that does not count, which has no row.
    QVERIFY(writeFile(userFile, "[ShortCutKeys]\nAlt|F5=ZEMWM_LOCK\nCtrl|Alt|x=\"no-such-program-here\"\n"
                                "ALT|f5=ZEMWM_EXIT\n"));
    // Loaded under a filter that asks for problems, the rows with findings are shown.
    form->findChild<QLineEdit*>(QStringLiteral("filterEdit"))->setText(QStringLiteral("is:problem"));
    QVERIFY(form->loadFile(userFile));
    QTreeWidgetItem* command = row(QStringLiteral("cmd:no-such-program-here"));
    QVERIFY(!command->isHidden());
    QCOMPARE(command->toolTip(0),
             QStringLiteral("warning: the program of \"no-such-program-here\" is not installed"));
    // A screen reader hears the row as its action and key, and its problems as its description.
    QCOMPARE(command->data(0, Qt::AccessibleDescriptionRole).toString(), command->toolTip(0));
    QCOMPARE(command->data(0, Qt::AccessibleTextRole).toString(),
             QStringLiteral("no-such-program-here, Ctrl+Alt+X"));
    QVERIFY(row(QStringLiteral("ZEMWM_LOCK"))->toolTip(0).isEmpty());
    auto* count = form->findChild<QLabel*>(QStringLiteral("problemCount"));
    QCOMPARE(count->text(), QStringLiteral("2 problems"));
    QVERIFY(count->toolTip().endsWith(
        QStringLiteral(":2: the key Alt|F5 does not count: line 4 binds the same key")));

    // Only the rows with findings, also with other words.
    filter(QStringLiteral("no-such is:problem"));
    QVERIFY(!command->isHidden());
    QVERIFY(row(QStringLiteral("ZEMWM_LOCK"))->isHidden());
    filter(QStringLiteral("lock is:problem"));
    QVERIFY(command->isHidden());
    filter(QString());

    // An edit that mends it takes the sign away at once.
    ModalAnswerer answerer;
    answerer.onOtherDialog([](QDialog* dialog) {
        dialog->findChild<QLineEdit*>()->setText(QStringLiteral("sh -c true"));
        dialog->accept();
    });
    form->findChild<QTreeWidget*>()->setCurrentItem(command);
    action("editCommandAction")->trigger();
    QVERIFY(row(QStringLiteral("cmd:sh -c true")));
    QTRY_VERIFY(row(QStringLiteral("cmd:sh -c true"))->toolTip(0).isEmpty());
    QTRY_COMPARE(count->text(), QStringLiteral("1 problem"));
}

void TestMainWindow::heldByAnotherProgram()
{
    // Another program holds Ctrl+Alt+Y (key code 29; Control 4, Mod1 8).
    QProcess other;
    other.start(QStringLiteral(GRABKEY_BINARY), {QStringLiteral("29:12")});
    QVERIFY(other.waitForReadyRead(5000));
    QCOMPARE(other.readLine(), QByteArray("grabbed\n"));
    const auto release = qScopeGuard([&] {
        other.closeWriteChannel();
        other.waitForFinished(5000);
    });
    // Find key tells, and so does the map; a key nobody grabbed is free.
    auto* findKey = form->findChild<KKeySequenceWidget*>(QStringLiteral("findKeyWidget"));
    emit findKey->keySequenceChanged(QKeySequence(QStringLiteral("Ctrl+Alt+Y")));
    QCOMPARE(form->statusBar()->currentMessage(),
             QStringLiteral("Ctrl+Alt+Y: the key right of T; held by another program on this display"));
    emit findKey->keySequenceChanged(QKeySequence(QStringLiteral("Ctrl+Alt+Z")));
    QCOMPARE(form->statusBar()->currentMessage(), QStringLiteral("Ctrl+Alt+Z: the key right of <; free"));
    form->findChild<QDockWidget*>(QStringLiteral("keyboardMap"))->show();
    KeyboardMapView* map = shownMap();
    QVERIFY(map);
    chooseCtrlAlt();
    const auto keyNamed = [map](const QString& name) { return keyOf(map, name); };
    const int held = keyNamed(QStringLiteral("Ctrl+Alt+Y"));
    QTRY_COMPARE(int(map->keys().at(held).state), int(KeyboardMapModel::State::HeldElsewhere));
    QCOMPARE(int(map->keys().at(keyNamed(QStringLiteral("Ctrl+Alt+Z"))).state),
             int(KeyboardMapModel::State::Free));

    // The probe let go of every key it asked about, while the editor runs on.
    QProcess after;
    after.start(QStringLiteral(GRABKEY_BINARY), {QStringLiteral("52:12"), QStringLiteral("38:12")});
    QByteArray said;
    while (said.count('\n') < 2 && after.waitForReadyRead(5000))
        said += after.readAll();
    QCOMPARE(said, QByteArray("grabbed\ngrabbed\n"));
    // Grabbed while the map shows: Refresh asks again, without a change of modifiers.
    QCOMPARE(int(map->keys().at(keyNamed(QStringLiteral("Ctrl+Alt+Z"))).state),
             int(KeyboardMapModel::State::Free));
    QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("keyboardRefresh")), Qt::LeftButton);
    QCOMPARE(int(map->keys().at(keyNamed(QStringLiteral("Ctrl+Alt+Z"))).state),
             int(KeyboardMapModel::State::HeldElsewhere));
    after.closeWriteChannel();
    QVERIFY(after.waitForFinished(5000));

    // A recording of a key another program holds asks first; Cancel keeps the row's own key.
    {
        ModalAnswerer refuse({QMessageBox::Cancel});
        select(QStringLiteral("ZEMWM_LOCK"));
        keyWidget()->setKeySequence(QKeySequence(QStringLiteral("Ctrl+Alt+Y")),
                                    KKeySequenceWidget::NoValidate);
        QCOMPARE(refuse.titles(), QStringList{QStringLiteral("Held by another program")});
        QCOMPARE(KeysConfForm::itemKey(row(QStringLiteral("ZEMWM_LOCK"))), QStringLiteral("Alt+F5"));
    }
    // Clicked on the map, it assigns after the same warning.
    ModalAnswerer answerer({QMessageBox::Yes});
    select(QStringLiteral("ZEMWM_EXIT"));
    QTest::mouseClick(map, Qt::LeftButton, {}, map->keyRect(held).center());
    QCOMPARE(answerer.last().title, QStringLiteral("Held by another program"));
    QCOMPARE(KeysConfForm::itemKey(row(QStringLiteral("ZEMWM_EXIT"))), QStringLiteral("Ctrl+Alt+Y"));
}

ZEM_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"

void TestMainWindow::importThenReview()
{
    // One of each outcome; the new line unchecked, so that two lines are imported.
    const QString list = QFileInfo(userFile).dir().filePath(QStringLiteral("list.json"));
    QVERIFY(writeFile(list, R"([{"key": "Ctrl+Alt+M", "target": "ZEMWM_MAXIMIZE"},
                               {"key": "Alt+F5", "target": "ZEMWM_LOCK"},
                               {"key": "Alt+F4", "target": "xkill"},
                               {"key": "Ctrl+Alt+Y", "target": "a"}, {"key": "Ctrl+Alt+Y", "target": "b"},
                               {"key": "Ctrl+Nothing", "target": "c"}])"));
    const QStringList before = state();
    ModalAnswerer answerer({QMessageBox::Ok}, {list});
    QStringList outcomes;
    QString counts;
    answerer.onOtherDialog([&](QDialog* dialog) {
        auto* preview = qobject_cast<ImportPreview*>(dialog);
        QVERIFY(preview);
        auto* lines = preview->findChild<QTreeWidget*>(QStringLiteral("importLines"));
        for (int i = 0; i < lines->topLevelItemCount(); ++i)
            outcomes << lines->topLevelItem(i)->text(2).section(QLatin1Char(' '), 0, 0) +
                            (lines->topLevelItem(i)->checkState(0) == Qt::Checked ? "+" : "-");
        preview->setChosen(0, false);
        // A conflicting line checked takes its key from the other; a refused one stays out.
        preview->setChosen(4, true);
        preview->setChosen(3, true);
        preview->setChosen(5, true);
        preview->setChosen(3, false);
        counts = preview->findChild<QLabel*>(QStringLiteral("importCounts"))->text();
        dialog->accept();
    });
    action("importBindingsAction")->trigger();
    QCOMPARE(outcomes, (QStringList{"new+", "same,+", "replaces+", "conflict:-", "conflict:-", "refused:-"}));
    QVERIFY2(counts.startsWith("New: 1 · Same: 1 · Replaces: 1 · Conflicts: 2 · Refused: 1 — 2 checked"),
             qPrintable(counts));
    QCOMPARE(KeysConfForm::itemKey(row(QStringLiteral("ZEMWM_MAXIMIZE"))), QString());
    QCOMPARE(KeysConfForm::itemKey(row(QStringLiteral("cmd:xkill"))), QStringLiteral("Alt+F4"));
    QCOMPARE(KeysConfForm::itemKey(row(QStringLiteral("ZEMWM_CLOSE"))), QString());
    QCOMPARE(action("undoAction")->text(), QStringLiteral("Undo Import 2 bindings from list.json"));
    action("undoAction")->trigger();
    QCOMPARE(state(), before);

    // Review shows what Save would write: the command line's diff of the same change.
    assign(QStringLiteral("ZEMWM_EXIT"), "Ctrl+Alt+J");
    QStringList sentences;
    QString diff;
    answerer.onOtherDialog([&](QDialog* dialog) {
        auto* review = qobject_cast<ReviewChanges*>(dialog);
        QVERIFY(review);
        sentences = review->sentences();
        diff = review->diffText();
        dialog->reject();
    });
    action("reviewChangesAction")->trigger();
    QProcess cli;
    cli.start(QStringLiteral(ZEM_CLI_BINARY), {QStringLiteral("set"), QStringLiteral("Ctrl+Alt+J"),
                                               QStringLiteral("ZEMWM_EXIT"), QStringLiteral("--dry-run")});
    QVERIFY(cli.waitForFinished());
    QCOMPARE(sentences.size(), 1);
    QVERIFY2(sentences.first().startsWith("Ctrl+Alt+J: now “") && sentences.first().endsWith("” (was free)"),
             qPrintable(sentences.first()));
    QVERIFY(!diff.isEmpty());
    QCOMPARE(diff, QString::fromUtf8(cli.readAllStandardOutput()));
    QCOMPARE(readFile(userFile), QByteArray("[ShortCutKeys]\nAlt|F5=ZEMWM_LOCK\nCtrl|Alt|x=\"xclock\"\n"));
}

void TestMainWindow::revertAllToSystem()
{
    // Every binding of the user's own file goes as one step; its comments and sections stay.
    QVERIFY(
        writeFile(userFile, "[ShortCutKeys]\n# mine\nAlt|F5=ZEMWM_LOCK\nAlt|F4=\"Disable\"\n[Other]\na=b\n"));
    QVERIFY(form->init(userFile));
    const QStringList before = state();
    filter(QStringLiteral("is:user"));
    QVERIFY(!row(QStringLiteral("ZEMWM_LOCK"))->isHidden());
    QVERIFY(row(QStringLiteral("ZEMWM_EXIT"))->isHidden());
    filter(QStringLiteral("is:changed"));
    QVERIFY(!row(QStringLiteral("ZEMWM_CLOSE"))->isHidden());
    QVERIFY(row(QStringLiteral("ZEMWM_EXIT"))->isHidden());
    // The function the system file binds, now without its key, differs too.
    QCOMPARE(form->findChild<QLabel*>(QStringLiteral("changedCount"))->text(), QStringLiteral("2 changed"));
    action("revertAllAction")->trigger();
    QCOMPARE(KeysConfForm::itemKey(row(QStringLiteral("ZEMWM_CLOSE"))), QStringLiteral("Alt+F4"));
    QCOMPARE(KeysConfForm::itemKey(row(QStringLiteral("ZEMWM_LOCK"))), QString());
    QCOMPARE(form->findChild<QLabel*>(QStringLiteral("changedCount"))->text(), QString());
    action("fileSaveAction")->trigger();
    QCOMPARE(readFile(userFile), QByteArray("[ShortCutKeys]\n# mine\n[Other]\na=b\n"));
    action("undoAction")->trigger();
    filter(QString());
    QCOMPARE(state(), before);
}
