// contract-bench: how fast the contract list of the main window opens,
// searches, sorts, sums and exports on a large demo database, and how much
// memory the open list holds.
//
// Opening and searching are compared with the floor: the same statement
// stepped through with the plain SQLite C API, reading every column of every
// row. The ratio program/floor is what the list adds on top of SQLite.
//
// The demo database is made once per size by `contract-admin demo` and kept
// in the cache folder (build/bench-cache by default). With --engine
// postgresql it lives on a server (the --connection given, or libpq's
// environment) as the database contract_bench_<contracts>_<goods>_<clients>,
// and the floor is libpq stepping the same statement.

#include "browser/ContractListQuery.h"
#include "browser/ContractReports.h"
#include "browser/TFrmMain.h"
#include "common/CategoryList.h"
#include "common/CheckedDate.h"
#include "common/DataGrid.h"
#include "common/GridColumn.h"
#include "common/GridLayoutStore.h"
#include "common/ListScreen.h"
#include "common/PickerRegistry.h"
#include "common/RecordModel.h"
#include "common/RecordSet.h"
#include "common/ServerStatement.h"
#include "common/XlsxExport.h"
#include "ConsoleStreams.h"
#include "contracts/ContractRows.h"
#include "data/Database.h"
#include "data/DatabaseLocation.h"
#include "data/DataServicesUi.h"
#include "data/Schema.h"
#include "data/ServerTools.h"
#include "data/SqlBuilder.h"
#include "data/TdmData.h"
#include "maintenance/DemoData.h"
#include "maintenance/SpreadsheetImport.h"
#include "maintenance/XlsxReader.h"
#include "operators/LoginService.h"
#include "platform/AppPaths.h"
#include "platform/Language.h"
#include "platform/ScriptedDialogs.h"
#include "records/RecordListScreen.h"
#include "records/RecordListStore.h"
#include "reference/ClientStore.h"
#include "reference/GoodsStore.h"
#include "reference/TDlgCltXz.h"
#include "reference/TDlgGoodXz.h"
#include "reference/TfrmCltMan.h"
#include "reference/TfrmGoodSet.h"
#include "reports/ReportDocument.h"
#include "shipments/ShipmentStore.h"
#include "shipments/TfrmOutXiaoShouDeptCX.h"
#include "statistics/ContractChartStore.h"
#include "statistics/StatisticScreen.h"
#include "statistics/StatisticStore.h"
#include "statistics/TfrmCltStatCx.h"

#ifdef BENCH_HAVE_XLSX_EXPORT
#include "common/XlsxExport.h"
#endif

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPdfWriter>
#include <QPieSeries>
#include <QPixmap>
#include <QProcess>
#include <QRadioButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextStream>
#include <QTreeWidget>

#include <libpq-fe.h>
#include <orcus/csv_parser.hpp>
#include <orcus/orcus_xlsx.hpp>
#include <orcus/spreadsheet/import_interface.hpp>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Every setting of a run, filled from the command line in main; a flag that is not given keeps the
// value set here.
struct Options
{
    // Size of the demo database. Together with goods and clients it names the cache folder and the
    // server database, so each combination of sizes gets a database of its own. At one million or
    // more, the list-open target becomes 0.2 instead of 2 and the summary uses the key rss_mb_1m.
    // The report measure caps its larger size at the smaller of 10000 and this value.
    int contracts = 100000;
    // Catalogue sizes of the reference screens (the demo's own are too
    // small to measure anything).
    int goods = 100000;
    // Main accepts zero here and for goods, but at least one for contracts and runs.
    int clients = 50000;
    // How many timed repetitions each measure takes; medians, minima and maxima are taken over
    // them. The report measure uses at most 3 for its larger size, and the export in --lists-only
    // mode uses 1.
    int runs = 5;
    // BENCH_DEFAULT_CACHE comes from the build; the demo folders are made beneath this folder.
    QString cacheDir = QStringLiteral(BENCH_DEFAULT_CACHE);
    // Main wraps this text in % on both sides, so the search matches it anywhere in the name, both
    // in measure 2 and in the main window's search field.
    QString search = QStringLiteral("大厦");
    // When set, main saves this picture and returns before the floor is opened or any measure
    // runs.
    QString screenshot; // a picture of the whole list, archived included
    // With the server engine this mode only prints a note and exits, because the import is
    // measured on database files only.
    bool importOnly = false;
    bool reportOnly = false;
    bool recordsOnly = false;
    bool chartOnly = false;
    QString chartPng; // the chart by 乙方单位 saved as a picture
    bool statsOnly = false;
    bool listsOnly = false;
    // Prefix of two file names. They are written only on the first run of measure 7, after the
    // count has been waited for.
    QString
        mainPng; // the main window after login and after a sort: <prefix>-login.png, -sorted.png
    // Chooses ensureServerDatabase over ensureDatabase, and makes Floor step statements through
    // libpq instead of SQLite.
    bool server = false; // --engine postgresql
    // ensureServerDatabase uses it as the base for both the maintenance statements and the
    // location of the demo database.
    QString connection;  // libpq connection string; empty: libpq's environment
};

// Printed to stdout for --help or -h, and to stderr after any argument main cannot take, which
// then ends with exit code 2.
const char* const kUsage =
    "用法: contract-bench [--contracts N] [--goods N] [--clients N] [--runs R] [--cache 文件夹]\n"
    "                     [--search 文字] [--import-only] [--report-only] [--records-only]\n"
    "                     [--chart-only] [--chart-png 文件] [--stats-only] [--lists-only]\n"
    "  --contracts N   演示数据库的合同份数 (默认 100000)\n"
    "  --goods N       货品资料条数 (默认 100000)\n"
    "  --clients N     往来单位条数 (默认 50000)\n"
    "  --runs R        每项测量的次数 (默认 5)\n"
    "  --cache 文件夹  演示数据库的缓存文件夹 (默认 build/bench-cache)\n"
    "  --search 文字   合同名称的查询文字 (默认 大厦)\n"
    "  --screenshot 文件  只保存全部合同 (含已归档) 列表的截图 (PNG)\n"
    "  --import-only   只测量表格导入\n"
    "  --report-only   只测量合同列表报表 (frHtList) 输出为 PDF\n"
    "  --records-only  只测量合同记录列表屏幕 (收付款、值列表、附件)\n"
    "  --chart-only    只测量合同统计分析图表 (按合同类型、乙方单位)\n"
    "  --chart-png 文件  另存按乙方单位统计的图表 (PNG)\n"
    "  --stats-only    只测量统计屏幕 (四个汇总统计、收付款明细)\n"
    "  --lists-only    只测量合同列表 (打开、查询、排序、内存、导出、主窗口)\n"
    "  --main-png 前缀  保存主窗口登录后与按名称排序后的截图\n"
    "  --language en   以英文界面测量与截图\n"
    "  --engine postgresql  在 PostgreSQL 服务器上测量 (默认 sqlite)\n"
    "  --connection 连接串  服务器的 libpq 连接串 (默认取 libpq 的环境变量)\n";

// The statements of the main window's contract list (administrator, no
// filter, archived contracts excluded), and the same with a name search.
const QString kListSql =
    QStringLiteral("select * from Contract where (1=1) and F_GDflag = 0 order by F_date");
// :p1 is the only parameter. Floor::run binds it as UTF-8 text, and openGrid passes it through
// SqlParams, so program and floor search with the same pattern.
const QString kSearchSql = QStringLiteral(
    "select * from Contract where (1=1) and f_name like :p1 and F_GDflag = 0 order by F_date");

// ---- Timing

struct Samples
{
    // The raw times in milliseconds, kept in the order they were taken; median sorts a copy so
    // this order is never disturbed.
    std::vector<double> ms;

    void add(double v) { ms.push_back(v); }
    // Sorts a copy and takes the middle. For {3,1,2} the sorted copy is {1,2,3}, n is 3 (odd) and
    // the result is s[1] = 2. For {4,1,3,2}, n is 4 and the result is (2+3)/2 = 2.5. With no
    // samples it gives 0.
    double median() const
    {
        std::vector<double> s = ms;
        std::sort(s.begin(), s.end());
        if (s.empty())
            return 0.0;
        const size_t n = s.size();
        return n % 2 ? s[n / 2] : (s[n / 2 - 1] + s[n / 2]) / 2.0;
    }
    // Like median, these give 0 when no sample was taken, for example when a step failed on its
    // first run.
    double min() const { return ms.empty() ? 0.0 : *std::min_element(ms.begin(), ms.end()); }
    double max() const { return ms.empty() ? 0.0 : *std::max_element(ms.begin(), ms.end()); }
};

// Three decimals below 10 ms and one from 10 ms up: 4.56789 becomes "4.568" and 123.456 becomes
// "123.5".
QString fmtMs(double ms)
{
    return QString::number(ms, 'f', ms < 10 ? 3 : 1);
}

// "median 123.4 ms (min–max 120.1–130.2)"
QString describe(const Samples& s)
{
    // Produces the text shown in the comment above, which every measure line prints for both the
    // program and the floor.
    return QStringLiteral("median %1 ms (%2–%3)")
        .arg(fmtMs(s.median()), fmtMs(s.min()), fmtMs(s.max()));
}

