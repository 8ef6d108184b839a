<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>ChangeStore</name>
    <message>
        <source>该变更项目不能应用到合同台帐中！</source>
        <translation>This change item cannot be applied to the contract ledger!</translation>
    </message>
    <message>
        <source>没有合同联系号为 %1 的合同</source>
        <translation>There is no contract with link number %1</translation>
    </message>
</context>
<context>
    <name>ContractCommands</name>
    <message>
        <source>此表为空，没有客户记录需要修改！</source>
        <translation>The list is empty: there is no record to modify!</translation>
    </message>
    <message>
        <source>合同记录是空，不能复制！</source>
        <translation>There is no contract to copy!</translation>
    </message>
    <message>
        <source>合同已审批，不能再 &quot;删除&quot; ！</source>
        <translation>The contract is approved and can no longer be deleted!</translation>
    </message>
    <message>
        <source>删除当前合同资料，将删除当前合同所有的相关记录，
真的要删除当前合同“</source>
        <translation>Deleting the contract deletes all of its records.
Really delete the contract &quot;</translation>
    </message>
    <message>
        <source>”的相关资料吗？</source>
        <translation>&quot; and everything that belongs to it?</translation>
    </message>
    <message>
        <source>真的要改变当前所选合同的部门吗？</source>
        <translation>Really change the department of the selected contracts?</translation>
    </message>
    <message>
        <source>真的要改变当前所选合同的类型吗？</source>
        <translation>Really change the type of the selected contracts?</translation>
    </message>
    <message>
        <source>部门名称</source>
        <translation>Department</translation>
    </message>
    <message>
        <source>类型名称</source>
        <translation>Contract Type</translation>
    </message>
    <message>
        <source>请选择需要更改合同部门的合同资料！</source>
        <translation>Select the contracts whose department is to change!</translation>
    </message>
    <message>
        <source>请选择需要更改合同类型的合同资料！</source>
        <translation>Select the contracts whose type is to change!</translation>
    </message>
    <message>
        <source>已修改 %1 个合同；其余 %2 个合同已不存在。</source>
        <translation>%1 contracts changed; the other %2 no longer exist.</translation>
    </message>
    <message>
        <source>合同管理资料</source>
        <translation>Contracts</translation>
    </message>
    <message>
        <source>清除合同编号和名称为空的记录行成功！</source>
        <translation>Contract rows without number and name have been removed!</translation>
    </message>
    <message>
        <source>清除客户编号和名称为空的记录行成功！</source>
        <translation>Counterpart rows without code and name have been removed!</translation>
    </message>
    <message>
        <source>压缩数据库成功！</source>
        <translation>The database has been compacted!</translation>
    </message>
    <message>
        <source>压缩数据库失败！</source>
        <translation>The database could not be compacted!</translation>
    </message>
    <message>
        <source>连接网络数据库</source>
        <translation>Connect to a Network Database</translation>
    </message>
    <message>
        <source>合同数据库 (*.db);;所有文件 (*)</source>
        <translation>Contract databases (*.db);;All files (*)</translation>
    </message>
    <message>
        <source>当前合同列表中没有这份合同，请先清除查询条件！</source>
        <translation>The contract is not in the current list; clear the search first!</translation>
    </message>
    <message>
        <source>计算器</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <source>笔记本</source>
        <translation>Notepad</translation>
    </message>
    <message>
        <source>本机没有可用的%1程序。</source>
        <translation>No %1 program is available on this computer.</translation>
    </message>
    <message>
        <source>找不到文件 %1</source>
        <translation>File %1 not found</translation>
    </message>
    <message>
        <source>没有可以打开 %1 的程序。</source>
        <translation>There is no program to open %1.</translation>
    </message>
</context>
<context>
    <name>ContractEditStore</name>
    <message>
        <source>合同记录不存在</source>
        <translation>The contract does not exist</translation>
    </message>
    <message>
        <source>无法取得合同关联号</source>
        <translation>No contract link number could be allocated</translation>
    </message>
    <message>
        <source>合同编号重复</source>
        <translation>Duplicate contract number</translation>
    </message>
</context>
<context>
    <name>ContractHeaderBlock</name>
    <message>
        <source>合同编号：</source>
        <translation>Contract No.:</translation>
    </message>
    <message>
        <source>合同名称：</source>
        <translation>Contract Name:</translation>
    </message>
    <message>
        <source>合同类型：</source>
        <translation>Contract Type:</translation>
    </message>
    <message>
        <source>签订日期：</source>
        <translation>Signing Date:</translation>
    </message>
    <message>
        <source>工程项目：</source>
        <translation>Project:</translation>
    </message>
    <message>
        <source>合同金额：</source>
        <translation>Contract Amount:</translation>
    </message>
    <message>
        <source>币    种：</source>
        <translation>Currency:</translation>
    </message>
    <message>
        <source>合同状态：</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>开始日期：</source>
        <translation>Start Date:</translation>
    </message>
    <message>
        <source>截止日期：</source>
        <translation>End Date:</translation>
    </message>
    <message>
        <source>所属部门：</source>
        <translation>Department:</translation>
    </message>
    <message>
        <source>业 务 员：</source>
        <translation>Salesperson:</translation>
    </message>
    <message>
        <source>合同名称不能为空！</source>
        <translation>The contract name must not be empty!</translation>
    </message>
</context>
<context>
    <name>ContractList</name>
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
        <source>甲负责人</source>
        <translation>Party A Contact</translation>
    </message>
    <message>
        <source>乙方单位</source>
        <translation>Party B</translation>
    </message>
    <message>
        <source>乙负责人</source>
        <translation>Party B Contact</translation>
    </message>
    <message>
        <source>主要内容</source>
        <translation>Main Content</translation>
    </message>
    <message>
        <source>异常描述</source>
        <translation>Exceptions</translation>
    </message>
    <message>
        <source>合同状态</source>
        <translation>Status</translation>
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
        <source>工程项目</source>
        <translation>Project</translation>
    </message>
