// The drawn keyboard: its keys, their states and the legend, hovered, clicked and walked with the
// arrow keys.
#include "keyboardmapview.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace {

using State = KeyboardMapModel::State;

// Returns the full label when its drawn width fits the room, else the short label; paintKey may
// still shrink the font when the short label overflows as well.
QString capLabelFitting(const KeyboardMapModel::Key& key, const QFontMetrics& metrics, int room)
{
    return metrics.horizontalAdvance(key.label) <= room ? key.label : key.shortLabel;
}

// A strip this tall is kept below the keys for the legend; scale, sizeHint and minimumSizeHint
// each subtract it.
const int legendHeight = 24;
const int margin = 4;

// How one state is drawn: the fill colour goes over the cap, the pattern is then laid over it in a
// darker shade of that fill, and the mark is drawn in the cap's bottom right corner.
struct Look
{
    QColor fill;
    Qt::BrushStyle pattern;
    QString mark;
};

// Each state has a fill, a pattern and a mark: told apart without colour too.
Look lookOf(State state)
{
    // Free and NotAShortcut fall through to a look with no brush and no mark, so paintKey draws
    // only the plain cap for them.
    switch (state) {
    case State::User:
        return {QColor(0x9e, 0xc5, 0xf0), Qt::SolidPattern, QStringLiteral("●")};
    case State::System:
        return {QColor(0xb8, 0xe0, 0xb0), Qt::Dense5Pattern, QStringLiteral("○")};
    case State::Disabled:
        return {QColor(0xc8, 0xc8, 0xc8), Qt::BDiagPattern, QStringLiteral("✕")};
    case State::HeldElsewhere:
        return {QColor(0xf3, 0xb8, 0x7a), Qt::DiagCrossPattern, QStringLiteral("!")};
    case State::Free:
    case State::NotAShortcut:
        break;
    }
    return {QColor(), Qt::NoBrush, QString()};
}

// The order of the legend from left to right; NotAShortcut has no entry in it.
const State legendStates[] = {State::Free, State::User, State::System, State::Disabled, State::HeldElsewhere};

} // namespace

KeyboardMapView::KeyboardMapView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("keyboardMapView"));
    // StrongFocus lets the map take focus by tab or click, so that the arrow keys reach
    // keyPressEvent.
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    //: Spoken by screen readers for the drawn keyboard.
    setAccessibleName(tr("Keyboard"));
}

void KeyboardMapView::showKeys(const QVector<KeyboardMapModel::Key>& keys,
                               const std::function<bool(BindingId)>& shown)
{
    drawn = keys;
    // dimmed runs parallel to drawn, index for index; a key without a holder is never dimmed, and
    // shown is only called for keys that have one.
    dimmed.fill(false, keys.size());
    for (int i = 0; i < keys.size(); ++i)
        dimmed[i] = keys.at(i).holder && !shown(keys.at(i).holder);
    // A current index that is still in range is kept even though the keys behind it may now
    // differ.
    if (current >= drawn.size())
        current = -1;
    update();
    // Screen readers are told the names changed, so they read the keys again.
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

QString KeyboardMapView::describe(const KeyboardMapModel::Key& key)
{
    const QString state = KeyboardMapModel::stateText(key.state);
    // With no action the text is the state alone; otherwise it reads "state: action".
    const QString described = key.action.isEmpty() ? state : tr("%1: %2").arg(state, key.action);
    //: A key on the keyboard map whose binding's row shows a problem.
    return key.problem ? tr("%1 (a problem: see its row)").arg(described) : described;
}

double KeyboardMapView::scale() const
{
    const QSizeF size = KeyboardMapModel::extent();
    // Pixels per model unit, the smaller of the width and height fits, so the whole keyboard
    // shows; e.g. 400x200 pixels on an extent of 20x5 gives min(392/20, 168/5) = 19.6.
    return qMin((width() - 2 * margin) / size.width(),
                (height() - 2 * margin - legendHeight) / size.height());
}

QRect KeyboardMapView::keyRect(int index) const
{
    const double unit = scale();
    const QRectF place = drawn.at(index).place;
    // The 1 pixel inset on each side leaves a 2 pixel gap between neighbouring keys.
    return QRectF(margin + place.x() * unit + 1, margin + place.y() * unit + 1, place.width() * unit - 2,
                  place.height() * unit - 2)
        .toRect();
}

QSize KeyboardMapView::sizeHint() const
{
    const QSizeF size = KeyboardMapModel::extent();
    // Keys wide enough for their names ("Home", "Enter" at the font's size), small enough to
    // leave the tree its room in the first start's 800x600.
    const int unit = fontMetrics().height() * 8 / 5;
    // E.g. a 15 pixel font height gives 15 * 8 / 5 = 24 pixels per unit.
    return QSize(int(size.width() * unit) + 2 * margin,
                 int(size.height() * unit) + 2 * margin + legendHeight);
}

QSize KeyboardMapView::minimumSizeHint() const
{
    const QSizeF size = KeyboardMapModel::extent();
    // Below 18 pixels per unit the map asks for no less room.
    return QSize(int(size.width() * 18) + 2 * margin, int(size.height() * 18) + 2 * margin + legendHeight);
}

void KeyboardMapView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();
    // The cap font is about a third of a unit, never under 8 pixels: at 19.6 pixels per unit, 6 is
    // raised to 8.
    font.setPixelSize(qMax(8, int(scale() * 0.34)));
    painter.setFont(font);
    for (int i = 0; i < drawn.size(); ++i)
        paintKey(painter, i);
    paintLegend(painter);
}

