#include "printjob.h"

#include "print/printersystem.h"
#include "print/printprogresswindow.h"
#include "support/readererror.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>
#include <QScopedValueRollback>

namespace {

// A printer that prints to a file has no name of its own; its file names it.
QString nameOf(const QPrinter& printer) {
    return printer.printerName().isEmpty() ? printer.outputFileName() : printer.printerName();
}

} // namespace

PrintJob::PrintJob(std::shared_ptr<QPrinter> printer, const PrinterSystem& printers, PrintText text,
                   const PrintLook& look, const QPaintDevice& screen)
    : m_printer(std::move(printer))
    , m_printers(printers)
    , m_text(std::move(text))
    , m_look(look)
    , m_geometry(PageGeometry::of(*m_printer, screen)) {}

PrintJob::~PrintJob() = default;

void PrintJob::run(ProgressWindow progress, QWidget* window, bool& printing) {
    if (m_text.rowCount() == 0)
        return;
    if (progress == ProgressWindow::Shown) {
        m_progress = std::make_unique<PrintProgressWindow>(m_look.documentName, window);
        m_progress->showPainted();
        letEventsThrough();
        m_progress->showPrinter(nameOf(*m_printer));
    }
    prepare();
    if (isCancelled())
        return;
    printPages(printing);
}

// Lays the copy out on pages and counts them.
void PrintJob::prepare() {
    letEventsThrough();
    if (m_progress)
        m_progress->showCounting();
    letPaintingThrough();
    m_pages = std::make_unique<PrintPages>(m_text, m_look, m_geometry.window,
                                           [this] { letPaintingThrough(); });
    letEventsThrough();
    if (m_progress)
        m_progress->showPageCount(m_pages->count());
    letEventsThrough();
}

bool PrintJob::isCancelled() const {
    return m_progress && m_progress->isCancelled();
}

// The job starts with the first page and ends whenever it was started, after a cancel or an
// error too, so the pages begun are printed. A printer that refuses the job fails it then.
void PrintJob::printPages(bool& printing) {
    if (printing)
        throw ReaderError(QStringLiteral("Printing in progress"));
    const QScopedValueRollback busy(printing, true);
    QPainter painter;
    if (!painter.begin(m_printer.get()))
        fail();
    for (int page = 0; page < m_pages->count() && !isCancelled(); ++page) {
        if (page > 0 && !m_printer->newPage())
            fail();
        printPage(painter, page);
    }
    if (!painter.end() || !m_printers.tookLastJob(*m_printer))
        fail();
}

void PrintJob::printPage(QPainter& painter, int page) {
    if (m_progress)
        m_progress->showPage(page + 1, m_pages->count());
    advance();
    painter.save();
    m_geometry.apply(painter);
    m_pages->paint(painter, page);
    painter.restore();
    advance();
    advance();
    advance();
}

void PrintJob::letEventsThrough() {
    QCoreApplication::processEvents();
}

void PrintJob::letPaintingThrough() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void PrintJob::advance() {
    if (m_progress)
        m_progress->advance();
    letEventsThrough();
}

void PrintJob::fail() const {
    throw ReaderError(QStringLiteral("Printing on printer %1 failed").arg(nameOf(*m_printer)));
}
