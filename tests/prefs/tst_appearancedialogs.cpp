/*
 * Checks the font dialog and the colour chooser by running them modally and working their widgets
 * while they are open. Because exec() and choose() block, each test first queues an answer on a
 * DialogDriver for each dialog it expects. The answer runs while the dialog is open, notes what it
 * shows and closes it with OK or Cancel; the comparisons follow once the blocking call has
 * returned. The helpers at the top find widgets by object name, type or label, and the custom
 * colour test works on the colour store that QColorDialog shares across the process.
 */
#include "prefs/colorchooser.h"
#include "prefs/fontdialog.h"
#include "support/dialogdriver.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFontComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

namespace {

// The object names used by these helpers are a contract with FontDialog: findChild returns null
// for a name that no child carries, and the callers need a widget to work on.
QComboBox* faceBox(QDialog* dialog) {
    return dialog->findChild<QFontComboBox*>(QStringLiteral("faceBox"));
}
QComboBox* sizeBox(QDialog* dialog) {
    return dialog->findChild<QComboBox*>(QStringLiteral("sizeBox"));
}
QComboBox* colorBox(QDialog* dialog) {
    return dialog->findChild<QComboBox*>(QStringLiteral("colorBox"));
}
QCheckBox* checkBox(QDialog* dialog, const char* name) {
    return dialog->findChild<QCheckBox*>(QLatin1String(name));
}

// The fields as the user sees them: "Courier New, 10, Black", then the styles ticked.
QString fieldsOf(QDialog* dialog) {
    QStringList parts{faceBox(dialog)->currentText(), sizeBox(dialog)->currentText(),
                      colorBox(dialog)->currentText()};
    // The order of this list fixes the order of the styles in the expected strings. Each name
    // loses its last three letters, so a ticked "strikeOutBox" is reported as "strikeOut".
    for (const char* name : {"boldBox", "italicBox", "underlineBox", "strikeOutBox"}) {
        if (checkBox(dialog, name)->isChecked())
            parts.append(QLatin1String(name).chopped(3));
    }
    return parts.join(QStringLiteral(", "));
}

// Replaces the size through key events rather than by setting the text, so the field reacts as it
// does to a user. With an empty size just the deletion happens, which leaves the field blank.
void typeSize(QDialog* dialog, const QString& size) {
    QLineEdit* edit = sizeBox(dialog)->lineEdit();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, size);
}

// Chooses the entry of the colour list that is already current, through its popup.
void chooseShownColor(QDialog* dialog) {
    QComboBox* box = colorBox(dialog);
    box->showPopup();
    // Return on the popup activates the current entry. The index does not change, so a dialog that
    // listened for index changes alone would miss this choice; QComboBox reports an activation
    // even when the same entry is picked again.
    QTest::keyClick(box->view(), Qt::Key_Return);
}

bool okEnabled(QDialog* dialog) {
    return dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled();
}

// Finds the button by its full label, with the ampersand that marks its shortcut, so it depends on
// Qt's own untranslated dialog. The result is null when no button has that label.
QPushButton* addCustomColorButton(QColorDialog* dialog) {
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (button->text() == QStringLiteral("&Add to Custom Colors"))
            return button;
    }
    return nullptr;
}

void addCustomColor(QColorDialog* dialog, const QColor& color) {
    // The button stores whatever colour is current, so the colour has to be set before the click.
    dialog->setCurrentColor(color);
    addCustomColorButton(dialog)->click();
}

// The size is in pixels: at 96 dots per inch 13 pixels are 9.75 points, which the dialog shows as
// 10.
const TextFont kDesignFont{QStringLiteral("Courier New"), 13, 0};

} // namespace

// The font dialog and the colour dialog, driven as the user drives them.
class AppearanceDialogsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void fontDialogShowsItsFont_data();
    void fontDialogShowsItsFont();
    void fontDialogOkTakesTheFields();
    void fontDialogColorOnlyWhenChosen_data();
    void fontDialogColorOnlyWhenChosen();
    void fontDialogCancelKeepsTheFont();
    void fontDialogAnnouncesEveryOpening();
    void fontDialogNeedsFaceAndSize();
    void colorDialogOpensOnColor();
    void customColorsLastForTheRunOnly();
};

