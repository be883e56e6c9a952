#pragma once

// The pages whose whole content the card keeps in a slot of its own memory.

#include "model/LedPage.h"

/// The part of a page that names a slot of the card's memory.
class WithRamSlot
{
public:
    /// From 1 to 8.
    int getIndex() const { return m_index; }
    void setIndex(int index) { m_index = index; }

protected:
    ~WithRamSlot() = default;

    /// Project file and playlist spell the slot alike.
    void appendIndexElement(QDomElement& parent) const;
    bool loadIndex(const QDomElement& property);
    void writeSlotByte(ByteList& list) const;

private:
    int m_index = 1;
};

/// Has nothing to show but its name, and gives the card an empty frame to draw on.
class LedRamContentPage : public LedPage, public WithRamSlot
{
public:
    bool prepare(bool all, bool keep) override;
    void saveProperties(QDomElement& element) const override;
    bool loadProperty(const QDomElement& property) override;
    void savePlaylistParams(QDomElement& element) const override { appendIndexElement(element); }

protected:
    void writeHeaderFields(ByteList& list) const override { writeSlotByte(list); }
};

/// A picture of the card's album.
class LedRamAlbumPage : public LedRamContentPage
{
public:
    LedRamAlbumPage();

    LedObjType getType() const override { return LedObjType::Album; }
    std::unique_ptr<ILedObj> clone() const override { return std::make_unique<LedRamAlbumPage>(*this); }
};

/// Custom content that the card has been given by other means.
class LedRamCustomPage : public LedRamContentPage
{
public:
    LedRamCustomPage();

    LedObjType getType() const override { return LedObjType::RamCustom; }
    std::unique_ptr<ILedObj> clone() const override { return std::make_unique<LedRamCustomPage>(*this); }
};
