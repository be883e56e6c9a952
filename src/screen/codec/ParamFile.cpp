#include "screen/codec/ParamFile.h"

#include "model/LibConfig.h"
#include "screen/codec/BlockFields.h"
#include "screen/codec/ParamBlocks.h"

namespace {

constexpr int HeadSize = 8;

void layOutHead(BlockFields& fields, quint16& cardCode)
{
    fields.mark(0, 'Q');
    fields.mark(1, 'Z');
    fields.mark(2, 'R');
    fields.mark(3, '1');
    fields.u16(4, cardCode);
    fields.closeWithCheck();
}

} // namespace

QByteArray writeParamFile(const CardConfig& config, const CardType& card)
{
    BlockFields head(HeadSize);
    quint16 cardCode = card.getCode();
    layOutHead(head, cardCode);
    return head.block() + writeParamBlock(config, card);
}

std::optional<CardType> readParamFile(CardConfig& config, const QByteArray& content)
{
    BlockFields head(content.leftJustified(HeadSize, '\0', true));
    quint16 cardCode = 0;
    layOutHead(head, cardCode);
    if (!head.isSound()) {
        libLog(LogError, "ERROR: this is no parameter file");
        return std::nullopt;
    }

    const CardType card(cardCode);
    if (!card.isKnown()) {
        libLogFormat(LogError, "ERROR: the parameter file is from the unknown card 0x%X", cardCode);
        return std::nullopt;
    }
    if (!readParamBlock(config, card, content.mid(HeadSize)))
        return std::nullopt;
    return card;
}