// Qt's dialogs keep their custom colours in the user's Qt settings: the tests use a store of
// their own.
void AppearanceDialogsTest::initTestCase() {
    // The switch to test paths has to come first, so that the removal below clears what an earlier
    // run left in the test store and does not reach the user's own settings.
    QStandardPaths::setTestModeEnabled(true);
    QSettings(QSettings::UserScope, QStringLiteral("QtProject")).remove(QStringLiteral("Qt"));
}

// Font sizes go in as pixels and are shown as whole points: 19 * 72 / 96 = 14.25 is shown as 14,
// and 11 pixels (8.25) as 8. Colours hold blue in the high byte and red in the low one, so
// 0x800000 is navy.
void AppearanceDialogsTest::fontDialogShowsItsFont_data() {
    QTest::addColumn<TextFont>("font");
    QTest::addColumn<QString>("fields");
    QTest::newRow("design font, a face this system lacks")
        << kDesignFont << "Courier New, 10, Black";
    QTest::newRow("every style")
        << TextFont{QStringLiteral("Liberation Serif"), 19, 0x800000, true, true, true, true}
        << "Liberation Serif, 14, Navy, bold, italic, underline, strikeOut";
    QTest::newRow("colour outside the list")
        << TextFont{QStringLiteral("Liberation Sans"), 16, 0x563412, false, true}
        << "Liberation Sans, 12, Custom, italic";
    // A value with the top bit set stands for a system colour rather than for red, green and blue
    // parts; the list shows it as "Custom", like a plain colour it has no name for.
    QTest::newRow("system colour")
        << TextFont{QStringLiteral("DejaVu Sans"), 11, 0x80000005} << "DejaVu Sans, 8, Custom";
}

