#pragma once

#include <QSize>

class QDockWidget;
class QTreeView;
class QWidget;

// A window or dialog of this size, or of as much of it as the screen it opens on has room for
// (its available area less a frame's margin), whatever scale factor or saved size asked for more.
void resizeWithinScreen(QWidget* window, const QSize& wanted);

// While the dock is docked beside the tree and the tree would show fewer than `rows` rows, the
// dock floats instead, fitted to the bottom of the screen: on a small or scaled screen the tree
// stays usable, however the dock was opened or restored.
void keepRowsBesideDock(QTreeView* tree, QDockWidget* dock, int rows);
