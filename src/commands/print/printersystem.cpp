#include "printersystem.h"

#include <QPrinter>
#include <QPrinterInfo>

QString SystemPrinters::defaultPrinterName() const {
    return QPrinterInfo::defaultPrinter().printerName();
}

std::unique_ptr<QPrinter> SystemPrinters::createPrinter(const QString& name) const {
    return std::make_unique<QPrinter>(QPrinterInfo::printerInfo(name), QPrinter::HighResolution);
}

// A printer chosen in the setup dialog may print to a file instead of a queue; that is usable.
bool SystemPrinters::isUsable(const QPrinter& printer) const {
    return printer.isValid();
}