</context>
<context>
    <name>ContractReports</name>
    <message>
        <source>当前合同详单</source>
        <translation>Contract Details</translation>
    </message>
    <message>
        <source>当前合同及往来款项</source>
        <translation>Contract with Receipts and Payments</translation>
    </message>
    <message>
        <source>当前合同及执行情况</source>
        <translation>Contract with Execution Notes</translation>
    </message>
    <message>
        <source>当前合同及变更情况</source>
        <translation>Contract with Changes</translation>
    </message>
    <message>
        <source>当前合同列表</source>
        <translation>Contract List</translation>
    </message>
    <message>
        <source>合同样式一</source>
        <translation>Contract Form 1</translation>
    </message>
    <message>
        <source>合同样式二</source>
        <translation>Contract Form 2</translation>
    </message>
    <message>
        <source>合同样式三</source>
        <translation>Contract Form 3</translation>
    </message>
    <message>
        <source>合同样式四</source>
        <translation>Contract Form 4</translation>
    </message>
    <message>
        <source>当前合同及合同货品</source>
        <translation>Contract with Goods</translation>
    </message>
    <message>
        <source>当前合同及发货记录</source>
        <translation>Contract with Shipments</translation>
    </message>
</context>
<context>
    <name>ContractSummary</name>
    <message>
        <source>  合同编号:</source>
        <translation>  Contract No.: </translation>
    </message>
    <message>
        <source>  合同名称:</source>
        <translation>  Contract Name: </translation>
    </message>
    <message>
        <source>  合同类型:</source>
        <translation>  Contract Type: </translation>
    </message>
    <message>
        <source>  业 务 员:</source>
        <translation>  Salesperson: </translation>
    </message>
    <message>
        <source>  签订日期:</source>
        <translation>  Signing Date: </translation>
    </message>
    <message>
        <source>  合同金额:</source>
        <translation>  Amount: </translation>
    </message>
    <message>
        <source>  币种:</source>
        <translation>  Currency: </translation>
    </message>
    <message>
        <source>  开始日期:</source>
        <translation>  Start Date: </translation>
    </message>
    <message>
        <source>  截止日期:</source>
        <translation>  End Date: </translation>
    </message>
    <message>
        <source>  甲方单位:</source>
        <translation>  Party A: </translation>
    </message>
    <message>
        <source>  乙方单位:</source>
        <translation>  Party B: </translation>
    </message>
    <message>
        <source>  合同状态:</source>
        <translation>  Status: </translation>
    </message>
</context>
<context>
    <name>DetailPages</name>
    <message>
        <source>显示明细</source>
        <translation>Show Lines</translation>
    </message>
    <message>
        <source>显示字段选择</source>
        <translation>Choose Columns</translation>
    </message>
    <message>
        <source>保存当前网格</source>
        <translation>Save Current Grid</translation>
    </message>
    <message>
        <source>撤消</source>
        <translation>Withdraw</translation>
    </message>
    <message>
        <source>批准</source>
        <translation>Approve</translation>
    </message>
    <message>
        <source>撤消记录成功！</source>
        <translation>The approval has been withdrawn!</translation>
    </message>
    <message>
        <source>批准记录成功！</source>
        <translation>The record has been approved!</translation>
    </message>
</context>
<context>
    <name>DetailStore</name>
    <message>
        <source>收付款项</source>
        <translation>Receipts &amp; Payments</translation>
    </message>
    <message>
        <source>请先选择要增加收付款项记录的合同！</source>
        <translation>First choose the contract to add a receipt or payment to!</translation>
    </message>
    <message>
        <source>此表为空，没有收付款记录需要修改！</source>
        <translation>The list is empty: there is no receipt or payment to modify!</translation>
    </message>
    <message>
        <source>真的要删除当前%1日的收付款记录吗？</source>
        <translation>Really delete the receipt/payment record of %1?</translation>
    </message>
    <message>
        <source>执行情况</source>
        <translation>Execution</translation>
    </message>
    <message>
        <source>请先选择要增加执行情况的合同！</source>
        <translation>First choose the contract to add execution notes to!</translation>
    </message>
    <message>
        <source>此表为空，没有执行情况记录需要修改！</source>
        <translation>The list is empty: there are no execution notes to modify!</translation>
    </message>
    <message>
        <source>真的要删除当前%1日的合同执行情况记录吗？</source>
        <translation>Really delete the execution notes of %1?</translation>
    </message>
    <message>
        <source>合同提醒</source>
        <translation>Reminders</translation>
    </message>
    <message>
        <source>请先选择要增加提醒事务的合同！</source>
        <translation>First choose the contract to add a reminder to!</translation>
    </message>
    <message>
        <source>此表为空，没有提醒记录需要修改！</source>
        <translation>The list is empty: there is no reminder to modify!</translation>
    </message>
    <message>
        <source>真的要删除当前%1日的事务提醒记录吗？</source>
        <translation>Really delete the reminder of %1?</translation>
    </message>
    <message>
        <source>合同变更</source>
        <translation>Changes</translation>
    </message>
    <message>
        <source>请先选择要增加变更记录的合同！</source>
        <translation>First choose the contract to add a change to!</translation>
    </message>
    <message>
        <source>此表为空，没有合同变更记录需要修改！</source>
        <translation>The list is empty: there is no change to modify!</translation>
    </message>
    <message>
        <source>真的要删除当前%1日的合同变更记录吗？</source>
        <translation>Really delete the contract change of %1?</translation>
    </message>
    <message>
        <source>合同扫描</source>
        <translation>Scanned Pages</translation>
    </message>
    <message>
        <source>请先选择要增加合同扫描图片的合同！</source>
        <translation>First choose the contract to add a scanned page to!</translation>
    </message>
    <message>
        <source>此表为空，没有合同图片需要修改！</source>
        <translation>The list is empty: there is no scanned page to modify!</translation>
    </message>
    <message>
        <source>合同附件</source>
        <translation>Attachments</translation>
    </message>
    <message>
        <source>请先选择要增加合同附件的合同！</source>
        <translation>First choose the contract to add an attachment to!</translation>
    </message>
    <message>
        <source>此表为空，没有合同附件记录需要修改！</source>
        <translation>The list is empty: there is no attachment to modify!</translation>
    </message>
    <message>
        <source>真的要删除当前%1日的合同附件记录吗？</source>
        <translation>Really delete the attachment of %1?</translation>
    </message>
    <message>
        <source>合同货品</source>
        <translation>Goods</translation>
    </message>
    <message>
        <source>请先选择要增加合同货品的合同！</source>
        <translation>First choose the contract to add goods to!</translation>
    </message>
    <message>
        <source>此表为空，没有合同的合同货品需要修改！</source>
        <translation>The list is empty: there are no goods to modify!</translation>
    </message>
    <message>
        <source>真的要删除当前%1的合同标的记录吗？</source>
        <translation>Really delete the goods line %1?</translation>
    </message>
    <message>
        <source>发货记录</source>
        <translation>Shipments</translation>
    </message>
    <message>
        <source>请先选择要增加合同发货记录的合同信息！</source>
        <translation>First choose the contract to add a shipment to!</translation>
    </message>
    <message>
        <source>此表为空，没有合同的发货记录需要修改！</source>
        <translation>The list is empty: there is no shipment to modify!</translation>
    </message>
    <message>
        <source>真的要删除发货人为为 %1 的发货记录吗？</source>
        <translation>Really delete the shipment sent by %1?</translation>
    </message>
