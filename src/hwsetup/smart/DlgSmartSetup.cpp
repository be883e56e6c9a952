#include "hwsetup/smart/DlgSmartSetup.h"

#include "app/Log.h"
#include "app/Str.h"
#include "screen/LedScreen.h"
#include "ui_DlgSmartSetup.h"

#include <QCloseEvent>

namespace {

/// How much lower the steps after the first are on RK cards, whose pages have fewer rows.
constexpr int RkMiddleShrink = 80;
/// Modules wider than this get the large tracking grid.
constexpr int NarrowModuleWidth = 16;

// The steps that begin, page through and end the wizard on the card.
enum XmlStep {
    XmlBegin = 1,
    XmlBaseInfo = 2,
    XmlDataPolar = 4,
    XmlOePolar = 6,
    XmlRgbSequence = 8,
    XmlRowsPage = 9,
    XmlRows = 10,
    XmlRowsScanPage = 11,
    XmlLineCount = 12,
    XmlEnd = 15
};
enum JsonStep {
    JsonBegin = 1,
    JsonBaseInfo = 2,
    JsonBaseInfoChips = 3,
    JsonDataPage = 4,
    JsonBackToBase = 5,
    JsonDataPolar = 8,
    JsonOePage = 9,
    JsonBackToData = 10,
    JsonOePolar = 13,
    JsonColorPage = 14,
    JsonBackToOe = 15,
    JsonColorChannel = 20,
    JsonRowsPage = 21,
    JsonBackToColor = 22,
    JsonRows = 23,
    JsonRowsScanPage = 24,
    JsonBackToRows = 25,
    JsonLineCount = 26,
    JsonTrackPage = 27,
    JsonBackToRowsScan = 28,
    JsonNullPoints = 29,
    JsonEnd = 36
};

const char* const StepTitles[] = {
    QT_TRANSLATE_NOOP("str", "Set the basic information"),
    QT_TRANSLATE_NOOP("str", "Set the data polarity"),
    QT_TRANSLATE_NOOP("str", "Set the OE polarity"),
    QT_TRANSLATE_NOOP("str", "Set the color channel"),
    QT_TRANSLATE_NOOP("str", "Determine the row height of a group of RGB"),
    QT_TRANSLATE_NOOP("str", "Determine scan type"),
    QT_TRANSLATE_NOOP("str", "Track point"),
};

} // namespace

DlgSmartSetup::DlgSmartSetup(LedScreen& screen, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::DlgSmartSetup>())
    , m_screen(screen)
    , m_baseInfo(screen)
    , m_dataPolar(screen)
    , m_oePolar(screen)
    , m_colorChannel(screen)
    , m_rows(screen)
    , m_rowsScan(screen)
    , m_trackPoint(screen)
    , m_pages{&m_baseInfo, &m_dataPolar, &m_oePolar, &m_colorChannel, &m_rows, &m_rowsScan, &m_trackPoint}
{
    m_ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_ui->btn_pre->setText(str::tr("Previous"));
    m_ui->btn_next->setText(str::tr("Next"));
    setStep(BaseInfo, -1);
    connect(&m_trackPoint, &SetupTrackPointDlg::smart_finished, this, &DlgSmartSetup::at_close);
}

DlgSmartSetup::~DlgSmartSetup()
{
    // The page on show belongs to the layout; the pages are members and must not be deleted by it.
    m_ui->layout->removeWidget(m_pages[m_step]);
    m_pages[m_step]->setParent(nullptr);
}

void DlgSmartSetup::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_rcMain1 = geometry();
    logFormat(LogInfo, "m_rcMain1 x:%d, y:%d,  w:%d, h:%d", m_rcMain1.left(), m_rcMain1.top(),
              m_rcMain1.width(), m_rcMain1.height());
    m_rcMain2 = m_rcMain1;
    if (m_screen.isRkSeries())
        m_rcMain2.setBottom(m_rcMain2.bottom() - RkMiddleShrink);
    m_rcTrackSmall = m_rcMain2.adjusted(-100, -180, 100, 180);
    m_rcTrackLarge = m_rcMain2.adjusted(-125, -90, 125, 270);
}

