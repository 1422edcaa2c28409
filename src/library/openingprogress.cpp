/*
 * Builds a fixed-size window around one label and a Cancel button, whose rejected signal ends the
 * dialog through reject(), the same exit Esc takes.
 */
#include "openingprogress.h"

#include "ui/centredonscreen.h"
#include "ui/fixeddialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

OpeningProgress::OpeningProgress(const QString& title, QWidget* parent)
    : QDialog(parent, kFixedDialogFlags) {
    setObjectName(QStringLiteral("openingProgress"));
    setWindowTitle(QStringLiteral("Opening"));
    setWindowModality(Qt::WindowModal);
    auto* text = new QLabel(QStringLiteral("Opening %1 ...").arg(title), this);
    // A title holding markup such as "<b>" shows as typed instead of being read as rich text.
    text->setTextFormat(Qt::PlainText);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancel"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* column = new QVBoxLayout(this);
    column->addWidget(text);
    column->addWidget(buttons, 0, Qt::AlignHCenter);
    // The size hint counts label and button only once both are in the layout, and centring needs
    // the final size.
    setFixedSize(sizeHint());
    centreOnScreen(*this);
}
