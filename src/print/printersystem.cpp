#include "printersystem.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <cstring>
#include <cups/cups.h>

namespace {

bool printsToFile(const QPrinter& printer) {
    return !printer.outputFileName().isEmpty();
}

struct DestinationDeleter {
    void operator()(cups_dest_t* destination) const { cupsFreeDests(1, destination); }
};
using Destination = std::unique_ptr<cups_dest_t, DestinationDeleter>;

// What CUPS knows of a queue now, asked of the scheduler itself; nothing when the queue is gone.
// A name "printer/instance" names an instance of a queue.
Destination destinationOf(const QString& name) {
    const QByteArray queue = name.section(QLatin1Char('/'), 0, 0).toLocal8Bit();
    const QByteArray instance = name.section(QLatin1Char('/'), 1).toLocal8Bit();
    if (queue.isEmpty())
        return nullptr;
    return Destination(cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.constData(),
                                        instance.isEmpty() ? nullptr : instance.constData()));
}

bool acceptsJobs(const cups_dest_t& destination) {
    const char* accepting =
        cupsGetOption("printer-is-accepting-jobs", destination.num_options, destination.options);
    return accepting && std::strcmp(accepting, "true") == 0;
}

} // namespace

QString SystemPrinters::defaultPrinterName() const {
    return QPrinterInfo::defaultPrinter().printerName();
}

std::unique_ptr<QPrinter> SystemPrinters::createPrinter(const QString& name) const {
    return std::make_unique<QPrinter>(QPrinterInfo::printerInfo(name), QPrinter::HighResolution);
}

// The printer object lives for the whole run; its queue may have been deleted since.
bool SystemPrinters::isUsable(const QPrinter& printer) const {
    return printsToFile(printer) || (printer.isValid() && destinationOf(printer.printerName()));
}

// Qt hands the job to CUPS when the painter ends and keeps quiet about a refusal; CUPS keeps the
// answer to its last request in this thread, which is that hand-over.
bool SystemPrinters::tookLastJob(const QPrinter& printer) const {
    if (printsToFile(printer))
        return true;
    if (cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE)
        return false;
    const Destination destination = destinationOf(printer.printerName());
    return destination && acceptsJobs(*destination);
}
