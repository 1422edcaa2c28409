/*
 * Holds a fixed table of books and finds a row by archive name or by title, both through one
 * search. A text that matches no row gives null, which callers must check before using the result.
 */
#include "catalog.h"

#include <QList>
#include <algorithm>

namespace {

const QList<CatalogRow>& catalog() {
    // Built at the first call and const from then on, so pointers to its rows stay valid until the
    // program exits.
    static const QList<CatalogRow> rows = {
        {QStringLiteral("lmoth.zip"), QStringLiteral("THE LANTERN MOTHS OF DUNMORRAN"), 166},
        {QStringLiteral("galva.zip"), QStringLiteral("LETTERS FROM GALVADOR"), 286},
        {QStringLiteral("cindr.zip"), QStringLiteral("CINDER YEARS"), 246},
        {QStringLiteral("orcsum.zip"), QStringLiteral("THE SUMMER AT ORCHARD GATE"), 129},
        {QStringLiteral("orcwin.zip"), QStringLiteral("ORCHARD GATE IN WINTER"), 302},
        {QStringLiteral("orcnig.zip"), QStringLiteral("ORCHARD GATE, NIGHTFALL"), 354},
    };
    return rows;
}

// The key is a pointer to the CatalogRow field to compare; the first matching row wins.
template <typename Key> const CatalogRow* findBook(const QString& value, Key key) {
    const auto& rows = catalog();
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [&](const CatalogRow& r) { return r.*key == value; });
    return row == rows.end() ? nullptr : &*row;
}

} // namespace

const CatalogRow* findBookByArchiveName(const QString& archiveName) {
    return findBook(archiveName, &CatalogRow::archiveName);
}

const CatalogRow* findBookByTitle(const QString& title) {
    return findBook(title, &CatalogRow::title);
}
