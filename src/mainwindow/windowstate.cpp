#include "windowstate.h"

#include "zemscreenfit.h"

#include <QHeaderView>
#include <QMainWindow>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVector>

#include <algorithm>

void restoreWindowState(QMainWindow* window, QTreeWidget* tree)
{
    QSettings settings;
    if (settings.contains(QStringLiteral("/MainWinState")))
        window->restoreState(settings.value(QStringLiteral("/MainWinState")).toByteArray(), 0);
    const int width = settings.value(QStringLiteral("/Width"), QStringLiteral("800")).toInt();
    const int height = settings.value(QStringLiteral("/Height"), QStringLiteral("600")).toInt();
    // A saved size, or the first start's 800x600, from a larger screen or a smaller scale must
    // not open the window beyond the screen it is on.
    if (width != 0 && height != 0)
        resizeWithinScreen(window, QSize(width, height));
    if (settings.value(QStringLiteral("/Maximized"), QStringLiteral("false")).toBool())
        window->setWindowState(window->windowState() | Qt::WindowMaximized);

    const QByteArray headerState = settings.value(QStringLiteral("/HeaderState")).toByteArray();
    if (!headerState.isEmpty()) {
        tree->header()->restoreState(headerState);
        return;
    }
    fitColumnsToTexts(tree);
    tree->hideColumn(2);
}

void fitColumnsToTexts(QTreeWidget* tree)
{
    // Measured from the texts themselves: Qt measures only the rows it shows, and opening every
    // group to lay out its rows costs the first start several milliseconds for a large file.
    // Only the longest few texts of a column are measured; a text far shorter is not wider.
    const QFontMetrics metrics(tree->font());
    const int margin = 2 * (tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1) +
                       metrics.averageCharWidth();
    const int icon = tree->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, tree) + 4;
    struct Text
    {
        int length;
        QTreeWidgetItem* row;
    };
    const int candidates = 8;
    for (int column : {0, 1, 3}) {
        QVector<Text> longest;
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            const int length = (*it)->text(column).size();
            if (longest.size() == candidates && length <= longest.last().length)
                continue;
            const auto at = std::find_if(longest.begin(), longest.end(),
                                         [length](const Text& t) { return t.length < length; });
            longest.insert(at, {length, *it});
            if (longest.size() > candidates)
                longest.removeLast();
        }
        int widest = 0;
        for (const Text& text : qAsConst(longest)) {
            const int level = text.row->parent() ? 2 : 1;
            const int decoration =
                column != 0 ? 0 : level * tree->indentation() + (text.row->icon(0).isNull() ? 0 : icon);
            widest = qMax(widest, metrics.horizontalAdvance(text.row->text(column)) + decoration);
        }
        tree->header()->resizeSection(column, qMax(widest + margin, tree->header()->sectionSizeHint(column)));
    }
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