void DlgSmartSetup::applyGeometry(const QRect& rect, const char* name)
{
    if (name)
        logFormat(LogInfo, "%s x:%d, y:%d,  w:%d, h:%d", name, rect.left(), rect.top(), rect.width(),
                  rect.height());
    if (rect.isValid())
        setGeometry(rect);
}

void DlgSmartSetup::closeEvent(QCloseEvent* event)
{
    if (m_screen.usesSmartSetXml())
        m_screen.cmdSmartSetParam(XmlEnd);
    else
        m_screen.cmdSmartSetFpgaParam(JsonEnd);
    QDialog::closeEvent(event);
}

void DlgSmartSetup::reject()
{
    QDialog::reject();
    close();
}

void DlgSmartSetup::at_close(bool save)
{
    if (save) {
        accept();
        close();
    } else {
        reject();
    }
}

void DlgSmartSetup::on_btn_next_clicked()
{
    if (m_step >= TrackPoint)
        return;
    if (m_step == BaseInfo)
        applyGeometry(m_rcMain2, "m_rcMain2");
    else if (m_step == RowsPerScan)
        applyGeometry(m_baseInfo.getModuleWidth() > NarrowModuleWidth ? m_rcTrackLarge : m_rcTrackSmall,
                      nullptr);
    const int old = m_step++;
    setStep(m_step, old);
}

void DlgSmartSetup::on_btn_pre_clicked()
{
    if (m_step <= BaseInfo)
        return;
    if (m_step == BaseInfo + 1)
        applyGeometry(m_rcMain1, nullptr);
    else if (m_step == TrackPoint)
        applyGeometry(m_rcMain2, nullptr);
    const int old = m_step--;
    setStep(m_step, old);
}

void DlgSmartSetup::setStep(int step, int oldStep)
{
    m_ui->btn_pre->setEnabled(step != BaseInfo);
    m_ui->btn_next->setEnabled(step != TrackPoint);
    if (oldStep >= 0) {
        SmartBaseDlg* old = m_pages[oldStep];
        m_ui->layout->removeWidget(old);
        old->setParent(nullptr);
    }

    if (step == ColorChannel) {
        m_colorChannel.setColorCount(m_baseInfo.getColorCount());
    } else if (step == RowsPerScan) {
        m_rowsScan.setRows(m_rows.getRows());
    } else if (step == TrackPoint) {
        m_module.lineCount = m_rowsScan.getRowsPerScan();
        // The null points lie where the card has been told they lie.
        m_trackPoint.start(m_module,
                           {m_baseInfo.getModuleWidth(), m_rows.getRows(), m_rowsScan.getRowsPerScan(),
                            m_baseInfo.getNullPointCnt(), m_module.nullPointNum});
    }

    // The layout shows the page from the event loop, so that its own test pattern follows the step's.
    m_ui->layout->addWidget(m_pages[step]);
    setWindowTitle(str::tr(StepTitles[step]));
    if (m_screen.usesSmartSetXml())
        sendStepXml(step, oldStep);
    else
        sendStepFpga(step, oldStep);
}

