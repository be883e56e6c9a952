#pragma once

#include "widgets/touch/PopCtrl.h"

#include <QPointer>

class QComboBox;
class WheelCtrl;

/// The items of a combo box on a wheel. A choice reaches the box, with its signals, like one from its list.
class PopCombo : public PopCtrl
{
    Q_OBJECT

public:
    PopCombo(QComboBox& combo, QWidget* parent);

    void setFontFamilies(const QStringList& families);

    void accept() override;

private:
    QPointer<QComboBox> m_combo;
    WheelCtrl* m_wheel;
};
