#pragma once

#include <QString>
#include <memory>

class QPrinter;

// The system's printers: the one part of printing that leaves the machine. The reader asks it for
// the default printer the first time it prints and whether a printer can be used each time.
class PrinterSystem {
public:
    virtual ~PrinterSystem() = default;

    // The name of the system's default printer; empty when none is installed or chosen.
    virtual QString defaultPrinterName() const = 0;
    // A printer object that prints on the named printer.
    virtual std::unique_ptr<QPrinter> createPrinter(const QString& name) const = 0;
    // Whether the printer's device can be opened.
    virtual bool isUsable(const QPrinter& printer) const = 0;
};

// The printers the platform knows (CUPS on Linux).
class SystemPrinters : public PrinterSystem {
public:
    QString defaultPrinterName() const override;
    std::unique_ptr<QPrinter> createPrinter(const QString& name) const override;
    bool isUsable(const QPrinter& printer) const override;
};