void AppearanceDialogsTest::fontDialogShowsItsFont() {
    QFETCH(TextFont, font);
    QFETCH(QString, fields);
    FontDialog dialog;
    dialog.setTextFont(font);
    QString shown;
    DialogDriver driver;
    driver.answer<FontDialog>([&](FontDialog* open) {
        shown = fieldsOf(open);
        press(open, QDialogButtonBox::Cancel);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(shown, fields);
    // Showing the font and cancelling must leave it as it was, including a face the system lacks
    // and a colour that the list can show just as "Custom".
    QCOMPARE(dialog.textFont(), font);
}

void AppearanceDialogsTest::fontDialogOkTakesTheFields() {
    FontDialog dialog;
    dialog.setTextFont(kDesignFont);
    DialogDriver driver;
    driver.answer<FontDialog>([](FontDialog* open) {
        faceBox(open)->setEditText(QStringLiteral("Liberation Serif"));
        typeSize(open, QStringLiteral("14"));
        QTest::mouseClick(checkBox(open, "boldBox"), Qt::LeftButton);
        QTest::mouseClick(checkBox(open, "strikeOutBox"), Qt::LeftButton);
        press(open, QDialogButtonBox::Ok);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    // The 14 points typed become 14 * 96 / 72 = 18.67, so 19 pixels. The colour stays 0 because
    // nothing was picked in the colour list.
    QCOMPARE(dialog.textFont(),
             (TextFont{QStringLiteral("Liberation Serif"), 19, 0, true, false, false, true}));
    QVERIFY(!dialog.colorChosen());
}

// The font's colour is navy when the dialog shows; as it opens, the font alone turns lime.
void AppearanceDialogsTest::fontDialogColorOnlyWhenChosen_data() {
    QTest::addColumn<QString>("choice");
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<uint>("color");
    // The u suffix matters: QTest checks that the type of each value matches its column, here
    // uint.
    QTest::newRow("no choice keeps the font's colour") << "" << false << 0x00FF00u;
    QTest::newRow("another colour") << "Red" << true << 0x0000FFu;
    // Choosing navy again has to count as a choice: it writes 0x800000 over the lime set at
    // opening, where the first row lets the lime through.
    QTest::newRow("the colour shown, chosen again") << "shown" << true << 0x800000u;
}

void AppearanceDialogsTest::fontDialogColorOnlyWhenChosen() {
    QFETCH(QString, choice);
    QFETCH(bool, chosen);
    QFETCH(uint, color);
    FontDialog dialog;
    dialog.setTextFont({QStringLiteral("Courier New"), 13, 0x800000});
    // Changes the font behind the fields' back. The result then tells whether OK wrote the colour
    // field: lime means it was left alone, navy or red means a choice was written.
    connect(&dialog, &FontDialog::opening, &dialog, [&] { dialog.textFont().color = 0x00FF00; });
    QString shownColor;
    DialogDriver driver;
    driver.answer<FontDialog>([&](FontDialog* open) {
        shownColor = colorBox(open)->currentText();
        if (choice == QStringLiteral("shown"))
            chooseShownColor(open);
        else if (!choice.isEmpty())
            QTest::keyClicks(colorBox(open), choice);
        press(open, QDialogButtonBox::Ok);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    // Navy rather than lime shows that the fields were filled before the opening signal was sent.
    QCOMPARE(shownColor, QStringLiteral("Navy"));
    QCOMPARE(dialog.colorChosen(), chosen);
    QCOMPARE(dialog.textFont().color, std::uint32_t(color));
}

// Changes the face, size, a style and the colour before cancelling, so a field written to the font
// too early would show up in the comparison.
void AppearanceDialogsTest::fontDialogCancelKeepsTheFont() {
    FontDialog dialog;
    dialog.setTextFont(kDesignFont);
    DialogDriver driver;
    driver.answer<FontDialog>([](FontDialog* open) {
        faceBox(open)->setEditText(QStringLiteral("Liberation Serif"));
        typeSize(open, QStringLiteral("20"));
        QTest::mouseClick(checkBox(open, "italicBox"), Qt::LeftButton);
        QTest::keyClicks(colorBox(open), QStringLiteral("Red"));
        press(open, QDialogButtonBox::Cancel);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(dialog.textFont(), kDesignFont);
}

// Each opening comes after the fields took the font; what it changes in the font stays out of
// the fields, and each showing starts the fields afresh.
void AppearanceDialogsTest::fontDialogAnnouncesEveryOpening() {
    FontDialog dialog;
    dialog.setTextFont(kDesignFont);
    QStringList fieldsAtOpening;
    // Runs on each exec(). The first time the fields already hold Courier New when the family is
    // changed, so Liberation Mono appears in them from the second showing on.
    connect(&dialog, &FontDialog::opening, &dialog, [&] {
        fieldsAtOpening.append(fieldsOf(&dialog));
        dialog.textFont().family = QStringLiteral("Liberation Mono");
    });
    QStringList fieldsShown;
    DialogDriver driver;
    // Both answers are queued before the first exec(), one for each showing. Each ticks bold and
    // cancels; a tick that outlived its showing would add "bold" to the second entry.
    for (int run = 0; run < 2; ++run) {
        driver.answer<FontDialog>([&](FontDialog* open) {
            fieldsShown.append(fieldsOf(open));
            QTest::mouseClick(checkBox(open, "boldBox"), Qt::LeftButton);
            press(open, QDialogButtonBox::Cancel);
        });
    }
    dialog.exec();
    dialog.exec();
    QCOMPARE(fieldsAtOpening,
             (QStringList{"Courier New, 10, Black", "Liberation Mono, 10, Black"}));
    // Equal lists mean that the change made during the opening signal did not reach the fields the
    // user sees.
    QCOMPARE(fieldsShown, fieldsAtOpening);
}

// Records the state of the OK button after each edit: true for the design font, false without a
// face, false for size 0, false without a size, and true again for 1638.
void AppearanceDialogsTest::fontDialogNeedsFaceAndSize() {
    FontDialog dialog;
    dialog.setTextFont(kDesignFont);
    QList<bool> enabled;
    DialogDriver driver;
    driver.answer<FontDialog>([&](FontDialog* open) {
        enabled.append(okEnabled(open));
        faceBox(open)->setEditText(QString());
        enabled.append(okEnabled(open));
        // The face is put back first, so that the size alone decides the checks that follow.
        faceBox(open)->setEditText(QStringLiteral("Liberation Sans"));
        typeSize(open, QStringLiteral("0"));
        enabled.append(okEnabled(open));
        typeSize(open, QString());
        enabled.append(okEnabled(open));
        typeSize(open, QStringLiteral("1638"));
        enabled.append(okEnabled(open));
        press(open, QDialogButtonBox::Cancel);
    });
    dialog.exec();
    QCOMPARE(enabled, (QList<bool>{true, false, false, false, true}));
}

void AppearanceDialogsTest::colorDialogOpensOnColor() {
    ColorChooser chooser;
    QColor shown;
    DialogDriver driver;
    driver.answer<QColorDialog>([&](QColorDialog* open) {
        shown = open->currentColor();
        open->setCurrentColor(QColor(0x12, 0x34, 0x56));
        press(open, QDialogButtonBox::Ok);
    });
    // Answers the second choose(). The dialog is left on red when it is cancelled, so the empty
    // result shows that the cancelled colour is dropped.
    driver.answer<QColorDialog>([](QColorDialog* open) {
        open->setCurrentColor(Qt::red);
        press(open, QDialogButtonBox::Cancel);
    });
    QCOMPARE(chooser.choose(QColor(74, 165, 255), nullptr), QColor(0x12, 0x34, 0x56));
    QCOMPARE(shown, QColor(74, 165, 255));
    QCOMPARE(chooser.choose(Qt::white, nullptr), std::nullopt);
}

// The user's own custom colours (blue in the first place) stay as they were in Qt's settings.
// The chooser starts without custom colours; those of a dialog closed with OK are offered by the
// later dialogs, those of a cancelled dialog are not.
void AppearanceDialogsTest::customColorsLastForTheRunOnly() {
    // Set before the chooser exists, to stand for a colour the user already had in place 0.
    QColorDialog::setCustomColor(0, Qt::blue);
    ColorChooser chooser;
    QList<QColor> offered;
    DialogDriver driver;
    driver.answer<QColorDialog>([&](QColorDialog* open) {
        offered.append(QColorDialog::customColor(0));
        addCustomColor(open, Qt::red);
        press(open, QDialogButtonBox::Ok);
    });
    driver.answer<QColorDialog>([&](QColorDialog* open) {
        offered.append(QColorDialog::customColor(0));
        addCustomColor(open, Qt::green);
        press(open, QDialogButtonBox::Cancel);
    });
    driver.answer<QColorDialog>([&](QColorDialog* open) {
        offered.append(QColorDialog::customColor(0));
        press(open, QDialogButtonBox::Cancel);
    });
    // Three dialogs in turn: the first finds place 0 white, adds red and is accepted; the second
    // finds red, adds green and is cancelled; the third must find red again.
    for (int run = 0; run < 3; ++run)
        chooser.choose(Qt::white, nullptr);

    // Without this count, a dialog that never opened would show up just as a shorter list of
    // colours.
    QCOMPARE(driver.answered(), 3);
    QCOMPARE(offered, (QList<QColor>{Qt::white, Qt::red, Qt::red}));
    QCOMPARE(QColorDialog::customColor(0), QColor(Qt::blue));
    const QSettings stored(QSettings::UserScope, QStringLiteral("QtProject"));
    // Checks the copy in the settings store as well as the one in memory. QColor::rgb() includes
    // the alpha byte, so the stored number must carry it too.
    QCOMPARE(stored.value(QStringLiteral("Qt/customColors/0")).toUInt(), QColor(Qt::blue).rgb());
}

// QTEST_MAIN creates the QApplication that widgets need. The moc output is included below because
// the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(AppearanceDialogsTest)
#include "tst_appearancedialogs.moc"
