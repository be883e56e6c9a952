#include "hwsetup/device/DlgInnerTest.h"

#include "screen/LedScreen.h"
#include "ui_DlgInnerTest.h"
#include "widgets/UiHelpers.h"

#include <QGuiApplication>

DlgInnerTest::DlgInnerTest(LedScreen& screen, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::DlgInnerTest>())
    , m_screen(screen)
{
    m_ui->setupUi(this);
    // A tool for the makers of the card, whose words stay as they are in every language.
    m_ui->lb_in->setText(QStringLiteral("Input:"));
    m_ui->lb_out->setText(QStringLiteral("Output:"));
    m_ui->btn_send->setText(QStringLiteral("Send"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resizeForMobile(this);
}

DlgInnerTest::~DlgInnerTest() = default;

void DlgInnerTest::on_btn_send_clicked()
{
    const QString command = m_ui->edt_cmd->toPlainText().trimmed();
    if (command.isEmpty())
        return;
    QString result;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    m_screen.cmdInnerTest(command, result);
    QGuiApplication::restoreOverrideCursor();
    // The card's answer is shown as it came, never as markup.
    m_ui->edt_result->setPlainText(result);
}
