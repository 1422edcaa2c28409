#pragma once

#include "textmodel/sharedtext.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

// The lines of a contents file, and the title each node of the chapter tree shows.
struct Chapters {
    QStringList lines;
    QStringList titles;
};
using SharedChapters = std::shared_ptr<const Chapters>;

// Everything an opening reads before anything on screen changes.
struct LoadedBook {
    // The caption of the chosen entry.
    QString title;
    // The archive the book is read from: the catalog's for the title, or the open book's for an
    // entry the catalog does not know.
    QString archive;
    // The catalog's width of the contents pane; none for an entry the catalog does not know.
    std::optional<int> splitterPosition;
    SharedChapters chapters;
    // None when the archive's first member yielded no text: the text shown stays.
    SharedText text;
    // The member uses a compression method this reader does not know.
    bool unknownMethod = false;
};
