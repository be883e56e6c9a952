#include "widgets/FittingLineEdit.h"

#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace {

/// What a line edit keeps free on either side of its text, inside its text margins.
constexpr int TextGap = 2;

} // namespace

FittingLineEdit::FittingLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, &QWidget::updateGeometry);
}

void FittingLineEdit::fitText(int leastWidth)
{
    m_fits = true;
    m_leastWidth = leastWidth;
    updateGeometry();
}

QSize FittingLineEdit::minimumSizeHint() const
{
    QSize hint = QLineEdit::minimumSizeHint();
    if (!m_fits)
        return hint;
    // Asked at layout time, when the font and the style sheet are those that the field is drawn with.
    const QMargins margins = textMargins();
    const QSize text(fontMetrics().horizontalAdvance(this->text()) + 2 * TextGap + margins.left()
                         + margins.right(),
                     fontMetrics().height());
    QStyleOptionFrame option;
    initStyleOption(&option);
    hint.setWidth(std::max({hint.width(), m_leastWidth,
                            style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, this).width()}));
    return hint;
}