void DlgSmartSetup::sendStepXml(int step, int oldStep)
{
    LedScreen& screen = m_screen;
    if (step == BaseInfo) {
        screen.cmdSmartSetParam(XmlBegin);
        return;
    }
    const bool forward = step > oldStep;
    switch (step) {
    case DataPolarity:
        if (forward) {
            m_baseInfo.fillModule(m_module);
            const ModuleConfig& module = m_module;
            screen.cmdSmartSetParam(XmlBaseInfo,
                                    {module.color, module.moduleWidth, module.own138, module.nullPointCount,
                                     module.nullPointNum, module.modulePhyHeight});
        }
        break;
    case OePolarity:
        if (forward) {
            m_module.dataPolar = m_dataPolar.getDataPolar();
            screen.cmdSmartSetParam(XmlDataPolar, {m_module.dataPolar});
        }
        break;
    case ColorChannel:
        if (forward) {
            m_module.oePolar = m_oePolar.getOePolar();
            screen.cmdSmartSetParam(XmlOePolar, {m_module.oePolar});
        }
        break;
    case Rows:
        if (forward) {
            m_module.rgbSequence = m_colorChannel.getRgbSequence();
            if (screen.cmdSmartSetParam(XmlRgbSequence, {m_module.rgbSequence}))
                screen.cmdSmartSetParam(XmlRowsPage);
        } else {
            screen.cmdSmartSetParam(XmlRowsPage);
        }
        break;
    case RowsPerScan:
        if (forward) {
            m_module.moduleHeight = m_rows.getRows();
            if (screen.cmdSmartSetParam(XmlRows, {m_module.moduleHeight}))
                screen.cmdSmartSetParam(XmlRowsScanPage);
        } else {
            screen.cmdSmartSetParam(XmlRowsScanPage);
        }
        break;
    case TrackPoint:
        m_module.lineCount = m_rowsScan.getRowsPerScan();
        screen.cmdSmartSetParam(XmlLineCount, {m_module.lineCount});
        break;
    default:
        break;
    }
}

void DlgSmartSetup::sendStepFpga(int step, int oldStep)
{
    LedScreen& screen = m_screen;
    const bool forward = step > oldStep;
    // Each step forward sends its values and turns the card's page; each step back turns it back.
    const auto send = [&](int valuesStep, const QVector<int>& values, int pageStep, int backStep) {
        if (!forward) {
            screen.cmdSmartSetFpgaParam(backStep);
            return;
        }
        screen.cmdSmartSetFpgaParam(valuesStep, values);
        screen.cmdSmartSetFpgaParam(pageStep);
    };
    ModuleConfig& module = m_module;
    switch (step) {
    case BaseInfo:
        screen.cmdSmartSetFpgaParam(oldStep < 0 ? JsonBegin : JsonBackToBase);
        break;
    case DataPolarity:
        if (forward) {
            m_baseInfo.fillModule(module);
            if (m_baseInfo.needsChipParams())
                screen.cmdSmartSetFpgaParam(
                    JsonBaseInfoChips,
                    {module.color, module.moduleWidth, module.chipType, module.own138, module.specialScan});
            else
                screen.cmdSmartSetFpgaParam(JsonBaseInfo, {module.color, module.moduleWidth});
            screen.cmdSmartSetFpgaParam(JsonDataPage);
        } else {
            screen.cmdSmartSetFpgaParam(JsonBackToData);
        }
        break;
    case OePolarity:
        if (forward)
            module.dataPolar = m_dataPolar.getDataPolar();
        send(JsonDataPolar, {module.dataPolar}, JsonOePage, JsonBackToOe);
        break;
    case ColorChannel:
        if (forward)
            module.oePolar = m_oePolar.getOePolar();
        send(JsonOePolar, {module.oePolar}, JsonColorPage, JsonBackToColor);
        break;
    case Rows: {
        if (forward)
            module.colorChannel = m_colorChannel.getColorChannel();
        const auto& channels = module.colorChannel;
        send(JsonColorChannel, {channels[0], channels[1], channels[2], channels[3]}, JsonRowsPage,
             JsonBackToRows);
        break;
    }
    case RowsPerScan:
        if (forward)
            module.moduleHeight = m_rows.getRows();
        send(JsonRows, {module.moduleHeight}, JsonRowsScanPage, JsonBackToRowsScan);
        break;
    case TrackPoint:
        screen.cmdSmartSetFpgaParam(JsonLineCount, {module.lineCount});
        screen.cmdSmartSetFpgaParam(JsonTrackPage);
        screen.cmdSmartSetFpgaParam(JsonNullPoints, {module.nullPointCount});
        break;
    default:
        break;
    }
}
