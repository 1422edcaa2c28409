#pragma once

#include <QDialog>

// The small window that an opening taking long shows: "Opening <title> ...", with a Cancel button
// that Esc presses too. It is modal over the main window and stands in the middle of the screen.
class OpeningProgress : public QDialog {
    Q_OBJECT
public:
    OpeningProgress(const QString& title, QWidget* parent);
};
