#pragma once

#include <QLineEdit>

/// A text field that can ask its layout for room for the whole of its text, so that a row too narrow for
/// it scrolls rather than cutting the text off. It asks only once told to: a window of fixed width has no
/// more room to give.
class FittingLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit FittingLineEdit(QWidget* parent = nullptr);

    /// Asks for room for the whole text from now on, and for at least \a leastWidth however short it is.
    void fitText(int leastWidth);

    QSize minimumSizeHint() const override;

private:
    bool m_fits = false;
    int m_leastWidth = 0;
};
