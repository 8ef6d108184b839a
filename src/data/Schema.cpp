#include "data/Schema.h"

#include "data/Database.h"
#include "data/SeedData.h"
#include "data/TransactionGuard.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QSqlQuery>

#include <functional>

namespace Schema {

namespace {

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

QString createTableStatement(const Database& db, const Table& table,
                             const QString& prefix = QString())
{
    QStringList parts;
    for (const Column& c : table.columns)
        parts << columnDeclaration(db, c);
    return QStringLiteral("CREATE TABLE %1%2 (\n  %3\n)")
        .arg(prefix, table.name, parts.join(QStringLiteral(",\n  ")));
}

QString indexName(const Index& index)
{
    return QStringLiteral("idx_%1_%2").arg(index.table, index.column);
}

struct ExistingColumn
{
    QString type;
    bool primaryKey = false;
};

// Columns of an existing table by lower-case name.
bool existingColumns(Database& db, const QString& table, QHash<QString, ExistingColumn>* columns,
                     QString* error)
{
    columns->clear();
    // A table name of ours, never operator text.
    QSqlQuery q = db.prepare(db.dialect().tableColumns(table), {}, error);
    if (!db.exec(q, error))
        return false;
    while (q.next())
        columns->insert(q.value(0).toString().toLower(),
                        {q.value(1).toString(), q.value(2).toInt() > 0});
    return true;
}

bool existingTables(Database& db, QSet<QString>* names, QString* error)
{
    names->clear();
    QSqlQuery q = db.prepare(db.dialect().tableNames(), {}, error);
    if (!db.exec(q, error))
        return false;
    while (q.next())
        names->insert(q.value(0).toString().toLower());
    return true;
}

const Column* keyColumn(const Table& table)
{
    for (const Column& c : table.columns) {
        if (c.type == ColumnType::Counter)
            return &c;
    }
    return nullptr;
}

// A key column that the engine numbers itself: the table's one primary key
// of the counter's type. Anything else would give new rows no number of
// their own.
QString keyProblem(Database& db, const Table& table, QString* error, bool* ok)
{
    *ok = true;
    const Column* key = keyColumn(table);
    if (!key)
        return QString();
    QHash<QString, ExistingColumn> columns;
    if (!existingColumns(db, table.name, &columns, error)) {
        *ok = false;
        return QString();
    }
    const auto it = columns.constFind(key->name.toLower());
    if (it == columns.constEnd())
        return QCoreApplication::translate("Schema", "数据表 %1 缺少关键字段 %2")
            .arg(table.name, key->name);
    int primaryKeys = 0;
    for (const ExistingColumn& c : std::as_const(columns))
        primaryKeys += c.primaryKey ? 1 : 0;
    if (!it->primaryKey || primaryKeys != 1 ||
        it->type.compare(db.dialect().columnType(*key), Qt::CaseInsensitive) != 0)
        return QCoreApplication::translate("Schema", "数据表 %1 的关键字段 %2 不是自动编号的主键")
            .arg(table.name, key->name);
    return QString();
}

// Version 1: every table, column and index of the current layout, and the
// rows the program needs before its first start. Written to complete a
// partial database as well as to fill an empty one, so a file that holds
// only some of the tables (a database carried over from elsewhere) is
// completed without losing anything.
bool upgradeTo1(Database& db, QString* error)
{
    QSet<QString> tablesBefore;
    if (!existingTables(db, &tablesBefore, error))
        return false;
    if (!db.execAll(db.dialect().schemaSetup(), error))
        return false;
    for (const Table& table : tables()) {
        if (!tablesBefore.contains(table.name.toLower())) {
            if (!db.exec(createTableStatement(db, table), {}, error))
                return false;
            continue;
        }
        QHash<QString, ExistingColumn> have;
        if (!existingColumns(db, table.name, &have, error))
            return false;
        for (const Column& c : table.columns) {
            if (have.contains(c.name.toLower()))
                continue;
            // A key column cannot be added to a table; such a file is
            // refused before it gets here.
            if (c.type == ColumnType::Counter) {
                setError(error, QCoreApplication::translate("Schema", "数据表 %1 缺少关键字段 %2")
                                    .arg(table.name, c.name));
                return false;
            }
            if (!db.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2")
                             .arg(table.name, columnDeclaration(db, c)),
                         {}, error))
                return false;
        }
    }
    for (const Index& index : indexes()) {
        if (!db.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2(%3)")
                         .arg(indexName(index), index.table, index.column),
                     {}, error))
            return false;
    }
    return SeedData::fillRequiredRows(db, tablesBefore, error);
}

