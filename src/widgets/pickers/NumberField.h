#pragma once

#include <functional>

class QLineEdit;

/// Lets the field take digits only, replaces a number above \a max by \a max, and hands each new number
/// to \a changed. An empty field counts as 0.
void bindNumberField(QLineEdit* field, int max, std::function<void(int)> changed);