// Uses nanoseconds rather than whole milliseconds, so steps under a millisecond keep their
// precision: 1,234,567 ns gives 1.234567 ms.
double elapsedMs(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

// ---- Process figures

qint64 statusKb(const char* key)
{
    // Reads Linux's per-process status file, whose memory lines are in kB. It gives -1 when the
    // file cannot be opened or the key is absent, so on other systems every memory figure is built
    // from -1.
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    // Matches the whole key followed by its colon. For "VmRSS:\t  20480 kB", the text after the
    // colon is trimmed to "20480 kB", its first space-separated word is "20480", and the result is
    // 20480.
    const QByteArray wanted = QByteArray(key) + ':';
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (line.startsWith(wanted))
            return line.mid(wanted.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// ---- The demo database

QString ensureDatabase(const Options& o)
{
    // One folder per combination of sizes. With the defaults it is
    // contracts-100000-goods-100000-clients-50000 inside the cache folder.
    const QString folder = QDir(o.cacheDir)
                               .filePath(QStringLiteral("contracts-%1-goods-%2-clients-%3")
                                             .arg(o.contracts)
                                             .arg(o.goods)
                                             .arg(o.clients));
    // The database file name comes from AppPaths, so the bench finds the file under the same name
    // the program uses.
    const QString file = QDir(folder).filePath(AppPaths::databaseFileName());
    // An existing file is reused as it is, with no check of its contents. Only a completed rename,
    // further down, puts a folder under this name.
    if (QFileInfo::exists(file))
        return file;

    // Made beside the final folder and renamed when complete, so that an
    // interrupted run never leaves a half-filled database in the cache.
    const QString work = folder + QStringLiteral(".part");
    // Clears a .part folder that an interrupted earlier run may have left, before contract-admin
    // is given that path.
    QDir(work).removeRecursively();
    // Only the cache folder is created here; the work folder's path is passed to contract-admin
    // demo as its argument.
    if (!QDir().mkpath(o.cacheDir)) {
        err() << "无法创建缓存文件夹: " << o.cacheDir << Qt::endl;
        return {};
    }
    out() << "creating demo database with " << o.contracts << " contracts in " << folder << " ..."
          << Qt::endl;
    // ForwardedChannels lets the child's own output and errors appear on the bench's console while
    // the database is being filled.
    QProcess admin;
    admin.setProcessChannelMode(QProcess::ForwardedChannels);
    // CONTRACT_ADMIN_EXE is a build macro giving the path of the admin program. The three sizes
    // are passed as separate flag and value pairs.
    admin.start(QStringLiteral(CONTRACT_ADMIN_EXE),
                {QStringLiteral("demo"), work, QStringLiteral("--contracts"),
                 QString::number(o.contracts), QStringLiteral("--goods"), QString::number(o.goods),
                 QStringLiteral("--clients"), QString::number(o.clients)});
    // Waits with no timeout. A crash, a nonzero exit code or a failed wait all count as failure,
    // and the half-made folder is removed.
    if (!admin.waitForFinished(-1) || admin.exitStatus() != QProcess::NormalExit ||
        admin.exitCode() != 0) {
        err() << "contract-admin demo 失败 (" << CONTRACT_ADMIN_EXE << ")" << Qt::endl;
        QDir(work).removeRecursively();
        return {};
    }
    // Only a fully made database reaches the final name. If the rename fails, the .part folder
    // stays and is cleared at the next attempt.
    if (!QDir().rename(work, folder)) {
        err() << "无法改名 " << work << " 为 " << folder << Qt::endl;
        return {};
    }
    return file;
}

// The demo database on the server: made under a temporary name and renamed
// when complete, reused when present.
QString ensureServerDatabase(const Options& o)
{
    const QString base = o.connection.isEmpty() ? QStringLiteral("postgresql://") : o.connection;
    // With the defaults the name is contract_bench_100000_100000_50000, so each combination of
    // sizes has its own database on the server.
    const QString name =
        QStringLiteral("contract_bench_%1_%2_%3").arg(o.contracts).arg(o.goods).arg(o.clients);
    // The location used for everything else: the base connection with its database set to the
    // bench name.
    const QString location = DatabaseLocation::withDatabase(base, name);
    {
        // The probe lives in its own scope, so it is gone before any database is dropped, created
        // or renamed.
        Database present(QStringLiteral("bench-probe"));
        QString ignored;
        // The database is reused only when it both opens and passes Schema's contract-database
        // check; anything else under that name leads to making it afresh.
        if (present.open(location, &ignored) && Schema::isContractDatabase(present))
            return location;
    }
    // The work name; a database that is only half filled never carries the final name.
    const QString part = name + QStringLiteral("_part");
    // Runs statements through the maintenance database of the base connection, because a database
    // cannot be created, dropped or renamed through a connection to that database itself. It
    // prints the error with the location in shown form and returns false on failure.
    const auto onServer = [&](const QStringList& statements) {
        QString error;
        const bool ok = ServerTools::onMaintenanceDatabase(base, statements, &error);
        if (!ok)
            err() << DatabaseLocation::shown(base) << ": " << error << Qt::endl;
        return ok;
    };
    // Drops a _part database left by an interrupted run, then creates an empty one. These are two
    // statements because DROP and CREATE DATABASE each stand alone.
    if (!onServer({QStringLiteral("DROP DATABASE IF EXISTS ") + part,
                   QStringLiteral("CREATE DATABASE ") + part}))
        return {};
    out() << "creating demo database with " << o.contracts << " contracts as " << name
          << " on the server ..." << Qt::endl;
    {
        // The demo connection's object lives in this scope, so it is gone before the rename below;
        // PostgreSQL refuses to rename a database while sessions are connected to it.
        Database db(QStringLiteral("bench-demo"));
        DemoData::Options demo;
        demo.contracts = o.contracts;
        demo.goods = o.goods;
        demo.clients = o.clients;
        QString error;
        // Create, then tables, then demo data; the first failure stops the chain with its message
        // in error. A failed _part database stays on the server until the next attempt drops it.
        if (!db.create(DatabaseLocation::withDatabase(base, part), &error) ||
            !Schema::createTables(db, &error) || !DemoData::fill(db, demo, &error)) {
            err() << "演示数据库失败: " << error << Qt::endl;
            return {};
        }
    }
    // The rename publishes the filled database under its final name, where the probe above finds
    // it on the next run.
    if (!onServer({QStringLiteral("ALTER DATABASE %1 RENAME TO %2").arg(part, name)}))
        return {};
    return location;
}

// ---- The grid layout

GridColumns loadLayout(Database& db, const QString& name)
{
    // On failure the error is printed and whatever columns holds is returned, possibly nothing, so
    // callers carry on with that layout rather than stopping.
    GridColumns columns;
    QString error;
    if (!GridLayoutStore(db).load(name, &columns, &error))
        err() << "读取列布局失败: " << error << Qt::endl;
    return columns;
}

// The program's step and its floor, taken turn about `runs` times: `prepare`
// (untimed) sets up a run, `step` is timed until its window is drawn (false
// stops the runs), `floorStep` steps the same statement in SQLite.
struct Timed
{
    // Program and floor times from the same runs, so the two medians are taken over the same
    // number of samples.
    Samples program;
    Samples floor;
    // The floor is clamped at 0.001 ms so a zero floor cannot divide by zero. A program median of
    // 50 ms over a floor of 20 ms gives 2.5.
    double ratio() const { return program.median() / qMax(0.001, floor.median()); }
};

// Each run calls prepare untimed (when given), then times step, then times floorStep. Alternating
// them lets both see the database in a similar cached state. A step that returns false ends the
// loop before anything of that run is recorded, so the samples hold only completed runs.
Timed timeAgainstFloor(int runs, const std::function<void()>& prepare,
                       const std::function<bool()>& step, const std::function<void()>& floorStep)
{
    Timed timed;
    for (int run = 0; run < runs; ++run) {
        if (prepare)
            prepare();
        QElapsedTimer t;
        t.start();
        if (!step())
            break;
        timed.program.add(elapsedMs(t));
        // The same timer is restarted, so the floor sample covers only floorStep and none of the
        // program's work.
        t.start();
        floorStep();
        timed.floor.add(elapsedMs(t));
    }
    return timed;
}

// ---- The floor: plain SQLite

struct Floor
{
    // Stays null when the location is a server; runBound and run then take the libpq path.
    sqlite3* db = nullptr;
    PGconn* pg = nullptr; // on a server
    quint64 checksum = 0; // keeps the reads from being optimised away

    // Decides by the location whether the floor is a libpq connection or a read-only SQLite file,
    // then prints any error and returns false.
    bool open(const QString& file)
    {
        if (DatabaseLocation::isServer(file)) {
            // A connection of its own, set up as the program's.
            Database program(QStringLiteral("bench-floor"));
            QString error;
            if (program.open(file, &error))
                pg = ServerStatement::connect(ServerStatement::settingsOf(program), &error);
            if (!pg)
                err() << "libpq: " << error << Qt::endl;
            return pg != nullptr;
        }
        // Read-only, so the floor can never change the database the program is measured on.
        if (sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) !=
            SQLITE_OK) {
            err() << "sqlite3_open_v2: " << sqlite3_errmsg(db) << Qt::endl;
            return false;
        }
        return true;
    }
    // sqlite3_close_v2 does nothing for a null handle, so the destructor works whether open
    // succeeded, failed or took the server path.
    ~Floor()
    {
        sqlite3_close_v2(db);
        ServerStatement::disconnect(pg);
    }

    // As run(), with the values of a statement the program built.
    qint64 run(const SqlBuilder& b) { return runBound(b.sql(), b.params()); }

    // Prepares the statement and binds each named parameter by its index. Null values become NULL;
    // Int, LongLong and Bool become 64-bit integers (true becomes 1); Double becomes a real;
    // anything else is bound as UTF-8 text. A name missing from the statement gets index 0, where
    // SQLite rejects the bind with SQLITE_RANGE. The result is ignored, so that parameter simply
    // stays unbound.
    qint64 runBound(const QString& sql, const SqlParams& params)
    {
        if (pg)
            return runServer(sql, params);
        sqlite3_stmt* stmt = nullptr;
        const QByteArray text = sql.toUtf8();
        if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &stmt, nullptr) !=
            SQLITE_OK) {
            err() << "prepare: " << sqlite3_errmsg(db) << Qt::endl;
            return -1;
        }
        for (auto it = params.cbegin(); it != params.cend(); ++it) {
            const int index = sqlite3_bind_parameter_index(stmt, it->first.toUtf8().constData());
            const QVariant& v = it->second;
            if (v.isNull())
                sqlite3_bind_null(stmt, index);
            else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong ||
                     v.typeId() == QMetaType::Bool)
                sqlite3_bind_int64(stmt, index, v.toLongLong());
            else if (v.typeId() == QMetaType::Double)
                sqlite3_bind_double(stmt, index, v.toDouble());
            else {
                // SQLITE_TRANSIENT makes SQLite copy the bytes, which is required because the
                // QByteArray is destroyed at the end of each pass of the loop.
                const QByteArray bytes = v.toString().toUtf8();
                sqlite3_bind_text(stmt, index, bytes.constData(), int(bytes.size()),
                                  SQLITE_TRANSIENT);
            }
        }
        return step(stmt);
    }

    // Steps through every row, reading every column with the call of its type.
    qint64 run(const QString& sql, const QByteArray& p1 = {})
    {
        if (pg)
            return runServer(sql, p1.isNull()
                                      ? SqlParams{}
                                      : SqlParams{{QStringLiteral(":p1"), QString::fromUtf8(p1)}});
        sqlite3_stmt* stmt = nullptr;
        const QByteArray text = sql.toUtf8();
        if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &stmt, nullptr) !=
            SQLITE_OK) {
            err() << "prepare: " << sqlite3_errmsg(db) << Qt::endl;
            return -1;
        }
        // The test is for null, not empty: {} leaves the statement unbound, while an empty but
        // non-null byte array binds an empty string.
        if (!p1.isNull())
            sqlite3_bind_text(stmt, sqlite3_bind_parameter_index(stmt, ":p1"), p1.constData(),
                              int(p1.size()), SQLITE_TRANSIENT);
        return step(stmt);
    }

    // The statement through libpq in single-row mode, every value of every
    // row looked at; values sent as text.
    qint64 runServer(const QString& sql, const SqlParams& params)
    {
        QStringList names;
        const QByteArray text = ServerStatement::numbered(sql, &names).toUtf8();
        // values owns the bytes and pointers points into it. Both must live until
        // PQsendQueryParams has sent the query.
        std::vector<QByteArray> values(size_t(names.size()));
        std::vector<const char*> pointers(size_t(names.size()), nullptr);
        for (const auto& [name, value] : params) {
            for (qsizetype i = 0; i < names.size(); ++i) {
                if (names.at(i).compare(name, Qt::CaseInsensitive) != 0)
                    continue;
                // Values go through the program's own conversion to SQL values first, so the floor
                // sends the same text for a value as the program's statement would.
                const QVariant v = Database::toSqlValue(value);
                if (!v.isNull()) {
                    values[size_t(i)] = v.toString().toUtf8();
                    pointers[size_t(i)] = values[size_t(i)].constData();
                }
            }
        }
        // No parameter types are given, so the server infers them, and text is used for both
        // parameters and results. A failed send returns -1 with libpq's message.
        if (!PQsendQueryParams(pg, text.constData(), int(names.size()), nullptr, pointers.data(),
                               nullptr, nullptr, 0)) {
            err() << "libpq: " << PQerrorMessage(pg) << Qt::endl;
            return -1;
        }
        // Single-row mode has to be chosen right after the send and before the first PQgetResult.
        // Each row then arrives as a result of its own, rather than the whole set being held by
        // libpq.
        PQsetSingleRowMode(pg);
        qint64 rows = 0;
        // Reads results until libpq returns null. That drains the connection even after an error,
        // so the next statement can be sent on it; an error still makes the count -1.
        while (PGresult* r = PQgetResult(pg)) {
            if (PQresultStatus(r) == PGRES_SINGLE_TUPLE) {
                const int columns = PQnfields(r);
                for (int c = 0; c < columns; ++c) {
                    const char* v = PQgetvalue(r, 0, c);
                    const int n = PQgetlength(r, 0, c);
                    // Length plus first byte of each value. This touches every value as cheaply as
                    // possible while keeping the read observable through the checksum.
                    checksum += quint64(n) + (n > 0 ? quint8(v[0]) : 0);
                }
                ++rows;
            } else if (PQresultStatus(r) != PGRES_TUPLES_OK) {
                err() << "libpq: " << PQresultErrorMessage(r) << Qt::endl;
                rows = -1;
            }
            PQclear(r);
        }
        return rows;
    }

    // Reads each column with the call that matches its stored type, so the floor pays for the same
    // typed reads a consumer of the rows would. The statement is finalized in every case. Stepping
    // stops at the first result that is not a row, and the rows counted so far are returned.
    qint64 step(sqlite3_stmt* stmt)
    {
        const int columns = sqlite3_column_count(stmt);
        qint64 rows = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            for (int c = 0; c < columns; ++c) {
                switch (sqlite3_column_type(stmt, c)) {
                case SQLITE_INTEGER:
                    checksum += quint64(sqlite3_column_int64(stmt, c));
                    break;
                case SQLITE_FLOAT:
                    // The double is truncated to an integer only so that it can be added to the
                    // checksum.
                    checksum += quint64(sqlite3_column_double(stmt, c));
                    break;
                case SQLITE_TEXT: {
                    const unsigned char* s = sqlite3_column_text(stmt, c);
                    const int n = sqlite3_column_bytes(stmt, c);
                    checksum += quint64(n) + (n > 0 ? s[0] : 0);
                    break;
                }
                case SQLITE_BLOB: {
                    // The blob is fetched so that its content is actually loaded; only its byte
                    // count goes into the checksum.
                    sqlite3_column_blob(stmt, c);
                    checksum += quint64(sqlite3_column_bytes(stmt, c));
                    break;
                }
                default:
                    break;
                }
            }
            ++rows;
        }
        sqlite3_finalize(stmt);
        return rows;
    }
};

// ---- The program: a grid showing its first screen

