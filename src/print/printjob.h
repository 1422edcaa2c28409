#pragma once

#include "print/printpages.h"
#include "print/printtext.h"

#include <memory>

class PrintProgressWindow;
class PrinterSystem;
class QPaintDevice;
class QPrinter;
class QWidget;

enum class ProgressWindow { Hidden, Shown };

// One print job, from its own copy of the text to the last page. It runs on the GUI thread and
// lets pending events through after each step of its preparation and four times per page, so
// the progress window repaints and its Cancel can be pressed while the reader goes on working.
// While the pages are counted only the painting gets through, no user input.
class PrintJob {
public:
    // `screen` is the device whose resolution the text is laid out for; `printers` tells whether
    // the printer took the job.
    PrintJob(std::shared_ptr<QPrinter> printer, const PrinterSystem& printers, PrintText text,
             const PrintLook& look, const QPaintDevice& screen);
    ~PrintJob();

    // Prints every page unless cancelled in the progress window. Only one job prints at a time:
    // `printing` is set while one does, and a job that finds it set refuses to start. Throws
    // ReaderError for that and for a printer error; the pages begun by then are printed.
    void run(ProgressWindow progress, QWidget* window, bool& printing);

private:
    void prepare();
    bool isCancelled() const;
    void printPages(bool& printing);
    void printPage(QPainter& painter, int page);
    void letEventsThrough();
    void letPaintingThrough();
    void advance();
    [[noreturn]] void fail() const;

    std::shared_ptr<QPrinter> m_printer;
    const PrinterSystem& m_printers;
    PrintText m_text;
    PrintLook m_look;
    PageGeometry m_geometry;
    std::unique_ptr<PrintPages> m_pages;
    std::unique_ptr<PrintProgressWindow> m_progress;
};