// Gives existing columns the type of the current layout (a wider text, or
// long text). A table whose columns already have it is left alone; columns
// the layout does not know are kept as they are. The table is made again
// once, whatever the number of columns.
bool widenColumns(Database& db, const QString& tableName, const QStringList& columnNames,
                  QString* error)
{
    const Table* table = findTable(tableName);
    if (!table)
        return true;
    QHash<QString, ExistingColumn> have;
    if (!existingColumns(db, table->name, &have, error))
        return false;
    bool differs = false;
    for (const QString& name : columnNames) {
        const Column* column = findColumn(tableName, name);
        const auto it = column ? have.constFind(column->name.toLower()) : have.constEnd();
        if (it != have.constEnd() &&
            it->type.compare(db.dialect().columnType(*column), Qt::CaseInsensitive) != 0)
            differs = true;
    }
    if (!differs)
        return true;
    Table rebuilt = *table;
    QStringList copied;
    for (const Column& c : table->columns) {
        if (have.contains(c.name.toLower()))
            copied << c.name;
    }
    QSqlQuery q = db.prepare(db.dialect().tableColumns(table->name), {}, error);
    if (!db.exec(q, error))
        return false;
    while (q.next()) {
        const QString name = q.value(0).toString();
        if (!findColumn(table->name, name)) {
            rebuilt.columns << Column{name, ColumnType::Memo, 0};
            copied << name;
        }
    }
    const QString newName = QStringLiteral("widen_") + table->name;
    if (!db.execAll(db.dialect().rebuildTable(
                        table->name, newName,
                        createTableStatement(db, rebuilt, QStringLiteral("widen_")), copied),
                    error))
        return false;
    for (const Index& index : indexes()) {
        if (index.table.compare(table->name, Qt::CaseInsensitive) == 0 &&
            !db.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2(%3)")
                         .arg(indexName(index), index.table, index.column),
                     {}, error))
            return false;
    }
    return true;
}

// Version 2: a project's type holds a whole name path (was 50 characters).
bool upgradeTo2(Database& db, QString* error)
{
    return widenColumns(db, QStringLiteral("GCitem"), {QStringLiteral("F_type")}, error);
}

// Version 3: a change record keeps its values before and after whole (a
// contract's main content, names and types are longer than 50 characters),
// and the contract's whole name (was 50 characters).
bool upgradeTo3(Database& db, QString* error)
{
    return widenColumns(
        db, QStringLiteral("t_BGrec"),
        {QStringLiteral("F_HTname"), QStringLiteral("F_BGbegin"), QStringLiteral("F_BGend")},
        error);
}

// Version 4: indexes in code point order for the columns the contract list
// is sorted by.
bool upgradeTo4(Database& db, QString* error)
{
    for (const Index& index : sortIndexes()) {
        const Column* column = findColumn(index.table, index.column);
        const bool text =
            column && (column->type == ColumnType::Text || column->type == ColumnType::Memo);
        const QString order = db.dialect().codePointOrder(index.column, text);
        // Where a column's own order is by code point its plain index serves.
        if (order == index.column)
            continue;
        if (!db.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS idx_%1_%2_order ON %1(%3)")
                         .arg(index.table, index.column, order),
                     {}, error))
            return false;
    }
    return true;
}

// Version 5: a row version on every table that edit windows save, so that
// a save over a row another workstation changed meanwhile is a conflict
// instead of an overwrite. Existing rows start at 0.
bool upgradeTo5(Database& db, QString* error)
{
    for (const Table& table : tables()) {
        const Column* version = findColumn(table.name, QStringLiteral("F_rowver"));
        if (!version)
            continue;
        QHash<QString, ExistingColumn> have;
        if (!existingColumns(db, table.name, &have, error))
            return false;
        if (have.contains(version->name.toLower()))
            continue;
        if (!db.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2")
                         .arg(table.name, columnDeclaration(db, *version)),
                     {}, error))
            return false;
    }
    return true;
}

const QList<std::function<bool(Database&, QString*)>>& upgradeSteps()
{
    // Step i brings version i to version i + 1.
    static const QList<std::function<bool(Database&, QString*)>> steps{
        upgradeTo1, upgradeTo2, upgradeTo3, upgradeTo4, upgradeTo5};
    return steps;
}

} // namespace

QString columnDeclaration(const Database& db, const Column& column)
{
    return db.dialect().columnDeclaration(column);
}

bool isVersioned(const QString& table)
{
    return findColumn(table, QStringLiteral("F_rowver")) != nullptr;
}

const Table* findTable(const QString& name)
{
    for (const Table& t : tables()) {
        if (t.name.compare(name, Qt::CaseInsensitive) == 0)
            return &t;
    }
    return nullptr;
}

const Column* findColumn(const QString& table, const QString& column)
{
    const Table* t = findTable(table);
    if (!t)
        return nullptr;
    for (const Column& c : t->columns) {
        if (c.name.compare(column, Qt::CaseInsensitive) == 0)
            return &c;
    }
    return nullptr;
}

int maxLength(const QString& table, const QString& column)
{
    const Column* c = findColumn(table, column);
    return c && c->type == ColumnType::Text ? c->width : 0;
}

