#include "keysconfform.h"

#include "bindingtree.h"
#include "editcommands.h"
#include "filterbar.h"
#include "hotkeysfile.h"
#include "keyboardmappart.h"
#include "keypanel.h"
#include "kkeysequencewidget.h"
#include "problemspart.h"
#include "rowcommands.h"
#include "windowmenus.h"
#include "windowstate.h"

#include <QAction>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDockWidget>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QSessionManager>
#include <QStatusBar>
#include <QTimer>
#include <QTreeWidget>
#include <QUndoStack>
#include <QVBoxLayout>

QString KeysConfForm::userSource;
QString KeysConfForm::systemSource;
bool KeysConfForm::modified = false;
QTreeWidgetItem* KeysConfForm::commandGroupItem = nullptr;
QMenu* KeysConfForm::popupMenu = nullptr;
QString KeysConfForm::currentFile;
QString KeysConfForm::startupFile;

KeysConfForm::KeysConfForm(QWidget* parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags), edited(new EditedFile(this)), model(edited->model())
{
    setWindowTitle(tr("Zem hotkeys editor"));
    userSource = tr("user");
    systemSource = tr("system");
    // Every edit is a step that can be taken back.
    undoStack = new QUndoStack(this);
    files = new FileCommands(this, edited, undoStack, this);

    createCentralParts();
    createMenus();
    connectParts();
}

void KeysConfForm::createCentralParts()
{
    auto* central = new QWidget(this);
    setCentralWidget(central);
    mainLayout = new QVBoxLayout(central);

    // Placed only after the filter bar is made, so that Tab goes down the window as it is shown.
    keysTree = BindingTree::makeTreeWidget(nullptr);
    bindingTree = std::make_unique<BindingTree>(keysTree, &model);
    bindingTree->offerColumnChoice();
    bindingTree->setSourceTexts(userSource, systemSource);
    edits = std::make_unique<EditCommands>(edited, undoStack,
                                           [this](BindingId id) { return bindingTree->actionText(id); });
    rowCommands = std::make_unique<RowCommands>(this, edits.get(), bindingTree.get());
    filterBar = new FilterBar(keysTree, bindingTree.get(), &model, central);
    mainLayout->addWidget(filterBar);
    mainLayout->addWidget(keysTree);
    statusBar()->addPermanentWidget(filterBar->countLabel());

    keyPanel = new KeyPanel(central);
    keyGroupBox = keyPanel;
    customKeyRadio = keyPanel->assignRadio();
    keyWidget = keyPanel->recorder();
    noKeyRadio = keyPanel->clearRadio();
    keyPanel->setEditing(edits.get(), &model, bindingTree.get());
    mainLayout->addWidget(keyPanel);
    keyboardMap = new KeyboardMapPart(this, &model, keysTree, bindingTree.get(), filterBar, keyPanel);
    keyPanel->setHeldElsewhere(
        [this](const KeyCombination& key) { return keyboardMap->isHeldElsewhere(key); });
    problems = new ProblemsPart(this, edited, bindingTree.get());
}

void KeysConfForm::createMenus()
{
    menus = std::make_unique<WindowMenus>(this, undoStack);
    menus->viewMenu->addAction(keyboardMap->dock()->toggleViewAction());
    fileNewAction = menus->fileNewAction;
    fileOpenAction = menus->fileOpenAction;
    fileRestoreAction = menus->fileRestoreAction;
    fileSaveAction = menus->fileSaveAction;
    fileSaveAsAction = menus->fileSaveAsAction;
    fileExitAction = menus->fileExitAction;
    fileApplyAction = menus->fileApplyAction;
    newCommandAction = menus->newCommandAction;
    cloneCommandAction = menus->cloneCommandAction;
    editCommandAction = menus->editCommandAction;
    deleteCommandAction = menus->deleteCommandAction;
    revertAction = menus->revertAction;
    menuBar = menus->menuBar;
    fileMenu = menus->fileMenu;
    toolBar = menus->toolBar;
}

