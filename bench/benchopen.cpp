/*
 * Loads a book's first archive member into either text widget and forces a repaint, so a caller's
 * measurement covers painting too. Call showForPainting on the widget beforehand.
 */
#include "benchopen.h"

#include "library/bookarchive.h"
#include "support/ansi.h"
#include "textview/textview.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QWindow>

qint64 openInReader(TextView& view, const QString& archivePath) {
    FirstMember member = readFirstMember(archivePath);
    if (member.status != ArchiveStatus::Extracted)
        return -1;
    // The size is taken before the move below, after which member.text can't be relied on.
    const auto size = static_cast<qint64>(member.text.size());
    view.load(std::move(member.text));
    view.viewport()->repaint();
    return size;
}

qint64 openInPlainTextEdit(QPlainTextEdit& edit, const QString& archivePath) {
    FirstMember member = readFirstMember(archivePath);
    if (member.status != ArchiveStatus::Extracted)
        return -1;
    // Decoding only views the bytes, so member.text still gives the size afterwards.
    edit.setPlainText(ansi::decode(member.text.view()));
    edit.viewport()->repaint();
    return static_cast<qint64>(member.text.size());
}

void showForPainting(QWidget& widget) {
    widget.resize(1100, 800);
    widget.show();
    // Until the window is exposed, a repaint is only put off.
    while (!widget.windowHandle() || !widget.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}
