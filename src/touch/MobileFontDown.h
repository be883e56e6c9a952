#pragma once

#include "app/HttpGet.h"

#include <QDialog>
#include <QTimer>

#include <memory>

class ledfont;
class QToolButton;
class TopBar;

namespace Ui {
class MobileFontDown;
}

/// Lists the fonts that the download area offers and fetches, one at a time, those that the user asks for
/// into the font folder, where text pages can then use them.
class MobileFontDown : public QDialog
{
    Q_OBJECT

public:
    explicit MobileFontDown(QWidget* parent = nullptr);
    ~MobileFontDown() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void at_down_clicked();
    void at_http_downloadEnd(bool succeed);
    void at_http_percentChanged(int percent);
    void at_timeout();

    void takeFontList();
    void takeFont();
    void fillFontTable();
    /// Returns whether the font is already on the machine.
    bool addFontRow(const ledfont* font);
    void updateTitle();
    void startDownload(const QString& url, const QString& fileName);

    std::unique_ptr<Ui::MobileFontDown> m_ui;
    TopBar* m_topBar = nullptr;
    HttpGet m_downloader;
    /// Empty while the list itself is fetched.
    QString m_fontFile;
    int m_row = -1;
    QToolButton* m_button = nullptr;
    QTimer m_timer;
};
