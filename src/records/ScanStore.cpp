/*
 * Reads and writes the t_TPrec scanned pages through the Database it was given, and maps file
 * extensions to Qt image formats. pages, insert, replace, rename and remove work on the stored
 * rows; the last three go through RowVersion with the version that pages read. The static helpers
 * split file names, choose a format by extension, and convert between QImage and the stored bytes.
 */
#include "records/ScanStore.h"

#include "data/Database.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QSqlQuery>
#include <QSqlRecord>

bool ScanStore::pages(int cltID, QList<ScannedPage>* out, QString* error)
{
    // Cleared first, so a failed query leaves an empty list.
    out->clear();
    QSqlQuery q = m_db.prepare(
        QStringLiteral("SELECT F_ID, F_cltID, F_FileName, F_FileExt, F_HTimage, F_rowver "
                       "FROM t_TPrec WHERE F_cltID = :cltID ORDER BY F_ID"),
        {{QStringLiteral(":cltID"), cltID}}, error);
    if (!m_db.exec(q, error))
        return false;
    while (q.next()) {
        ScannedPage p;
        // The column indexes follow the order of the SELECT.
        p.id = q.value(0).toLongLong();
        p.cltID = q.value(1).toInt();
        p.fileName = q.value(2).toString();
        p.fileExt = q.value(3).toString();
        p.image = q.value(4).toByteArray();
        p.version = q.value(5).toInt();
        out->append(p);
    }
    return true;
}

qint64 ScanStore::insert(int cltID, const QString& fileName, const QString& fileExt,
                         const QByteArray& image, QString* error)
{
    QSqlQuery q = m_db.prepare(
        QStringLiteral("INSERT INTO t_TPrec(F_cltID, F_FileExt, F_HTimage, F_FileName) "
                       "VALUES (:cltID, :fileExt, :HTimage, :fileName)"),
        {{QStringLiteral(":cltID"), cltID},
         {QStringLiteral(":fileExt"), fileExt},
         {QStringLiteral(":HTimage"), image},
         {QStringLiteral(":fileName"), fileName}},
        error);
    // A return of 0 signals a failure, with the text in error.
    if (!m_db.exec(q, error))
        return 0;
    return m_db.lastInsertedId();
}

RowVersion::Result ScanStore::replace(const ScannedPage& page, const QString& fileName,
                                      const QString& fileExt, const QByteArray& image)
{
    return RowVersion::run(
        m_db, QStringLiteral("t_TPrec"), page.id, page.version,
        QStringLiteral("UPDATE t_TPrec SET F_FileName = :fileName, "
                       "F_FileExt = :fileExt, F_HTimage = :HTimage,%1 "
                       "WHERE %2")
            .arg(RowVersion::increment(), RowVersion::condition()),
        {{QStringLiteral(":fileName"), fileName},
         {QStringLiteral(":fileExt"), fileExt},
         {QStringLiteral(":HTimage"), image}},
        {{QStringLiteral("F_FileName"), fileName}, {QStringLiteral("F_FileExt"), fileExt}});
}

RowVersion::Result ScanStore::rename(const ScannedPage& page, const QString& fileName)
{
    return RowVersion::run(m_db, QStringLiteral("t_TPrec"), page.id, page.version,
                           QStringLiteral("UPDATE t_TPrec SET F_FileName = :fileName,%1 WHERE %2")
                               .arg(RowVersion::increment(), RowVersion::condition()),
                           {{QStringLiteral(":fileName"), fileName}});
}

RowVersion::Result ScanStore::remove(const ScannedPage& page)
{
    return RowVersion::remove(m_db, QStringLiteral("t_TPrec"), page.id, page.version);
}

QImage ScanStore::readFile(const QString& path)
{
    // An unknown extension gives a null format, which leaves the choice to the content alone. With
    // a known extension, setDecideFormatFromContent lets the content override it.
    QImageReader reader(path, formatOf(extensionOf(path)));
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

const char* ScanStore::formatOf(const QString& ext)
{
    // For example, ".JPG " becomes "jpg" and maps to "JPEG".
    QString e = ext.trimmed().toLower();
    if (e.startsWith(QLatin1Char('.')))
        e.remove(0, 1);
    if (e == QLatin1String("bmp"))
        return "BMP";
    if (e == QLatin1String("jpg") || e == QLatin1String("jpeg"))
        return "JPEG";
    if (e == QLatin1String("gif"))
        return "GIF";
    return nullptr;
}

QImage ScanStore::decode(const QByteArray& bytes, const QString& ext)
{
    const char* fmt = formatOf(ext);
    // Only JPEG is decoded as JPEG. ".gif", ".png" and an empty extension all try BMP, and the
    // result is a null image if the bytes are not a bitmap.
    const bool jpeg = fmt && qstrcmp(fmt, "JPEG") == 0;
    QImage image;
    // Explicit format: a JPEG stream stored under ".bmp" is a damaged row,
    // not a picture to guess at.
    if (!image.loadFromData(bytes, jpeg ? "JPEG" : "BMP"))
        return {};
    return image;
}

QByteArray ScanStore::encode(const QImage& image, const QString& ext)
{
    const char* fmt = formatOf(ext);
    // formatOf names GIF, but GIF is not written here: ".gif" returns empty, just like an unknown
    // extension or a null image.
    if (!fmt || qstrcmp(fmt, "GIF") == 0 || image.isNull())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, fmt))
        return {};
    return bytes;
}

QString ScanStore::extensionOf(const QString& name)
{
    // Only the last path component counts. "scans/a.b.jpg" gives ".jpg" here and "a" from
    // baseNameOf. A name without a dot gives an empty extension and the whole name as its base.
    const QString file = QFileInfo(name).fileName();
    const int dot = file.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : file.mid(dot);
}

QString ScanStore::baseNameOf(const QString& name)
{
    const QString file = QFileInfo(name).fileName();
    const int dot = file.indexOf(QLatin1Char('.'));
    return dot < 0 ? file : file.left(dot);
}
