#pragma once

// What the tests of the page editors do to an editor, as its owner and as its user.

#include "editors/EditDlg.h"
#include "support/TestTree.h"
#include "support/Ui.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

/// Gives the editor its page and lets it fill itself, as the panel does.
inline void open(EditDlg& editor, LedPage& page)
{
    editor.setPage(&page);
    editor.readPageContent();
}

/// The types of the changes that a spy on pageChanged() has seen.
inline QList<int> changeTypes(const QSignalSpy& changes)
{
    QList<int> types;
    for (const QList<QVariant>& change : changes)
        types.append(change.at(0).toInt());
    return types;
}

/// The same, which the spy then forgets.
inline QVector<int> takeTypes(QSignalSpy& changes)
{
    const QVector<int> types = changeTypes(changes).toVector();
    changes.clear();
    return types;
}

/// Opens \a page in \a editor, and tells whether reading it left the page as it was and reported no change.
inline testing::AssertionResult readsQuietly(EditDlg& editor, LedPage& page)
{
    const QString before = toXmlText(page);
    // Listening before the page is given: reading must stay silent by itself.
    QSignalSpy changes(&editor, &EditDlg::pageChanged);
    open(editor, page);
    if (!changes.isEmpty())
        return testing::AssertionFailure() << changes.count() << " changes reported";
    if (toXmlText(page) != before)
        return testing::AssertionFailure() << "the page became " << qPrintable(toXmlText(page));
    return testing::AssertionSuccess();
}

/// Accepts the font picker with another point size.
inline void acceptFont(QDialog& dialog, const QString& size)
{
    type(dialog, "edit_size", size);
    click(*child<QDialogButtonBox>(dialog, "buttonBox").button(QDialogButtonBox::Ok));
}
