#pragma once

#include <QElapsedTimer>
#include <QIcon>
#include <QTimer>
#include <QWidget>

#include <optional>

class QLabel;

/// A vertical wheel of texts whose middle row is the selection. It can be dragged, flung or tapped, and
/// always comes to rest on a row.
class WheelCtrl : public QWidget
{
    Q_OBJECT

public:
    explicit WheelCtrl(QWidget* parent = nullptr);

    QStringList items() const { return m_texts; }
    void addItem(const QString& text, const QIcon& icon = {});

    /// Also drops the icons and font families. The selection keeps its position as far as it can.
    void setItems(const QStringList& texts);
    void clear() { setItems({}); }

    /// By index. An item without a family, or with the name of a bitmap font, has the wheel's own font.
    void setFontFamilies(const QStringList& families);
    void setIconSize(QSize size);

    /// 0 for an empty wheel.
    int currentIndex() const { return m_index; }

    /// Takes the nearest item, and emits nothing.
    void setCurrentIndex(int index);

    /// Brings a wheel that is still turning to rest at once.
    void finishMotion();

signals:
    /// Each time the wheel comes to rest, also on the same item.
    void indexChanged(int index);

    /// After indexChanged(), when it was a tap that chose the item.
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int middleRowTop() const { return (height() - m_itemHeight) / 2; }
    int limitedScroll(int scroll) const;
    int clampIndex(int index) const;
    void startTap(int y);
    void startFling(int elapsedMs);
    void at_timer();
    void settle();

    QFont fontOf(int index) const;
    int widestText();
    void paintItems(QPainter& painter);

    QStringList m_texts;
    QStringList m_fontFamilies;
    QList<QIcon> m_icons;
    QSize m_iconSize;
    std::optional<int> m_widestText;
    QLabel* m_look; ///< never shown: the items take the font and colour that the style sheet gives labels
    const int m_itemHeight;
    const int m_moveThreshold;
    int m_index = 0;

    int m_scroll = 0; ///< how far the first item stands above the middle row, not counting m_drag
    int m_drag = 0;   ///< how far the items have moved down since the press
    int m_pressY = 0;
    int m_lastY = 0;
    bool m_dragging = false;
    QElapsedTimer m_pressTime;

    QTimer m_timer;
    int m_steps = 0;
    int m_speed = 0; ///< pixels a step, downwards
    std::optional<int> m_tappedIndex;
};
