<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>ClientListScreen</name>
    <message>
        <source>新增</source>
        <translation>New</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Types</translation>
    </message>
    <message>
        <source>查询类型：</source>
        <translation>Search by:</translation>
    </message>
    <message>
        <source>查询内容：</source>
        <translation>Search for:</translation>
    </message>
    <message>
        <source>包含已停用</source>
        <translation>Include inactive</translation>
    </message>
    <message>
        <source>查询</source>
        <translation>Search</translation>
    </message>
</context>
<context>
    <name>ClientStore</name>
    <message>
        <source>单位编号</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>单位名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>联 系 人</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>单位地址</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>新增的往来单位没有得到编号</source>
        <translation>The new counterpart received no code</translation>
    </message>
</context>
<context>
    <name>ContractChartStore</name>
    <message>
        <source>合同类型</source>
        <translation>Contract Type</translation>
    </message>
    <message>
        <source>业 务 员</source>
        <translation>Salesperson</translation>
    </message>
    <message>
        <source>部    门</source>
        <translation>Department</translation>
    </message>
    <message>
        <source>合同状态</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>工程项目</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>甲方单位</source>
        <translation>Party A</translation>
    </message>
    <message>
        <source>乙方单位</source>
        <translation>Party B</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>%1/合同档案统计分析直方图</source>
        <translation>%1 / Contract Statistics Chart</translation>
    </message>
    <message>
        <source>合同档案统计分析直方图</source>
        <translation>Contract Statistics Chart</translation>
    </message>
</context>
<context>
    <name>ProjectStore</name>
    <message>
        <source>新增的工程项目没有得到编号</source>
        <translation>The new project received no code</translation>
    </message>
