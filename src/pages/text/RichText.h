#pragma once

// Turns the HTML of the text editors into frames.

#include "pages/text/TextLines.h"

class QTextBlockFormat;
class QTextCharFormat;
class QTextDocument;

/// The colour of text in \a format. Text without one is red, the colour that every screen has.
QColor textColorOf(const QTextCharFormat& format);
Align alignOf(const QTextBlockFormat& format);

void applyTextSpacing(QTextDocument& document, int charSpace, int lineSpace);

/// Breaks \a html into lines for options that are upright; none when it holds no text.
TextLines layoutRichText(const QString& html, const TextOptions& options);

TextFrames renderRichText(const QString& html, const TextOptions& options);
