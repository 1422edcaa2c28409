// The controls of the main window and where they sit.
#include "ui/panesplitter.h"
#include "ui/colorref.h"
#include "textview/textview.h"
#include "tform1.h"
#include "toolbarpanel.h"

#include <QHeaderView>
#include <QMenu>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr std::uint32_t kSkyBlue = 16753994;
constexpr std::uint32_t kDarkBlue = 10768896;
constexpr int kStatusBarHeight = 19;

// A child widget does not paint its own palette background by default, so the colour would not
// show without autoFillBackground. The palette is copied, changed and set back, which keeps its
// other roles.
void fill(QWidget* widget, QPalette::ColorRole role, std::uint32_t ref) {
    QPalette colored = widget->palette();
    colored.setColor(role, colorFromRef(ref));
    widget->setPalette(colored);
    widget->setAutoFillBackground(true);
}

// The status bar never shows text: a dark blue pane in a sky blue bar.
QFrame* createStatusBar(QWidget* parent) {
    auto* bar = new QFrame(parent);
    bar->setObjectName(QStringLiteral("RzStatusBar1"));
    bar->setFixedHeight(kStatusBarHeight);
    fill(bar, QPalette::Window, kSkyBlue);
    auto* pane = new QFrame(bar);
    pane->setObjectName(QStringLiteral("pane"));
    fill(pane, QPalette::Window, kDarkBlue);
    auto* layout = new QVBoxLayout(bar);
    // The style's default margins would take a good part of the bar's 19 pixels; at zero the pane
    // gets the full height and width.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pane);
    return bar;
}

QTreeWidget* createContentsTree(QWidget* parent) {
    auto* tree = new QTreeWidget(parent);
    tree->setObjectName(QStringLiteral("contents"));
    tree->header()->hide();
    // Top-level items get no expand arrow, so they start at the left edge; deeper levels are set
    // in by 19 pixels each.
    tree->setRootIsDecorated(false);
    tree->setIndentation(19);
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree->setFrameShape(QFrame::NoFrame);
    // The form's small sans serif font; the platform's own sans serif family stands in for
    // "MS Sans Serif", which this platform lacks.
    QFont formFont = tree->font();
    // A size in pixels, unlike one in points, does not change with the screen's resolution
    // setting.
    formFont.setPixelSize(11);
    tree->setFont(formFont);
    // The selection stays visible while the tree has no focus.
    QPalette colors = tree->palette();
    colors.setColor(QPalette::Base, colorFromRef(kSkyBlue));
    // Copies the active selection colours into the inactive group, which Qt uses while the window
    // is not the active one; many styles make that group paler.
    for (const auto role : {QPalette::Highlight, QPalette::HighlightedText})
        colors.setColor(QPalette::Inactive, role, colors.color(QPalette::Active, role));
    tree->setPalette(colors);
    return tree;
}

} // namespace

// Needs Popupbmk from createPopupMenus. Inside, each container is made before what goes into it:
// tbar before createToolbar, which adds buttons to it, and the splitter before its two panes.
void TForm1::createLayout() {
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    tbar = new ToolbarPanel(central);
    tbar->setObjectName(QStringLiteral("tbar"));
    createToolbar();

    splitter = new PaneSplitter(central);
    splitter->setObjectName(QStringLiteral("splitter"));
    splitter->setColor(colorFromRef(kSkyBlue));
    contents = createContentsTree(splitter);
    Memo = new TextView(splitter);
    Memo->setObjectName(QStringLiteral("Memo"));
    Memo->setContextMenu(Popupbmk);
    splitter->addWidget(contents);
    splitter->addWidget(Memo);
    // Index 1 is Memo, the second pane added, so the text takes the extra width when the window
    // grows. Swapping the two addWidget calls would give it to the contents tree instead.
    splitter->setStretchFactor(1, 1);

    RzStatusBar1 = createStatusBar(central);

    column->addWidget(tbar);
    // Stretch 1 against 0 for its neighbours gives the splitter all spare height; the toolbar and
    // the status bar keep their own.
    column->addWidget(splitter, 1);
    column->addWidget(RzStatusBar1);
    // The window takes ownership of the central widget, and with it of the controls parented below
    // it.
    setCentralWidget(central);

    timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("timer"));
    // Two seconds, in milliseconds. The timer is only set up here; FormActivate starts it, and
    // timerTimer ends it after one timeout.
    timer->setInterval(2000);
    connect(timer, &QTimer::timeout, this, [this] { runHandlerOf(&TForm1::timerTimer); });
}

void TForm1::createToolbar() {
    // One row of the table below. The texts are plain literals that become Qt strings when the
    // button is made, and a null handler leaves the button unconnected.
    struct Button {
        const char* name;
        int x;
        const char* tooltip;
        const char* picture;
        void (TForm1::*handler)();
    };
    // The left edges step by 33 pixels from 4, so the tenth button stands at 4 + 9 * 33 = 301. Row
    // order matters too: the code after the loop takes the first row as the Books button.
    const Button buttons[] = {
        {"BtnBlankButton3", 4, "Books", "books", &TForm1::BtnBlankButton3Click},
        {"btbmkplus", 37, "Add bookmark", "bookmark-add", nullptr},
        {"btbmkminus", 70, "Delete bookmark", "bookmark-delete", nullptr},
        {"BtnBlankButton1", 103, "Search", "search", nullptr},
        {"BtnBlankButton2", 136, "Search again", "search-again", nullptr},
        {"BtnBlankButton6", 169, "Copy to clipboard", "copy", nullptr},
        {"BtnPrint", 202, "Print", "print", nullptr},
        {"BtnFont", 235, "Font", "font", nullptr},
        {"btcolors", 268, "Colors", "colors", nullptr},
        {"BtnBlankButton5", 301, "Help", "help", nullptr},
    };
    QList<QToolButton*> added;
    // The picture name becomes a resource path, "books" giving ":/toolbar/books.png", so a new row
    // needs a picture of that name among the resources.
    for (const Button& b : buttons)
        added.append(addToolButton(QLatin1String(b.name), b.x, QLatin1String(b.tooltip),
                                   QStringLiteral(":/toolbar/%1.png").arg(QLatin1String(b.picture)),
                                   b.handler));

    // The Books button carries a popup menu that never gets an entry.
    QToolButton* books = added.first();
    // With this policy a right click emits customContextMenuRequested instead of going to the
    // button's default handling; the left click still runs the row's handler.
    books->setContextMenuPolicy(Qt::CustomContextMenu);
    // The signal gives the point in the button's own coordinates, while popup() expects screen
    // coordinates.
    connect(books, &QWidget::customContextMenuRequested, this,
            [this, books](const QPoint& at) { popupkirjatmain->popup(books->mapToGlobal(at)); });
}
