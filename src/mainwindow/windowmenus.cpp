// The window's actions, menus and tool bar.
#include "windowmenus.h"

#include "handbook.h"
#include "zemhelpmenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QUndoStack>

namespace {

// The window's texts, in the window's translation context.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(KeysConfForm)
};

QAction* makeAction(QObject* parent, const QString& text, const char* iconName)
{
    // The window is each action's parent and so owns it. A null iconName leaves the action without
    // an icon; otherwise the icon is looked up by name in the desktop theme.
    auto* action = new QAction(text, parent);
    if (iconName)
        action->setIcon(QIcon::fromTheme(QLatin1String(iconName)));
    return action;
}

} // namespace

WindowMenus::WindowMenus(QMainWindow* window, QUndoStack* undoStack) : window(window)
{
    // The order matters: the menus and tool bar add the actions that createActions makes.
    // createMenus also makes revertAction and the undo and redo actions, which makeRowMenu and the
    // Edit menu need.
    createActions();
    createMenus(undoStack);
    createToolBar();
}

void WindowMenus::createActions()
{
    fileNewAction = makeAction(window, Texts::tr("&New file"), "document-new");
    fileOpenAction = makeAction(window, Texts::tr("&Open..."), "document-open");
    fileRestoreAction = makeAction(window, Texts::tr("&Restore..."), "view-refresh");
    fileRestoreAction->setToolTip(Texts::tr("Restore user's keyshortcutrc file from system one"));
    fileSaveAction = makeAction(window, Texts::tr("&Save"), "document-save");
    fileSaveAsAction = makeAction(window, Texts::tr("Save &As..."), "document-save-as");
    fileExitAction = makeAction(window, Texts::tr("E&xit"), nullptr);
    fileApplyAction = makeAction(window, Texts::tr("Apply"), "dialog-ok-apply");
    //: File menu: a sheet of the bindings on the keyboard, to print.
    exportSheetAction = makeAction(window, Texts::tr("Export Keyboard &Sheet..."), "document-export");
    //: File menu: the user's changes, or every binding, as a list to take to another account.
    exportBindingsAction = makeAction(window, Texts::tr("Export &Bindings..."), "document-export");
    importBindingsAction = makeAction(window, Texts::tr("&Import Bindings..."), "document-import");
    //: File menu: what Save would write, shown before it is written.
    reviewChangesAction = makeAction(window, Texts::tr("Re&view Changes..."), "document-preview");
    //: Edit menu: every binding of the user's own file goes.
    revertAllAction = makeAction(window, Texts::tr("Revert &All to System"), "edit-clear-history");
    //: View menu: every group of the tree opened, or closed.
    expandAllAction = makeAction(window, Texts::tr("&Expand All"), "expand-all");
    collapseAllAction = makeAction(window, Texts::tr("C&ollapse All"), "collapse-all");
    newCommandAction = makeAction(window, Texts::tr("&New action"), "edit-add");
    cloneCommandAction = makeAction(window, Texts::tr("&Clone"), "edit-copy");
    editCommandAction = makeAction(window, Texts::tr("&Edit"), "document-properties");
    // Plain Return and Delete have no modifier. Under Qt's default window shortcut context, they
    // act on the current row from anywhere in the window.
    editCommandAction->setShortcut(Qt::Key_Return);
    deleteCommandAction = makeAction(window, Texts::tr("&Delete"), "edit-delete");
    deleteCommandAction->setShortcut(Qt::Key_Delete);
    // The desktop's own keys for the file commands; Apply, which saves and hands over, gets
    // Ctrl+Return.
    fileNewAction->setShortcut(QKeySequence::New);
    fileOpenAction->setShortcut(QKeySequence::Open);
    fileSaveAction->setShortcut(QKeySequence::Save);
    fileSaveAsAction->setShortcut(QKeySequence::SaveAs);
    fileExitAction->setShortcut(QKeySequence::Quit);
    fileApplyAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return));
    // Object names let code find each action by name with findChild. Each name here spells its
    // member's name.
    const std::pair<QAction*, const char*> names[] = {
        {fileNewAction, "fileNewAction"},
        {fileOpenAction, "fileOpenAction"},
        {fileRestoreAction, "fileRestoreAction"},
        {fileSaveAction, "fileSaveAction"},
        {fileSaveAsAction, "fileSaveAsAction"},
        {fileExitAction, "fileExitAction"},
        {fileApplyAction, "fileApplyAction"},
        {newCommandAction, "newCommandAction"},
        {cloneCommandAction, "cloneCommandAction"},
        {editCommandAction, "editCommandAction"},
        {deleteCommandAction, "deleteCommandAction"},
        {exportSheetAction, "exportSheetAction"},
        {exportBindingsAction, "exportBindingsAction"},
        {importBindingsAction, "importBindingsAction"},
        {reviewChangesAction, "reviewChangesAction"},
        {revertAllAction, "revertAllAction"},
        {expandAllAction, "expandAllAction"},
        {collapseAllAction, "collapseAllAction"},
    };
    for (const auto& [action, name] : names)
        action->setObjectName(QLatin1String(name));
}

