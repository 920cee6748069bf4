#include "zemscreenfit.h"

#include <QDockWidget>
#include <QEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QTreeView>
#include <QWidget>

namespace {

// Room for a window manager's frame and title around what is placed.
constexpr int frameMargin = 32;

QRect roomOn(const QWidget* window)
{
    const QScreen* screen = window->screen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 800, 500);
}

class RowsKeeper : public QObject
{
public:
    RowsKeeper(QTreeView* tree, QDockWidget* dock, int rows)
        : QObject(tree), tree(tree), dock(dock), rows(rows)
    {
        tree->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        // The new size, as the rows inside are laid out only after the filters have seen it; one
        // row more for the header.
        if (event->type() == QEvent::Resize && tree->isVisible() && dock->isVisible() &&
            !dock->isFloating() &&
            static_cast<QResizeEvent*>(event)->size().height() < (rows + 1) * rowHeight())
            floatDock();
        return false;
    }

private:
    int rowHeight() const { return qMax(tree->sizeHintForRow(0), tree->fontMetrics().height()); }

    void floatDock()
    {
        const QRect room = roomOn(dock);
        dock->setFloating(true);
        // As wide as the window it was docked in, where its hint is narrower: what it draws is
        // laid out for that width.
        QSize wanted = dock->sizeHint().expandedTo(dock->minimumSizeHint());
        wanted.setWidth(qMax(wanted.width(), tree->window()->width()));
        const QSize size = wanted.boundedTo(room.size());
        dock->resize(size);
        dock->move(room.left() + (room.width() - size.width()) / 2, room.bottom() + 1 - size.height());
    }

    QTreeView* tree;
    QDockWidget* dock;
    int rows;
};

} // namespace

void resizeWithinScreen(QWidget* window, const QSize& wanted)
{
    const QRect room = roomOn(window);
    window->resize(wanted.boundedTo(QSize(room.width() - frameMargin, room.height() - frameMargin))
                       .expandedTo(QSize(1, 1)));
}

void keepRowsBesideDock(QTreeView* tree, QDockWidget* dock, int rows)
{
    new RowsKeeper(tree, dock, rows);
}
