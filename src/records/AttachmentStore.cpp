/*
 * Reads attachment files, writes t_FJrec rows with the file's bytes bound as content, and extracts
 * stored content into a per-user temporary folder. insert and updateContent get their content
 * through contentValue, which reads with readFile. update rewrites only the descriptive columns
 * through RowVersion::run under a version condition. content reads the stored bytes by F_ID.
 * extractCopy combines copyPath, ownFolder and content, then writes the copy through QSaveFile.
 */
#include "records/AttachmentStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSqlQuery>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace AttachmentStore {

namespace {

// The error pointer is optional; with nullptr the message is dropped and only the return value
// reports the failure.
void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// The content to bind for the file at `path`: NULL when nothing is there.
bool contentValue(const QString& path, QVariant* value, QString* error)
{
    const QString trimmed = path.trimmed();
    // A blank path, or nothing at the path, is a success with a NULL value, so insert stores the
    // row without content.
    if (trimmed.isEmpty() || !QFileInfo::exists(trimmed)) {
        *value = QVariant();
        return true;
    }
    QByteArray bytes;
    // A folder or an unreadable file fails here, and the caller fails before any statement runs.
    if (!readFile(trimmed, &bytes, error))
        return false;
    // An empty file is stored as empty content, not as none.
    *value = bytes.isNull() ? QVariant(QByteArray("")) : QVariant(bytes);
    return true;
}

// /tmp is shared: the user's folder must be a real folder of this user.
bool ownFolder(const QString& folder, QString* error)
{
    QFileInfo info(folder);
    if (!info.exists()) {
        // mkpath also creates any missing parent folders.
        if (!QDir().mkpath(folder)) {
            setError(error, QStringLiteral("cannot create %1").arg(folder));
            return false;
        }
        // Owner-only permissions are set only when this call created the folder; an existing
        // folder keeps its permissions and is judged by the checks below.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // info cached the state from before the folder existed; without the refresh, isDir would
        // still be false.
        info.refresh();
    }
    // A symbolic link is rejected even when it points at a folder.
    if (info.isSymLink() || !info.isDir()) {
        setError(error, QStringLiteral("%1 is not a folder").arg(folder));
        return false;
    }
#ifdef Q_OS_UNIX
    // On Unix the folder must belong to the running user; on other systems no ownership check is
    // made.
    if (info.ownerId() != ::getuid()) {
        setError(error, QStringLiteral("%1 belongs to another user").arg(folder));
        return false;
    }
#endif
    return true;
}

} // namespace

QString listColumns(const QString& alias)
{
    // Built once; F_fileOLE is left out so that lists never fetch content.
    static const QStringList columns{
        QStringLiteral("F_ID"),      QStringLiteral("F_cltID"),    QStringLiteral("F_fileName"),
        QStringLiteral("F_filePos"), QStringLiteral("F_fileExt"),  QStringLiteral("F_memo1"),
        QStringLiteral("F_empName"), QStringLiteral("F_editDate"), QStringLiteral("F_rowver")};
    if (alias.isEmpty())
        return columns.join(QLatin1Char(','));
    QStringList out;
    // For example, alias "a" gives "a.F_ID,a.F_cltID,...,a.F_rowver".
    for (const QString& c : columns)
        out << alias + QLatin1Char('.') + c;
    return out.join(QLatin1Char(','));
}

bool readFile(const QString& path, QByteArray* content, QString* error)
{
    QFile file(path);
    // A folder is reported with its own message before any open is tried.
    if (QFileInfo(path).isDir()) {
        setError(error, QStringLiteral("%1: is a folder").arg(path));
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        setError(error, QStringLiteral("%1: %2").arg(path, file.errorString()));
        return false;
    }
    *content = file.readAll();
    // A read error shows up only through error(), so a partial read fails the whole call rather
    // than returning truncated bytes.
    if (file.error() != QFileDevice::NoError) {
        setError(error, QStringLiteral("%1: %2").arg(path, file.errorString()));
        return false;
    }
    return true;
}

