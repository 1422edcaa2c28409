#pragma once

#include <QFrame>

class QToolButton;

// The toolbar under the menu bar: a bright azure strip with a groove along its top edge and flat
// picture buttons at fixed places.
class ToolbarPanel : public QFrame {
    Q_OBJECT
public:
    explicit ToolbarPanel(QWidget* parent = nullptr);

    QToolButton* addButton(const QString& name, int x, const QString& tooltip,
                           const QString& picture);

protected:
    void paintEvent(QPaintEvent* event) override;
};
