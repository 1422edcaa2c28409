/*
 * Runs the main window from start-up to an open book. FormCreate must come before the first
 * activation, as it sets the path that booksDirectory() builds on and fills both book menus. The
 * first activation starts a timer whose timeout opens the books popup. Choosing an entry there or
 * in BOOKS sets curbook, from which loadBookText makes the archive path before it fills the text
 * view.
 */
#include "tform1.h"

#include "library/bookentries.h"
#include "library/booktext.h"
#include "library/catalog.h"
#include "popuppoint.h"
#include "support/textfile.h"
#include "textview/textview.h"
#include "ui/errorreport.h"
#include "ui/panesplitter.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QMenu>
#include <QMessageBox>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>

namespace {

constexpr QSize kRestoredSize(696, 517);

void showZipError() {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Zip Error"),
                    QStringLiteral("Unknown Compression Method"), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

} // namespace

TForm1::TForm1(const QString& programDirectory, QWidget* parent)
    : QMainWindow(parent)
    , m_programDirectory(programDirectory) {
    setObjectName(QStringLiteral("Form1"));
    // Popups come before the layout, because createLayout hands Popupbmk to the text view.
    createPopupMenus();
    createMenus();
    createLayout();

    // Restored, the window is 696 x 517 and centred; it opens maximized.
    resize(kRestoredSize);
    // With 1920 x 1040 available at the origin, the centre (959, 519) less the window's own centre
    // (347, 258) puts the corner at (612, 261).
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    setWindowState(Qt::WindowMaximized);
}

void TForm1::FormCreate() {
    firstactivate = true;
    // The closing slash is needed because booksDirectory() appends "books/" directly:
    // "/opt/reader" becomes "/opt/reader/books/".
    apppath = QDir(m_programDirectory).absolutePath() + QLatin1Char('/');
    curbook.clear();
    // Entries are appended without clearing the menus, so a second call would list every book
    // twice.
    buildBookEntries();
}

void TForm1::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // The event also arrives when the window loses activation, which isActiveWindow() filters out.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        runHandlerOf(&TForm1::FormActivate);
}

void TForm1::FormActivate() {
    if (!firstactivate)
        return;
    timer->start();
    firstactivate = false;
}

void TForm1::timerTimer() {
    // The timer repeats by default; without this stop the popup would open again every two
    // seconds.
    timer->stop();
    openBooksPopup();
}

void TForm1::BtnBlankButton3Click() {
    openBooksPopup();
}

void TForm1::MenuItem4Click() {
    close();
}

void TForm1::openBooksPopup() {
    popupkirjat->popup(booksPopupPoint(frameGeometry()));
}

// One entry in BOOKS and one in the books popup for every listed archive that is present.
void TForm1::buildBookEntries() {
    files = loadTextLines(booksDirectory() + QStringLiteral("files.txt"));
    for (const QString& caption : bookEntryCaptions(files, booksDirectory())) {
        for (QMenu* menu : {MenuItem1, popupkirjat}) {
            QAction* entry = menu->addAction(caption);
            // Each menu gets its own action, and the lambda captures it so that the handler knows
            // which caption was chosen.
            connect(entry, &QAction::triggered, this,
                    [this, entry] { runHandler([this, entry] { BookItemClick(entry); }); });
        }
    }
}

void TForm1::BookItemClick(QAction* sender) {
    const QString caption = sender->text();
    Memo->setCaretLine(0);
    if (const CatalogRow* row = findBookByTitle(caption)) {
        splitter->setPosition(row->splitterPosition);
        curbook = row->archiveName;
    }
    loadBookText(caption);
    bookopen = true;
}

// Once the archive's directory has been read, whatever extracting the text comes to, the window
// caption names the chosen entry.
void TForm1::loadBookText(const QString& caption) {
    const QString archivePath = booksDirectory() + curbook;
    FirstMember member = readFirstMember(archivePath);
    raiseArchiveError(member, archivePath);
    // The guard sets the caption on every way out from here on, an exception included. Leaving
    // before this line keeps the old caption.
    const auto showCaption = qScopeGuard([this, &caption] { setWindowTitle(caption); });
    raiseMemberError(member, archivePath);
    if (member.status == ArchiveStatus::UnknownMethod)
        showZipError();
    // With any other status the text view keeps the text it had.
    if (member.status == ArchiveStatus::Extracted)
        Memo->load(std::move(member.text));
}
