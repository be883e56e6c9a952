#include "support/Ui.h"

#include "support/Printers.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>

#include <gtest/gtest.h>

void click(QWidget& widget)
{
    EXPECT_TRUE(widget.isEnabled()) << widget.objectName();

    // A layout may stretch these far beyond the mark and text that take the click.
    const bool hasMark = qobject_cast<QCheckBox*>(&widget) || qobject_cast<QRadioButton*>(&widget);
    const QPoint position = hasMark ? QPoint(8, widget.height() / 2) : widget.rect().center();
    QTest::mouseClick(&widget, Qt::LeftButton, {}, position);
}

void click(const QObject& parent, const QString& name)
{
    click(child(parent, name));
}

void dragTo(QWidget& widget, QPoint position)
{
    // QTest::mouseMove would move the real cursor and send no buttons.
    QMouseEvent move(QEvent::MouseMove, position, widget.mapToGlobal(position), Qt::NoButton, Qt::LeftButton,
                     {});
    QApplication::sendEvent(&widget, &move);
}

void type(const QObject& parent, const QString& name, const QString& text)
{
    QWidget& field = child(parent, name);
    EXPECT_TRUE(field.isEnabled()) << name;

    field.setFocus();
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(&field, Qt::Key_Delete);
    for (const QChar character : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, {}, QString(character));
        QApplication::sendEvent(&field, &press);
    }

    if (field.hasFocus()) {
        field.clearFocus();
    } else {
        // A window that is not active hands out no focus.
        QFocusEvent leave(QEvent::FocusOut);
        QApplication::sendEvent(&field, &leave);
    }
}

void choose(const QObject& parent, const QString& name, int index)
{
    auto& box = child<QComboBox>(parent, name);
    EXPECT_TRUE(box.isEnabled()) << name;
    ASSERT_LT(index, box.count()) << name;

    box.setCurrentIndex(index);
    const QString text = box.currentText();
    const QPointer<QComboBox> alive(&box);
    emit box.activated(index);
    if (alive)
        emit box.textActivated(text);
}

QStringList itemsOf(const QComboBox& combo)
{
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items.append(combo.itemText(i));
    return items;
}

int textFieldWidth(const QLineEdit& field)
{
    // What a text field keeps free on either side of its text.
    constexpr int Padding = 2;
    QStyleOptionFrame option;
    option.initFrom(&field);
    const QSize text(field.fontMetrics().horizontalAdvance(field.text()) + 2 * Padding,
                     field.fontMetrics().height());
    const QMargins margins = field.textMargins();
    return field.style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, &field).width()
           + margins.left() + margins.right();
}

ModalAnswers::ModalAnswers()
{
    QObject::connect(&m_timer, &QTimer::timeout, [this] { lookForDialog(); });
    m_timer.start(5);
}

ModalAnswers::~ModalAnswers()
{
    EXPECT_EQ(m_expected.size(), 0U) << "an expected dialog never opened";
}

ModalAnswers& ModalAnswers::expect(std::function<void(QDialog&)> operate)
{
    m_expected.push_back(std::move(operate));
    return *this;
}

ModalAnswers& ModalAnswers::expectMessage(const QString& text, QMessageBox::StandardButton answer)
{
    return expect([text, answer](QDialog& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        if (!box || !box->button(answer)) {
            ADD_FAILURE() << "expected the message \"" << text << "\" with button " << answer << ", got "
                          << (box ? box->text() : QString(dialog.metaObject()->className()));
            dialog.reject();
            return;
        }
        EXPECT_TRUE(box->text().contains(text)) << box->text() << " lacks " << text;
        box->button(answer)->click();
    });
}

ModalAnswers& ModalAnswers::expectFileDialog(const QString& path)
{
    return expect([path](QDialog& dialog) {
        auto* chooser = qobject_cast<QFileDialog*>(&dialog);
        EXPECT_TRUE(chooser) << "expected a file dialog, got " << dialog.metaObject()->className();
        if (!chooser || path.isEmpty()) {
            dialog.reject();
            return;
        }
        child<QLineEdit>(dialog, "fileNameEdit").setText(path);
        dialog.accept();
    });
}

void ModalAnswers::lookForDialog()
{
    m_answered.erase(std::remove_if(m_answered.begin(), m_answered.end(),
                                    [](const auto& dialog) { return !dialog || !dialog->isVisible(); }),
                     m_answered.end());

    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || m_answered.contains(dialog))
        return;
    m_answered.append(dialog);

    if (m_expected.empty()) {
        const auto* box = qobject_cast<QMessageBox*>(dialog);
        ADD_FAILURE() << "unexpected " << dialog->metaObject()->className() << ": "
                      << (box ? box->text() : dialog->windowTitle());
        dialog->reject();
        return;
    }

    // A timer does not fire again from inside its own slot, and the answer may open the next dialog.
    QTimer::singleShot(0, dialog, [dialog, operate = std::move(m_expected.front())] { operate(*dialog); });
    m_expected.pop_front();
}

std::function<void(QDialog&)> confirmWhenDone(const QString& text, const QString& button,
                                              std::function<void()> look)
{
    return [text, button, look](QDialog& dialog) {
        auto* watch = new QTimer(&dialog);
        QObject::connect(watch, &QTimer::timeout, &dialog, [&dialog, watch, text, button, look] {
            if (!child(dialog, "btn_ok").isVisible())
                return;
            watch->stop();
            const QString shown = child<QLabel>(dialog, "lb_msg").text();
            EXPECT_TRUE(shown.contains(text)) << shown;
            if (look)
                look();
            click(dialog, button);
        });
        watch->start(10);
    };
}
