#pragma once

#include "model/CustomFont.h"

#include <QDialog>

#include <optional>

class QLabel;

/// What the two font pickers share: the font being chosen, its styles and sizes, and its sample.
class FontPicker : public QDialog
{
    Q_OBJECT

public:
    CustomFont chosenFont() const { return m_font; }

protected:
    FontPicker(const CustomFont& font, QWidget* parent);

    static QStringList styleNames();
    static QList<int> standardSizes();

    /// Takes the labels of the form and sizes the sample. From here on the sample follows every change.
    void setUpLabels(QLabel* family, QLabel* style, QLabel* size, QLabel* sample);

    /// An index into styleNames().
    int styleRow() const;
    void setStyleRow(int row);
    void setFamily(const QString& family);

    /// The row of \a sizes that the picker opens on: the given size's, or else that of 12, which the picker
    /// then holds and opens with.
    int startingSizeRow(const QList<int>& sizes);

    /// No size at all, 0, stands for the one that the picker opened with.
    void setPointSize(int pointSize);

    virtual int samplePixelSize() const = 0;

private:
    void updatePreview();

    CustomFont m_font;
    int m_givenPointSize;
    QLabel* m_sample = nullptr;
};

/// Runs the picker that suits the build; nothing when the user cancels.
std::optional<CustomFont> pickCustomFont(QWidget* parent, const CustomFont& initial);
