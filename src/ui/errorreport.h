#pragma once

#include "support/readererror.h"

#include <QString>
#include <exception>

// The default error report: a message box with the error icon, one OK button and the application
// title as caption. A period is appended when the message ends in a character whose code is
// greater than that of ".".
QString withReportPeriod(const QString& message);
void showErrorReport(const QString& message);

// Runs one handler of the reader. This is the one place where a failure is caught: whatever the
// handler raised is reported, and the steps it had already done stay done. Returns whether the
// handler ran to its end, for callers that give up on a failure (a close that cannot save).
template <typename Handler> bool runHandler(Handler&& handler) {
    try {
        handler();
        return true;
    } catch (const ReaderError& error) {
        showErrorReport(error.message());
    } catch (const std::exception& error) {
        showErrorReport(QString::fromUtf8(error.what()));
    }
    return false;
}
