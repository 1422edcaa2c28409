// The menu bar, the popup menus and the toolbar buttons, each wired to its handler.
#include "ui/menustyle.h"
#include "ui/errorreport.h"
#include "tform1.h"
#include "toolbarpanel.h"

#include <QMenuBar>
#include <QToolButton>

namespace {

// Menu entries and toolbar buttons draw on the same resource folder: the Copy entry's
// ":/toolbar/copy.png" is also the Copy button's picture.
const QString kPictures = QStringLiteral(":/toolbar/");

QAction* addSeparator(QMenu* menu, const QString& name) {
    QAction* separator = menu->addSeparator();
    separator->setObjectName(name);
    return separator;
}

// The menu and the action that stands for it in the bar get the same object name, so a lookup by
// name has to say which of the two types it wants.
QMenu* addMenu(QMenuBar* bar, const QString& name, const QString& caption) {
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(name);
    applyMenuColors(menu);
    menu->menuAction()->setObjectName(name);
    return menu;
}

// Checkable has to come first: setChecked has no effect on an action that cannot be checked. From
// then on Qt flips the mark itself at each click.
QAction* addCheckedEntry(QMenu* menu, const QString& name, const QString& caption) {
    QAction* entry = menu->addAction(caption);
    entry->setObjectName(name);
    entry->setCheckable(true);
    entry->setChecked(true);
    return entry;
}

// The owner only deletes the menu and does not show it anywhere; a popup appears when it is opened
// at a point, as openBooksPopup does, or as a control's context menu.
QMenu* createPopup(QWidget* owner, const QString& name) {
    auto* menu = new QMenu(owner);
    menu->setObjectName(name);
    applyMenuColors(menu);
    menu->setToolTipsVisible(false);
    return menu;
}

} // namespace

// Binds a handler without arguments to this window and passes it to runHandler, so menu entries,
// buttons, the timer and activation share one route. BookItemClick takes an argument and therefore
// calls runHandler with its own lambda.
void TForm1::runHandlerOf(void (TForm1::*handler)()) {
    runHandler([this, handler] { (this->*handler)(); });
}

// The returned action lets the caller chain an icon or a shortcut. A null handler makes no
// connection, but the entry still shows and stays enabled.
QAction* TForm1::addEntry(QMenu* menu, const QString& name, const QString& caption,
                          void (TForm1::*handler)()) {
    QAction* entry = menu->addAction(caption);
    entry->setObjectName(name);
    if (handler)
        connect(entry, &QAction::triggered, this, [this, handler] { runHandlerOf(handler); });
    return entry;
}

QToolButton* TForm1::addToolButton(const QString& name, int x, const QString& tooltip,
                                   const QString& picture, void (TForm1::*handler)()) {
    // The toolbar makes and places the button, so tbar must exist by now; createLayout sees to
    // that before it calls createToolbar.
    QToolButton* button = tbar->addButton(name, x, tooltip, picture);
    if (handler)
        connect(button, &QToolButton::clicked, this, [this, handler] { runHandlerOf(handler); });
    return button;
}

// Runs before createLayout, which gives Popupbmk to the text view, and before FormCreate, which
// adds the books to popupkirjat.
void TForm1::createPopupMenus() {
    Popupbmk = createPopup(this, QStringLiteral("Popupbmk"));
    addEntry(Popupbmk, QStringLiteral("MenuItem16"), QStringLiteral("&Copy"), nullptr)
        ->setIcon(QIcon(kPictures + QStringLiteral("copy.png")));
    addSeparator(Popupbmk, QStringLiteral("N1"));
    addEntry(Popupbmk, QStringLiteral("MenuItem17"), QStringLiteral("&Add  bookmark"), nullptr);
    addEntry(Popupbmk, QStringLiteral("MenuItem18"), QStringLiteral("&Delete  bookmark"), nullptr);
    // Qt by default hides a separator that has nothing after it, so this line appears only once an
    // entry follows.
    addSeparator(Popupbmk, QStringLiteral("MenuItem19"));

    // Empty until buildBookEntries fills it with the captions it also puts into MenuItem1.
    popupkirjat = createPopup(this, QStringLiteral("popupkirjat"));
    popupbmkd = createPopup(this, QStringLiteral("popupbmkd"));
    popupcol = createPopup(this, QStringLiteral("popupcol"));
    addEntry(popupcol, QStringLiteral("Contents1"), QStringLiteral("&Contents"), nullptr);
    addEntry(popupcol, QStringLiteral("Text"), QStringLiteral("&Text"), nullptr);
    popupkirjatmain = createPopup(this, QStringLiteral("popupkirjatmain"));
}

