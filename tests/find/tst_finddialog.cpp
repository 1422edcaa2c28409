/*
 * Drives a real FindDialog with key presses and compares its widgets, the options it writes and
 * the stored history with expected values. Widgets are found by object name and groups by title,
 * so a renamed one breaks these tests. The configuration directory is redirected before the first
 * dialog is built, and the history is emptied before each test row. Tests that run the dialog with
 * exec() first set up a callback that acts on the shown dialog; the others that send keys call
 * show() and wait for the window to become active.
 */
#include "find/finddialog.h"
#include "find/searchstore.h"
#include "finddialogdriver.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Searches by the common base class, so check boxes and radio buttons are both collected. The
// captions come in child order, which lets callers check the order of the choices too.
QStringList captionsIn(const QGroupBox* group) {
    QStringList captions;
    for (const QAbstractButton* button : group->findChildren<QAbstractButton*>())
        captions.append(button->text());
    return captions;
}

// Gives null when no group has the title. controls() compares the whole list of titles before it
// uses the result, and a failed QCOMPARE returns from the test there.
QGroupBox* groupTitled(const QDialog& dialog, const QString& title) {
    for (QGroupBox* group : dialog.findChildren<QGroupBox*>())
        if (group->title() == title)
            return group;
    return nullptr;
}

} // namespace

// Qt Test runs the private slots in the order declared here. A slot whose name ends in _data
// supplies the rows for the slot without that ending.
class FindDialogTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void controls();
    void buttons();
    void focusStartsInTheTextBox();
    void filledFromOptions_data();
    void filledFromOptions();
    void writesOptions_data();
    void writesOptions();
    void escapeCancels();
    void historyRules_data();
    void historyRules();
    void enterOrLeavingMovesTheTextToTheTop();
    void historyStoredWhenCancelled();
    void leavingTheWindowIsNotLeavingTheBox_data();
    void leavingTheWindowIsNotLeavingTheBox();

private:
    // Lives as long as the test object, so the directory outlasts the tests and is removed with
    // it.
    QTemporaryDir m_storeDirectory;
};

// Must run before the store is first used. If the directory is invalid, the check fails and Qt
// Test runs none of the test functions, so they do not touch the user's own configuration.
void FindDialogTest::initTestCase() {
    QVERIFY(m_storeDirectory.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_storeDirectory.path()));
}

// Runs before each data row as well as each plain test, so texts entered in one do not show up in
// the next.
void FindDialogTest::init() {
    searchstore::saveHistory({});
}

void FindDialogTest::controls() {
    // The braces matter: with SearchOptions() in their place, this line would declare a function
    // instead of a dialog.
    const FindDialog dialog(SearchOptions{});
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Find Text"));
    const auto* tabs = dialog.findChild<QTabWidget*>();
    QVERIFY(tabs);
    QCOMPARE(tabs->count(), 1);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Find"));

    auto* box = dialog.findChild<QComboBox*>(QStringLiteral("textToFind"));
    QVERIFY(box && box->isEditable());
    const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first()->text(), QStringLiteral("&Text to find:"));
    // The buddy is the widget that gets the focus when the label's access key, Alt+T, is pressed.
    QCOMPARE(labels.first()->buddy(), box);

    QStringList titles;
    for (const QGroupBox* group : dialog.findChildren<QGroupBox*>())
        titles.append(group->title());
    // Compares the whole list, so an extra group, a missing one or a changed order fails.
    QCOMPARE(titles, (QStringList{"Options", "Direction", "Scope", "Origin"}));
    QCOMPARE(captionsIn(groupTitled(dialog, "Options")),
             (QStringList{"&Case sensitive", "&Whole words only", "Regular e&xpressions"}));
    QCOMPARE(captionsIn(groupTitled(dialog, "Direction")), (QStringList{"Forwar&d", "&Backward"}));
    QCOMPARE(captionsIn(groupTitled(dialog, "Scope")), (QStringList{"&Global", "&Selected text"}));
    QCOMPARE(captionsIn(groupTitled(dialog, "Origin")),
             (QStringList{"&From cursor", "&Entire scope"}));
    // captionsIn() accepts any kind of button, so the kinds are checked separately here.
    QCOMPARE(groupTitled(dialog, "Options")->findChildren<QCheckBox*>().size(), 3);
    for (const char* title : {"Direction", "Scope", "Origin"})
        QCOMPARE(groupTitled(dialog, title)->findChildren<QRadioButton*>().size(), 2);
    // A fixed border with only a close box.
    QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));
}

