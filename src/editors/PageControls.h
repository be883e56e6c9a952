#pragma once

// The controls that most page editors share, bound once here: colour lists, the card's font sizes with a
// custom font, font lists and point sizes. An editor names the property that a control shows and changes;
// the binding fills the control, writes what the user picks into the page and tells the editor.

#include "editors/EditDlg.h"
#include "pages/live/CardFont.h"

#include <QObject>
#include <QRgb>

#include <functional>
#include <optional>
#include <vector>

class QComboBox;

/// Where a colour list starts: foreground colours start with red, backgrounds with black.
enum class ColorList { Background = 0, Foreground = 1 };

/// Whether the colour lists of the page offer a colour of the user's own.
bool offersCustomColor(const LedPage& page);

/// Fills \a combo with the colours of the page's screen and selects \a current, which may be any colour.
void fillPageColors(QComboBox* combo, const LedPage& page, ColorList list, QRgb current);

/// The colour that choosing the entry \a index gives: the custom entry asks the user, starting from
/// \a current, and puts the answer into the entry. Nothing when the user cancels.
std::optional<QRgb> chooseColor(QWidget* parent, QComboBox* combo, int index, QRgb current);

/// Shows the stored \a family in a font list, whose entries may be display names.
void showFontFamily(QComboBox* combo, const QString& family);
/// The family to store for the entry that is current.
QString currentFontFamily(const QComboBox* combo);

/// The title of the touch pop-up of one of the form's controls.
void setPopupTitle(QComboBox* combo, const QString& title);

/// Shows a colour that need not be the page's own, such as a cell's, in a list that fillPageColors() filled
/// from black. A colour that the list lacks shows as red.
void showListedColor(QComboBox* combo, QRgb color);

/// The text of the custom entry of a card-font list, such as "Cust:Arial,12".
QString customFontEntryText(const CustomFont& font);

/// The card's five built-in sizes, whose index is the size that pages store. Binding the list with
/// PageControls::bindCardFont() adds the custom entry.
void fillCardFontSizes(QComboBox* combo);

/// The directions of a count, whose index is the page's CountType.
void fillCountTypes(QComboBox* combo);

/// Binds controls to the properties of the page of one editor, whose pageChanged() it emits.
class PageControls : public QObject
{
    Q_OBJECT

public:
    template <typename T>
    using Getter = std::function<T()>;
    template <typename T>
    using Setter = std::function<void(T)>;

    explicit PageControls(EditDlg& editor);
    ~PageControls() override;

    /// For controls that write to some of the page's parts, such as the selected cells of a table: while
    /// \a condition is false, a choice writes nothing and tells nobody.
    void setWriteCondition(Getter<bool> condition);

    /// A colour list for a colour of the editor's page.
    void bindColor(QComboBox* combo, ColorList list, Getter<QRgb> get, Setter<QRgb> set,
                   EditDlg::ChangeType change = EditDlg::FramesChanged);
    /// A list of foreground colours whose first entry, "Random", stands for the colour 0, which lets the
    /// card pick one.
    void bindColorOrRandom(QComboBox* combo, Getter<QRgb> get, Setter<QRgb> set,
                           EditDlg::ChangeType change = EditDlg::FramesChanged);

    /// The card's built-in sizes and, as the sixth entry, a custom font that the font picker chooses.
    void bindCardFont(QComboBox* combo, Getter<CardFont> get, Setter<const CardFont&> set);
    /// The same for a page that keeps a single card font.
    void bindCardFont(QComboBox* combo, WithCardFont& page);

    /// A font list, showing the registered fonts' display names; the card's bitmap fonts only with \a all.
    void bindFontFamily(QComboBox* combo, bool all, Getter<QString> get, Setter<const QString&> set);

    /// A list of point sizes whose entries the editor has filled with numbers. A size that is not listed
    /// shows no entry.
    void bindPointSize(QComboBox* combo, Getter<int> get, Setter<int> set);

    /// Shows the page's values again in every bound control, after the editor changed them in the page.
    void refresh();

private:
    void bindColorList(QComboBox* combo, ColorList list, bool random, Getter<QRgb> get, Setter<QRgb> set,
                       EditDlg::ChangeType change);
    void fillColors(QComboBox* combo, ColorList list, bool random, QRgb current) const;
    void showCardFont(QComboBox* combo, const CardFont& font);
    bool mayWrite() const { return !m_writeCondition || m_writeCondition(); }

    EditDlg& m_editor;
    /// How each bound control shows what the page holds.
    std::vector<std::function<void()>> m_shows;
    Getter<bool> m_writeCondition;
};
