/*
 * Describes each statistics screen as a Definition (criteria fields, date ranges, option groups,
 * base SQL, ordering, print and layout names) and turns a screen's Criteria into SQL through
 * SqlBuilder. List screens run one select from listStatement: the base SQL, then the change period
 * where the definition has one, then addCriteria's conditions, then the definition's orderBy.
 * Totals screens go through load's three steps in order: prepareWorkTable creates and empties a
 * work table, fillStatement inserts summed rows into it, and readStatement selects them back in
 * order. The definitions are built once into a static list, and definition() indexes that list by
 * int(kind), so its order must match the Kind values. Labels are stored untranslated and marked
 * for the StatisticStore context, and translated() and PeriodText::tr turn them into the interface
 * language.
 */
#include "statistics/StatisticStore.h"

#include "common/RecordSet.h"
#include "data/Schema.h"
#include "data/SqlDialect.h"
#include "data/StoredDate.h"

#include <QCoreApplication>

namespace StatisticStore {

namespace {

// Converts the UTF-8 source literals, including the Chinese labels, to QString. Every string in
// the definitions goes through it.
QString S(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// The period a changes report prints, in the interface language.
struct PeriodText
{
    // Gives PeriodText a static tr() in the StatisticStore context. The QT_TRANSLATE_NOOP labels
    // and translated() use that same context, so one translation context covers both.
    Q_DECLARE_TR_FUNCTIONS(StatisticStore)
};

// Base names of the two work tables. HTFHtotal uses tempFHrec and every other totals kind uses
// tempSKrec (see workTableName). The name actually used in SQL comes from dialect.workTable.
const QString kSKtable = QStringLiteral("tempSKrec");
const QString kFHtable = QStringLiteral("tempFHrec");

// ---- Criteria shared by several screens

Field contractName()
{
    // A Field is aggregate-initialised in the order key, label, column, match, control, pick key,
    // scope, table, limit. addCriteria looks the key up in Criteria::texts. The name matches
    // anywhere without trimming, so leading or trailing spaces the user types stay in the pattern.
    return {S("edtHTname"), S(QT_TRANSLATE_NOOP("StatisticStore", "合同名称：")),
            S("c.F_name"),  Match::AnywhereUntrimmed,
            Control::Edit,  {},
            Scope::Row,     S("Contract"),
            S("F_name")};
}
Field contractCode()
{
    return {S("edtHTcode"), S(QT_TRANSLATE_NOOP("StatisticStore", "合同编号：")),
            S("c.F_code"),  Match::Prefix,
            Control::Edit,  {},
            Scope::Row,     S("Contract"),
            S("F_code")};
}
Field contractType()
{
    return {S("edtHTtype"),
            S(QT_TRANSLATE_NOOP("StatisticStore", "合同类型：")),
            S("c.F_type"),
            Match::Prefix,
            Control::ContractType,
            {},
            Scope::Row,
            S("Contract"),
            S("F_type")};
}
// Callers may pass their own label and column. The execution screen searches z.F_empName instead
// of the contract column, but the limit column stays F_empname in both cases.
Field salesman(const char* label = QT_TRANSLATE_NOOP("StatisticStore", "业 务 员："),
               const char* column = "c.F_empName")
{
    return {S("cbbEmpName"), S(label),      S(column),     Match::Prefix, Control::Salesman, {},
            Scope::Row,      S("Contract"), S("F_empname")};
}
Field department()
{
    return {S("cbbDept"),        S(QT_TRANSLATE_NOOP("StatisticStore", "所属部门：")),
            S("c.F_dept"),       Match::Prefix,
            Control::Department, {},
            Scope::Row,          S("Contract"),
            S("F_dept")};
}
// Only the control kind varies; the execution screen passes Control::ProjectPlain.
Field project(Control control = Control::Project)
{
    return {S("edtGCname"),  S(QT_TRANSLATE_NOOP("StatisticStore", "工程项目：")),
            S("c.F_GCname"), Match::Anywhere,
            control,         {},
            Scope::Row,      S("Contract"),
            S("F_GCname")};
}
Field status()
{
    return {S("cbbStatus"),    S(QT_TRANSLATE_NOOP("StatisticStore", "合同状态：")),
            S("c.F_status"),   Match::Anywhere,
            Control::PickList, S("status"),
            Scope::Row,        S("Contract"),
            S("F_status")};
}
// A value of 1 gives the first-party label and any other value gives the second. The number is
// appended to the key, column and limit, so 2 gives edtClient2, c.F_client2 and F_client2.
Field party(int which)
{
    const QString n = QString::number(which);
    return {S("edtClient") + n,
            which == 1 ? S(QT_TRANSLATE_NOOP("StatisticStore", "甲方单位："))
                       : S(QT_TRANSLATE_NOOP("StatisticStore", "乙方单位：")),
            S("c.F_client") + n,
            Match::Prefix,
            Control::Counterpart,
            {},
            Scope::Row,
            S("Contract"),
            S("F_client") + n};
}
// Shorthand for an edit-box criterion with no pick-list key. Scope defaults to Row; the shipment
// screens pass ShipmentLines or OwnLine.
Field text(const char* key, const char* label, const char* column, Match match, const char* table,
           const char* limit, Scope scope = Scope::Row)
{
    return {S(key), S(label), S(column), match, Control::Edit, {}, scope, S(table), S(limit)};
}
// Like text(), but with a pick-list control fed by pickKey.
Field pick(const char* key, const char* label, const char* column, Match match, const char* pickKey,
           const char* table, const char* limit)
{
    return {S(key),     S(label),   S(column), match,   Control::PickList,
            S(pickKey), Scope::Row, S(table),  S(limit)};
}

// Captions and values pair by index, and the values are what addCriteria compares with
// Criteria::direction. Values 1 and -1 filter on c.F_SFflag; 0 adds no condition.
Group directionGroup()
{
    return {S("rgDirection"),
            S(QT_TRANSLATE_NOOP("StatisticStore", "收付类型")),
            {S(QT_TRANSLATE_NOOP("StatisticStore", "全部")),
             S(QT_TRANSLATE_NOOP("StatisticStore", "收款")),
             S(QT_TRANSLATE_NOOP("StatisticStore", "付款"))},
            {0, 1, -1}};
}
// Value 1 keeps contracts whose F_GDflag is false or null, 2 keeps those where it is true, and 0
// adds no condition (see addCriteria).
Group archiveGroup()
{
    return {S("rgArchive"),
            S(QT_TRANSLATE_NOOP("StatisticStore", "归档状态")),
            {S(QT_TRANSLATE_NOOP("StatisticStore", "全部")),
             S(QT_TRANSLATE_NOOP("StatisticStore", "未归档")),
             S(QT_TRANSLATE_NOOP("StatisticStore", "已归档"))},
            {0, 1, 2}};
}
// The goods and shipment screens list "已归档" before "未归档".
Group goodsArchiveGroup()
{
    // The captions are reordered but each keeps its value, so addCriteria treats 1 and 2 the same
    // way here as in archiveGroup.
    return {S("rgArchive"),
            S(QT_TRANSLATE_NOOP("StatisticStore", "归档状态")),
            {S(QT_TRANSLATE_NOOP("StatisticStore", "全  部")),
             S(QT_TRANSLATE_NOOP("StatisticStore", "已归档")),
             S(QT_TRANSLATE_NOOP("StatisticStore", "未归档"))},
            {0, 2, 1}};
}

// Contract columns appended to the SK detail select. F_date is renamed c_date so it does not clash
// with the record's own F_date, and contractDates refers to that alias. The trailing space keeps
// it apart from the following from clause.
const char kContractCols[] =
    "c.F_code,c.F_name,c.F_type,c.F_empname,c.F_date as c_date,c.F_dept,c.F_totalPrice, "
    "c.F_beginDate,c.F_endDate,c.F_client1,c.F_client2,c.F_fzr1,c.F_fzr2,c.F_status,c.F_GDflag,"
    "c.F_SFflag,c.F_GCcode,c.F_GCname ";

QList<Definition> makeDefinitions()
{
    QList<Definition> defs;
    // Result column names, including the c_date alias, that each list's blankDates starts from.
    const QStringList contractDates{S("c_date"), S("F_beginDate"), S("F_endDate")};
    // The criteria shared by the SK screens; SKtotal and KHSKtotal inherit them when sk is copied.
    const QList<Field> telling{contractName(), contractCode(), contractType(),
                               salesman(),     department(),   project(),
                               status(),       party(1),       party(2)};

    Definition sk;
    sk.kind = Kind::SKdetail;
    sk.className = S("TfrmSKdetailTJ");
    sk.caption = S(QT_TRANSLATE_NOOP("StatisticStore", "合同收款明细统计列表"));
    sk.layoutName = S("skdetailtj");
    sk.reportTemplate = S("frSKdetailTj");
    sk.exportTitle = S(QT_TRANSLATE_NOOP("StatisticStore", "合同收款明细统计列表"));
    // From and to bounds use the same column: addRange writes s.F_date >= from and s.F_date < the
    // day after to.
    sk.range = {S(QT_TRANSLATE_NOOP("StatisticStore", "款项日期：")), S("s.F_date"), S("s.F_date")};
    sk.fields = telling;
    sk.direction = directionGroup();
    sk.archive = archiveGroup();
    // The amounts are multiplied by c.F_SFflag, so their sign follows the contract's 1 or -1 flag.
    // The base ends in Where (1=1) so every later condition can start with and.
    sk.baseSql = S("select s.F_ID,s.F_cltID,s.F_date,s.F_oldcode,(s.F_ysPrice * c.F_SFflag) as "
                   "F_ysPrice, s.F_ysDate,(s.F_skPrice * c.F_SFflag) as F_skPrice, "
                   "s.F_skDate,(s.F_kpPrice * c.F_SFflag) as F_kpPrice,s.F_operName,s.F_memo1, ") +
                 S(kContractCols) +
                 S("from t_SKrec as s left join Contract as c on s.F_cltID = c.F_cltID "
                   "Where (1=1) ");
    // Rows without a contract (no code) come first on every engine: a server
    // would put them last.
    sk.orderBy = S("Order By c.F_code NULLS FIRST,s.F_Date");
    // Entries are result column names as selected, so a contract date appears under its c_date
    // alias.
    sk.blankDates = contractDates + QStringList{S("F_date"), S("F_ysDate"), S("F_skDate")};
    sk.red = RedRows::Payable;
    defs << sk;

    // The copy keeps sk's fields and its direction and archive groups. baseSql is cleared because
    // totals rows come from receiptTotals through the work table, not from a base select.
    Definition skt = sk;
    skt.kind = Kind::SKtotal;
    skt.className = S("TfrmSKtotalTJ");
    skt.caption = S(QT_TRANSLATE_NOOP("StatisticStore", "合同收款汇总统计列表"));
    skt.layoutName = S("sktotaltj");
    skt.reportTemplate = S("frSKtotalTj");
    skt.exportTitle = S(QT_TRANSLATE_NOOP("StatisticStore", "合同收款汇总统计列表"));
    // The range picks contracts by their own date, whatever their receipts' dates.
    skt.range = {S(QT_TRANSLATE_NOOP("StatisticStore", "款项日期：")), S("c.F_date"),
                 S("c.F_date")};
    skt.baseSql.clear();
    // Only plain work-table columns may follow Order By, because readStatement strips that prefix
    // and hands the rest to readWorkTable.
    skt.orderBy = S("Order By F_HTcode");
    skt.blankDates.clear();
    skt.red = RedRows::OperFlag;
    skt.totals = true;
    // With restrictionLast set, addCriteria appends the session restriction after the field
    // conditions instead of before them.
    skt.restrictionLast = true;
    defs << skt;

    // Inherits totals, restrictionLast and the contract-date range from skt; only the names and
    // the ordering change. Its kind is not SKtotal, so receiptTotals groups it by the client keys.
    Definition kh = skt;
    kh.kind = Kind::KHSKtotal;
    kh.className = S("TfrmKHSKtotalTJ");
    kh.caption = S(QT_TRANSLATE_NOOP("StatisticStore", "客户合同收款汇总统计列表"));
    kh.layoutName = S("khsktotaltj");
    kh.reportTemplate = S("frKHSKtotalTj");
    kh.exportTitle = S(QT_TRANSLATE_NOOP("StatisticStore", "客户合同收款汇总统计列表"));
    kh.orderBy = S("Order By F_client1,F_client2");
    defs << kh;

    Definition tx;
    tx.kind = Kind::TXdetail;
    tx.className = S("TfrmTXdetailTJ");
    tx.caption = S(QT_TRANSLATE_NOOP("StatisticStore", "合同提醒统计列表"));
    tx.layoutName = S("txdetailtj");
    tx.reportTemplate = S("frTXdetailTj");
    tx.exportTitle = S(QT_TRANSLATE_NOOP("StatisticStore", "合同提醒统计列表"));
    tx.range = {S(QT_TRANSLATE_NOOP("StatisticStore", "提醒日期：")), S("s.F_awokeDate"),
                S("s.F_awokeDate")};
    // Same as the shared list, except that the status criterion is replaced by a pick list on the
    // record's own F_caption.
    tx.fields = {contractName(),
                 contractCode(),
                 contractType(),
                 salesman(),
                 department(),
                 project(),
                 pick("cbbCaption", QT_TRANSLATE_NOOP("StatisticStore", "提醒主题："),
                      "s.F_caption", Match::Anywhere, "caption", "t_TXrec", "F_caption"),
                 party(1),
                 party(2)};
    tx.archive = archiveGroup();
    tx.baseSql = S("select s.*,c.F_code,c.F_name,c.F_type,c.F_empname,c.F_date as c_date, "
                   "c.F_totalPrice, c.F_beginDate,c.F_endDate,c.F_client1,c.F_client2,c.F_fzr1, "
                   "c.F_fzr2,c.F_status,c.F_GDflag,c.F_dept,c.F_GCcode,c.F_GCname from t_TXrec "
                   "as s left join Contract as c on s.F_cltID = c.F_cltID Where (1=1) ");
    tx.orderBy = S("Order By c.F_code NULLS FIRST,s.F_editDate");
    tx.blankDates = contractDates + QStringList{S("F_awokeDate"), S("F_editDate")};
    defs << tx;

    Definition zx;
    zx.kind = Kind::ZXdetail;
    zx.className = S("TfrmZXdetailTJ");
    zx.caption = S(QT_TRANSLATE_NOOP("StatisticStore", "合同执行情况统计列表"));
    zx.layoutName = S("zxdetailtj");
    zx.reportTemplate = S("frZXdetailTj");
    zx.exportTitle = S(QT_TRANSLATE_NOOP("StatisticStore", "合同执行情况统计列表"));
    // The execution date: the record's F_date is never written.
    zx.range = {S(QT_TRANSLATE_NOOP("StatisticStore", "日    期：")), S("z.F_ZXdate"),
                S("z.F_ZXdate")};
    zx.fields = {contractName(),
                 contractCode(),
                 contractType(),
                 salesman(QT_TRANSLATE_NOOP("StatisticStore", "业 务 员："), "z.F_empName"),
                 department(),
                 project(Control::ProjectPlain),
                 text("edtZXmem", QT_TRANSLATE_NOOP("StatisticStore", "合同执行情况："),
                      "z.F_ZXmem", Match::Anywhere, "t_ZXrec", ""),
                 party(1),
                 party(2)};
    zx.direction = directionGroup();
    zx.archive = archiveGroup();
    // z.* already carries F_empname, so the contract's column is renamed c_empname and both are
    // kept.
    zx.baseSql = S("select z.*,c.F_code,c.F_name,c.F_type,c.F_empname as c_empname, "
                   "c.F_date as c_date,c.F_totalPrice,c.F_beginDate,c.F_endDate,c.F_client1, "
                   "c.F_client2,c.F_fzr1,c.F_fzr2,c.F_status,c.F_GDflag,c.F_SFflag,c.F_dept,"
                   "c.F_GCcode,c.F_GCname from t_ZXrec as z left join Contract as c on "
                   "z.F_cltID = c.F_cltID Where (1=1) ");
    zx.orderBy = S("Order By z.F_ZXdate");
    zx.blankDates = contractDates + QStringList{S("F_ZXdate"), S("F_date"), S("F_editDate")};
    defs << zx;

    Definition bg;
    bg.kind = Kind::BGdetail;
    bg.className = S("TfrmBGdetailTJ");
    bg.caption = S(QT_TRANSLATE_NOOP("StatisticStore", "合同变更记录查询统计列表"));
    bg.layoutName = S("bgdetailtj");
    bg.reportTemplate = S("frBGdetailTJ");
    bg.exportTitle = S(QT_TRANSLATE_NOOP("StatisticStore", "合同变更记录查询统计列表"));
    // The columns are unqualified because the base selects from t_BGrec alone.
    bg.range = {S(QT_TRANSLATE_NOOP("StatisticStore", "变更日期：")), S("F_BGdate"), S("F_BGdate")};
    bg.range2 = {S(QT_TRANSLATE_NOOP("StatisticStore", "批准日期：")), S("F_PZdate"),
                 S("F_PZdate")};
    bg.fields = {
        pick("cbbSTemp", QT_TRANSLATE_NOOP("StatisticStore", "申请人员："), "F_STemp",
             Match::Prefix, "empname", "t_BGrec", "F_STemp"),
        pick("cbbPZemp", QT_TRANSLATE_NOOP("StatisticStore", "批准人员："), "F_PZemp",
             Match::Prefix, "empname", "t_BGrec", "F_PZemp"),
        text("edtHTname", QT_TRANSLATE_NOOP("StatisticStore", "合同名称："), "F_HTname",
             Match::Anywhere, "t_BGrec", "F_HTname"),
        text("edtBGbegin", QT_TRANSLATE_NOOP("StatisticStore", "变 更 前："), "F_BGbegin",
             Match::Prefix, "t_BGrec", ""),
        text("edtBGreason", QT_TRANSLATE_NOOP("StatisticStore", "变更理由："), "F_BGreason",
             Match::Prefix, "t_BGrec", ""),
        pick("cbbBGitem", QT_TRANSLATE_NOOP("StatisticStore", "变更项目："), "F_BGitem",
             Match::Prefix, "bgitem", "t_BGrec", "F_BGitem"),
        text("edtBGend", QT_TRANSLATE_NOOP("StatisticStore", "变 更 后："), "F_BGend",
             Match::Anywhere, "t_BGrec", ""),
        text("edtMemo", QT_TRANSLATE_NOOP("StatisticStore", "备    注："), "F_memo1",
             Match::Anywhere, "t_BGrec", ""),
    };
    // With period set, listStatement writes the F_BGdate condition from changePeriod and
    // addCriteria skips range. range2 on F_PZdate is still applied.
    bg.period = true;
    // The base ends in a bare Where. The period clause, which opens with a parenthesis and no and,
    // must come next, so this base only works when period is set.
    bg.baseSql = S("select * from t_BGrec Where ");
    bg.orderBy = S("Order By F_BGdate");
    bg.blankDates = {S("F_STdate"), S("F_PZdate"), S("F_editDate"), S("F_BGdate")};
    defs << bg;

    // Shared by the goods detail screen and, through the copy into bt, by the goods totals screen.
    const QList<Field> goodsFields{
        contractName(),
        contractCode(),
        salesman(QT_TRANSLATE_NOOP("StatisticStore", "项目主管：")),
        department(),
        project(),
        status(),
        text("edtGDcode", QT_TRANSLATE_NOOP("StatisticStore", "货品编号："), "g.F_GDcode",
             Match::Anywhere, "t_GDrec", "F_GDcode"),
        text("edtGDname", QT_TRANSLATE_NOOP("StatisticStore", "名    称："), "g.F_GDname",
             Match::Anywhere, "t_GDrec", "F_GDname"),
        text("edtGDspec", QT_TRANSLATE_NOOP("StatisticStore", "规    格："), "g.F_spec",
             Match::Anywhere, "t_GDrec", "F_spec")};

    Definition bd;
    bd.kind = Kind::HTBDdetail;
    bd.className = S("TfrmHTBDdetailTJ");
    bd.caption = S(QT_TRANSLATE_NOOP("StatisticStore", "合同货品明细统计列表"));
    bd.layoutName = S("HTBDdetailTJ");
    bd.reportTemplate = S("frmHTBDdetailTJ");
    bd.exportTitle = S(QT_TRANSLATE_NOOP("StatisticStore", "合同标的明细统计列表"));
    bd.range = {S(QT_TRANSLATE_NOOP("StatisticStore", "合同日期：")), S("c.F_date"), S("c.F_date")};
    // Two columns: the from bound tests c.F_beginDate >= from and the to bound tests c.F_endDate <
    // the day after to. This keeps contracts whose whole term lies inside the range.
    bd.range2 = {S(QT_TRANSLATE_NOOP("StatisticStore", "合同期间：")), S("c.F_beginDate"),
                 S("c.F_endDate")};
    bd.fields = goodsFields;
    bd.archive = goodsArchiveGroup();
    bd.baseSql = S("select g.F_ID,g.F_cltID,g.F_GDcode,g.F_GDname,g.F_type as g_type,g.F_spec,"
                   "g.F_unit, g.F_price,g.F_amount,g.F_totalprice as g_totalprice,g.F_memo1, "
                   "c.F_code,c.F_name,c.F_type,c.F_empname,c.F_date as c_date,c.F_totalPrice, "
                   "c.F_beginDate,c.F_endDate,c.F_client1,c.F_client2,c.F_fzr1,c.F_fzr2, "
                   "c.F_status,c.F_dept,c.F_GCcode,c.F_GCname from t_GDrec as g left join "
                   "Contract as c on g.F_cltID = c.F_cltID Where (1=1) ");
    bd.orderBy = S("Order By c.F_code NULLS FIRST");
    bd.blankDates = contractDates;
    defs << bd;

    Definition bt = bd;
    bt.kind = Kind::HTBDtotal;
    bt.className = S("TfrmHTBDtotalTJ");
    bt.caption = S(QT_TRANSLATE_NOOP("StatisticStore", "合同货品汇总统计列表"));
    bt.layoutName = S("HTBDtotalTJ");
    bt.reportTemplate = S("frmHTBDtotalTJ");
    bt.exportTitle = S(QT_TRANSLATE_NOOP("StatisticStore", "合同标的汇总统计列表"));
    // Lines without a contract are left out of the totals.
    bt.baseSql = S("select g.F_GDcode,g.F_GDname,g.F_type,g.F_spec,g.F_unit, sum(g.F_amount) as "
                   "F_amount,sum(g.F_totalprice) as f_totalprice from t_GDrec as g join "
                   "Contract as c on g.F_cltID = c.F_cltID Where (1=1) ");
    // listStatement appends orderBy after addCriteria's conditions, so the group by placed here
    // ends up after every where condition.
    bt.orderBy = S("group by g.F_GDcode,g.F_GDname,g.F_type,g.F_spec,g.F_unit Order By "
                   "g.F_GDcode");
    // Cleared because the grouped result has none of the contract date columns.
    bt.blankDates.clear();
    defs << bt;

    Definition fh;
    fh.kind = Kind::HTFHdetail;
    fh.className = S("TfrmHTFHdetailTJ");
    fh.caption = S(QT_TRANSLATE_NOOP("StatisticStore", "合同发货明细统计列表"));
    // The detail screen has a second layout, lineLayoutName, for the shipment lines.
    fh.layoutName = S("HTFHdetailTJ1");
    fh.lineLayoutName = S("HTFHdetailTJ2");
    fh.reportTemplate = S("frmHTFHdetailTJ");
    fh.exportTitle = S(QT_TRANSLATE_NOOP("StatisticStore", "合同发货明细统计列表"));
    // The two print formats pair by index with the two templates. The default-filling loop at the
    // end skips definitions that already have formats.
    fh.printFormats = {S(QT_TRANSLATE_NOOP("StatisticStore", "合同发货表格")),
                       S(QT_TRANSLATE_NOOP("StatisticStore", "合同发货列表"))};
    fh.printTemplates = {S("frmHTFHdetailTJ"), S("frmHTFHdetailTJ1")};
    fh.range = {S(QT_TRANSLATE_NOOP("StatisticStore", "发货时间：")), S("f.F_FHdate"),
                S("f.F_FHdate")};
    fh.range2 = {S(QT_TRANSLATE_NOOP("StatisticStore", "收货时间：")), S("f.F_SHdate"),
                 S("f.F_SHdate")};
    // The goods name and spec criteria use ShipmentLines scope. addCriteria's subquery keeps only
    // shipments with at least one matching t_FHdetail line.
    fh.fields = {contractName(),
                 contractCode(),
                 salesman(QT_TRANSLATE_NOOP("StatisticStore", "项目主管：")),
                 department(),
                 project(),
                 status(),
                 text("edtFHemp", QT_TRANSLATE_NOOP("StatisticStore", "发 货 人："), "f.F_FHemp",
                      Match::Prefix, "t_FHrec", "F_FHemp"),
                 text("edtSHemp", QT_TRANSLATE_NOOP("StatisticStore", "收 货 人："), "f.F_SHemp",
                      Match::Anywhere, "t_FHrec", "F_SHemp"),
                 text("edtSHaddress", QT_TRANSLATE_NOOP("StatisticStore", "收货地址："),
                      "f.F_SHaddress", Match::Anywhere, "t_FHrec", "F_SHaddress"),
                 text("edtGDname", QT_TRANSLATE_NOOP("StatisticStore", "名    称："), "fd.F_GDname",
                      Match::Anywhere, "t_FHdetail", "F_GDname", Scope::ShipmentLines),
                 text("edtGDspec", QT_TRANSLATE_NOOP("StatisticStore", "规    格："), "fd.F_spec",
                      Match::Anywhere, "t_FHdetail", "F_spec", Scope::ShipmentLines)};
    fh.archive = goodsArchiveGroup();
    fh.baseSql =
        S("select f.F_ID,f.F_mainID,f.F_code as F_FHcode,f.F_FHemp,f.F_FHdate,f.F_SHdate,"
          "f.F_SHemp,f.F_SHaddress, f.F_SHphone,f.F_SHhandphone,f.F_memo1, c.F_code,c.F_name,"
          "c.F_type,c.F_empname,c.F_date as c_date,c.F_totalPrice, c.F_beginDate,c.F_endDate,"
          "c.F_client1,c.F_client2,c.F_fzr1,c.F_fzr2, c.F_status,c.F_dept,c.F_GCcode,c.F_GCname "
          "from t_FHrec as f left join Contract as c on f.F_cltID = c.F_cltID Where (1=1) ");
    fh.orderBy = S("Order By c.F_code NULLS FIRST");
    defs << fh;

    Definition ft;
    ft.kind = Kind::HTFHtotal;
    ft.className = S("TfrmHTFHtotalTJ");
    ft.caption = S(QT_TRANSLATE_NOOP("StatisticStore", "合同发货汇总统计列表"));
    ft.layoutName = S("HTFHtotalTJ");
    ft.reportTemplate = S("frmHTFHtotalTJ");
    ft.exportTitle = S(QT_TRANSLATE_NOOP("StatisticStore", "合同发货汇总统计列表"));
    ft.range = {S(QT_TRANSLATE_NOOP("StatisticStore", "合同日期：")), S("c.F_date"), S("c.F_date")};
    // addCriteria skips OwnLine criteria. addOwnLine applies them inside shipmentTotals to each
    // ordered and shipped line, which is why the column has no alias here; addOwnLine adds gl or
    // fd.
    ft.fields = {contractName(),
                 contractCode(),
                 salesman(QT_TRANSLATE_NOOP("StatisticStore", "项目主管：")),
                 department(),
                 project(),
                 status(),
                 text("edtGDname", QT_TRANSLATE_NOOP("StatisticStore", "名    称："), "F_GDname",
                      Match::Anywhere, "t_FHdetail", "F_GDname", Scope::OwnLine),
                 text("edtGDspec", QT_TRANSLATE_NOOP("StatisticStore", "规    格："), "F_spec",
                      Match::Anywhere, "t_FHdetail", "F_spec", Scope::OwnLine)};
    ft.archive = goodsArchiveGroup();
    ft.orderBy = S("Order By F_HTcode,F_GDcode");
    // With totals set, load fills tempFHrec through shipmentTotals, and F_HTcode and F_GDcode are
    // columns of that table.
    ft.red = RedRows::Overshipped;
    ft.totals = true;
    defs << ft;

    // Each definition without print formats gets two generic ones, and both map to its single
    // report template.
    for (Definition& d : defs)
        if (d.printFormats.isEmpty()) {
            d.printFormats = {S(QT_TRANSLATE_NOOP("StatisticStore", "打印格式一")),
                              S(QT_TRANSLATE_NOOP("StatisticStore", "打印格式二"))};
            d.printTemplates = {d.reportTemplate};
        }
    return defs;
}

const QList<Definition>& definitions()
{
    // Built once on first use; C++ guarantees a thread-safe initialisation of this static. The
    // references definition() returns into it stay valid for the program's life.
    static const QList<Definition> defs = makeDefinitions();
    return defs;
}

QString pattern(const Field& f, const QString& typed)
{
    // Only AnywhereUntrimmed keeps spaces. For typed " ab ", Prefix gives "ab%", Anywhere gives
    // "%ab%" and AnywhereUntrimmed gives "% ab %". The text goes through SqlDialect::escapeLike
    // before the wildcards are added.
    const QString t = f.match == Match::AnywhereUntrimmed ? typed : typed.trimmed();
    const QString escaped = SqlDialect::escapeLike(t);
    return f.match == Match::Prefix ? escaped + QLatin1Char('%')
                                    : QLatin1Char('%') + escaped + QLatin1Char('%');
}

void addRange(SqlBuilder& b, const Range& r, bool fromTicked, const QDate& from, bool toTicked,
              const QDate& to)
{
    // An empty label marks an unused range, such as range2 on screens that set none.
    if (r.label.isEmpty())
        return;
    // A bound is used only when its box is ticked and its date is valid. The column is substituted
    // now, and %1 stays in the text for the value passed to add.
    if (fromTicked && from.isValid())
        b.add(QStringLiteral("and %1 >= %2 ").arg(r.fromColumn, QStringLiteral("%1")),
              StoredDate::iso(from));
    // Below the next day: a stored time of day on the last day is inside.
    if (toTicked && to.isValid())
        b.add(QStringLiteral("and %1 < %2 ").arg(r.toColumn, QStringLiteral("%1")),
              StoredDate::iso(to.addDays(1)));
}

void addRestriction(SqlBuilder& b, const Definition& def, const SessionData& session)
{
    // Every screen except the change records restricts on the joined contract's salesman and
    // department columns.
    if (def.kind != Kind::BGdetail) {
        b.addRestriction(session, QStringLiteral("c.F_empName"), QStringLiteral("c.F_dept"));
        return;
    }
    // For the change records, only session XtFlag values 1 and 2 add a restriction. It is wrapped
    // in a subquery on contract because t_BGrec has no joined alias c.
    if (session.XtFlag != 1 && session.XtFlag != 2)
        return;
    b.add(QStringLiteral("and (F_cltID in (select c.F_cltID from contract as c where (1=1) "));
    b.addRestriction(session, QStringLiteral("c.F_empName"), QStringLiteral("c.F_dept"));
    b.add(QStringLiteral(")) "));
}

// The criteria of the screen in their order, without the base and the order.
void addCriteria(SqlBuilder& b, const SqlDialect& dialect, const Definition& def, const Criteria& c,
                 const SessionData& session)
{
    // Conditions are appended in this order: the restriction (unless restrictionLast), the date
    // ranges, each filled field, the restriction (if restrictionLast), direction, then archive.
    if (!def.restrictionLast)
        addRestriction(b, def, session);
    // For period definitions, listStatement writes the first range instead.
    if (!def.period)
        addRange(b, def.range, c.fromTicked, c.from, c.toTicked, c.to);
    addRange(b, def.range2, c.from2Ticked, c.from2, c.to2Ticked, c.to2);
    for (const Field& f : def.fields) {
        const QString typed = c.texts.value(f.key);
        // Blank or all-space input adds no condition, even for AnywhereUntrimmed fields.
        if (typed.trimmed().isEmpty())
            continue;
        switch (f.scope) {
        case Scope::Row:
            b.addLike(dialect, QStringLiteral("and "), f.column, pattern(f, typed));
            break;
        case Scope::ShipmentLines:
            // Keeps shipments with at least one matching detail line. addLike gets no prefix
            // because its condition is the first one in the subquery.
            b.add(QStringLiteral("and f.F_code in (select fd.F_code from t_FHdetail as fd where "));
            b.addLike(dialect, QString(), f.column, pattern(f, typed));
            b.add(QStringLiteral(") "));
            break;
        case Scope::OwnLine:
            // Left to addOwnLine, which applies it to each line inside shipmentTotals before
            // summing.
            break;
        }
    }
    if (def.restrictionLast)
        addRestriction(b, def, session);
    const int direction = c.direction;
    // Only screens with a direction group filter on direction, and a value of 0 adds nothing.
    if (!def.direction.captions.isEmpty() && (direction == 1 || direction == -1))
        b.add(QStringLiteral("and c.F_SFflag = %1 "), direction);
    if (!def.archive.captions.isEmpty()) {
        // Value 1 also requires c.F_cltID not null, which drops list rows whose left join found no
        // contract. Value 0 adds no condition.
        if (c.archive == 2)
            b.add(QStringLiteral("and c.F_GDflag = %1 "), true);
        else if (c.archive == 1)
            b.add(QStringLiteral("and (c.F_GDflag = %1 or c.F_GDflag is null) and c.F_cltID is "
                                 "not null "),
                  false);
    }
}

// Each line by its own goods name and specification (shipment totals).
void addOwnLine(SqlBuilder& b, const SqlDialect& dialect, const Definition& def, const Criteria& c,
                const QString& alias)
{
    // For example, "bolt" typed in the goods-name box on HTFHtotal with alias gl adds a like
    // condition on gl.F_GDname with the pattern %bolt%.
    for (const Field& f : def.fields) {
        const QString typed = c.texts.value(f.key);
        if (f.scope != Scope::OwnLine || typed.trimmed().isEmpty())
            continue;
        b.addLike(dialect, QStringLiteral("and "), alias + QLatin1Char('.') + f.column,
                  pattern(f, typed));
    }
}

using Schema::Column;
using T = Schema::ColumnType;

// The private work tables: text as wide as the contract and goods columns
// copied into them.
QList<Column> workColumns(Kind kind)
{
    // These lists must match the insert column lists in shipmentTotals and receiptTotals.
    // prepareWorkTable turns each entry into a declaration for the current database with
    // Schema::columnDeclaration.
    if (kind == Kind::HTFHtotal)
        return {{S("F_cltID"), T::Long, 0},        {S("F_HTcode"), T::Text, 50},
                {S("F_HTname"), T::Text, 255},     {S("F_empName"), T::Text, 50},
                {S("F_client1"), T::Text, 255},    {S("F_client2"), T::Text, 255},
                {S("F_totalPrice"), T::Double, 0}, {S("F_priceUnit"), T::Text, 50},
                {S("F_dept"), T::Text, 255},       {S("F_GDcode"), T::Text, 50},
                {S("F_GDname"), T::Text, 255},     {S("F_type"), T::Text, 255},
                {S("F_spec"), T::Text, 50},        {S("F_unit"), T::Text, 50},
                {S("F_price"), T::Double, 0},      {S("F_YFamount"), T::Double, 0},
                {S("F_YFtotal"), T::Double, 0},    {S("F_SFamount"), T::Double, 0},
                {S("F_SFtotal"), T::Double, 0},    {S("F_WFamount"), T::Double, 0},
                {S("F_WFtotal"), T::Double, 0},    {S("F_WFrate"), T::Double, 0},
                {S("F_Flag"), T::Long, 0}};
    return {{S("F_HTcode"), T::Text, 50},      {S("F_HTname"), T::Text, 255},
            {S("F_EmpName"), T::Text, 50},     {S("F_dept"), T::Text, 255},
            {S("F_client1"), T::Text, 255},    {S("F_client2"), T::Text, 255},
            {S("F_totalPrice"), T::Double, 0}, {S("F_priceUnit"), T::Text, 50},
            {S("F_SKprice"), T::Double, 0},    {S("F_wSKprice"), T::Double, 0},
            {S("F_KPprice"), T::Double, 0},    {S("F_wKPprice"), T::Double, 0},
            {S("F_flag"), T::Bool, 0},         {S("F_operFlag"), T::Long, 0},
            {S("F_wSKrate"), T::Double, 0}};
}

// Every totals kind except HTFHtotal shares tempSKrec.
QString workTableName(Kind kind)
{
    return kind == Kind::HTFHtotal ? kFHtable : kSKtable;
}

SqlBuilder receiptTotals(const SqlDialect& dialect, const Definition& def, const Criteria& c,
                         const SessionData& session)
{
    // SKtotal gets one row per contract key set. Any other kind reaching here, such as KHSKtotal,
    // is folded by client pair, price unit and F_operFlag.
    const bool perContract = def.kind == Kind::SKtotal;
    SqlBuilder b(QStringLiteral(
                     "insert into %1(F_HTcode,F_HTname,F_EmpName,F_dept,F_client1,F_client2,"
                     "F_totalPrice,F_priceUnit,F_SKprice,F_wSKprice,F_KPprice,F_wKPprice,F_wSKrate,"
                     "F_flag,F_operFlag) ")
                     .arg(dialect.workTable(kSKtable)));
    // One row per contract (its receipts summed before it is joined, so its
    // amount counts once), then folded by the screen's keys.
    const QString keys = perContract ? QStringLiteral("x.F_HTcode,x.F_HTname,x.F_EmpName,x.F_dept,"
                                                      "x.F_client1,x.F_client2,x.F_priceUnit,"
                                                      "x.F_operFlag")
                                     : QStringLiteral("x.F_client1,x.F_client2,x.F_priceUnit,"
                                                      "x.F_operFlag");
    // Rows that are not per contract get an empty code, name and salesman and a null department,
    // so the insert's column count still matches.
    const QString head = perContract ? QStringLiteral("x.F_HTcode,x.F_HTname,x.F_EmpName,x.F_dept,")
                                     : QStringLiteral("'','','',NULL,");
    // Percentage of the total not covered by F_SKprice; a zero total is divided by 1 instead. For
    // example, a total of 1000 and F_SKprice of 250 give 100*750/1000 = 75.
    const QString rate =
        perContract ? QStringLiteral("100.0*(sum(x.F_totalPrice)-sum(x.F_SKprice))/(case when "
                                     "sum(x.F_totalPrice)=0 then 1 else sum(x.F_totalPrice) end)")
                    : QStringLiteral("NULL");
    // The selected columns follow the insert list: the four head columns, the clients, the total,
    // the unit, F_SKprice and the total minus it, F_KPprice and the total minus it, the rate, the
    // dialect's true for F_flag, then F_operFlag.
    b.add(QStringLiteral("select ") + head +
          QStringLiteral("x.F_client1,x.F_client2,sum(x.F_totalPrice),x.F_priceUnit,"
                         "sum(x.F_SKprice),sum(x.F_totalPrice)-sum(x.F_SKprice),sum(x.F_KPprice),"
                         "sum(x.F_totalPrice)-sum(x.F_KPprice),") +
          rate + QLatin1Char(',') + dialect.boolLiteral(true) +
          QStringLiteral(
              ",x.F_operFlag from (select c.F_code as F_HTcode,c.F_name as F_HTname,"
              "c.F_empName as F_EmpName,c.F_dept,c.F_client1,c.F_client2,"
              "coalesce(c.F_totalPrice,0) as F_totalPrice,c.F_priceUnit,"
              "coalesce(r.F_SKprice,0) as F_SKprice,coalesce(r.F_KPprice,0) as F_KPprice,"
              "c.F_SFflag as F_operFlag from Contract as c left join (select F_cltID,"
              "sum(coalesce(F_SKprice,0)) as F_SKprice,sum(coalesce(F_KPprice,0)) as F_KPprice "
              "from t_SKrec group by F_cltID) as r on r.F_cltID = c.F_cltID Where (1=1) "));
    // The criteria go inside the inner per-contract select after its Where (1=1), so they filter
    // contracts before the outer grouping closes the parenthesis.
    addCriteria(b, dialect, def, c, session);
    b.add(QStringLiteral(") as x group by ") + keys);
    return b;
}

SqlBuilder shipmentTotals(const SqlDialect& dialect, const Definition& def, const Criteria& c,
                          const SessionData& session)
{
    // The select must follow this column list and workColumns for HTFHtotal. F_WFrate is the
    // unshipped share of the ordered amount in percent, and 0 when nothing remains. For example,
    // 10 ordered and 4 shipped give 60, while 12 shipped give 0.
    SqlBuilder b(
        QStringLiteral("insert into %1(F_cltID,F_HTcode,F_HTname,F_empName,F_client1,F_client2,"
                       "F_totalPrice,F_priceUnit,F_dept,F_GDcode,F_GDname,F_type,F_spec,F_unit,"
                       "F_price,F_YFamount,F_YFtotal,F_SFamount,F_SFtotal,F_WFamount,F_WFtotal,"
                       "F_WFrate,F_Flag) ")
            .arg(dialect.workTable(kFHtable)));
    // Ordered and shipped lines summed per contract link number and goods
    // code before the contract is joined; goods columns from the first
    // catalogue entry of the code.
    b.add(QStringLiteral(
        "select c.F_cltID,c.F_code,c.F_name,c.F_empName,c.F_client1,c.F_client2,c.F_totalPrice,"
        "c.F_priceUnit,c.F_dept,t.F_GDcode,g.F_name,g.F_type,g.F_spec,g.F_unit,g.F_price,"
        "t.F_YFamount,t.F_YFtotal,t.F_SFamount,t.F_SFtotal,t.F_YFamount-t.F_SFamount,"
        "t.F_YFtotal-t.F_SFtotal,case when t.F_YFamount-t.F_SFamount <= 0 then 0 else "
        "100.0*(t.F_YFamount-t.F_SFamount)/(case when t.F_YFamount=0 then 1 else t.F_YFamount "
        "end) end,1 from (select u.F_cltID,u.F_GDcode,sum(u.yfa) as F_YFamount,sum(u.yft) as "
        "F_YFtotal,sum(u.sfa) as F_SFamount,sum(u.sft) as F_SFtotal from (select gl.F_cltID,"
        "gl.F_GDcode,coalesce(gl.F_amount,0) as yfa,coalesce(gl.F_totalprice,0) as yft,0 as sfa,"
        "0 as sft from t_GDrec as gl where (1=1) "));
    // Applies the OwnLine filters to the ordered-lines branch under alias gl. The shipped branch
    // gets the same filters under fd next.
    addOwnLine(b, dialect, def, c, QStringLiteral("gl"));
    // The shipped branch takes t_FHdetail amounts joined through t_FHrec to get the contract link,
    // with zeros in the ordered columns. One group by then sums both kinds per contract and goods
    // code.
    b.add(QStringLiteral("union all select f.F_cltID,fd.F_GDcode,0,0,coalesce(fd.F_amount,0),"
                         "coalesce(fd.F_totalprice,0) from t_FHdetail as fd join t_FHrec as f on "
                         "f.F_code = fd.F_code where (1=1) "));
    addOwnLine(b, dialect, def, c, QStringLiteral("fd"));
    // The inner join to Contract drops lines with no contract. The min(F_ID) subquery picks one
    // catalogue row per code, and the left join keeps lines whose code has no catalogue row.
    b.add(QStringLiteral(
        ") as u group by u.F_cltID,u.F_GDcode) as t join Contract as c on c.F_cltID = t.F_cltID "
        "left join t_goods as g on g.F_ID = (select min(g2.F_ID) from t_goods as g2 where "
        "g2.F_code = t.F_GDcode) Where (1=1) "));
    // Contract and session criteria go after the outer Where, where alias c is joined.
    addCriteria(b, dialect, def, c, session);
    return b;
}

} // namespace

QString translated(const QString& text)
{
    // Uses the same context as the QT_TRANSLATE_NOOP marks, so a stored label comes back in the
    // interface language. Qt returns the text unchanged when there is no translation.
    return QCoreApplication::translate("StatisticStore", text.toUtf8().constData());
}

const Definition& definition(Kind kind)
{
    // Correct only while the list order matches the Kind values; QList::at asserts on an index out
    // of range in debug builds.
    return definitions().at(int(kind));
}

QList<Kind> kinds()
{
    QList<Kind> all;
    // Relies on the Kind values running from 0 to kKindCount-1 without gaps.
    for (int i = 0; i < kKindCount; ++i)
        all << Kind(i);
    return all;
}

void changePeriod(const Criteria& c, const QDate& today, QDate* from, QDate* to)
{
    // Without history, the period is today's calendar year from its first day to its last. With
    // history, an unticked or invalid from becomes StoredDate::kNoDate and an unticked or invalid
    // to becomes the fixed upper date.
    if (!c.history) {
        *from = QDate(today.year(), 1, 1);
        *to = QDate(today.year(), 12, 31);
        return;
    }
    *from = c.fromTicked && c.from.isValid() ? c.from : StoredDate::kNoDate;
    *to = c.toTicked && c.to.isValid() ? c.to : QDate(3000, 8, 14);
}

QString changePeriodText(const Criteria& c, const QDate& today)
{
    // The date format itself goes through tr, so a translation can change it.
    const QString format = PeriodText::tr("yyyy年MM月dd日");
    QString from, to;
    // Makes the same choices as changePeriod, so the printed period matches the rows that were
    // queried.
    if (!c.history) {
        from = QDate(today.year(), 1, 1).toString(format);
        to = QDate(today.year(), 12, 31).toString(format);
    } else {
        from =
            c.fromTicked && c.from.isValid() ? c.from.toString(format) : PeriodText::tr("启用系统");
        to = c.toTicked && c.to.isValid() ? c.to.toString(format) : PeriodText::tr("当前日期");
    }
    return PeriodText::tr("日    期：自 %1 至 %2").arg(from, to);
}

SqlBuilder listStatement(const SqlDialect& dialect, const Definition& def, const Criteria& c,
                         const SessionData& session, const QDate& today)
{
    SqlBuilder b(def.baseSql);
    // The period clause comes straight after the base's bare Where, and its end bound is below the
    // day after to.
    if (def.period) {
        QDate from, to;
        changePeriod(c, today, &from, &to);
        b.add(QStringLiteral("(F_BGdate >= %1 "), StoredDate::iso(from));
        b.add(QStringLiteral("And F_BGdate < %1) "), StoredDate::iso(to.addDays(1)));
    }
    addCriteria(b, dialect, def, c, session);
    // For a grouped screen, orderBy also carries the group by.
    b.add(def.orderBy);
    return b;
}

SqlBuilder fillStatement(const SqlDialect& dialect, const Definition& def, const Criteria& c,
                         const SessionData& session)
{
    // HTFHtotal fills tempFHrec; every other totals kind fills tempSKrec through receiptTotals.
    if (def.kind == Kind::HTFHtotal)
        return shipmentTotals(dialect, def, c, session);
    return receiptTotals(dialect, def, c, session);
}

QString readStatement(const SqlDialect& dialect, const Definition& def)
{
    // The totals definitions order their work table by plain columns.
    static const QLatin1String kOrderBy("Order By ");
    // A totals definition's orderBy must start with "Order By "; Q_ASSERT checks this only in
    // debug builds. For example, "Order By F_client1,F_client2" passes "F_client1,F_client2" to
    // readWorkTable.
    Q_ASSERT(def.orderBy.startsWith(kOrderBy, Qt::CaseInsensitive));
    return dialect.readWorkTable(workTableName(def.kind), def.orderBy.mid(kOrderBy.size()));
}

bool prepareWorkTable(Database& db, const Definition& def, QString* error)
{
    QStringList declarations;
    // The declarations are built for this database so that types and widths suit its engine.
    for (const Column& col : workColumns(def.kind))
        declarations << Schema::columnDeclaration(db, col);
    const QString table = workTableName(def.kind);
    // The delete runs only if the create succeeds, and it clears any rows already in the table
    // before the fill inserts new ones.
    return db.exec(db.dialect().createWorkTable(table, declarations), {}, error) &&
           db.exec(QStringLiteral("delete from %1").arg(db.dialect().workTable(table)), {}, error);
}

bool load(Database& db, const Definition& def, const Criteria& c, const SessionData& session,
          const QDate& today, RecordSet* rows, QString* error)
{
    // Loads into a local set and moves it into rows only after every step has succeeded, so a
    // failure leaves the caller's rows unchanged.
    RecordSet fresh;
    const SqlDialect& dialect = db.dialect();
    // A totals screen runs prepare, fill and read in that order and returns false at the first
    // step that fails.
    if (def.totals) {
        if (!prepareWorkTable(db, def, error))
            return false;
        const SqlBuilder fill = fillStatement(dialect, def, c, session);
        if (!db.exec(fill.sql(), fill.params(), error))
            return false;
        if (!fresh.load(db, readStatement(dialect, def), {}, error))
            return false;
    } else {
        const SqlBuilder b = listStatement(dialect, def, c, session, today);
        if (!fresh.load(db, b.sql(), b.params(), error))
            return false;
    }
    *rows = std::move(fresh);
    return true;
}

QString shipmentLinesSql()
{
    // The placeholder is named after the F_FHcode alias the shipment list selects from f.F_code.
    // Lines are returned in F_ID order.
    return QStringLiteral("select * from t_FHdetail where F_code = :F_FHcode Order By F_ID");
}

SqlParams shipmentLinesParams(const QString& shipmentCode)
{
    // Binds shipmentCode to that single placeholder.
    return {{QStringLiteral(":F_FHcode"), shipmentCode}};
}

bool projectName(Database& db, const QString& code, QString* name, QString* error)
{
    // Ordering by F_ID makes the lowest-F_ID entry decide when several entries share a code.
    QSqlQuery q = db.prepare(QStringLiteral("select F_name from GCitem where F_code = :c "
                                            "order by F_ID"),
                             {{QStringLiteral(":c"), code}}, error);
    // Returns false only when the query fails. When no row matches, it still returns true and sets
    // name to an empty string.
    if (!db.exec(q, error))
        return false;
    *name = q.next() ? q.value(0).toString() : QString();
    return true;
}

} // namespace StatisticStore
