#include "props/SiteDlg.h"

#include "app/Str.h"
#include "app/WndHelper.h"
#include "model/Colors.h"
#include "model/ILedScreen.h"
#include "model/LedProgram.h"
#include "model/LedWindow.h"
#include "props/catalog/ResHelper.h"
#include "ui_SiteDlg.h"
#include "widgets/OptionLists.h"

namespace {

constexpr int MinWidth = 8;
constexpr int MinHeight = 4;
constexpr int SpeedCount = 14;

bool keepsToRule(const QRect& rect, const QRect& area)
{
    return !area.isEmpty() && area.contains(rect) && rect.width() >= MinWidth && rect.height() >= MinHeight;
}

/// The last colour mask that a screen of this colour type shows.
int lastColorMask(int colorType)
{
    return colorType == 3 ? 7 : colorType == 2 ? 3 : 1;
}

} // namespace

SiteDlg::SiteDlg(ILedObj* window, ILedObj* page, QWidget* parent)
    : EmbeddedDialog(parent)
    , m_ui(std::make_unique<Ui::SiteDlg>())
    , m_window(window)
    , m_page(page)
{
    m_ui->setupUi(this);
    m_ui->lb_name->setText(str::tr("Name") + ":");
    m_ui->lb_x->setText(str::tr("X") + ":");
    m_ui->lb_y->setText(str::tr("Y") + ":");
    m_ui->lb_width->setText(str::tr("Width"));
    m_ui->lb_height->setText(str::tr("Height"));
    m_ui->lb_action->setText(str::tr("Action") + ":");
    m_ui->lb_color->setText(str::tr("Color") + ":");
    m_ui->lb_speed->setText(str::tr("Speed") + ":");
    m_ui->lb_border->setText(str::tr("Border") + ":");

    const LedWindow* edited = this->window();
    if (const ILedScreen* screen = edited ? edited->getScreenInfo() : nullptr) {
        m_ui->spin_x->setMaximum(screen->getWidth() - 1);
        m_ui->spin_y->setMaximum(screen->getHeight() - 1);
        m_ui->spin_width->setMaximum(screen->getWidth());
        m_ui->spin_height->setMaximum(screen->getHeight());
    }
    if (const ILedObj* named = m_page ? m_page : m_window)
        m_ui->edit_name->setText(named->getName());

    if (edited)
        fillBorderCombos();
    refresh();
}

SiteDlg::~SiteDlg() = default;

LedWindow* SiteDlg::window() const
{
    return m_window ? m_window->getWindow() : nullptr;
}

QRect SiteDlg::usableArea() const
{
    const LedWindow* edited = window();
    const LedProgram* program = edited ? edited->getProgram() : nullptr;
    return program ? program->getContentArea() : QRect();
}

void SiteDlg::fillBorderCombos()
{
    const LedWindow& edited = *window();
    const ILedScreen* screen = edited.getScreenInfo();
    const int colorType = screen ? screen->getColorType() : 1;
    const bool fullColor = screen && screen->isFullColorCard();

    fillColorCombo(m_ui->cmb_color, lastColorMask(colorType), 1, edited.getBorderColor(), fullColor);
    m_ui->cmb_color->insertItem(0, str::tr("Random"));
    if (edited.getBorderColor() == WndBorderParam::RandomColor)
        m_ui->cmb_color->setCurrentIndex(0);

    m_ui->cmb_act->addItems(
        str::tr("Random|Clockwise move|Anticlockwise move|Flash|Reverse Flash").split('|'));

    fillNumberCombo(m_ui->cmb_spd, 1, SpeedCount, str::tr("Fast"));
    m_ui->cmb_spd->insertItem(0, str::tr("Random"));

    m_ui->cmb_act->setCurrentIndex(edited.getBorderAction());
    m_ui->cmb_spd->setCurrentIndex(edited.getBorderSpeed());

    // The stored type counts "Random" as 0 and the pictures from 1, so entry i is type i - 1.
    ResTool& borders = ResHelper::getResTool(ResType::WindowBorder, ResFrom::BuiltIn);
    borders.load();
    m_ui->cmb_edge->addItem(str::tr("None"));
    m_ui->cmb_edge->addItem(str::tr("Random"));
    const int side = getIconSize().width();
    m_ui->cmb_edge->setIconSize({4 * side, side});
    for (const ResItem& item : borders.getItems())
        m_ui->cmb_edge->addItem(QIcon(item.path), QString());

    if (edited.isBorderEnabled()) {
        m_ui->cmb_edge->setCurrentIndex(edited.getBorderType() + 1);
    } else {
        m_ui->cmb_act->setEnabled(false);
        m_ui->cmb_spd->setEnabled(false);
    }
}

