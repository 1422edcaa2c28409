#include "startup.h"

#include "support/apptitle.h"
#include "ui/errorreport.h"

#include <QApplication>
#include <QIcon>

std::unique_ptr<TForm1> startReader(const QString& programDirectory) {
    QApplication::setApplicationName(QStringLiteral("brindlow"));
    QApplication::setApplicationDisplayName(applicationTitle());
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/brindlow.png")));

    auto Form1 = std::make_unique<TForm1>(programDirectory);
    runHandler([form = Form1.get()] { form->FormCreate(); });
    return Form1;
}