</context>
<context>
    <name>DueReminders</name>
    <message>
        <source>应收款</source>
        <translation>Receivable</translation>
    </message>
    <message>
        <source>应付款</source>
        <translation>Payable</translation>
    </message>
    <message>
        <source>客户合同到期</source>
        <translation>Client contract ends</translation>
    </message>
    <message>
        <source>供应商合同到期</source>
        <translation>Supplier contract ends</translation>
    </message>
    <message>
        <source>客户合同事务</source>
        <translation>Client contract reminder</translation>
    </message>
    <message>
        <source>供应商合同事务</source>
        <translation>Supplier contract reminder</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
</context>
<context>
    <name>EditingListScreen</name>
    <message>
        <source>此表为空，没有记录需要修改！</source>
        <translation>The list is empty: there is no record to modify!</translation>
    </message>
</context>
<context>
    <name>LanguageChoice</name>
    <message>
        <source>无法重新启动程序，请手动重新启动。</source>
        <translation>The program could not be restarted; please start it again yourself.</translation>
    </message>
</context>
<context>
    <name>MainCommands</name>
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
        <source>排序...</source>
        <translation>Sort...</translation>
    </message>
    <message>
        <source>显示字段选择</source>
        <translation>Choose Columns</translation>
    </message>
    <message>
        <source>保存当前网格</source>
        <translation>Save Current Grid</translation>
    </message>
    <message>
        <source>更名</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>批准</source>
        <translation>Approve</translation>
    </message>
    <message>
        <source>重新登录</source>
        <translation>Log In Again</translation>
    </message>
    <message>
        <source>退出系统</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>清空合同空行</source>
        <translation>Remove Empty Contract Rows</translation>
    </message>
    <message>
        <source>清空客户空行</source>
        <translation>Remove Empty Counterpart Rows</translation>
    </message>
    <message>
        <source>工具栏</source>
        <translation>Tool Bar</translation>
    </message>
    <message>
        <source>导航树</source>
        <translation>Navigator</translation>
    </message>
    <message>
        <source>状态栏</source>
        <translation>Status Bar</translation>
    </message>
    <message>
        <source>计算器</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <source>笔记本</source>
        <translation>Notepad</translation>
    </message>
    <message>
        <source>帮助文件</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>常见问题</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>自述文件</source>
        <translation>Read Me</translation>
    </message>
    <message>
        <source>最新功能</source>
        <translation>What&apos;s New</translation>
    </message>
    <message>
        <source>关于我们</source>
        <translation>About</translation>
    </message>
    <message>
        <source>浏览作者的网站</source>
        <translation>Visit the Author&apos;s Web Site</translation>
    </message>
    <message>
        <source>发货管理</source>
        <translation>Shipments</translation>
    </message>
    <message>
        <source>审批</source>
        <translation>Approve</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>批量修改合同类型</source>
        <translation>Change Type of Selected Contracts</translation>
    </message>
    <message>
        <source>批量修改合同部门</source>
        <translation>Change Department of Selected Contracts</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>输出</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>统计</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>数据</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>视图</source>
        <translation>View</translation>
    </message>
    <message>
        <source>工具</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>RecordListScreen</name>
    <message>
        <source>记录数：</source>
        <translation>Records: </translation>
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
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>显示/隐藏列表</source>
        <translation>Show/Hide List</translation>
    </message>
    <message>
        <source>查询类型：</source>
        <translation>Search In:</translation>
    </message>
    <message>
        <source>查询内容：</source>
        <translation>Search For:</translation>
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
        <source>刷新列表</source>
        <translation>Refresh List</translation>
    </message>
