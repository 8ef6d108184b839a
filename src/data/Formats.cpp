/*
 * Builds display text: numeric format patterns from a decimal count and a style, and the caption
 * of a reporting period.
 */
#include "data/Formats.h"

#include <QCoreApplication>

QString NumberFormat(int decimals, int style)
{
    // A negative count counts as zero. Style 1 gives "0." plus one '#' per decimal (3 → "0.###").
    // Styles 2 and 3 group thousands and force the first two decimals (4 → ",0.00##"). Any other
    // style gives empty text.
    const int count = qMax(0, decimals);
    switch (style) {
    case 1:
        return QStringLiteral("0.") + QString(count, QLatin1Char('#'));
    case 2:
    case 3: {
        QString tail;
        for (int i = 0; i < count; ++i)
            tail += i < 2 ? QLatin1Char('0') : QLatin1Char('#');
        return QStringLiteral(",0.") + tail;
    }
    default:
        return QString();
    }
}

QString PeriodCaption(const QDate& from, bool fromChecked, const QDate& to, bool toChecked,
                      const QString& prefix)
{
    // The date pattern is part of the translation: an English caption
    // writes its dates the English way.
    const QString fmt = QCoreApplication::translate("Formats", "yyyy年MM月dd日");
    const QString head =
        prefix.trimmed().isEmpty() ? QCoreApplication::translate("Formats", "统计") : prefix;
    return QCoreApplication::translate("Formats", "%1日期：自 %2 至 %3")
        .arg(head,
             fromChecked ? from.toString(fmt) : QCoreApplication::translate("Formats", "启用系统"),
             toChecked ? to.toString(fmt) : QCoreApplication::translate("Formats", "记帐最后一天"));
}
