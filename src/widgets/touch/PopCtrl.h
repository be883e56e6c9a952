#pragma once

#include "widgets/touch/GrayDlg.h"

class QHBoxLayout;
class QLabel;
class TouchCtrlBase;

/// The white panel of a pop-up. It keeps presses from reaching the dimmed area behind it.
class CtrlHome : public QWidget
{
    Q_OBJECT

public:
    explicit CtrlHome(QWidget* parent);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

/// The frame of every touch pop-up: at the bottom of the dimmed window a panel with a title, a row for
/// the wheels and an OK button. Subclasses write the choice back in accept().
class PopCtrl : public GrayDlg
{
    Q_OBJECT

public:
    explicit PopCtrl(QWidget* parent);

    void setTitleFrom(const TouchCtrlBase& control);

protected:
    /// Appends the widget to the row of wheels, which takes it over.
    void addContentWidget(QWidget* widget);

private:
    CtrlHome* m_home;
    QHBoxLayout* m_hl;
    QLabel* m_titleLabel;
};
