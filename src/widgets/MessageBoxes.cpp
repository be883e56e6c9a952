#include "widgets/MessageBoxes.h"

#include "app/AppPaths.h"
#include "app/BuildSwitches.h"
#include "app/Log.h"
#include "app/Str.h"
#include "app/WndHelper.h"
#include "platform/UrlOpener.h"
#include "widgets/Overlay.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QUrl>

#include <algorithm>

namespace {

/// A message box that, in the touch build, stays narrower than the touch window: Qt gives a long text half
/// the desktop's width.
class FittingMessageBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    bool event(QEvent* event) override
    {
        const bool handled = QMessageBox::event(event);
        // The box sizes itself on these two.
        if (event->type() == QEvent::Show || event->type() == QEvent::LayoutRequest)
            fitWidth();
        return handled;
    }

private:
    void fitWidth()
    {
        const int widest = getMobileWidth() - getLineHeight();
        if (!isMobile() || width() <= widest)
            return;
        auto* label = findChild<QLabel*>("qt_msgbox_label");
        if (label)
            label->setWordWrap(true);
        setWidth(widest);
        // Such as names joined without a blank.
        if (label && label->minimumSizeHint().width() > label->width()) {
            label->setText(breakLongWords(label->text(), label->fontMetrics(), label->width()));
            setWidth(widest);
        }
        // As the box itself does: the wrapping just now asked for a layout that is done already.
        QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
        // It was placed for its first width.
        if (const QWidget* window = parentWidget() ? parentWidget()->window() : nullptr) {
            QRect frame = frameGeometry();
            frame.moveCenter(window->frameGeometry().center());
            move(frame.topLeft());
        }
    }

    void setWidth(int width)
    {
        layout()->activate();
        setFixedSize(width, layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width)
                                                          : layout()->totalMinimumSize().height());
        layout()->activate();
    }

    /// Lets a word wider than \a width break anywhere, as Qt lets it in a box at its own widest.
    static QString breakLongWords(const QString& text, const QFontMetrics& metrics, int width)
    {
        constexpr QChar BreakHere(0x200B);
        QStringList words = text.split(' ');
        for (QString& word : words) {
            if (metrics.horizontalAdvance(word) <= width)
                continue;
            QString broken;
            for (const QChar c : word)
                broken +=
                    broken.isEmpty() || c == '\n' || c.isLowSurrogate() ? QString(c) : QString(BreakHere) + c;
            word = broken;
        }
        return words.join(' ');
    }
};

} // namespace

QMessageBox::StandardButton showMessageBox(QWidget* parent, QMessageBox::Icon icon,
                                           QMessageBox::StandardButtons buttons, const QString& title,
                                           const QString& text, QMessageBox::StandardButton defaultButton)
{
    FittingMessageBox box(icon, title, text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return static_cast<QMessageBox::StandardButton>(isMobileOs() ? box.exec() : execWithOverlay(&box));
}

void messageBox(bool info, QWidget* parent, const QString& title, const QString& text)
{
    showMessageBox(parent, info ? QMessageBox::Information : QMessageBox::Warning, QMessageBox::Ok, title,
                   text);
}

void informationBox(QWidget* parent, const QString& title, const QString& text)
{
    messageBox(true, parent, title, text);
}

QMessageBox::StandardButton questionBox(QWidget* parent, const QString& title, const QString& text)
{
    return showMessageBox(parent, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, title, text);
}

void openMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text)
{
    auto* box = new FittingMessageBox(icon, title, text, QMessageBox::Ok, parent);
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Without a parent the veil would be a window of its own over the whole desktop, which a click beside
    // the box raises over it.
    if (isMobileOs())
        box->open();
    else if (!parent)
        showModal(box);
    else
        openWithOverlay(box);
}

void openOrTellWhere(QWidget* parent, const QUrl& url, const QString& title, const QString& text,
                     const char* failureLog)
{
    // The opener may give up long after, when the window that asked has closed, and the windows that it lay
    // over may have closed too: the box goes over the nearest of them that is still open, or over none.
    QList<QPointer<QWidget>> askers;
    for (QWidget* widget = parent; widget; widget = widget->parentWidget())
        askers << widget;
    openUrl(url, [=](const QString& reason) {
        logFormatStr(LogError, failureLog, url.toString());
        logFormatStr(LogWarning, "%s", reason);
        const auto open = std::find_if(askers.begin(), askers.end(), [](const QPointer<QWidget>& asker) {
            return asker && asker->isVisible();
        });
        openMessageBox(open != askers.end() ? open->data() : nullptr, QMessageBox::Warning, title,
                       text.arg(url.toDisplayString(QUrl::PreferLocalFile)));
    });
}

void openHelpPage(QWidget* parent, const QString& page)
{
    openOrTellWhere(parent, QUrl(helpUrl(page)), str::tr("User Manual"),
                    str::tr("No web browser opened the help page. You can open it by hand: %1"),
                    "open help Url error: %s");
}
