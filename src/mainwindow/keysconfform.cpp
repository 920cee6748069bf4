/*
 * Builds the editor's main window out of its parts and wires their signals; most slots hand their
 * work to the part that does it. The constructor runs createParts, createMenus and connectParts in
 * that order, because the menus take the keyboard map's dock and the wiring needs every part and
 * action to exist. init then makes the row menu, loads the file and asks for the keyboard to be
 * read once the event loop runs. After that, the document's signals drive the tree, filter bar,
 * problems list and keyboard map, while currentFile, startupFile and commandGroupItem are
 * rewritten by slots that follow the document and the tree.
 */
#include "keysconfform.h"

#include "bindingrow.h"
#include "bindingsdocument.h"
#include "bindingtree.h"
#include "displaykeyboard.h"
#include "filecommands.h"
#include "filterbar.h"
#include "functioncatalogue.h"
#include "keyboardmappart.h"
#include "keypanel.h"
#include "kkeysequencewidget.h"
#include "listcommands.h"
#include "problemspart.h"
#include "rowcommands.h"
#include "windowmenus.h"
#include "windowstate.h"
#include "zemscreenfit.h"

#include <QAction>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDockWidget>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QStatusBar>
#include <QTimer>
#include <QTreeWidget>
#include <QUndoStack>
#include <QVBoxLayout>

// Class-wide state shared by every window, read through the static accessors isModified,
// editedFile and commandGroup.
QString KeysConfForm::userSource;
QString KeysConfForm::systemSource;
bool KeysConfForm::modified = false;
QTreeWidgetItem* KeysConfForm::commandGroupItem = nullptr;
QMenu* KeysConfForm::popupMenu = nullptr;
QString KeysConfForm::currentFile;
QString KeysConfForm::startupFile;

// doc is made in the initializer list so that createParts can hand the same document to every part
// it builds.
KeysConfForm::KeysConfForm(QWidget* parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags), doc(new BindingsDocument(this))
{
    setWindowTitle(tr("Zem hotkeys editor"));
    // Translated here, before createParts passes them to the tree's setSourceTexts.
    userSource = tr("user");
    systemSource = tr("system");
    createParts();
    createMenus();
    connectParts();
}

void KeysConfForm::createParts()
{
    auto* central = new QWidget(this);
    setCentralWidget(central);
    mainLayout = new QVBoxLayout(central);
    keyboard = new DisplayKeyboard(this);
    files = new FileCommands(this, doc, keyboard);
    // The document's model, passed as a const pointer to the tree, filter bar and keyboard map,
    // which read it but do not edit it.
    const HotkeysModel* bindings = &doc->bindings();
    // Placed only after the filter bar is made, so that Tab goes down the window as it is shown.
    keysTree = makeBindingsTreeWidget(nullptr);
    bindingTree = new BindingTree(keysTree, bindings);
    offerColumnChoice(keysTree);
    bindingTree->setSourceTexts(userSource, systemSource);
    // The lambda reads bindingTree only when it is called, so it relies on the tree made just
    // above. RowCommands and KeyPanel share it, so both name a binding the way the tree shows it.
    const auto nameOf = [this](BindingId id) { return bindingTree->actionText(id); };
    rowCommands = std::make_unique<RowCommands>(this, doc, nameOf);
    // A target that catalogueFunctionIndex finds (index 0 or more) is named with the tree's text
    // for that function. Any other target (index below zero) is shown as given.
    lists = new ListCommands(this, doc, [this](const QString& target) {
        const int function = catalogueFunctionIndex(target);
        return function < 0 ? target : bindingTree->functionText(function);
    });
    filterBar = new FilterBar(bindings, central);
    mainLayout->addWidget(filterBar);
    mainLayout->addWidget(keysTree);
    keyPanel = new KeyPanel(central);
    keyPanel->setDocument(doc, nameOf);
    // The older fields point at the key panel's own widgets, so the slots wired to them reach the
    // panel.
    keyGroupBox = keyPanel;
    customKeyRadio = keyPanel->assignRadio();
    keyWidget = keyPanel->recorder();
    noKeyRadio = keyPanel->clearRadio();
    mainLayout->addWidget(keyPanel);
    keyboardMap = new KeyboardMapPart(this, bindings, keyboard);
    keepRowsBesideDock(keysTree, keyboardMap->dock(), 8);
    // The map has no tree of its own, so it asks the tree through these callbacks for names,
    // visibility and problems.
    keyboardMap->setNames([this](const Binding& binding) { return bindingTree->actionText(binding.id); });
    keyboardMap->setShown([this](BindingId id) { return bindingTree->isShown(id); });
    keyboardMap->setProblems([this](BindingId id) { return bindingTree->hasProblemsOf(id); });
    keyPanel->setHeldElsewhere([this](const KeyCombination& key) { return keyboard->isHeldElsewhere(key); });
    filterBar->setKeyboard(keyboard);
    // Once read, a binding no key of the keyboard types is a problem.
    problems = new ProblemsPart(doc->file(), &keyboard->keymap(), this);
    // The tree and the problems part read the same keymap object of the keyboard.
    bindingTree->setKeymap(&keyboard->keymap());
    // Permanent widgets: no message of the status bar hides them.
    statusBar()->addPermanentWidget(filterBar->countLabel());
    statusBar()->addPermanentWidget(filterBar->changedLabel());
    statusBar()->addPermanentWidget(problems->countLabel());
}

