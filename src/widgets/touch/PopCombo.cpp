#include "widgets/touch/PopCombo.h"

#include "widgets/touch/WheelCtrl.h"

#include <QComboBox>

PopCombo::PopCombo(QComboBox& combo, QWidget* parent)
    : PopCtrl(parent)
    , m_combo(&combo)
    , m_wheel(new WheelCtrl(this))
{
    addContentWidget(m_wheel);
    for (int i = 0; i < combo.count(); ++i)
        m_wheel->addItem(combo.itemText(i), combo.itemIcon(i));
    m_wheel->setIconSize(combo.iconSize());
    m_wheel->setCurrentIndex(combo.currentIndex());
    connect(m_wheel, &WheelCtrl::clicked, this, &PopCombo::accept);
}

void PopCombo::setFontFamilies(const QStringList& families)
{
    m_wheel->setFontFamilies(families);
}

void PopCombo::accept()
{
    m_wheel->finishMotion();
    const int index = m_wheel->currentIndex();
    if (!m_combo || index >= m_combo->count()) {
        reject();
        return;
    }
    if (!m_combo->model()->index(index, m_combo->modelColumn()).flags().testFlag(Qt::ItemIsEnabled))
        return;

    // The receivers may open a dialog of their own, or do away with the box.
    PopCtrl::accept();
    const QString text = m_combo->itemText(index);
    m_combo->setCurrentIndex(index);
    if (m_combo)
        emit m_combo->activated(index);
    if (m_combo)
        emit m_combo->textActivated(text);
}
