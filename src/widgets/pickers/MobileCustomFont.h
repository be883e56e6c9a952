#pragma once

#include "widgets/pickers/FontPicker.h"

#include <memory>

namespace Ui {
class MobileCustomFont;
}

/// The touch build's font picker: boxes of the registered fonts, the styles and the sizes above a sample.
class MobileCustomFont : public FontPicker
{
    Q_OBJECT

public:
    MobileCustomFont(const CustomFont& font, QWidget* parent);
    ~MobileCustomFont() override;

private:
    int samplePixelSize() const override;
    void fillFamilies();
    void fillSizes();

    std::unique_ptr<Ui::MobileCustomFont> m_ui;
};
