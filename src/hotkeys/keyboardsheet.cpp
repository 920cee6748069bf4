#include "keyboardsheet.h"

#include "functioncatalogue.h"
#include "zemmodifiers.h"

#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QKeySequence>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>

namespace {

using State = KeyboardMapModel::State;

// The sheet's measures, in SVG user units (points on the PDF page after scaling).
constexpr double unit = 54;        // a key's width
constexpr double capSize = 12;     // the key cap's letters
constexpr double actionSize = 8.5; // the action on a bound key
constexpr double titleSize = 18;
constexpr double headingSize = 14;
constexpr double margin = 24;
const QString fontFamily = QStringLiteral("DejaVu Sans");

QColor fillOf(State state)
{
    switch (state) {
    case State::User:
        return QColor(0x9e, 0xc5, 0xf0);
    case State::System:
        return QColor(0xb8, 0xe0, 0xb0);
    case State::Disabled:
        return QColor(0xc8, 0xc8, 0xc8);
    default:
        return QColor(Qt::white);
    }
}

QString markOf(State state)
{
    switch (state) {
    case State::User:
        return QStringLiteral("●");
    case State::System:
        return QStringLiteral("○");
    case State::Disabled:
        return QStringLiteral("✕");
    default:
        return QString();
    }
}

QFont fontOf(double size)
{
    QFont font(fontFamily);
    font.setPixelSize(qMax(1, qRound(size)));
    return font;
}

// The text in at most `lines` lines of the width, broken at blanks where it can be, the last
// line shortened with an ellipsis where the text goes on.
QStringList fitted(const QString& text, double size, double width, int lines)
{
    const QFontMetricsF metrics(fontOf(size));
    QStringList result;
    QString rest = text.simplified();
    while (!rest.isEmpty() && result.size() < lines) {
        if (result.size() == lines - 1) {
            result << metrics.elidedText(rest, Qt::ElideRight, width);
            break;
        }
        int end = rest.size();
        while (end > 0 && metrics.horizontalAdvance(rest.left(end)) > width) {
            const int blank = rest.lastIndexOf(QLatin1Char(' '), end - 1);
            end = blank > 0 ? blank : end - 1;
        }
        end = qMax(end, 1);
        result << rest.left(end).trimmed();
        rest = rest.mid(end).trimmed();
    }
    return result;
}

QString escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

QString number(double value)
{
    return QString::number(value, 'f', 1);
}

const State legendStates[] = {State::User, State::System, State::Disabled};

// What a key's cap says on the sheet: what it types in each group, or, for a named key whose
// name is too long, its symbol.
QString capText(const QStringList& caps, const QString& shortLabel, double width)
{
    const QString all = caps.join(QLatin1Char(' '));
    if (caps.size() == 1 && QFontMetricsF(fontOf(capSize)).horizontalAdvance(all) > width)
        return shortLabel;
    return fitted(all, capSize, width, 1).value(0);
}

} // namespace

KeyboardSheet::KeyboardSheet(const HotkeysModel& bindings, const ZemKeymap& keymap, const QString& fileName)
    : bindings(bindings), keymap(keymap), fileName(fileName)
{
    for (const WmFunctionEntry& entry : buildWmFunctionTable()) {
        if (entry.code != 0 && entry.keyName)
            functionTexts << entry.text;
    }
}

QString KeyboardSheet::actionOf(const Binding& binding) const
{
    // The window's words: the catalogue's description of a function, a command's line.
    return binding.isCommand() ? binding.command : functionTexts.value(binding.function);
}

QVector<int> KeyboardSheet::setsWithBindings() const
{
    QVector<int> sets;
    KeyboardMapModel map;
    map.setKeymap(keymap);
    for (const Binding* row : bindings.rows()) {
        if (!row->hasKey() || !row->key.keysym())
            continue;
        const QVector<ZemKeymap::Place> places = keymap.placesTyping(row->key.keysym());
        if (places.isEmpty())
            continue;
        // A symbol typed with Shift is drawn under Shift.
        int set = row->key.modifiers();
        if (places.first().level == 1 && map.combinationOf(places.first().keycode, set | ZemShift) == row->key)
            set |= ZemShift;
        if (!sets.contains(set))
            sets << set;
    }
    std::sort(sets.begin(), sets.end());
    return sets;
}

