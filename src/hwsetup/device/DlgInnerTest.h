#pragma once

#include <QDialog>

#include <memory>

class LedScreen;

namespace Ui {
class DlgInnerTest;
}

/// A tool for the card's developers: sends a line of text to the card in the test command and shows the
/// answer. No menu opens it.
class DlgInnerTest : public QDialog
{
    Q_OBJECT

public:
    DlgInnerTest(LedScreen& screen, QWidget* parent);
    ~DlgInnerTest() override;

private slots:
    void on_btn_send_clicked();

private:
    std::unique_ptr<Ui::DlgInnerTest> m_ui;
    LedScreen& m_screen;
};