void KeysConfForm::createMenus()
{
    // Runs after createParts, because the View menu takes the keyboard map's dock toggle on the
    // next line.
    menus = std::make_unique<WindowMenus>(this, doc->undoStack());
    menus->viewMenu->addAction(keyboardMap->dock()->toggleViewAction());
    // The menus' actions are copied into the window's fields, which connectActions and fileChanged
    // use.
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
    menuBar = menus->menuBar;
    fileMenu = menus->fileMenu;
    toolBar = menus->toolBar;
}

void KeysConfForm::connectActions()
{
    connect(fileNewAction, &QAction::triggered, this, &KeysConfForm::fileNew);
    connect(fileOpenAction, &QAction::triggered, this, &KeysConfForm::fileOpen);
    connect(fileRestoreAction, &QAction::triggered, this, &KeysConfForm::fileRestore);
    connect(fileSaveAction, &QAction::triggered, this, &KeysConfForm::fileSave);
    connect(fileSaveAsAction, &QAction::triggered, this, &KeysConfForm::fileSaveAs);
    connect(fileExitAction, &QAction::triggered, this, &KeysConfForm::fileClose);
    connect(deleteCommandAction, &QAction::triggered, this, &KeysConfForm::deleteCommand);
    connect(editCommandAction, &QAction::triggered, this, &KeysConfForm::editCommand);
    connect(newCommandAction, &QAction::triggered, this, &KeysConfForm::newCommand);
    connect(fileApplyAction, &QAction::triggered, this, &KeysConfForm::fileApply);
    connect(cloneCommandAction, &QAction::triggered, this, &KeysConfForm::cloneCommand);
    connect(menus->revertAction, &QAction::triggered, this, &KeysConfForm::revertToSystemBinding);
    // These actions go straight to the file and list commands or to the tree, with no window slot
    // in between.
    connect(menus->exportSheetAction, &QAction::triggered, files, &FileCommands::exportKeyboardSheet);
    connect(menus->exportBindingsAction, &QAction::triggered, lists, &ListCommands::exportBindings);
    connect(menus->importBindingsAction, &QAction::triggered, lists, &ListCommands::importBindings);
    connect(menus->reviewChangesAction, &QAction::triggered, files, &FileCommands::reviewChanges);
    connect(menus->revertAllAction, &QAction::triggered, lists, &ListCommands::revertAllToSystem);
    connect(menus->expandAllAction, &QAction::triggered, keysTree, &QTreeView::expandAll);
    connect(menus->collapseAllAction, &QAction::triggered, keysTree, &QTreeView::collapseAll);
}