QString KeyboardSheet::setName(int modifiers)
{
    if (!modifiers)
        return tr("No modifier");
    QString name = QKeySequence(int(qtModifiersOf(modifiers))).toString(QKeySequence::NativeText);
    if (name.endsWith(QLatin1Char('+')))
        name.chop(1);
    return name;
}

int KeyboardSheet::setOfText(const QString& text)
{
    if (text.trimmed().compare(QLatin1String("none"), Qt::CaseInsensitive) == 0)
        return 0;
    int set = 0;
    for (const QString& word : text.split(QLatin1Char('+'))) {
        const int bit = zemModifierOfName(word.trimmed().toLatin1());
        if (!bit)
            return -1;
        set |= bit;
    }
    return set;
}

QVector<KeyboardSheet::Page> KeyboardSheet::pages(const QVector<int>& sets) const
{
    QVector<Page> result;
    KeyboardMapModel map;
    map.setKeymap(keymap);
    const auto action = [this](const Binding& binding) { return actionOf(binding); };
    for (int set : sets) {
        Page page;
        page.modifiers = set;
        map.setModifiers(set);
        // The caps of every group, the first group's states.
        QVector<QStringList> caps(map.keys().size());
        for (int group = qMax(1, keymap.groupCount()) - 1; group >= 0; --group) {
            map.setGroup(group);
            map.update(bindings, action);
            for (int i = 0; i < map.keys().size(); ++i) {
                const QString label = map.keys().at(i).label;
                if (!caps[i].contains(label))
                    caps[i].prepend(label);
            }
        }
        for (int i = 0; i < map.keys().size(); ++i)
            page.keys.append({map.keys().at(i), caps.at(i)});
        result << page;
    }
    return result;
}

QString KeyboardSheet::title() const
{
    //: The title of a printed keyboard sheet: the file, then its keyboard layouts.
    return tr("Shortcuts of %1 — %2").arg(fileName, keymap.groupNames().join(QLatin1String(", ")));
}

