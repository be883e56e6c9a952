#include "touch/MobileMain.h"

#include "app/AppPaths.h"
#include "app/AppSettings.h"
#include "app/Language.h"
#include "app/Log.h"
#include "app/Str.h"
#include "app/Version.h"
#include "app/WndHelper.h"
#include "app/dialogs/FrmDebug.h"
#include "hwsetup/connection/MobileIpSetup.h"
#include "mainwin/DlgProgress.h"
#include "model/LedWindow.h"
#include "model/LibConfig.h"
#include "pages/text/LedHtmlPage.h"
#include "screen/LedHelper.h"
#include "screen/LedScreen.h"
#include "touch/MobileMultiAreaProg.h"
#include "touch/MobileProgQuick.h"
#include "touch/MobileToolBox.h"
#include "touch/TouchProjects.h"
#include "ui_MobileMain.h"
#include "widgets/CommandResult.h"
#include "widgets/LedHelperUi.h"
#include "widgets/Overlay.h"
#include "widgets/UiHelpers.h"

#include <QCloseEvent>
#include <QMetaEnum>
#include <QTimer>

namespace {

/// Both only ever change once a process.
bool firstShow = true;
int versionTaps = 0;

/// The version label opens the debug window from this tap on, for a service technician on site.
constexpr int DebugWindowTaps = 5;

void runSend(QWidget* parent, LedScreen& screen)
{
    DlgProgress dialog(screen, MODE_SEND, parent);
    execWithOverlay(&dialog);
}

} // namespace

MobileMain::MobileMain(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::MobileMain>())
{
    m_ui->setupUi(this);
    m_ui->lb_lang->setText(str::tr("Language"));
    resizeForMobile(this);

    setUpdater(&m_updater);
    LedHelper::setSendRunner(runSend);
    adjustInputWidget(m_ui->cmb_lang);

    sizeToScreen();
    fillLanguages();
    m_ui->lb_version->setText(VersionText);
    m_ui->lb_state->setTextFormat(Qt::RichText);
    loadProjects();

    connect(m_ui->btn_find, &LongPressToolButton::longPressed, this, &MobileMain::at_btn_find_longPressed);
    connect(m_ui->btn_find, &LongPressToolButton::shortPressed, this, &MobileMain::at_btn_find_shortPressed);
    m_ui->lb_version->installEventFilter(this);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &MobileMain::at_application_state_changed);

    retranslate();
}

MobileMain::~MobileMain()
{
    setUpdater(nullptr);
    LedHelper::setSendRunner({});
}

QString MobileMain::fullProjectPath()
{
    return getProjDir() + "demo.vexaprj";
}

QString MobileMain::quickProjectPath()
{
    return getProjDir() + "quick.vexaprj";
}

void MobileMain::sizeToScreen()
{
    const int width = getMobileWidth();
    const int height = getMobileHeight();
    m_ui->frame_main->setFixedHeight(height * 2 / 5);

    const QList<QAbstractButton*> buttons{m_ui->btn_find, m_ui->btn_prog_quick, m_ui->btn_prog_adv,
                                          m_ui->btn_tools};
    uniformButtonSize(buttons, width / 3, 0, getBigIconSize());
    const QStringList icons{"find", "program_edit", "advedit", "toolbox"};
    for (int i = 0; i < buttons.size(); ++i) {
        buttons[i]->setIcon(uiIcon(icons[i]));
        buttons[i]->setIconSize(QSize(getBigIconSize(), getBigIconSize()));
    }

    m_ui->lb_logo->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    m_ui->lb_logo->setFixedSize(width / 3 + width / 18, width / 3);
    m_ui->gl->setSpacing(height / 12);
    m_ui->lb_state->setMinimumHeight(getLineHeight());
}

void MobileMain::fillLanguages()
{
    const QString current = getLang();
    for (const Language& language : languageList()) {
        m_ui->cmb_lang->addItem(language.name, language.code);
        if (language.code == current)
            m_ui->cmb_lang->setCurrentIndex(m_ui->cmb_lang->count() - 1);
    }
}

void MobileMain::loadProjects()
{
    m_fullSavable = loadProjectKeepingUnreadable(m_prj_full, fullProjectPath());
    useFirstScreen();
    // A quick project that is missing or unreadable stays empty; the quick text fills it when it opens.
    m_quickSavable = loadProjectKeepingUnreadable(m_prj_quick, quickProjectPath());
}

void MobileMain::useFirstScreen()
{
    // Makes a screen when the project has none, so that every tool has one to talk to.
    ILedObj* screen = m_prj_full.ensureDefaultObj(LedObjType::Screen);
    m_screen = screen ? screen->getScreen() : nullptr;
    if (!m_screen)
        logFormat(LogError, "screen is null in MobileMain.");
}

void MobileMain::retranslate()
{
    m_ui->btn_prog_adv->setText(str::tr("Program Edit"));
    m_ui->btn_find->setText(str::tr("Search"));
    m_ui->btn_prog_quick->setText(str::tr("Quick Text"));
    m_ui->lb_lang->setText(str::tr("Language"));
    m_ui->cmb_lang->setTitle(str::tr("Language"));
}

void MobileMain::updateStateText(bool ok)
{
    // The search result quotes the card's model name, which comes from the card.
    QString text = m_screen->getSearchResultText(ok).toHtmlEscaped();
    if (!ok)
        text += QString(" <a href='#wifi_setup'>%1</a>").arg(str::tr("WLAN settings"));
    showResultText(ok, m_ui->lb_state, text);
}

