#include "startup.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const std::unique_ptr<TForm1> Form1 = startReader(QApplication::applicationDirPath());
    Form1->show();
    return QApplication::exec();
}
