#pragma once

#include <QAccessibleWidget>

class LinkLabel;

// A link label as assistive technology sees it: a link named by its address, with the press
// action that opens it.
class LinkLabelAccessible : public QAccessibleWidget {
public:
    explicit LinkLabelAccessible(LinkLabel* label);

    // The accessibility factory of the link label, installed at start-up before any label exists:
    // Qt keeps the first interface it makes for a widget, which may be while the widget is made.
    static QAccessibleInterface* create(const QString& className, QObject* object);

    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
};
