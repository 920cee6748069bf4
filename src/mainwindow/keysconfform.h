#pragma once

#include "hotkeysmodel.h"

#include <QMainWindow>
#include <QMessageBox>
#include <QStringList>

#include <memory>

class BindingTree;
class BindingsDocument;
class DisplayKeyboard;
class FileCommands;
class FilterBar;
class KeyPanel;
class ListCommands;
class KeyboardMapPart;
class KKeySequenceWidget;
class ProblemsPart;
class RowCommands;
class WindowMenus;
class QAction;
class QGroupBox;
class QKeySequence;
class QMenu;
class QMenuBar;
class QPoint;
class QRadioButton;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;

// The editor's main window: the tree of window-manager functions and command entries with
// their keys, the key panel below it, and the file commands. It makes its parts and wires them:
// the document owns the edited file and its editing state, each part says what happened by its
// signals, and the window decides who hears it. Its class-wide state mirrors the document's and
// the tree's, each name written by the one slot that follows its owner.
class KeysConfForm : public QMainWindow
{
    Q_OBJECT
    Q_DISABLE_COPY(KeysConfForm)

public:
    explicit KeysConfForm(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~KeysConfForm() override;

    // The stored key of a row (QKeySequence portable text; empty: none) and its setter, which
    // keeps the shown text in step.
    static QString itemKey(const QTreeWidgetItem* row);
    static void setItemKey(QTreeWidgetItem* row, const QString& key);

    bool loadFile(const QString& path);
    bool saveFile();
    void fillFunctionTree();
    void updateTitle();
    QMessageBox::StandardButton askSaveChanges();
    bool selectFile(bool forOpen);

    static bool isModified() { return modified; }
    static QString editedFile() { return currentFile; }
    static QTreeWidgetItem* commandGroup() { return commandGroupItem; }
    QStringList disabledKeyList() const;
    const BindingsDocument* document() const { return doc; }

public slots:
    virtual void capturedKey(const QKeySequence& seq);
    virtual void cloneCommand();
    virtual void deleteCommand();
    virtual void editCommand();
    virtual void fileApply();
    virtual void fileChanged();
    virtual void fileClose();
    virtual void fileNew();
    virtual void fileOpen();
    virtual void fileRestore();
    virtual void fileSave();
    virtual void fileSaveAs();
    virtual void grabKeys();
    virtual bool init(QString filepath);
    virtual bool isKeyPresent(const QKeySequence& seq, bool warnuser);
    virtual void itemDoubleClicked(QTreeWidgetItem* clicked, int col);
    virtual void itemSelectionChanged();
    virtual void itemSelected(QTreeWidgetItem* selected);
    virtual void newCommand();
    virtual void opt_customkey_checked();
    virtual void opt_nokeys_checked();
    virtual void setKey(const QKeySequence& seq);
    virtual void slotPopupMenu(QTreeWidgetItem* item, QPoint point, int);
    virtual QTreeWidgetItem* setActionsEnabled(QTreeWidgetItem* item);
    // The function row's rows become those the system file gives it, as one undoable step.
    void revertToSystemBinding();

    bool messageReceived(const QString& message);

protected:
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The parts of the window, made in this order, and their wiring.
    void createParts();
    void createMenus();
    void connectParts();
    // The menus' and tool bar's actions to what they do.
    void connectActions();
    // The tree follows every change of the bindings, with the row it is about made current.
    void followBindings(const HotkeysModel& before, BindingId focus);
    void bindingsLoaded();
    void updateRevertAction();
    QTreeWidgetItem* targetRow() const;
    BindingId bindingAt(const QTreeWidgetItem* row) const;
    BindingId currentBinding() const;
    // The one place that speaks to the status bar; an empty message clears it.
    void tell(const QString& message);
    // The one place that writes currentFile: the document made another file current.
    void showPath(const QString& path);

    QTreeWidget* keysTree = nullptr;
    QGroupBox* keyGroupBox = nullptr;
    QRadioButton* customKeyRadio = nullptr;
    KKeySequenceWidget* keyWidget = nullptr;
    QRadioButton* noKeyRadio = nullptr;
    QMenuBar* menuBar = nullptr;
    QToolBar* toolBar = nullptr;
    QMenu* fileMenu = nullptr;
    QAction* fileNewAction = nullptr;
    QAction* fileOpenAction = nullptr;
    QAction* fileRestoreAction = nullptr;
    QAction* fileSaveAction = nullptr;
    QAction* fileSaveAsAction = nullptr;
    QAction* fileExitAction = nullptr;
    QAction* fileApplyAction = nullptr;
    QAction* editCommandAction = nullptr;
    QAction* newCommandAction = nullptr;
    QAction* deleteCommandAction = nullptr;
    QAction* cloneCommandAction = nullptr;
    QVBoxLayout* mainLayout = nullptr;

    BindingsDocument* doc;
    BindingTree* bindingTree = nullptr;
    std::unique_ptr<RowCommands> rowCommands;
    std::unique_ptr<WindowMenus> menus;
    FileCommands* files = nullptr;
    ListCommands* lists = nullptr;
    FilterBar* filterBar = nullptr;
    KeyPanel* keyPanel = nullptr;
    DisplayKeyboard* keyboard = nullptr;
    KeyboardMapPart* keyboardMap = nullptr;
    ProblemsPart* problems = nullptr;

    static QString userSource;
    static QString systemSource;
    static bool modified;
    static QTreeWidgetItem* commandGroupItem;
    static QMenu* popupMenu;
    static QString currentFile;
    static QString startupFile;
};