struct Shown
{
    // Owned here so the caller can keep the grid on screen after the timing, as measure 1 does for
    // the later measures.
    std::unique_ptr<DataGrid> grid;
    double ms = 0.0;
    bool ok = false;
};

// The time runs from constructing the grid through loading the layout, opening the statement,
// showing the grid and grabbing one frame, that is, until the first screen is drawn. A failed open
// is reported, and the grid is still shown, with ok false.
Shown openGrid(Database& db, const QString& sql, const SqlParams& params)
{
    Shown s;
    QElapsedTimer t;
    t.start();
    s.grid = std::make_unique<DataGrid>();
    // The layout is read again on every call, so reading it from the database is part of each
    // timed open.
    s.grid->setColumns(loadLayout(db, QStringLiteral("clientmain")));
    QString error;
    s.ok = s.grid->open(db, sql, params, &error);
    if (!s.ok)
        err() << "打开列表失败: " << error << Qt::endl;
    // A fixed size, so every run draws the same number of rows and columns.
    s.grid->resize(1200, 700);
    s.grid->show();
    QCoreApplication::processEvents();
    // The picture is not used. Grabbing forces the grid to paint, so the timer stops only after
    // the first screen has really been drawn.
    const QPixmap screen = s.grid->grab();
    s.ms = elapsedMs(t);
    return s;
}

QString ratioText(double r)
{
    // Two decimals: a ratio of 1.2345 prints as 1.23.
    return QString::number(r, 'f', 2);
}

QString verdict(bool ok)
{
    // Marks whether a measure met its target in the printed line; the summary line carries the
    // numbers only.
    return ok ? QStringLiteral("ok") : QStringLiteral("MISSED");
}

// ---- The spreadsheet import

namespace oss = orcus::spreadsheet;
namespace oif = orcus::spreadsheet::iface;

// The floor's reader: orcus parses the file and every cell is dropped.
class DroppedStrings : public oif::import_shared_strings
{
public:
    // Hands out increasing ids, so orcus receives a distinct id for each string while none of the
    // text is kept.
    size_t append(std::string_view) override { return m_count++; }
    size_t add(std::string_view) override { return m_count++; }
    void set_segment_font(size_t) override {}
    void set_segment_bold(bool) override {}
    void set_segment_italic(bool) override {}
    void set_segment_font_name(std::string_view) override {}
    void set_segment_font_size(double) override {}
    void set_segment_font_color(oss::color_elem_t, oss::color_elem_t, oss::color_elem_t,
                                oss::color_elem_t) override
    {
    }
    void append_segment(std::string_view) override {}
    // A string made of segments also gets a fresh id and nothing stored.
    size_t commit_segments() override { return m_count++; }

private:
    size_t m_count = 0;
};

// Cell references of the sheet files ("B7", "A1:K4").
class CellReferences : public oif::import_reference_resolver
{
public:
    // Strips $ signs before parsing, so "$B$7" is read as "B7". The address always names sheet 0.
    // A reference that XlsxCellAt cannot parse throws invalid_argument, which reaches orcus.
    oss::src_address_t resolve_address(std::string_view address) override
    {
        std::string plain(address);
        plain.erase(std::remove(plain.begin(), plain.end(), '$'), plain.end());
        int row = 0, column = 0;
        if (!XlsxCellAt(plain, &row, &column))
            throw std::invalid_argument("bad cell reference: " + plain);
        return {0, row, column};
    }
    // "A1:K4" is split at the colon into its two corners; a single "B7" becomes a range of one
    // cell.
    oss::src_range_t resolve_range(std::string_view range) override
    {
        const size_t colon = range.find(':');
        if (colon == std::string_view::npos) {
            const oss::src_address_t a = resolve_address(range);
            return {a, a};
        }
        return {resolve_address(range.substr(0, colon)), resolve_address(range.substr(colon + 1))};
    }
};

// Counts each call that sets a cell and keeps nothing. Format and fill-down calls are ignored, so
// the floor pays only for parsing.
class DroppedSheet : public oif::import_sheet
{
public:
    quint64 cells = 0;
    // All five value setters count the same way, so cells is the number of values orcus delivered,
    // whatever their kinds.
    void set_auto(oss::row_t, oss::col_t, std::string_view) override { ++cells; }
    void set_string(oss::row_t, oss::col_t, oss::string_id_t) override { ++cells; }
    void set_value(oss::row_t, oss::col_t, double) override { ++cells; }
    void set_bool(oss::row_t, oss::col_t, bool) override { ++cells; }
    void set_date_time(oss::row_t, oss::col_t, int, int, int, int, int, double) override
    {
        ++cells;
    }
    void set_format(oss::row_t, oss::col_t, size_t) override {}
    void set_format(oss::row_t, oss::col_t, oss::row_t, oss::col_t, size_t) override {}
    void fill_down_cells(oss::row_t, oss::col_t, oss::row_t) override {}
    // A fixed size is reported to orcus whatever the file holds, so no cell position is refused
    // for lying outside the sheet.
    oss::range_size_t get_sheet_size() const override { return {1048576, 16384}; }
};

// Gives orcus the dropping strings, the reference resolver and one DroppedSheet per sheet it
// appends. A lookup by name always returns the first sheet, and a lookup by index checks its
// bounds.
class DroppedFactory : public oif::import_factory
{
public:
    oif::import_shared_strings* get_shared_strings() override { return &m_strings; }
    oif::import_reference_resolver* get_reference_resolver(oss::formula_ref_context_t) override
    {
        return &m_references;
    }
    oif::import_sheet* append_sheet(oss::sheet_t, std::string_view) override
    {
        // Each sheet is held through a unique_ptr, so the pointer handed to orcus stays valid when
        // the vector grows.
        m_sheets.push_back(std::make_unique<DroppedSheet>());
        return m_sheets.back().get();
    }
    oif::import_sheet* get_sheet(std::string_view) override
    {
        return m_sheets.empty() ? nullptr : m_sheets.front().get();
    }
    oif::import_sheet* get_sheet(oss::sheet_t index) override
    {
        return index >= 0 && size_t(index) < m_sheets.size() ? m_sheets[size_t(index)].get()
                                                             : nullptr;
    }
    void finalize() override {}
    // The total over all sheets; measureImport prints it as the number of cells the floor parsed.
    quint64 cells() const
    {
        quint64 n = 0;
        for (const auto& s : m_sheets)
            n += s->cells;
        return n;
    }

private:
    DroppedStrings m_strings;
    CellReferences m_references;
    std::vector<std::unique_ptr<DroppedSheet>> m_sheets;
};

// orcus's CSV parser calls cell for each field. Everything else it can report is left to the base
// handler, so a field costs one count.
struct DroppedCsv : public orcus::csv_handler
{
    quint64 cells = 0;
    // The field's pointer, its length and orcus's transient flag are all ignored.
    void cell(const char*, size_t, bool) { ++cells; }
};

// What the floor writes: the source rows, already in their stored form,
// through one prepared INSERT in one transaction.
bool insertRows(const QString& file, const QStringList& fields, const RecordModel& rows)
{
    sqlite3* db = nullptr;
    // SQLite can hand back a handle even when opening fails, so it is closed here before returning
    // false.
    if (sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) !=
        SQLITE_OK) {
        sqlite3_close_v2(db);
        return false;
    }
    QStringList marks;
    for (int i = 0; i < fields.size(); ++i)
        marks << QStringLiteral("?");
    const QByteArray sql = QStringLiteral("INSERT INTO Contract(F_cltID, %1) VALUES(?, %2)")
                               .arg(fields.join(QLatin1Char(',')), marks.join(QLatin1Char(',')))
                               .toUtf8();
    // BEGIN IMMEDIATE takes the write lock at the start, so no row waits on a lock inside the
    // timed loop, and the whole import is one transaction.
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_stmt* stmt = nullptr;
    // If prepare fails, ok is false and the loop never runs; finalizing a null statement does
    // nothing.
    bool ok = sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &stmt, nullptr) == SQLITE_OK;
    for (int r = 0; ok && r < rows.rowCount(); ++r) {
        sqlite3_bind_int64(stmt, 1, r + 1);
        for (int c = 0; c < fields.size(); ++c) {
            const QByteArray v = rows.text(r, fields.at(c)).toUtf8();
            sqlite3_bind_text(stmt, c + 2, v.constData(), int(v.size()), SQLITE_TRANSIENT);
        }
        // Reset after each row so the same prepared statement is used again; the bound values are
        // replaced on the next pass.
        ok = sqlite3_step(stmt) == SQLITE_DONE;
        sqlite3_reset(stmt);
    }
    sqlite3_finalize(stmt);
    sqlite3_exec(db, ok ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close_v2(db);
    return ok;
}

