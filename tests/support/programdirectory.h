#pragma once

#include "support/testfiles.h"
#include "support/zipwriter.h"

#include <QDir>
#include <QTemporaryDir>

// A temporary program directory with a books directory that tests fill with real files.
class ProgramDirectory {
public:
    ProgramDirectory() { QDir(m_dir.path()).mkdir(QStringLiteral("books")); }

    QString path() const { return m_dir.path(); }
    QString books() const { return m_dir.path() + QStringLiteral("/books/"); }

    void writeFile(const QString& name, const QByteArray& bytes) const {
        writeTestFile(books() + name, bytes);
    }
    // The content of a file of the books directory; nothing when there is no such file.
    std::optional<QByteArray> readFile(const QString& name) const {
        return testFileBytes(books() + name);
    }
    // A book's archive with its contents file beside it.
    void writeBook(const QString& archive, const QByteArray& text,
                   const QByteArray& contents = "START&0\r\n") const {
        writeZip(books() + archive, {{"book.txt", text}});
        writeFile(archive.left(archive.indexOf(QLatin1Char('.')) + 1) + QStringLiteral("txt"),
                  contents);
    }

private:
    QTemporaryDir m_dir;
};