QByteArray KeyboardSheet::svg(const QVector<int>& sets) const
{
    const QSizeF board = KeyboardMapModel::extent() * unit;
    const double blockHeight = headingSize * 2 + board.height() + margin;
    const double width = board.width() + 2 * margin;
    const double height = margin + titleSize * 2 + blockHeight * sets.size() + 40 + margin;
    QString out;
    out += QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    out += QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" "
                          "viewBox=\"0 0 %1 %2\" font-family=\"%3, sans-serif\">\n")
               .arg(number(width), number(height), fontFamily);
    out += QStringLiteral("<title>%1</title>\n").arg(escaped(title()));
    out += QStringLiteral("<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n");
    out += QStringLiteral("<text x=\"%1\" y=\"%2\" font-size=\"%3\" font-weight=\"bold\">%4</text>\n")
               .arg(number(margin), number(margin + titleSize), number(titleSize), escaped(title()));
    double top = margin + titleSize * 2;
    for (const Page& page : pages(sets)) {
        out += QStringLiteral("<g class=\"set\" data-modifiers=\"%1\">\n").arg(page.modifiers);
        out += QStringLiteral("<text x=\"%1\" y=\"%2\" font-size=\"%3\" font-weight=\"bold\">%4</text>\n")
                   .arg(number(margin), number(top + headingSize), number(headingSize),
                        escaped(setName(page.modifiers)));
        const double boardTop = top + headingSize * 2;
        for (const Cap& cap : page.keys) {
            const KeyboardMapModel::Key& key = cap.key;
            const QRectF place(margin + key.place.x() * unit + 1, boardTop + key.place.y() * unit + 1,
                               key.place.width() * unit - 2, key.place.height() * unit - 2);
            const QString name = key.combination.isEmpty() ? key.name : key.combination;
            const QString described = key.action.isEmpty()
                                          ? KeyboardMapModel::stateText(key.state)
                                          : tr("%1 (%2)").arg(key.action, KeyboardMapModel::stateText(key.state));
            out += QStringLiteral("<g class=\"key\" data-keycode=\"%1\">").arg(key.keycode);
            out += QStringLiteral("<title>%1</title>")
                       .arg(escaped(key.key.isNull() && key.state == State::NotAShortcut ? name
                                                                                          : tr("%1: %2").arg(name, described)));
            out += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"4\" fill=\"%5\" "
                                  "stroke=\"#888888\"/>")
                       .arg(number(place.x()), number(place.y()), number(place.width()), number(place.height()),
                            fillOf(key.state).name());
            const QString capLine = capText(cap.caps, key.shortLabel, place.width() - 8);
            const QString grey = key.state == State::NotAShortcut ? QStringLiteral(" fill=\"#888888\"") : QString();
            out += QStringLiteral("<text x=\"%1\" y=\"%2\" font-size=\"%3\"%4>%5</text>")
                       .arg(number(place.x() + 4), number(place.y() + capSize + 2), number(capSize), grey,
                            escaped(capLine));
            if (!key.action.isEmpty()) {
                const int room = int((place.height() - capSize - 10) / (actionSize * 1.2));
                const QStringList lines = fitted(key.action, actionSize, place.width() - 8, qMax(1, room));
                for (int i = 0; i < lines.size(); ++i)
                    out += QStringLiteral("<text x=\"%1\" y=\"%2\" font-size=\"%3\">%4</text>")
                               .arg(number(place.x() + 4),
                                    number(place.y() + capSize + 6 + (i + 1) * actionSize * 1.2),
                                    number(actionSize), escaped(lines.at(i)));
            }
            const QString mark = markOf(key.state);
            if (!mark.isEmpty())
                out += QStringLiteral("<text x=\"%1\" y=\"%2\" font-size=\"%3\" text-anchor=\"end\">%4</text>")
                           .arg(number(place.right() - 3), number(place.bottom() - 3), number(actionSize),
                                mark);
            out += QStringLiteral("</g>\n");
        }
        out += QStringLiteral("</g>\n");
        top += blockHeight;
    }
    // The legend.
    double x = margin;
    for (State state : legendStates) {
        out += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"28\" height=\"16\" fill=\"%3\" stroke=\"#888888\"/>")
                   .arg(number(x), number(top), fillOf(state).name());
        out += QStringLiteral("<text x=\"%1\" y=\"%2\" font-size=\"10\" text-anchor=\"middle\">%3</text>")
                   .arg(number(x + 14), number(top + 12), markOf(state));
        const QString text = KeyboardMapModel::stateText(state);
        out += QStringLiteral("<text x=\"%1\" y=\"%2\" font-size=\"11\">%3</text>\n")
                   .arg(number(x + 34), number(top + 12), escaped(text));
        x += 34 + QFontMetricsF(fontOf(11)).horizontalAdvance(text) + 20;
    }
    out += QStringLiteral("</svg>\n");
    return out.toUtf8();
}

