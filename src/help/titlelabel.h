#pragma once

#include <QWidget>

// The title line of the about box: centred, bold italic Arial 16 pixels high, drawn over the
// background with a highlight two pixels down and right and a shadow one pixel down and right.
class TitleLabel : public QWidget {
    Q_OBJECT
public:
    TitleLabel(const QString& text, QWidget* parent);

    QString text() const { return m_text; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
};