void KeyboardMapView::paintKey(QPainter& painter, int index) const
{
    const KeyboardMapModel::Key& key = drawn.at(index);
    const QRect rect = keyRect(index);
    const Look look = lookOf(key.state);
    painter.save();
    // dimmed.value gives false for an index past its end, so such a key draws at full opacity.
    painter.setOpacity(dimmed.value(index) ? 0.35 : 1.0);
    painter.setPen(QPen(palette().color(QPalette::Mid), 1));
    // The cap is drawn in layers: the palette's base, then the state's fill, then for patterned
    // states the darker pattern over both.
    painter.setBrush(palette().color(QPalette::Base));
    painter.drawRoundedRect(rect, 3, 3);
    if (look.pattern != Qt::NoBrush) {
        painter.setBrush(look.fill);
        painter.drawRoundedRect(rect, 3, 3);
        if (look.pattern != Qt::SolidPattern) {
            painter.setBrush(QBrush(look.fill.darker(160), look.pattern));
            painter.drawRoundedRect(rect, 3, 3);
        }
    }
    // Keys that are no shortcut draw their text in the disabled colour, unless marked.
    const bool muted = key.state == State::NotAShortcut && !key.marked;
    painter.setPen(palette().color(muted ? QPalette::Disabled : QPalette::Active, QPalette::Text));
    // The cap's name where it fits, else its symbol or abbreviation, drawn smaller if need be,
    // never cut: the tool tip has the full name.
    const QFont capFont = painter.font();
    const QString label = capLabelFitting(key, painter.fontMetrics(), rect.width() - 6);
    // Six pixels leave 3 of padding on each side, matching the rectangle that drawText uses.
    const int room = rect.width() - 6;
    const int wide = painter.fontMetrics().horizontalAdvance(label);
    if (wide > room && room > 0) {
        QFont smaller = painter.font();
        // The font shrinks in proportion to the overflow: a 12 pixel font with 45 pixels of text
        // in 30 of room becomes 12 * 30 / 45 = 8, never under 5.
        smaller.setPixelSize(qMax(5, smaller.pixelSize() * room / wide));
        painter.setFont(smaller);
    }
    painter.drawText(rect.adjusted(3, 2, -3, -2), Qt::AlignLeft | Qt::AlignTop, label);
    // The cap font is restored so the mark and the warning sign are not drawn at the shrunken
    // size.
    painter.setFont(capFont);
    if (!look.mark.isEmpty())
        painter.drawText(rect.adjusted(3, 2, -3, -2), Qt::AlignRight | Qt::AlignBottom, look.mark);
    if (key.problem)
        painter.drawText(rect.adjusted(3, 2, -3, -2), Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("⚠"));
    if (key.marked) {
        // The selected row's key and Find key's stand out by a frame, in every colour scheme.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 3));
        painter.drawRoundedRect(rect.adjusted(1, 1, -1, -1), 3, 3);
    }
    // The focus frame shows only while the map has focus; event repaints on focus changes to keep
    // it in step.
    if (index == current && hasFocus()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.drawRoundedRect(rect.adjusted(1, 1, -1, -1), 3, 3);
    }
    painter.restore();
}

