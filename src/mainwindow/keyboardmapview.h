#pragma once

#include "keyboardmapmodel.h"

#include <QWidget>

#include <functional>

class QAccessibleInterface;

// The keyboard map drawn: every key with its cap label and its state, which shows as a fill, a
// pattern and a mark, so that it does not rest on colour alone; a legend names the states. Keys
// whose rows the filter hides are dimmed. A key is hovered for its binding, and clicked, or
// chosen with the arrow keys and Enter or Space, to act on it.
class KeyboardMapView : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(KeyboardMapView)

public:
    explicit KeyboardMapView(QWidget* parent = nullptr);

    // The keys to draw, and which of them to dim.
    void showKeys(const QVector<KeyboardMapModel::Key>& keys, const std::function<bool(BindingId)>& shown);
    const QVector<KeyboardMapModel::Key>& keys() const { return drawn; }
    int currentKey() const { return current; }
    void setCurrentKey(int index);
    // What a key says to a screen reader and in its tool tip: its state and binding.
    static QString describe(const KeyboardMapModel::Key& key);
    QRect keyRect(int index) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void keyActivated(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    int keyAt(const QPoint& point) const;
    double scale() const;
    void paintKey(QPainter& painter, int index) const;
    void paintLegend(QPainter& painter) const;
    int nextKey(int dx, int dy) const;

    QVector<KeyboardMapModel::Key> drawn;
    QVector<bool> dimmed;
    int current = -1;
};

// The map's keys as accessible children, each a button named for its combination.
QAccessibleInterface* keyboardMapAccessible(const QString& className, QObject* object);
