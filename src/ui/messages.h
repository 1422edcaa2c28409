#pragma once

#include <QString>

// The reader's own message boxes, besides the default error report.

// The plain message box: no icon, one "OK" button, the application title as caption.
void showPlainMessage(const QString& text);
// The plain message box under a caption of its own.
void showCaptionedMessage(const QString& caption, const QString& text);

// The information box of the text view's messages: captioned "Information", one "OK" button.
void showInformation(const QString& text);