void KeyboardMapView::paintLegend(QPainter& painter) const
{
    int x = margin;
    // The swatches sit 4 pixels into the legend strip and are 16 pixels high, twice as wide as
    // high.
    const int y = height() - legendHeight + 4;
    const int box = legendHeight - 8;
    for (State state : legendStates) {
        const Look look = lookOf(state);
        const QRect swatch(x, y, box * 2, box);
        painter.setPen(palette().color(QPalette::Mid));
        painter.setBrush(look.pattern == Qt::NoBrush ? palette().color(QPalette::Base) : look.fill);
        painter.drawRect(swatch);
        if (look.pattern != Qt::NoBrush && look.pattern != Qt::SolidPattern) {
            painter.setBrush(QBrush(look.fill.darker(160), look.pattern));
            painter.drawRect(swatch);
        }
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(swatch, Qt::AlignCenter, look.mark);
        const QString text = KeyboardMapModel::stateText(state);
        painter.drawText(QRect(swatch.right() + 4, y, 400, box), Qt::AlignLeft | Qt::AlignVCenter, text);
        // The next entry starts past the swatch, a 4 pixel gap, the text's width and 14 pixels of
        // spacing.
        x = swatch.right() + 4 + painter.fontMetrics().horizontalAdvance(text) + 14;
    }
}

int KeyboardMapView::keyAt(const QPoint& point) const
{
    // A linear scan in key order: the first key whose rectangle holds the point wins, and -1 means
    // none.
    for (int i = 0; i < drawn.size(); ++i) {
        if (keyRect(i).contains(point))
            return i;
    }
    return -1;
}

void KeyboardMapView::setCurrentKey(int index)
{
    current = index;
    update();
    // Screen readers are told which child key now has focus; -1 sends nothing.
    if (index >= 0 && QAccessible::isActive()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(index);
        QAccessible::updateAccessibility(&focus);
    }
}

void KeyboardMapView::mousePressEvent(QMouseEvent* event)
{
    const int index = keyAt(event->pos());
    // Other buttons, and clicks between keys, go to QWidget.
    if (event->button() != Qt::LeftButton || index < 0)
        return QWidget::mousePressEvent(event);
    setCurrentKey(index);
    emit keyActivated(index);
}

int KeyboardMapView::nextKey(int dx, int dy) const
{
    // With no current key, the first arrow press picks key 0, or -1 on an empty map.
    if (current < 0)
        return drawn.isEmpty() ? -1 : 0;
    // The nearest key whose centre lies that way.
    const QPointF from = drawn.at(current).place.center();
    int best = current;
    double bestDistance = 1e9;
    for (int i = 0; i < drawn.size(); ++i) {
        const QPointF to = drawn.at(i).place.center();
        // along is the distance in the pressed direction, across the sideways offset; keys not at
        // least 0.1 ahead are skipped.
        const double along = dx ? (to.x() - from.x()) * dx : (to.y() - from.y()) * dy;
        const double across = dx ? qAbs(to.y() - from.y()) : qAbs(to.x() - from.x());
        if (along <= 0.1)
            continue;
        // Sideways offset counts three times: from (5,1) going right, a key at (6,1) scores 1 and
        // one at (5.5,2) scores 3.5, so the first wins. With nothing that way, best stays current.
        const double distance = along + across * 3;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

void KeyboardMapView::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
        return setCurrentKey(nextKey(-1, 0));
    case Qt::Key_Right:
        return setCurrentKey(nextKey(1, 0));
    case Qt::Key_Up:
        return setCurrentKey(nextKey(0, -1));
    case Qt::Key_Down:
        return setCurrentKey(nextKey(0, 1));
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Without a current key the press is swallowed and nothing happens.
        if (current >= 0)
            emit keyActivated(current);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

bool KeyboardMapView::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const int index = keyAt(help->pos());
        if (index < 0) {
            QToolTip::hideText();
            // Between keys the tool tip is hidden and the event ignored, yet still reported as
            // handled.
            event->ignore();
            return true;
        }
        const KeyboardMapModel::Key& key = drawn.at(index);
        // The combination text is preferred; the key's name shows when it is empty.
        const QString name = key.combination.isEmpty() ? key.name : key.combination;
        //: A key's tool tip on the keyboard map: the key, then its state and binding.
        QToolTip::showText(help->globalPos(), tr("%1 — %2").arg(name, describe(key)), this, keyRect(index));
        return true;
    }
    // Enter and Space click the focused key, before the window's shortcuts (Edit's Return)
    // take them.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* press = static_cast<QKeyEvent*>(event);
        const bool clicks =
            press->key() == Qt::Key_Return || press->key() == Qt::Key_Enter || press->key() == Qt::Key_Space;
        // Only unmodified presses, the keypad flag aside, and only with a current key; accepting
        // the override makes Qt send them as a key press rather than firing a shortcut.
        if (clicks && (press->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && current >= 0) {
            event->accept();
            return true;
        }
    }
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        update();
    return QWidget::event(event);
}
