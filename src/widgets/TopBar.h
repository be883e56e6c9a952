#pragma once

#include <QWidget>

class QBoxLayout;

/// The title bar of a touch dialog: a back button that closes the bar's parent, the title, and a "more"
/// button if wanted.
class TopBar : public QWidget
{
    Q_OBJECT

public:
    TopBar(bool more, const QString& title, QWidget* parent);

signals:
    void moreClicked();

private:
    void at_bl_back_clicked();
};

/// Titles a dialog in the way of the build: with a TopBar at the start of \a top in the touch build, and on
/// the desktop with a window title that has no help button.
void setDialogTitle(QWidget* dialog, QBoxLayout* top, const QString& title);
