#pragma once

#include <QSplitter>

// The two panes of the main window: the contents tree on the left, the text on the right.
// position() is the width of the left pane in pixels; it holds when the window is resized. The bar
// between them is named "Contents width" for assistive technology.
class PaneSplitter : public QSplitter {
    Q_OBJECT
public:
    explicit PaneSplitter(QWidget* parent = nullptr);

    int position() const { return m_position; }
    void setPosition(int position);

    void setColor(const QColor& color);

protected:
    void resizeEvent(QResizeEvent* event) override;
    QSplitterHandle* createHandle() override;

private:
    void applyPosition();

    int m_position = 132;
};