// Quotes a field only when it holds a comma, a double quote or a newline, and doubles any quotes
// inside. a"b,c becomes "a""b,c", while abc is left bare.
QString csvField(const QString& text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// Program/floor ratios for the two file formats; both stay 0 when the measure cannot be set up.
struct ImportRatios
{
    double csv = 0;
    double xlsx = 0;
};

// 100,000 contract rows read, converted and written by the import, against
// orcus parsing the same file into nothing plus one prepared INSERT of the
// rows.
ImportRatios measureImport(const Options& o, const QString& demoFile)
{
    ImportRatios r;
    QTemporaryDir work;
    // The path where contract-admin init is expected to leave the empty database; its existence is
    // checked after the run.
    const QString empty = work.filePath(QStringLiteral("empty/Contract.db"));
    {
        QProcess admin;
        admin.start(QStringLiteral(CONTRACT_ADMIN_EXE),
                    {QStringLiteral("init"), work.filePath(QStringLiteral("empty"))});
        // Any failure here, including a missing file after a clean exit, returns zero ratios, and
        // the summary shows 0.00.
        if (!admin.waitForFinished(-1) || admin.exitCode() != 0 || !QFileInfo::exists(empty)) {
            out() << "9 import: contract-admin init 失败" << Qt::endl;
            return r;
        }
    }
    Database source(QStringLiteral("bench-import-source"));
    QString error;
    QList<SpreadsheetImport::Mapping> mapping;
    // The import mapping for contract is read from the demo database, so the files carry exactly
    // the columns the import will map.
    if (!source.open(demoFile, &error) ||
        !SpreadsheetImport::loadMapping(source, QStringLiteral("contract"), &mapping, &error)) {
        out() << "9 import: " << error << Qt::endl;
        return r;
    }
    // The columns the import takes, headed by their captions.
    QStringList fields;
    GridColumns columns;
    for (const SpreadsheetImport::Mapping& m : mapping) {
        // F_cltID is kept out of the files; the floor's insertRows supplies it from the row number
        // instead.
        if (m.field.compare(QLatin1String("F_cltID"), Qt::CaseInsensitive) == 0)
            continue;
        fields << m.field;
        // Each mapped field becomes a text column headed by its caption, 80 wide, so the headers
        // match what the import expects.
        columns << textColumn(m.field, m.caption, 80);
    }
    RecordModel rows;
    rows.setColumns(columns);
    // Ordered by F_ID and capped at 100000 rows. With fewer contracts every contract is taken, and
    // the printed row count shows how many.
    if (!rows.open(source,
                   QStringLiteral("select %1 from Contract order by F_ID limit 100000")
                       .arg(fields.join(QLatin1Char(','))),
                   {}, &error)) {
        out() << "9 import: " << error << Qt::endl;
        return r;
    }
    const QString csvPath = work.filePath(QStringLiteral("contracts.csv"));
    const QString xlsxPath = work.filePath(QStringLiteral("contracts.xlsx"));
    {
        QFile f(csvPath);
        if (!f.open(QIODevice::WriteOnly)) {
            out() << "9 import: " << f.errorString() << Qt::endl;
            return r;
        }
        QStringList line;
        for (const GridColumn& c : columns)
            line << csvField(c.title);
        // CRLF line ends. The header row holds the captions, and each later row holds the display
        // text of the mapped fields.
        QByteArray text = line.join(QLatin1Char(',')).toUtf8() + "\r\n";
        for (int row = 0; row < rows.rowCount(); ++row) {
            line.clear();
            // displayText gives the rows as the grid shows them, so the import must convert them
            // back to their stored form.
            for (const QString& field : fields)
                line << csvField(rows.displayText(row, rows.columnOfField(field)));
            text += line.join(QLatin1Char(',')).toUtf8() + "\r\n";
        }
        f.write(text);
    }
    // The XLSX file is written from the same rows and columns through the program's own export.
    if (!WriteGridToXlsx(xlsxPath, QStringLiteral("合同"), rows, columns, &error)) {
        out() << "9 import: " << error << Qt::endl;
        return r;
    }

    // Each run imports into its own copy of the empty database, so earlier runs' rows never
    // enlarge the table. Program and floor copies are kept apart by adding 100: run 2 uses run2.db
    // and run102.db.
    const auto freshCopy = [&](int n) {
        const QString file = work.filePath(QStringLiteral("run%1.db").arg(n));
        QFile::remove(file);
        QFile::copy(empty, file);
        return file;
    };
    // Returns the median ratio for one file, or 0.0 when opening the copy or the import fails. Up
    // to five of the import's problems are printed on failure.
    const auto measure = [&](const QString& path, bool xlsx) {
        Samples program, floorTimes;
        int written = 0;
        quint64 floorCells = 0;
        qint64 peakGrowthKb = 0;
        for (int run = 0; run < o.runs; ++run) {
            const QString target = freshCopy(run);
            // Resident size before the run; the growth below is the process's high-water mark
            // minus this figure, taken as the largest over all runs.
            const qint64 before = statusKb("VmRSS");
            QElapsedTimer t;
            t.start();
            {
                Database db(QStringLiteral("bench-import"));
                QString openError;
                if (!db.open(target, &openError)) {
                    out() << "9 import: " << openError << Qt::endl;
                    return 0.0;
                }
                const SpreadsheetImport::FileResult result =
                    SpreadsheetImport::importFile(db, path, QStringLiteral("contract"));
                if (!result.ok) {
                    out() << "9 import: " << result.error << " (" << result.problems.size()
                          << " problems)" << Qt::endl;
                    for (const SpreadsheetImport::Problem& p : result.problems.mid(0, 5))
                        out() << "  " << SpreadsheetImport::describe(p) << Qt::endl;
                    return 0.0;
                }
                written = result.written;
            }
            program.add(elapsedMs(t));
            peakGrowthKb = qMax(peakGrowthKb, statusKb("VmHWM") - before);

            const QString floorTarget = freshCopy(run + 100);
            t.start();
            quint64 cells = 0;
            // The floor parses the file into nothing, then inserts the rows already held in memory
            // in their stored form. Its time is parsing plus writing, without any conversion.
            if (xlsx) {
                DroppedFactory factory;
                orcus::orcus_xlsx reader(&factory);
                reader.read_file(path.toStdString());
                cells = factory.cells();
            } else {
                QFile f(path);
                f.open(QIODevice::ReadOnly);
                const QByteArray bytes = f.readAll();
                DroppedCsv handler;
                orcus::csv::parser_config config;
                // One comma as delimiter and " as the text qualifier, matching what csvField
                // writes.
                config.delimiters.assign(1, ',');
                config.text_qualifier = '"';
                orcus::csv_parser<DroppedCsv> parser(bytes.constData(), size_t(bytes.size()),
                                                     handler, config);
                parser.parse();
                cells = handler.cells;
            }
            if (!insertRows(floorTarget, fields, rows))
                out() << "9 import: floor failed" << Qt::endl;
            // Only the last run's count is printed; every run parses the same file.
            floorCells = cells;
            floorTimes.add(elapsedMs(t));
        }
        // The same 0.001 ms clamp as Timed::ratio: 600 ms against 300 ms gives 2.00, which just
        // meets the target of 2.
        const double ratio = program.median() / qMax(0.001, floorTimes.median());
        out() << "9 import " << (xlsx ? "xlsx" : "csv") << " (" << written << " rows, "
              << QFileInfo(path).size() / 1024
              << " KB, read + convert + write): " << describe(program) << "; floor "
              << describe(floorTimes) << "; ratio " << ratioText(ratio)
              << " [target <= 2: " << verdict(ratio <= 2.0) << "]; resident growth "
              << peakGrowthKb / 1024 << " MB; floor parsed " << floorCells << " cells" << Qt::endl;
        // orcus passes over inline strings (our export writes them in large
        // sheets), so there the floor reads less than the import must.
        return ratio;
    };
    // CSV first, then XLSX, both in the same temporary folder, which is removed when measureImport
    // returns.
    r.csv = measure(csvPath, false);
    r.xlsx = measure(xlsxPath, true);
    return r;
}

// ---- The reference and shipment screens

struct Ratios
{
    // One program/floor ratio per reference or shipment screen; any screen that was not measured
    // stays 0.
    double clientList = 0;
    double clientPick = 0;
    double goodsFilter = 0;
    double goodsPick = 0;
    double shipmentQuery = 0;
};

// Draws the window as the screen would show it; the time until then counts.
void drawn(QWidget* w)
{
    QCoreApplication::processEvents();
    const QPixmap screen = w->grab();
    Q_UNUSED(screen);
}

// Prints one measure-8 line and returns the ratio, with the same 0.001 ms clamp as Timed::ratio.
double reportRatio(const char* name, const QString& what, int rows, const Samples& shown,
                   const Samples& floorTimes)
{
    const double ratio = shown.median() / qMax(0.001, floorTimes.median());
    out() << "8 " << name << " (" << what << ", " << rows
          << " rows, first screen shown): " << describe(shown) << "; floor " << describe(floorTimes)
          << "; ratio " << ratioText(ratio) << " [target <= 2: " << verdict(ratio <= 2.0) << "]"
          << Qt::endl;
    return ratio;
}

// A program session on the demo database for the window measures: a
// program folder of its own, no message box waiting for an answer, the
// administrator logged in.
class BenchSession
{
public:
    // Points AppPaths at a temporary folder of its own, opens the database and logs in as admin
    // only if the open worked. The ScriptedDialogs member stands in for the message boxes while
    // the session lives.
    BenchSession(const QString& file, const char* label)
    {
        AppPaths::setExeDirForTesting(m_exe.path());
        QString error;
        m_ok = m_dm.db().open(file, &error);
        if (!m_ok) {
            out() << label << ": " << error << Qt::endl;
            return;
        }
        // Skipped when the open failed; callers check ok() before using dm().
        EstablishSession(m_dm, QStringLiteral("admin"));
    }
    // Resets AppPaths before the members go. The members are then destroyed in reverse order, the
    // data module first and the temporary folder last.
    ~BenchSession() { AppPaths::setExeDirForTesting(QString()); }
    bool ok() const { return m_ok; }
    TdmData& dm() { return m_dm; }
    ScriptedDialogs& dialogs() { return m_quiet; }

private:
    // The declaration order matters: the temporary folder and ScriptedDialogs are constructed
    // before the data module and outlive it.
    QTemporaryDir m_exe;
    ScriptedDialogs m_quiet;
    TdmData m_dm;
    bool m_ok = false;
};

// Runs five measures, each opened once untimed and then timed from the operator's step to the
// drawn screen, against the floor of the statement that screen's store builds.
Ratios measureReferenceScreens(const Options& o, const QString& file, Floor& floor)
{
    Ratios r;
    BenchSession session(file, "8 reference screens");
    if (!session.ok())
        return r;
    TdmData& dm = session.dm();
    QString error;
    const SqlDialect& dialect = dm.db().dialect();

    // Counterparts, root chosen, stopped units included.
    {
        // With every client included, the floor statement matches the list shown after the
        // checkbox is ticked.
        ReferenceListCriteria all;
        all.includeStopped = true;
        const SqlBuilder floorSql = ClientStore::listQuery(dialect, all);
        Samples shown, floorTimes;
        int rows = 0;
        TfrmCltMan w;
        w.resize(1280, 800);
        w.show();
        drawn(&w);
        // Each run unticks the checkbox untimed, then times ticking it, so every timed step is a
        // full re-query of the list with stopped units included.
        for (int run = 0; run < o.runs; ++run) {
            w.includeStopped()->setChecked(false);
            QCoreApplication::processEvents();
            QElapsedTimer t;
            t.start();
            w.includeStopped()->setChecked(true);
            drawn(&w);
            shown.add(elapsedMs(t));
            // Taken after each run; the printed figure is the row count of the last run.
            rows = w.grid()->model()->rowCount();
            t.start();
            floor.run(floorSql);
            floorTimes.add(elapsedMs(t));
        }
        r.clientList =
            reportRatio("client_list", QStringLiteral("包含已停用"), rows, shown, floorTimes);
    }

    // The counterpart picker as a caller opens it.
    {
        // Built with no criteria, as a caller that passes none would open the picker.
        const SqlBuilder floorSql = ClientStore::pickQuery(dialect, {});
        Samples shown, floorTimes;
        int rows = 0;
        for (int run = 0; run < o.runs; ++run) {
            QElapsedTimer t;
            t.start();
            // The picker is built inside the timed part, so its construction counts just as the
            // first opening does for a caller.
            auto picker = std::make_unique<TDlgCltXz>();
            picker->resize(860, 520);
            picker->show();
            drawn(picker.get());
            shown.add(elapsedMs(t));
            rows = picker->grid()->model()->rowCount();
            // Destroyed before the floor runs, so each run starts without a picker alive.
            picker.reset();
            t.start();
            floor.run(floorSql);
            floorTimes.add(elapsedMs(t));
        }
        r.clientPick = reportRatio("client_pick", QStringLiteral("PickCounterpartName"), rows,
                                   shown, floorTimes);
    }

    // The goods list searched for a word.
    {
        const QString word = QStringLiteral("钢");
        const SqlBuilder floorSql = GoodsStore::listQuery(dialect, QString(), word);
        Samples shown, floorTimes;
        int rows = 0;
        TfrmGoodSet w;
        w.resize(1280, 800);
        w.show();
        drawn(&w);
        // When no search field is found, the loop does not run and the samples stay empty, so the
        // ratio comes out as 0.
        auto* search = w.findChild<QLineEdit*>(QStringLiteral("edtSearch"));
        for (int run = 0; run < o.runs && search; ++run) {
            // Clearing is untimed; only typing the word and the redraw after it are measured.
            search->clear();
            QCoreApplication::processEvents();
            QElapsedTimer t;
            t.start();
            search->setText(word);
            drawn(&w);
            shown.add(elapsedMs(t));
            rows = w.grid()->model()->rowCount();
            t.start();
            floor.run(floorSql);
            floorTimes.add(elapsedMs(t));
        }
        r.goodsFilter = reportRatio("goods_filter", word, rows, shown, floorTimes);
    }

    // One pick of the lines picker for the contract edit window: the line
    // added and the list read again without the goods.
    {
        RecordModel lines;
        GoodsLineTarget target;
        target.mode = GoodsLineTarget::ContractGoodsLines;
        int added = 0;
        // Counts the lines the picker hands over; after the runs the count must equal the number
        // of runs.
        target.addLine = [&added](const GoodsLineValues&) { ++added; };
        TDlgGoodXz picker;
        picker.startAddLines(target);
        picker.resize(860, 520);
        picker.show();
        drawn(&picker);
        Samples shown, floorTimes;
        int rows = 0;
        for (int run = 0; run < o.runs; ++run) {
            // Row 0 is picked each time. The picked good leaves the list, as the floor's excluded
            // set shows, so each run adds a different good.
            picker.grid()->setCurrentRow(0);
            QElapsedTimer t;
            t.start();
            picker.confirm();
            drawn(&picker);
            shown.add(elapsedMs(t));
            rows = picker.grid()->model()->rowCount();
            GoodsStore::PickerCriteria c;
            // The floor statement is rebuilt after each pick from the picker's current excluded
            // goods, so it selects the same list the picker redrew.
            c.excluded = picker.added();
            const SqlBuilder floorSql = GoodsStore::pickerQuery(dialect, c);
            t.start();
            floor.run(floorSql);
            floorTimes.add(elapsedMs(t));
        }
        // A mismatch is only reported; the ratio is still printed.
        if (added != o.runs)
            err() << "货品选择: 应加 " << o.runs << " 行, 实加 " << added << Qt::endl;
        r.goodsPick =
            reportRatio("goods_pick", QStringLiteral("AddGoodsLines 2"), rows, shown, floorTimes);
    }

    // The shipment query without criteria.
    {
        // No criteria, so the floor steps the whole shipment query, as requery shows it.
        const SqlBuilder floorSql = ShipmentStore::queryStatement(dialect, {});
        Samples shown, floorTimes;
        int rows = 0;
        TfrmOutXiaoShouDeptCX w;
        w.resize(1280, 800);
        w.show();
        drawn(&w);
        for (int run = 0; run < o.runs; ++run) {
            QElapsedTimer t;
            t.start();
            // Each run repeats the same query on the open window; only the first run follows the
            // untimed show.
            w.requery();
            drawn(&w);
            shown.add(elapsedMs(t));
            rows = w.grid()->model()->rowCount();
            t.start();
            floor.run(floorSql);
            floorTimes.add(elapsedMs(t));
        }
        r.shipmentQuery =
            reportRatio("shipment_query", QStringLiteral("查询"), rows, shown, floorTimes);
    }
    return r;
}

// ---- 11. The record list screens
//
// The receipts screen with both dates unticked (every receipt listed), and
// the value lists of contract names and goods names filled, each against
// the same statement stepped in SQLite. Then the attachment list over a
// thousand attachments of 512 KB each: what opening it adds to the resident
// memory (the list must not carry the contents).

struct RecordRatios
{
    // The ratios of the receipts screen and of the value lists, and the attachment list's memory
    // growth in MB, which stays -1 when that measure cannot be set up.
    double recordsList = 0;
    double valueList = 0; // the larger of the two value lists
    double attachRssMb = 0;
};

// Builds its own database in a temporary folder with one contract and 1000 attachments of 512 KB.
// It then opens the attachment list screen and returns how many MB the resident size grew, or -1
// on failure.
double measureAttachmentMemory()
{
    QTemporaryDir exe;
    AppPaths::setExeDirForTesting(exe.path());
    ScriptedDialogs quiet;
    const QString file = exe.filePath(QStringLiteral("attachments.db"));
    double grown = -1;
    {
        TdmData dm;
        QString error;
        if (!dm.db().create(file, &error) || !Schema::createTables(dm.db(), &error)) {
            out() << "11 attachments: " << error << Qt::endl;
            AppPaths::setExeDirForTesting(QString());
            return grown;
        }
        Database& db = dm.db();
        // Fills the 512 KB content with a pattern computed from each byte's index.
        QByteArray content(512 * 1024, '\0');
        for (int i = 0; i < content.size(); ++i)
            content[i] = char((i * 131 + 7) & 0xff);
        // One transaction around all 1000 inserts, committed once.
        db.beginTransaction(&error);
        // The single contract with F_cltID 1, which owns every attachment below.
        db.exec(QStringLiteral("insert into Contract (F_cltID, F_code, F_name) "
                               "values (1, 'HT-1', '附件合同')"),
                {}, &error);
        // Prepared once and rebound on each pass. The date is a fixed text, so all the rows look
        // alike apart from their names and the first byte of their content.
        QSqlQuery q = db.prepare(
            QStringLiteral("insert into t_FJrec (F_cltID, F_filePos, F_fileName, F_fileExt, "
                           "F_empName, F_editDate, F_fileOLE) values (1, :pos, :name, '.bin', "
                           "'admin', :date, :ole)"),
            {}, &error);
        for (int i = 0; i < 1000; ++i) {
            q.bindValue(QStringLiteral(":pos"), QStringLiteral("/docs/file%1.bin").arg(i));
            q.bindValue(QStringLiteral(":name"), QStringLiteral("file%1.bin").arg(i));
            q.bindValue(QStringLiteral(":date"), QStringLiteral("2024-05-01 10:00:00"));
            // Only the first byte changes from one attachment to the next; it takes char(i), which
            // wraps every 256.
            content[0] = char(i);
            q.bindValue(QStringLiteral(":ole"), content);
            if (!q.exec()) {
                out() << "11 attachments: " << q.lastError().text() << Qt::endl;
                db.rollbackTransaction();
                AppPaths::setExeDirForTesting(QString());
                return grown;
            }
        }
        // Releases the prepared query before the commit.
        q.finish();
        db.commitTransaction(&error);
        EstablishSession(dm, QStringLiteral("admin"));
        // Taken after the data is written and the session set up, so the growth below covers only
        // opening and filling the list.
        const qint64 before = statusKb("VmRSS");
        std::unique_ptr<RecordListScreen> screen(
            RecordListScreen::create(RecordListStore::Kind::Attachments));
        screen->resize(1280, 800);
        screen->show();
        drawn(screen.get());
        // Both dates unticked, so every attachment is listed; the second redraw shows that full
        // list.
        screen->dateFrom()->setChecked(false);
        screen->dateTo()->setChecked(false);
        drawn(screen.get());
        const int rows = screen->grid()->model()->rowCount();
        // kB to MB: a growth of 20480 kB gives 20.0. All the contents together are 1000 × 512 KB,
        // about 500 MB, so a growth near the 50 MB target means the list does not hold them.
        grown = (statusKb("VmRSS") - before) / 1024.0;
        out() << "11 attachment list (" << rows
              << " of 1000 attachments of 512 KB listed): resident growth "
              << QString::number(grown, 'f', 1) << " MB [target <= 50: " << verdict(grown <= 50)
              << "]" << Qt::endl;
    }
    // Reached after a successful run; each failure path above resets AppPaths itself before
    // returning.
    AppPaths::setExeDirForTesting(QString());
    return grown;
}

// The receipts screen and the two value lists are timed against their statements in the floor;
// then the attachment memory is measured with a database of its own.
RecordRatios measureRecordScreens(const Options& o, const QString& file, Floor& floor)
{
    RecordRatios r;
    BenchSession session(file, "11 record screens");
    if (!session.ok())
        return r;
    TdmData& dm = session.dm();
    QString error;
    const SqlDialect& dialect = dm.db().dialect();
    using RecordListStore::Kind;

    // Receipts, both dates unticked: every receipt.
    {
        std::unique_ptr<RecordListScreen> w(RecordListScreen::create(Kind::Receipts));
        w->resize(1280, 800);
        w->show();
        drawn(w.get());
        // prepare ticks the from date and unticks the to date. The timed step then unticks the
        // from date, so each run goes from a date filter to no filter at all.
        const Timed timed = timeAgainstFloor(
            o.runs,
            [&] {
                w->dateFrom()->setChecked(true);
                w->dateTo()->setChecked(false);
                QCoreApplication::processEvents();
            },
            [&] {
                w->dateFrom()->setChecked(false);
                drawn(w.get());
                return true;
            },
            [&] {
                // The floor statement is built after the step from the screen's current definition
                // and filter, that is, with both dates unticked, as the screen shows it.
                floor.run(
                    RecordListStore::listStatement(dialect, w->definition(), w->filter(), Session));
            });
        const Samples& shown = timed.program;
        const Samples& floorTimes = timed.floor;
        const int rows = w->grid()->model()->rowCount();
        const double ratio = timed.ratio();
        out() << "11 receipts screen (dates unticked, " << rows
              << " rows, first screen shown): " << describe(shown) << "; floor "
              << describe(floorTimes) << "; ratio " << ratioText(ratio)
              << " [target <= 2: " << verdict(ratio <= 2.0) << "]" << Qt::endl;
        r.recordsList = ratio;
    }

    // The value lists of contract names (receipts) and goods names (goods).
    const struct
    {
        Kind kind;
        const char* entry;
    } lists[] = {{Kind::Receipts, "合同名称"}, {Kind::Goods, "货品名称"}};
    for (const auto& l : lists) {
        const RecordListStore::Definition& def = RecordListStore::definition(l.kind);
        int kind = -1;
        for (int i = 0; i < def.valueKinds.size(); ++i) {
            if (QString(def.valueKinds.at(i).title).remove(QLatin1Char(' ')) ==
                QString::fromUtf8(l.entry))
                kind = i;
        }
        // A kind that is not found is reported and skipped; valueList keeps whatever the other
        // list gave.
        if (kind < 0) {
            out() << "11 value list " << l.entry << ": no such kind" << Qt::endl;
            continue;
        }
        const RecordListStore::ValueKind& k = def.valueKinds.at(kind);
        CategoryList list;
        list.resize(200, 700);
        list.show();
        // No prepare. A failed read of the names returns false, which stops the runs with the
        // samples taken so far.
        const Timed timed = timeAgainstFloor(
            o.runs, {},
            [&] {
                QStringList names;
                if (!RecordListStore::valueListNames(dm.db(), k, Session, &names, &error)) {
                    out() << "11 value list: " << error << Qt::endl;
                    return false;
                }
                list.setNames(k.title, names);
                drawn(&list);
                return true;
            },
            [&] { floor.run(RecordListStore::valueListStatement(dialect, k, Session)); });
        const Samples& shown = timed.program;
        const Samples& floorTimes = timed.floor;
        const double ratio = timed.ratio();
        out() << "11 value list " << l.entry << " (" << list.rowCount() - 1
              << " names, shown): " << describe(shown) << "; floor " << describe(floorTimes)
              << "; ratio " << ratioText(ratio) << " [target <= 2: " << verdict(ratio <= 2.0) << "]"
              << Qt::endl;
        // The larger of the two lists' ratios is kept.
        r.valueList = qMax(r.valueList, ratio);
    }
    r.attachRssMb = measureAttachmentMemory();
    return r;
}

// ---- 12. The contract chart

// The chart window by 合同类型 and by 乙方单位, both date bounds unticked:
// from the choice of the grouping to one frame of the pie drawn (statement,
// list, pie), against the grouped statement stepped by SQLite. The largest
// of the two ratios.
double measureChart(const Options& o, const QString& file, Floor& floor)
{
    double worst = 0;
    BenchSession session(file, "12 chart");
    if (!session.ok())
        return worst;
    TdmData& dm = session.dm();
    ScriptedDialogs& quiet = session.dialogs();
    QString error;
    const SqlDialect& dialect = dm.db().dialect();
    TfrmCltStatCx w;
    w.resize(1280, 800);
    w.show();
    w.pages()->setCurrentIndex(0); // the pie is what is drawn
    w.dateFrom()->setChecked(false);
    w.dateTo()->setChecked(false);
    drawn(&w);
    // The two grouping indexes measured. groupingTitle gives the name printed for each.
    const int entries[] = {0, 6};
    for (const int entry : entries) {
        const Timed timed = timeAgainstFloor(
            o.runs,
            [&] {
                // prepare selects a different row first (1 for entry 0, otherwise 0), so each
                // timed selection really changes the grouping and rebuilds the chart.
                w.groupList()->setCurrentRow(entry == 0 ? 1 : 0);
                drawn(&w);
            },
            [&] {
                w.groupList()->setCurrentRow(entry);
                drawn(&w);
                return true;
            },
            [&] { floor.run(ContractChartStore::statement(dialect, w.criteria(), Session)); });
        const Samples& shown = timed.program;
        const Samples& floorTimes = timed.floor;
        const double ratio = timed.ratio();
        out() << "12 chart by " << ContractChartStore::groupingTitle(entry) << " ("
              << w.grid()->model()->rowCount() << " groups, " << w.pie()->count()
              << " slices, pie drawn): " << describe(shown) << "; floor " << describe(floorTimes)
              << "; ratio " << ratioText(ratio) << " [target <= 1.5: " << verdict(ratio <= 1.5)
              << "]" << Qt::endl;
        worst = qMax(worst, ratio);
    }
    if (!o.chartPng.isEmpty()) {
        // Queues the absolute path as the answer to the save dialog. No message afterwards means
        // the picture was saved; otherwise the last message and its details are printed.
        quiet.queueFile(QFileInfo(o.chartPng).absoluteFilePath());
        w.savePicture();
        if (quiet.messages().isEmpty())
            out() << "chart picture: " << o.chartPng << Qt::endl;
        else
            err() << quiet.lastText() << ": " << quiet.lastDetails() << Qt::endl;
    }
    return worst;
}

// The offscreen platform's notes on every shown window are left out; other
// messages go to the default handler.
QtMessageHandler defaultHandler = nullptr;

// Drops any message that contains propagateSizeHints and passes every other message to the
// previous handler.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("propagateSizeHints")))
        return;
    if (defaultHandler)
        defaultHandler(type, context, message);
}

