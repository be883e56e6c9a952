#include "app/dialogs/FrmDebug.h"

#include "app/Log.h"
#include "ui_FrmDebug.h"
#include "widgets/UiHelpers.h"

namespace {
std::unique_ptr<FrmDebug> debugWindow;
}

FrmDebug::FrmDebug(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::FrmDebug>())
{
    m_ui->setupUi(this);
    setTouchScroll(m_ui->txt_log, true);

    // The program ends with its main window, whether or not this one is open.
    setAttribute(Qt::WA_QuitOnClose, false);
}

FrmDebug::~FrmDebug() = default;

void FrmDebug::refill()
{
    m_ui->txt_log->setPlainText(getLogLines().join('\n'));
    m_ui->txt_log->moveCursor(QTextCursor::End);
    m_ui->txt_log->moveCursor(QTextCursor::StartOfLine);
}

void FrmDebug::changeEvent(QEvent* event)
{
    // The window is made before the translators are installed.
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QWidget::changeEvent(event);
}

void FrmDebug::showEvent(QShowEvent* event)
{
    resizeForMobile(this);
    QWidget::showEvent(event);
}

void FrmDebug::on_btn_close_clicked()
{
    hide();
}

void FrmDebug::on_btn_copy_clicked()
{
    m_ui->txt_log->selectAll();
    m_ui->txt_log->copy();
}

void FrmDebug::on_btn_clear_clicked()
{
    m_ui->txt_log->clear();
}

void initDebugWindow()
{
    // No widget may outlive the application.
    if (!debugWindow)
        qAddPostRoutine([] { debugWindow.reset(); });
    debugWindow = std::make_unique<FrmDebug>();
}

void showDebugWindow()
{
    if (debugWindow) {
        debugWindow->refill();
        debugWindow->show();
    }
}
