/*
 * Runs the Print command and checks the dialog around it, from the printer check that comes first
 * to the setup dialog opened out of it. Each test builds its own PrintTestCase, queues answers for
 * the expected dialogs on a DialogDriver and then calls print(). The answers run while print() is
 * under way, so they must be queued before it; they check the controls and accept or reject the
 * dialog, or go on to Setup. Afterwards the number of answered dialogs and the output file, there
 * or not, tell how far the run got.
 */
#include "printtestcase.h"
#include "support/messageboxrecorder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QTest>

namespace {

// The ampersands mark the shortcut letters and are part of the text the boxes are looked up by.
// checkedOptions() reports in this order, so an expected list has to follow it too. "&Print
// selected block" is left out because its state depends on the selection.
const QStringList kOptionCaptions = {
    QStringLiteral("Header/page &number"),  QStringLiteral("&Line numbers"),
    QStringLiteral("&Syntax print"),        QStringLiteral("Use &color"),
    QStringLiteral("Show print &progress"), QStringLiteral("&Wrap lines"),
};

// The captions of the checked option boxes.
QStringList checkedOptions(QDialog& dialog) {
    QStringList checked;
    for (const QString& caption : kOptionCaptions)
        if (checkBoxOf(dialog, caption)->isChecked())
            checked.append(caption);
    return checked;
}

// Sets all the listed boxes, so an option missing from captions is switched off: {"Use &color"}
// also clears the five others.
void setChecked(QDialog& dialog, const QStringList& captions) {
    for (const QString& caption : kOptionCaptions)
        checkBoxOf(dialog, caption)->setChecked(captions.contains(caption));
}

QLineEdit* leftMarginOf(QDialog& dialog) {
    return dialog.findChild<QLineEdit*>(QStringLiteral("leftMargin"));
}

} // namespace

// Qt Test runs the private slots in the order of their declaration. A slot whose name ends in
// _data fills the table for the slot named before the suffix, which then runs once per row and
// reads its values with QFETCH.
class PrintDialogTest : public QObject {
    Q_OBJECT
private slots:
    void printerCheckFailsBeforeDialog_data();
    void printerCheckFailsBeforeDialog();
    void dialogControls();
    void selectionBoxFollowsSelection_data();
    void selectionBoxFollowsSelection();
    void optionsKeptFromLastOk();
    void cancelPrintsNothing();
    void noBookShowsDialogAndPrintsNothing();
    void setupChoiceIsUsedForTheRun();
};

void PrintDialogTest::printerCheckFailsBeforeDialog_data() {
    QTest::addColumn<QString>("defaultName");
    QTest::addColumn<bool>("usable");
    QTest::addColumn<QString>("message");
    // The printers count as usable here, so the message can only come from the missing default
    // name. The next row turns this round: a name is set, but the printer cannot be used.
    QTest::newRow("no printer installed")
        << QString() << true << "There is no default printer currently selected.";
    QTest::newRow("printer cannot be opened")
        << "PDF printer" << false << "Printer selected is not valid.";
}

void PrintDialogTest::printerCheckFailsBeforeDialog() {
    QFETCH(QString, defaultName);
    QFETCH(bool, usable);
    QFETCH(QString, message);
    PrintTestCase test;
    test.load(numberedLines(3));
    test.printers->defaultName = defaultName;
    test.printers->usable = usable;
    DialogDriver driver;
    // Not expected to run. It is queued so that a dialog opened despite the failed check would be
    // accepted and counted, and answered() would no longer be 0.
    driver.answer(QStringLiteral("Print"), [](QDialog& dialog) { dialog.accept(); });
    MessageBoxRecorder recorder;
    test.print();
    // Comparing the whole list also proves that there was exactly one message box, which the
    // first() below relies on.
    QCOMPARE(recorder.texts(), QStringList{message});
    QCOMPARE(recorder.boxes().first().icon, QMessageBox::Critical);
    QCOMPARE(driver.answered(), 0);
    QVERIFY(!QFile::exists(test.outputPath()));
}

