#pragma once

#include <QString>
#include <memory>

class QPrinter;

// The system's printers: the one part of printing that leaves the machine. The reader asks it for
// the default printer the first time it prints, whether its printer can still be used each time,
// and whether the printer took each job.
class PrinterSystem {
public:
    virtual ~PrinterSystem() = default;

    // The name of the system's default printer; empty when none is installed or chosen.
    virtual QString defaultPrinterName() const = 0;
    // A printer object that prints on the named printer.
    virtual std::unique_ptr<QPrinter> createPrinter(const QString& name) const = 0;
    // Whether the printer can still be used: its queue exists.
    virtual bool isUsable(const QPrinter& printer) const = 0;
    // Whether the job that has just ended on the printer reached it: asked at once after the end.
    virtual bool tookLastJob(const QPrinter& printer) const = 0;
};

// The printers the platform knows: the queues of CUPS. A printer chosen in the setup dialog may
// print to a file instead, which needs no queue.
class SystemPrinters : public PrinterSystem {
public:
    QString defaultPrinterName() const override;
    std::unique_ptr<QPrinter> createPrinter(const QString& name) const override;
    bool isUsable(const QPrinter& printer) const override;
    bool tookLastJob(const QPrinter& printer) const override;
};
