#pragma once

#include <QMainWindow>
#include <QStringList>

class PaneSplitter;
class QAction;
class QFrame;
class QMenu;
class QTimer;
class QToolButton;
class QTreeWidget;
class TextView;
class ToolbarPanel;

// The reader's one main window. It owns every control, menu and menu entry, wires each user
// action to its handler, and keeps the state that the reader's commands share. The handlers stay
// thin: the work is done in the library and the text view.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // programDirectory is where the program lives; the books directory lies below it.
    explicit TForm1(const QString& programDirectory, QWidget* parent = nullptr);

    // The start-up steps, run once after the window is built and before it is shown.
    void FormCreate();

    // Handlers.
    void FormActivate();
    void timerTimer();
    void BtnBlankButton3Click();
    void MenuItem4Click();
    void BookItemClick(QAction* sender);

    // Shared state.
    QString apppath;
    QString curbook;
    bool bookopen = false;
    bool firstactivate = true;
    QStringList files;

    // Components that the commands work on.
    QMenuBar* mainmenu;
    QMenu* MenuItem1; // BOOKS
    QMenu* MenuItem2; // BOOKMARKS
    QMenu* MenuItem8; // OPTIONS
    QMenu* Popupbmk;
    QMenu* popupkirjat;
    QMenu* popupbmkd;
    QMenu* popupcol;
    QMenu* popupkirjatmain;
    ToolbarPanel* tbar;
    QFrame* RzStatusBar1;
    PaneSplitter* splitter;
    QTreeWidget* contents;
    TextView* Memo;
    QTimer* timer;

    QString booksDirectory() const { return apppath + QStringLiteral("books/"); }

protected:
    void changeEvent(QEvent* event) override;

private:
    void createLayout();
    void createToolbar();
    void createMenus();
    void createPopupMenus();
    QAction* addEntry(QMenu* menu, const QString& name, const QString& caption,
                      void (TForm1::*handler)());
    QToolButton* addToolButton(const QString& name, int x, const QString& tooltip,
                               const QString& picture, void (TForm1::*handler)());
    void runHandlerOf(void (TForm1::*handler)());
    void buildBookEntries();
    void openBooksPopup();
    void loadBookText(const QString& caption);

    QString m_programDirectory;
};