// OK (the default) and Cancel at the right end of the row, in that order; no Help button.
void FindDialogTest::buttons() {
    FindDialog dialog(SearchOptions{});
    dialog.show();
    // The positions compared below mean something only once the window is shown and laid out.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QList<QPushButton*> buttons = dialog.findChildren<QPushButton*>();
    // The exact count is what rules out a Help button.
    QCOMPARE(buttons.size(), 2);
    const auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("okButton"));
    const auto* cancel = dialog.findChild<QPushButton*>(QStringLiteral("cancelButton"));
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
    QVERIFY(ok->isDefault());
    // A widget's own position is relative to its parent. Mapping to the dialog gives both buttons
    // and the tab widget one coordinate system.
    const QPoint okAt = ok->mapTo(&dialog, QPoint());
    const QPoint cancelAt = cancel->mapTo(&dialog, QPoint());
    QVERIFY(okAt.x() < cancelAt.x());
    QCOMPARE(okAt.y(), cancelAt.y());
    const auto* tabs = dialog.findChild<QTabWidget*>();
    // Allows one pixel of difference: with the tabs at x 9 and 400 wide, the right edge of Cancel
    // must reach at least 408.
    QVERIFY(cancelAt.x() + cancel->width() >=
            tabs->mapTo(&dialog, QPoint()).x() + tabs->width() - 1);
}

void FindDialogTest::focusStartsInTheTextBox() {
    SearchOptions options;
    options.text = QStringLiteral("lantern");
    FindDialog dialog(options);
    dialog.show();
    // hasFocus() is true only in the active window, so being exposed is not enough here.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto* box = dialog.findChild<QComboBox*>(QStringLiteral("textToFind"));
    QVERIFY(box->hasFocus());
    // What is typed replaces the offered word.
    QTest::keyClicks(box, QStringLiteral("candle"));
    QCOMPARE(box->currentText(), QStringLiteral("candle"));
}

void FindDialogTest::filledFromOptions_data() {
    QTest::addColumn<bool>("second");
    QTest::newRow("first choices") << false;
    QTest::newRow("second choices") << true;
}

void FindDialogTest::filledFromOptions() {
    QFETCH(bool, second);
    SearchOptions options;
    // Whole words gets the opposite value of the other two boxes, so a dialog that turned them all
    // on or all off fails in both rows.
    options.text = QStringLiteral("stone");
    options.caseSensitive = second;
    options.wholeWordsOnly = !second;
    options.regularExpressions = second;
    options.direction = second ? SearchDirection::Backward : SearchDirection::Forward;
    options.scope = second ? SearchScope::SelectedText : SearchScope::Global;
    options.origin = second ? SearchOrigin::EntireScope : SearchOrigin::FromCursor;
    const FindDialog dialog(options);
    const auto checked = [&](const char* name) {
        return dialog.findChild<QAbstractButton*>(QString::fromLatin1(name))->isChecked();
    };
    QCOMPARE(dialog.findChild<QComboBox*>(QStringLiteral("textToFind"))->currentText(),
             QStringLiteral("stone"));
    QCOMPARE(checked("caseSensitive"), second);
    QCOMPARE(checked("wholeWordsOnly"), !second);
    QCOMPARE(checked("regularExpressions"), second);
    // Both buttons of a pair are checked, so a pair with neither or both set is caught.
    QCOMPARE(checked("forward"), !second);
    QCOMPARE(checked("backward"), second);
    QCOMPARE(checked("global"), !second);
    QCOMPARE(checked("selectedText"), second);
    QCOMPARE(checked("fromCursor"), !second);
    QCOMPARE(checked("entireScope"), second);
}