</context>
<context>
    <name>ReportCatalogue</name>
    <message>
        <source>合同</source>
        <translation>Contract</translation>
    </message>
    <message>
        <source>收付款项</source>
        <translation>Receipts and Payments</translation>
    </message>
    <message>
        <source>执行情况</source>
        <translation>Execution Notes</translation>
    </message>
    <message>
        <source>合同提醒</source>
        <translation>Reminders</translation>
    </message>
    <message>
        <source>合同变更</source>
        <translation>Changes</translation>
    </message>
    <message>
        <source>合同扫描</source>
        <translation>Scanned Pages</translation>
    </message>
    <message>
        <source>合同附件</source>
        <translation>Attachments</translation>
    </message>
    <message>
        <source>合同货品</source>
        <translation>Goods</translation>
    </message>
    <message>
        <source>发货记录</source>
        <translation>Shipments</translation>
    </message>
    <message>
        <source>合同编号</source>
        <translation>Contract No.</translation>
    </message>
    <message>
        <source>合同名称</source>
        <translation>Contract Name</translation>
    </message>
    <message>
        <source>当前合同详单</source>
        <translation>Contract Details</translation>
    </message>
    <message>
        <source>当前合同及往来款项</source>
        <translation>Contract and Receipts/Payments</translation>
    </message>
    <message>
        <source>当前合同及执行情况</source>
        <translation>Contract and Execution Notes</translation>
    </message>
    <message>
        <source>当前合同及变更情况</source>
        <translation>Contract and Changes</translation>
    </message>
    <message>
        <source>当前合同列表</source>
        <translation>Contract List</translation>
    </message>
    <message>
        <source>合同样式一</source>
        <translation>Contract Style 1</translation>
    </message>
    <message>
        <source>合同样式二</source>
        <translation>Contract Style 2</translation>
    </message>
    <message>
        <source>合同样式三</source>
        <translation>Contract Style 3</translation>
    </message>
    <message>
        <source>合同样式四</source>
        <translation>Contract Style 4</translation>
    </message>
    <message>
        <source>当前合同及合同货品</source>
        <translation>Contract and Goods</translation>
    </message>
    <message>
        <source>当前合同及发货记录</source>
        <translation>Contract and Shipments</translation>
    </message>
    <message>
        <source>收付款项列表</source>
        <translation>Receipts and Payments List</translation>
    </message>
    <message>
        <source>合同执行情况列表</source>
        <translation>Execution Notes List</translation>
    </message>
    <message>
        <source>合同变更列表</source>
        <translation>Contract Changes List</translation>
    </message>
    <message>
        <source>合同附件列表</source>
        <translation>Attachments List</translation>
    </message>
    <message>
        <source>合同货品列表</source>
        <translation>Contract Goods List</translation>
    </message>
    <message>
        <source>发货查询</source>
        <translation>Shipment Query</translation>
    </message>
    <message>
        <source>往来单位列表</source>
        <translation>Counterpart List</translation>
    </message>
    <message>
        <source>工程项目列表</source>
        <translation>Project List</translation>
    </message>
    <message>
        <source>货品列表</source>
        <translation>Goods List</translation>
    </message>
    <message>
        <source>收付款明细统计</source>
        <translation>Receipt/Payment Details</translation>
    </message>
    <message>
        <source>提醒明细统计</source>
        <translation>Reminder Details</translation>
    </message>
    <message>
        <source>执行明细统计</source>
        <translation>Execution Details</translation>
    </message>
    <message>
        <source>变更明细统计</source>
        <translation>Change Details</translation>
    </message>
    <message>
        <source>合同货品明细统计</source>
        <translation>Contract Goods Details</translation>
    </message>
    <message>
        <source>合同发货明细统计</source>
        <translation>Contract Shipment Details</translation>
    </message>
    <message>
        <source>收付款汇总统计</source>
        <translation>Receipt/Payment Totals</translation>
    </message>
    <message>
        <source>单位收付款汇总统计</source>
        <translation>Counterpart Receipt/Payment Totals</translation>
    </message>
    <message>
        <source>合同货品汇总统计</source>
        <translation>Contract Goods Totals</translation>
    </message>
    <message>
        <source>合同发货汇总统计</source>
        <translation>Contract Shipment Totals</translation>
    </message>
    <message>
        <source>发货货品</source>
        <translation>Shipped Goods</translation>
    </message>
    <message>
        <source>发货单</source>
        <translation>Shipment Note</translation>
    </message>
    <message>
        <source>发货单（A4）</source>
        <translation>Shipment Note (A4)</translation>
    </message>
    <message>
        <source>发货单（无单价）</source>
        <translation>Shipment Note (No Prices)</translation>
    </message>
    <message>
        <source>应收应付提醒</source>
        <translation>Receivables and Payables Reminders</translation>
    </message>
    <message>
        <source>合同到期提醒</source>
        <translation>Contract Expiry Reminders</translation>
    </message>
    <message>
        <source>业务事务提醒</source>
        <translation>Business Reminders</translation>
    </message>
    <message>
        <source>客户</source>
        <translation>Clients</translation>
    </message>
    <message>
        <source>供应商</source>
        <translation>Suppliers</translation>
    </message>
    <message>
        <source>合同统计</source>
        <translation>Contract Statistics</translation>
    </message>
    <message>
        <source>分组</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>合同数</source>
        <translation>Contracts</translation>
    </message>
    <message>
        <source>合同金额</source>
        <translation>Contract Amount</translation>
    </message>
    <message>
        <source>示例公司</source>
        <translation>Sample Company</translation>
    </message>
</context>
<context>
    <name>ReportData</name>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>ReportDocument</name>
    <message>
        <source>已取消</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>无法在打印设备上输出报表</source>
        <translation>The report could not be output on the printing device</translation>
    </message>
    <message>
        <source>打印日期：%1</source>
        <translation>Printed: %1</translation>
    </message>
    <message>
        <source>yyyy年MM月dd日</source>
        <translation>yyyy-MM-dd</translation>
    </message>
    <message>
        <source>无法在打印设备上开始新的一页</source>
        <translation>A new page could not be started on the printing device</translation>
    </message>
    <message>
        <source>第 %1 页 共 %2 页</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>文件已存在：%1</source>
        <translation>The file already exists: %1</translation>
    </message>
    <message>
        <source>无法写入文件“%1”：%2</source>
        <translation>The file "%1" could not be written: %2</translation>
    </message>
    <message>
        <source>PDF 没有写成</source>
        <translation>The PDF was not written</translation>
    </message>
