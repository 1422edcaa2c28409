#pragma once

#include "print/printoptions.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QGroupBox;
class QHBoxLayout;

// The dialog "Print": what to print, the print options, the left margin entry and the printer
// setup. It starts from the options of the last confirmed print. The left margin entry starts
// empty and is not used: the text view's own left indent governs the printout.
class PrintDialog : public QDialog {
    Q_OBJECT
public:
    // `setUpPrinter` opens the system's printer setup over this dialog.
    PrintDialog(PrintOptions options, bool hasSelection, std::function<void(QWidget*)> setUpPrinter,
                QWidget* parent = nullptr);

    PrintOptions options() const;

private:
    QGroupBox* fileGroup(bool hasSelection);
    QGroupBox* optionsGroup(PrintOptions options);
    QHBoxLayout* marginRow(QWidget* group);
    QHBoxLayout* buttonRow(std::function<void(QWidget*)> setUpPrinter);
    QCheckBox* optionBox(const QString& caption, PrintOption option, bool checked);

    QList<std::pair<QCheckBox*, PrintOption>> m_optionBoxes;
};
