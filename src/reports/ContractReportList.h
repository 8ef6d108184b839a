#pragma once

#include <QList>
#include <QString>

// The contract reports the main window prints, in the order of the report
// manager's list: the entry's caption there and the template it stands for.
// The main window's report commands use the same templates.
struct ContractReport
{
    int position = -1;    // 0..10, the manager's list
    QString caption;      // "当前合同详单"
    QString templateName; // "frHtXianqing" (Qr/frHtXianqing.html)
};

const QList<ContractReport>& ContractReportList();
