#include "pages/live/LedRamPages.h"

#include "model/ByteList.h"
#include "model/Libstr.h"
#include "model/Xml.h"

void WithRamSlot::appendIndexElement(QDomElement& parent) const
{
    xmlAppendIntElement(parent, "index", m_index);
}

bool WithRamSlot::loadIndex(const QDomElement& property)
{
    if (property.tagName() != "index")
        return false;
    m_index = property.text().toInt();
    return true;
}

void WithRamSlot::writeSlotByte(ByteList& list) const
{
    list.appendU8(quint32(m_index) - 1);
}

bool LedRamContentPage::prepare(bool all, bool keep)
{
    if (!getScreenInfo() || keep)
        return false;

    clearFrames();
    if (!all)
        appendFrame(blankFrame());
    return LedPage::prepare(all, false);
}

void LedRamContentPage::saveProperties(QDomElement& element) const
{
    LedPage::saveProperties(element);
    appendIndexElement(element);
}

bool LedRamContentPage::loadProperty(const QDomElement& property)
{
    return LedPage::loadProperty(property) || loadIndex(property);
}

LedRamAlbumPage::LedRamAlbumPage()
{
    setName(Libstr::tr("Album"));
}

LedRamCustomPage::LedRamCustomPage()
{
    setName(Libstr::tr("Ram"));
}