// The first row presses nothing and so pins what an untouched dialog writes for default options.
// In the second, F reaches "From cursor" because "Forward" has its access key on the d.
void FindDialogTest::writesOptions_data() {
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("written");
    QTest::newRow("as offered") << QList<int>{} << "--- forward global entire";
    QTest::newRow("every choice changed")
        << QList<int>{Qt::Key_C, Qt::Key_W, Qt::Key_X, Qt::Key_B, Qt::Key_S, Qt::Key_F}
        << "CWX backward selected cursor";
}

// Written: case, whole words and pattern (a letter when set, else "-"), then direction, scope
// and origin.
void FindDialogTest::writesOptions() {
    QFETCH(QList<int>, keys);
    QFETCH(QString, written);
    FindDialog dialog(SearchOptions{});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    for (const int key : keys)
        pressAccessKey(dialog, static_cast<Qt::Key>(key));
    SearchOptions options;
    // Set beforehand so that the last check can tell whether writeOptions() cleared it.
    options.firstSearch = true;
    dialog.writeOptions(options);
    // Folds six fields into one string, so a failure shows them together. After all six keys it
    // reads "CWX backward selected cursor".
    const QString described =
        QString(options.caseSensitive ? "C" : "-") + (options.wholeWordsOnly ? "W" : "-") +
        (options.regularExpressions ? "X" : "-") +
        (options.direction == SearchDirection::Backward ? " backward" : " forward") +
        (options.scope == SearchScope::SelectedText ? " selected" : " global") +
        (options.origin == SearchOrigin::FromCursor ? " cursor" : " entire");
    QCOMPARE(described, written);
    QVERIFY(options.firstSearch); // only the dialog's own fields are written
}

void FindDialogTest::escapeCancels() {
    FindDialog dialog(SearchOptions{});
    // exec() returns only when the dialog has closed, so the key press has to be arranged before
    // the call.
    const FindDialogAnswer answer(
        [](FindDialog& shown) { QTest::keyClick(&shown, Qt::Key_Escape); });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
}

void FindDialogTest::historyRules_data() {
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("history");
    QTest::newRow("new text on top") << QStringList{"b", "a"} << "c" << QStringList{"c", "b", "a"};
    // The stored "River" gives way to the new spelling "rIVER" instead of staying beside it, so
    // the list still has three entries.
    QTest::newRow("equal ignoring case moves up")
        << QStringList{"b", "River", "a"} << "rIVER" << QStringList{"rIVER", "b", "a"};
    QTest::newRow("empty text not added") << QStringList{"b", "a"} << "" << QStringList{"b", "a"};
    QStringList hundred;
    for (int i = 0; i < 100; ++i)
        hundred.append(QString::number(i));
    // A hundred stored entries and one new text must give 101, with the oldest still at the end.
    QTest::newRow("no length limit") << hundred << "z" << QStringList{"z"} + hundred;
}

void FindDialogTest::historyRules() {
    QFETCH(QStringList, stored);
    QFETCH(QString, typed);
    QFETCH(QStringList, history);
    searchstore::saveHistory(stored);
    FindDialog dialog(SearchOptions{});
    const FindDialogAnswer answer([&](FindDialog& shown) { typeAndConfirm(shown, typed); });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    // Reads the store and not the combo box, so saving is covered as well as reordering.
    QCOMPARE(searchstore::loadHistory(), history);
}

