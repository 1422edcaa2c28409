/*
 * Serves the session's chapter titles as a flat list, reading them from the session on each call
 * and keeping no copy, so a model reset is all that chaptersChanged has to trigger.
 */
#include "chaptermodel.h"

#include "session/readingsession.h"

ChapterModel::ChapterModel(const ReadingSession& session, QObject* parent)
    : QAbstractListModel(parent)
    , m_session(session) {
    connect(&session, &ReadingSession::chaptersChanged, this, [this] {
        beginResetModel();
        endResetModel();
    });
}

int ChapterModel::rowCount(const QModelIndex& parent) const {
    // List rows have no children, hence 0 under a valid parent.
    return parent.isValid() ? 0 : static_cast<int>(m_session.chapters().titles.size());
}

QVariant ChapterModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() ||
        (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
        return {};
    return m_session.chapters().titles[index.row()];
}
