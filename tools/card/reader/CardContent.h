#pragma once

// What a card understands of the programs that it was sent. This reader follows docs/card-data.md and shares
// no code with the compiler, so that a fault in either shows as a difference between them.

#include <QImage>
#include <QMap>
#include <QRect>
#include <QVector>

#include <array>
#include <optional>

namespace cardreader {

/// The outline that the card draws around what it draws itself; the frames have theirs already.
struct Stroke
{
    enum Side { Left, Top, Right, Bottom };

    std::array<QRgb, 4> colors{}; ///< by side
    std::array<int, 4> widths{};  ///< by side; 0 for none
};

struct Frame
{
    QImage image; ///< RGB32, in the colours that the sign shows
    int delay = 0;
};

struct Page
{
    int type = 0;
    int stay = 0;
    int overlapType = 0;
    int layerRole = 1;

    // Only for pages whose value the card does not draw itself.
    int action = 0;
    int exitType = 0;
    int speed = 0;
    int step = 0;
    int width = 0;

    QVector<Frame> frames;
    std::optional<Stroke> stroke; ///< only where the card takes one

    // Data stream only.
    QByteArray header;
    QByteArray attributes;
    QByteArray record;

    // Folder tree only.
    QVector<Frame> streamer;
    QString videoFile;
    QMap<QString, QString> params; ///< by element path, such as "fixedtext/color"
};

struct WindowBorder
{
    int action = 0;
    int speed = 0;
    quint32 pattern = 0;
    QRgb color = 0; ///< 0 when the card picks one
};

struct Window
{
    QRect rect;
    QSize pageSize;
    int layerRole = 1;
    std::optional<WindowBorder> border;
    QVector<Page> pages;
};

struct ProgramBorder
{
    int width = 0;
    bool flat = false;
    int action = 0;
    int speed = 0;
    int step = 0;
    QImage tile;
    QImage corner;
};

struct Program
{
    int playTime = 0;
    int playType = 0;
    int week = 0;
    quint32 startDate = 0;
    quint32 endDate = 0;
    quint32 startTime = 0;
    quint32 endTime = 0;
    std::optional<ProgramBorder> border;
    QVector<Frame> background; ///< folder tree only; the data stream has a window for it
    QVector<Window> windows;
};

using FontSet = QMap<QChar, QImage>;

struct Content
{
    QSize size;
    int colorType = 0;
    QByteArray channelOrder;
    int temperKind = 0;
    QVector<Program> programs;
    QVector<QImage> glyphs;
    QVector<FontSet> fonts;

    // Data stream only: what the card is asked to set aside.
    quint32 frameMemory = 0;
    quint32 indexSize = 0;

    // What a read back hands out.
    QByteArray itemTable;
    QVector<QByteArray> items;
};

/// A value, or why there is none.
template <typename Value>
struct Result
{
    std::optional<Value> value;
    QString error;

    explicit operator bool() const { return value.has_value(); }
    const Value* operator->() const { return &*value; }
    const Value& operator*() const { return *value; }
};

/// Reads a data stream, without the 512-byte head of its file.
Result<Content> readCardData(const QByteArray& data);

/// Files by their path in the folder tree.
using Files = QMap<QString, QByteArray>;

struct TreeStream
{
    Files files;
    QMap<QString, qint64> heldVideos; ///< path and length of those that the card is to have already
};

/// Takes the TCP stream of a folder tree apart.
Result<TreeStream> splitTreeStream(const QByteArray& stream);

/// Reads a whole folder tree, held videos included.
Result<Content> readFolderTree(const Files& files);

/// Writes every frame as program<n>/window<n>/page<n>/frame<n>.png below \a folder.
bool saveFrames(const Content& content, const QString& folder);

} // namespace cardreader