void KeysConfForm::connectParts()
{
    // The order matters: a recorded key marks the document modified before it is assigned.
    connect(fileNewAction, &QAction::triggered, this, &KeysConfForm::fileNew);
    connect(fileOpenAction, &QAction::triggered, this, &KeysConfForm::fileOpen);
    connect(fileRestoreAction, &QAction::triggered, this, &KeysConfForm::fileRestore);
    connect(fileSaveAction, &QAction::triggered, this, &KeysConfForm::fileSave);
    connect(fileSaveAsAction, &QAction::triggered, this, &KeysConfForm::fileSaveAs);
    connect(fileExitAction, &QAction::triggered, this, &KeysConfForm::fileClose);
    connect(noKeyRadio, &QRadioButton::clicked, this, &KeysConfForm::opt_nokeys_checked);
    connect(keysTree, &QTreeWidget::itemDoubleClicked, this, &KeysConfForm::itemDoubleClicked);
    connect(keysTree, &QTreeWidget::itemSelectionChanged, this, &KeysConfForm::itemSelectionChanged);
    connect(customKeyRadio, &QRadioButton::clicked, this, &KeysConfForm::opt_customkey_checked);
    connect(keyWidget, &KKeySequenceWidget::keySequenceChanged, this, &KeysConfForm::fileChanged);
    connect(keyWidget, &KKeySequenceWidget::keySequenceChanged, this, &KeysConfForm::capturedKey);
    connect(deleteCommandAction, &QAction::triggered, this, &KeysConfForm::deleteCommand);
    connect(editCommandAction, &QAction::triggered, this, &KeysConfForm::editCommand);
    connect(newCommandAction, &QAction::triggered, this, &KeysConfForm::newCommand);
    connect(fileApplyAction, &QAction::triggered, this, &KeysConfForm::fileApply);
    connect(cloneCommandAction, &QAction::triggered, this, &KeysConfForm::cloneCommand);
    connect(revertAction, &QAction::triggered, this, &KeysConfForm::revertToSystemBinding);
    connect(undoStack, &QUndoStack::indexChanged, this, &KeysConfForm::fileChanged);
    connect(edited, &EditedFile::changedOnDisk, files, &FileCommands::filesChangedOnDisk);
    connect(edited, &EditedFile::bindingsChanged, this, &KeysConfForm::followBindings);
    connect(filterBar, &FilterBar::selectionHidden, this, [this] { itemSelected(nullptr); });
    connect(filterBar, &FilterBar::found, this, &KeysConfForm::tell);
    connect(files, &FileCommands::pathChanged, this, &KeysConfForm::showPath);
    connect(files, &FileCommands::stateChanged, this, &KeysConfForm::fileChanged);
    connect(files, &FileCommands::loaded, this, &KeysConfForm::bindingsLoaded);
    connect(files, &FileCommands::written, this, [this] {
        bindingTree->refreshCommands();
        problems->readFiles(true);
    });
    connect(files, &FileCommands::told, this, &KeysConfForm::tell);
    connect(files, &FileCommands::aboutToReload, this,
            [this] { keptPlace = bindingTree->placeOfRow(keysTree->currentItem()); });
}

KeysConfForm::~KeysConfForm()
{
    // The stack says it is emptied as it goes, when this window is no longer one.
    undoStack->disconnect(this);
    saveWindowState(this, keysTree);
    // The class-wide pointers must not outlive the rows and menus they point into.
    commandGroupItem = nullptr;
    popupMenu = nullptr;
}

bool KeysConfForm::init(QString filepath)
{
    modified = false;
    fileSaveAction->setEnabled(false);
    fileApplyAction->setEnabled(false);

    delete popupMenu;
    popupMenu = menus->makeRowMenu(keysTree);
    setActionsEnabled(nullptr);

    const bool loaded = loadFile(filepath);
    startupFile = filepath;
    files->setStartupPath(filepath);
    restoreWindowState(this, keysTree);
    return loaded;
}

QString KeysConfForm::itemKey(const QTreeWidgetItem* row)
{
    return row ? row->data(1, Qt::UserRole).toString() : QString();
}

void KeysConfForm::itemSelectionChanged()
{
    const QList<QTreeWidgetItem*> selected = keysTree->selectedItems();
    QTreeWidgetItem* row = selected.isEmpty() ? nullptr : selected.first();
    itemSelected(row);
    setActionsEnabled(row);
    updateRevertAction();
}