void MobileMain::saveProjects()
{
    if (m_prj_full.isModified() && m_fullSavable)
        (void)m_prj_full.saveToFile(fullProjectPath());
    if (m_prj_quick.isModified() && m_quickSavable)
        (void)m_prj_quick.saveToFile(quickProjectPath());
}

void MobileMain::readCardAtStart()
{
    logFormat(LogInfo, "====ReadVersion(broadcast) when app start...");
    bool ok = m_screen->cmdReadVersion(true);
    m_screen->setTimeout(getTimeout());
    if (ok) {
        logFormat(LogInfo, "====ReadPanelCfg when app start...");
        ok = m_screen->cmdReadPanelCfg(PanelGroup);
    }
    updateStateText(ok);
}

void MobileMain::init()
{
    readCardAtStart();
    LedHelper::getFirstPage(m_prj_full);
    m_screen->fitProgramWindows();
    m_prj_full.prepare(true, false);
    m_prj_quick.prepare(true, false);
}

void MobileMain::at_btn_find_shortPressed()
{
    const QSize sizeBefore = m_screen->getSize();
    DlgProgress dialog(*m_screen, MODE_SEARCH, this);
    execWithOverlay(&dialog);
    const bool found = dialog.succeeded();
    if (found)
        checkDeviceCompat(m_screen->getXDataMap(), this);

    if (m_screen->getSize() != sizeBefore) {
        m_screen->fitProgramWindows();
        m_screen->prepare(true, false);
    }
    // The search may have taken another card's address and model.
    m_prj_full.setModified();
    updateStateText(found);
}

void MobileMain::at_btn_find_longPressed()
{
    MobileIpSetup dialog(*m_screen, this);
    if (execWithOverlay(&dialog) != QDialog::Accepted)
        return;
    logFormat(LogInfo, "====Manual searchPanel...");
    at_btn_find_shortPressed();
}

void MobileMain::on_btn_prog_quick_clicked()
{
    ILedObj* object = m_prj_quick.ensureDefaultObj(LedObjType::Text);
    auto* page = dynamic_cast<LedHtmlPage*>(object);
    if (!page || !page->getScreen()) {
        logFormat(LogError, "m_prj_quick.checkFinal failed.");
        return;
    }

    LedScreen& quickScreen = *page->getScreen();
    const bool sameSize = quickScreen.getSize() == m_screen->getSize();
    quickScreen.copyParamFrom(*m_screen);
    if (!sameSize || page->getFrameCount() == 0) {
        m_prj_quick.setModified();
        page->getWindow()->setRect(QRect(0, 0, quickScreen.getWidth(), quickScreen.getHeight()));
        m_prj_quick.prepare(true, false);
    }

    MobileProgQuick dialog(*m_screen, *page, this);
    dialog.exec();
    updateStateText(m_screen->isReplyReceived());
}

void MobileMain::on_btn_prog_adv_clicked()
{
    MobileMultiAreaProg dialog(&m_prj_full, this);
    dialog.exec();
}

void MobileMain::on_btn_tools_clicked()
{
    MobileToolBox toolBox(*m_screen, this);
    toolBox.exec();
    if (toolBox.hasReadBack())
        adoptReadBack();
}

void MobileMain::adoptReadBack()
{
    // Nothing points into the old tree any more: the tool box that used it is gone.
    if (!takeReadBackProject(m_prj_full, DlgProgress::readBackPath(), fullProjectPath()))
        return;
    // The file that could not be read was set aside or is now replaced by what the card holds.
    m_fullSavable = true;
    useFirstScreen();
}

void MobileMain::on_cmb_lang_activated(int index)
{
    decideLanguage(m_ui->cmb_lang->itemData(index).toString());
    loadTranslators(getLang());
    setLibLanguage(getLang());
    retranslate();
}

void MobileMain::at_application_state_changed(Qt::ApplicationState state)
{
    const char* name = QMetaEnum::fromType<Qt::ApplicationState>().valueToKey(state);
    logFormat(LogInfo, "application_state_changed:%s", name ? name : "?");
    if (state != Qt::ApplicationInactive)
        return;
    logFormat(LogInfo, "try save project.full=%d,quick=%d", m_prj_full.isModified() ? 1 : 0,
              m_prj_quick.isModified() ? 1 : 0);
    saveProjects();
}

void MobileMain::on_lb_state_linkActivated(const QString& link)
{
    isWifiSetupLink(link);
}

bool MobileMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui->lb_version && event->type() == QEvent::MouseButtonPress
        && ++versionTaps >= DebugWindowTaps)
        showDebugWindow();
    return QWidget::eventFilter(watched, event);
}

void MobileMain::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
}

void MobileMain::closeEvent(QCloseEvent* event)
{
    saveProjects();
    event->accept();
}

void MobileMain::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!firstShow)
        return;
    firstShow = false;

    if (getStartTo() == 1) {
        init();
        on_btn_prog_quick_clicked();
    } else {
        QTimer::singleShot(50, this, &MobileMain::init);
    }
    if (isLangChs())
        runUpdateCheck(false);
}

void MobileMain::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    m_ui->retranslateUi(this);
    m_ui->lb_version->setText(VersionText);
    retranslate();
}
