#pragma once

#include "data/Database.h"
#include "data/RowVersion.h"

#include <QByteArray>
#include <QString>

// One t_FJrec row as the attachment windows edit it; the file's content is
// read from the file at `filePos` when the row is written.
struct Attachment
{
    qint64 id = 0;
    int cltID = -1;
    QString filePos;  // F_filePos
    QString fileName; // F_fileName
    QString fileExt;  // F_fileExt, with its dot
    QString memo1;    // kept as typed
    QString empName;  // F_empName
    QString editDate; // F_editDate as the window gives it
};

// The statements of the attachment windows and the stored copies of the
// files. They run inside the caller's transaction; every value is bound.
// Lists never carry the content (F_fileOLE): it is read by F_ID when a file
// is opened.
namespace AttachmentStore {

// Every column of t_FJrec but the content, joined by commas; each prefixed
// with `alias` and a dot when one is given.
QString listColumns(const QString& alias = QString());

// The whole content of the file at `path`; false with the reason when it
// cannot be read (a folder, no read permission ...).
bool readFile(const QString& path, QByteArray* content, QString* error = nullptr);

// Adds the row. When something exists at `filePos` its whole content is
// stored with it, and a file that cannot be read fails the insert; when
// nothing exists there the row is stored without content. The new F_ID goes
// into `attachment->id`.
bool insert(Database& db, Attachment* attachment, QString* error = nullptr);
// Rewrites the descriptive columns of the row F_ID = attachment.id; the
// content stays. `listVariant` also writes F_cltID and F_editDate (the list
// screen's window, where another contract may have been picked).
RowVersion::Result update(Database& db, const Attachment& attachment, int version,
                          bool listVariant);
// Replaces the stored content by that of the file now at `path`; a missing
// or unreadable file fails (the stored content is never dropped for it).
bool updateContent(Database& db, qint64 id, const QString& path, QString* error = nullptr);

// The stored content of the row; `hasContent` false when the row stores
// none (or there is no such row).
bool content(Database& db, qint64 id, QByteArray* content, bool* hasContent,
             QString* error = nullptr);

// The folder that holds this user's extracted copies: a subfolder of the
// system's temporary folder, readable by the user alone.
QString copyRoot();
// Where the copy of row `id` goes: a folder per row, the file named by the
// last component of `fileName` (trimmed), so no stored name reaches outside
// that folder. Empty when `id` is not a stored row's.
QString copyPath(qint64 id, const QString& fileName);

enum class Extract
{
    Written,   // the copy now holds the stored content
    NoContent, // the row stores no content: nothing was written
    Failed
};
// Writes the stored content of row `id` to copyPath(id, fileName), afresh
// each time (under a temporary name, then renamed into place).
Extract extractCopy(Database& db, qint64 id, const QString& fileName, QString* path,
                    QString* error = nullptr);

} // namespace AttachmentStore
