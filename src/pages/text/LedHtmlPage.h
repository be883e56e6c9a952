#pragma once

#include "model/LedPage.h"
#include "pages/text/TextLines.h"

/// The base of the pages whose content is rich text: it keeps the text and how it is to be laid out.
class LedHtmlPage : public LedPage
{
public:
    /// The HTML of the rich-text editor.
    const QString& getContent() const { return m_content; }
    void setContent(const QString& html) { m_content = html; }
    /// The content as plain text, which is also the page's summary.
    const QString& getText() const { return m_text; }
    void setText(const QString& text);

    /// A bitmap font, or empty for the fonts that the content names.
    const QString& getFontFamily() const { return m_fontFamily; }
    void setFontFamily(const QString& family) { m_fontFamily = family; }

    // What was last chosen in the editor.
    const QString& getLastFamily() const { return m_lastFamily; }
    void setLastFamily(const QString& family) { m_lastFamily = family; }
    int getLastSize() const { return m_lastSize; }
    void setLastSize(int pointSize) { m_lastSize = pointSize; }

    Align getHAlign() const { return m_hAlign; }
    void setHAlign(Align align) { m_hAlign = align; }
    Align getVAlign() const { return m_vAlign; }
    void setVAlign(Align align) { m_vAlign = align; }
    int getLineSpace() const { return m_lineSpace; }
    void setLineSpace(int percent) { m_lineSpace = percent; }
    int getCharSpace() const { return m_charSpace; }
    void setCharSpace(int percent) { m_charSpace = percent; }
    Rotation getRotateAngle() const { return m_rotation; }
    void setRotateAngle(Rotation rotation);
    bool isAntialias() const { return m_antialias; }
    void setAntialias(bool antialias) { m_antialias = antialias; }

    // Kept in the project file, without effect on the frames.
    int getMoveX() const { return m_move.x(); }
    void setMoveX(int x) { m_move.setX(x); }
    int getMoveY() const { return m_move.y(); }
    void setMoveY(int y) { m_move.setY(y); }
    int getStretchX() const { return m_stretch.x(); }
    void setStretchX(int x) { m_stretch.setX(x); }
    int getStretchY() const { return m_stretch.y(); }
    void setStretchY(int y) { m_stretch.setY(y); }

    /// A welcome in the user's language, in a size that suits the page.
    void setDefaultContent() override;
    void saveProperties(QDomElement& element) const override;
    bool loadProperty(const QDomElement& property) override;

protected:
    LedHtmlPage();
    LedHtmlPage(const LedHtmlPage&) = default;

    TextOptions textOptions() const;

private:
    QString m_content = "<font color='red'>Welcome to use</font>";
    QString m_text;
    QString m_fontFamily;
    QString m_lastFamily;
    int m_lastSize = 12;
    Align m_hAlign = Align::Start;
    Align m_vAlign = Align::Center;
    int m_lineSpace = NormalSpacing;
    int m_charSpace = NormalSpacing;
    Rotation m_rotation = Rotation::None;
    QPoint m_move;
    QPoint m_stretch;
    bool m_antialias = false;
};
