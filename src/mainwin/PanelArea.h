#pragma once

/// The scrolling area of the main window's property panel. It asks for the height that its row of editors
/// needs, together with the bar that scrolls a row wider than the window, so that the splitter above it never
/// cuts the editors off at the bottom; a row too wide for the window scrolls sideways.

#include <QScrollArea>

class PanelArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit PanelArea(QWidget* parent = nullptr);

    /// The row of editors, which the area holds from the start.
    QWidget& row() const { return *m_row; }

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    /// Whether the row is wider than the area can show, and so brings up the bar below it.
    bool needsBar() const;
    int neededHeight() const;

    QWidget* m_row;
    bool m_hadBar = false;
    mutable int m_height = 0;
};