void SiteDlg::refresh()
{
    const LedWindow* edited = window();
    const QRect area = usableArea();
    if (!edited || !keepsToRule(edited->getRect(), area))
        return;

    m_ready = false;
    m_ui->spin_x->setValue(edited->getX());
    m_ui->spin_y->setValue(edited->getY());
    m_ui->spin_width->setValue(edited->getWidth());
    m_ui->spin_height->setValue(edited->getHeight());
    m_ready = true;
}

void SiteDlg::placeAcross(int left, int width)
{
    LedWindow* edited = window();
    const QRect area = usableArea();
    if (!m_ready || !edited || area.isEmpty() || left < area.left() || left + width - 1 > area.right()
        || width < MinWidth)
        return;
    const QRect old = edited->getRect();
    edited->setCoords(left, old.top(), left + width - 1, old.bottom());
    emit posChanged(true);
}

void SiteDlg::placeDown(int top, int height)
{
    LedWindow* edited = window();
    const QRect area = usableArea();
    if (!m_ready || !edited || area.isEmpty() || top < area.top() || top + height - 1 > area.bottom()
        || height < MinHeight)
        return;
    const QRect old = edited->getRect();
    edited->setCoords(old.left(), top, old.right(), top + height - 1);
    emit posChanged(true);
}

void SiteDlg::on_spin_x_valueChanged(int x)
{
    if (const LedWindow* edited = window())
        placeAcross(x, edited->getWidth());
}

void SiteDlg::on_spin_y_valueChanged(int y)
{
    if (const LedWindow* edited = window())
        placeDown(y, edited->getHeight());
}

void SiteDlg::on_spin_width_valueChanged(int width)
{
    if (const LedWindow* edited = window())
        placeAcross(edited->getX(), width);
}

void SiteDlg::on_spin_height_valueChanged(int height)
{
    if (const LedWindow* edited = window())
        placeDown(edited->getY(), height);
}

void SiteDlg::on_cmb_edge_activated(int index)
{
    LedWindow* edited = window();
    if (!edited)
        return;
    const bool enabled = index > 0;
    m_ui->cmb_act->setEnabled(enabled);
    m_ui->cmb_spd->setEnabled(enabled);
    edited->setBorderEnabled(enabled);
    if (enabled)
        edited->setBorderType(index - 1);
    emit wndBorderChange();
}

void SiteDlg::on_cmb_act_activated(int index)
{
    if (LedWindow* edited = window()) {
        edited->setBorderAction(index);
        emit wndBorderChange();
    }
}

void SiteDlg::on_cmb_spd_activated(int index)
{
    if (LedWindow* edited = window()) {
        edited->setBorderSpeed(index);
        emit wndBorderChange();
    }
}

void SiteDlg::on_cmb_color_activated(int index)
{
    LedWindow* edited = window();
    if (!edited)
        return;
    const ILedScreen* screen = edited->getScreenInfo();
    QRgb color = 0;
    if (screen && screen->isFullColorCard() && index == m_ui->cmb_color->count() - 1) {
        const QColor picked = pickCustomColor(parentWidget(), m_ui->cmb_color, index,
                                              QColor::fromRgb(edited->getBorderColor()));
        if (!picked.isValid())
            return;
        color = picked.rgb();
    } else if (index > 0) {
        color = rgbFromMask(index);
    }
    edited->setBorderColor(color);
    emit wndBorderChange();
}

void SiteDlg::on_edit_name_textChanged(const QString& text)
{
    if (ILedObj* named = m_page ? m_page : m_window) {
        named->setName(text);
        emit nameChanged();
    }
}