void KeysConfForm::connectParts()
{
    // Menu and tool bar actions are wired first, then the panel, tree and parts.
    connectActions();
    // The order matters: a recorded key marks the document modified before it is assigned.
    connect(noKeyRadio, &QRadioButton::clicked, this, &KeysConfForm::opt_nokeys_checked);
    connect(keysTree, &QTreeWidget::itemDoubleClicked, this, &KeysConfForm::itemDoubleClicked);
    connect(keysTree, &QTreeWidget::itemSelectionChanged, this, &KeysConfForm::itemSelectionChanged);
    connect(customKeyRadio, &QRadioButton::clicked, this, &KeysConfForm::opt_customkey_checked);
    // Qt calls the slots of one signal in the order they were connected, so fileChanged runs
    // before capturedKey.
    connect(keyWidget, &KKeySequenceWidget::keySequenceChanged, this, &KeysConfForm::fileChanged);
    connect(keyWidget, &KKeySequenceWidget::keySequenceChanged, this, &KeysConfForm::capturedKey);
    connect(lists, &ListCommands::told, this, &KeysConfForm::tell);
    // What an action said holds until the next edit (or its undoing), at most ten seconds.
    connect(doc->undoStack(), &QUndoStack::indexChanged, statusBar(), &QStatusBar::clearMessage);

    // The class-wide state follows its owners, each name in one slot.
    connect(doc, &BindingsDocument::stateChanged, this, &KeysConfForm::fileChanged);
    connect(doc, &BindingsDocument::pathChanged, this, &KeysConfForm::showPath);
    // Only this slot writes startupFile.
    connect(doc, &BindingsDocument::startupPathChanged, this,
            [](const QString& path) { startupFile = path; });
    // After each rebuild the pointer is taken again from the tree, so it always names a row of the
    // tree as it stands now.
    connect(bindingTree, &BindingTree::rebuilt, this,
            [this] { commandGroupItem = bindingTree->commandGroup(); });

    // Each edit or undo step sends the model before the change and the row to focus;
    // followBindings brings the tree up to date from it.
    connect(doc, &BindingsDocument::bindingsChanged, this, &KeysConfForm::followBindings);
    connect(doc, &BindingsDocument::loaded, this, &KeysConfForm::bindingsLoaded);
    // The filter bar recounts changed bindings both after a load and after each edit.
    connect(doc, &BindingsDocument::loaded, filterBar, &FilterBar::countChanges);
    connect(doc, &BindingsDocument::bindingsChanged, filterBar, &FilterBar::countChanges);
    // The tree keeps its place before a reload replaces the bindings.
    connect(doc, &BindingsDocument::aboutToReload, bindingTree, &BindingTree::keepPlace);
    connect(files, &FileCommands::written, this, [this] { problems->readFiles(true); });
    connect(files, &FileCommands::told, this, &KeysConfForm::tell);
    connect(problems, &ProblemsPart::found, bindingTree, &BindingTree::showProblems);
    connect(filterBar, &FilterBar::filterChanged, bindingTree, &BindingTree::applyFilter);
    connect(filterBar, &FilterBar::rowsWanted, bindingTree, &BindingTree::focusFirstRow);
    connect(filterBar, &FilterBar::found, this, &KeysConfForm::tell);
    connect(filterBar, &FilterBar::keySought, keyboardMap, &KeyboardMapPart::markSought);
    connect(keyboard, &DisplayKeyboard::keymapChanged, problems, &ProblemsPart::refresh);
    connect(bindingTree, &BindingTree::filtered, this, [this](int shown, int total, bool filtering) {
        filterBar->showCount(shown, total, filtering);
        // The faint keys are those of the rows the filter hides now.
        keyboardMap->refresh();
    });
    // A filter that hides the selected row passes no row, so the key panel shows no binding rather
    // than the hidden one.
    connect(bindingTree, &BindingTree::selectionHidden, this, [this] { itemSelected(nullptr); });
    // The filter is cleared only when it hides the chosen row, so select can reach it without
    // losing the user's filter otherwise.
    connect(keyboardMap, &KeyboardMapPart::rowChosen, this, [this](BindingId id) {
        if (!bindingTree->isShown(id))
            filterBar->clear();
        bindingTree->select(id);
    });
    // The key's stored text is read back as PortableText, the same form itemKey stores, so a click
    // on the map goes the same way as a recorded key.
    connect(keyboardMap, &KeyboardMapPart::keyChosen, this, [this](const KeyCombination& key) {
        if (!currentBinding())
            tell(tr("Choose a row first, then the key for it"));
        else // the same edit as a recording: its conflicts and questions, its step to undo
            keyPanel->recordFor(currentBinding(),
                                QKeySequence::fromString(key.stored(), QKeySequence::PortableText));
    });
}