</context>
<context>
    <name>RecordListStore</name>
    <message>
        <source>项目名称</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>合同项目</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>合同名称</source>
        <translation>Contract Name</translation>
    </message>
    <message>
        <source>合同状态</source>
        <translation>Status</translation>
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
        <source>合同收付款管理</source>
        <translation>Contract Receipts and Payments</translation>
    </message>
    <message>
        <source>合同编号</source>
        <translation>Contract No.</translation>
    </message>
    <message>
        <source>原始单号</source>
        <translation>Original No.</translation>
    </message>
    <message>
        <source>备    注</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>合同收付款记录统计列表</source>
        <translation>Contract Receipts and Payments</translation>
    </message>
    <message>
        <source>真的要删除当前</source>
        <translation>Really delete the </translation>
    </message>
    <message>
        <source>日的收付款记录吗？</source>
        <translation> receipt/payment record?</translation>
    </message>
    <message>
        <source>合同执行情况管理</source>
        <translation>Contract Execution Notes</translation>
    </message>
    <message>
        <source>执和工作量</source>
        <translation>Workload</translation>
    </message>
    <message>
        <source>执行情况</source>
        <translation>Execution Notes</translation>
    </message>
    <message>
        <source>执行进度</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>经手人员</source>
        <translation>Handled By</translation>
    </message>
    <message>
        <source>合同执行情况统计列表</source>
        <translation>Contract Execution Notes</translation>
    </message>
    <message>
        <source>日的合同执行情况记录吗？</source>
        <translation> execution notes?</translation>
    </message>
    <message>
        <source>合同变更记录管理</source>
        <translation>Contract Changes</translation>
    </message>
    <message>
        <source>变更理由</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>变更项目</source>
        <translation>Changed Item</translation>
    </message>
    <message>
        <source>申请人员</source>
        <translation>Applicant</translation>
    </message>
    <message>
        <source>合同变更记录统计列表</source>
        <translation>Contract Changes</translation>
    </message>
    <message>
        <source>日的合同变更记录吗？</source>
        <translation> contract change?</translation>
    </message>
    <message>
        <source>合同附件管理</source>
        <translation>Contract Attachments</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>File Name</translation>
    </message>
    <message>
        <source>文件类型</source>
        <translation>File Type</translation>
    </message>
    <message>
        <source>经 手 人</source>
        <translation>Handled By</translation>
    </message>
    <message>
        <source>合同附件记录统计列表</source>
        <translation>Contract Attachments</translation>
    </message>
    <message>
        <source>日的合同附件记录吗？</source>
        <translation> attachment?</translation>
    </message>
    <message>
        <source>合同货品管理</source>
        <translation>Contract Goods</translation>
    </message>
    <message>
        <source>货品编号</source>
        <translation>Goods Code</translation>
    </message>
    <message>
        <source>货品名称</source>
        <translation>Goods Name</translation>
    </message>
    <message>
        <source>货品规格</source>
        <translation>Specification</translation>
    </message>
    <message>
        <source>货品类型</source>
        <translation>Goods Type</translation>
    </message>
    <message>
        <source>合同货品记录统计列表</source>
        <translation>Contract Goods</translation>
    </message>
    <message>
        <source>真的要删除当前货品编号为“</source>
        <translation>Really delete the goods line with code &quot;</translation>
    </message>
    <message>
        <source>”的货品记录吗？</source>
        <translation>&quot;?</translation>
    </message>
</context>
<context>
    <name>ReminderTray</name>
    <message>
        <source>业务提醒</source>
        <translation>Business Reminders</translation>
    </message>
    <message>
        <source>显示主窗口</source>
        <translation>Show Main Window</translation>
    </message>
    <message>
        <source>退出系统</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>
无法读取今天的提醒</source>
        <translation>
Today&apos;s reminders could not be read</translation>
    </message>
    <message>
        <source>
今天到期的提醒：%1 条</source>
        <translation>
Reminders due today: %1</translation>
    </message>
    <message>
        <source>…… 另有 %1 条</source>
        <translation>... and %1 more</translation>
    </message>
    <message>
        <source>业务提醒：%1 条新到期的提醒</source>
        <translation>Business reminders: %1 newly due</translation>
    </message>
</context>
<context>
    <name>ScanPage</name>
    <message>
        <source>新增</source>
        <translation>New</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>更名</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Choose a Picture</translation>
    </message>
    <message>
        <source>请输入图片的名称：</source>
        <translation>Enter the name of the picture:</translation>
    </message>
    <message>
        <source>此表为空，没有合同图片需要修改！</source>
        <translation>The list is empty: there is no scanned page to modify!</translation>
    </message>
    <message>
        <source>没有图片选择，请选择需要修改的合同图片！</source>
        <translation>No picture chosen: choose the scanned page to modify!</translation>
    </message>
    <message>
        <source>图片或图片名称为空，没有保存！</source>
        <translation>The picture or its name is empty; nothing was saved!</translation>
    </message>
    <message>
        <source>图片名称“%1”不是 .bmp、.jpg 或 .jpeg 文件，没有保存！</source>
        <translation>The picture name &quot;%1&quot; is not a .bmp, .jpg or .jpeg file; nothing was saved!</translation>
    </message>
    <message>
        <source>图片名称不能超过%1个字符！</source>
        <translation>The picture name must not be longer than %1 characters!</translation>
    </message>
    <message>
        <source>此表为空，没有合同图片名称需要修改！</source>
        <translation>The list is empty: there is no picture name to change!</translation>
    </message>
    <message>
        <source>没有图片选择，请选择需要更名的合同图片！</source>
        <translation>No picture chosen: choose the scanned page to rename!</translation>
    </message>
    <message>
        <source>此表为空，没有图片信息记录需要删除！</source>
        <translation>The list is empty: there is no picture to delete!</translation>
    </message>
    <message>
        <source>没有图片选择，请选择需要删除的配件图片！</source>
        <translation>No picture chosen: choose the scanned page to delete!</translation>
    </message>
    <message>
        <source>真的要删除当前图片 “%1”吗？</source>
        <translation>Really delete the picture &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>SubRecordEdit</name>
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
        <source> - 新增</source>
        <translation> - New</translation>
    </message>
    <message>
        <source> - 修改</source>
        <translation> - Modify</translation>
    </message>
