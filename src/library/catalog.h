#pragma once

#include <QString>

// One book the reader knows: its archive in the books directory, its title, and the width of the
// contents pane while it is open.
struct CatalogRow {
    QString archiveName;
    QString title;
    int splitterPosition;
};

// The built-in catalog of the six books. Lookups compare the whole text, case-sensitively.
const CatalogRow* findBookByArchiveName(const QString& archiveName);
const CatalogRow* findBookByTitle(const QString& title);
