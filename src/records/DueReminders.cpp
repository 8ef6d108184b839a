/*
 * Gathers what falls due today from the reminder board. Each of the board's lists runs the board's
 * own statement, and only rows whose f_num is 0 are kept. Each kept row becomes a DueReminder with
 * a list number, the contract id, a key that separates even identical rows, and a translated
 * one-line text. describe builds that text from the kind label, the code, the name and a detail
 * that depends on the page the list belongs to.
 */
#include "records/DueReminders.h"

#include "records/ReminderBoard.h"

#include <QCoreApplication>
#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>

namespace DueReminders {

namespace {

// The labels are indexed by list number 0..kLists-1. They are only marked for translation here and
// are translated in describe.
const char* const kKinds[ReminderBoard::kLists] = {
    QT_TRANSLATE_NOOP("DueReminders", "应收款"),
    QT_TRANSLATE_NOOP("DueReminders", "应付款"),
    QT_TRANSLATE_NOOP("DueReminders", "客户合同到期"),
    QT_TRANSLATE_NOOP("DueReminders", "供应商合同到期"),
    QT_TRANSLATE_NOOP("DueReminders", "客户合同事务"),
    QT_TRANSLATE_NOOP("DueReminders", "供应商合同事务")};

QString detailOf(int list, const QSqlRecord& row)
{
    // Receivable pages show F_YSprice with two decimals. Reminder pages join the caption and the
    // reminder time, and the outer trim drops the joining space when either part is empty. Any
    // other page gives no detail, so describe adds no colon.
    switch (ReminderBoard::pageOf(list)) {
    case ReminderBoard::Receivables:
        return QString::number(row.value(QStringLiteral("F_YSprice")).toDouble(), 'f', 2);
    case ReminderBoard::Reminders:
        return QStringList{row.value(QStringLiteral("F_caption")).toString().trimmed(),
                           row.value(QStringLiteral("F_awokeTime")).toString().trimmed()}
            .join(QLatin1Char(' '))
            .trimmed();
    default:
        return QString();
    }
}

} // namespace

QString describe(int list, const QString& code, const QString& name, const QString& detail)
{
    // list indexes kKinds directly, so it must lie in 0..kLists-1.
    QString line = QCoreApplication::translate("DueReminders", kKinds[list]) + QLatin1Char(' ') +
                   code.trimmed();
    if (!name.trimmed().isEmpty())
        line += QLatin1Char(' ') + name.trimmed();
    if (!detail.isEmpty())
        line += QCoreApplication::translate("DueReminders", "：") + detail;
    return line;
}

bool read(Database& db, const QDate& today, const SessionData& session, QList<DueReminder>* out,
          QString* error)
{
    // out is emptied first, so after a failure it holds only the lists read before the failing
    // statement.
    out->clear();
    // The board's own statements with the shortest window; today's rows are
    // those with f_num 0.
    for (int list = 0; list < ReminderBoard::kLists; ++list) {
        const SqlBuilder b = ReminderBoard::statement(db.dialect(), list, 1, today, session);
        QSqlQuery q = db.prepare(b.sql(), b.params(), error);
        if (!db.exec(q, error))
            return false;
        // Two rows alike in every column are still two reminders.
        QHash<QString, int> seen;
        while (q.next()) {
            const QSqlRecord row = q.record();
            if (row.value(QStringLiteral("f_num")).toInt() != 0)
                continue;
            QStringList values{QString::number(list)};
            for (int c = 0; c < row.count(); ++c) {
                if (row.fieldName(c).compare(QLatin1String("f_num"), Qt::CaseInsensitive) != 0)
                    values << row.value(c).toString();
            }
            // The key is the list number followed by every column except f_num, joined with the
            // character 0x1f. Then 0x1e and a running count per identical key are appended, so two
            // equal rows get keys ending in 0 and 1, and the same rows read again get the same
            // keys.
            QString key = values.join(QChar(0x1f));
            key += QChar(0x1e) + QString::number(seen[key]++);
            DueReminder r;
            r.list = list;
            r.contractId = row.value(QStringLiteral("F_ID")).toLongLong();
            r.key = key;
            r.text = describe(list, row.value(QStringLiteral("F_code")).toString(),
                              row.value(QStringLiteral("F_Name")).toString(), detailOf(list, row));
            out->append(r);
        }
    }
    return true;
}

} // namespace DueReminders
