#pragma once

/// The exported interface that turns a text into an animated GIF of 3D letters.
///
/// Both programs link them from the library liblumetra-text3d.so, which exports these two and nothing else,
/// so that other programs can load it and call them by name. A caller without a Qt application of its own
/// gets one for the length of the call; without a display it renders nothing. Texts are in the local 8-bit
/// encoding. The result is the number of frames written, or: 0 nothing rendered, or the file could not be
/// read back or replaced to be scrambled (one that cannot be opened for writing stays plain and counts); -1
/// the output's folder is missing and cannot be made; -2 a parameter is invalid; -3 the GIF could not be
/// written; -4 the log could not be opened. The folder of the output also gets "log.txt".

#include <QtGlobal>

class QImage;

/// Sizes above this are cut down to it.
inline constexpr int Max3dSide = 1080;
inline constexpr int Max3dFrames = 360;

extern "C" {

/// \a texture lays a picture over the letters unless it is a null picture; then \a color (0xRRGGBB) lights
/// them. \a action is an Effect3d; \a delay is in hundredths of a second, and 0 plays the animation once.
/// \a scramble 1 scrambles the head of the file as the picture library stores its files.
Q_DECL_EXPORT int generate_impl(const char* outputPath, int width, int height, const char* text,
                                const char* fontName, int weight, int italic, int verticalOffset,
                                int frameCount, int delay, int action, const QImage* texture, int color,
                                int scramble);

/// The same with the texture read from a picture file; a file that cannot be read means none.
Q_DECL_EXPORT int generate(const char* outputPath, int width, int height, const char* text,
                           const char* fontName, int weight, int italic, int verticalOffset, int frameCount,
                           int delay, int action, const char* texturePath, int color, int scramble);
}
