#pragma once

// The row in which a program tab shows its picture, and the selector that the row opens.

#include "model/Resources.h"

#include <QSize>
#include <QString>

#include <functional>

class ClickableLabel;
class ILedObj;
class QAbstractButton;
class QComboBox;
class QLabel;
class QWidget;

/// What the picture selector holds when it closes; the path is empty when nothing was chosen.
struct PickedImage
{
    QString path;
    ResFrom from = ResFrom::BuiltIn;
    QString name;
    QString nick;  ///< the display name
    int crypt = 0; ///< 1 when the file is scrambled
};

/// Runs the selector for a kind of picture, modal over \a parent, starting at \a current; pictures taken
/// from an album are shrunk to \a screenSize. However it was closed, what it holds then counts: the touch
/// selector closes by its back button.
PickedImage pickImage(ResType type, const ResourceRef& current, QSize screenSize, QWidget* parent);

namespace ImagePick {

/// While one lives, it answers in place of the selector.
class Override
{
public:
    using Answer = std::function<PickedImage(ResType type, const ResourceRef& current)>;

    explicit Override(Answer answer);
    ~Override();
    Q_DISABLE_COPY_MOVE(Override)

    const Answer answer;

private:
    const Override* m_previous;
};

} // namespace ImagePick

/// The size of the screen that \a object lies on; empty when it lies on none.
QSize screenSizeOf(const ILedObj& object);

/// Gives the picture label its look; the caller connects its press host.
void setUpPictureBox(ClickableLabel* picture);
/// The same, and gives the delete button its icon.
void setUpPictureRow(ClickableLabel* picture, QAbstractButton* remove);

/// Empties the picture and names it "None".
void showNoPicture(QLabel* picture, QLabel* name);

/// Fills a box with the animation speeds 0 to 63, the first marked as the fastest.
void fillProgramSpeedCombo(QComboBox* combo);
