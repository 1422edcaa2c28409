// The controls of the main window and where they sit.
#include "mainwindow.h"
#include "session/chaptermodel.h"
#include "support/apptitle.h"
#include "textview/textview.h"
#include "toolbarpanel.h"
#include "ui/colorref.h"
#include "ui/commanddispatch.h"
#include "ui/mouseclickaware.h"
#include "ui/panesplitter.h"

#include <QHeaderView>
#include <QMenu>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

constexpr std::uint32_t kSkyBlue = 16753994;
constexpr std::uint32_t kDarkBlue = 10768896;
constexpr int kStatusBarHeight = 19;

void fill(QWidget* widget, QPalette::ColorRole role, std::uint32_t ref) {
    QPalette colored = widget->palette();
    colored.setColor(role, colorFromRef(ref));
    widget->setPalette(colored);
    widget->setAutoFillBackground(true);
}

// The status bar never shows text: a dark blue pane in a sky blue bar.
QFrame* createStatusBar(QWidget* parent) {
    auto* bar = new QFrame(parent);
    bar->setObjectName(QStringLiteral("statusBar"));
    bar->setFixedHeight(kStatusBarHeight);
    fill(bar, QPalette::Window, kSkyBlue);
    auto* pane = new QFrame(bar);
    pane->setObjectName(QStringLiteral("statusPane"));
    fill(pane, QPalette::Window, kDarkBlue);
    auto* layout = new QVBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pane);
    return bar;
}

// Rows are one line high each, so a tree of a million chapters lays out at once.
QTreeView* createChapterTree(QWidget* parent) {
    auto* tree = new QTreeView(parent);
    tree->setObjectName(QStringLiteral("chapterTree"));
    tree->setAccessibleName(QStringLiteral("Chapters"));
    tree->header()->hide();
    tree->setRootIsDecorated(false);
    tree->setUniformRowHeights(true);
    tree->setIndentation(19);
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree->setFrameShape(QFrame::NoFrame);
    // The form's small sans serif font; the platform's own sans serif family stands in for
    // "MS Sans Serif", which this platform lacks.
    QFont formFont = tree->font();
    formFont.setPixelSize(11);
    tree->setFont(formFont);
    // The background is fixed, so the text is too: a dark system palette must not leave light
    // text on it. The selection stays visible while the tree has no focus.
    QPalette colors = tree->palette();
    colors.setColor(QPalette::Base, colorFromRef(kSkyBlue));
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        colors.setColor(group, QPalette::Text, Qt::black);
    for (const auto role : {QPalette::Highlight, QPalette::HighlightedText})
        colors.setColor(QPalette::Inactive, role, colors.color(QPalette::Active, role));
    tree->setPalette(colors);
    return tree;
}

} // namespace

void MainWindow::createLayout() {
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_toolbar = new ToolbarPanel(central);
    m_toolbar->setObjectName(QStringLiteral("toolbar"));
    m_toolbar->setAccessibleName(QStringLiteral("Toolbar"));
    createToolbar();
    // Ctrl+Tab, which the desktop leaves to the window, brings the keyboard to the toolbar.
    auto* toToolbar = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    connect(toToolbar, &QShortcut::activated, m_toolbar, &ToolbarPanel::takeKeyboardFocus);

    m_splitter = new PaneSplitter(central);
    m_splitter->setObjectName(QStringLiteral("splitter"));
    m_splitter->setColor(colorFromRef(kSkyBlue));
    m_chapterTree = createChapterTree(m_splitter);
    m_chapterTree->setModel(new ChapterModel(*m_session, m_chapterTree));
    m_textView = new TextView(m_splitter);
    m_textView->setObjectName(QStringLiteral("textView"));
    m_textView->setContextMenu(m_textContextMenu);
    // The text is named by the book it shows, which is the window's caption once one is open.
    m_textView->setAccessibleName(applicationTitle());
    connect(this, &QWidget::windowTitleChanged, m_textView, &QWidget::setAccessibleName);
    m_splitter->addWidget(m_chapterTree);
    m_splitter->addWidget(m_textView);
    m_splitter->setStretchFactor(1, 1);

    m_statusBar = createStatusBar(central);

    column->addWidget(m_toolbar);
    column->addWidget(m_splitter, 1);
    column->addWidget(m_statusBar);
    setCentralWidget(central);

    m_booksPopupTimer = new QTimer(this);
    m_booksPopupTimer->setObjectName(QStringLiteral("booksPopupTimer"));
    m_booksPopupTimer->setInterval(2000);
    m_booksPopupTimer->setSingleShot(true);
    connect(m_booksPopupTimer, &QTimer::timeout, this,
            [this] {
                dispatchCommand(*m_gate, [this] { showBooksPopup(PopupRequest::WithoutMouse); });
            });
}

// Each button triggers its command's action. The buttons that open a popup run their command
// themselves: the popup opens with its first entry active when the button was pressed by a key.
void MainWindow::createToolbar() {
    struct Button {
        const char* name;
        int x;
        const char* tooltip;
        const char* picture;
        QAction* action;
        // Where the window keeps the button, for those that other controls work with.
        QToolButton** kept = nullptr;
    };
    const Button buttons[] = {
        {"booksButton", 4, "Books", "books", nullptr, &m_booksButton},
        {"addBookmarkButton", 37, "Add bookmark", "bookmark-add", m_addBookmarkAction},
        {"deleteBookmarkButton", 70, "Delete bookmark", "bookmark-delete", nullptr,
         &m_deleteBookmarkButton},
        {"findButton", 103, "Search", "search", m_findAction},
        {"searchAgainButton", 136, "Search again", "search-again", m_searchAgainAction},
        {"copyButton", 169, "Copy to clipboard", "copy", m_copyAction},
        {"printButton", 202, "Print", "print", m_printAction},
        {"fontButton", 235, "Font", "font", m_fontAction},
        {"colorsButton", 268, "Colors", "colors", nullptr, &m_colorsButton},
        {"helpButton", 301, "Help", "help", m_helpAction},
    };
    for (const Button& b : buttons) {
        QToolButton* button =
            m_toolbar->addButton(QLatin1String(b.name), b.x, QLatin1String(b.tooltip),
                                 QStringLiteral(":/toolbar/%1.svg").arg(QLatin1String(b.picture)));
        if (b.action)
            connect(button, &QToolButton::clicked, b.action, &QAction::trigger);
        if (b.kept)
            *b.kept = button;
    }
    const auto opensPopup = [this](QToolButton* button, const std::function<void()>& command) {
        connect(button, &QToolButton::clicked, this,
                [this, command] { dispatchCommand(*m_gate, command); });
    };
    opensPopup(m_booksButton, [this] { showBooksPopup(popupRequestFrom(m_booksButton)); });
    opensPopup(m_deleteBookmarkButton, [this] {
        showDeleteList(DeleteOrigin::Toolbar, popupRequestFrom(m_deleteBookmarkButton));
    });
    opensPopup(m_colorsButton, [this] { showColorsMenu(popupRequestFrom(m_colorsButton)); });

    // The Books button carries a popup menu that never gets an entry.
    m_booksButton->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_booksButton, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { m_booksButtonMenu->popup(m_booksButton->mapToGlobal(at)); });
}