void KeyboardSheet::paintPage(QPainter& painter, const Page& page, const QRectF& area) const
{
    // The page is drawn in the sheet's own measures, scaled to the area.
    const QSizeF board = KeyboardMapModel::extent() * unit;
    const double height = titleSize * 2 + headingSize * 2 + board.height() + 40;
    const double scale = qMin(area.width() / board.width(), area.height() / height);
    painter.save();
    painter.translate(area.topLeft());
    painter.scale(scale, scale);
    painter.setFont(fontOf(titleSize));
    QFont bold = fontOf(titleSize);
    bold.setBold(true);
    painter.setFont(bold);
    painter.drawText(QPointF(0, titleSize), title());
    bold.setPixelSize(int(headingSize));
    painter.setFont(bold);
    painter.drawText(QPointF(0, titleSize * 2 + headingSize), setName(page.modifiers));
    const double boardTop = titleSize * 2 + headingSize * 2;
    for (const Cap& cap : page.keys) {
        const KeyboardMapModel::Key& key = cap.key;
        const QRectF place(key.place.x() * unit + 1, boardTop + key.place.y() * unit + 1,
                           key.place.width() * unit - 2, key.place.height() * unit - 2);
        painter.setPen(QPen(QColor(0x88, 0x88, 0x88), 0.8));
        painter.setBrush(fillOf(key.state));
        painter.drawRoundedRect(place, 4, 4);
        painter.setPen(key.state == State::NotAShortcut ? QColor(0x88, 0x88, 0x88) : QColor(Qt::black));
        painter.setFont(fontOf(capSize));
        painter.drawText(QPointF(place.x() + 4, place.y() + capSize + 2),
                         capText(cap.caps, key.shortLabel, place.width() - 8));
        if (!key.action.isEmpty()) {
            painter.setFont(fontOf(actionSize));
            const int room = int((place.height() - capSize - 10) / (actionSize * 1.2));
            const QStringList lines = fitted(key.action, actionSize, place.width() - 8, qMax(1, room));
            for (int i = 0; i < lines.size(); ++i)
                painter.drawText(QPointF(place.x() + 4, place.y() + capSize + 6 + (i + 1) * actionSize * 1.2),
                                 lines.at(i));
        }
        const QString mark = markOf(key.state);
        if (!mark.isEmpty()) {
            painter.setFont(fontOf(actionSize));
            painter.drawText(place.adjusted(3, 3, -3, -3), Qt::AlignRight | Qt::AlignBottom, mark);
        }
    }
    double x = 0;
    const double legendTop = boardTop + board.height() + 16;
    painter.setFont(fontOf(11));
    for (State state : legendStates) {
        painter.setPen(QColor(0x88, 0x88, 0x88));
        painter.setBrush(fillOf(state));
        const QRectF swatch(x, legendTop, 28, 16);
        painter.drawRect(swatch);
        painter.setPen(Qt::black);
        painter.drawText(swatch, Qt::AlignCenter, markOf(state));
        const QString text = KeyboardMapModel::stateText(state);
        painter.drawText(QPointF(x + 34, legendTop + 12), text);
        x += 34 + painter.fontMetrics().horizontalAdvance(text) + 20;
    }
    painter.restore();
}

bool KeyboardSheet::writePdf(const QString& path, const QVector<int>& sets, QString* error) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    {
        QPdfWriter pdf(&file);
        pdf.setTitle(title());
        pdf.setCreator(QStringLiteral("zem-hotkeys"));
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(12, 12, 12, 12),
                                      QPageLayout::Millimeter));
        pdf.setResolution(300);
        QPainter painter(&pdf);
        painter.setRenderHint(QPainter::Antialiasing);
        const QVector<Page> all = pages(sets);
        for (int i = 0; i < all.size(); ++i) {
            if (i > 0)
                pdf.newPage();
            paintPage(painter, all.at(i), QRectF(QPointF(0, 0), QSizeF(pdf.width(), pdf.height())));
        }
        if (!painter.end()) {
            *error = tr("the PDF could not be drawn");
            return false;
        }
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

bool KeyboardSheet::write(const QString& path, const QVector<int>& sets, QString* error) const
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (sets.isEmpty()) {
        *error = tr("no modifier set has bindings to draw");
        return false;
    }
    if (suffix == QLatin1String("pdf"))
        return writePdf(path, sets, error);
    if (suffix != QLatin1String("svg")) {
        *error = tr("the sheet is written as .svg or .pdf, by the file's name");
        return false;
    }
    QSaveFile file(path);
    const QByteArray bytes = svg(sets);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}
