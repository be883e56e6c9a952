#include "props/SiteWnd.h"

#include "app/Str.h"
#include "app/WndHelper.h"
#include "model/LedProgram.h"
#include "model/LedWindow.h"
#include "ui_SiteWnd.h"

namespace {

constexpr int MinWidth = 8;
constexpr int MinHeight = 4;

} // namespace

SiteWnd::SiteWnd(ILedObj* obj, QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::SiteWnd>())
    , m_obj(obj)
{
    m_ui->setupUi(this);
    const int lh = getLineHeight();
    m_ui->lb_nameTitle->setText(str::tr("Name") + ":");
    m_ui->lb_posTitle->setText(str::tr("Pos") + ":");
    m_ui->lb_posTitle->setFixedHeight(lh);

    m_ui->btn_full->setIcon(QIcon(uiIconPath(":/image/tool/fullscreen")));
    m_ui->btn_vout->setIcon(QIcon(uiIconPath(":/image/tool/vzo")));
    m_ui->btn_full->setIconSize(getIconSize());
    m_ui->btn_vout->setIconSize(getIconSize());
    // The buttons are for a finger.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setMinimumHeight(lh + lh / 2);

    moveWindow(0, 0, 0, 0, false);
    if (m_obj)
        m_ui->edt_name->setText(m_obj->getName());
    m_ui->edt_name->setMaxLength(ILedObj::MaxNameLength);
    m_ui->gl_buttons->setVerticalSpacing(lh / 2);
    m_ui->gl_buttons->setHorizontalSpacing(lh / 4);
}

SiteWnd::~SiteWnd() = default;

LedWindow* SiteWnd::window() const
{
    return m_obj ? m_obj->getWindow() : nullptr;
}

void SiteWnd::refresh()
{
    moveWindow(0, 0, 0, 0, false);
}

void SiteWnd::moveWindow(int dx, int dy, int dw, int dh, bool fit)
{
    LedWindow* edited = window();
    const LedProgram* program = edited ? edited->getProgram() : nullptr;
    if (!program || !program->getScreenInfo())
        return;

    const QRect area = program->getContentArea();
    const QRect old = edited->getRect();
    int x = old.x() + dx;
    int y = old.y() + dy;
    int w = old.width() + dw;
    int h = old.height() + dh;
    if (fit) {
        // A window that fills the area already becomes its left half, so that the button toggles.
        x = area.x();
        y = area.y();
        w = old.size() == area.size() ? area.width() / 2 : area.width();
        h = area.height();
    } else {
        if (x < area.left() && dx < 0)
            x = area.left();
        if (y < area.top() && dy < 0)
            y = area.top();
    }
    if (dw != 0 && x + w > area.x() + area.width())
        w = area.x() + area.width() - x;
    if (dh != 0 && y + h > area.y() + area.height())
        h = area.y() + area.height() - y;

    m_ui->lb_tip->setText(QString("%1,%2,%3,%4").arg(x).arg(y).arg(w).arg(h));

    const QRect rect(x, y, w, h);
    if (!area.contains(rect) || w < MinWidth || h < MinHeight)
        return;

    if (dx != 0 || dy != 0 || dw != 0 || dh != 0) {
        const bool resized = rect.size() != old.size();
        edited->setCoords(rect.left(), rect.top(), rect.right(), rect.bottom());
        emit posChanged(resized);
    }
    enableButtons(rect, area);
}

void SiteWnd::enableButtons(const QRect& rect, const QRect& area)
{
    m_ui->btn_up->setEnabled(rect.top() > area.top());
    m_ui->btn_down->setEnabled(rect.bottom() < area.bottom());
    m_ui->btn_left->setEnabled(rect.left() > area.left());
    m_ui->btn_right->setEnabled(rect.right() < area.right());
    m_ui->btn_hin->setEnabled(rect.width() < area.width());
    m_ui->btn_hout->setEnabled(rect.width() > MinWidth);
    m_ui->btn_vin->setEnabled(rect.height() < area.height());
    m_ui->btn_vout->setEnabled(rect.height() > MinHeight);
}

void SiteWnd::on_btn_up_clicked()
{
    moveWindow(0, -1, 0, 0, false);
}

void SiteWnd::on_btn_down_clicked()
{
    moveWindow(0, 1, 0, 0, false);
}

void SiteWnd::on_btn_left_clicked()
{
    moveWindow(-1, 0, 0, 0, false);
}

void SiteWnd::on_btn_right_clicked()
{
    moveWindow(1, 0, 0, 0, false);
}

void SiteWnd::on_btn_hout_clicked()
{
    moveWindow(0, 0, -1, 0, false);
}

void SiteWnd::on_btn_hin_clicked()
{
    moveWindow(-1, 0, 2, 0, false);
}

void SiteWnd::on_btn_vout_clicked()
{
    moveWindow(0, 0, 0, -1, false);
}

void SiteWnd::on_btn_vin_clicked()
{
    moveWindow(0, -1, 0, 2, false);
}

void SiteWnd::on_btn_full_clicked()
{
    // The step in height only makes the call a change; fitting sets every edge.
    moveWindow(0, 0, 0, 1, true);
}

void SiteWnd::on_edt_name_editingFinished()
{
    const QString name = m_ui->edt_name->text().trimmed();
    if (!m_obj || name.isEmpty() || name == m_obj->getName())
        return;
    m_obj->setName(name);
    emit posChanged(false);
}
