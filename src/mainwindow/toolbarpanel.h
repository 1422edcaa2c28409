#pragma once

#include <QFrame>
#include <QPointer>

class QToolButton;

// The toolbar under the menu bar: a bright azure strip with a groove along its top edge and flat
// picture buttons at fixed places. The buttons stay out of the Tab chain and never take the focus
// from a click; the keyboard reaches them through takeKeyboardFocus, then moves between them with
// the arrow keys, presses one with Enter or Space, and goes back with Esc or Tab.
class ToolbarPanel : public QFrame {
    Q_OBJECT
public:
    explicit ToolbarPanel(QWidget* parent = nullptr);

    // The button is named for assistive technology by its tooltip, and tells a mouse click from
    // other presses (popupRequestFrom).
    QToolButton* addButton(const QString& name, int x, const QString& tooltip,
                           const QString& picture);

    // Gives the focus to the first button that can be pressed, remembering where it came from.
    void takeKeyboardFocus();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QToolButton*> pressableButtons() const;
    void moveFocus(QToolButton* from, int step);
    void giveFocusBack();

    QPointer<QWidget> m_focusBefore;
};
