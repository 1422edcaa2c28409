// The help viewer of Brindlow E-Reader: brindlow-help HELPFILE TOPIC shows the help file at the
// topic. It belongs to the reader that started it: every line the reader writes to its input
// brings it back at that topic, and it ends when that input ends.
#include "helpviewerwindow.h"
#include "requestreader.h"
#include "ui/applicationicon.h"

#include <QApplication>
#include <unistd.h>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setWindowIcon(applicationIcon());
    const QStringList arguments = QApplication::arguments();

    HelpViewerWindow viewer;
    RequestReader requests(STDIN_FILENO);
    QObject::connect(&requests, &RequestReader::topicRequested, &viewer,
                     &HelpViewerWindow::showTopic);
    QObject::connect(&requests, &RequestReader::ended, &application, &QApplication::quit);
    viewer.openHelp(arguments.value(1), arguments.value(2));
    return QApplication::exec();
}
