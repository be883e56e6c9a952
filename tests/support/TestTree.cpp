#include "support/TestTree.h"

#include "model/LedGroup.h"
#include "model/Xml.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

int FakeScreen::getFontNumFromFontSet(int fontNum, const CustomFont& font, int)
{
    constexpr int FirstCustomFont = 5;
    if (fontNum < FirstCustomFont)
        return fontNum;
    if (!fontSets.contains(font))
        fontSets << font;
    return FirstCustomFont + fontSets.indexOf(font);
}

TestTree::TestTree(QSize size, int colorType, quint16 cardCode)
    : screen(*project.appendChild(std::make_unique<LedGroup>())->appendChild(std::make_unique<FakeScreen>()))
    , program(*screen.appendChild(std::make_unique<LedProgram>()))
    , window(addWindow({QPoint(), size}))
{
    screen.size = size;
    screen.colorType = colorType;
    screen.cardCode = cardCode;
}

LedWindow& TestTree::addWindow(const QRect& rect)
{
    LedWindow& added = *program.appendChild(std::make_unique<LedWindow>());
    added.setRect(rect);
    return added;
}

QString toXmlText(const ILedObj& object)
{
    QDomDocument document;
    QDomElement element = document.appendChild(document.createElement("object")).toElement();
    object.saveToXml(element);
    return document.toString(-1);
}

void loadXmlText(ILedObj& object, const QString& text)
{
    const QString rootTag = QRegularExpression("<(\\w+)").match(text).captured(1);
    QDomDocument document;
    ASSERT_TRUE(xmlLoadData(document, text.toUtf8(), rootTag)) << text.toStdString();
    object.loadFromXml(document.documentElement());
}
