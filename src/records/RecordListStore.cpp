/*
 * Holds the five record-list definitions and turns a definition plus a screen's filter into a
 * bound SQL statement. makeDefinitions builds each definition once from shared pieces: the
 * contract header columns, the left join and the common value kinds. definitions() keeps them in a
 * static list that definition() indexes by kind. listStatement and valueListStatement append
 * conditions to a SqlBuilder, leaving each value as a %1 placeholder for the builder to bind.
 * valueListNames runs a value-list statement, and deleteQuestion and shown put captions into the
 * interface's language.
 */
#include "records/RecordListStore.h"

#include "records/ChangeStore.h"

#include "data/SqlDialect.h"
#include "data/StoredDate.h"

#include <QCoreApplication>
#include <QSqlQuery>

namespace RecordListStore {

namespace {

// Keeps literal text as UTF-8 source text. Captions wrapped in QT_TRANSLATE_NOOP are only marked
// for extraction here; shown() translates them later under the same "RecordListStore" context.
QString S(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// The contract header every row carries. The record's own F_empName (and
// F_type, F_totalprice of goods lines) keep their names; the contract's
// then go by c_ names.
QString contractColumns(bool ownEmpName, bool goods)
{
    // The record's own columns follow straight after the trailing comma. Where the record has a
    // column of the same name, the contract's copy is aliased. With goods true, c.F_type and
    // c.F_totalprice become c_type and c_totalprice. With ownEmpName true, c.F_empName becomes
    // c_empName. c.F_date is always c_date, which is the name contractDates uses.
    return S("select c.F_cltID,c.F_code,c.F_name,") +
           (goods ? S("c.F_type as c_type,") : S("c.F_type,")) + S("c.F_date as c_date,") +
           (goods ? S("c.F_totalprice as c_totalprice,") : S("c.F_totalprice,")) +
           S("c.F_priceUnit,c.F_beginDate,c.F_endDate,c.F_dept,c.F_status,") +
           (ownEmpName ? S("c.F_empName as c_empName,") : S("c.F_empName,")) +
           S("c.F_GCcode,c.F_GCname, ");
}

QString fromJoin(const char* table, const char* alias)
{
    // The left join keeps records whose contract row is absent, with null header columns. "where
    // (1=1)" lets every later condition start with "and", whether or not another condition came
    // before it.
    return QStringLiteral(" FROM %1 as %2 Left join contract as c on %2.F_cltID = c.F_cltID "
                          "where (1=1) ")
        .arg(QLatin1String(table), QLatin1String(alias));
}

QList<ValueKind> commonKinds()
{
    // These are the five value kinds every screen starts with, and all of them compare against
    // contract columns. Screens append their own kinds after these, so these five keep indexes 0
    // to 4 in every definition.
    return {
        {S(QT_TRANSLATE_NOOP("RecordListStore", "项目名称")),
         S(QT_TRANSLATE_NOOP("RecordListStore", "合同项目")), ValueSource::Projects,
         S("c.F_GCname")},
        {S(QT_TRANSLATE_NOOP("RecordListStore", "合同名称")),
         S(QT_TRANSLATE_NOOP("RecordListStore", "合同名称")), ValueSource::ContractNames,
         S("c.F_name")},
        {S(QT_TRANSLATE_NOOP("RecordListStore", "合同状态")),
         S(QT_TRANSLATE_NOOP("RecordListStore", "合同状态")), ValueSource::Statuses,
         S("c.F_status")},
        {S(QT_TRANSLATE_NOOP("RecordListStore", "业 务 员")),
         S(QT_TRANSLATE_NOOP("RecordListStore", "业 务 员")), ValueSource::Employees,
         S("c.F_empName")},
        {S(QT_TRANSLATE_NOOP("RecordListStore", "部    门")),
         S(QT_TRANSLATE_NOOP("RecordListStore", "部    门")), ValueSource::Departments,
         S("c.F_dept")},
    };
}

QList<Definition> makeDefinitions()
{
    // Definitions are appended in the order of Kind, and definition() relies on that order when it
    // indexes the list by int(kind). A new kind must be appended at its enum position.
    QList<Definition> defs;
    // These are the contract's date columns under their selected names, and every definition's
    // dateFields starts with them.
    const QStringList contractDates{S("c_date"), S("F_beginDate"), S("F_endDate")};

    Definition sk;
    sk.kind = Kind::Receipts;
    sk.className = S("TfrmShouKuanMan");
    sk.caption = S(QT_TRANSLATE_NOOP("RecordListStore", "合同收付款管理"));
    sk.table = S("t_SKrec");
    sk.alias = S("sk");
    sk.baseSql =
        contractColumns(false, false) +
        S("sk.F_ID,sk.F_rowver,sk.F_date,sk.F_Oldcode,sk.F_YSprice,sk.F_YSdate,sk.F_SKprice,"
          "sk.F_SKdate, sk.F_KPprice,sk.F_memo1,sk.F_operName") +
        fromJoin("t_SKrec", "sk");
    sk.dateColumn = S("sk.F_date");
    sk.datesTicked = true;
    sk.searchColumns = {{S(QT_TRANSLATE_NOOP("RecordListStore", "合同编号")), S("c.F_code")},
                        {S(QT_TRANSLATE_NOOP("RecordListStore", "合同名称")), S("c.F_name")},
                        {S(QT_TRANSLATE_NOOP("RecordListStore", "原始单号")), S("sk.F_OLDcode")},
                        {S(QT_TRANSLATE_NOOP("RecordListStore", "备    注")), S("sk.F_memo1")}};
    sk.valueKinds = commonKinds();
    sk.orderColumn = S("sk.F_date");
    sk.loadLayout = S("ShouKuanMan");
    sk.saveLayout = S("shouKuanMan");
    sk.reportTemplate = S("frShouKuanMan");
    sk.exportTitle = S(QT_TRANSLATE_NOOP("RecordListStore", "合同收付款记录统计列表"));
    sk.deleteHead = S(QT_TRANSLATE_NOOP("RecordListStore", "真的要删除当前"));
    sk.deleteField = S("F_date");
    sk.deleteTail = S(QT_TRANSLATE_NOOP("RecordListStore", "日的收付款记录吗？"));
    sk.dateFields = contractDates + QStringList{S("F_date"), S("F_YSdate"), S("F_SKdate")};
    defs << sk;

    Definition zx;
    zx.kind = Kind::Execution;
    zx.className = S("TfrmHTZXman");
    zx.caption = S(QT_TRANSLATE_NOOP("RecordListStore", "合同执行情况管理"));
    zx.table = S("t_ZXrec");
    zx.alias = S("zx");
    zx.baseSql = contractColumns(true, false) +
                 S("zx.F_ID,zx.F_rowver,zx.F_ZXdate,zx.F_ZXmem,zx.F_GZL,zx.F_JD,zx.F_empName, "
                   "zx.F_editDate,zx.F_memo1") +
                 fromJoin("t_ZXrec", "zx");
    zx.dateColumn = S("zx.F_ZXdate");
    zx.datesTicked = false;
    zx.searchColumns = {{S(QT_TRANSLATE_NOOP("RecordListStore", "合同编号")), S("c.F_code")},
                        {S(QT_TRANSLATE_NOOP("RecordListStore", "合同名称")), S("c.F_name")},
                        {S(QT_TRANSLATE_NOOP("RecordListStore", "执和工作量")), S("zx.F_GZL")},
                        {S(QT_TRANSLATE_NOOP("RecordListStore", "执行情况")), S("zx.F_ZXmem")},
                        {S(QT_TRANSLATE_NOOP("RecordListStore", "执行进度")), S("zx.F_JD")},
                        {S(QT_TRANSLATE_NOOP("RecordListStore", "备    注")), S("zx.F_memo1")}};
    zx.valueKinds = commonKinds();
    // Appended after the common kinds, so it is entry 5 of the execution screen's list-type
    // selector.
    zx.valueKinds << ValueKind{S(QT_TRANSLATE_NOOP("RecordListStore", "经手人员")),
                               S(QT_TRANSLATE_NOOP("RecordListStore", "经手人员")),
                               ValueSource::Employees, S("zx.F_empName")};
    zx.orderColumn = S("zx.F_ZXdate");
    zx.loadLayout = S("HTZXman");
    zx.saveLayout = S("HTZXman");
    zx.reportTemplate = S("frHTZXman");
    zx.exportTitle = S(QT_TRANSLATE_NOOP("RecordListStore", "合同执行情况统计列表"));
    // The list's own date: the execution date (F_date is never written).
    zx.deleteHead = S(QT_TRANSLATE_NOOP("RecordListStore", "真的要删除当前"));
    zx.deleteField = S("F_ZXdate");
    zx.deleteTail = S(QT_TRANSLATE_NOOP("RecordListStore", "日的合同执行情况记录吗？"));
    zx.dateFields = contractDates + QStringList{S("F_ZXdate"), S("F_editDate")};
    defs << zx;

    Definition bg;
    bg.kind = Kind::Changes;
    bg.className = S("TfrmContractBGman");
    bg.caption = S(QT_TRANSLATE_NOOP("RecordListStore", "合同变更记录管理"));
    bg.table = S("t_BGrec");
    bg.alias = S("bg");
    bg.baseSql =
        contractColumns(false, false) +
        S("bg.F_ID,bg.F_rowver,bg.F_STdate,bg.F_BGitem,bg.F_HTcode,bg.F_HTname,bg.F_BGbegin,"
          "bg.F_BGend, bg.F_BGreason,bg.F_STemp,bg.F_memo1,bg.F_PZemp,bg.F_PZdate,"
          "bg.F_operName, bg.F_editDate,bg.F_BGdate") +
        fromJoin("t_BGrec", "bg");
    bg.dateColumn = S("bg.F_BGdate");
    bg.datesTicked = false;
    // The last entry has a blank caption and no column. listStatement skips an empty column, so
    // choosing this entry adds no search condition.
    bg.searchColumns = {{S(QT_TRANSLATE_NOOP("RecordListStore", "合同编号")), S("c.F_code")},
                        {S(QT_TRANSLATE_NOOP("RecordListStore", "合同名称")), S("c.F_name")},
                        {S(QT_TRANSLATE_NOOP("RecordListStore", "变更理由")), S("bg.F_BGreason")},
                        {S(QT_TRANSLATE_NOOP("RecordListStore", "备    注")), S("bg.F_memo1")},
                        {S(" "), QString()}};
    bg.valueKinds = commonKinds();
    bg.valueKinds << ValueKind{S(QT_TRANSLATE_NOOP("RecordListStore", "变更项目")),
                               S(QT_TRANSLATE_NOOP("RecordListStore", "变更项目")),
                               ValueSource::ChangeItems, S("bg.F_BGitem")}
                  << ValueKind{S(QT_TRANSLATE_NOOP("RecordListStore", "申请人员")),
                               S(QT_TRANSLATE_NOOP("RecordListStore", "申请人员")),
                               ValueSource::Employees, S("bg.F_STemp")};
    bg.orderColumn = S("bg.F_BGdate");
    bg.loadLayout = S("contractBGman");
    bg.saveLayout = S("ContractBGman");
    bg.reportTemplate = S("frContractBGman");
    bg.exportTitle = S(QT_TRANSLATE_NOOP("RecordListStore", "合同变更记录统计列表"));
    bg.deleteHead = S(QT_TRANSLATE_NOOP("RecordListStore", "真的要删除当前"));
    bg.deleteField = S("F_editDate");
    bg.deleteTail = S(QT_TRANSLATE_NOOP("RecordListStore", "日的合同变更记录吗？"));
    bg.dateFields =
        contractDates + QStringList{S("F_STdate"), S("F_PZdate"), S("F_editDate"), S("F_BGdate")};
    defs << bg;

    Definition fj;
    fj.kind = Kind::Attachments;
    fj.className = S("TfrmHTFJman");
    fj.caption = S(QT_TRANSLATE_NOOP("RecordListStore", "合同附件管理"));
    fj.table = S("t_FJrec");
    fj.alias = S("fj");
    // The stored file content stays out of the list: a list of large
    // attachments would otherwise hold every file in memory.
    fj.baseSql =
        contractColumns(true, false) +
        S("fj.F_ID,fj.F_rowver,fj.F_filePos,fj.F_fileName,fj.F_fileExt, fj.F_memo1,fj.F_empName, "
          "fj.F_editDate") +
        fromJoin("t_FJrec", "fj");
    fj.dateColumn = S("fj.F_editdate");
    fj.datesTicked = true;
    fj.searchColumns = {{S(QT_TRANSLATE_NOOP("RecordListStore", "合同编号")), S("c.F_code")},
                        {S(QT_TRANSLATE_NOOP("RecordListStore", "合同名称")), S("c.F_name")},
                        {S(QT_TRANSLATE_NOOP("RecordListStore", "文件名称")), S("fj.F_fileName")},
                        {S(QT_TRANSLATE_NOOP("RecordListStore", "文件类型")), S("fj.F_fileExt")},
                        {S(QT_TRANSLATE_NOOP("RecordListStore", "备    注")), S("fj.F_memo1")}};
    fj.valueKinds = commonKinds();
    fj.valueKinds << ValueKind{S(QT_TRANSLATE_NOOP("RecordListStore", "经 手 人")),
                               S(QT_TRANSLATE_NOOP("RecordListStore", "经 手 人")),
                               ValueSource::Employees, S("fj.F_empName")};
    fj.orderColumn = S("fj.F_editdate");
    fj.loadLayout = S("HTFJman");
    fj.saveLayout = S("HTFJman");
    fj.reportTemplate = S("frHTFJman");
    fj.exportTitle = S(QT_TRANSLATE_NOOP("RecordListStore", "合同附件记录统计列表"));
    fj.deleteHead = S(QT_TRANSLATE_NOOP("RecordListStore", "真的要删除当前"));
    fj.deleteField = S("F_editDate");
    fj.deleteTail = S(QT_TRANSLATE_NOOP("RecordListStore", "日的合同附件记录吗？"));
    fj.dateFields = contractDates;
    defs << fj;

    Definition gd;
    gd.kind = Kind::Goods;
    gd.className = S("TfrmHTBDman");
    gd.caption = S(QT_TRANSLATE_NOOP("RecordListStore", "合同货品管理"));
    gd.table = S("t_GDrec");
    gd.alias = S("gd");
    gd.baseSql =
        contractColumns(true, true) +
        S("gd.F_ID,gd.F_rowver,gd.F_GDcode,gd.F_GDname,gd.F_type,gd.F_spec,gd.F_unit,gd.F_price,"
          "gd.F_amount, gd.F_totalPrice,gd.F_memo1") +
        fromJoin("t_GDrec", "gd");
    // No dateColumn is set for goods lines, so listStatement adds no date range for them, whatever
    // the date controls hold.
    gd.datesTicked = true;
    gd.searchColumns = {{S(QT_TRANSLATE_NOOP("RecordListStore", "合同编号")), S("c.F_code")},
                        {S(QT_TRANSLATE_NOOP("RecordListStore", "合同名称")), S("c.F_name")},
                        {S(QT_TRANSLATE_NOOP("RecordListStore", "货品编号")), S("gd.F_GDcode")},
                        {S(QT_TRANSLATE_NOOP("RecordListStore", "货品名称")), S("gd.F_GDname")},
                        {S(QT_TRANSLATE_NOOP("RecordListStore", "货品规格")), S("gd.F_spec")},
                        {S(QT_TRANSLATE_NOOP("RecordListStore", "备    注")), S("gd.F_memo1")}};
    gd.valueKinds = commonKinds();
    gd.valueKinds << ValueKind{S(QT_TRANSLATE_NOOP("RecordListStore", "货品名称")),
                               S(QT_TRANSLATE_NOOP("RecordListStore", "货品名称")),
                               ValueSource::GoodsNames, S("gd.F_GDname")}
                  << ValueKind{S(QT_TRANSLATE_NOOP("RecordListStore", "货品类型")),
                               S(QT_TRANSLATE_NOOP("RecordListStore", "货品类型")),
                               ValueSource::GoodsTypes, S("gd.F_type")};
    gd.orderColumn = S("gd.F_GDcode");
    gd.loadLayout = S("HTBDman");
    gd.saveLayout = S("HTBDman");
    gd.reportTemplate = S("frHTBDman");
    gd.exportTitle = S(QT_TRANSLATE_NOOP("RecordListStore", "合同货品记录统计列表"));
    gd.deleteHead = S(QT_TRANSLATE_NOOP("RecordListStore", "真的要删除当前货品编号为“"));
    gd.deleteField = S("F_GDcode");
    // The goods question names the row's goods code as it is, not as a day: head, then the code,
    // then tail.
    gd.deleteNamesDay = false;
    gd.deleteTail = S(QT_TRANSLATE_NOOP("RecordListStore", "”的货品记录吗？"));
    gd.dateFields = contractDates;
    defs << gd;
    return defs;
}

const QList<Definition>& definitions()
{
    // Built on first use and kept for the program's life. A function-local static is initialized
    // only once, even when it is first reached from several threads.
    static const QList<Definition> defs = makeDefinitions();
    return defs;
}

// A code list by its key, in any letter case.
QString codeListSql(const SqlDialect& dialect)
{
    // The %1 stays in the text so the builder can bind the code type to it, for example "status".
    // equalsNoCase matches that type in any letter case. Empty names are left out.
    return QStringLiteral("select F_name from t_code where (F_name <> '') and ") +
           dialect.equalsNoCase(QStringLiteral("F_type"), QStringLiteral("%1")) + QLatin1Char(' ');
}

} // namespace

QString shown(const QString& text)
{
    // Translates under the same context the captions were marked with. A text with no translation
    // comes back unchanged.
    return QCoreApplication::translate("RecordListStore", text.toUtf8().constData());
}

const Definition& definition(Kind kind)
{
    // The index is in range because makeDefinitions appends exactly one definition per kind, in
    // enum order.
    return definitions().at(int(kind));
}

const QList<Kind>& kinds()
{
    // Every kind, in enum order, which is the same order as the definitions.
    static const QList<Kind> all{Kind::Receipts, Kind::Execution, Kind::Changes, Kind::Attachments,
                                 Kind::Goods};
    return all;
}

SqlBuilder listStatement(const SqlDialect& dialect, const Definition& def, const Filter& f,
                         const SessionData& session)
{
    SqlBuilder b(def.baseSql);
    // The operator restriction is applied to the contract's employee and department columns. A
    // screen therefore lists only records of contracts the session may see, and this holds for
    // goods lines too.
    b.addRestriction(session, QStringLiteral("c.F_empName"), QStringLiteral("c.F_dept"));
    if (!def.dateColumn.isEmpty()) {
        // After arg() fills in the column, each condition keeps a literal %1 that the builder
        // binds to the date. Each bound applies only when it is ticked and valid. The lower bound
        // is inclusive. For the upper bound, a "至" of the 31st becomes "< the 1st of the next
        // month", so an entry at 18:00 on the 31st is still listed.
        if (f.fromTicked && f.from.isValid())
            b.add(QStringLiteral("and %1 >= %2 ").arg(def.dateColumn, QStringLiteral("%1")),
                  StoredDate::iso(f.from));
        // Below the next day: a stored entry time of the last day is inside.
        if (f.toTicked && f.to.isValid())
            b.add(QStringLiteral("and %1 < %2 ").arg(def.dateColumn, QStringLiteral("%1")),
                  StoredDate::iso(f.to.addDays(1)));
    }
    // An out-of-range index, such as -1 for none, adds nothing. The text is trimmed and
    // LIKE-escaped before it is wrapped in %, so a typed % or _ matches itself. An empty text
    // gives %%, which leaves out only the rows whose column is null.
    if (f.searchColumn >= 0 && f.searchColumn < def.searchColumns.size()) {
        const QString column = def.searchColumns.at(f.searchColumn).column;
        if (!column.isEmpty())
            b.addLike(dialect, QStringLiteral("and "), column,
                      QLatin1Char('%') + SqlDialect::escapeLike(f.searchText.trimmed()) +
                          QLatin1Char('%'));
    }
    // The value-list condition needs both a chosen value and a kind in range. The value is bound
    // and compared for equality with the kind's column.
    if (f.valueChosen && f.valueKind >= 0 && f.valueKind < def.valueKinds.size())
        b.add(QStringLiteral("and %1 = %2 ")
                  .arg(def.valueKinds.at(f.valueKind).column, QStringLiteral("%1")),
              f.value);
    // The order column is written into the text rather than bound; it always comes from the
    // definitions.
    b.add(QStringLiteral("order by %1 ").arg(def.orderColumn));
    return b;
}

const QStringList& changeItems()
{
    // Read from ChangeStore once, on the first call, and shared after that.
    static const QStringList items = ChangeStore::itemCaptions();
    return items;
}

SqlBuilder valueListStatement(const SqlDialect& dialect, const ValueKind& kind,
                              const SessionData& session)
{
    SqlBuilder b;
    // The change items leave the builder empty, because valueListNames returns them before any
    // statement is made. Every other case ends in its own "order by".
    switch (kind.source) {
    case ValueSource::ChangeItems:
        break;
    case ValueSource::Projects:
        // Lists only projects whose use flag is false or not set, in stored order.
        b.add(QStringLiteral("select F_name from GCitem where (F_name <> '') "
                             "and (F_useFlag = %1 or F_useFlag is null) order by F_ID"),
              false);
        break;
    case ValueSource::ContractNames:
        // Lists contract names whose F_gdFlag is false or not set, narrowed by the operator
        // restriction on the contract's own columns. This offers the same contracts the list
        // screen can show.
        b.add(QStringLiteral("select F_name from contract where (F_name <> '') "
                             "and (F_gdFlag = %1 or F_gdFlag is null) "),
              false);
        b.addRestriction(session, QStringLiteral("F_empName"), QStringLiteral("F_dept"));
        b.add(QStringLiteral("order by F_ID"));
        break;
    case ValueSource::Statuses:
        b.add(codeListSql(dialect), QStringLiteral("status")).add(QStringLiteral("order by F_ID"));
        break;
    case ValueSource::Employees:
        b.add(codeListSql(dialect), QStringLiteral("empName")).add(QStringLiteral("order by F_ID"));
        break;
    case ValueSource::Departments:
        b.add(codeListSql(dialect), QStringLiteral("dept"));
        // With XtFlag 2, the departments are narrowed to the session's own list. Otherwise every
        // department code is offered.
        if (session.XtFlag == 2)
            b.addList(QStringLiteral("and (F_name in (%1)) "), session.departments());
        b.add(QStringLiteral("order by F_ID"));
        break;
    case ValueSource::GoodsNames:
        // Goods names and types are read from the goods lines in line order, with repeats kept.
        b.add(QStringLiteral("select gd.F_GDname as F_name FROM t_GDrec as gd Left join contract "
                             "as c on gd.F_cltID = c.F_cltID where gd.F_GDname <> '' "
                             "order by gd.F_ID"));
        break;
    case ValueSource::GoodsTypes:
        b.add(QStringLiteral("select gd.F_type as F_name FROM t_GDrec as gd Left join contract "
                             "as c on gd.F_cltID = c.F_cltID where gd.F_type <> '' "
                             "order by gd.F_ID"));
        break;
    }
    return b;
}

bool valueListNames(Database& db, const ValueKind& kind, const SessionData& session,
                    QStringList* out, QString* error)
{
    // out is cleared first, so on a failed query the caller gets an empty list along with false.
    out->clear();
    // The change items come from the fixed list without touching the database.
    if (kind.source == ValueSource::ChangeItems) {
        *out = changeItems();
        return true;
    }
    const SqlBuilder b = valueListStatement(db.dialect(), kind, session);
    // Only column 0 is read, which every statement selects as F_name.
    QSqlQuery q = db.prepare(b.sql(), b.params(), error);
    if (!db.exec(q, error))
        return false;
    while (q.next())
        *out << q.value(0).toString();
    return true;
}

QString deleteQuestion(const Definition& def, const QVariant& value)
{
    // A date names the day only, also where an entry time is stored.
    const QString text = def.deleteNamesDay ? StoredDate::text(value) : value.toString();
    // Head and tail are translated here, while the value goes in as it is. For a receipt this
    // gives 真的要删除当前 + the day + 日的收付款记录吗？.
    return shown(def.deleteHead) + text + shown(def.deleteTail);
}

} // namespace RecordListStore
