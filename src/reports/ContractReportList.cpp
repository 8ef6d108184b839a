/*
 * Gives the fixed, ordered list of contract report entries, pairing each caption with its template
 * name.
 */
#include "reports/ContractReportList.h"

const QList<ContractReport>& ContractReportList()
{
    // Built once on first call as a function-local static; each entry's position equals its index
    // in the list, 0 through 10.
    static const QList<ContractReport> list = {
        {0, QStringLiteral("当前合同详单"), QStringLiteral("frHtXianqing")},
        {1, QStringLiteral("当前合同及往来款项"), QStringLiteral("frHtShouKuan")},
        {2, QStringLiteral("当前合同及执行情况"), QStringLiteral("frHtZhiXing")},
        {3, QStringLiteral("当前合同及变更情况"), QStringLiteral("frHtBianGeng")},
        {4, QStringLiteral("当前合同列表"), QStringLiteral("frHtList")},
        {5, QStringLiteral("合同样式一"), QStringLiteral("frHTreport1")},
        {6, QStringLiteral("合同样式二"), QStringLiteral("frHTreport2")},
        {7, QStringLiteral("合同样式三"), QStringLiteral("frHTreport3")},
        {8, QStringLiteral("合同样式四"), QStringLiteral("frHTreport4")},
        {9, QStringLiteral("当前合同及合同货品"), QStringLiteral("frHtBDrec")},
        {10, QStringLiteral("当前合同及发货记录"), QStringLiteral("frHtFHrec")},
    };
    return list;
}
