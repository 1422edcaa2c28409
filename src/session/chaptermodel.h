#pragma once

#include <QAbstractListModel>

class ReadingSession;

// The chapter titles of the open book, one row each, for the chapter tree. The titles are made
// when the book is loaded, so a contents file of a million lines costs the window one reset.
class ChapterModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit ChapterModel(const ReadingSession& session, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    const ReadingSession& m_session;
};
