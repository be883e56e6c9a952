#pragma once

// A small project tree for the tests of programs, windows and pages.

#include "model/CustomFont.h"
#include "model/ILedScreen.h"
#include "model/LedPage.h"
#include "model/LedProgram.h"
#include "model/LedProject.h"
#include "model/LedWindow.h"

#include <QDomElement>

// A card code of each family.
inline constexpr quint16 PlainCard = 0x1000;
inline constexpr quint16 RkxxCard = RkxxCards.firstCode;
inline constexpr quint16 RjvCard = RjvCards.firstCode;
inline constexpr quint16 RzCard = RzCards.firstCode;
inline constexpr quint16 FullColorCard = FullColorCards.firstCode;

/// A screen whose answers a test sets, and which records what the pages tell it.
class FakeScreen : public ILedScreen
{
public:
    QSize size;
    int colorType = 1;
    int grayScale = 0;
    QString rgbSequence = "RGB";
    quint16 cardCode = PlainCard;

    QVector<CustomFont> fontSets; ///< numbered from 5
    int temperKind = 0;

    int getWidth() const override { return size.width(); }
    int getHeight() const override { return size.height(); }
    int getColorType() const override { return colorType; }
    int getGrayScale() const override { return grayScale; }
    QString getRgbSequenceText() const override { return rgbSequence; }
    quint16 getCardCode() const override { return cardCode; }
    int getFontNumFromFontSet(int fontNum, const CustomFont& font, int extra) override;
    void raiseTemperKind(int kind) override { temperKind = qMax(temperKind, kind); }

    std::unique_ptr<ILedObj> clone() const override { return std::make_unique<FakeScreen>(*this); }
    void saveProperties(QDomElement&) const override { }
    bool loadProperty(const QDomElement&) override { return false; }
};

/// Project > group > screen > program > one empty window that covers the screen.
struct TestTree
{
    explicit TestTree(QSize size = {128, 32}, int colorType = 3, quint16 cardCode = PlainCard);
    Q_DISABLE_COPY_MOVE(TestTree)

    template <typename Page, typename... Arguments>
    Page& addPage(Arguments&&... arguments)
    {
        return *window.appendChild(std::make_unique<Page>(std::forward<Arguments>(arguments)...));
    }

    LedWindow& addWindow(const QRect& rect);

    LedProject project;
    FakeScreen& screen;
    LedProgram& program;
    LedWindow& window;
};

/// The fields and the subtree of \a object as they are saved, inside an element "object".
QString toXmlText(const ILedObj& object);

/// Loads \a object from the text of its element, whatever its tag is.
void loadXmlText(ILedObj& object, const QString& text);

/// A new object of the same class that has read what \a object saves. It has no parent.
template <typename T>
std::unique_ptr<T> reloaded(const T& object)
{
    auto copy = std::make_unique<T>();
    loadXmlText(*copy, toXmlText(object));
    return copy;
}
