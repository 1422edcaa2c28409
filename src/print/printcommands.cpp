#include "printcommands.h"

#include "print/printdialog.h"
#include "print/printersystem.h"
#include "print/printjob.h"
#include "support/readererror.h"
#include "textmodel/linestore.h"
#include "textview/textview.h"

#include <QGuiApplication>
#include <QPalette>
#include <QPrintDialog>
#include <QPrinter>

namespace {

// Without colour, black text on the window colour of the system, as on paper; line numbers
// always take the system's window text colour.
PrintLook lookOf(const TextView& view, PrintOptions options, const QString& documentName) {
    const QPalette palette = QGuiApplication::palette();
    const bool inColor = options.testFlag(PrintOption::InColor);
    PrintLook look;
    look.text.font = printFont(view.textFont());
    look.text.text = inColor ? view.textColor() : QColor(Qt::black);
    look.text.background = inColor ? view.backgroundColor() : palette.color(QPalette::Base);
    look.numberText = palette.color(QPalette::Text);
    look.numberBackground = palette.color(QPalette::Base);
    look.documentName = documentName;
    look.header = options.testFlag(PrintOption::Header);
    look.lineNumbers = options.testFlag(PrintOption::LineNumbers);
    look.wrapLines = options.testFlag(PrintOption::WrapLines);
    return look;
}

} // namespace

PrintCommands::PrintCommands(TextView* textView, QWidget* window)
    : PrintCommands(textView, window, std::make_unique<SystemPrinters>()) {}

PrintCommands::PrintCommands(TextView* textView, QWidget* window,
                             std::unique_ptr<PrinterSystem> printers)
    : QObject(window)
    , m_textView(textView)
    , m_window(window)
    , m_printers(std::move(printers)) {}

PrintCommands::~PrintCommands() = default;

void PrintCommands::print() {
    checkPrinter();
    PrintDialog dialog(
        m_options, m_textView->hasSelection(), [this](QWidget* parent) { setUpPrinter(parent); },
        m_window);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_options = dialog.options();
    printText();
}

void PrintCommands::checkPrinter() {
    if (!m_printer) {
        const QString name = m_printers->defaultPrinterName();
        if (name.isEmpty())
            throw ReaderError(QStringLiteral("There is no default printer currently selected"));
        m_printer = m_printers->createPrinter(name);
    }
    if (!m_printers->isUsable(*m_printer))
        throw ReaderError(QStringLiteral("Printer selected is not valid"));
}

// A running job prints on its printer to the end, so a choice made meanwhile goes to a new
// printer object, which the prints to come use.
void PrintCommands::setUpPrinter(QWidget* parent) {
    const bool inUse = m_printer.use_count() > 1;
    std::shared_ptr<QPrinter> printer =
        inUse ? std::shared_ptr<QPrinter>(m_printers->createPrinter(m_printer->printerName()))
              : m_printer;
    QPrintDialog dialog(printer.get(), parent);
    dialog.setWindowTitle(QStringLiteral("Print Setup"));
    if (dialog.exec() == QDialog::Accepted)
        m_printer = printer;
}

// The job copies what it prints before anything else happens, so the printout is the text as it
// was when OK was pressed.
void PrintCommands::printText() {
    const bool selectionOnly =
        m_options.testFlag(PrintOption::PrintSelection) && m_textView->hasSelection();
    const QByteArray selection = selectionOnly ? m_textView->selectedText() : QByteArray();
    PrintText text(selectionOnly ? std::string_view(selection.constData(), selection.size())
                                 : m_textView->lineStore().text());
    const QString documentName =
        selectionOnly ? QStringLiteral("<Selected block>") : QStringLiteral("<Unknown>");
    PrintJob job(m_printer, *m_printers, std::move(text),
                 lookOf(*m_textView, m_options, documentName), *m_textView);
    job.run(m_options.testFlag(PrintOption::ShowProgress) ? ProgressWindow::Shown
                                                          : ProgressWindow::Hidden,
            m_window, m_printing);
}
