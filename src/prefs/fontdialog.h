#pragma once

#include "prefs/fonttext.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QFontComboBox;
class QLabel;

// The font dialog: face, size, bold, italic, underline, strikeout and a colour from a list.
//
// The dialog keeps a font of its own. Each time it shows, its fields take that font, and then
// opening() is emitted: whatever the receiver does to textFont() changes the font but not the
// fields. OK gives the font the face, size and styles of the fields, and the colour of the list
// only when the user chose one there; otherwise the font keeps the colour it had.
class FontDialog : public QDialog {
    Q_OBJECT
public:
    explicit FontDialog(QWidget* parent = nullptr);

    TextFont& textFont() { return m_font; }
    void setTextFont(const TextFont& font) { m_font = font; }
    // Whether the user chose an entry of the colour list since the dialog last showed.
    bool colorChosen() const { return m_colorChosen; }

    void done(int result) override;

Q_SIGNALS:
    void opening();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createFields();
    void loadFields();
    void selectColor(std::uint32_t color);
    void fieldsChanged();
    std::optional<int> chosenPoints() const;

    TextFont m_font;
    bool m_colorChosen = false;
    int m_pixelsPerInch;

    QFontComboBox* m_faceBox;
    QComboBox* m_sizeBox;
    QCheckBox* m_boldBox;
    QCheckBox* m_italicBox;
    QCheckBox* m_underlineBox;
    QCheckBox* m_strikeOutBox;
    QComboBox* m_colorBox;
    QLabel* m_sample;
    QDialogButtonBox* m_buttons;
};
