/*
 * Draws a keyboard sheet, whose pages show one board of keys each plus a shared legend, in two
 * forms: one SVG with every page stacked below the title, or a PDF with one page per sheet page.
 * Both forms place caps, action lines and legend entries through the same helpers (actionLineY,
 * layLegend, fontOf), so they match. The caller fills the title, board, pages and legend first;
 * fitted breaks an action's text into the lines a key can hold, using the same font measures the
 * drawing uses.
 */
#include "sheetdrawing.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace {

// Its message belongs with the sheet's.
struct Sheet
{
    // Its messages are translated under the KeyboardSheet context.
    Q_DECLARE_TR_FUNCTIONS(KeyboardSheet)
};

const QColor frame(0x88, 0x88, 0x88);
const QString fontFamily = QStringLiteral("DejaVu Sans");

// One decimal in fixed notation, whatever the locale: 12.345 gives "12.3".
QString number(double value)
{
    return QString::number(value, 'f', 1);
}

// `content` is escaped, but `more` goes in as raw attributes, so it must begin with a space.
QString text(double x, double y, double size, const QString& content, const QString& more = QString())
{
    return QStringLiteral("<text x=\"%1\" y=\"%2\" font-size=\"%3\"%4>%5</text>")
        .arg(number(x), number(y), number(size), more, content.toHtmlEscaped());
}

// Where the lines of a key's action stand, below its cap.
double actionLineY(const QRectF& place, int line)
{
    return place.y() + SheetDrawing::capSize + 6 + (line + 1) * SheetDrawing::actionSize * 1.2;
}

QString svgOf(const SheetKey& key, const QPointF& origin)
{
    const QRectF place = key.place.translated(origin);
    // The keycode and the title ride along on the group, so each key can be found in the SVG;
    // viewers show the title as a tooltip.
    QString out = QStringLiteral("<g class=\"key\" data-keycode=\"%1\"><title>%2</title>")
                      .arg(key.keycode)
                      .arg(key.title.toHtmlEscaped());
    out += QStringLiteral(
               "<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"4\" fill=\"%5\" stroke=\"%6\"/>")
               .arg(number(place.x()), number(place.y()), number(place.width()), number(place.height()),
                    key.fill.name(), frame.name());
    // The cap's baseline is 2 below its height, 4 in from the left. A muted cap takes the frame's
    // grey, as paintKey does.
    out += text(place.x() + 4, place.y() + SheetDrawing::capSize + 2, SheetDrawing::capSize, key.cap,
                key.muted ? QStringLiteral(" fill=\"%1\"").arg(frame.name()) : QString());
    for (int i = 0; i < key.action.size(); ++i)
        out += text(place.x() + 4, actionLineY(place, i), SheetDrawing::actionSize, key.action.at(i));
    // The mark is anchored by its end 3 inside the bottom-right corner, matching paintKey's
    // right-and-bottom alignment in a rectangle shrunk by 3.
    if (!key.mark.isEmpty())
        out += text(place.right() - 3, place.bottom() - 3, SheetDrawing::actionSize, key.mark,
                    QStringLiteral(" text-anchor=\"end\""));
    return out + QStringLiteral("</g>\n");
}

void paintKey(QPainter& painter, const SheetKey& key, const QPointF& origin)
{
    const QRectF place = key.place.translated(origin);
    painter.setPen(QPen(frame, 0.8));
    painter.setBrush(key.fill);
    painter.drawRoundedRect(place, 4, 4);
    painter.setPen(key.muted ? frame : QColor(Qt::black));
    painter.setFont(SheetDrawing::fontOf(SheetDrawing::capSize));
    painter.drawText(QPointF(place.x() + 4, place.y() + SheetDrawing::capSize + 2), key.cap);
    painter.setFont(SheetDrawing::fontOf(SheetDrawing::actionSize));
    for (int i = 0; i < key.action.size(); ++i)
        painter.drawText(QPointF(place.x() + 4, actionLineY(place, i)), key.action.at(i));
    if (!key.mark.isEmpty())
        painter.drawText(place.adjusted(3, 3, -3, -3), Qt::AlignRight | Qt::AlignBottom, key.mark);
}

// The legend's entries one after the other: each swatch's place, and where its text stands.
template <typename Draw> void layLegend(const QVector<SheetLegendEntry>& legend, double top, Draw draw)
{
    const QFontMetricsF metrics(SheetDrawing::fontOf(SheetDrawing::legendSize));
    double x = SheetDrawing::margin;
    for (const SheetLegendEntry& entry : legend) {
        // The swatch is 28 wide, and its text starts 6 past it. The next entry starts 20 after the
        // text's measured width.
        draw(entry, QRectF(x, top, 28, 16), QPointF(x + 34, top + 12));
        x += 34 + metrics.horizontalAdvance(entry.text) + 20;
    }
}

} // namespace

QFont SheetDrawing::fontOf(double size)
{
    QFont font(fontFamily);
    // Pixel sizes are rounded and at least 1, so a size of 0.3 still makes a usable font.
    font.setPixelSize(qMax(1, qRound(size)));
    return font;
}

