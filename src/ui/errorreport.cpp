/*
 * Shows a failure's message in a modal box over the active window.
 */
#include "errorreport.h"

#include "support/apptitle.h"

#include <QApplication>
#include <QMessageBox>

QString withReportPeriod(const QString& message) {
    // The empty test comes first because back() needs a character; "Disk full" gains a period,
    // "Stop!" does not, as "!" sorts below ".".
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void showErrorReport(const QString& message) {
    QMessageBox box(QMessageBox::Critical, applicationTitle(), withReportPeriod(message),
                    QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