void PrintDialogTest::dialogControls() {
    PrintTestCase test;
    test.load(numberedLines(3));
    DialogDriver driver;
    driver.answer(QStringLiteral("Print"), [](QDialog& dialog) {
        QVERIFY(dialog.isModal());
        // findChildren() follows the object tree, so the indexes stand for the order of the groups
        // in the dialog's tree, not for their place on screen.
        const QList<QGroupBox*> groups = dialog.findChildren<QGroupBox*>();
        QCOMPARE(groups.size(), 2);
        QCOMPARE(groups[0]->title(), QStringLiteral("File To Print:"));
        QCOMPARE(groups[1]->title(), QStringLiteral("Options:"));
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("documentName"))->text(),
                 QStringLiteral("<Unknown>"));
        for (const QString& caption : kOptionCaptions)
            QVERIFY2(checkBoxOf(dialog, caption)->isEnabled(), qPrintable(caption));
        // The state before any OK: in a new test case only the progress option is on.
        QCOMPARE(checkedOptions(dialog), QStringList{QStringLiteral("Show print &progress")});
        QVERIFY(leftMarginOf(dialog)->text().isEmpty());
        // The buddy is what makes the shortcut of the label, Alt+M, move the focus to the margin
        // entry. Other labels exist, such as documentName, hence the search.
        const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
        QVERIFY(std::any_of(labels.begin(), labels.end(), [&](QLabel* label) {
            return label->text() == QStringLiteral("Left &margin:") &&
                   label->buddy() == leftMarginOf(dialog);
        }));

        // Setup, OK and Cancel in that order at the right end of the bottom row, OK the default.
        QStringList captions;
        // The object tree need not match the layout, so the buttons are sorted by their left edge
        // before the order of captions is compared.
        QList<QPushButton*> buttons = dialog.findChildren<QPushButton*>();
        std::sort(buttons.begin(), buttons.end(),
                  [](QPushButton* a, QPushButton* b) { return a->x() < b->x(); });
        for (QPushButton* button : buttons) {
            captions.append(button->text());
            QCOMPARE(button->y(), buttons.first()->y());
        }
        QCOMPARE(captions, (QStringList{"Se&tup...", "OK", "Cancel"}));
        QVERIFY(buttons[1]->isDefault());
        // Positions are relative to the parent widget, so these comparisons mean something only
        // while the buttons and the group boxes share one parent.
        QCOMPARE(buttons.last()->geometry().right(), groups[1]->geometry().right());
        QVERIFY(buttons.first()->x() > groups[1]->x());
        QVERIFY(buttons.first()->y() > groups[1]->geometry().bottom());
        dialog.reject();
    });
    test.print();
    QCOMPARE(driver.answered(), 1);
}

void PrintDialogTest::selectionBoxFollowsSelection_data() {
    QTest::addColumn<bool>("selected");
    QTest::newRow("with a selection") << true;
    QTest::newRow("without") << false;
}

void PrintDialogTest::selectionBoxFollowsSelection() {
    QFETCH(bool, selected);
    PrintTestCase test;
    test.load(numberedLines(3));
    // Positions are line and column, both from 0: this selects the first line and two characters
    // of the second.
    if (selected)
        test.view->setSelection({SelectionMode::Stream, {0, 0}, {1, 2}});
    DialogDriver driver;
    driver.answer(QStringLiteral("Print"), [&](QDialog& dialog) {
        QCheckBox* box = checkBoxOf(dialog, QStringLiteral("&Print selected block"));
        QCOMPARE(box->isEnabled(), selected);
        QCOMPARE(box->isChecked(), selected);
        // Title and document name are the same with and without a selection.
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Print"));
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("documentName"))->text(),
                 QStringLiteral("<Unknown>"));
        dialog.reject();
    });
    test.print();
    QCOMPARE(driver.answered(), 1);
}

