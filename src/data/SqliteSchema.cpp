// How the schema's columns are declared in SQLite: text compares without
// regard to letter case, dates stay ISO text.
#include "data/Schema.h"
#include "data/SqlDialect.h"

QString SqliteDialect::columnType(const Schema::Column& c) const
{
    using Schema::ColumnType;
    switch (c.type) {
    case ColumnType::Counter:
    case ColumnType::Long:
        return QStringLiteral("INTEGER");
    case ColumnType::Double:
        return QStringLiteral("REAL");
    case ColumnType::Text:
        return QStringLiteral("VARCHAR(%1)").arg(c.width);
    case ColumnType::Memo:
        return QStringLiteral("TEXT");
    case ColumnType::DateTime:
        // ISO text ("yyyy-MM-dd" or "yyyy-MM-dd hh:mm:ss"); the declared
        // name keeps text affinity so that no date is turned into a number.
        return QStringLiteral("DATE_TEXT");
    case ColumnType::Bool:
        return QStringLiteral("BOOLEAN");
    case ColumnType::Blob:
        return QStringLiteral("BLOB");
    }
    return QString();
}

QString SqliteDialect::counterKey() const
{
    return QStringLiteral("PRIMARY KEY AUTOINCREMENT");
}

QString SqliteDialect::textCollation() const
{
    return QStringLiteral("COLLATE NOCASE");
}

QStringList SqliteDialect::rebuildTable(const QString& table, const QString& newName,
                                        const QString& createNew, const QStringList& columns) const
{
    const QString list = columns.join(QLatin1Char(','));
    return {
        createNew,
        QStringLiteral("INSERT INTO %1(%2) SELECT %2 FROM %3").arg(newName, list, table),
        // The copy numbers from its largest key; the old table may have
        // numbered further (rows deleted at the end), and a number is never
        // given twice.
        QStringLiteral("INSERT INTO sqlite_sequence(name, seq) SELECT '%1', 0 WHERE NOT EXISTS "
                       "(SELECT 1 FROM sqlite_sequence WHERE name = '%1')")
            .arg(newName),
        QStringLiteral("UPDATE sqlite_sequence SET seq = max(seq, coalesce((SELECT seq FROM "
                       "sqlite_sequence WHERE name = '%2'), 0)) WHERE name = '%1'")
            .arg(newName, table),
        QStringLiteral("DROP TABLE %1").arg(table),
        QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(newName, table),
    };
}
