#include "windowstate.h"

#include <QHeaderView>
#include <QMainWindow>
#include <QScreen>
#include <QSettings>
#include <QTreeWidget>

void restoreWindowState(QMainWindow* window, QTreeWidget* tree)
{
    QSettings settings;
    if (settings.contains(QStringLiteral("/MainWinState")))
        window->restoreState(settings.value(QStringLiteral("/MainWinState")).toByteArray(), 0);
    const int width = settings.value(QStringLiteral("/Width"), QStringLiteral("800")).toInt();
    const int height = settings.value(QStringLiteral("/Height"), QStringLiteral("600")).toInt();
    // A saved size, or the first start's 800x600, from a larger screen or a smaller scale must
    // not open the window beyond the screen it is on.
    const QRect available = window->screen()->availableGeometry();
    if (width != 0 && height != 0)
        window->resize(qMin(width, available.width()), qMin(height, available.height()));
    if (settings.value(QStringLiteral("/Maximized"), QStringLiteral("false")).toBool())
        window->setWindowState(window->windowState() | Qt::WindowMaximized);

    const QByteArray headerState = settings.value(QStringLiteral("/HeaderState")).toByteArray();
    if (!headerState.isEmpty()) {
        tree->header()->restoreState(headerState);
        return;
    }
    // Qt measures only the rows it shows; the groups start collapsed, and the columns are to fit
    // the loaded rows inside them as well.
    tree->expandAll();
    tree->resizeColumnToContents(0);
    tree->resizeColumnToContents(1);
    tree->hideColumn(2);
    tree->resizeColumnToContents(3);
    tree->collapseAll();
}

void saveWindowState(const QMainWindow* window, const QTreeWidget* tree)
{
    QSettings settings;
    if (!window->isMaximized()) {
        settings.setValue(QStringLiteral("/Width"), window->geometry().width());
        settings.setValue(QStringLiteral("/Height"), window->geometry().height());
    }
    settings.setValue(QStringLiteral("/Maximized"), window->isMaximized());
    settings.setValue(QStringLiteral("/MainWinState"), window->saveState(0));
    settings.setValue(QStringLiteral("/HeaderState"), tree->header()->saveState());
}