void TForm1::createMenus() {
    // The first call to menuBar() creates the bar, and the window owns it.
    mainmenu = menuBar();
    mainmenu->setObjectName(QStringLiteral("mainmenu"));
    // Keeps the bar inside the window on platforms that would move it to a shared system bar,
    // where the colours set next would not apply.
    mainmenu->setNativeMenuBar(false);
    applyMenuColors(mainmenu);

    QMenu* file = addMenu(mainmenu, QStringLiteral("MenuItem3"), QStringLiteral("&FILE"));
    addEntry(file, QStringLiteral("MenuItem14"), QStringLiteral("&Print.."), nullptr);
    addSeparator(file, QStringLiteral("MenuItem15"));
    // The mnemonic is x, as in "E&xit"; the letter after each "&" is underlined and picks the
    // entry from the keyboard.
    addEntry(file, QStringLiteral("MenuItem4"), QStringLiteral("E&xit"), &TForm1::MenuItem4Click)
        ->setIcon(QIcon(kPictures + QStringLiteral("exit.png")));

    QMenu* search = addMenu(mainmenu, QStringLiteral("MenuItem5"), QStringLiteral("&SEARCH"));
    // Held in a variable because it gets both an icon and a shortcut, and setIcon returns nothing
    // to chain on.
    QAction* find =
        addEntry(search, QStringLiteral("MenuItem6"), QStringLiteral("&Find..."), nullptr);
    find->setIcon(QIcon(kPictures + QStringLiteral("search.png")));
    find->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    addEntry(search, QStringLiteral("MenuItem7"), QStringLiteral("&Search again"), nullptr)
        ->setShortcut(QKeySequence(Qt::Key_F3));

    // Stays empty here and is kept as a member for buildBookEntries, so this function must run
    // before FormCreate.
    MenuItem1 = addMenu(mainmenu, QStringLiteral("MenuItem1"), QStringLiteral("&BOOKS"));

    // The mnemonic is M because BOOKS already has B. The seven menus use F, S, B, M, C, O and H;
    // two alike would make Alt with that letter only move between them.
    MenuItem2 = addMenu(mainmenu, QStringLiteral("MenuItem2"), QStringLiteral("BOOK&MARKS"));
    addEntry(MenuItem2, QStringLiteral("MenuItem20"), QStringLiteral("&Add  bookmark"), nullptr);
    addEntry(MenuItem2, QStringLiteral("MenuItem21"), QStringLiteral("&Delete  bookmark"), nullptr);
    addSeparator(MenuItem2, QStringLiteral("MenuItem22"));

    QMenu* copy = addMenu(mainmenu, QStringLiteral("MenuItem23"), QStringLiteral("&COPY"));
    // Ctrl+C belongs to this entry alone. Given to the Copy entry of Popupbmk as well, it would be
    // ambiguous within the window, and Qt would trigger neither.
    addEntry(copy, QStringLiteral("MenuItem24"), QStringLiteral("&Copy"), nullptr)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));

    // The six entries answer to F, E, C, A, S and H, which is why the two default entries have
    // their mark inside the word. A new entry needs a letter that is still free.
    MenuItem8 = addMenu(mainmenu, QStringLiteral("MenuItem8"), QStringLiteral("&OPTIONS"));
    addEntry(MenuItem8, QStringLiteral("MenuItem12"), QStringLiteral("&Font"), nullptr)
        ->setIcon(QIcon(kPictures + QStringLiteral("font.png")));
    addCheckedEntry(MenuItem8, QStringLiteral("menudeffont"), QStringLiteral("D&efault font"));
    addEntry(MenuItem8, QStringLiteral("MenuItem13"), QStringLiteral("&Colors"), nullptr)
        ->setIcon(QIcon(kPictures + QStringLiteral("colors.png")));
    addCheckedEntry(MenuItem8, QStringLiteral("menudefcol"), QStringLiteral("Def&ault colors"));
    addCheckedEntry(MenuItem8, QStringLiteral("menutbar"), QStringLiteral("&Show toolbar"));
    addCheckedEntry(MenuItem8, QStringLiteral("menucaret"), QStringLiteral("&Hide caret"));

    // Here H, A and M are taken. H can serve both the menu and its first entry, since the bar and
    // an open menu look up their letters separately.
    QMenu* help = addMenu(mainmenu, QStringLiteral("MenuItem9"), QStringLiteral("&HELP"));
    addEntry(help, QStringLiteral("MenuItem10"), QStringLiteral("&Help"), nullptr)
        ->setIcon(QIcon(kPictures + QStringLiteral("help.png")));
    addEntry(help, QStringLiteral("MenuItem11"), QStringLiteral("&About"), nullptr);
    addEntry(help, QStringLiteral("MenuItem25"), QStringLiteral("&More E-Readers"), nullptr);
}