void KeysConfForm::updateRevertAction()
{
    revertAction->setEnabled(edited->isMerged() && currentFile == edited->path() &&
                             model.canRevert(bindingAt(targetRow())));
}

void KeysConfForm::followBindings(const HotkeysModel& before, BindingId focus)
{
    bindingTree->follow(before);
    // The row the step is about, where it still is, shown even where the filter hid it.
    if (QTreeWidgetItem* row = bindingTree->rowOf(focus)) {
        row->setHidden(false);
        row->parent()->setHidden(false);
        keysTree->scrollToItem(row);
        keysTree->setCurrentItem(row);
    }
    // The key panel shows the selected row as it is now, also when the step left it selected.
    itemSelected(keysTree->currentItem());
    updateRevertAction();
    keyboardMap->refresh();
}

QTreeWidgetItem* KeysConfForm::setActionsEnabled(QTreeWidgetItem* item)
{
    using Row = WindowMenus::Row;
    QTreeWidgetItem* parent = item ? item->parent() : nullptr;
    const Binding* binding = model.find(bindingAt(item));
    const Row row = item && item == commandGroupItem              ? Row::CommandGroup
                    : !binding                                    ? Row::None
                    : parent == commandGroupItem                  ? Row::Command
                    : model.rowsOf(binding->function).size() >= 2 ? Row::FunctionOfSeveralRows
                                                                  : Row::Function;
    menus->offerRowCommands(row);
    return row == Row::None ? nullptr : item;
}

void KeysConfForm::slotPopupMenu(QTreeWidgetItem* item, QPoint point, int)
{
    if (setActionsEnabled(item) && popupMenu)
        popupMenu->exec(point);
}

void KeysConfForm::contextMenuEvent(QContextMenuEvent* event)
{
    slotPopupMenu(keysTree->currentItem(), event->globalPos(), 0);
}

void KeysConfForm::closeEvent(QCloseEvent* event)
{
    if (askSaveChanges() == QMessageBox::Cancel)
        event->ignore();
    else
        event->accept();
}

void KeysConfForm::commitData(QSessionManager& manager)
{
    if (!modified || !manager.allowsInteraction())
        return;
    const QMessageBox::StandardButton answer = askSaveChanges();
    manager.release();
    if (answer == QMessageBox::Cancel)
        manager.cancel();
}

bool KeysConfForm::messageReceived(const QString&)
{
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
    return true;
}

void KeysConfForm::grabKeys() {}

void KeysConfForm::fillFunctionTree()
{
    bindingTree->rebuild();
    commandGroupItem = bindingTree->commandGroup();
}

QTreeWidgetItem* KeysConfForm::targetRow() const
{
    const QList<QTreeWidgetItem*> selected = keysTree->selectedItems();
    return selected.isEmpty() ? keysTree->currentItem() : selected.first();
}

void KeysConfForm::updateTitle()
{
    QString title = tr("Zem hotkeys editor");
    const QString name = QFileInfo(currentFile).fileName();
    if (!name.isEmpty())
        title += QLatin1String(" - ") + name;
    // The unsaved mark stands in the title only while there are unsaved edits.
    setWindowTitle(title + QLatin1String("[*]"));
    setWindowIconText(tr("Zem hotkeys editor"));
}

void KeysConfForm::fileChanged()
{
    modified = files->hasUnsavedEdits();
    fileSaveAction->setEnabled(modified);
    // A file saved but not yet handed to the window manager still has something to apply.
    fileApplyAction->setEnabled(modified || files->isUnapplied());
    setWindowModified(modified);
    updateRevertAction();
}

void KeysConfForm::showPath(const QString& path)
{
    currentFile = path;
    updateTitle();
}

void KeysConfForm::bindingsLoaded()
{
    keysTree->setUpdatesEnabled(false);
    fillFunctionTree();
    keysTree->setUpdatesEnabled(true);
    // The rows' problems first: the filter may ask for them (is:problem).
    problems->readFiles(false);
    // A new tree shows what the filter asks for; what the filter looks at is made while the user
    // has not begun to type, so that the first keystroke does not wait for it.
    applyFilter();
    QTimer::singleShot(0, this, [this] { bindingTree->searchRows(); });
    if (QTreeWidgetItem* row = bindingTree->rowAtPlace(keptPlace))
        keysTree->setCurrentItem(row);
    keptPlace = BindingTree::Place();
}

