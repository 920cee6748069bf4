#pragma once

#include "bindingtree.h"

class QAction;
class QMainWindow;
class QMenu;
class QMenuBar;
class QToolBar;
class QUndoStack;
class QWidget;

// The window's actions, with the names the window knows them by, and the menus and the tool
// bar that hold them. What the actions do is the window's to connect.
class WindowMenus
{
public:
    WindowMenus(QMainWindow* window, QUndoStack* undoStack);

    // The row commands a row of this kind offers.
    void offerRowCommands(BindingTree::RowKind row) const;
    // The context menu of the tree's rows: the row commands.
    QMenu* makeRowMenu(QWidget* parent) const;

    QAction* fileNewAction = nullptr;
    QAction* fileOpenAction = nullptr;
    QAction* fileRestoreAction = nullptr;
    QAction* fileSaveAction = nullptr;
    QAction* fileSaveAsAction = nullptr;
    QAction* fileExitAction = nullptr;
    QAction* fileApplyAction = nullptr;
    QAction* newCommandAction = nullptr;
    QAction* cloneCommandAction = nullptr;
    QAction* editCommandAction = nullptr;
    QAction* deleteCommandAction = nullptr;
    QAction* revertAction = nullptr;
    QAction* exportSheetAction = nullptr;
    QAction* exportBindingsAction = nullptr;
    QAction* importBindingsAction = nullptr;
    QAction* reviewChangesAction = nullptr;
    QAction* revertAllAction = nullptr;
    QAction* expandAllAction = nullptr;
    QAction* collapseAllAction = nullptr;
    QMenuBar* menuBar = nullptr;
    QMenu* fileMenu = nullptr;
    // What the window shows beside the tree; the window adds its docks' actions.
    QMenu* viewMenu = nullptr;
    QToolBar* toolBar = nullptr;

private:
    void createActions();
    void createMenus(QUndoStack* undoStack);
    void createToolBar();

    QMainWindow* window;
};
