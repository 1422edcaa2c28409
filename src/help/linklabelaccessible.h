#pragma once

#include <QAccessibleWidget>

class LinkLabel;

// A link label as assistive technology sees it: a link named by its address, with the press
// action that opens it.
class LinkLabelAccessible : public QAccessibleWidget {
public:
    explicit LinkLabelAccessible(LinkLabel* label);

    // Makes Qt create this interface for every link label; safe to call more than once.
    static void install();

    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
};