void FindDialogTest::enterOrLeavingMovesTheTextToTheTop() {
    QStringList many;
    for (int i = 0; i < 60; ++i)
        many.append(QStringLiteral("entry %1").arg(i));
    searchstore::saveHistory(many);
    FindDialog dialog(SearchOptions{});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto* box = dialog.findChild<QComboBox*>(QStringLiteral("textToFind"));
    QCOMPARE(box->count(), 60);

    QTest::keyClicks(box, QStringLiteral("entry 42"));
    QTest::keyClick(&dialog, Qt::Key_Tab); // leaves the box
    QCOMPARE(box->itemText(0), QStringLiteral("entry 42"));
    // Still 60: the known entry was moved to the top, not added a second time.
    QCOMPARE(box->count(), 60);

    box->setFocus();
    // Selects the text left from the first part, so that "harbour" replaces it and is not joined
    // to "entry 42".
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, QStringLiteral("harbour"));
    QTest::keyClick(box, Qt::Key_Return); // and confirms the dialog
    QCOMPARE(box->itemText(0), QStringLiteral("harbour"));
    QCOMPARE(box->count(), 61);
    // Keeps processing events until the dialog is accepted, so the store is read only after that.
    QTRY_COMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(searchstore::loadHistory().first(), QStringLiteral("harbour"));
}

// Tab takes the text into the history and Escape then rejects the dialog. The entry must stay
// stored all the same, and be the only one, as init() emptied the store.
void FindDialogTest::historyStoredWhenCancelled() {
    FindDialog dialog(SearchOptions{});
    const FindDialogAnswer answer([](FindDialog& shown) {
        auto* box = shown.findChild<QComboBox*>(QStringLiteral("textToFind"));
        QTest::keyClicks(box, QStringLiteral("lantern"));
        QTest::keyClick(box, Qt::Key_Tab);
        QTest::keyClick(&shown, Qt::Key_Escape);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(searchstore::loadHistory(), QStringList{QStringLiteral("lantern")});
}

void FindDialogTest::leavingTheWindowIsNotLeavingTheBox_data() {
    QTest::addColumn<bool>("dropDown");
    QTest::newRow("drop-down opened with Alt+Down") << true;
    QTest::newRow("another window activated") << false;
}

// Typed text enters the history when the focus moves on within the dialog, but not when a
// drop-down or another window takes the focus. So "lantern" must appear neither in the box's list
// nor in the store.
void FindDialogTest::leavingTheWindowIsNotLeavingTheBox() {
    QFETCH(bool, dropDown);
    searchstore::saveHistory({QStringLiteral("harbour")});
    QWidget otherWindow;
    // Records that the focus change really took place; without it the test would pass even if no
    // drop-down or window had appeared.
    bool left = false;
    QStringList entries;
    FindDialog dialog(SearchOptions{});
    // Only collects results; the checks follow exec(). A check failing in here would return from
    // the lambda alone, skip the final Escape and leave the dialog open.
    const FindDialogAnswer answer([&](FindDialog& shown) {
        auto* box = shown.findChild<QComboBox*>(QStringLiteral("textToFind"));
        QTest::keyClicks(box, QStringLiteral("lantern"));
        if (dropDown) {
            QTest::keyClick(box, Qt::Key_Down, Qt::AltModifier);
            left = QTest::qWaitFor([&] { return box->view()->isVisible(); });
            // Sent to the list, so it closes the drop-down only; the Escape further down cancels
            // the dialog.
            QTest::keyClick(box->view(), Qt::Key_Escape);
        } else {
            otherWindow.show();
            otherWindow.activateWindow();
            left = QTest::qWaitForWindowActive(&otherWindow);
            shown.activateWindow();
            // The wait comes first in the expression, so it runs even if the other window did not
            // become active, and the earlier failure is still kept.
            left = QTest::qWaitForWindowActive(&shown) && left;
        }
        // The entries are read while the dialog is still open, before Escape can have any effect
        // on them.
        for (int i = 0; i < box->count(); ++i)
            entries.append(box->itemText(i));
        QTest::keyClick(&shown, Qt::Key_Escape);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QVERIFY(left);
    QCOMPARE(entries, QStringList{QStringLiteral("harbour")});
    QCOMPARE(searchstore::loadHistory(), QStringList{QStringLiteral("harbour")});
}

QTEST_MAIN(FindDialogTest)
#include "tst_finddialog.moc"
