// Fetches the project that a card keeps beside its programs.

#include "link/ops/Support.h"
#include "link/wire/ProgressReceiver.h"
#include "model/LibConfig.h"
#include "model/Libstr.h"
#include "platform/AtomicFile.h"
#include "screen/LedScreen.h"
#include "screen/codec/ByteSum.h"
#include "screen/compiler/ItemTable.h"

#include <cstddef>

namespace {

constexpr int Done = 100;
constexpr int ProgressStep = 10;
constexpr int MaxEmptyReplies = 3;
/// Far beyond any project, and well within what a QByteArray holds.
constexpr quint32 MaxItemLength = 1 << 28;

enum RequestKind : quint32 { ItemTable = 0, ItemData = 1 };

struct ReadRequest
{
    quint32_le kind;
    quint32_le itemIndex;
    quint32_le offset;
    quint32_le length;
};

quint16 checkOf(const QByteArray& bytes)
{
    return quint16(invertedByteSum(bytes));
}

/// A step that returns false has told the user why.
class ProjectReader
{
public:
    ProjectReader(LedScreen& screen, ProgressReceiver* receiver)
        : m_screen(screen)
        , m_receiver(receiver)
        , m_pieceSize(framedPieceSize(screen))
    {
    }

    bool readInto(const QString& path) { return fetch() && save(path); }

private:
    bool fetch()
    {
        const OpenTransport transport(m_screen);
        if (!transport || !tryExchange(requestFrame(ItemTable)))
            return fail(m_screen.getErrorCode());
        return findProject(m_screen.getReplyPayload()) && readProject();
    }

    bool findProject(const QByteArray& table)
    {
        libLogFormat(LogError, "headLen:%d", table.size());
        if (table.size() < int(sizeof(ItemTableHead) + sizeof(ItemRecord)))
            return fail(ERROR_CMD_FMT_BAD_LEN, "ERROR: read back project: head length error");
        const ItemTableHead head = *fromBytes<ItemTableHead>(table);
        if (head.mark != Protocol::ItemTableMark)
            return fail(ERROR_CMD_EXE_BAD_DATA, "ERROR: read back project: head flag error");
        if (head.check != checkOf(table.mid(offsetof(ItemTableHead, unused))))
            return fail(ERROR_CMD_EXE_CHECKSUM, "ERROR: read back project: head checksum error");

        libLogFormat(LogError, "itemCount:%d", int(head.itemCount));
        for (int index = 0; index < head.itemCount; ++index) {
            const auto item =
                fromBytes<ItemRecord>(table, int(sizeof(ItemTableHead) + index * sizeof(ItemRecord)));
            if (item && item->type == Protocol::ProjectItemType) {
                m_index = index;
                m_item = *item;
                libLogFormat(LogError, "item_len:%d", int(m_item.length));
                return m_item.length <= MaxItemLength || failOnLength(ERROR_CMD_EXE_BAD_DATA);
            }
        }
        return fail(ERROR_CMD_EXE_NO_READ_DATA);
    }

    bool readProject()
    {
        const int length = int(m_item.length);
        int reported = 0;
        int emptyReplies = 0;
        while (m_project.size() < length && emptyReplies < MaxEmptyReplies) {
            if (!readPiece())
                return false;
            const QByteArray piece = m_screen.getReplyPayload();
            emptyReplies = piece.isEmpty() ? emptyReplies + 1 : 0;
            m_project += piece;

            const int pos = int(qMin<qint64>(Done, qint64(m_project.size()) * Done / length));
            if (pos >= reported + ProgressStep) {
                reported = pos;
                if (!progressReport(m_receiver, pos))
                    return false;
            }
        }
        if (m_project.size() != length)
            return failOnLength(ERROR_CMD_FMT_BAD_LEN);

        libLogFormat(LogError, "checksum:%d", checkOf(m_project));
        libLogFormat(LogError, "exItem[0]>>16:%d", int(m_item.check));
        return true;
    }

    bool readPiece()
    {
        const QByteArray frame = requestFrame(ItemData);
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (tryExchange(frame))
                return true;
            libLogFormat(LogError, "ERROR: read back project offset=%d", m_project.size());
        }
        if (!progressAsk(m_receiver, retryQuestion(m_screen))) {
            progressShow(m_receiver, "Combmand failed #101.", false);
            libLog(LogError, "ERROR: read back project length error");
            return false;
        }
        return tryExchange(frame) || failOnLength(m_screen.getErrorCode());
    }

    bool save(const QString& path)
    {
        const WriteResult result = writeFileAtomically(path, m_project);
        return result
               || fail(result.status == WriteResult::OpenFailed ? ERROR_FILE_OPEN : ERROR_FILE_WRITE,
                       QString("ERROR: when open file(%1) to Write: %2").arg(path, result.errorText));
    }

    QByteArray requestFrame(RequestKind kind)
    {
        const ReadRequest request{quint32_le(kind), quint32_le(m_index), quint32_le(m_project.size()),
                                  quint32_le(m_pieceSize)};
        return m_screen.buildFrame({CMD_READ_BACK, toBytes(request)});
    }

    bool tryExchange(const QByteArray& frame)
    {
        if (m_screen.exchange(frame, AnyLength))
            return true;
        libLog(LogError, QString("ERROR: read back project:%1").arg(m_screen.getErrorText()));
        return false;
    }

    bool failOnLength(ErrorCode code) { return fail(code, "ERROR: read back project length error"); }

    bool fail(ErrorCode code, const QString& logLine = {})
    {
        if (!logLine.isEmpty())
            libLog(LogError, logLine);
        progressShow(m_receiver, errorCodeText(code), false);
        return failWith(m_screen, code);
    }

    LedScreen& m_screen;
    ProgressReceiver* const m_receiver;
    const int m_pieceSize;
    int m_index = 0;
    ItemRecord m_item{};
    QByteArray m_project;
};

} // namespace

bool LedScreen::readBackProject(ProgressReceiver* receiver, const QString& path)
{
    if (receiver)
        receiver->setRange(Done, Libstr::tr("Reading back..."));
    progressButtons(receiver, ProgressButtons::Running);
    libLogFormat(LogError, "file path:%s", qUtf8Printable(path));

    const bool read = progressReport(receiver, 0) && ProjectReader(*this, receiver).readInto(path);
    if (read && receiver) {
        receiver->setPos(Done, {}, true);
        receiver->showMessage(Libstr::tr("Finish reading back"), true, true);
    }
    progressButtons(receiver, read ? ProgressButtons::Ended : ProgressButtons::Failed);
    return read;
}
