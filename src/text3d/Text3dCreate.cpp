#include "text3d/Text3dCreate.h"

#include "app/AppSettings.h"
#include "app/BuildSwitches.h"
#include "app/Log.h"
#include "app/Str.h"
#include "app/WndHelper.h"
#include "model/LibConfig.h"
#include "model/XorFile.h"
#include "props/catalog/ResHelper.h"
#include "text3d/GenerateAnimation.h"
#include "text3d/Generator.h"
#include "text3d/Text3DManager.h"
#include "ui_Text3dCreate.h"
#include "widgets/OptionLists.h"
#include "widgets/TopBar.h"
#include "widgets/UiHelpers.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImageReader>
#include <QIntValidator>

namespace {

constexpr int BoldWeight = 900;
constexpr int RegularWeight = 400;
constexpr int DelayBase = 2; // the fastest speed shows a frame for two hundredths of a second
constexpr int FirstColorMask = 1;
constexpr int LastColorMask = 7;
constexpr int MaxSizeDigits = 99999;
const QSize TextureIconSize(64, 16);
const QString PreviewName = QStringLiteral("preview.tmp");

enum Quality { High, Medium, Low };
// Frames a turn, by quality: the ring needs many more to turn smoothly than a flip does.
constexpr int RingFrames[] = {248, 72, 48};
constexpr int FlipFrames[] = {30, 20, 16};

constexpr int DefaultOffsetIndex = 11; // an offset of 1
constexpr int DefaultSpeedIndex = 6;
constexpr int TexturePathRole = Qt::UserRole;
constexpr int TextureEncRole = Qt::UserRole + 1;

QString folder3d()
{
    return ResHelper::resFullPath(ResType::ImagePage, ResFrom::Generated3d);
}

QString greeting()
{
    const QString& language = getLibLanguage();
    if (language == "zh_chs")
        return QStringLiteral("欢迎使用");
    if (language == "zh_cht")
        return QStringLiteral("歡迎使用");
    return QStringLiteral("Welcome to use");
}

} // namespace

Text3dCreate::Text3dCreate(int width, int height, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::Text3dCreate>())
{
    m_ui->setupUi(this);
    resizeForMobile(this);
    translateForm();
    m_ui->btn_save->setEnabled(false);

    setDialogTitle(this, m_ui->h_top, str::tr("Create 3D Image"));
    if (isMobile())
        m_ui->lb_preview->setFixedWidth(getMobileWidth());

    for (QLineEdit* field : {m_ui->edit_width, m_ui->edit_height})
        field->setValidator(new QIntValidator(0, MaxSizeDigits, field));
    m_ui->edit_width->setText(QString::number(width));
    m_ui->edit_height->setText(QString::number(height));
    m_ui->edit_text->setMaxLength(GenerateAnimation::MaxTextLength);

    fillCombos();
    m_ui->edit_text->setText(greeting());
    m_ui->cmb_offset->setCurrentIndex(DefaultOffsetIndex);
    m_ui->cmb_speed->setCurrentIndex(DefaultSpeedIndex);
    m_ui->cmb_frame->setCurrentIndex(Medium);
}

Text3dCreate::~Text3dCreate()
{
    if (m_movie)
        m_movie->stop();
}

void Text3dCreate::translateForm()
{
    const std::pair<QLabel*, QString> labels[] = {
        {m_ui->lb_width, str::tr("Width")},
        {m_ui->lb_height, str::tr("Height")},
        {m_ui->lb_font, str::tr("Font")},
        {m_ui->lb_action, str::tr("Action")},
        {m_ui->lb_offset, str::tr("Vertical Offset")},
        {m_ui->lb_speed, str::tr("Speed")},
        {m_ui->lb_frame, str::tr("Frame")},
        {m_ui->lb_texture, str::tr("Texture")},
        {m_ui->lb_color, str::tr("Color")},
    };
    for (const auto& [label, text] : labels)
        label->setText(text + ":");
    m_ui->chk_bold->setText(str::tr("Bold"));
    m_ui->chk_italic->setText(str::tr("Italic"));
    m_ui->btn_preview->setText(str::tr("Preview"));
    m_ui->btn_save->setText(str::tr("Save"));
}

void Text3dCreate::fillCombos()
{
    fillNumberCombo(m_ui->cmb_offset, -10, 10);
    fillNumberCombo(m_ui->cmb_speed, 0, 10, str::tr("Fast"));
    fillColorCombo(m_ui->cmb_color, LastColorMask, FirstColorMask, 0, false);
    m_ui->cmb_frame->addItems(str::tr("High|Medium|Low").split('|'));
    m_ui->cmb_action->addItems(str::tr("3D Rotation|Flip Horizontal|Flip Vertical|Flip Incline").split('|'));

    m_ui->cmb_font->addItems(QFontDatabase().families());
    const int ownFont = m_ui->cmb_font->findText(QFontInfo(font()).family());
    m_ui->cmb_font->setCurrentIndex(std::max(ownFont, 0));

    m_ui->cmb_texture->addItem(str::tr("None"));
    m_ui->cmb_texture->setIconSize(TextureIconSize);
    ResTool& builtIn = ResHelper::getResTool(ResType::Background3d, ResFrom::BuiltIn);
    builtIn.load();
    for (const ResItem& item : builtIn.getItems()) {
        if (item.ready)
            addTexture(item.path, item.enc, item.getName(getLang()));
    }
}

