/*
 * Keeps a fixed table of the eight detail pages and builds from it the SQL statements and
 * parameters the pages read and write with. page() turns a page number from 1 to 8 into its table
 * row and gives an empty definition for any other number; listSql() builds on that row's table.
 * Callers bind contractParams() to the list statement and a shipment code to linesSql(). The
 * approve and withdraw pair write the same two t_BGrec columns and both raise F_rowver by one.
 */
#include "browser/DetailStore.h"
#include "data/SeedLayouts.h"
#include "data/StoredDate.h"
#include "records/AttachmentStore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QRegularExpression>

namespace DetailStore {

namespace {

// Captions and messages are kept as their UTF-8 source text here; shown() translates them when
// they are displayed.
QString u(const char* s)
{
    return QString::fromUtf8(s);
}

const QList<PageDef>& pages()
{
    // The order is the navigator order, so index 0 is page 1. Entry 5 (scans) has no layout,
    // delete field or delete question. QT_TRANSLATE_NOOP only marks the texts for the translation
    // tools under the context "DetailStore"; the stored values stay in the source language.
    static const QList<PageDef> all = {
        {u(QT_TRANSLATE_NOOP("DetailStore", "收付款项")), u("t_SKrec"), u("detail2"),
         u(QT_TRANSLATE_NOOP("DetailStore", "请先选择要增加收付款项记录的合同！")),
         u(QT_TRANSLATE_NOOP("DetailStore", "此表为空，没有收付款记录需要修改！")), u("F_date"),
         u(QT_TRANSLATE_NOOP("DetailStore", "真的要删除当前%1日的收付款记录吗？"))},
        {u(QT_TRANSLATE_NOOP("DetailStore", "执行情况")), u("t_ZXrec"), u("detail3"),
         u(QT_TRANSLATE_NOOP("DetailStore", "请先选择要增加执行情况的合同！")),
         u(QT_TRANSLATE_NOOP("DetailStore", "此表为空，没有执行情况记录需要修改！")), u("F_ZXdate"),
         u(QT_TRANSLATE_NOOP("DetailStore", "真的要删除当前%1日的合同执行情况记录吗？"))},
        {u(QT_TRANSLATE_NOOP("DetailStore", "合同提醒")), u("t_TXrec"), u("detail4"),
         u(QT_TRANSLATE_NOOP("DetailStore", "请先选择要增加提醒事务的合同！")),
         u(QT_TRANSLATE_NOOP("DetailStore", "此表为空，没有提醒记录需要修改！")), u("F_editDate"),
         u(QT_TRANSLATE_NOOP("DetailStore", "真的要删除当前%1日的事务提醒记录吗？"))},
        {u(QT_TRANSLATE_NOOP("DetailStore", "合同变更")), u("t_BGrec"), u("detail5"),
         u(QT_TRANSLATE_NOOP("DetailStore", "请先选择要增加变更记录的合同！")),
         u(QT_TRANSLATE_NOOP("DetailStore", "此表为空，没有合同变更记录需要修改！")),
         u("F_editDate"),
         u(QT_TRANSLATE_NOOP("DetailStore", "真的要删除当前%1日的合同变更记录吗？"))},
        {u(QT_TRANSLATE_NOOP("DetailStore", "合同扫描")), u("t_TPrec"), QString(),
         u(QT_TRANSLATE_NOOP("DetailStore", "请先选择要增加合同扫描图片的合同！")),
         u(QT_TRANSLATE_NOOP("DetailStore", "此表为空，没有合同图片需要修改！")), QString(),
         QString()},
        {u(QT_TRANSLATE_NOOP("DetailStore", "合同附件")), u("t_FJrec"), u("detail6"),
         u(QT_TRANSLATE_NOOP("DetailStore", "请先选择要增加合同附件的合同！")),
         u(QT_TRANSLATE_NOOP("DetailStore", "此表为空，没有合同附件记录需要修改！")),
         u("F_editDate"),
         u(QT_TRANSLATE_NOOP("DetailStore", "真的要删除当前%1日的合同附件记录吗？"))},
        {u(QT_TRANSLATE_NOOP("DetailStore", "合同货品")), u("t_GDrec"), u("detail7"),
         u(QT_TRANSLATE_NOOP("DetailStore", "请先选择要增加合同货品的合同！")),
         u(QT_TRANSLATE_NOOP("DetailStore", "此表为空，没有合同的合同货品需要修改！")),
         u("F_GDname"), u(QT_TRANSLATE_NOOP("DetailStore", "真的要删除当前%1的合同标的记录吗？"))},
        {u(QT_TRANSLATE_NOOP("DetailStore", "发货记录")), u("t_FHrec"), u("detail8"),
         u(QT_TRANSLATE_NOOP("DetailStore", "请先选择要增加合同发货记录的合同信息！")),
         u(QT_TRANSLATE_NOOP("DetailStore", "此表为空，没有合同的发货记录需要修改！")),
         u("F_FHemp"),
         u(QT_TRANSLATE_NOOP("DetailStore", "真的要删除发货人为为 %1 的发货记录吗？"))},
    };
    return all;
}

} // namespace

QString shown(const QString& text)
{
    // Looks the text up under the same "DetailStore" context the marks use; a text the catalogue
    // lacks comes back unchanged.
    return QCoreApplication::translate("DetailStore", text.toUtf8().constData());
}

const PageDef& page(int number)
{
    // Returned by reference, so callers can read fields without checking the range: page(0) or
    // page(9) gives an empty table, and listSql() then returns an empty statement.
    static const PageDef none;
    if (number < 1 || number > kPageCount)
        return none;
    // Page numbers are 1-based: page 8 reads index 7.
    return pages().at(number - 1);
}

QString listSql(int number)
{
    const QString table = page(number).table;
    // Only numbers outside 1..8 get here, because every row in the table names a table.
    if (table.isEmpty())
        return QString();
    // The attachments' contents are read one at a time, when a file is opened.
    const QString columns =
        table == QLatin1String("t_FJrec") ? AttachmentStore::listColumns() : QStringLiteral("*");
    // For example, listSql(2) gives "select * from t_ZXrec where F_cltID = :F_cltID".
    return QStringLiteral("select %1 from %2 where F_cltID = :F_cltID").arg(columns, table);
}

SqlParams contractParams(int cltID)
{
    // The key keeps its colon so that it matches the placeholder in listSql() exactly.
    return {{QStringLiteral(":F_cltID"), cltID}};
}

QString linesSql()
{
    return QStringLiteral("select * from t_FHdetail where F_code = :F_code order by F_ID");
}

QString questionValue(const QVariant& value)
{
    // Date and date-time values are formatted directly; any other type goes through its text form.
    switch (value.typeId()) {
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::QDateTime:
        return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd"));
    default:
        break;
    }
    const QString text = value.toString();
    // Stored date texts may carry a time ("2024-03-01 10:20:00").
    static const QRegularExpression dated(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}[ T]"));
    // "2024-03-01 10:20:00" becomes "2024-03-01". A bare "2024-03-01" does not match, because
    // nothing follows the day, and it is returned whole with the same result.
    return dated.match(text).hasMatch() ? text.left(10) : text;
}

bool approveChange(Database& db, qint64 id, const QString& oper, const QDate& day, QString* error)
{
    // The row is picked by F_ID alone. The result is db.exec's, and any error text goes to error.
    return db.exec(QStringLiteral("UPDATE t_BGrec SET F_PZemp = :emp, F_PZdate = :day, "
                                  "F_rowver = F_rowver + 1 WHERE F_ID = :id"),
                   {{QStringLiteral(":emp"), oper},
                    {QStringLiteral(":day"), day},
                    {QStringLiteral(":id"), id}},
                   error);
}

bool withdrawChange(Database& db, qint64 id, QString* error)
{
    // The approver is cleared to an empty text and the date to StoredDate's no-date text, not to
    // null.
    return db.exec(QStringLiteral("UPDATE t_BGrec SET F_PZemp = :emp, F_PZdate = :day, "
                                  "F_rowver = F_rowver + 1 WHERE F_ID = :id"),
                   {{QStringLiteral(":emp"), QStringLiteral("")},
                    {QStringLiteral(":day"), StoredDate::noDateText()},
                    {QStringLiteral(":id"), id}},
                   error);
}

} // namespace DetailStore
