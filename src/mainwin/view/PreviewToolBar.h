#pragma once

#include <QToolBar>

class QLabel;

/// The bar at the screen view: play and stop, zoom, the frames of the current page, and the scrolling lock.
/// It holds that state and reports each change.
class PreviewToolBar : public QToolBar
{
    Q_OBJECT

public:
    /// For setIndex(): leaves that value as it is.
    static constexpr int Keep = -100;

    explicit PreviewToolBar(QWidget* parent = nullptr);

    int zoomRate() const { return m_zoomRate; }
    void setZoomRate(int percent);

    /// Shows frame \a index, or the nearest, of \a count.
    void setIndex(int index, int count);

    bool isPlaying() const { return m_playing; }
    void stopPlay();

    bool isLocked() const { return m_locked; }
    void setLockVisible(bool visible);
    /// Only the touch build has the action.
    void setSelectVisible(bool visible);

signals:
    void zoomRateChanged(int rate);
    void indexChanged(int index);
    void selectClicked();
    void lockClicked(bool locked);
    void playClicked(bool isPlay);

protected:
    void changeEvent(QEvent* event) override;

private:
    QAction* addTool(const QString& objectName, const QString& icon);
    void setToolVisible(QAction* action, QWidget* spacer, bool visible);
    void showZoomRate();
    void retranslate();
    void at_playOrStop();
    void at_lockClicked();

    int m_zoomRate = 100;
    int m_index = -1;
    int m_count = 0;
    bool m_playing = false;
    bool m_locked;

    QLabel* m_zoomLabel;
    QLabel* m_indexLabel;
    QAction* m_play = nullptr;
    QAction* m_zoomOut;
    QAction* m_zoomIn;
    QAction* m_previous;
    QAction* m_next;
    QAction* m_select = nullptr;
    QAction* m_lock;
    QWidget* m_selectSpacer = nullptr;
    QWidget* m_lockSpacer;
};
