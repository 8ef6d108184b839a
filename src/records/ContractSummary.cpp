/*
 * Builds a multi-line text summary of one contract record as a fixed sequence of labelled lines.
 * Each label is translated in the ContractSummary context and followed by that field's value.
 * Columns are found regardless of letter case. Dates print as yyyy-MM-dd when StoredDate can parse
 * them, and the amount goes through PlainNumber. The begin and end dates appear only when
 * StoredDate reports them as given.
 */
#include "records/ContractSummary.h"

#include "common/NumberText.h"
#include "contracts/ContractQuery.h"

#include <QCoreApplication>
#include <QStringList>

QVariant FieldValue(const QVariantMap& record, const QString& field)
{
    // The scan compares names without regard to case, so a key spelled f_name or F_NAME still
    // answers "F_name". The first match in the map's sorted key order wins. No match gives an
    // invalid QVariant, whose text is empty.
    for (auto it = record.cbegin(); it != record.cend(); ++it) {
        if (it.key().compare(field, Qt::CaseInsensitive) == 0)
            return it.value();
    }
    return QVariant();
}

QString ContractSummaryText(const QVariantMap& contract)
{
    auto text = [&](const char* field) {
        return FieldValue(contract, QLatin1String(field)).toString();
    };
    auto date = [&](const char* field) {
        const QVariant v = FieldValue(contract, QLatin1String(field));
        const QDate d = StoredDate::parse(v);
        // A value StoredDate cannot parse is shown as its own text rather than dropped.
        return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : v.toString();
    };
    QStringList lines;
    lines << QCoreApplication::translate("ContractSummary", "  合同编号:") + text("F_code");
    lines << QCoreApplication::translate("ContractSummary", "  合同名称:") + text("F_name");
    lines << QCoreApplication::translate("ContractSummary", "  合同类型:") + text("F_type");
    lines << QCoreApplication::translate("ContractSummary", "  业 务 员:") + text("F_empName");
    lines << QCoreApplication::translate("ContractSummary", "  签订日期:") + date("F_date");
    lines << QCoreApplication::translate("ContractSummary", "  合同金额:") +
                 PlainNumber(FieldValue(contract, QStringLiteral("F_totalprice")).toDouble());
    lines << QCoreApplication::translate("ContractSummary", "  币种:") + text("F_priceUnit");
    // Unlike the other lines, the two period dates are left out entirely when not given, instead
    // of printing an empty value.
    if (StoredDate::isGiven(FieldValue(contract, QStringLiteral("F_beginDate"))))
        lines << QCoreApplication::translate("ContractSummary", "  开始日期:") +
                     date("F_beginDate");
    if (StoredDate::isGiven(FieldValue(contract, QStringLiteral("F_endDate"))))
        lines << QCoreApplication::translate("ContractSummary", "  截止日期:") + date("F_endDate");
    lines << QCoreApplication::translate("ContractSummary", "  甲方单位:") + text("F_client1");
    lines << QCoreApplication::translate("ContractSummary", "  乙方单位:") + text("F_client2");
    lines << QCoreApplication::translate("ContractSummary", "  合同状态:") + text("F_status");
    return lines.join(QLatin1Char('\n'));
}