// The file commands are a part of their own; the window's names for them hand the work over.
// clang-format off
bool KeysConfForm::loadFile(const QString& path) { return files->readAsCurrent(path); }
QString KeysConfForm::loadFailure() const { return files->whyNotRead(); }
QMessageBox::StandardButton KeysConfForm::askSaveChanges() { return files->offerToSave(); }
bool KeysConfForm::selectFile(bool forOpen) { return files->chooseHotkeysFile(forOpen); }
bool KeysConfForm::copyToCurrentFile(const QString& from) { return files->copyIntoCurrent(from); }
bool KeysConfForm::saveFile() { return files->writeBindings(); }
QString KeysConfForm::saveFailure() const { return files->writeError(); }
void KeysConfForm::fileNew() { files->startNewFile(); }
void KeysConfForm::fileOpen() { files->openAnother(); }
void KeysConfForm::fileSave() { files->saveEdits(); }
void KeysConfForm::fileSaveAs() { files->saveEditsAs(); }
void KeysConfForm::fileRestore() { files->restoreSystemFile(); }
void KeysConfForm::fileApply() { files->applyToWindowManager(); }
void KeysConfForm::fileClose() { files->quitAfterAsking(); }
// clang-format on

// The key panel, the filter bar and the tree are parts of their own; these names hand them the work.
// clang-format off
BindingId KeysConfForm::currentBinding() const { return bindingAt(keysTree->currentItem()); }
void KeysConfForm::itemSelected(QTreeWidgetItem* selected) { keyPanel->showBinding(bindingAt(selected)); }
void KeysConfForm::capturedKey(const QKeySequence& seq) { setKey(seq); }
void KeysConfForm::opt_nokeys_checked() { keyPanel->clearKeyOf(currentBinding()); }
void KeysConfForm::setKey(const QKeySequence& seq) { keyPanel->recordFor(currentBinding(), seq); }
bool KeysConfForm::isKeyPresent(const QKeySequence& seq, bool warnuser)
{
    return keyPanel->isHeld(seq, currentBinding(), warnuser);
}
void KeysConfForm::applyFilter() { filterBar->apply(); }
void KeysConfForm::setItemKey(QTreeWidgetItem* row, const QString& key) { BindingTree::showKey(row, key); }
BindingId KeysConfForm::bindingAt(const QTreeWidgetItem* row) const { return bindingTree->bindingAt(row); }
// An empty message clears the status bar's, showing its own widgets again.
void KeysConfForm::tell(const QString& message) { statusBar()->showMessage(message); }
// clang-format on

void KeysConfForm::opt_customkey_checked()
{
    keyWidget->setEnabled(true);
    keyWidget->captureKeySequence();
}

void KeysConfForm::newCommand()
{
    keyGroupBox->setEnabled(false);
    rowCommands->askNewCommand();
}

void KeysConfForm::editCommand()
{
    if (QTreeWidgetItem* row = targetRow())
        itemDoubleClicked(row, 0);
}

void KeysConfForm::itemDoubleClicked(QTreeWidgetItem* clicked, int)
{
    if (commandGroupItem && clicked && clicked->parent() == commandGroupItem)
        rowCommands->askEditCommand(bindingAt(clicked));
}

void KeysConfForm::cloneCommand()
{
    QTreeWidgetItem* target = targetRow();
    if (target && target->parent())
        rowCommands->cloneOf(bindingAt(target));
}

void KeysConfForm::deleteCommand()
{
    QTreeWidgetItem* target = targetRow();
    QTreeWidgetItem* parent = target ? target->parent() : nullptr;
    if (!parent || !rowCommands->askDelete(bindingAt(target)))
        return;
    keysTree->setCurrentItem(parent);
    parent->setSelected(true);
}

void KeysConfForm::revertToSystemBinding()
{
    const BindingId id = bindingAt(targetRow());
    if (model.canRevert(id) && currentFile == userHotkeysFilePath())
        rowCommands->revertOf(id);
}
