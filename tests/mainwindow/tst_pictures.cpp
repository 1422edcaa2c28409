// The pictures of the toolbar, the menus and the window are sharp at any scale: drawn from their
// sources at the device pixels asked for, not scaled up from a small bitmap.
#include "app/startup.h"
#include "support/programdirectory.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QToolButton>

namespace {

// Drawn at devicePixelRatio, a picture of size logical pixels has every device pixel of its own,
// and some of them are not transparent.
void verifySharp(const QIcon& icon, QSize size, qreal devicePixelRatio) {
    const QImage image = icon.pixmap(size, devicePixelRatio).toImage();
    QCOMPARE(image.size(), size * devicePixelRatio);
    bool painted = false;
    for (int y = 0; y < image.height() && !painted; ++y)
        for (int x = 0; x < image.width() && !painted; ++x)
            painted = qAlpha(image.pixel(x, y)) > 0;
    QVERIFY(painted);
}

} // namespace

class PicturesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void toolbarAndMenuPicturesAtAnyScale_data();
    void toolbarAndMenuPicturesAtAnyScale();
    void windowIconAtEverySize();

private:
    ProgramDirectory m_program;
    std::unique_ptr<MainWindow> m_window;
};

void PicturesTest::initTestCase() {
    m_program.writeFile(QStringLiteral("files.txt"), {});
    m_window = startReader(m_program.path());
}

void PicturesTest::toolbarAndMenuPicturesAtAnyScale_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("isButton");
    for (const char* button : {"booksButton", "addBookmarkButton", "deleteBookmarkButton",
                               "findButton", "searchAgainButton", "copyButton", "printButton",
                               "fontButton", "colorsButton", "helpButton"})
        QTest::newRow(button) << QString::fromLatin1(button) << true;
    QTest::newRow("exit entry") << "exitEntry" << false;
}

void PicturesTest::toolbarAndMenuPicturesAtAnyScale() {
    QFETCH(QString, name);
    QFETCH(bool, isButton);
    const QIcon icon = isButton ? m_window->findChild<QToolButton*>(name)->icon()
                                : m_window->findChild<QAction*>(name)->icon();
    for (const qreal ratio : {1.0, 1.5, 2.0, 3.0})
        verifySharp(icon, QSize(24, 24), ratio);
}

void PicturesTest::windowIconAtEverySize() {
    const QIcon icon = QApplication::windowIcon();
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QVERIFY(icon.availableSizes().contains(QSize(size, size)));
        verifySharp(icon, QSize(size, size), 1.0);
    }
}

QTEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
