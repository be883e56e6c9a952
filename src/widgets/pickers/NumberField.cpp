#include "widgets/pickers/NumberField.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

void bindNumberField(QLineEdit* field, int max, std::function<void(int)> changed)
{
    // QIntValidator would let signs and the locale's group separators in.
    field->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,4}"), field));
    QObject::connect(field, &QLineEdit::textChanged, field, [field, max, changed = std::move(changed)] {
        const int number = field->text().toInt();
        if (number > max)
            field->setText(QString::number(max));
        else
            changed(number);
    });
}
