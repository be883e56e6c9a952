#pragma once

#include "model/Resources.h"
#include "model/XorFile.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

/// Plays a picture of the library the way it will be used: a background under a scrolling sample text, a
/// streamer inside its letters, an image page by itself.
class GifMixWnd : public QWidget
{
    Q_OBJECT

public:
    GifMixWnd(const QString& file, int crypt, ResType type, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool hasSample() const { return m_resType != ResType::ImagePage; }
    QImage scrolledSample();
    void at_timer();

    QTimer m_timer;
    Animation m_animation;
    ResType m_resType;
    int m_frameIdx = 0;
    int m_frameTick = 0;
    int m_textOffset = 0;
    QImage m_sample;
};