KeysConfForm::~KeysConfForm()
{
    // The document says it is emptied as it goes, when this window is no longer one; the
    // class-wide pointers must not outlive the rows and menus they point into.
    doc->disconnect(this);
    // Saved here and restored in init.
    saveWindowState(this, keysTree);
    commandGroupItem = nullptr;
    popupMenu = nullptr;
}

// fileChanged runs first, so the save and apply actions are set before any file is read.
bool KeysConfForm::init(QString filepath)
{
    fileChanged();
    // Deleting a null pointer does nothing, so the first call is fine; a later call replaces the
    // class-wide menu instead of keeping two.
    delete popupMenu;
    popupMenu = menus->makeRowMenu(keysTree);
    // With no row yet, only the commands for no row are offered and the keyboard map marks no key.
    setActionsEnabled(nullptr);
    const bool loaded = loadFile(filepath);
    // The startup path is recorded even when loading failed; the caller gets the result of the
    // load.
    doc->setStartupPath(filepath);
    restoreWindowState(this, keysTree);
    // The keyboard is read once the window is up: a start does not wait for it.
    QTimer::singleShot(0, keyboard, &DisplayKeyboard::ensure);
    return loaded;
}

void KeysConfForm::itemSelectionChanged()
{
    // Only the first selected item counts; with nothing selected the panel and actions are given
    // no row.
    const QList<QTreeWidgetItem*> selected = keysTree->selectedItems();
    QTreeWidgetItem* row = selected.isEmpty() ? nullptr : selected.first();
    itemSelected(row);
    setActionsEnabled(row);
    updateRevertAction();
}

void KeysConfForm::updateRevertAction()
{
    // Checked again on selection, on each edit and on each state change, since any of them can
    // change whether the target row's binding may be reverted.
    menus->revertAction->setEnabled(rowCommands->mayRevert(bindingAt(targetRow())));
}

void KeysConfForm::followBindings(const HotkeysModel& before, BindingId focus)
{
    // The tree applies the change against the earlier model, then makes the focused binding's row
    // current.
    bindingTree->follow(before);
    bindingTree->select(focus);
    // The key panel shows the selected row as it is now, also when the step left it selected.
    itemSelected(keysTree->currentItem());
    updateRevertAction();
    problems->refresh();
    keyboardMap->refresh();
}

void KeysConfForm::bindingsLoaded()
{
    // The tree is rebuilt from the newly loaded bindings before problems and filter run over its
    // rows.
    fillFunctionTree();
    // The rows' problems first: the filter may ask for them (is:problem).
    problems->readFiles(false);
    filterBar->apply();
}

QTreeWidgetItem* KeysConfForm::setActionsEnabled(QTreeWidgetItem* item)
{
    // find gives null when the row has no binding, and the map then marks an empty combination.
    const Binding* selected = doc->bindings().find(bindingAt(item));
    keyboardMap->markSelected(selected ? selected->key : KeyCombination());
    const BindingTree::RowKind kind = bindingTree->kindOf(item);
    menus->offerRowCommands(kind);
    // Returns null for a row of no kind, and slotPopupMenu shows no menu for it.
    return kind == BindingTree::RowKind::None ? nullptr : item;
}

void KeysConfForm::slotPopupMenu(QTreeWidgetItem* item, QPoint point, int)
{
    // popupMenu is null until init makes it, so a right-click before that shows nothing.
    if (setActionsEnabled(item) && popupMenu)
        popupMenu->exec(point);
}

void KeysConfForm::contextMenuEvent(QContextMenuEvent* event)
{
    // The menu is for the current item wherever the click lands, and the column is ignored.
    slotPopupMenu(keysTree->currentItem(), event->globalPos(), 0);
}

void KeysConfForm::closeEvent(QCloseEvent* event)
{
    // Any answer but Cancel lets the window close.
    event->setAccepted(askSaveChanges() != QMessageBox::Cancel);
}

// The message's text is not used: the window is only brought forward, and the result is always
// true.
bool KeysConfForm::messageReceived(const QString&)
{
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
    return true;
}

void KeysConfForm::updateTitle()
{
    // For example, a current file /tmp/keys.conf gives "Zem hotkeys editor - keys.conf". With no
    // file the name is empty and only the program name is shown.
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
    // The class-wide flag mirrors the document, so readers of isModified see the same state as the
    // Save action.
    modified = doc->hasUnsavedEdits();
    fileSaveAction->setEnabled(modified);
    // A file saved but not yet handed to the window manager still has something to apply.
    fileApplyAction->setEnabled(modified || doc->isUnapplied());
    setWindowModified(modified);
    // Only the user's own file stands over the system one.
    menus->revertAllAction->setEnabled(doc->file()->isMerged());
    updateRevertAction();
}

