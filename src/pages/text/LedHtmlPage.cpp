#include "pages/text/LedHtmlPage.h"

#include "model/LibConfig.h"
#include "model/Xml.h"

namespace {

constexpr const char* Welcome = "Welcome to use";
constexpr int HeightForLargeText = 32;

// In the form that Qt's rich-text editor writes.
constexpr const char* DefaultDocument =
    R"(<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0//EN" "http://www.w3.org/TR/REC-html40/strict.dtd">)"
    R"(<html><head><meta name="qrichtext" content="1" />)"
    R"(<style type="text/css">p, li { white-space: pre-wrap; }</style></head><body>)"
    R"(<p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px;)"
    R"( -qt-block-indent:0; text-indent:0px;">)"
    R"(<span style=" font-family:'%2'; font-size:%1pt; color:#ff0000;">%3</span></p></body></html>)";

} // namespace

LedHtmlPage::LedHtmlPage()
{
    setText(Welcome);
}

void LedHtmlPage::setText(const QString& text)
{
    setSummary(text);
    m_text = text;
}

void LedHtmlPage::setRotateAngle(Rotation rotation)
{
    qDebug("setRotateAngle:%d", static_cast<int>(rotation));
    m_rotation = rotation;
}

void LedHtmlPage::setDefaultContent()
{
    const bool chinese = isLibLangZhChs() || isLibLangZhCht();
    setText(!chinese ? Welcome : isLibLangZhChs() ? "欢迎使用" : "歡迎使用");
    m_content = QString(DefaultDocument)
                    .arg(getHeight() >= HeightForLargeText ? 24 : 12)
                    .arg(chinese ? "宋体" : "Arial", m_text);
}

TextOptions LedHtmlPage::textOptions() const
{
    TextOptions options;
    options.size = getSize();
    options.mode = getScrollMode();
    // Black lets the layers under the page show through; any other background covers them.
    options.background = getBgColor().rgba() == 0 ? 0 : getBgRgb();
    options.rotation = m_rotation;
    options.horizontal = m_hAlign;
    options.vertical = m_vAlign;
    options.charSpace = m_charSpace;
    options.lineSpace = m_lineSpace;
    options.antialias = m_antialias;
    return options;
}

void LedHtmlPage::saveProperties(QDomElement& element) const
{
    LedPage::saveProperties(element);
    xmlAppendTextElement(element, "content", m_content);
    xmlAppendTextElement(element, "text", m_text);
    xmlAppendIntElement(element, "halign", static_cast<int>(m_hAlign));
    xmlAppendIntElement(element, "valign", static_cast<int>(m_vAlign));
    xmlAppendIntElement(element, "lineSpace", m_lineSpace);
    xmlAppendIntElement(element, "charSpace", m_charSpace);
    xmlAppendTextElement(element, "fontfamily", m_fontFamily);
    xmlAppendIntElement(element, "rotateangle", static_cast<int>(m_rotation));
    xmlAppendIntElement(element, "lastSize", m_lastSize);
    xmlAppendTextElement(element, "lastFamily", m_lastFamily);
    xmlAppendIntElement(element, "moveX", m_move.x());
    xmlAppendIntElement(element, "moveY", m_move.y());
    xmlAppendIntElement(element, "stretchX", m_stretch.x());
    xmlAppendIntElement(element, "stretchY", m_stretch.y());
    xmlAppendIntElement(element, "antialias", m_antialias);
}

bool LedHtmlPage::loadProperty(const QDomElement& property)
{
    if (LedPage::loadProperty(property))
        return true;

    const QString tag = property.tagName();
    const QString text = property.text();
    const int number = text.toInt();
    if (tag == "content")
        m_content = text;
    else if (tag == "text")
        setText(text);
    else if (tag == "halign")
        m_hAlign = static_cast<Align>(number);
    else if (tag == "valign")
        m_vAlign = static_cast<Align>(number);
    else if (tag == "lineSpace")
        m_lineSpace = number;
    else if (tag == "charSpace")
        m_charSpace = number;
    else if (tag == "fontfamily")
        m_fontFamily = text;
    else if (tag == "rotateangle")
        m_rotation = static_cast<Rotation>(number);
    else if (tag == "lastSize")
        m_lastSize = number;
    else if (tag == "lastFamily")
        m_lastFamily = text;
    else if (tag == "moveX")
        setMoveX(number);
    else if (tag == "moveY")
        setMoveY(number);
    else if (tag == "stretchX")
        setStretchX(number);
    else if (tag == "stretchY")
        setStretchY(number);
    else if (tag == "antialias")
        m_antialias = number != 0;
    else
        return false;
    return true;
}