bool isContractDatabase(Database& db, QString* error)
{
    bool ok = false;
    QString why;
    const QVariant n =
        db.scalar(db.dialect().tableExists(),
                  {{QStringLiteral(":name"), QStringLiteral("Contract")}}, &ok, &why);
    if (!ok) {
        setError(error, why);
        return false;
    }
    if (n.toInt() == 0) {
        setError(error,
                 QCoreApplication::translate("Schema", "不是合同管理数据库（缺少 Contract 表）"));
        return false;
    }
    return true;
}

int version(Database& db)
{
    return db.scalar(db.dialect().readVersion()).toInt();
}

namespace {

bool readVersion(Database& db, int* version, QString* error)
{
    bool ok = false;
    *version = db.scalar(db.dialect().readVersion(), {}, &ok, error).toInt();
    return ok;
}

QString newerProblem(int version)
{
    return QCoreApplication::translate("Schema", "数据库版本(%1)比本程序新(%2)，请升级程序")
        .arg(version)
        .arg(kCurrentVersion);
}

} // namespace

bool inspect(Database& db, Inspection* result, QString* error)
{
    *result = Inspection();
    QSet<QString> have;
    if (!readVersion(db, &result->version, error) || !existingTables(db, &have, error))
        return false;
    const int v = result->version;
    if (have.isEmpty()) {
        result->state = v == 0 ? State::Empty : State::Foreign;
        if (v != 0)
            result->problem =
                QCoreApplication::translate("Schema", "不是合同管理数据库（没有数据表）");
        return true;
    }
    if (!have.contains(QStringLiteral("contract"))) {
        result->problem =
            QCoreApplication::translate("Schema", "不是合同管理数据库（缺少 Contract 表）");
        return true;
    }
    for (const Table& table : tables()) {
        if (!have.contains(table.name.toLower()))
            continue;
        bool ok = false;
        const QString problem = keyProblem(db, table, error, &ok);
        if (!ok)
            return false;
        if (!problem.isEmpty()) {
            result->problem = problem;
            result->missingKey = true;
            return true;
        }
    }
    if (v > kCurrentVersion) {
        result->state = State::Newer;
        result->problem = newerProblem(v);
    } else if (v == 0) {
        result->state = State::Unstamped;
        result->problem =
            QCoreApplication::translate("Schema", "数据库没有版本标记，不能确定是本系统的数据库");
    } else {
        result->state = v == kCurrentVersion ? State::Current : State::Older;
    }
    return true;
}

bool upgrade(Database& db, QString* error, const UpgradeOptions& options)
{
    const auto refuses = [&](const Inspection& found) {
        switch (found.state) {
        case State::Foreign:
        case State::Newer:
            setError(error, found.problem);
            return true;
        case State::Unstamped:
            if (!options.convertUnstamped) {
                setError(error, found.problem);
                return true;
            }
            return false;
        default:
            return false;
        }
    };
    Inspection found;
    if (!inspect(db, &found, error) || refuses(found))
        return false;
    if (found.state == State::Current)
        return true;
    TransactionGuard tx(db);
    if (!tx.isActive()) {
        setError(error, tx.error());
        return false;
    }
    // Another workstation may have changed the file while this one waited
    // for the lock: decide again on what it holds now.
    if (!inspect(db, &found, error) || refuses(found))
        return false;
    if (found.state == State::Current)
        return tx.commit();
    const auto& steps = upgradeSteps();
    for (int v = found.version; v < kCurrentVersion; ++v) {
        if (!steps.at(v)(db, error))
            return false;
    }
    if (!db.execAll(db.dialect().writeVersion(kCurrentVersion), error))
        return false;
    if (!tx.commit()) {
        setError(error, tx.error());
        return false;
    }
    return true;
}

bool createTables(Database& db, QString* error)
{
    QSet<QString> have;
    if (!existingTables(db, &have, error))
        return false;
    if (!have.isEmpty()) {
        setError(error, QCoreApplication::translate("Schema", "数据库不是空的"));
        return false;
    }
    return upgrade(db, error);
}

QStringList verify(Database& db)
{
    QStringList problems;
    QSet<QString> have;
    QString error;
    if (!existingTables(db, &have, &error))
        return {QCoreApplication::translate("Schema", "无法读取数据表结构：%1").arg(error)};
    for (const Table& table : tables()) {
        if (!have.contains(table.name.toLower())) {
            problems << QCoreApplication::translate("Schema", "缺少数据表 %1").arg(table.name);
            continue;
        }
        QHash<QString, ExistingColumn> columns;
        if (!existingColumns(db, table.name, &columns, &error))
            return {QCoreApplication::translate("Schema", "无法读取数据表 %1 的结构：%2")
                        .arg(table.name, error)};
        for (const Column& c : table.columns) {
            if (!columns.contains(c.name.toLower()))
                problems << QCoreApplication::translate("Schema", "数据表 %1 缺少字段 %2")
                                .arg(table.name, c.name);
        }
    }
    return problems;
}

} // namespace Schema
