#pragma once

#include <QDialog>

/// The base of the forms that stand as panels inside a window, where Escape must not make them vanish.
class EmbeddedDialog : public QDialog
{
public:
    explicit EmbeddedDialog(QWidget* parent)
        : QDialog(parent)
    {
        setWindowFlags(Qt::Widget);
    }

    void reject() override { }
};
