#pragma once

// Drives real widgets the way a user does. Widgets are found by their object names.

#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <functional>

class QComboBox;
class QLineEdit;

/// The descendant with that object name; ends the test when there is none.
template <typename Widget = QWidget>
Widget& child(const QObject& parent, const QString& name)
{
    auto* found = parent.findChild<Widget*>(name);
    if (!found)
        qFatal("%s has no such child: %s", parent.metaObject()->className(), qPrintable(name));
    return *found;
}

/// Clicks a button, check box or radio button, which must be enabled.
void click(QWidget& widget);
void click(const QObject& parent, const QString& name);

/// Moves the pointer to a place in the widget while the left button is held.
void dragTo(QWidget& widget, QPoint position);

/// Replaces the text of a line edit, spin box or editable combo box by typing, and leaves the field.
void type(const QObject& parent, const QString& name, const QString& text);

/// Picks an item of a combo box, with the signals of a user's choice.
void choose(const QObject& parent, const QString& name, int index);

/// The texts of a combo box's items, in order.
QStringList itemsOf(const QComboBox& combo);

/// The width in which a text field shows the whole of its text.
int textFieldWidth(const QLineEdit& field);

/// Deals with the modal dialogs that open while it lives, in the order of the expectations. A dialog
/// that was not expected is rejected and fails the test, and so does an expectation that is left over.
/// For ModalAnswers::expect: presses OK, or \a button, once a progress dialog has ended with a message that
/// contains \a text; \a look runs just before, while the dialog says so.
std::function<void(QDialog&)> confirmWhenDone(const QString& text, const QString& button = "btn_ok",
                                              std::function<void()> look = {});

class ModalAnswers
{
public:
    ModalAnswers();
    ~ModalAnswers();

    /// \a operate must close the dialog, or start something that will.
    ModalAnswers& expect(std::function<void(QDialog&)> operate);

    /// A message box whose text contains \a text.
    ModalAnswers& expectMessage(const QString& text, QMessageBox::StandardButton answer = QMessageBox::Ok);

    /// A file dialog; an empty \a path cancels it.
    ModalAnswers& expectFileDialog(const QString& path);

    bool isDone() const { return m_expected.empty(); }

private:
    void lookForDialog();

    std::deque<std::function<void(QDialog&)>> m_expected;
    QList<QPointer<QDialog>> m_answered;
    QTimer m_timer;
};