bool insert(Database& db, Attachment* a, QString* error)
{
    QVariant fileOLE;
    // The file is read before the statement is prepared, so an unreadable file fails without
    // touching the table.
    if (!contentValue(a->filePos, &fileOLE, error))
        return false;
    QSqlQuery q =
        db.prepare(QStringLiteral("Insert into t_FJrec(F_cltID,F_filePos,F_fileName,F_fileExt,"
                                  "F_memo1,F_empName,F_editDate,F_fileOLE) "
                                  "Values(:cltID,:filePos,:fileName,:fileExt,:Memo1,:EmpName,"
                                  ":EditDate,:fileOLE)"),
                   {{QStringLiteral(":cltID"), a->cltID},
                    {QStringLiteral(":filePos"), a->filePos.trimmed()},
                    {QStringLiteral(":fileName"), a->fileName.trimmed()},
                    {QStringLiteral(":fileExt"), a->fileExt.trimmed()},
                    {QStringLiteral(":Memo1"), a->memo1},
                    {QStringLiteral(":EmpName"), a->empName.trimmed()},
                    {QStringLiteral(":EditDate"), a->editDate},
                    {QStringLiteral(":fileOLE"), fileOLE}},
                   error);
    if (!db.exec(q, error))
        return false;
    // The new key is taken from the same connection right after the insert.
    a->id = db.lastInsertedId();
    return true;
}

RowVersion::Result update(Database& db, const Attachment& a, int version, bool listVariant)
{
    // The text columns are trimmed except memo1, which is bound as typed; cltID and editDate are
    // added only for the list variant.
    SqlParams params{{QStringLiteral(":filePos"), a.filePos.trimmed()},
                     {QStringLiteral(":fileName"), a.fileName.trimmed()},
                     {QStringLiteral(":fileExt"), a.fileExt.trimmed()},
                     {QStringLiteral(":Memo1"), a.memo1},
                     {QStringLiteral(":EmpName"), a.empName.trimmed()}};
    // Each Set list below ends with a comma so that RowVersion's increment clause follows it; the
    // Where clause is RowVersion's version condition for this id and version.
    const QString versioned =
        RowVersion::increment() + QStringLiteral(" Where ") + RowVersion::condition();
    if (!listVariant)
        return RowVersion::run(db, QStringLiteral("t_FJrec"), a.id, version,
                               QStringLiteral("Update t_FJrec Set F_filePos = :filePos,"
                                              "F_fileName = :fileName, F_fileExt = :fileExt,"
                                              "F_Memo1 = :Memo1,F_EmpName = :EmpName,") +
                                   versioned,
                               params);
    // These two parameters are bound only into the list statement, which is the only one that
    // names them.
    params << qMakePair(QStringLiteral(":cltID"), QVariant(a.cltID))
           << qMakePair(QStringLiteral(":editDate"), QVariant(a.editDate));
    return RowVersion::run(
        db, QStringLiteral("t_FJrec"), a.id, version,
        QStringLiteral("Update t_FJrec Set F_cltID = :cltID,F_filePos = :filePos,"
                       "F_fileName = :fileName, F_fileExt = :fileExt,"
                       "F_Memo1 = :Memo1,F_EmpName = :EmpName,"
                       "F_editDate = :editDate,") +
            versioned,
        params);
}

bool updateContent(Database& db, qint64 id, const QString& path, QString* error)
{
    const QString trimmed = path.trimmed();
    // Unlike insert, a missing file is an error here, so stored content is never replaced by NULL.
    if (trimmed.isEmpty() || !QFileInfo::exists(trimmed)) {
        setError(error, QStringLiteral("%1: no such file").arg(trimmed));
        return false;
    }
    QVariant fileOLE;
    if (!contentValue(trimmed, &fileOLE, error))
        return false;
    return db.exec(QStringLiteral("Update t_FJrec Set F_fileOLE = :fileOLE Where F_ID = :ID"),
                   {{QStringLiteral(":fileOLE"), fileOLE}, {QStringLiteral(":ID"), id}}, error);
}