// ---- 10. The contract list report (frHtList) to PDF
//
// The program: the main window's list statement for the first n contracts,
// the report's datasets (the list and the first contract's eight detail
// lists), the template rendered, the pages laid out and written to a PDF
// under a temporary name. The floor: the report's final HTML printed by a
// bare QTextDocument to a PDF writer of the same paper and resolution.

struct ReportRatios
{
    double floorRatio = 0.0; // program / floor at the largest size
    double rowGrowth = 0.0;  // time per row at the largest size / at the smallest
};

// Holds the report's final HTML and page layout, so the floor prints exactly the content the
// program laid out, on the same paper.
struct ReportRun
{
    double ms = 0.0;
    int rows = 0;
    int pages = 0;
    QString html;
    QPageLayout layout;
};

// Times the whole chain: the main list's statement limited to rows, opening it, the report
// datasets with row 0 as the first contract, the frHtList template built, and the PDF written. On
// a failure before writing it returns ms 0 and pages 0. The caller treats pages ≤ 0 as failure.
ReportRun runReport(Database& db, const GridColumns& columns, int rows, const QString& pdf)
{
    ReportRun run;
    QElapsedTimer t;
    t.start();
    const SqlBuilder b = ContractList::statement(db.dialect(), ContractFilter(), Session);
    RecordModel list;
    list.setColumns(columns);
    QString error;
    ReportData data;
    ReportDocument document;
    // The limit is appended to the built SQL, so 1000 rows gives "… LIMIT 1000" with the builder's
    // own parameters unchanged.
    if (!list.open(db, b.sql() + QStringLiteral(" LIMIT %1").arg(rows), b.params(), &error) ||
        !ContractReports::buildData(db, list, 0, &data, &error) ||
        !document.build(QStringLiteral("frHtList"), data, &error)) {
        err() << "10 report: " << error << Qt::endl;
        return run;
    }
    run.rows = list.rowCount();
    // Returns the number of pages written; zero or less means the PDF failed, and error then holds
    // why.
    run.pages = WriteReportPdf(document, pdf, true, &error);
    run.ms = elapsedMs(t);
    if (run.pages <= 0)
        err() << "10 report: " << error << Qt::endl;
    run.html = document.html();
    run.layout = document.pageSetup().pageLayout();
    return run;
}