void KeysConfForm::newCommand()
{
    // The key panel is turned off before the new entry is made, so no key is recorded for the old
    // row meanwhile.
    keyGroupBox->setEnabled(false);
    rowCommands->newCommand();
}

// The work of the file commands, the tree, the key panel and the document is theirs; these
// names hand it over.
// clang-format off
bool KeysConfForm::loadFile(const QString& path) { return files->readAsCurrent(path); }
QMessageBox::StandardButton KeysConfForm::askSaveChanges() { return files->offerToSave(); }
bool KeysConfForm::selectFile(bool forOpen) { return files->chooseHotkeysFile(forOpen); }
bool KeysConfForm::saveFile() { return files->writeBindings(); }
void KeysConfForm::fileNew() { files->startNewFile(); }
void KeysConfForm::fileOpen() { files->openAnother(); }
void KeysConfForm::fileSave() { files->saveEdits(); }
void KeysConfForm::fileSaveAs() { files->saveEditsAs(); }
void KeysConfForm::fileRestore() { files->restoreSystemFile(); }
void KeysConfForm::fileApply() { files->applyToWindowManager(); }
void KeysConfForm::fileClose() { files->quitAfterAsking(); }
void KeysConfForm::editCommand() { itemDoubleClicked(targetRow(), 0); }
void KeysConfForm::itemDoubleClicked(QTreeWidgetItem* clicked, int) { rowCommands->editCommand(bindingAt(clicked)); }
void KeysConfForm::cloneCommand() { rowCommands->cloneRow(bindingAt(targetRow())); }
void KeysConfForm::deleteCommand() { rowCommands->deleteRow(bindingAt(targetRow())); }
void KeysConfForm::fillFunctionTree() { bindingTree->rebuild(); }
void KeysConfForm::grabKeys() {}
void KeysConfForm::revertToSystemBinding() { rowCommands->revert(bindingAt(targetRow())); }
// The stored key sits in column 1 under Qt::UserRole. A null row gives an empty string, which
// means no key.
QString KeysConfForm::itemKey(const QTreeWidgetItem* row) { return row ? row->data(1, Qt::UserRole).toString() : QString(); }
void KeysConfForm::setItemKey(QTreeWidgetItem* row, const QString& key) { BindingRow::showKey(row, key); }
QStringList KeysConfForm::disabledKeyList() const { return doc->bindings().disabledKeys(); }
BindingId KeysConfForm::bindingAt(const QTreeWidgetItem* row) const { return bindingTree->bindingAt(row); }
// The row the key panel shows: the selected one, which a screen reader may choose without making it current.
BindingId KeysConfForm::currentBinding() const { return bindingAt(targetRow()); }
QTreeWidgetItem* KeysConfForm::targetRow() const { return bindingTree->targetRow(); }
void KeysConfForm::itemSelected(QTreeWidgetItem* selected) { keyPanel->showBinding(bindingAt(selected)); }
// A recorded key goes capturedKey, then setKey, then the key panel's recordFor, for the row the
// panel shows.
void KeysConfForm::capturedKey(const QKeySequence& seq) { setKey(seq); }
void KeysConfForm::opt_nokeys_checked() { keyPanel->clearKeyOf(currentBinding()); }
void KeysConfForm::opt_customkey_checked() { keyPanel->record(); }
void KeysConfForm::setKey(const QKeySequence& seq) { keyPanel->recordFor(currentBinding(), seq); }
// The panel checks against the current binding, so that row's own key never counts as held.
bool KeysConfForm::isKeyPresent(const QKeySequence& seq, bool warnuser) { return keyPanel->isHeld(seq, currentBinding(), warnuser); }
// The message stays for 10000 ms, ten seconds, unless an edit or another message replaces it
// first.
void KeysConfForm::tell(const QString& message) { statusBar()->showMessage(message, 10000); }
// The title is rebuilt from the new path each time the document makes another file current.
void KeysConfForm::showPath(const QString& path) { currentFile = path; updateTitle(); }
// clang-format on
