#pragma once

#include <QColor>
#include <QDialog>

#include <memory>

class QLineEdit;
class QSlider;

namespace Ui {
class DlgCustomColor;
}

/// The touch build's picker of a free colour: a slider and a number field for each channel.
class DlgCustomColor : public QDialog
{
    Q_OBJECT

public:
    DlgCustomColor(const QColor& initial, QWidget* parent);
    ~DlgCustomColor() override;

    /// Always opaque.
    QColor color() const;

private:
    void setUpChannel(int level, QLineEdit* field, QSlider* slider);
    void updateColor();

    std::unique_ptr<Ui::DlgCustomColor> m_ui;
};