void Text3dCreate::addTexture(const QString& path, int enc, const QString& name)
{
    m_ui->cmb_texture->addItem(readXorPixmap(path, enc), name);
    const int index = m_ui->cmb_texture->count() - 1;
    m_ui->cmb_texture->setItemData(index, path, TexturePathRole);
    m_ui->cmb_texture->setItemData(index, enc, TextureEncRole);
}

int Text3dCreate::frameCount() const
{
    const int quality = std::clamp(m_ui->cmb_frame->currentIndex(), int(High), int(Low));
    return m_ui->cmb_action->currentIndex() == int(Effect3d::Rotation) ? RingFrames[quality]
                                                                       : FlipFrames[quality];
}

QImage Text3dCreate::chosenTexture() const
{
    const int index = m_ui->cmb_texture->currentIndex();
    if (index <= 0)
        return {};
    return readXorImage(m_ui->cmb_texture->itemData(index, TexturePathRole).toString(),
                        m_ui->cmb_texture->itemData(index, TextureEncRole).toInt());
}

void Text3dCreate::on_cmb_texture_currentIndexChanged(int index)
{
    m_ui->cmb_color->setEnabled(index == 0);
}

void Text3dCreate::on_btn_preview_clicked()
{
    m_ui->btn_preview->setEnabled(false);
    const QSize size(m_ui->edit_width->text().toInt(), m_ui->edit_height->text().toInt());
    // The renderer makes one missing folder level only, and a new data folder has none of these yet.
    QDir().mkpath(folder3d());
    const QString path = folder3d() + PreviewName;
    const QImage texture = chosenTexture();
    const int color = int(colorOfEntry(m_ui->cmb_color, m_ui->cmb_color->currentIndex()) & 0xFFFFFF);

    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const int result = generate_impl(
        path.toLocal8Bit().constData(), size.width(), size.height(),
        m_ui->edit_text->text().toLocal8Bit().constData(),
        m_ui->cmb_font->currentText().toLocal8Bit().constData(),
        m_ui->chk_bold->isChecked() ? BoldWeight : RegularWeight, m_ui->chk_italic->isChecked() ? 1 : 0,
        m_ui->cmb_offset->currentText().toInt(), frameCount(), m_ui->cmb_speed->currentIndex() + DelayBase,
        m_ui->cmb_action->currentIndex(), &texture, color, 1);
    QGuiApplication::restoreOverrideCursor();
    logFormat(LogInfo, "3d preview result:%d", result);
    at_complete_download(result > 0, path);
}

void Text3dCreate::at_complete_download(bool succeed, const QString& name)
{
    m_ui->btn_preview->setEnabled(true);
    m_gifPath = name;
    QByteArray bytes = succeed ? readXorFile(name, 1) : QByteArray();
    QBuffer probe(&bytes);
    const QSize size = QImageReader(&probe, "gif").size();
    if (size.isEmpty()) {
        m_ui->btn_save->setEnabled(false);
        showFailure(str::tr("Failed to create a 3D image"));
        return;
    }

    if (m_movie)
        m_movie->stop();
    m_movie.reset();
    m_gifBuffer.reset();
    m_gifBytes = std::make_unique<QByteArray>(std::move(bytes));
    m_gifBuffer = std::make_unique<QBuffer>(m_gifBytes.get());
    m_gifBuffer->open(QIODevice::ReadOnly);
    m_movie = std::make_unique<QMovie>(m_gifBuffer.get());
    m_previewSize = size;
    const int shownHeight = 4 * getLineHeight();
    m_movie->setScaledSize(QSize(m_previewSize.width() * shownHeight / m_previewSize.height(), shownHeight));
    m_ui->lb_preview->setMovie(m_movie.get());
    m_movie->start();
    m_ui->btn_save->setEnabled(true);
    showResultText(true, m_ui->lb_state, str::tr("Create a 3D image successfully"));
}

void Text3dCreate::showFailure(const QString& what)
{
    showResultText(false, m_ui->lb_state, QString("%1,%2").arg(what, str::tr("please check the network")));
}

void Text3dCreate::on_btn_save_clicked()
{
    const QString stamp = QDateTime::currentDateTime().toString("MMddhhmmss");
    const QString path = QString("%1%2x%3_%4.gif")
                             .arg(folder3d())
                             .arg(m_previewSize.width())
                             .arg(m_previewSize.height())
                             .arg(stamp);
    QFile file(m_gifPath);
    if (QFile::exists(path) || !file.rename(path)) {
        logFormatStr2(LogError, "rename 3d image to %s failed: %s", path, file.errorString());
        showResultText(false, m_ui->lb_state, str::tr("The 3D image could not be saved."));
        return;
    }
    if (m_movie)
        m_movie->stop();
    m_gifPath = path;
    accept();
}

void Text3dCreate::at_complete_loadRes(bool succeed)
{
    if (!succeed) {
        logText(LogWarning, "load res failed");
        showFailure(str::tr("Failed to load resource"));
        return;
    }
    m_ui->btn_preview->setEnabled(true);
    const Text3DManager& manager = Text3DManager::instance();
    m_ui->cmb_font->addItems(manager.fontNames());
    m_ui->cmb_action->addItems(manager.actionNames());
    ResTool& downloaded = ResHelper::getResTool(ResType::Background3d, ResFrom::Downloaded);
    downloaded.load();
    for (const ResItem& item : downloaded.getItems()) {
        if (item.ready)
            addTexture(item.path, item.enc, item.getName(getLang()));
    }
}