// Prints the HTML kept from the program's run with a bare QTextDocument at 300 dpi, using the same
// page layout and report font. Setting the HTML and printing are both timed.
double runReportFloor(const ReportRun& report, const QString& pdf)
{
    QElapsedTimer t;
    t.start();
    QPdfWriter writer(pdf);
    writer.setResolution(300);
    writer.setPageLayout(report.layout);
    QTextDocument doc;
    doc.setDefaultFont(ReportFont());
    doc.setHtml(report.html);
    doc.print(&writer);
    return elapsedMs(t);
}

// Logs in as administrator and warms up untimed at 100 rows. It then times two sizes: 1000 rows
// and the smaller of 10000 and the contract count. With 5000 contracts the sizes are 1000 and
// 5000. The ratio kept is the one from the second size.
ReportRatios measureReport(const Options& o, Database& db)
{
    ReportRatios r;
    QString error;
    if (!ContractReports::establishAdminSession(db, &error)) {
        err() << "10 report: " << error << Qt::endl;
        return r;
    }
    const GridColumns columns = loadLayout(db, QStringLiteral("clientmain"));
    QTemporaryDir work;
    const QString pdf = work.filePath(QStringLiteral("report.pdf"));
    const QString floorPdf = work.filePath(QStringLiteral("floor.pdf"));
    runReport(db, columns, 100, pdf); // fonts and the template loaded once, untimed
    const int sizes[] = {1000, qMin(10000, o.contracts)};
    double perRow[2] = {0.0, 0.0};
    for (int i = 0; i < 2; ++i) {
        const int rows = sizes[i];
        // The large size takes seconds a run: fewer runs suffice.
        const int runs = rows > 1000 ? qMin(o.runs, 3) : o.runs;
        Samples program, floor;
        ReportRun last;
        const qint64 rssBefore = statusKb("VmRSS");
        for (int k = 0; k < runs; ++k) {
            last = runReport(db, columns, rows, pdf);
            // The first failed run ends the whole measure. Whatever the earlier size filled in is
            // returned.
            if (last.pages <= 0)
                return r;
            program.add(last.ms);
            floor.add(runReportFloor(last, floorPdf));
        }
        const double ratio = program.median() / floor.median();
        // Divided by the rows actually read, so a database smaller than the size asked for still
        // gives a correct figure per row.
        perRow[i] = program.median() / last.rows;
        out() << "10 report frHtList (" << last.rows << " contracts, " << last.pages
              << " pages, PDF " << QFileInfo(pdf).size() / 1024 << " KB): " << describe(program)
              << "; floor " << describe(floor) << "; ratio " << ratioText(ratio) << "; "
              << QString::number(perRow[i], 'f', 3) << " ms/row; rss "
              << QString::number(statusKb("VmRSS") / 1024.0, 'f', 1) << " MB (+"
              << QString::number((statusKb("VmRSS") - rssBefore) / 1024.0, 'f', 1) << " MB), peak "
              << QString::number(statusKb("VmHWM") / 1024.0, 'f', 1) << " MB" << Qt::endl;
        // Overwritten on each pass, so the value that ends up in the summary comes from the second
        // size.
        r.floorRatio = ratio;
    }
    // For example, 0.5 ms/row at 1000 rows and 0.6 ms/row at 10000 rows give 1.20. A value near 1
    // means the time grows in step with the number of rows.
    r.rowGrowth = perRow[0] > 0 ? perRow[1] / perRow[0] : 0.0;
    out() << "10 report time per row, " << sizes[1] << " / " << sizes[0]
          << " contracts: " << ratioText(r.rowGrowth) << Qt::endl;
    return r;
}

} // namespace

// ---- 12. The statistic screens

struct StatRatios
{
    // The worst ratio over the four totals screens, the receipts detail ratio, and the resident
    // size in MB after that detail.
    double totals = 0;   // the worst of the four totals screens
    double skDetail = 0; // the receipts detail over every receipt
    double skDetailRssMb = 0;
};

// The floor of a totals screen: one plain GROUP BY over the same rows with
// the same keys, as the raw rows of the original computation would be.
QString totalsFloorSql(StatisticStore::Kind kind)
{
    using K = StatisticStore::Kind;
    const QString receiptKeys = kind == K::SKtotal
                                    ? QStringLiteral("F_code,F_name,F_empName,F_dept,F_client1,"
                                                     "F_client2,F_priceUnit,F_SFflag")
                                    : QStringLiteral("F_client1,F_client2,F_priceUnit,F_SFflag");
    switch (kind) {
    case K::SKtotal:
    case K::KHSKtotal:
        return QStringLiteral(
                   "select %1,sum(a),sum(sk),sum(kp) from (select c.F_code,c.F_name,c.F_empName,"
                   "c.F_dept,c.F_client1,c.F_client2,c.F_priceUnit,c.F_SFflag,c.F_totalPrice as "
                   "a,0 as sk,0 as kp from Contract as c union all select c.F_code,c.F_name,"
                   "c.F_empName,c.F_dept,c.F_client1,c.F_client2,c.F_priceUnit,c.F_SFflag,0,"
                   "s.F_SKprice,s.F_KPprice from t_SKrec as s join Contract as c on c.F_cltID = "
                   "s.F_cltID) group by %1")
            .arg(receiptKeys);
    case K::HTFHtotal:
        return QStringLiteral(
            "select F_cltID,F_GDcode,sum(a),sum(t),sum(sa),sum(st) from (select F_cltID,"
            "F_GDcode,F_amount as a,F_totalprice as t,0 as sa,0 as st from t_GDrec union all "
            "select f.F_cltID,fd.F_GDcode,0,0,fd.F_amount,fd.F_totalprice from t_FHdetail as fd "
            "join t_FHrec as f on f.F_code = fd.F_code) group by F_cltID,F_GDcode");
    default:
        return QStringLiteral("select F_GDcode,F_GDname,F_type,F_spec,F_unit,sum(F_amount),"
                              "sum(F_totalprice) from t_GDrec group by F_GDcode,F_GDname,F_type,"
                              "F_spec,F_unit");
    }
}

// Each statistic screen is created fresh, queried once untimed and then timed from its query
// command to the drawn screen. After the four totals screens comes the receipts detail, whose
// floor is its own statement.
StatRatios measureStatistics(const Options& o, const QString& file, Floor& floor)
{
    StatRatios r;
    BenchSession session(file, "12 statistics");
    if (!session.ok())
        return r;
    TdmData& dm = session.dm();
    using K = StatisticStore::Kind;

    // One screen's "查询" until drawn, against its floor, after an untimed
    // round of each.
    const auto measure = [&o](StatisticScreen* w, const std::function<void()>& floorRun) {
        w->resize(1280, 800);
        w->show();
        drawn(w);
        w->command(QStringLiteral("tbQuery"))->trigger();
        floorRun();
        return timeAgainstFloor(
            o.runs, {},
            [&] {
                w->command(QStringLiteral("tbQuery"))->trigger();
                drawn(w);
                return true;
            },
            floorRun);
    };

    // Each kind gets a new screen, which is destroyed at the end of its pass before the next is
    // created.
    for (K kind : {K::SKtotal, K::KHSKtotal, K::HTFHtotal, K::HTBDtotal}) {
        std::unique_ptr<StatisticScreen> w(StatisticScreen::create(kind));
        const QString floorSql = totalsFloorSql(kind);
        const Timed timed = measure(w.get(), [&] { floor.run(floorSql); });
        const double ratio = timed.ratio();
        const RecordModel* m = w->grid()->model();
        QStringList sums;
        // Gathers the footer sums of the visible columns as title=value pairs. The printed totals
        // can then be compared with other runs and engines.
        for (int c = 0; c < m->columnCount(); ++c) {
            const GridColumn& gc = m->gridColumn(c);
            if (gc.visible && !m->footerText(c).isEmpty())
                sums << gc.title + QLatin1Char('=') + m->footerText(c);
        }
        out() << "12 " << w->objectName() << " (" << m->rowCount() << " rows; "
              << sums.join(QStringLiteral(", ")) << "): " << describe(timed.program) << "; floor "
              << describe(timed.floor) << "; ratio " << ratioText(ratio)
              << " [target <= 2: " << verdict(ratio <= 2.0) << "]" << Qt::endl;
        r.totals = qMax(r.totals, ratio);
    }

    // The receipts detail over every receipt against its statement stepped.
    std::unique_ptr<StatisticScreen> w(StatisticScreen::create(K::SKdetail));
    // Built from the screen's definition and current criteria, with today's date passed in, so the
    // floor steps the statement the screen runs.
    const SqlBuilder b = StatisticStore::listStatement(
        dm.db().dialect(), w->definition(), w->currentCriteria(), Session, QDate::currentDate());
    const Timed timed = measure(w.get(), [&] { floor.run(b); });
    r.skDetail = timed.ratio();
    // The absolute resident size after the detail screen, not a growth.
    r.skDetailRssMb = double(statusKb("VmRSS")) / 1024.0;
    out() << "12 TfrmSKdetailTJ (" << w->grid()->model()->rowCount()
          << " rows, first screen shown): " << describe(timed.program) << "; floor "
          << describe(timed.floor) << "; ratio " << ratioText(r.skDetail)
          << " [target <= 2: " << verdict(r.skDetail <= 2.0) << "]; rss "
          << QString::number(r.skDetailRssMb, 'f', 1) << " MB" << Qt::endl;
    return r;
}

