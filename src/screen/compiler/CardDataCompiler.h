#pragma once

#include "model/ByteList.h"
#include "screen/compiler/FrameEncoder.h"
#include "screen/compiler/ProjectItem.h"

#include <functional>

class LedPage;
class LedProgram;
class LedScreen;
struct WindowPlan;

/// Turns the sendable programs of a prepared screen into the data stream of docs/card-data.md.
class CardDataCompiler
{
public:
    /// Is told the percentage after each program, and returns false to cancel.
    using Progress = std::function<bool(int percent)>;

    enum class Result { Compiled, Cancelled, TooLarge };

    explicit CardDataCompiler(const LedScreen& screen);

    [[nodiscard]] Result compile(const std::optional<HostMark>& mark = {}, const Progress& progress = {});

    const QByteArray& data() const { return m_out.bytes(); }

private:
    void writeScreenHeader(int programCount);
    void writeProgram(const LedProgram& program);
    void writeWindow(const WindowPlan& plan);
    void writePage(const LedPage& page, bool last, int base);
    void writePicture(const QImage& picture);
    void writeSection(int offsetField, const QByteArray& content);
    void writeItemTable(const QByteArray& project);

    /// Room for u32 offsets, to be filled by pointHere(); returns where it starts.
    int reserveOffsets(int count);
    void pointHere(int offsetField);

    const LedScreen& m_screen;
    FrameEncoder m_encoder;
    ByteList m_out;
    ByteList m_glyphs;
    ByteList m_imageTable;
    ByteList m_records;
};
