#pragma once

// What the tests of the page editors do to an editor, as its owner and as its user.

#include "editors/EditDlg.h"
#include "support/Ui.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSignalSpy>

/// Gives the editor its page and lets it fill itself, as the panel does.
inline void open(EditDlg& editor, LedPage& page)
{
    editor.setPage(&page);
    editor.readPageContent();
}

inline QStringList itemsOf(const QComboBox& combo)
{
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items.append(combo.itemText(i));
    return items;
}

/// The types of the changes that a spy on pageChanged() has seen, which it forgets.
inline QVector<int> takeTypes(QSignalSpy& changes)
{
    QVector<int> types;
    for (const QList<QVariant>& change : changes)
        types.append(change.at(0).toInt());
    changes.clear();
    return types;
}

/// Accepts the font picker with another point size.
inline void acceptFont(QDialog& dialog, const QString& size)
{
    type(dialog, "edit_size", size);
    click(*child<QDialogButtonBox>(dialog, "buttonBox").button(QDialogButtonBox::Ok));
}
