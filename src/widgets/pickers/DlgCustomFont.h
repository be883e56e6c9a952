#pragma once

#include "widgets/pickers/FontPicker.h"

#include <memory>

namespace Ui {
class DlgCustomFont;
}

/// The desktop's font picker: lists of the families, styles and sizes above a sample.
class DlgCustomFont : public FontPicker
{
    Q_OBJECT

public:
    DlgCustomFont(const CustomFont& font, QWidget* parent);
    ~DlgCustomFont() override;

private:
    int samplePixelSize() const override;
    void fillFamilies();
    void fillSizes();

    std::unique_ptr<Ui::DlgCustomFont> m_ui;
};
