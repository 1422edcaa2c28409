#include "appearancefixture.h"

#include "support/testfiles.h"
#include "textview/textview.h"
#include "ui/colorref.h"
#include "ui/panesplitter.h"

#include <QFile>
#include <QFontInfo>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

constexpr std::uint32_t kSkyBlue = 16753994;

QAction* addMark(QMenu* menu, const QString& caption, const QString& name) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setCheckable(true);
    action->setChecked(true);
    return action;
}

} // namespace

AppearanceFixture::AppearanceFixture() {
    paths = ReaderPaths::portable(directory.path());

    auto* column = new QVBoxLayout(&window);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    toolbar = new QFrame(&window);
    toolbar->setObjectName(QStringLiteral("toolbar"));
    toolbar->setFixedHeight(37);
    colorsButton = new QToolButton(toolbar);
    colorsButton->setObjectName(QStringLiteral("colorsButton"));
    colorsButton->setGeometry(268, 2, 33, 33);

    splitter = new PaneSplitter(&window);
    splitter->setColor(colorFromRef(kSkyBlue));
    chapterTree = new QTreeView(splitter);
    chapterTree->setObjectName(QStringLiteral("chapterTree"));
    QPalette treeColors = chapterTree->palette();
    treeColors.setColor(QPalette::Base, colorFromRef(kSkyBlue));
    chapterTree->setPalette(treeColors);
    textView = new TextView(splitter);
    textView->setObjectName(QStringLiteral("textView"));
    splitter->addWidget(chapterTree);
    splitter->addWidget(textView);
    column->addWidget(toolbar);
    column->addWidget(splitter, 1);

    optionsMenu = new QMenu(&window);
    optionsMenu->addAction(QStringLiteral("&Font"));
    defaultFontAction =
        addMark(optionsMenu, QStringLiteral("D&efault font"), QStringLiteral("defaultFontAction"));
    optionsMenu->addAction(QStringLiteral("&Colors"));
    defaultColorsAction = addMark(optionsMenu, QStringLiteral("Def&ault colors"),
                                  QStringLiteral("defaultColorsAction"));
    showToolbarAction =
        addMark(optionsMenu, QStringLiteral("&Show toolbar"), QStringLiteral("showToolbarAction"));
    hideCaretAction =
        addMark(optionsMenu, QStringLiteral("&Hide caret"), QStringLiteral("hideCaretAction"));
    colorsMenu = new QMenu(&window);
    colorsMenu->setObjectName(QStringLiteral("colorsMenu"));
    colorsMenu->addAction(QStringLiteral("&Contents"));
    colorsMenu->addAction(QStringLiteral("&Text"));

    commands = new AppearanceCommands(paths, {.textView = textView,
                                              .chapterTree = chapterTree,
                                              .splitter = splitter,
                                              .toolbar = toolbar,
                                              .defaultFontAction = defaultFontAction,
                                              .defaultColorsAction = defaultColorsAction,
                                              .showToolbarAction = showToolbarAction,
                                              .hideCaretAction = hideCaretAction,
                                              .window = &window});

    window.setGeometry(100, 50, 696, 517);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
}

QString AppearanceFixture::settingsPath() const {
    return paths.settingsFile;
}

void AppearanceFixture::writeSettings(const QByteArray& bytes) const {
    writeTestFile(settingsPath(), bytes);
}

QByteArray AppearanceFixture::settingsBytes() const {
    return testFileBytes(settingsPath()).value_or("<no file>");
}

void AppearanceFixture::makeSettingsReadOnly() const {
    QVERIFY(QFile::setPermissions(settingsPath(), QFile::ReadOwner | QFile::ReadUser));
}

QString fontLook(const TextView& view) {
    const QFont font = view.textFont();
    QStringList parts{font.family(), QStringLiteral("%1 px").arg(QFontInfo(font).pixelSize()),
                      view.textColor().name()};
    if (font.bold())
        parts.append(QStringLiteral("bold"));
    if (font.italic())
        parts.append(QStringLiteral("italic"));
    if (font.underline())
        parts.append(QStringLiteral("underline"));
    if (font.strikeOut())
        parts.append(QStringLiteral("strikeout"));
    return parts.join(QStringLiteral(", "));
}

QColor contentsColorOf(const AppearanceFixture& fixture) {
    return fixture.chapterTree->palette().color(QPalette::Base);
}

QColor splitterColorOf(const AppearanceFixture& fixture) {
    return fixture.splitter->palette().color(QPalette::Window);
}
