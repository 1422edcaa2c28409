#include "mainform/tform1.h"
#include "support/apptitle.h"
#include "support/errorreport.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("brindlow"));
    QApplication::setApplicationDisplayName(applicationTitle());
    QIcon icon(QStringLiteral(":/brindlow.png"));
    icon.addFile(QStringLiteral(":/brindlow-256.png"));
    QApplication::setWindowIcon(icon);

    TForm1 Form1(QApplication::applicationDirPath());
    // A failing start-up step ends the start-up steps; the reader still starts.
    runHandler([&Form1] { Form1.FormCreate(); });
    Form1.show();
    return QApplication::exec();
}
