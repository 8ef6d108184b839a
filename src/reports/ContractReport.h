#pragma once

#include <QString>

// One entry of the report manager's list: its caption and the template it
// stands for (the main window gives the contract reports in their order).
struct ContractReport
{
    int position = -1;    // place in the list, from 0
    QString caption;      // "当前合同详单"
    QString templateName; // "frHtXianqing" (Qr/frHtXianqing.html)
};