</context>
<context>
    <name>TDLGcontractCX</name>
    <message>
        <source>合同查询对话框</source>
        <translation>Contract Search</translation>
    </message>
    <message>
        <source>合同名称：</source>
        <translation>Contract Name:</translation>
    </message>
    <message>
        <source>合同编号：</source>
        <translation>Contract No.:</translation>
    </message>
    <message>
        <source>合同类型：</source>
        <translation>Contract Type:</translation>
    </message>
    <message>
        <source>业 务 员：</source>
        <translation>Salesperson:</translation>
    </message>
    <message>
        <source>合同主要内    容</source>
        <translation>Main Content</translation>
    </message>
    <message>
        <source>合同异常描    述</source>
        <translation>Exceptions</translation>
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
        <source>合同状态：</source>
        <translation>Status:</translation>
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
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>全  部</source>
        <translation>All</translation>
    </message>
    <message>
        <source>已归档</source>
        <translation>Archived</translation>
    </message>
    <message>
        <source>未归档</source>
        <translation>Not Archived</translation>
    </message>
    <message>
        <source>签订日期：自</source>
        <translation>Signing Date: from</translation>
    </message>
    <message>
        <source>合同日期：自</source>
        <translation>Contract Dates: from</translation>
    </message>
    <message>
        <source>：自</source>
        <translation>: from</translation>
    </message>
    <message>
        <source>至</source>
        <translation>to</translation>
    </message>
    <message>
        <source>查询(&amp;P)</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>关闭(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>TDlgContractXz</name>
    <message>
        <source>合同档案记录选择</source>
        <translation>Choose a Contract</translation>
    </message>
    <message>
        <source>查询(F8)</source>
        <translation>Search (F8)</translation>
    </message>
    <message>
        <source>合同编号：</source>
        <translation>Contract No.:</translation>
    </message>
    <message>
        <source>合同名称：</source>
        <translation>Contract Name:</translation>
    </message>
    <message>
        <source>主要内容：</source>
        <translation>Main Content:</translation>
    </message>
    <message>
        <source>合同状态</source>
        <translation>Status</translation>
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
        <source>刷新列表</source>
        <translation>Refresh List</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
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
    <name>TFrmMain</name>
    <message>
        <source>璞朔工程合同管理软件 </source>
        <translation>Pushuo Engineering Contract Manager </translation>
    </message>
    <message>
        <source>(企业版) </source>
        <translation>(Enterprise Edition) </translation>
    </message>
    <message>
        <source>合同条数： 0 条  </source>
        <translation>Contracts: 0  </translation>
    </message>
    <message>
        <source>合同类型</source>
        <translation>Contract Types</translation>
    </message>
    <message>
        <source> 项    目 </source>
        <translation> Lists </translation>
    </message>
    <message>
        <source>全部</source>
        <translation>All</translation>
    </message>
    <message>
        <source>收款</source>
        <translation>Receipt</translation>
    </message>
    <message>
        <source>付款</source>
        <translation>Payment</translation>
    </message>
    <message>
        <source>导航树</source>
        <translation>Navigator</translation>
    </message>
    <message>
        <source>搜索(&amp;V)</source>
        <translation>Searc&amp;h</translation>
    </message>
    <message>
        <source>值(&amp;V)</source>
        <translation>&amp;Value</translation>
    </message>
    <message>
        <source>查找(F3)</source>
        <translation>Find (F3)</translation>
    </message>
    <message>
        <source>高级查找...</source>
        <translation>Advanced Search...</translation>
    </message>
    <message>
        <source>包含已归档</source>
        <translation>Include archived</translation>
    </message>
    <message>
        <source> 当前用户</source>
        <translation> Operator</translation>
    </message>
    <message>
        <source> 当前日期时间</source>
        <translation> Date and time</translation>
    </message>
    <message>
        <source>璞朔工程合同管理软件(企业版)</source>
        <translation>Pushuo Engineering Contract Manager (Enterprise Edition)</translation>
    </message>
    <message>
        <source>合同总数： %1 条  </source>
        <translation>Contracts: %1  </translation>
    </message>
    <message>
        <source>合同总数： %1 条以上  </source>
        <translation>Contracts: more than %1  </translation>
    </message>
    <message>
        <source>审批</source>
        <translation>Approve</translation>
    </message>
    <message>
        <source>撤消</source>
        <translation>Withdraw</translation>
    </message>
    <message>
        <source>批准</source>
        <translation>Approve</translation>
    </message>
    <message>
        <source>真的要退出“</source>
        <translation>Really exit &quot;</translation>
    </message>
    <message>
        <source>”软件吗？</source>
        <translation>&quot;?</translation>
    </message>
    <message>
        <source>软件关闭，要备份当前数据吗？</source>
        <translation>The program is closing. Back up the data now?</translation>
    </message>
</context>
<context>
    <name>TFrmOutXiaoshouDeptGl</name>
    <message>
        <source>合同发货管理</source>
        <translation>Contract Shipments</translation>
    </message>
    <message>
        <source>日  期：</source>
        <translation>Date:</translation>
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
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>首项</source>
        <translation>First</translation>
    </message>
    <message>
        <source>前项</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>后项</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>末项</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>打印销售出库单</source>
        <translation>Print Delivery Note</translation>
    </message>
    <message>
        <source>打印销售出库单(A4)</source>
        <translation>Print Delivery Note (A4)</translation>
    </message>
    <message>
        <source>打印销售出库单(不含单价和金额)</source>
        <translation>Print Delivery Note (without Prices)</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>设置销售出库单</source>
        <translation>Design Delivery Note</translation>
    </message>
    <message>
        <source>设置销售出库单(A4)</source>
        <translation>Design Delivery Note (A4)</translation>
    </message>
    <message>
        <source>设置销售出库单(不含单价和金额)</source>
        <translation>Design Delivery Note (without Prices)</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>合同编号：</source>
        <translation>Contract No.:</translation>
    </message>
    <message>
        <source>合同名称：</source>
        <translation>Contract Name:</translation>
    </message>
    <message>
        <source>销售单号：</source>
        <translation>Sales No.:</translation>
    </message>
    <message>
        <source>原始单号：</source>
        <translation>Original No.:</translation>
    </message>
    <message>
        <source>发 货 人：</source>
        <translation>Shipped By:</translation>
    </message>
    <message>
        <source>发货时间：</source>
        <translation>Shipping Date:</translation>
    </message>
    <message>
        <source>收 货 人：</source>
        <translation>Consignee:</translation>
    </message>
    <message>
        <source>收货时间：</source>
        <translation>Receiving Date:</translation>
    </message>
    <message>
        <source>收货地址：</source>
        <translation>Delivery Address:</translation>
    </message>
    <message>
        <source>收货电话：</source>
        <translation>Consignee Phone:</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>文件路径：</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>录入人员：</source>
        <translation>Entered By:</translation>
    </message>
    <message>
        <source>备注信息：</source>
        <translation>Remarks:</translation>
    </message>
    <message>
        <source>增行</source>
        <translation>Add Line</translation>
    </message>
    <message>
        <source>删行</source>
        <translation>Delete Line</translation>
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
        <source>此表为空，没有记录需要修改！</source>
        <translation>The list is empty: there is no record to modify!</translation>
    </message>
    <message>
        <source>合同名称不能为空！</source>
        <translation>The contract name must not be empty!</translation>
    </message>
    <message>
        <source>真的要删除当前合同发货单 %1吗？</source>
        <translation>Really delete the shipment %1?</translation>
    </message>
    <message>
        <source>真的要删除当前商品 &quot;%1&quot; 吗？</source>
        <translation>Really delete the goods line &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>定位文件位置</source>
        <translation>Locate File</translation>
    </message>
    <message>
        <source>所有文件 (*)</source>
        <translation>All files (*)</translation>
    </message>
</context>
<context>
    <name>TfrmAwokeEdit</name>
    <message>
        <source>事务提醒记录</source>
        <translation>Reminder</translation>
    </message>
    <message>
        <source>提醒日期：</source>
        <translation>Reminder Date:</translation>
    </message>
    <message>
        <source>提醒时间：</source>
        <translation>Reminder Time:</translation>
    </message>
    <message>
        <source>事务主题：</source>
        <translation>Subject:</translation>
    </message>
    <message>
        <source>详细描述：</source>
        <translation>Details:</translation>
    </message>
    <message>
        <source>录入人员：</source>
        <translation>Entered By:</translation>
    </message>
    <message>
        <source>录入日期：</source>
        <translation>Entry Date:</translation>
    </message>
    <message>
        <source>事务主题不能为空！</source>
        <translation>The subject must not be empty!</translation>
    </message>
</context>
<context>
    <name>TfrmAwokeGl</name>
    <message>
        <source>合同收(付)款提醒</source>
        <translation>Receipts and Payments</translation>
    </message>
    <message>
        <source>合同截止日提醒  </source>
        <translation>Contract Ends</translation>
    </message>
    <message>
        <source>合同业务提醒    </source>
        <translation>Contract Reminders</translation>
    </message>
    <message>
        <source>应收款提醒列表</source>
        <translation>Receivables</translation>
    </message>
    <message>
        <source>应付款提醒列表</source>
        <translation>Payables</translation>
    </message>
    <message>
        <source>客户合同到期提醒列表</source>
        <translation>Client Contracts Ending</translation>
    </message>
    <message>
        <source>供应商合同到期提醒列表</source>
        <translation>Supplier Contracts Ending</translation>
    </message>
    <message>
        <source>客户合同事务列表</source>
        <translation>Client Contract Reminders</translation>
    </message>
    <message>
        <source>供应商合同事务列表</source>
        <translation>Supplier Contract Reminders</translation>
    </message>
    <message>
        <source>业务提醒</source>
        <translation>Business Reminders</translation>
    </message>
    <message>
        <source>提前</source>
        <translation>Look ahead</translation>
    </message>
    <message>
        <source>天</source>
        <translation>days</translation>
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
        <source>定位到此合同</source>
        <translation>Go to This Contract</translation>
    </message>
    <message>
        <source>每次启动弹出提醒窗口</source>
        <translation>Show reminders at every start</translation>
    </message>
    <message>
        <source>刷新(&amp;R)</source>
        <translation>&amp;Refresh</translation>
    </message>
    <message>
        <source>打印(&amp;P)</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>报表设置</source>
        <translation>Report Design</translation>
    </message>
    <message>
        <source>关闭(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>TfrmContractBGedit</name>
    <message>
        <source>合同变更记录</source>
        <translation>Contract Change</translation>
    </message>
    <message>
        <source>变 更 前：</source>
        <translation>Before:</translation>
    </message>
    <message>
        <source>变 更 后：</source>
        <translation>After:</translation>
    </message>
    <message>
        <source>申请日期：</source>
        <translation>Applied On:</translation>
    </message>
    <message>
        <source>变更日期：</source>
        <translation>Changed On:</translation>
    </message>
    <message>
        <source>变更项目：</source>
        <translation>Changed Item:</translation>
    </message>
    <message>
        <source>申 请 人：</source>
        <translation>Applicant:</translation>
    </message>
    <message>
        <source>变更理由：</source>
        <translation>Reason:</translation>
    </message>
    <message>
        <source>备    注：</source>
        <translation>Remarks:</translation>
    </message>
    <message>
        <source>制 单 人：</source>
        <translation>Prepared By:</translation>
    </message>
    <message>
        <source>制单日期：</source>
        <translation>Prepared On:</translation>
    </message>
    <message>
        <source>将变更应用到合同台帐中</source>
        <translation>Apply the change to the contract ledger</translation>
    </message>
    <message>
        <source>当前合同不能为空！</source>
        <translation>The contract must not be empty!</translation>
    </message>
    <message>
        <source>%1不能超过%2个字符！</source>
        <translation>%1 must not be longer than %2 characters!</translation>
    </message>
    <message>
        <source>当前合同变更项目不能为空！</source>
        <translation>The changed item must not be empty!</translation>
    </message>
    <message>
        <source>变更前项目和变更后项目不能相同！</source>
        <translation>The values before and after the change must differ!</translation>
    </message>
    <message>
        <source>该变更项目不能应用到合同台帐中！</source>
        <translation>This change item cannot be applied to the contract ledger!</translation>
    </message>
    <message>
        <source>变更项目</source>
        <translation>Changed item</translation>
    </message>
    <message>
        <source>申请人</source>
        <translation>Applicant</translation>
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
        <source>变更前</source>
        <translation>Before</translation>
    </message>
    <message>
        <source>变更后</source>
        <translation>After</translation>
    </message>
</context>
<context>
    <name>TfrmContractEdit</name>
    <message>
        <source>合同档案 - 修改</source>
        <translation>Contract - Modify</translation>
    </message>
    <message>
        <source>合同档案 - 新增</source>
        <translation>Contract - New</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>收款</source>
        <translation>Receipt</translation>
    </message>
    <message>
        <source>付款</source>
        <translation>Payment</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>合同归档</source>
        <translation>Archived</translation>
    </message>
    <message>
        <source>归档文件存放位置：</source>
        <translation>Archive Location:</translation>
    </message>
    <message>
        <source>合同编号：</source>
        <translation>Contract No.:</translation>
    </message>
    <message>
        <source>合同名称：</source>
        <translation>Contract Name:</translation>
    </message>
    <message>
        <source>合同类型：</source>
        <translation>Contract Type:</translation>
    </message>
    <message>
        <source>业 务 员：</source>
        <translation>Salesperson:</translation>
    </message>
    <message>
        <source>录入日期：</source>
        <translation>Entry Date:</translation>
    </message>
    <message>
        <source>签订日期：</source>
        <translation>Signing Date:</translation>
    </message>
    <message>
        <source>合同金额：</source>
        <translation>Contract Amount:</translation>
    </message>
    <message>
        <source>币    种：</source>
        <translation>Currency:</translation>
    </message>
    <message>
        <source>合同开始日期：</source>
        <translation>Start Date:</translation>
    </message>
    <message>
        <source>合同截止日期：</source>
        <translation>End Date:</translation>
    </message>
    <message>
        <source>合同状态：</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>所属部门：</source>
        <translation>Department:</translation>
    </message>
    <message>
        <source>甲方单位：</source>
        <translation>Party A:</translation>
    </message>
    <message>
        <source>负 责 人：</source>
        <translation>Contact:</translation>
    </message>
    <message>
        <source>乙方单位：</source>
        <translation>Party B:</translation>
    </message>
    <message>
        <source>收付方向：</source>
        <translation>Direction:</translation>
    </message>
    <message>
        <source>工程项目：</source>
        <translation>Project:</translation>
    </message>
    <message>
        <source>文件位置：</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>自定义项</source>
        <translation>Custom Fields</translation>
    </message>
    <message>
        <source>合同主要内容</source>
        <translation>Main Content</translation>
    </message>
    <message>
        <source>合同异常描述</source>
        <translation>Exceptions</translation>
    </message>
    <message>
        <source>新增行</source>
        <translation>Add Line</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source> 合同货品 </source>
        <translation> Goods </translation>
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
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>读取合同失败：</source>
        <translation>The contract could not be read: </translation>
    </message>
    <message>
        <source>读取合同货品失败：</source>
        <translation>The contract&apos;s goods could not be read: </translation>
    </message>
    <message>
        <source>当前合同编号不能为空！</source>
        <translation>The contract number must not be empty!</translation>
    </message>
    <message>
        <source>采用自动编号，合同编号最后四位必须全为数字！</source>
        <translation>With automatic numbering the last four characters of the contract number must be digits!</translation>
    </message>
    <message>
        <source>当前合同名称不能为空！</source>
        <translation>The contract name must not be empty!</translation>
    </message>
    <message>
        <source>合同编号重复，请重新输入！</source>
        <translation>The contract number is already used; enter another!</translation>
    </message>
    <message>
        <source>合同名称“%1”重复，重新输入吗？</source>
        <translation>The contract name &quot;%1&quot; is already used. Enter another?</translation>
    </message>
    <message>
        <source>合同类型</source>
        <translation>Contract Types</translation>
    </message>
    <message>
        <source>请选择文件</source>
        <translation>Choose a File</translation>
    </message>
    <message>
        <source>所有文件 (*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
    <message>
        <source>选择文件路径</source>
        <translation>Choose a Folder</translation>
    </message>
</context>
<context>
    <name>TfrmHTBDedit</name>
    <message>
        <source>合同货品</source>
        <translation>Contract Goods</translation>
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
        <source>类    型：</source>
        <translation>Type:</translation>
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
        <source>数    量：</source>
        <translation>Quantity:</translation>
    </message>
    <message>
        <source>单    价：</source>
        <translation>Unit Price:</translation>
    </message>
    <message>
        <source>金    额：</source>
        <translation>Amount:</translation>
    </message>
    <message>
        <source>备注信息：</source>
        <translation>Remarks:</translation>
    </message>
    <message>
        <source>备    注：</source>
        <translation>Remarks:</translation>
    </message>
    <message>
        <source>货品名称不能为空！</source>
        <translation>The goods name must not be empty!</translation>
    </message>
</context>
<context>
    <name>TfrmHTFHedit</name>
    <message>
        <source>合同发货记录</source>
        <translation>Contract Shipment</translation>
    </message>
    <message>
        <source>销售单号：</source>
        <translation>Sales No.:</translation>
    </message>
    <message>
        <source>原始单号：</source>
        <translation>Original No.:</translation>
    </message>
    <message>
        <source>发 货 人：</source>
        <translation>Shipped By:</translation>
    </message>
    <message>
        <source>发货时间：</source>
        <translation>Shipping Date:</translation>
    </message>
    <message>
        <source>收 货 人：</source>
        <translation>Consignee:</translation>
    </message>
    <message>
        <source>收货时间：</source>
        <translation>Receiving Date:</translation>
    </message>
    <message>
        <source>收货人座机</source>
        <translation>Consignee Phone</translation>
    </message>
    <message>
        <source>收货人手机</source>
        <translation>Consignee Mobile</translation>
    </message>
    <message>
        <source>收货地址：</source>
        <translation>Delivery Address:</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>定位文件位置</source>
        <translation>Locate File</translation>
    </message>
    <message>
        <source>所有文件 (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>发货信息相关文件：</source>
        <translation>Shipment File:</translation>
    </message>
    <message>
        <source>备注信息：</source>
        <translation>Remarks:</translation>
    </message>
    <message>
        <source>合同发货信息明细：</source>
        <translation>Shipment Lines:</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>New</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>发货人不能为空！</source>
        <translation>The sender must not be empty!</translation>
    </message>
    <message>
        <source>此合同下没有待发货的合同货品，请查正后，再发货！</source>
        <translation>This contract has no goods left to ship; check the contract and ship again!</translation>
    </message>
    <message>
        <source>真的要删除当前合同发货明细为“%1”的记录吗？</source>
        <translation>Really delete the shipment line &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>TfrmHTFJedit</name>
    <message>
        <source>合同附件记录</source>
        <translation>Contract Attachment</translation>
    </message>
    <message>
        <source>合同附件</source>
        <translation>Contract Attachment</translation>
    </message>
    <message>
        <source>请选择文件</source>
        <translation>Choose a File</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>文档位置：</source>
        <translation>File Location:</translation>
    </message>
    <message>
        <source>文件名称：</source>
        <translation>File Name:</translation>
    </message>
    <message>
        <source>文件类型：</source>
        <translation>File Type:</translation>
    </message>
    <message>
        <source>业务人员：</source>
        <translation>Salesperson:</translation>
    </message>
    <message>
        <source>经 手 人：</source>
        <translation>Handled By:</translation>
    </message>
    <message>
        <source>登记日期：</source>
        <translation>Registered On:</translation>
    </message>
    <message>
        <source>录入日期：</source>
        <translation>Entry Date:</translation>
    </message>
    <message>
        <source>备    注：</source>
        <translation>Remarks:</translation>
    </message>
    <message>
        <source>所有文件 (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>文档位置</source>
        <translation>File location</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>文件类型</source>
        <translation>File type</translation>
    </message>
    <message>
        <source>文件“%1”不存在，数据库中也没有保存该文件的内容！</source>
        <translation>The file &quot;%1&quot; does not exist and the database holds no copy of it!</translation>
    </message>
    <message>
        <source>无法取出保存的文件“%1”！</source>
        <translation>The stored file &quot;%1&quot; could not be copied out!</translation>
    </message>
    <message>
        <source>%1不能超过%2个字符！</source>
        <translation>%1 must not be longer than %2 characters!</translation>
    </message>
</context>
<context>
    <name>TfrmHTZXedit</name>
    <message>
        <source>合同执行情况</source>
        <translation>Contract Execution Notes</translation>
    </message>
    <message>
        <source>执行时间：</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>业务人员：</source>
        <translation>Salesperson:</translation>
    </message>
    <message>
        <source>经手人员：</source>
        <translation>Handled By:</translation>
    </message>
    <message>
        <source>执行工作量</source>
        <translation>Workload</translation>
    </message>
    <message>
        <source>执行进度：</source>
        <translation>Progress:</translation>
    </message>
    <message>
        <source>执行情况：</source>
        <translation>Notes:</translation>
    </message>
    <message>
        <source>登记日期：</source>
        <translation>Registered On:</translation>
    </message>
    <message>
        <source>录入日期：</source>
        <translation>Entry Date:</translation>
    </message>
    <message>
        <source>备    注：</source>
        <translation>Remarks:</translation>
    </message>
</context>
<context>
    <name>TfrmImageDisp</name>
    <message>
        <source>图像显示</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>缩放</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>载入</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>输出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>原始尺寸</source>
        <translation>Original Size</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>Full Screen</translation>
    </message>
    <message>
        <source>没有可以输出的图片！</source>
        <translation>There is no picture to export!</translation>
    </message>
    <message>
        <source>文件“%1”已经存在，要替换它吗？</source>
        <translation>The file &quot;%1&quot; already exists. Replace it?</translation>
    </message>
    <message>
        <source>写入文件：%1时发生错误！</source>
        <translation>An error occurred while writing the file %1!</translation>
    </message>
    <message>
        <source>读取文件：%1时发生错误！
该文件不是标准格式的文件，或者该文件已经被损坏！</source>
        <translation>An error occurred while reading the file %1!
The file is not in a standard format, or it is damaged!</translation>
    </message>
</context>
<context>
    <name>TfrmOutXiaoShouDeptCX</name>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>自</source>
        <translation>from</translation>
    </message>
    <message>
        <source>至</source>
        <translation>to</translation>
    </message>
    <message>
        <source>发货日期：</source>
        <translation>Shipping Date:</translation>
    </message>
    <message>
        <source>收货时间：</source>
        <translation>Receiving Date:</translation>
    </message>
    <message>
        <source>发 货 人：</source>
        <translation>Shipped By:</translation>
    </message>
    <message>
        <source>原始单号：</source>
        <translation>Original No.:</translation>
    </message>
    <message>
        <source>客    户：</source>
        <translation>Client:</translation>
    </message>
    <message>
        <source>收 货 人：</source>
        <translation>Consignee:</translation>
    </message>
    <message>
        <source>收货地址：</source>
        <translation>Delivery Address:</translation>
    </message>
    <message>
        <source>收货电话：</source>
        <translation>Consignee Phone:</translation>
    </message>
    <message>
        <source>货品编号：</source>
        <translation>Goods Code:</translation>
    </message>
    <message>
        <source>货品名称：</source>
        <translation>Goods Name:</translation>
    </message>
    <message>
        <source>货品类型：</source>
        <translation>Goods Type:</translation>
    </message>
    <message>
        <source>合同发货查询</source>
        <translation>Shipment Search</translation>
    </message>
    <message>
        <source>客户商品销售查询统计列表</source>
        <translation>Goods Shipped to Clients</translation>
    </message>
    <message>
        <source>记录数/</source>
        <translation>Records: </translation>
    </message>
</context>
<context>
    <name>TfrmShouKuanEdit</name>
    <message>
        <source>合同收(付)款记录</source>
        <translation>Contract Receipt/Payment</translation>
    </message>
    <message>
        <source>合同收付款项</source>
        <translation>Contract Receipt/Payment</translation>
    </message>
    <message>
        <source>日    期：</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>原始单号：</source>
        <translation>Original No.:</translation>
    </message>
    <message>
        <source>应收(付)金额：</source>
        <translation>Receivable/Payable:</translation>
    </message>
    <message>
        <source>应收(付)日期：</source>
        <translation>Due Date:</translation>
    </message>
    <message>
        <source>实收(付)金额：</source>
        <translation>Received/Paid:</translation>
    </message>
    <message>
        <source>实收(付)日期：</source>
        <translation>Received/Paid On:</translation>
    </message>
    <message>
        <source>开票金额：</source>
        <translation>Invoiced:</translation>
    </message>
    <message>
        <source>登记人员：</source>
        <translation>Registered By:</translation>
    </message>
    <message>
        <source>录入人员：</source>
        <translation>Entered By:</translation>
    </message>
    <message>
        <source>备    注：</source>
        <translation>Remarks:</translation>
    </message>
</context>
</TS>