QStringList SheetDrawing::fitted(const QString& text, double size, double width, int lines)
{
    const QFontMetricsF metrics(fontOf(size));
    QStringList result;
    QString rest = text.simplified();
    // Every line but the last breaks at the last blank that lets it fit. The last line takes the
    // rest, elided at the right.
    while (!rest.isEmpty() && result.size() < lines) {
        if (result.size() == lines - 1) {
            result << metrics.elidedText(rest, Qt::ElideRight, width);
            break;
        }
        int end = rest.size();
        // Without a usable blank, the line shrinks one character at a time. For "Open new tab"
        // where only "Open new" fits, the blank at 8 gives "Open new", and "tab" goes on.
        while (end > 0 && metrics.horizontalAdvance(rest.left(end)) > width) {
            const int blank = rest.lastIndexOf(QLatin1Char(' '), end - 1);
            end = blank > 0 ? blank : end - 1;
        }
        // At least one character per line, so a character wider than the width cannot stall the
        // loop.
        end = qMax(end, 1);
        result << rest.left(end).trimmed();
        rest = rest.mid(end).trimmed();
    }
    return result;
}

QByteArray SheetDrawing::svg() const
{
    // Each page block is its heading area, the board and a margin. The extra 40 in the height
    // leaves room for the legend row.
    const double blockHeight = headingSize * 2 + board.height() + margin;
    const double width = board.width() + 2 * margin;
    const double height = margin + titleSize * 2 + blockHeight * pages.size() + 40 + margin;
    QString out = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    out += QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" "
                          "viewBox=\"0 0 %1 %2\" font-family=\"%3, sans-serif\">\n")
               .arg(number(width), number(height), fontFamily);
    out += QStringLiteral("<title>%1</title>\n").arg(title.toHtmlEscaped());
    out += QStringLiteral("<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n");
    const QString bold = QStringLiteral(" font-weight=\"bold\"");
    out += text(margin, margin + titleSize, titleSize, title, bold) + QLatin1Char('\n');
    double top = margin + titleSize * 2;
    for (const SheetPage& page : pages) {
        // The board is drawn below a heading area of twice the heading size, and the next page
        // starts a whole block lower.
        out += QStringLiteral("<g class=\"set\" data-modifiers=\"%1\">\n").arg(page.modifiers);
        out += text(margin, top + headingSize, headingSize, page.heading, bold) + QLatin1Char('\n');
        for (const SheetKey& key : page.keys)
            out += svgOf(key, QPointF(margin, top + headingSize * 2));
        out += QStringLiteral("</g>\n");
        top += blockHeight;
    }
    // The legend follows the last page once, at the top left after it.
    layLegend(legend, top, [&](const SheetLegendEntry& entry, const QRectF& swatch, const QPointF& at) {
        out +=
            QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\" stroke=\"%6\"/>")
                .arg(number(swatch.x()), number(swatch.y()), number(swatch.width()), number(swatch.height()),
                     entry.fill.name(), frame.name());
        out += text(swatch.center().x(), swatch.y() + 12, legendSize - 1, entry.mark,
                    QStringLiteral(" text-anchor=\"middle\""));
        out += text(at.x(), at.y(), legendSize, entry.text) + QLatin1Char('\n');
    });
    out += QStringLiteral("</svg>\n");
    return out.toUtf8();
}

bool SheetDrawing::writePdf(const QString& path, QString* error) const
{
    // Until commit, the old file stays. Returning before commit leaves QSaveFile to discard what
    // was written.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    {
        QPdfWriter pdf(&file);
        pdf.setTitle(title);
        pdf.setCreator(QStringLiteral("zem-hotkeys"));
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                      QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter));
        pdf.setResolution(300);
        QPainter painter(&pdf);
        painter.setRenderHint(QPainter::Antialiasing);
        // Each page in the sheet's own measures, scaled to the page.
        const double height = titleSize * 2 + headingSize * 2 + board.height() + 40;
        // The sheet's units are scaled to the page's device pixels. The smaller scale keeps the
        // whole layout of one page in both width and height, with no distortion.
        const double scale = qMin(pdf.width() / board.width(), pdf.height() / height);
        QFont bold = fontOf(titleSize);
        bold.setBold(true);
        for (int i = 0; i < pages.size(); ++i) {
            // The writer starts with one page; every later page must be opened first.
            if (i > 0)
                pdf.newPage();
            painter.save();
            painter.scale(scale, scale);
            // Cancels the x margin, so the board starts at the page's own margin.
            painter.translate(-margin, 0);
            bold.setPixelSize(int(titleSize));
            painter.setFont(bold);
            painter.drawText(QPointF(margin, titleSize), title);
            bold.setPixelSize(int(headingSize));
            painter.setFont(bold);
            painter.drawText(QPointF(margin, titleSize * 2 + headingSize), pages.at(i).heading);
            const double boardTop = titleSize * 2 + headingSize * 2;
            for (const SheetKey& key : pages.at(i).keys)
                paintKey(painter, key, QPointF(margin, boardTop));
            painter.setFont(fontOf(legendSize));
            // The legend sits 16 below the board and is repeated on every page.
            layLegend(legend, boardTop + board.height() + 16,
                      [&](const SheetLegendEntry& entry, const QRectF& swatch, const QPointF& at) {
                          painter.setPen(frame);
                          painter.setBrush(entry.fill);
                          painter.drawRect(swatch);
                          painter.setPen(Qt::black);
                          painter.drawText(swatch, Qt::AlignCenter, entry.mark);
                          painter.drawText(at, entry.text);
                      });
            painter.restore();
        }
        if (!painter.end()) {
            *error = Sheet::tr("the PDF could not be drawn");
            return false;
        }
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}
