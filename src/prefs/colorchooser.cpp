/*
 * Runs a modal colour dialog between two swaps of Qt's shared custom colours: the chooser's set
 * goes in first, and the user's set comes back whether the dialog was accepted or cancelled.
 */
#include "colorchooser.h"

#include <QColorDialog>

namespace {

QList<QColor> customColors() {
    QList<QColor> colors;
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        colors.append(QColorDialog::customColor(i));
    return colors;
}

// Only changed colours are set: Qt saves its set when a dialog goes only if one was set.
void setCustomColors(const QList<QColor>& colors) {
    for (int i = 0; i < colors.size(); ++i) {
        if (QColorDialog::customColor(i) != colors[i])
            QColorDialog::setCustomColor(i, colors[i]);
    }
}

} // namespace

// Every slot starts white, one for each custom colour Qt has.
ColorChooser::ColorChooser()
    : m_customColors(QColorDialog::customCount(), Qt::white) {}

std::optional<QColor> ColorChooser::choose(const QColor& initial, QWidget* parent) {
    const QList<QColor> userColors = customColors();
    setCustomColors(m_customColors);
    QColorDialog dialog(initial, parent);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // The slots are read before the user's set overwrites them, or the colours just defined would
    // be lost.
    if (accepted)
        m_customColors = customColors();
    setCustomColors(userColors);
    if (!accepted)
        return std::nullopt;
    return dialog.selectedColor();
}
