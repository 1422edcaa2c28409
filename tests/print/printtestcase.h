#pragma once

#include "print/printcommands.h"
#include "printfixture.h"
#include "textview/textview.h"

#include <QByteArrayView>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>

// A window with a text view, the print commands on it, and printers that print to a PDF file in
// a temporary folder.
struct PrintTestCase {
    PrintTestCase();

    void load(QByteArrayView text);
    // Runs Print as the main window does, through the default error report.
    void print();
    QString outputPath() const { return printers->outputPath; }

    QTemporaryDir folder;
    std::unique_ptr<QWidget> window;
    TextView* view = nullptr;
    PdfPrinters* printers = nullptr;
    PrintCommands* commands = nullptr;
};

// Lines "line 1" to "line n", CR LF after each.
QByteArray numberedLines(int count);
