#include "widgets/Overlay.h"

#include "app/BuildSwitches.h"
#include "app/WndHelper.h"

#include <QDialog>
#include <QPointer>

QWidget* showPopupOverlay(QWidget* parent)
{
    auto* overlay = new QWidget(parent);
    overlay->setObjectName("filter");
    overlay->setStyleSheet("background: rgba(0,0,0,128);");
    overlay->setAutoFillBackground(true);
    overlay->setFixedSize(parent ? parent->size() : getAvailableSize());
    if (!parent) {
        overlay->setWindowFlag(Qt::FramelessWindowHint);
        overlay->setAttribute(Qt::WA_TranslucentBackground);
    }
    overlay->show();

    if (isMobile()) {
        overlay->activateWindow();
        overlay->raise();
    }
    return overlay;
}

void removePopupOverlay(QWidget* overlay)
{
    delete overlay;
}

int execWithOverlay(QDialog* dialog)
{
    // The parent takes the overlay with it if it is deleted while the dialog runs.
    const QPointer<QWidget> overlay = showPopupOverlay(dialog->parentWidget());
    const int result = dialog->exec();
    removePopupOverlay(overlay);
    return result;
}

void openWithOverlay(QDialog* dialog)
{
    const QPointer<QWidget> overlay = showPopupOverlay(dialog->parentWidget());
    const auto remove = [overlay] { removePopupOverlay(overlay); };
    QObject::connect(dialog, &QDialog::finished, overlay, remove);
    // A dialog can also go with its parent without having finished.
    QObject::connect(dialog, &QObject::destroyed, overlay, remove);
    showModal(dialog);
}

void showModal(QDialog* dialog)
{
    // Modal to its window alone, as QDialog::open() makes it, a click beside it would give that window the
    // keys, and Escape would not reach the dialog until the user went back to it.
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setResult(0);
    dialog->show();
}
