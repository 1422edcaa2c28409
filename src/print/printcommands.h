#pragma once

#include "print/printoptions.h"

#include <QObject>
#include <memory>

class PrinterSystem;
class QPrinter;
class QWidget;
class TextView;

// The Print command: the text of the open book, or its selection, on the system's current
// printer, through the print dialog, with the progress window.
class PrintCommands : public QObject {
    Q_OBJECT
public:
    // Prints on the system's printers; `window` parents the dialogs.
    PrintCommands(TextView* textView, QWidget* window);
    PrintCommands(TextView* textView, QWidget* window, std::unique_ptr<PrinterSystem> printers);
    ~PrintCommands() override;

    // Checks the printer, shows the print dialog and, on OK, keeps its choices for the rest of
    // the run and prints. Throws ReaderError when no printer can be used, when another job is
    // printing and when the printer fails or refuses the job.
    void print();

private:
    // The first time, the system's default printer becomes the current one; it stays the
    // current one for the run, so each time its queue must still be there.
    void checkPrinter();
    void setUpPrinter(QWidget* parent);
    void printText();

    TextView* m_textView;
    QWidget* m_window;
    std::unique_ptr<PrinterSystem> m_printers;
    // The current printer: the system's default at first, then the one chosen in the setup.
    // A running job shares it and keeps it until it ends.
    std::shared_ptr<QPrinter> m_printer;
    PrintOptions m_options = PrintOption::ShowProgress;
    bool m_printing = false;
};
