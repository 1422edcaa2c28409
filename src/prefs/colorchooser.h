#pragma once

#include <QColor>
#include <QList>
#include <optional>

class QWidget;

// The colour dialog (Qt's own, not a native one), opened on a colour; it returns the colour chosen
// with OK, or nothing on Cancel.
//
// Custom colours defined in a dialog closed with OK are offered again by the later dialogs of the
// same chooser and are never stored. Qt keeps one set of custom colours for all its dialogs, saves
// it in the user's Qt settings and keeps the colours of a cancelled dialog too; so each dialog gets
// the chooser's set, and the user's own set is given back before the dialog goes.
class ColorChooser {
public:
    ColorChooser();

    std::optional<QColor> choose(const QColor& initial, QWidget* parent);

private:
    QList<QColor> m_customColors;
};
