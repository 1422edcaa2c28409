#pragma once

#include "systemdescription.h"

#include <QDialog>

class LinkLabel;
class QLabel;
class QPushButton;

// The about box: the program's icon and title, the maker's notice, the description, the e-mail
// and web links and an OK button, over a gradient from light blue to navy. It is shown modally
// and made for one showing.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    // The system description goes into the e-mail link, so that a message says where the reader
    // ran.
    AboutBox(const SystemDescription& system, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void addIconAndTitle();
    QLabel* addWrappedLabel(const QString& text, const QString& name, QPoint at);
    LinkLabel* addLinkRow(const QString& caption, const QString& address, const QString& name,
                          int top);
    void addOkButton(int top);

    QPushButton* m_okButton = nullptr;
};
