#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>

// A keyboard sheet as it is drawn: the keys of each page with their places, fills and texts
// already fitted, the legend and the title, written out the same way as SVG (XML written
// directly, one keyboard below the other) or as PDF (A4 landscape, a page each).
struct SheetKey
{
    int keycode = 0;
    QRectF place; // in the sheet's units, from the keyboard's top left corner
    QColor fill;
    bool muted = false; // a key that makes no shortcut: its cap is grey
    QString cap;
    QStringList action; // the lines of the action, fitted to the key
    QString mark;       // the state's mark, told apart without colour too
    QString title;      // the key's combination and what it does, whole
};

struct SheetPage
{
    int modifiers = 0;
    QString heading;
    QVector<SheetKey> keys;
};

struct SheetLegendEntry
{
    QColor fill;
    QString mark;
    QString text;
};

struct SheetDrawing
{
    // The measures, in SVG user units (points on the PDF page after scaling).
    static constexpr double unit = 54; // a key's width
    static constexpr double capSize = 12;
    static constexpr double actionSize = 8.5;
    static constexpr double titleSize = 18;
    static constexpr double headingSize = 14;
    static constexpr double margin = 24;
    static constexpr double legendSize = 11;
    static QFont fontOf(double size);
    // The text in at most `lines` lines of the width, broken at blanks where it can be, the last
    // line shortened with an ellipsis where the text goes on.
    static QStringList fitted(const QString& text, double size, double width, int lines);

    QString title;
    QSizeF board; // the keyboard's size
    QVector<SheetPage> pages;
    QVector<SheetLegendEntry> legend;

    QByteArray svg() const;
    // False, with the reason, where the file cannot be written.
    bool writePdf(const QString& path, QString* error) const;
};