// Parses the arguments and makes or finds the demo database. The single-measure modes are checked
// in order: import, report, screenshot, statistics, records, chart; each prints its own summary
// and exits. Otherwise measures 1 to 7 run, --lists-only exits there, and the rest run before the
// final summary line.
int main(int argc, char* argv[])
{
    // Offscreen unless the caller has chosen a platform, so windows can be shown and grabbed
    // without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Installed before QApplication exists, so the platform plugin's own messages already pass
    // through the filter.
    defaultHandler = qInstallMessageHandler(quietHandler);
    QApplication app(argc, argv);

    Options o;
    // The first argument is the program name and is skipped.
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args.at(i);
        // Advances i to the value and checks it. A value past the end reads as empty, which fails
        // toInt. For example "--runs 0" is below the least value of 1 and ends the program with
        // exit code 2.
        auto number = [&](int* target, int least) {
            bool ok = false;
            const int v = args.value(++i).toInt(&ok);
            if (!ok || v < least) {
                err() << a << " 需要不小于 " << least << " 的整数\n" << kUsage;
                return false;
            }
            *target = v;
            return true;
        };
        if (a == QLatin1String("--contracts")) {
            if (!number(&o.contracts, 1))
                return 2;
        } else if (a == QLatin1String("--goods")) {
            if (!number(&o.goods, 0))
                return 2;
        } else if (a == QLatin1String("--clients")) {
            if (!number(&o.clients, 0))
                return 2;
        } else if (a == QLatin1String("--runs")) {
            if (!number(&o.runs, 1))
                return 2;
        } else if (a == QLatin1String("--cache") && i + 1 < args.size()) {
            o.cacheDir = args.at(++i);
        } else if (a == QLatin1String("--search") && i + 1 < args.size()) {
            o.search = args.at(++i);
        } else if (a == QLatin1String("--screenshot") && i + 1 < args.size()) {
            o.screenshot = args.at(++i);
        } else if (a == QLatin1String("--import-only")) {
            o.importOnly = true;
        } else if (a == QLatin1String("--records-only")) {
            o.recordsOnly = true;
        } else if (a == QLatin1String("--chart-only")) {
            o.chartOnly = true;
        } else if (a == QLatin1String("--chart-png") && i + 1 < args.size()) {
            o.chartPng = args.at(++i);
        } else if (a == QLatin1String("--stats-only")) {
            o.statsOnly = true;
        } else if (a == QLatin1String("--lists-only")) {
            o.listsOnly = true;
        } else if (a == QLatin1String("--main-png") && i + 1 < args.size()) {
            o.mainPng = args.at(++i);
        } else if (a == QLatin1String("--language") && i + 1 < args.size()) {
            // The interface language of the windows measured and pictured.
            Language::install(args.at(++i) == Language::kEnglish ? Language::kEnglish
                                                                 : Language::kChinese);
        } else if (a == QLatin1String("--engine") && i + 1 < args.size()) {
            // Only postgresql and sqlite are accepted; sqlite leaves server false.
            const QString engine = args.at(++i);
            if (engine != QLatin1String("postgresql") && engine != QLatin1String("sqlite")) {
                err() << "无法识别的数据库引擎: " << engine << '\n' << kUsage;
                return 2;
            }
            o.server = engine == QLatin1String("postgresql");
        } else if (a == QLatin1String("--connection") && i + 1 < args.size()) {
            o.connection = args.at(++i);
        } else if (a == QLatin1String("--report-only")) {
            o.reportOnly = true;
        } else if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            out() << kUsage;
            return 0;
        } else {
            err() << "无法识别的参数: " << a << '\n' << kUsage;
            return 2;
        }
    }

    // An empty location means the database could not be made; the reason has already been printed.
    const QString file = o.server ? ensureServerDatabase(o) : ensureDatabase(o);
    if (file.isEmpty())
        return 1;
    // Taken after the demo database is ready but before the bench's own connection is opened.
    // Measure 6 prints it as the starting size.
    const qint64 rssStartKb = statusKb("VmRSS");
    if (o.importOnly && o.server) {
        out() << "9 import: measured on a database file only" << Qt::endl;
        return 0;
    }
    if (o.importOnly) {
        const ImportRatios imported = measureImport(o, file);
        out() << "bench: import_csv_ratio=" << ratioText(imported.csv)
              << " import_xlsx_ratio=" << ratioText(imported.xlsx) << Qt::endl;
        return 0;
    }

    // This connection serves the report, the screenshot and measures 1 to 6.
    Database db(QStringLiteral("bench"));
    QString error;
    if (!db.open(file, &error)) {
        err() << "无法打开数据库 " << file << ": " << error << Qt::endl;
        return 1;
    }
    if (o.reportOnly) {
        const ReportRatios report = measureReport(o, db);
        out() << "bench: report_ratio=" << ratioText(report.floorRatio)
              << " report_row_growth=" << ratioText(report.rowGrowth) << Qt::endl;
        return 0;
    }
    // Lists every contract, since the statement has no archive filter. The amount column gets a
    // separated format and the fourth row is made current so the selection is visible. The program
    // exits after saving.
    if (!o.screenshot.isEmpty()) {
        // The contract list as the main window shows it: every contract,
        // approved ones blue, archived ones red, money with separators.
        DataGrid grid;
        GridColumns columns = loadLayout(db, QStringLiteral("clientmain"));
        for (GridColumn& c : columns) {
            if (c.fieldName.compare(QLatin1String("F_totalPrice"), Qt::CaseInsensitive) == 0)
                c.displayFormat = QStringLiteral(",0.00");
        }
        grid.setColumns(columns);
        grid.model()->setRowStyler(contractRowStyle);
        applyContractDateRules(*grid.model());
        if (!grid.open(db, QStringLiteral("select * from Contract order by F_date"), {}, &error)) {
            err() << error << Qt::endl;
            return 1;
        }
        grid.setCurrentRow(3);
        grid.resize(1280, 720);
        grid.show();
        QCoreApplication::processEvents();
        if (!grid.grab().save(o.screenshot)) {
            err() << "无法保存 " << o.screenshot << Qt::endl;
            return 1;
        }
        out() << "screenshot: " << o.screenshot << " (" << grid.model()->rowCount() << " rows)"
              << Qt::endl;
        return 0;
    }

    // The floor is opened only for the modes from here on; import, report and screenshot never
    // need it.
    Floor floor;
    if (!floor.open(file))
        return 1;
    if (o.statsOnly) {
        const StatRatios stats = measureStatistics(o, file, floor);
        out() << "bench: totals_ratio=" << ratioText(stats.totals)
              << " sk_detail_ratio=" << ratioText(stats.skDetail)
              << " sk_detail_rss_mb=" << QString::number(stats.skDetailRssMb, 'f', 1) << Qt::endl;
        return 0;
    }
    if (o.recordsOnly) {
        const RecordRatios records = measureRecordScreens(o, file, floor);
        out() << "bench: records_list_ratio=" << ratioText(records.recordsList)
              << " value_list_ratio=" << ratioText(records.valueList)
              << " attach_rss_mb=" << QString::number(records.attachRssMb, 'f', 1) << Qt::endl;
        return 0;
    }
    if (o.chartOnly) {
        const double chart = measureChart(o, file, floor);
        out() << "bench: chart_ratio=" << ratioText(chart) << Qt::endl;
        return 0;
    }
    // The program's parameter and the floor's bytes carry the same pattern: with the default
    // search both are %大厦%.
    const SqlParams searchParams = {
        {QStringLiteral(":p1"), QStringLiteral("%") + o.search + QStringLiteral("%")}};
    const QByteArray searchBytes = (QStringLiteral("%") + o.search + QStringLiteral("%")).toUtf8();

    if (o.server)
        out() << "database: " << DatabaseLocation::shown(file) << " (PostgreSQL "
              << db.scalar(QStringLiteral("SELECT current_setting('server_version')")).toString()
              << "; floor: libpq), runs: " << o.runs << Qt::endl;
    else
        out() << "database: " << file << " (" << QFileInfo(file).size() / (1024 * 1024)
              << " MB), runs: " << o.runs << Qt::endl;

    // One untimed round first: the file into the page cache, fonts and
    // styles loaded.
    openGrid(db, kListSql, {});
    // The floor's warm-up read, paired with the untimed grid above, whose grid is discarded at
    // once.
    floor.run(kListSql);

    // ---- 1. The whole list
    Samples listOpen, listFloor;
    std::unique_ptr<DataGrid> grid;
    qint64 listFloorRows = 0;
    // Each run opens a new grid while the previous one has already been released.
    for (int r = 0; r < o.runs; ++r) {
        grid.reset(); // the previous grid goes before the next one is timed
        Shown s = openGrid(db, kListSql, {});
        if (!s.ok)
            return 1;
        listOpen.add(s.ms);
        // The last grid is kept on screen; measures 3, 4 and 5 work on it.
        grid = std::move(s.grid);

        QElapsedTimer t;
        t.start();
        // The row count of the last floor run is the one compared with the list below.
        listFloorRows = floor.run(kListSql);
        listFloor.add(elapsedMs(t));
    }
    RecordModel* model = grid->model();
    // The first screen is timed; the rest of the list comes in the
    // background and is waited for here.
    QElapsedTimer readAllTimer;
    readAllTimer.start();
    // readAll returning false means the list never read to its end; the bench stops with exit code
    // 1.
    if (!model->readAll()) {
        err() << "列表没有读完" << Qt::endl;
        return 1;
    }
    const double readAllMs = elapsedMs(readAllTimer);
    const int rows = model->rowCount();
    // Program and floor must list the same number of rows, or the ratio would compare different
    // work; a mismatch stops the bench.
    if (rows != listFloorRows) {
        err() << "行数不一致: 列表 " << rows << ", SQLite " << listFloorRows << Qt::endl;
        return 1;
    }
    // The floor here is not clamped; it is the time to step every row of the whole list.
    const double listRatio = listOpen.median() / listFloor.median();
    // A million contracts show their first screen in a fifth of the time it
    // takes to step them all; smaller lists in no more than twice that time.
    const double listTarget = o.contracts >= 1000000 ? 0.2 : 2.0;
    out() << "1 list_open (" << rows << " rows, " << model->columnCount()
          << " columns, first screen shown): " << describe(listOpen) << "; floor "
          << describe(listFloor) << "; ratio " << ratioText(listRatio)
          << " [target <= " << ratioText(listTarget) << ": " << verdict(listRatio <= listTarget)
          << "]; the rest read in " << QString::number(readAllMs, 'f', 0) << " ms more" << Qt::endl;

    // The resident set with the open list on screen (measure 6, printed below).
    const qint64 rssKb = statusKb("VmRSS");
    const qint64 peakAfterOpenKb = statusKb("VmHWM");
    // The record set's own count of the bytes it holds; measure 6 divides it by the number of
    // rows.
    const qint64 recordBytes = model->records().memoryBytes();

    // ---- 2. The list searched by name, in a grid already on screen (the
    // main window runs the search in its open list). The grid holds the
    // searched list before the first timed run, so every run replaces the
    // same rows.
    Samples filterOpen, filterFloor;
    int filterRows = 0;
    qint64 filterFloorRows = 0;
    // One untimed open and one untimed floor read first, so every timed run replaces rows that are
    // already on screen.
    Shown searched = openGrid(db, kSearchSql, searchParams);
    if (!searched.ok)
        return 1;
    floor.run(kSearchSql, searchBytes);
    for (int r = 0; r < o.runs; ++r) {
        QElapsedTimer t;
        t.start();
        // Reopens the same grid, as the main window reruns the search in its open list.
        if (!searched.grid->open(db, kSearchSql, searchParams, &error)) {
            err() << "查询失败: " << error << Qt::endl;
            return 1;
        }
        QCoreApplication::processEvents();
        const QPixmap screen = searched.grid->grab();
        filterOpen.add(elapsedMs(t));
        // Read to the end after the timer stops, so the row count can be compared with the floor's
        // full count.
        searched.grid->model()->readAll();
        filterRows = searched.grid->model()->rowCount();

        t.start();
        filterFloorRows = floor.run(kSearchSql, searchBytes);
        filterFloor.add(elapsedMs(t));
    }
    // The searched grid is released before the sorts, which work on the list kept from measure 1.
    searched.grid.reset();
    if (filterRows != filterFloorRows) {
        err() << "查询行数不一致: 列表 " << filterRows << ", SQLite " << filterFloorRows
              << Qt::endl;
        return 1;
    }
    const double filterRatio = filterOpen.median() / filterFloor.median();
    out() << "2 filter (f_name like '%" << o.search << "%', " << filterRows
          << " rows): " << describe(filterOpen) << "; floor " << describe(filterFloor) << "; ratio "
          << ratioText(filterRatio) << " [target <= 2: " << verdict(filterRatio <= 2.0) << "]"
          << Qt::endl;
    // Whether the model sorts through the database engine. That decides whether each run resets
    // the order first and how the date sort is asked for.
    const bool engineSort = model->sortsInEngine();

    // ---- 3. Sorting in place, on the grid on screen: by name from the
    // order of the query, then by date from the name order.
    Samples sortName, sortDate;
    const int nameColumn = model->columnOfField(QStringLiteral("F_name"));
    if (nameColumn < 0) {
        err() << "列布局中没有 F_name" << Qt::endl;
        return 1;
    }
    const int dateColumn = model->columnOfField(QStringLiteral("F_date"));
    for (int r = 0; r < o.runs; ++r) {
        // When the model sorts by itself, the order of the query is restored untimed, so every
        // name sort starts from the same order.
        if (!engineSort)
            model->resetOrder();
        QCoreApplication::processEvents();

        // The view takes the new order inside the call (layoutChanged); its
        // repaint comes afterwards and is not timed.
        QElapsedTimer t;
        t.start();
        model->sort(nameColumn, Qt::AscendingOrder);
        QCoreApplication::processEvents();
        grid->grab();
        sortName.add(elapsedMs(t));

        t.start();
        // An engine sort re-sorts by the date column; otherwise sortByText applies the same order
        // as text.
        if (engineSort)
            model->sort(dateColumn, Qt::AscendingOrder);
        else
            model->sortByText(QStringLiteral("F_date ASC"));
        QCoreApplication::processEvents();
        grid->grab();
        sortDate.add(elapsedMs(t));
    }
    // The list read whole again for the measures over every row.
    model->readAll();
    out() << "3 sort_text (F_name, " << rows << " rows): " << describe(sortName)
          << " [target <= 500 ms: " << verdict(sortName.median() <= 500.0) << "]" << Qt::endl;
    out() << "3 sort_date (F_date, " << rows << " rows): " << describe(sortDate)
          << " [target <= 500 ms: " << verdict(sortDate.median() <= 500.0) << "]" << Qt::endl;

    // ---- 4. The footer sum of the amount column, computed afresh each run.
    Samples footer;
    // A missing amount column stops the bench, since the footer measure needs it.
    const int amountColumn = model->columnOfField(QStringLiteral("F_totalPrice"));
    if (amountColumn < 0) {
        err() << "列布局中没有 F_totalPrice" << Qt::endl;
        return 1;
    }
    QString footerShown;
    for (int r = 0; r < o.runs; ++r) {
        // Setting the column again drops the cached sums; the footer row's
        // repaint (which would sum again) waits until after the timing.
        model->setGridColumn(amountColumn, model->gridColumn(amountColumn));
        QElapsedTimer t;
        t.start();
        // The first footerText after the column is reset computes the sum; that computation is
        // what each run times.
        footerShown = model->footerText(amountColumn);
        footer.add(elapsedMs(t));
        QCoreApplication::processEvents();
    }
    out() << "4 footer_sum (F_totalPrice = " << footerShown << "): " << describe(footer)
          << Qt::endl;

    // ---- 5. Export to a spreadsheet
