/*
 * The public functions all end in showBox(), which blocks until the box is closed and takes the
 * active window as parent.
 */
#include "messages.h"

#include "support/apptitle.h"

#include <QApplication>
#include <QMessageBox>

namespace {

void showBox(QMessageBox::Icon icon, const QString& caption, const QString& text) {
    QMessageBox box(icon, caption, text, QMessageBox::Ok, QApplication::activeWindow());
    // Keeps characters such as "<" literal; by default Qt guesses whether a text is rich text.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

void showPlainMessage(const QString& text) {
    showCaptionedMessage(applicationTitle(), text);
}

void showCaptionedMessage(const QString& caption, const QString& text) {
    showBox(QMessageBox::NoIcon, caption, text);
}

void showInformation(const QString& text) {
    showBox(QMessageBox::Information, QStringLiteral("Information"), text);
}
