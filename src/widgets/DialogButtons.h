#pragma once

class QAbstractButton;

/// Gives a dialog's two closing buttons their translated texts and their icons.
void setUpOkCancel(QAbstractButton* ok, QAbstractButton* cancel);
