#pragma once

#include <QByteArray>
#include <QString>

// A book archive whose one member is `repeats` copies of a block of text, deflated so that a
// member of a gigabyte takes a few megabytes on disk and is written at once: opening it takes
// the reader a noticeable time.
void writeLongBook(const QString& path, const QByteArray& block, int repeats);
