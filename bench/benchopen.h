#pragma once

#include <QString>

class QPlainTextEdit;
class QWidget;
class TextView;

// Opening a book the reader's way: the archive's first member into one buffer (directory,
// inflate, checksum), the line table, and the first paint of the page. Returns the size of the
// text in bytes, or -1 when the archive cannot be read.
qint64 openInReader(TextView& view, const QString& archivePath);

// The same book the usual Qt way, for comparison: decoded from the same code page and given to
// QPlainTextEdit::setPlainText, then painted once.
qint64 openInPlainTextEdit(QPlainTextEdit& edit, const QString& archivePath);

// A shown widget of the size of the reader's text pane on a common screen.
void showForPainting(QWidget& widget);