// OK keeps the choices for the next dialog; Cancel changes nothing; the margin entry starts
// empty every time.
void PrintDialogTest::optionsKeptFromLastOk() {
    // No book is loaded: OK must store the options even when there is nothing to print.
    PrintTestCase test;
    // Listed in the order of kOptionCaptions, as checkedOptions() returns them. The progress
    // option is missing on purpose of the check: it starts checked, so its being off later shows
    // that cleared boxes are kept as well.
    const QStringList chosen = {QStringLiteral("Header/page &number"),
                                QStringLiteral("&Line numbers"), QStringLiteral("&Wrap lines")};
    DialogDriver driver;
    driver.answer(QStringLiteral("Print"), [&](QDialog& dialog) {
        setChecked(dialog, chosen);
        leftMarginOf(dialog)->setText(QStringLiteral("25"));
        dialog.accept();
    });
    driver.answer(QStringLiteral("Print"), [&](QDialog& dialog) {
        QCOMPARE(checkedOptions(dialog), chosen);
        QVERIFY(leftMarginOf(dialog)->text().isEmpty());
        // A change that Cancel has to drop; the third dialog must show the choices of the first
        // one again.
        setChecked(dialog, {QStringLiteral("Use &color")});
        dialog.reject();
    });
    driver.answer(QStringLiteral("Print"), [&](QDialog& dialog) {
        QCOMPARE(checkedOptions(dialog), chosen);
        dialog.reject();
    });
    for (int i = 0; i < 3; ++i)
        test.print();
    QCOMPARE(driver.answered(), 3);
}

void PrintDialogTest::cancelPrintsNothing() {
    PrintTestCase test;
    test.load(numberedLines(3));
    DialogDriver driver;
    driver.answer(QStringLiteral("Print"), [](QDialog& dialog) { dialog.reject(); });
    test.print();
    QCOMPARE(driver.answered(), 1);
    QVERIFY(!QFile::exists(test.outputPath()));
}

void PrintDialogTest::noBookShowsDialogAndPrintsNothing() {
    PrintTestCase test;
    DialogDriver driver;
    driver.answer(QStringLiteral("Print"), [](QDialog& dialog) { dialog.accept(); });
    MessageBoxRecorder recorder;
    test.print();
    QCOMPARE(driver.answered(), 1);
    QVERIFY(recorder.texts().isEmpty());
    QVERIFY(!QFile::exists(test.outputPath()));
}

// The setup dialog works on the current printer: a file chosen there receives this printout and
// the next one.
void PrintDialogTest::setupChoiceIsUsedForTheRun() {
    PrintTestCase test;
    test.load(numberedLines(3));
    const QString chosenPath = test.folder.filePath(QStringLiteral("chosen.pdf"));
    DialogDriver driver;
    // This answer leaves the Print dialog open and has Setup clicked. Once the setup dialog is
    // accepted, the Print dialog is answered again by the third entry, so a single print() counts
    // three answers.
    driver.answer(QStringLiteral("Print"),
                  [](QDialog& dialog) { clickButtonLater(dialog, QStringLiteral("Se&tup...")); });
    driver.answer(QStringLiteral("Print Setup"), [&](QDialog& dialog) {
        // The setup dialog is Qt's own, and the object names looked up below belong to its
        // widgets, not to the application's.
        QVERIFY(qobject_cast<QPrintDialog*>(&dialog));
        // The file output is the last entry, after whatever printers the machine offers.
        auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
        QVERIFY(printers);
        printers->setCurrentIndex(printers->count() - 1);
        auto* fileName = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
        QVERIFY(fileName);
        fileName->setText(chosenPath);
        dialog.accept();
    });
    driver.answer(QStringLiteral("Print"), [](QDialog& dialog) {
        checkBoxOf(dialog, QStringLiteral("Show print &progress"))->setChecked(false);
        dialog.accept();
    });
    test.print();
    QCOMPARE(driver.answered(), 3);
    QCOMPARE(pdfPageCount(chosenPath), 1);
    QVERIFY(!QFile::exists(test.outputPath()));

    // With the file gone, the page count at the end can only come from the second printout. That
    // run never opens Setup, so the path must have been kept.
    QVERIFY(QFile::remove(chosenPath));
    driver.answer(QStringLiteral("Print"), [](QDialog& dialog) { dialog.accept(); });
    test.print();
    QCOMPARE(pdfPageCount(chosenPath), 1);
}

QTEST_MAIN(PrintDialogTest)
#include "tst_printdialog.moc"