bool content(Database& db, qint64 id, QByteArray* out, bool* hasContent, QString* error)
{
    // The outputs are reset first, so a failure or a missing row leaves empty bytes and hasContent
    // false.
    out->clear();
    *hasContent = false;
    // The second column tells NULL apart from an empty blob, since both can read as an empty
    // QByteArray.
    QSqlQuery q = db.prepare(QStringLiteral("select F_fileOLE, case when F_fileOLE is null then 0 "
                                            "else 1 end from t_FJrec where F_ID = :ID"),
                             {{QStringLiteral(":ID"), id}}, error);
    if (!db.exec(q, error))
        return false;
    // With no matching row, next() is false and the call still succeeds with hasContent false.
    if (q.next() && q.value(1).toInt() == 1) {
        *out = q.value(0).toByteArray();
        *hasContent = true;
    }
    return true;
}

QString copyRoot()
{
    // USER is tried first and USERNAME is the fallback.
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty())
        user = qEnvironmentVariable("USERNAME");
    // Only letters, digits, '_', '.' and '-' are kept, so no separator survives; for example, "j
    // doe/x" becomes "jdoex", and a name left empty or starting with a dot (".." included) becomes
    // "user".
    user.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]")));
    if (user.isEmpty() || user.startsWith(QLatin1Char('.')))
        user = QStringLiteral("user");
    // For example, USER "alice" gives <temp>/contract-manager-alice.
    return QDir(QDir::tempPath()).filePath(QStringLiteral("contract-manager-") + user);
}

QString copyPath(qint64 id, const QString& fileName)
{
    // An id of 0 or below belongs to no stored row, so extractCopy returns NoContent.
    if (id <= 0)
        return QString();
    // Only the last component, whichever separator the stored name uses.
    QString name = fileName.trimmed();
    // lastIndexOf gives -1 when the separator is absent, so the maximum plus one is 0 and the
    // whole name is kept; "C:\docs\a.pdf" gives "a.pdf", while "x/" gives "" and then
    // "attachment".
    name =
        name.mid(qMax(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\'))) + 1)
            .trimmed();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        name = QStringLiteral("attachment");
    // For example, id 42 with "a.pdf" gives <root>/attachments/42/a.pdf.
    return QDir(copyRoot())
        .filePath(QStringLiteral("attachments/%1/%2").arg(QString::number(id), name));
}

Extract extractCopy(Database& db, qint64 id, const QString& fileName, QString* path, QString* error)
{
    // The path is cleared first, so it is non-empty only on Written.
    path->clear();
    const QString target = copyPath(id, fileName);
    if (target.isEmpty())
        return Extract::NoContent;
    QByteArray bytes;
    bool has = false;
    // Content is read before any folder is made, so a row without content creates nothing on disk.
    if (!content(db, id, &bytes, &has, error))
        return Extract::Failed;
    if (!has)
        return Extract::NoContent;
    // The root is checked for type and owner first, then mkpath creates attachments/<id> beneath
    // it.
    if (!ownFolder(copyRoot(), error) || !QDir().mkpath(QFileInfo(target).absolutePath())) {
        // mkpath sets no message, so a generic one is written only when ownFolder left none.
        if (error && error->isEmpty())
            *error = QStringLiteral("cannot create the folder of %1").arg(target);
        return Extract::Failed;
    }
    QSaveFile file(target);
    // QSaveFile writes to a temporary file and commit() renames it over any earlier copy; a short
    // write fails before the rename.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        setError(error, QStringLiteral("%1: %2").arg(target, file.errorString()));
        return Extract::Failed;
    }
    *path = target;
    return Extract::Written;
}

} // namespace AttachmentStore