void WindowMenus::createMenus(QUndoStack* undoStack)
{
    menuBar = new QMenuBar(window);
    fileMenu = new QMenu(Texts::tr("&File"), menuBar);
    fileMenu->addAction(fileNewAction);
    fileMenu->addAction(fileOpenAction);
    fileMenu->addAction(fileRestoreAction);
    fileMenu->addAction(fileSaveAction);
    fileMenu->addAction(fileSaveAsAction);
    fileMenu->addAction(fileApplyAction);
    fileMenu->addAction(exportSheetAction);
    fileMenu->addAction(exportBindingsAction);
    fileMenu->addAction(importBindingsAction);
    fileMenu->addAction(reviewChangesAction);
    fileMenu->addSeparator();
    fileMenu->addAction(fileExitAction);
    menuBar->addMenu(fileMenu);
    // The undo stack makes these two actions. They enable themselves and take the next step's text
    // as the stack changes, so only the names and shortcuts are set here.
    QAction* undoAction = undoStack->createUndoAction(window, Texts::tr("Undo"));
    undoAction->setObjectName(QStringLiteral("undoAction"));
    undoAction->setShortcut(QKeySequence::Undo);
    QAction* redoAction = undoStack->createRedoAction(window, Texts::tr("Redo"));
    redoAction->setObjectName(QStringLiteral("redoAction"));
    redoAction->setShortcut(QKeySequence::Redo);
    // Starts disabled. It sits in the Edit menu and the row menu, but offerRowCommands leaves it
    // alone, so enabling it is left to whoever connects it.
    revertAction = makeAction(window, Texts::tr("Revert to System Binding"), "edit-undo");
    revertAction->setObjectName(QStringLiteral("revertAction"));
    revertAction->setEnabled(false);
    QMenu* editMenu = new QMenu(Texts::tr("&Edit"), menuBar);
    editMenu->addAction(undoAction);
    editMenu->addAction(redoAction);
    editMenu->addSeparator();
    editMenu->addAction(revertAction);
    editMenu->addAction(revertAllAction);
    menuBar->addMenu(editMenu);
    viewMenu = new QMenu(Texts::tr("&View"), menuBar);
    viewMenu->setObjectName(QStringLiteral("viewMenu"));
    viewMenu->addAction(expandAllAction);
    viewMenu->addAction(collapseAllAction);
    viewMenu->addSeparator();
    menuBar->addMenu(viewMenu);
    auto* helpMenu = new ZemHelpMenu(window);
    auto* handbookAction =
        new QAction(QIcon::fromTheme(QStringLiteral("help-contents")), Texts::tr("Handbook"), window);
    handbookAction->setObjectName(QStringLiteral("handbookAction"));
    handbookAction->setShortcut(QKeySequence::HelpContents);
    // A handbook already among the window's children is shown and raised again instead of a second
    // one being made.
    QObject::connect(handbookAction, &QAction::triggered, window, [window = window] {
        auto* handbook = window->findChild<Handbook*>();
        if (!handbook)
            handbook = new Handbook(window);
        handbook->show();
        handbook->raise();
        handbook->activateWindow();
    });
    // The handbook goes first: it is inserted before the action at index 0, then a separator is
    // put before the action now at index 1. On an empty menu, value returns null and insertAction
    // appends.
    helpMenu->insertAction(helpMenu->actions().value(0), handbookAction);
    helpMenu->insertSeparator(helpMenu->actions().value(1));
    menuBar->addMenu(helpMenu);
    window->setMenuWidget(menuBar);
}

void WindowMenus::createToolBar()
{
    toolBar = new QToolBar(Texts::tr("Actions toolbar"), window);
    // QMainWindow::saveState and restoreState find a tool bar by its object name, so this name
    // keeps its place across sessions.
    toolBar->setObjectName(QStringLiteral("toolbar"));
    toolBar->addAction(fileNewAction);
    toolBar->addAction(fileOpenAction);
    toolBar->addAction(fileRestoreAction);
    toolBar->addAction(fileSaveAction);
    toolBar->addAction(fileSaveAsAction);
    toolBar->addAction(fileApplyAction);
    toolBar->addSeparator();
    toolBar->addAction(newCommandAction);
    toolBar->addAction(cloneCommandAction);
    toolBar->addAction(editCommandAction);
    toolBar->addAction(deleteCommandAction);
    window->addToolBar(toolBar);
    // Buttons that show only an icon are named for screen readers and in their tool tips.
    for (QAction* action : toolBar->actions()) {
        if (action->isSeparator())
            continue;
        QWidget* button = toolBar->widgetForAction(action);
        const QString name = action->text().remove(QLatin1Char('&'));
        button->setAccessibleName(name);
        if (action != fileRestoreAction)
            action->setToolTip(name);
    }
}

// Traced by kind: a CommandGroup row enables only New; Function enables only Clone;
// FunctionOfSeveralRows enables Clone and Delete; Command enables all four. Any other kind
// disables all four.
void WindowMenus::offerRowCommands(BindingTree::RowKind row) const
{
    using Row = BindingTree::RowKind;
    newCommandAction->setEnabled(row == Row::CommandGroup || row == Row::Command);
    editCommandAction->setEnabled(row == Row::Command);
    // A function keeps its last row.
    deleteCommandAction->setEnabled(row == Row::Command || row == Row::FunctionOfSeveralRows);
    cloneCommandAction->setEnabled(row == Row::Command || row == Row::Function ||
                                   row == Row::FunctionOfSeveralRows);
}

QMenu* WindowMenus::makeRowMenu(QWidget* parent) const
{
    // The menu shares the window's actions, so it shows the enabled states that offerRowCommands
    // last set. The parent widget owns the menu.
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("popupMenu"));
    menu->addActions(
        {newCommandAction, cloneCommandAction, editCommandAction, deleteCommandAction, revertAction});
    return menu;
}
