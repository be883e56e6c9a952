#include "props/PictureRow.h"

#include "app/BuildSwitches.h"
#include "app/Str.h"
#include "app/WndHelper.h"
#include "model/ILedObj.h"
#include "model/ILedScreen.h"
#include "props/DlgImgSel.h"
#include "widgets/OptionLists.h"
#include "widgets/touch/ClickableLabel.h"

#include <QAbstractButton>
#include <QComboBox>

namespace {

constexpr int MaxSpeed = 63;

const ImagePick::Override* currentOverride = nullptr;

} // namespace

ImagePick::Override::Override(Answer answer)
    : answer(std::move(answer))
    , m_previous(currentOverride)
{
    currentOverride = this;
}

ImagePick::Override::~Override()
{
    currentOverride = m_previous;
}

PickedImage pickImage(ResType type, const ResourceRef& current, QSize screenSize, QWidget* parent)
{
    if (currentOverride)
        return currentOverride->answer(type, current);

    DlgImgSel selector(static_cast<int>(type), static_cast<int>(current.from), current.name, parent);
    selector.setScreenSize(screenSize.width(), screenSize.height());
    selector.exec();
    return {selector.getPath(), static_cast<ResFrom>(selector.getFrom()), selector.getName(),
            selector.getNick(), selector.isScrambled() ? 1 : 0};
}

QSize screenSizeOf(const ILedObj& object)
{
    const ILedScreen* const screen = object.getScreenInfo();
    return screen ? QSize(screen->getWidth(), screen->getHeight()) : QSize();
}

void setUpPictureRow(ClickableLabel* picture, QAbstractButton* remove)
{
    remove->setIconSize(getIconSize());
    remove->setIcon(uiIcon("delete"));
    remove->setToolTip(str::tr("Delete"));
    setUpPictureBox(picture);
}

void setUpPictureBox(ClickableLabel* picture)
{
    picture->setStyleSheet("background-color: black;");
    picture->setFixedHeight(getLineHeight());
    if (!isMobile())
        picture->setCursor(Qt::PointingHandCursor);
}

void showNoPicture(QLabel* picture, QLabel* name)
{
    picture->clear();
    name->setText(str::tr("None"));
}

void fillProgramSpeedCombo(QComboBox* combo)
{
    fillNumberCombo(combo, 0, MaxSpeed, str::tr("Fast"));
}
