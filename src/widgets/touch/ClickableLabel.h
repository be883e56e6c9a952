#pragma once

#include "widgets/touch/PressHost.h"

#include <QLabel>

/// A label that can be tapped; connect to the signals of its press host.
class ClickableLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ClickableLabel(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    PressHost* getPressHost() { return &m_host; }

    /// Makes the content move in a little while it is pressed.
    void setPressEffect(bool on) { m_pressEffect = on; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    PressHost m_host;
    bool m_pressEffect = false;
};
