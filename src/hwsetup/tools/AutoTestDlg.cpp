#include "hwsetup/tools/AutoTestDlg.h"

#include "app/AppPaths.h"
#include "platform/AtomicFile.h"
#include "ui_AutoTestDlg.h"
#include "widgets/MessageBoxes.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QTime>

namespace {

const char IdleText[] = "执行";
const char RunningText[] = "停止";
const char LogFileName[] = "log.txt";
const char ScriptFilter[] = "*.txt";
/// A longer log pane starts again empty, so that a long run does not slow down the dialog.
constexpr int MaxLogPaneLength = 4096;
/// Progress that moves less is not worth a line.
constexpr int LoggedProgressStep = 9;

const char* const HelpLines[] = {
    "Var name op [n](op:=|+=);",
    "Led setup w=[width],h=[height],xxx=[xxx];send [prog:null|0+]",
    "Sys sleep [ms:0+];exit;goto [line:0+];print [\"text\"|var]",
    "[name type op value]cmd",
    "#retry:0=出错退出(default)，1=出错执行下一条，2=出错询问",
};

QString tagOf(TestScript::LogKind kind)
{
    switch (kind) {
    case TestScript::LogKind::Error:
        return "[*ERR] ";
    case TestScript::LogKind::Ok:
        return "[ OK ] ";
    case TestScript::LogKind::Plain:
        break;
    }
    return {};
}

} // namespace

AutoTestDlg::AutoTestDlg(LedScreen* screen, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::AutoTestDlg>())
    , m_script(screen, this,
               {[this](TestScript::LogKind kind, const QString& message) { writeLog(kind, message); },
                [this](const QString& line) { return questionBox(this, {}, line) == QMessageBox::Yes; },
                [] { QCoreApplication::processEvents(); }})
{
    m_ui->setupUi(this);
    setWindowTitle("自动发送 1.01");
    m_ui->edt_logPath->setText(getDataDir() + LogFileName);
    if (screen) {
        QStringList help;
        for (const char* line : HelpLines)
            help += QString::fromUtf8(line);
        m_ui->edt_log->setPlainText(help.join('\n'));
    } else {
        setRunning(false);
        m_ui->btn_start->setEnabled(false);
        writeLog(TestScript::LogKind::Error, "没有传入LedScreen");
    }
}

AutoTestDlg::~AutoTestDlg() = default;

void AutoTestDlg::reject()
{
    // A run would go on behind a closed dialog; the run's own loop lets exec end once it has stopped.
    if (m_script.isRunning())
        setRunning(false);
    QDialog::reject();
}

void AutoTestDlg::on_btn_start_clicked()
{
    if (m_script.isRunning())
        writeLog(TestScript::LogKind::Plain, "停止按钮被单击");
    setRunning(!m_script.isRunning());
}

void AutoTestDlg::setRunning(bool run)
{
    m_script.setRunning(run);
    for (QWidget* idleOnly :
         QWidgetList{m_ui->btn_load, m_ui->btn_save, m_ui->chk_save, m_ui->edt_cmd, m_ui->edt_logPath})
        idleOnly->setEnabled(!run);
    if (!run) {
        on_chk_save_clicked();
        m_ui->btn_start->setText(IdleText);
        m_logFile.close();
        return;
    }
    m_ui->btn_start->setText(RunningText);
    // Empty lines keep their place, so that every line keeps the index that jumps name.
    runScript(m_ui->edt_cmd->toPlainText().split('\n'));
    setRunning(false);
}

void AutoTestDlg::on_chk_save_clicked()
{
    m_ui->edt_logPath->setEnabled(m_ui->chk_save->isChecked());
}

void AutoTestDlg::runScript(const QStringList& lines)
{
    m_ui->edt_log->clear();
    if (m_ui->chk_save->isChecked() && !m_logFile.isOpen()) {
        m_logFile.setFileName(m_ui->edt_logPath->text());
        if (!m_logFile.open(QIODevice::WriteOnly | QIODevice::Truncate))
            writeLog(TestScript::LogKind::Error,
                     QString("Failed open log file,%1").arg(m_logFile.errorString()));
    }
    m_script.run(lines);
}

void AutoTestDlg::writeLog(TestScript::LogKind kind, const QString& message)
{
    const QString line = QTime::currentTime().toString("HH:mm:ss ") + tagOf(kind) + message;
    const bool cleared = m_ui->edt_log->toPlainText().size() > MaxLogPaneLength;
    if (cleared)
        m_ui->edt_log->clear();
    m_ui->edt_log->appendPlainText(line);

    if (!m_ui->chk_save->isChecked() || !m_logFile.isOpen())
        return;
    const QByteArray bytes = (line + "\r\n").toUtf8();
    if (m_logFile.write(bytes) < bytes.size())
        m_ui->edt_log->appendPlainText("写入log文件失败：" + m_logFile.errorString());
    if (cleared)
        m_logFile.flush();
}

void AutoTestDlg::setRange(int max, const QString& text)
{
    m_rangeMax = max;
    if (!text.isEmpty())
        writeLog(TestScript::LogKind::Plain, text);
}

bool AutoTestDlg::setPos(int pos, const QString& text, bool pump)
{
    if (!text.isEmpty())
        writeLog(TestScript::LogKind::Plain, text);
    if (qAbs(pos - m_loggedPos) > LoggedProgressStep) {
        writeLog(TestScript::LogKind::Plain, QString("send progress:%1 of %2").arg(pos).arg(m_rangeMax));
        m_loggedPos = pos;
    }
    if (pump)
        QCoreApplication::processEvents();
    return m_script.isRunning();
}

bool AutoTestDlg::showMessage(const QString& text, bool ok, bool pump)
{
    writeLog(ok ? TestScript::LogKind::Ok : TestScript::LogKind::Error, text);
    if (pump)
        QCoreApplication::processEvents();
    return m_script.isRunning();
}

QString AutoTestDlg::askPassword(bool, const QString&)
{
    return {};
}

void AutoTestDlg::setButtons(bool, bool, bool) { }

void AutoTestDlg::on_btn_load_clicked()
{
    const QString path = QFileDialog::getOpenFileName(this, "加载脚本", getDataDir(), ScriptFilter);
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        writeLog(TestScript::LogKind::Error,
                 QString("Failed to open file %1:%2").arg(path, file.errorString()));
        return;
    }
    m_ui->edt_cmd->setPlainText(QString::fromUtf8(file.readAll()));
}

void AutoTestDlg::on_btn_save_clicked()
{
    const QString path = QFileDialog::getSaveFileName(this, "保存脚本", getDataDir(), ScriptFilter);
    if (path.isEmpty())
        return;
    const WriteResult written = writeFileAtomically(path, m_ui->edt_cmd->toPlainText().toUtf8());
    if (!written) {
        const char* format = written.status == WriteResult::OpenFailed ? "Failed to open file %1:%2"
                                                                       : "Failed to write file %1:%2";
        writeLog(TestScript::LogKind::Error, QString(format).arg(path, written.errorText));
    }
}
