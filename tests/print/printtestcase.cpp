/*
 * Builds a shown window around a text view whose print commands write to out.pdf in a temporary
 * folder; a test loads text first, then prints.
 */
#include "printtestcase.h"

#include "textview/textviewfixture.h"
#include "ui/errorreport.h"

#include <QVBoxLayout>

PrintTestCase::PrintTestCase()
    : window(std::make_unique<QWidget>()) {
    view = new TextView(window.get());
    view->setObjectName(QStringLiteral("textView"));
    auto* layout = new QVBoxLayout(window.get());
    layout->addWidget(view);
    auto pdfPrinters = std::make_unique<PdfPrinters>(folder.filePath(QStringLiteral("out.pdf")));
    // Taken before the move, so that tests can still change the printers' behaviour after handing
    // them over.
    printers = pdfPrinters.get();
    commands = new PrintCommands(view, window.get(), std::move(pdfPrinters));
    window->resize(500, 400);
    window->show();
}

void PrintTestCase::load(QByteArrayView text) {
    view->load(bufferOf(text));
}

void PrintTestCase::print() {
    runHandler([this] { commands->print(); });
}

QByteArray numberedLines(int count) {
    QByteArray text;
    for (int i = 1; i <= count; ++i)
        text += "line " + QByteArray::number(i) + "\r\n";
    return text;
}