</context>
<context>
    <name>ReportRenderer</name>
    <message>
        <source>报表模板 %1.html：%2</source>
        <translation>Report template %1.html: %2</translation>
    </message>
    <message>
        <source>标记没有结束（缺少“}}”）</source>
        <translation>A tag is not closed (missing "}}")</translation>
    </message>
    <message>
        <source>区段“%1”没有结束标记“{{/%1}}”</source>
        <translation>The section "%1" has no closing tag "{{/%1}}"</translation>
    </message>
    <message>
        <source>结束标记“{{/%1}}”没有对应的开始标记</source>
        <translation>The closing tag "{{/%1}}" has no matching opening tag</translation>
    </message>
    <message>
        <source>分隔符设置标记无效</source>
        <translation>Invalid set-delimiter tag</translation>
    </message>
    <message>
        <source>报表模板 %1.html 第 %2 行：%3</source>
        <translation>Report template %1.html, line %2: %3</translation>
    </message>
    <message>
        <source>MoneyMinToBig 只能写成区段：{{#MoneyMinToBig}}{{字段}}{{/MoneyMinToBig}}</source>
        <translation>MoneyMinToBig can only be written as a section: {{#MoneyMinToBig}}{{field}}{{/MoneyMinToBig}}</translation>
    </message>
    <message>
        <source>第 %1 行：%2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>不支持子模板“%1”</source>
        <translation>Partial templates are not supported ("%1")</translation>
    </message>
    <message>
        <source>没有名为“%1”的数据集、字段或变量</source>
        <translation>There is no dataset, field or variable named "%1"</translation>
    </message>
    <message>
        <source>没有名为“%1”的字段或变量</source>
        <translation>There is no field or variable named "%1"</translation>
    </message>
</context>
<context>
    <name>ReportTemplates</name>
    <message>
        <source>合计 %1 条</source>
        <translation>Total: %1 records</translation>
    </message>
    <message>
        <source>没有记录。</source>
        <translation>No records.</translation>
    </message>
    <message>
        <source>合同编号</source>
        <translation>Contract No.</translation>
    </message>
    <message>
        <source>合同名称</source>
        <translation>Contract Name</translation>
    </message>
    <message>
        <source>甲方单位</source>
        <translation>Party A</translation>
    </message>
    <message>
        <source>乙方单位</source>
        <translation>Party B</translation>
    </message>
    <message>
        <source>签订日期</source>
        <translation>Signing Date</translation>
    </message>
    <message>
        <source>合同金额</source>
        <translation>Contract Amount</translation>
    </message>
    <message>
        <source>金额大写</source>
        <translation>Amount in Words</translation>
    </message>
    <message>
        <source>开始日期</source>
        <translation>Start Date</translation>
    </message>
    <message>
        <source>截止日期</source>
        <translation>End Date</translation>
    </message>
    <message>
        <source>合同状态</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>业务员</source>
        <translation>Salesperson</translation>
    </message>
    <message>
        <source>甲方（签章）：</source>
        <translation>Party A (seal):</translation>
    </message>
    <message>
        <source>乙方（签章）：</source>
        <translation>Party B (seal):</translation>
    </message>
    <message>
        <source>日期：</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>报表名称“%1”无效</source>
        <translation>The report name "%1" is not valid</translation>
    </message>
    <message>
        <source>无法读取报表模板 %1：%2</source>
        <translation>The report template %1 could not be read: %2</translation>
    </message>
    <message>
        <source>报表模板 %1.html 不存在</source>
        <translation>The report template %1.html does not exist</translation>
    </message>
    <message>
        <source>无法建立文件夹 %1</source>
        <translation>The folder %1 could not be created</translation>
    </message>
    <message>
        <source>无法保存报表模板 %1：%2</source>
        <translation>The report template %1 could not be saved: %2</translation>
    </message>
    <message>
        <source>无法删除报表模板 %1：%2</source>
        <translation>The report template %1 could not be deleted: %2</translation>
    </message>
</context>
<context>
    <name>StatisticScreen</name>
    <message>
        <source>自</source>
        <translation>From</translation>
    </message>
    <message>
        <source>至</source>
        <translation>to</translation>
    </message>
    <message>
        <source>显示字段列表</source>
        <translation>Show Field List</translation>
    </message>
    <message>
        <source>保存当前设置</source>
        <translation>Save Current Settings</translation>
    </message>
</context>
<context>
    <name>StatisticStore</name>
    <message>
        <source>统计期间</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>本年</source>
        <translation>This Year</translation>
    </message>
    <message>
        <source>历史</source>
        <translation>History</translation>
    </message>
    <message>
        <source>合同名称：</source>
        <translation>Contract name:</translation>
    </message>
    <message>
        <source>合同编号：</source>
        <translation>Contract No.:</translation>
    </message>
    <message>
        <source>合同类型：</source>
        <translation>Contract type:</translation>
    </message>
    <message>
        <source>业 务 员：</source>
        <translation>Salesperson:</translation>
    </message>
    <message>
        <source>所属部门：</source>
        <translation>Department:</translation>
    </message>
    <message>
        <source>工程项目：</source>
        <translation>Project:</translation>
    </message>
    <message>
        <source>合同状态：</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>甲方单位：</source>
        <translation>Party A:</translation>
    </message>
    <message>
        <source>乙方单位：</source>
        <translation>Party B:</translation>
    </message>
    <message>
        <source>收付类型</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>All</translation>
    </message>
    <message>
        <source>收款</source>
        <translation>Receipts</translation>
    </message>
    <message>
        <source>付款</source>
        <translation>Payments</translation>
    </message>
    <message>
        <source>归档状态</source>
        <translation>Archive Status</translation>
    </message>
    <message>
        <source>未归档</source>
        <translation>Not Archived</translation>
    </message>
    <message>
        <source>已归档</source>
        <translation>Archived</translation>
    </message>
    <message>
        <source>全  部</source>
        <translation>All</translation>
    </message>
    <message>
        <source>合同收款明细统计列表</source>
        <translation>Contract Receipt Details</translation>
    </message>
    <message>
        <source>款项日期：</source>
        <translation>Payment date:</translation>
    </message>
    <message>
        <source>合同收款汇总统计列表</source>
        <translation>Contract Receipt Totals</translation>
    </message>
    <message>
        <source>客户合同收款汇总统计列表</source>
        <translation>Client Contract Receipt Totals</translation>
    </message>
    <message>
        <source>合同提醒统计列表</source>
        <translation>Contract Reminders</translation>
    </message>
    <message>
        <source>提醒日期：</source>
        <translation>Reminder date:</translation>
    </message>
    <message>
        <source>提醒主题：</source>
        <translation>Reminder subject:</translation>
    </message>
    <message>
        <source>合同执行情况统计列表</source>
        <translation>Contract Execution Notes</translation>
    </message>
    <message>
        <source>日    期：</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>合同执行情况：</source>
        <translation>Execution notes:</translation>
    </message>
    <message>
        <source>合同变更记录查询统计列表</source>
        <translation>Contract Change Records</translation>
    </message>
    <message>
        <source>变更日期：</source>
        <translation>Change date:</translation>
    </message>
    <message>
        <source>批准日期：</source>
        <translation>Approval date:</translation>
    </message>
    <message>
        <source>申请人员：</source>
        <translation>Requested by:</translation>
    </message>
    <message>
        <source>批准人员：</source>
        <translation>Approved by:</translation>
    </message>
    <message>
        <source>变 更 前：</source>
        <translation>Before:</translation>
    </message>
    <message>
        <source>变更理由：</source>
        <translation>Reason:</translation>
    </message>
    <message>
        <source>变更项目：</source>
        <translation>Changed item:</translation>
    </message>
    <message>
        <source>变 更 后：</source>
        <translation>After:</translation>
    </message>
    <message>
        <source>备    注：</source>
        <translation>Remarks:</translation>
    </message>
    <message>
        <source>项目主管：</source>
        <translation>Project manager:</translation>
    </message>
    <message>
        <source>货品编号：</source>
        <translation>Goods code:</translation>
    </message>
    <message>
        <source>名    称：</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>规    格：</source>
        <translation>Specification:</translation>
    </message>
    <message>
        <source>合同货品明细统计列表</source>
        <translation>Contract Goods Details</translation>
    </message>
    <message>
        <source>合同标的明细统计列表</source>
        <translation>Contract Goods Details</translation>
    </message>
    <message>
        <source>合同日期：</source>
        <translation>Contract date:</translation>
    </message>
    <message>
        <source>合同期间：</source>
        <translation>Contract term:</translation>
    </message>
    <message>
        <source>合同货品汇总统计列表</source>
        <translation>Contract Goods Totals</translation>
    </message>
    <message>
        <source>合同标的汇总统计列表</source>
        <translation>Contract Goods Totals</translation>
    </message>
    <message>
        <source>合同发货明细统计列表</source>
        <translation>Contract Shipment Details</translation>
    </message>
    <message>
        <source>合同发货表格</source>
        <translation>Shipment Table</translation>
    </message>
    <message>
        <source>合同发货列表</source>
        <translation>Shipment List</translation>
    </message>
    <message>
        <source>发货时间：</source>
        <translation>Shipping date:</translation>
    </message>
    <message>
        <source>收货时间：</source>
        <translation>Receiving date:</translation>
    </message>
    <message>
        <source>发 货 人：</source>
        <translation>Shipped by:</translation>
    </message>
    <message>
        <source>收 货 人：</source>
        <translation>Consignee:</translation>
    </message>
    <message>
        <source>收货地址：</source>
        <translation>Delivery address:</translation>
    </message>
    <message>
        <source>合同发货汇总统计列表</source>
        <translation>Contract Shipment Totals</translation>
    </message>
    <message>
        <source>打印格式一</source>
        <translation>Print Format 1</translation>
    </message>
    <message>
        <source>打印格式二</source>
        <translation>Print Format 2</translation>
    </message>
    <message>
        <source>yyyy年MM月dd日</source>
        <translation>yyyy-MM-dd</translation>
    </message>
    <message>
        <source>启用系统</source>
        <translation>system start</translation>
    </message>
    <message>
        <source>当前日期</source>
        <translation>today</translation>
    </message>
    <message>
        <source>日    期：自 %1 至 %2</source>
        <translation>Date: from %1 to %2</translation>
    </message>
</context>
<context>
    <name>TDlgCltXz</name>
    <message>
        <source>往来单位选择</source>
        <translation>Select Counterpart</translation>
    </message>
    <message>
        <source>新增单位</source>
        <translation>New Counterpart</translation>
    </message>
    <message>
        <source>客户类型</source>
        <translation>Client Types</translation>
    </message>
    <message>
        <source>单位编码：</source>
        <translation>Code:</translation>
    </message>
    <message>
        <source>单位名称：</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>地    址：</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>编号</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>合  计</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>联系人</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>手机</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <source>传真</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>电话</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>业务员</source>
        <translation>Salesperson</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Remarks</translation>
    </message>
</context>
<context>
    <name>TDlgGCitemXZ</name>
    <message>
        <source>工程项目选择</source>
        <translation>Select Project</translation>
    </message>
    <message>
        <source>新增项目</source>
        <translation>New Project</translation>
    </message>
    <message>
        <source>项目类型</source>
        <translation>Project Types</translation>
    </message>
    <message>
        <source>项目名称：</source>
        <translation>Project name:</translation>
    </message>
    <message>
        <source>工程名称：</source>
        <translation>Site name:</translation>
    </message>
    <message>
        <source>工程性质：</source>
        <translation>Site type:</translation>
    </message>
</context>
<context>
    <name>TDlgGoodXz</name>
    <message>
        <source>货品选择</source>
        <translation>Select Goods</translation>
    </message>
    <message>
        <source>查询</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>新增商品</source>
        <translation>New Goods</translation>
    </message>
    <message>
        <source>按类别过滤：</source>
        <translation>Filter by category:</translation>
    </message>
    <message>
        <source>请输入商品的编号、名称或产地：</source>
        <translation>Enter the goods code, name or origin:</translation>
    </message>
    <message>
        <source>显示字段列表</source>
        <translation>Show Field List</translation>
    </message>
    <message>
        <source>保存当前设置</source>
        <translation>Save Current Settings</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TfrmCltEdit</name>
    <message>
        <source>往来单位档案</source>
        <translation>Counterpart Record</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>单位编号：</source>
        <translation>Code:</translation>
    </message>
    <message>
        <source>单位名称：</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>单位类型：</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>联 系 人：</source>
        <translation>Contact:</translation>
    </message>
    <message>
        <source>固定电话：</source>
        <translation>Phone:</translation>
    </message>
    <message>
        <source>手    机：</source>
        <translation>Mobile:</translation>
    </message>
    <message>
        <source>传    真：</source>
        <translation>Fax:</translation>
    </message>
    <message>
        <source>邮    编：</source>
        <translation>Postcode:</translation>
    </message>
    <message>
        <source>单位地址：</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>开户银行：</source>
        <translation>Bank:</translation>
    </message>
    <message>
        <source>银行帐号：</source>
        <translation>Bank account:</translation>
    </message>
    <message>
        <source>纳 税 号：</source>
        <translation>Tax number:</translation>
    </message>
    <message>
        <source>公司法人：</source>
        <translation>Legal representative:</translation>
    </message>
    <message>
        <source>公司主页：</source>
        <translation>Website:</translation>
    </message>
    <message>
        <source>电子邮箱：</source>
        <translation>Email:</translation>
    </message>
    <message>
        <source>备    注：</source>
        <translation>Remarks:</translation>
    </message>
    <message>
        <source>停用</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>当前客户编号不能为空！</source>
        <translation>The client code must not be empty.</translation>
    </message>
    <message>
        <source>采用自动编号，客户编号最后四位必须全为数字！</source>
        <translation>With automatic codes, the last four characters of the client code must be digits.</translation>
    </message>
    <message>
        <source>客户编号重复，请重新输入！</source>
        <translation>The client code already exists. Please enter another one.</translation>
    </message>
</context>
<context>
    <name>TfrmCltMan</name>
    <message>
        <source>来往单位资料</source>
        <translation>Counterparts</translation>
    </message>
    <message>
        <source>往来单位资料</source>
        <translation>Counterparts</translation>
    </message>
    <message>
        <source>记录数：</source>
        <translation>Records:</translation>
    </message>
    <message>
        <source>往来单位类型</source>
        <translation>Counterpart Types</translation>
    </message>
    <message>
        <source>真的要删除当前客户%1吗？</source>
        <translation>Do you really want to delete the client %1?</translation>
    </message>
</context>
<context>
    <name>TfrmCltStatCx</name>
    <message>
        <source>合同档案统计分析图表</source>
        <translation>Contract Statistics Chart</translation>
    </message>
    <message>
        <source>合同统计分析图表</source>
        <translation>Contract Statistics Chart</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>按报表模板打印统计结果</source>
        <translation>Print the statistics with the report template</translation>
    </message>
    <message>
        <source>导出图片</source>
        <translation>Export Picture</translation>
    </message>
    <message>
        <source>统计方式</source>
        <translation>Group By</translation>
    </message>
    <message>
        <source>全  部</source>
        <translation>All</translation>
    </message>
    <message>
        <source>收  款</source>
        <translation>Receipts</translation>
    </message>
    <message>
        <source>付  款</source>
        <translation>Payments</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>All</translation>
    </message>
    <message>
        <source>未归档</source>
        <translation>Not Archived</translation>
    </message>
    <message>
        <source>已归档</source>
        <translation>Archived</translation>
    </message>
    <message>
        <source>日    期：自</source>
        <translation>Date: from</translation>
    </message>
    <message>
        <source>至</source>
        <translation>to</translation>
    </message>
    <message>
        <source>查询</source>
        <translation>Search</translation>
    </message>
    <message>
        <source> 图解显示 </source>
        <translation> Chart </translation>
    </message>
    <message>
        <source>行业类别</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>合    计</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>数量</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>金额</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source> 列表显示 </source>
        <translation> List </translation>
    </message>
    <message>
        <source>璞朔软件 </source>
        <translation>Pushuo Software </translation>
    </message>
    <message>
        <source>（空）</source>
        <translation>(empty)</translation>
    </message>
    <message>
        <source>打印预览 - %1</source>
        <translation>Print Preview - %1</translation>
    </message>
    <message>
        <source>PNG 图片 (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>图片保存失败：%1</source>
        <translation>The picture could not be saved: %1</translation>
    </message>
</context>
<context>
    <name>TfrmGCitemEdit</name>
    <message>
        <source>工程项目资料</source>
        <translation>Project Record</translation>
    </message>
    <message>
        <source>项目编号：</source>
        <translation>Project code:</translation>
    </message>
    <message>
        <source>项目名称：</source>
        <translation>Project name:</translation>
    </message>
    <message>
        <source>项目类型：</source>
        <translation>Project type:</translation>
    </message>
    <message>
        <source>负 责 人：</source>
        <translation>Person in charge:</translation>
    </message>
    <message>
        <source>工程名称：</source>
        <translation>Site name:</translation>
    </message>
    <message>
        <source>工程性质：</source>
        <translation>Site type:</translation>
    </message>
    <message>
        <source>工程位置：</source>
        <translation>Site location:</translation>
    </message>
    <message>
        <source>工程投资：</source>
        <translation>Investment:</translation>
    </message>
    <message>
        <source>联系电话：</source>
        <translation>Phone:</translation>
    </message>
    <message>
        <source>合同起始日期</source>
        <translation>Contract start date</translation>
    </message>
    <message>
        <source>合同截止日期：</source>
        <translation>Contract end date:</translation>
    </message>
    <message>
        <source>备    注：</source>
        <translation>Remarks:</translation>
    </message>
    <message>
        <source>工程停用</source>
        <translation>Project inactive</translation>
    </message>
    <message>
        <source>相关文件</source>
        <translation>Related Files</translation>
    </message>
    <message>
        <source>文件名</source>
        <translation>File Name</translation>
    </message>
    <message>
        <source>存放位置</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>当前工程项目编号不能为空！</source>
        <translation>The project code must not be empty.</translation>
    </message>
    <message>
        <source>项目编号重复，请重新输入！</source>
        <translation>The project code already exists. Please enter another one.</translation>
    </message>
    <message>
        <source>选择文件</source>
        <translation>Choose File</translation>
    </message>
    <message>
        <source>所有文件 (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>真的要删除文件名为 "%1" 的文件资料吗？</source>
        <translation>Do you really want to delete the file record "%1"?</translation>
    </message>
</context>
<context>
    <name>TfrmGCitemMan</name>
    <message>
        <source>工程项目管理</source>
        <translation>Project Management</translation>
    </message>
    <message>
        <source>工程项目资料</source>
        <translation>Projects</translation>
    </message>
    <message>
        <source>记录数：</source>
        <translation>Records:</translation>
    </message>
    <message>
        <source>项目类型</source>
        <translation>Project Types</translation>
    </message>
    <message>
        <source>文件名</source>
        <translation>File Name</translation>
    </message>
    <message>
        <source>存放位置</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>真的要删除当前项目名称为 %1 的项目资料吗？</source>
        <translation>Do you really want to delete the project %1?</translation>
    </message>
    <message>
        <source>操作失败，请检测数据库连接！</source>
        <translation>The operation failed. Please check the database connection.</translation>
    </message>
</context>
<context>
    <name>TfrmGoodEdit</name>
    <message>
        <source>货品资料 - 编辑</source>
        <translation>Goods - Edit</translation>
    </message>
    <message>
        <source>停止使用</source>
        <translation>Discontinued</translation>
    </message>
    <message>
        <source>类    型：</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>编    号：</source>
        <translation>Code:</translation>
    </message>
    <message>
        <source>名    称：</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>规    格：</source>
        <translation>Specification:</translation>
    </message>
    <message>
        <source>单    位：</source>
        <translation>Unit:</translation>
    </message>
    <message>
        <source>单    价：</source>
        <translation>Unit price:</translation>
    </message>
    <message>
        <source>备注信息：</source>
        <translation>Remarks:</translation>
    </message>
    <message>
        <source>连续新增</source>
        <translation>Keep adding</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>真的要退 "%1" 操作界面吗？</source>
        <translation>Do you really want to leave "%1"?</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>New</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>复制新增</source>
        <translation>Copy as New</translation>
    </message>
    <message>
        <source>货品资料 - %1</source>
        <translation>Goods - %1</translation>
    </message>
    <message>
        <source>编号不能为空！</source>
        <translation>The code must not be empty.</translation>
    </message>
    <message>
        <source>名称不能为空！</source>
        <translation>The name must not be empty.</translation>
    </message>
    <message>
        <source>预售单价必须大于0！</source>
        <translation>The unit price must be greater than 0.</translation>
    </message>
    <message>
        <source>此表为空，没有记录需要修改！</source>
        <translation>The table is empty; there is no record to modify.</translation>
    </message>
</context>
<context>
    <name>TfrmGoodSet</name>
    <message>
        <source>货品资料设置</source>
        <translation>Goods Settings</translation>
    </message>
    <message>
        <source>货品资料档案列表</source>
        <translation>Goods List</translation>
    </message>
    <message>
        <source>记录数：</source>
        <translation>Records:</translation>
    </message>
    <message>
        <source>添加(F2)</source>
        <translation>Add (F2)</translation>
    </message>
    <message>
        <source>修改(F3)</source>
        <translation>Modify (F3)</translation>
    </message>
    <message>
        <source>删除(F4)</source>
        <translation>Delete (F4)</translation>
    </message>
    <message>
        <source>复制(F5)</source>
        <translation>Copy (F5)</translation>
    </message>
    <message>
        <source>查询(F8)</source>
        <translation>Search (F8)</translation>
    </message>
    <message>
        <source>按类别过滤：</source>
        <translation>Filter by category:</translation>
    </message>
    <message>
        <source>请输入商品的编号、名称或备注：</source>
        <translation>Enter the goods code, name or remarks:</translation>
    </message>
    <message>
        <source>此表为空，没有记录需要修改！</source>
        <translation>The table is empty; there is no record to modify.</translation>
    </message>
    <message>
        <source>真的要删除当前货品资料 "%1" 的记录？</source>
        <translation>Do you really want to delete the goods record "%1"?</translation>
    </message>
</context>
<context>
    <name>TfrmReportDesigner</name>
    <message>
        <source>公司名称</source>
        <translation>Company name</translation>
    </message>
    <message>
        <source>日期范围</source>
        <translation>Date range</translation>
    </message>
    <message>
        <source>标题</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>说明一</source>
        <translation>Note 1</translation>
    </message>
    <message>
        <source>说明二</source>
        <translation>Note 2</translation>
    </message>
    <message>
        <source>每张单据的行数</source>
        <translation>Lines per form</translation>
    </message>
    <message>
        <source>打印日期</source>
        <translation>Print date</translation>
    </message>
    <message>
        <source>双击插入 %1</source>
        <translation>Double-click to insert %1</translation>
    </message>
    <message>
        <source>报表设计 - %1[*]</source>
        <translation>Report Design - %1[*]</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Restore Default</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>保存模板（Ctrl+S）</source>
        <translation>Save the template (Ctrl+S)</translation>
    </message>
    <message>
        <source>数据集</source>
        <translation>Datasets</translation>
    </message>
    <message>
        <source>记录数</source>
        <translation>Record count</translation>
    </message>
    <message>
        <source>合计</source>
        <translation>Totals</translation>
    </message>
    <message>
        <source>变量</source>
        <translation>Variables</translation>
    </message>
    <message>
        <source>行号（数据集之内）</source>
        <translation>Line number (within the dataset)</translation>
    </message>
    <message>
        <source>函数</source>
        <translation>Functions</translation>
    </message>
    <message>
        <source>金额小写转大写</source>
        <translation>Amount in words</translation>
    </message>
    <message>
        <source>大写：%1</source>
        <translation>In words: %1</translation>
    </message>
    <message>
        <source>（预览仍是上一次无误的模板）</source>
        <translation> (the preview still shows the last valid template)</translation>
    </message>
    <message>
        <source>数据中没有的名称：</source>
        <translation>Names not in the data: </translation>
    </message>
    <message>
        <source>（共 %1 处）</source>
        <translation> (%1 places in all)</translation>
    </message>
    <message>
        <source>模板无误。预览取每个数据集的前 %1 条记录。</source>
        <translation>The template is valid. The preview takes the first %1 records of each dataset.</translation>
    </message>
    <message>
        <source>%1
模板有错误，没有保存。</source>
        <translation>%1
The template has errors and was not saved.</translation>
    </message>
    <message>
        <source>模板没有保存：%1</source>
        <translation>The template was not saved: %1</translation>
    </message>
    <message>
        <source>已保存：%1</source>
        <translation>Saved: %1</translation>
    </message>
    <message>
        <source>要恢复报表 %1 的默认模板吗？已保存的模板 %2 将被删除。</source>
        <translation>Restore the default template of report %1? The saved template %2 will be deleted.</translation>
    </message>
    <message>
        <source>要恢复报表 %1 的默认模板吗？编辑器中的修改将被放弃。</source>
        <translation>Restore the default template of report %1? The changes in the editor will be discarded.</translation>
    </message>
    <message>
        <source>报表模板 %1 已修改，要保存吗？</source>
        <translation>The report template %1 has been changed. Save it?</translation>
    </message>
</context>
<context>
    <name>TfrmReportMan</name>
    <message>
        <source>报表管理器</source>
        <translation>Report Manager</translation>
    </message>
    <message>
        <source>要设计或预览报表，请先在列表框中选中后再操作</source>
        <translation>Select a report in the list before designing or previewing it.</translation>
    </message>
    <message>
        <source>设计</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TfrmReportPreview</name>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>正在排版报表……</source>
        <translation>Laying out the report...</translation>
    </message>
    <message>
        <source>报表没有打印出来：%1</source>
        <translation>The report was not printed: %1</translation>
    </message>
    <message>
        <source>打印预览 - %1</source>
        <translation>Print Preview - %1</translation>
    </message>
    <message>
        <source>保存为PDF</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>把报表保存为 PDF 文件</source>
        <translation>Save the report as a PDF file</translation>
    </message>
    <message>
        <source>PDF 文件 (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>正在输出报表……</source>
        <translation>Writing the report...</translation>
    </message>
    <message>
        <source>PDF 文件没有保存：%1</source>
        <translation>The PDF file was not saved: %1</translation>
    </message>
    <message>
        <source>已输出 %1 页：%2</source>
        <translation>%1 pages written: %2</translation>
    </message>
</context>
<context>
    <name>TypeTreePicker</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>查询</source>
        <translation>Search</translation>
    </message>
</context>
</TS>