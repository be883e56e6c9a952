#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class DlgImgSel;
}

/// The modal picker of a picture: from the built-in library, the downloaded resources, the album or a file.
class DlgImgSel : public QDialog
{
    Q_OBJECT

public:
    DlgImgSel(int resType, int from, const QString& currentName, QWidget* parent);
    ~DlgImgSel() override;

    /// For pictures taken from an album; set before exec().
    void setScreenSize(int width, int height);

    /// Empty when nothing was chosen.
    const QString& getPath() const;
    int getFrom() const;
    bool isScrambled() const;
    const QString& getName() const;
    const QString& getNick() const;

private:
    std::unique_ptr<Ui::DlgImgSel> m_ui;
};