#ifdef BENCH_HAVE_XLSX_EXPORT
    {
        QTemporaryDir tmp;
        Samples exportMs;
        qint64 size = 0;
        bool exported = true;
        const qint64 rssBeforeExportKb = statusKb("VmRSS");
        // A single run in --lists-only mode. The runs stop at the first failed export, and its
        // time is still recorded.
        for (int r = 0; r < (o.listsOnly ? 1 : o.runs) && exported; ++r) {
            const QString target = tmp.filePath(QStringLiteral("list-%1.xlsx").arg(r));
            QElapsedTimer t;
            t.start();
            QString exportError;
            exported = WriteGridToXlsx(target, QStringLiteral("合同列表"), *model, grid->columns(),
                                       &exportError);
            exportMs.add(elapsedMs(t));
            if (!exported)
                err() << "导出失败: " << exportError << Qt::endl;
            // The file is removed after its size is read, so the temporary folder never holds more
            // than one export.
            size = QFileInfo(target).size();
            QFile::remove(target);
        }
        // The export reads the rows held, a block at a time: the peak
        // stays near what the open list takes.
        const qint64 rssExportKb = statusKb("VmHWM");
        if (exported)
            out() << "5 export (" << rows << " rows, " << size / 1024
                  << " KB .xlsx): " << describe(exportMs) << "; VmRSS "
                  << QString::number(rssBeforeExportKb / 1024.0, 'f', 1) << " MB before, "
                  << QString::number(rssExportKb / 1024.0, 'f', 1) << " MB peak (VmHWM)"
                  << Qt::endl;
        else
            out() << "5 export: failed" << Qt::endl;
    }
#else
    out() << "5 export: not available" << Qt::endl;
#endif

    // ---- 6. Memory
    const double rssMb = double(rssKb) / 1024.0;
    // Measure 6 prints the figures taken after measure 1 with the list open, and the peak at the
    // very end of the measures.
    out() << "6 memory: VmRSS " << QString::number(rssMb, 'f', 1) << " MB with the list open ("
          << QString::number(rssStartKb / 1024.0, 'f', 1)
          << " MB before the database was opened; peak VmHWM "
          << QString::number(peakAfterOpenKb / 1024.0, 'f', 1) << " MB after measure 1, "
          << QString::number(statusKb("VmHWM") / 1024.0, 'f', 1) << " MB at the end); record set "
          << QString::number(recordBytes / (1024.0 * 1024.0), 'f', 1)
          << " MB = " << (rows > 0 ? recordBytes / rows : 0)
          << " bytes/row [target <= 300 MB: " << verdict(rssMb <= 300.0) << "]" << Qt::endl;

    // ---- 7. The main window on this database: first display, then each
    // filter as the operator sets it.
    // The list of measure 1 goes first: the main window's memory is its own.
    grid.reset();
    // The model belonged to the grid just released, so the pointer is cleared with it.
    model = nullptr;
    double firstDisplayMs = 0, worstFilterMs = 0;
    int allRows = 0;
    qint64 allRssKb = 0;
    {
        // The same setup as BenchSession: a program folder of its own, scripted dialogs and an
        // admin login, made by hand because the window is built in the loop.
        QTemporaryDir exe;
        AppPaths::setExeDirForTesting(exe.path());
        ScriptedDialogs quiet; // no message box may wait for an answer
        TdmData dm;
        QString dmError;
        if (dm.db().open(file, &dmError)) {
            EstablishSession(dm, QStringLiteral("admin"));
            Samples firstShow;
            QMap<QString, Samples> filters;
            // A new main window is built and destroyed on each run, so every run times a first
            // display from scratch.
            for (int run = 0; run < o.runs; ++run) {
                QElapsedTimer t;
                t.start();
                TFrmMain window;
                // The session is applied and the first show prepared before show, in the order the
                // window's callers use. The time covers construction up to the events processed
                // after show.
                window.ApplySession();
                window.PrepareFirstShow();
                window.resize(1280, 800);
                window.show();
                QCoreApplication::processEvents();
                firstShow.add(elapsedMs(t));
                if (run == 0 && !o.mainPng.isEmpty()) {
                    DataGrid* g = window.contractGrid();
                    // Once counted: the count and the sums shown.
                    const auto counted = [g] {
                        QElapsedTimer wait;
                        wait.start();
                        while (g->model()->totalRows() < 0 && wait.elapsed() < 5000)
                            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
                    };
                    counted();
                    window.grab().save(o.mainPng + QStringLiteral("-login.png"));
                    const int name = g->model()->columnOfField(QStringLiteral("F_name"));
                    // Emitting the header signal acts like a click on the name column. A second
                    // click on the date column afterwards brings the list back to date order for
                    // the filter timings.
                    emit g->view()->horizontalHeader()->sectionClicked(name);
                    counted();
                    window.grab().save(o.mainPng + QStringLiteral("-sorted.png"));
                    emit g->view()->horizontalHeader()->sectionClicked(
                        g->model()->columnOfField(QStringLiteral("F_date")));
                }
                // Each filter time covers its step and the events processed after it. The samples
                // are kept per name in a QMap, so the lines print in alphabetical order.
                const auto timed = [&](const QString& name, const std::function<void()>& step) {
                    QElapsedTimer f;
                    f.start();
                    step();
                    QCoreApplication::processEvents();
                    filters[name].add(elapsedMs(f));
                };
                auto* field = window.findChild<QComboBox*>(QStringLiteral("cbbSearchField"));
                auto* value = window.findChild<QLineEdit*>(QStringLiteral("edtSearchValue"));
                auto* tree = window.findChild<QTreeWidget*>(QStringLiteral("tvTree"));
                auto* list = window.findChild<CategoryList*>(QStringLiteral("vleList"));
                timed(QStringLiteral("search name"), [&] {
                    field->setCurrentIndex(1);
                    value->setText(o.search);
                });
                // Clearing the value is timed as its own filter. Resetting the field choice just
                // after it is untimed.
                timed(QStringLiteral("search cleared"), [&] { value->clear(); });
                field->setCurrentIndex(-1);
                timed(QStringLiteral("type node"), [&] {
                    // The first child of the first top-level node, selected and double-clicked
                    // through the tree's signal.
                    QTreeWidgetItem* node = tree->topLevelItem(0)->child(0);
                    tree->setCurrentItem(node);
                    emit tree->itemDoubleClicked(node, 0);
                });
                // Going back to the top-level node is untimed, so the next filter starts from
                // there.
                tree->setCurrentItem(tree->topLevelItem(0));
                timed(QStringLiteral("category"), [&] {
                    // The third row, or the last row when the list is shorter.
                    list->setCurrentRow(qMin(2, list->rowCount() - 1));
                    emit list->cellClicked(list->currentRow(), 1);
                });
                list->setCurrentRow(0);
                timed(QStringLiteral("receipts only"), [&] {
                    window.findChild<QRadioButton*>(QStringLiteral("rbReceipt"))->click();
                });
                timed(QStringLiteral("archived too"), [&] {
                    window.findChild<QCheckBox*>(QStringLiteral("chkArchived"))->click();
                });
                // Only on the last run are every contract and the archived ones listed, read to
                // the end, and the resident size taken.
                if (run == o.runs - 1) {
                    // Every contract, archived ones too, read to the end.
                    window.findChild<QRadioButton*>(QStringLiteral("rbAll"))->click();
                    QCoreApplication::processEvents();
                    if (auto* g = window.contractGrid()) {
                        g->model()->readAll();
                        allRows = g->model()->rowCount();
                        allRssKb = statusKb("VmRSS");
                    }
                }
            }
            firstDisplayMs = firstShow.median();
            worstFilterMs = 0;
            // The worst of the filter medians; the summary for --lists-only reports it.
            for (const Samples& s : filters)
                worstFilterMs = qMax(worstFilterMs, s.median());
            const double floorMs = listFloor.median();
            // Compared with the floor of stepping the whole list in measure 1. Both targets must
            // hold: with a floor of 2000 ms the display must come within 400 ms, since 0.2 × 2000
            // is below 500.
            out() << "7 main window first display: " << describe(firstShow) << " = "
                  << ratioText(firstDisplayMs / floorMs) << " x the floor of stepping all rows ("
                  << QString::number(floorMs, 'f', 0) << " ms) [target <= 500 ms and <= 0.2: "
                  << verdict(firstDisplayMs <= 500.0 && firstDisplayMs <= 0.2 * floorMs) << "]"
                  << Qt::endl;
            for (auto it = filters.cbegin(); it != filters.cend(); ++it)
                out() << "7 main window filter, " << it.key() << ": " << describe(it.value())
                      << " [target <= 500 ms: " << verdict(it.value().median() <= 500.0) << "]"
                      << Qt::endl;
            // 300 × 1024 kB is the 300 MB target, compared in kB.
            out() << "7 memory with every contract listed (" << allRows
                  << " rows, all read): VmRSS " << QString::number(allRssKb / 1024.0, 'f', 1)
                  << " MB [target <= 300 MB: " << verdict(allRssKb <= 300 * 1024) << "]"
                  << Qt::endl;
        } else {
            out() << "7 main window: " << dmError << Qt::endl;
        }
        AppPaths::setExeDirForTesting(QString());
    }

    // Ends after measure 7. The memory figure is the larger of the open list of measure 1 and the
    // main window with every contract read.
    if (o.listsOnly) {
        out() << "bench: list_open_ratio=" << ratioText(listRatio)
              << " filter_ratio=" << ratioText(filterRatio)
              << " first_display_ms=" << QString::number(firstDisplayMs, 'f', 0)
              << " worst_filter_ms=" << QString::number(worstFilterMs, 'f', 0)
              << " sort_ms=" << QString::number(sortName.median(), 'f', 0)
              << (o.contracts >= 1000000 ? " rss_mb_1m=" : " rss_mb=")
              << QString::number(qMax(rssMb, allRssKb / 1024.0), 'f', 1) << Qt::endl;
        return 0;
    }

    // ---- 8. The reference and shipment screens against their floors: each
    // time runs from the operator's step to the first screen drawn.
    Ratios reference = measureReferenceScreens(o, file, floor);

    // ---- 9. The spreadsheet import (into database files).
    const ImportRatios imported = o.server ? ImportRatios{} : measureImport(o, file);

    // ---- 11. The record list screens.
    const RecordRatios records = measureRecordScreens(o, file, floor);

    // ---- 10. The contract list report.
    const ReportRatios report = measureReport(o, db);

    // ---- 12. The contract chart.
    const double chart = measureChart(o, file, floor);
    // ---- 13. The statistic screens.
    const StatRatios stats = measureStatistics(o, file, floor);

    // One line of key=value pairs for scripts to read. rss_mb_1m appears only at a million
    // contracts or more.
    out() << "bench: list_open_ratio=" << ratioText(listRatio)
          << " filter_ratio=" << ratioText(filterRatio)
          << " rss_mb=" << QString::number(rssMb, 'f', 1)
          << " first_display_ms=" << QString::number(firstDisplayMs, 'f', 0)
          << (o.contracts >= 1000000 ? " rss_mb_1m=" + QString::number(rssMb, 'f', 1) : QString())
          << " client_list_ratio=" << ratioText(reference.clientList)
          << " client_pick_ratio=" << ratioText(reference.clientPick)
          << " goods_filter_ratio=" << ratioText(reference.goodsFilter)
          << " goods_pick_ratio=" << ratioText(reference.goodsPick)
          << " shipment_query_ratio=" << ratioText(reference.shipmentQuery)
          << " import_csv_ratio=" << ratioText(imported.csv)
          << " import_xlsx_ratio=" << ratioText(imported.xlsx)
          << " report_ratio=" << ratioText(report.floorRatio)
          << " report_row_growth=" << ratioText(report.rowGrowth)
          << " records_list_ratio=" << ratioText(records.recordsList)
          << " value_list_ratio=" << ratioText(records.valueList)
          << " attach_rss_mb=" << QString::number(records.attachRssMb, 'f', 1)
          << " chart_ratio=" << ratioText(chart) << " totals_ratio=" << ratioText(stats.totals)
          << " sk_detail_ratio=" << ratioText(stats.skDetail) << Qt::endl;
    // Flushes C's stdout buffer before returning; each line above has already been flushed by
    // Qt::endl.
    std::fflush(stdout);
    return 0;
}
