<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AppInfo</name>
    <message>
        <source>璞朔工程合同管理软件(企业版)</source>
        <translation>Pushuo Project Contract Manager (Enterprise Edition)</translation>
    </message>
</context>
<context>
    <name>AppPaths</name>
    <message>
        <source>无法建立文件夹 %1</source>
        <translation>Cannot create the folder %1</translation>
    </message>
    <message>
        <source>无法把 %1 复制为 %2</source>
        <translation>Cannot copy %1 to %2</translation>
    </message>
</context>
<context>
    <name>CategoryList</name>
    <message>
        <source>全部</source>
        <translation>All</translation>
    </message>
</context>
<context>
    <name>CheckedDate</name>
    <message>
        <source>“%1”不是有效的日期，请重新输入！</source>
        <translation>&quot;%1&quot; is not a valid date. Please enter it again.</translation>
    </message>
</context>
<context>
    <name>CodeAllocation</name>
    <message>
        <source>编号末尾“%1”不是%2位数字</source>
        <translation>The end of the code &quot;%1&quot; is not a %2-digit number</translation>
    </message>
    <message>
        <source>编号已用完（%1 之后没有可用的%2位编号）</source>
        <translation>No codes left (no %2-digit code after %1)</translation>
    </message>
    <message>
        <source>编号“%1”太短</source>
        <translation>The code &quot;%1&quot; is too short</translation>
    </message>
    <message>
        <source>未知的编号方式 %1</source>
        <translation>Unknown numbering mode %1</translation>
    </message>
</context>
<context>
    <name>CodeStore</name>
    <message>
        <source> 业 务 员 </source>
        <translation>Salespersons</translation>
    </message>
    <message>
        <source> 合同状态 </source>
        <translation>Contract Status</translation>
    </message>
    <message>
        <source> 合同币种 </source>
        <translation>Currencies</translation>
    </message>
    <message>
        <source> 部    门 </source>
        <translation>Departments</translation>
    </message>
    <message>
        <source> 提醒时间 </source>
        <translation>Reminder Times</translation>
    </message>
    <message>
        <source> 提醒主题 </source>
        <translation>Reminder Subjects</translation>
    </message>
    <message>
        <source> 货品类型 </source>
        <translation>Goods Types</translation>
    </message>
    <message>
        <source> 货品单位 </source>
        <translation>Goods Units</translation>
    </message>
    <message>
        <source> 发 货 人 </source>
        <translation>Shippers</translation>
    </message>
    <message>
        <source> 工程性质 </source>
        <translation>Project Natures</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Saving failed</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Deleting failed</translation>
    </message>
    <message>
        <source>合同类型</source>
        <translation>Contract Types</translation>
    </message>
    <message>
        <source>单位类型</source>
        <translation>Counterpart Types</translation>
    </message>
    <message>
        <source>项目类型</source>
        <translation>Project Types</translation>
    </message>
    <message>
        <source>合同部门</source>
        <translation>Contract Departments</translation>
    </message>
    <message>
        <source>没有选择节点</source>
        <translation>No node selected</translation>
    </message>
</context>
<context>
    <name>DataGrid</name>
    <message>
        <source>列表没有读完，只显示已读取的 %1 行。</source>
        <translation>The list could not be read to the end; only the %1 rows read are shown.</translation>
    </message>
    <message>
        <source>正在读取列表的全部记录……</source>
        <translation>Reading all records of the list...</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>读取记录</source>
        <translation>Reading Records</translation>
    </message>
    <message>
        <source>正在读取列表的全部记录：已读 %1 条</source>
        <translation>Reading all records of the list: %1 read</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>文件已存在: %1</source>
        <translation>The file already exists: %1</translation>
    </message>
    <message>
        <source>数据库文件不存在: %1</source>
        <translation>The database file does not exist: %1</translation>
    </message>
    <message>
        <source>空文件不是数据库: %1</source>
        <translation>An empty file is not a database: %1</translation>
    </message>
    <message>
        <source>文件不是空的: %1</source>
        <translation>The file is not empty: %1</translation>
    </message>
    <message>
        <source>数据库所在的文件夹 %1 不能写入（修改数据需要在该文件夹中建立日志文件）</source>
        <translation>The database folder %1 cannot be written to (changing data needs a journal file in that folder)</translation>
    </message>
    <message>
        <source>数据库文件 %1 是只读的</source>
        <translation>The database file %1 is read-only</translation>
    </message>
    <message>
        <source>文件不是数据库</source>
        <translation>The file is not a database</translation>
    </message>
    <message>
        <source>数据库文件已损坏</source>
        <translation>The database file is damaged</translation>
    </message>
    <message>
        <source>无法打开数据库文件（文件夹不存在或没有权限）</source>
        <translation>Cannot open the database file (the folder does not exist or access is denied)</translation>
    </message>
    <message>
        <source>数据库是只读的，不能写入</source>
        <translation>The database is read-only and cannot be written to</translation>
    </message>
    <message>
        <source>数据库正被其他程序使用</source>
        <translation>The database is in use by another program</translation>
    </message>
    <message>
        <source>磁盘已满</source>
        <translation>The disk is full</translation>
    </message>
    <message>
        <source>读写磁盘出错</source>
        <translation>Disk read/write error</translation>
    </message>
    <message>
        <source>数据库缺少数据表</source>
        <translation>A table is missing from the database</translation>
    </message>
    <message>
        <source>数据库缺少字段</source>
        <translation>A column is missing from the database</translation>
    </message>
    <message>
        <source>数据库操作失败</source>
        <translation>The database operation failed</translation>
    </message>
    <message>
        <source>数据库未连接</source>
        <translation>The database is not connected</translation>
    </message>
    <message>
        <source>数据库以只读方式打开，不能恢复</source>
        <translation>The database is open read-only and cannot be restored</translation>
    </message>
    <message>
        <source>恢复不能在事务中进行</source>
        <translation>A restore cannot run inside a transaction</translation>
    </message>
    <message>
        <source>语句未准备好</source>
        <translation>The statement is not prepared</translation>
    </message>
    <message>
        <source>无法结束日志模式（%1）</source>
        <translation>Cannot leave the journal mode (%1)</translation>
    </message>
    <message>
        <source>事务中的一步已失败，全部撤消</source>
        <translation>A step of the transaction failed; all of it was undone</translation>
    </message>
</context>
<context>
    <name>DesktopOpener</name>
    <message>
        <source>没有可以打开 %1 的程序。</source>
        <translation>No program can open %1.</translation>
    </message>
</context>
<context>
    <name>DialogButtons</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>FieldListDialog</name>
    <message>
        <source>字段列表</source>
        <translation>Columns</translation>
    </message>
</context>
<context>
    <name>FieldValueDialog</name>
    <message>
        <source>提示 </source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>批量修改当前列</source>
        <translation>Change Column Values</translation>
    </message>
    <message>
        <source>当前输入不能为空！</source>
        <translation>The entry cannot be empty.</translation>
    </message>
    <message>
        <source>当前输入不能超过%1个字符！</source>
        <translation>The entry cannot be longer than %1 characters.</translation>
    </message>
    <message>
        <source>当前文件名已经存在，请更换图片名！</source>
        <translation>This file name already exists. Please choose another picture name.</translation>
    </message>
    <message>
        <source>请输入要填写的字段值：</source>
        <translation>Enter the value to fill in:</translation>
    </message>
</context>
<context>
    <name>FilePublish</name>
    <message>
        <source>文件夹不存在</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>没有写入权限</source>
        <translation>no permission to write</translation>
    </message>
    <message>
        <source>文件系统只读</source>
        <translation>the file system is read-only</translation>
    </message>
    <message>
        <source>磁盘已满</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>超出磁盘配额</source>
        <translation>the disk quota is exceeded</translation>
    </message>
    <message>
        <source>读写磁盘出错</source>
        <translation>disk read/write error</translation>
    </message>
    <message>
        <source>系统错误 %1（%2）</source>
        <translation>system error %1 (%2)</translation>
    </message>
    <message>
        <source>无法在文件夹 %1 中创建临时文件：%2</source>
        <translation>Cannot create a temporary file in the folder %1: %2</translation>
    </message>
    <message>
        <source>无法在文件夹 %1 中创建临时文件</source>
        <translation>Cannot create a temporary file in the folder %1</translation>
    </message>
    <message>
        <source>无法把文件 %1 写入磁盘：%2</source>
        <translation>Cannot write the file %1 to disk: %2</translation>
    </message>
    <message>
        <source>无法把临时文件改名为 %1：%2</source>
        <translation>Cannot rename the temporary file to %1: %2</translation>
    </message>
    <message>
        <source>文件已存在：%1</source>
        <translation>The file already exists: %1</translation>
    </message>
</context>
<context>
    <name>Formats</name>
    <message>
        <source>yyyy年MM月dd日</source>
        <translation>yyyy-MM-dd</translation>
    </message>
    <message>
        <source>统计</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>%1日期：自 %2 至 %3</source>
        <translation>%1 period: from %2 to %3</translation>
    </message>
    <message>
        <source>启用系统</source>
        <translation>the start of use</translation>
    </message>
    <message>
        <source>记帐最后一天</source>
        <translation>the last booked day</translation>
    </message>
</context>
<context>
    <name>GridCaption</name>
    <message>
        <source>合同编号</source>
        <translation>Contract No.</translation>
    </message>
    <message>
        <source>合计</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>合同名称</source>
        <translation>Contract Name</translation>
    </message>
    <message>
        <source>合同类型</source>
        <translation>Contract Type</translation>
    </message>
    <message>
        <source>业务员</source>
        <translation>Salesperson</translation>
    </message>
    <message>
        <source>签订日期</source>
        <translation>Signing Date</translation>
    </message>
    <message>
        <source>合同金额</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>币种</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>部门</source>
        <translation>Department</translation>
    </message>
    <message>
        <source>合同开始日期</source>
        <translation>Start Date</translation>
    </message>
    <message>
        <source>合同截止日期</source>
        <translation>End Date</translation>
    </message>
    <message>
        <source>合同状态</source>
        <translation>Status</translation>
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
        <source>甲方单位</source>
        <translation>Party A</translation>
    </message>
    <message>
        <source>负责人</source>
        <translation>Person in Charge</translation>
    </message>
    <message>
        <source>乙方单位</source>
        <translation>Party B</translation>
    </message>
    <message>
        <source>归档</source>
        <translation>Filed</translation>
    </message>
    <message>
        <source>字符项一</source>
        <translation>Text 1</translation>
    </message>
    <message>
        <source>字符项二</source>
        <translation>Text 2</translation>
    </message>
    <message>
        <source>字符项三</source>
        <translation>Text 3</translation>
    </message>
    <message>
        <source>字符项四</source>
        <translation>Text 4</translation>
    </message>
    <message>
        <source>字符项五</source>
        <translation>Text 5</translation>
    </message>
    <message>
        <source>数值项一</source>
        <translation>Number 1</translation>
    </message>
    <message>
        <source>数值项二</source>
        <translation>Number 2</translation>
    </message>
    <message>
        <source>数值项三</source>
        <translation>Number 3</translation>
    </message>
    <message>
        <source>日期项一</source>
        <translation>Date 1</translation>
    </message>
    <message>
        <source>日期项二</source>
        <translation>Date 2</translation>
    </message>
    <message>
        <source>日期项三</source>
        <translation>Date 3</translation>
    </message>
    <message>
        <source>发生日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>票据号码</source>
        <translation>Voucher No.</translation>
    </message>
    <message>
        <source>应收金额</source>
        <translation>Receivable</translation>
    </message>
    <message>
        <source>应收日期</source>
        <translation>Due Date</translation>
    </message>
    <message>
        <source>收款金额</source>
        <translation>Received</translation>
    </message>
    <message>
        <source>收款日期</source>
        <translation>Receipt Date</translation>
    </message>
    <message>
        <source>开票金额</source>
        <translation>Invoiced</translation>
    </message>
    <message>
        <source>执行时间</source>
        <translation>Execution Date</translation>
    </message>
    <message>
        <source>执行情况</source>
        <translation>Execution Notes</translation>
    </message>
    <message>
        <source>执行工作量</source>
        <translation>Workload</translation>
    </message>
    <message>
        <source>执行进度</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>编辑日期</source>
        <translation>Edited</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>提醒日期</source>
        <translation>Reminder Date</translation>
    </message>
    <message>
        <source>提醒时间</source>
        <translation>Reminder Time</translation>
    </message>
    <message>
        <source>事务主题</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>详细描述</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>录入人员</source>
        <translation>Entered By</translation>
    </message>
    <message>
        <source>变更项目</source>
        <translation>Changed Item</translation>
    </message>
    <message>
        <source>变更理由</source>
        <translation>Reason for Change</translation>
    </message>
    <message>
        <source>变 更 前</source>
        <translation>Before</translation>
    </message>
    <message>
        <source>变 更 后</source>
        <translation>After</translation>
    </message>
    <message>
        <source>申请人</source>
        <translation>Applicant</translation>
    </message>
    <message>
        <source>申请日期</source>
        <translation>Application Date</translation>
    </message>
    <message>
        <source>批准人</source>
        <translation>Approved By</translation>
    </message>
    <message>
        <source>批准日期</source>
        <translation>Approval Date</translation>
    </message>
    <message>
        <source>操作员</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>制单日期</source>
        <translation>Entry Date</translation>
    </message>
    <message>
        <source>文件名</source>
        <translation>File Name</translation>
    </message>
    <message>
        <source>所在位置</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>文件类型</source>
        <translation>File Type</translation>
    </message>
    <message>
        <source>主要内容</source>
        <translation>Main Content</translation>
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
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>规格</source>
        <translation>Specification</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>数量</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>单价</source>
        <translation>Unit Price</translation>
    </message>
    <message>
        <source>金额</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>发货人</source>
        <translation>Shipped By</translation>
    </message>
    <message>
        <source>实际发货时间</source>
        <translation>Actual Shipment Date</translation>
    </message>
    <message>
        <source>收货时间</source>
        <translation>Received On</translation>
    </message>
    <message>
        <source>收货人</source>
        <translation>Consignee</translation>
    </message>
    <message>
        <source>收货地址</source>
        <translation>Delivery Address</translation>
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
        <source>收货相关文件</source>
        <translation>Delivery Documents</translation>
    </message>
    <message>
        <source>编号</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>原始单号</source>
        <translation>Original No.</translation>
    </message>
    <message>
        <source>天数</source>
        <translation>Days</translation>
    </message>
    <message>
        <source>应付金额</source>
        <translation>Payable</translation>
    </message>
    <message>
        <source>应付日期</source>
        <translation>Payable Date</translation>
    </message>
    <message>
        <source>经手人</source>
        <translation>Handled By</translation>
    </message>
    <message>
        <source>业务主题</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>所属部门</source>
        <translation>Department</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>应收(付)金额</source>
        <translation>Receivable (Payable)</translation>
    </message>
    <message>
        <source>应收(付)日期</source>
        <translation>Due Date</translation>
    </message>
    <message>
        <source>实收(付)金额</source>
        <translation>Received (Paid)</translation>
    </message>
    <message>
        <source>实收(付)日期</source>
        <translation>Received (Paid) Date</translation>
    </message>
    <message>
        <source>项目编号</source>
        <translation>Project Code</translation>
    </message>
    <message>
        <source>工程项目</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>执行日期</source>
        <translation>Execution Date</translation>
    </message>
    <message>
        <source>录入日期</source>
        <translation>Entry Date</translation>
    </message>
    <message>
        <source>变更前</source>
        <translation>Before</translation>
    </message>
    <message>
        <source>变更后</source>
        <translation>After</translation>
    </message>
    <message>
        <source>变列理由</source>
        <translation>Reason for Change</translation>
    </message>
    <message>
        <source>变更日期</source>
        <translation>Change Date</translation>
    </message>
    <message>
        <source>签订</source>
        <translation>Signed</translation>
    </message>
    <message>
        <source>文档位置</source>
        <translation>Document Location</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>File Name</translation>
    </message>
    <message>
        <source>经手人员</source>
        <translation>Handled By</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Project Name</translation>
    </message>
    <message>
        <source>合  计</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>销售单号</source>
        <translation>Sales Order No.</translation>
    </message>
    <message>
        <source>发货日期</source>
        <translation>Shipment Date</translation>
    </message>
    <message>
        <source>收货电话</source>
        <translation>Consignee Phone</translation>
    </message>
    <message>
        <source>文件路径</source>
        <translation>File Path</translation>
    </message>
    <message>
        <source>单位类型</source>
        <translation>Counterpart Type</translation>
    </message>
    <message>
        <source>单位编码</source>
        <translation>Counterpart Code</translation>
    </message>
    <message>
        <source>单位名称</source>
        <translation>Counterpart Name</translation>
    </message>
    <message>
        <source>联 系 人</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>手    机</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <source>传   真</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>邮    编</source>
        <translation>Postcode</translation>
    </message>
    <message>
        <source>地    址</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>电    话</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>开户银行</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>公司主页</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>电子邮箱</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>法    人</source>
        <translation>Legal Representative</translation>
    </message>
    <message>
        <source>备    注</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>项目类型</source>
        <translation>Project Type</translation>
    </message>
    <message>
        <source>电话</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>工程名称</source>
        <translation>Project Name</translation>
    </message>
    <message>
        <source>工程位置</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>工程性质</source>
        <translation>Project Nature</translation>
    </message>
    <message>
        <source>工程投资</source>
        <translation>Investment</translation>
    </message>
    <message>
        <source>工程起始日期</source>
        <translation>Start Date</translation>
    </message>
    <message>
        <source>工程截止日期</source>
        <translation>End Date</translation>
    </message>
    <message>
        <source>款项日期</source>
        <translation>Payment Date</translation>
    </message>
    <message>
        <source>已收金额</source>
        <translation>Received</translation>
    </message>
    <message>
        <source>欠款余额</source>
        <translation>Outstanding</translation>
    </message>
    <message>
        <source>未开票金额</source>
        <translation>Not Invoiced</translation>
    </message>
    <message>
        <source>执行业务员</source>
        <translation>Executed By</translation>
    </message>
    <message>
        <source>项目主管</source>
        <translation>Project Manager</translation>
    </message>
    <message>
        <source>发货时间</source>
        <translation>Shipment Date</translation>
    </message>
    <message>
        <source>应发数量</source>
        <translation>Qty to Ship</translation>
    </message>
    <message>
        <source>应发金额</source>
        <translation>Amount to Ship</translation>
    </message>
    <message>
        <source>已发数量</source>
        <translation>Qty Shipped</translation>
    </message>
    <message>
        <source>已发金额</source>
        <translation>Amount Shipped</translation>
    </message>
    <message>
        <source>未发数量</source>
        <translation>Qty Not Shipped</translation>
    </message>
    <message>
        <source>未发金额</source>
        <translation>Amount Not Shipped</translation>
    </message>
    <message>
        <source>未发比率(%)</source>
        <translation>Not Shipped (%)</translation>
    </message>
</context>
<context>
    <name>GridExport</name>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>导出到 Excel</source>
        <translation>Export to Excel</translation>
    </message>
    <message>
        <source>Excel 工作簿 (*.xlsx)</source>
        <translation>Excel Workbook (*.xlsx)</translation>
    </message>
    <message>
        <source>文件“%1”已经存在，要替换它吗？</source>
        <translation>The file &quot;%1&quot; already exists. Do you want to replace it?</translation>
    </message>
    <message>
        <source>正在导出 %1 ……</source>
        <translation>Exporting %1...</translation>
    </message>
    <message>
        <source>导出已取消，没有写入文件。</source>
        <translation>The export was cancelled; no file was written.</translation>
    </message>
    <message>
        <source>导出到 Excel 失败！
%1</source>
        <translation>Export to Excel failed.
%1</translation>
    </message>
    <message>
        <source>已导出到 %1</source>
        <translation>Exported to %1</translation>
    </message>
</context>
<context>
    <name>GridLayoutStore</name>
    <message>
        <source>数据库未连接</source>
        <translation>The database is not connected</translation>
    </message>
</context>
<context>
    <name>GridLayouts</name>
    <message>
        <source>真的要保存当前网格设置吗？</source>
        <translation>Save the current grid layout?</translation>
    </message>
</context>
<context>
    <name>GridPrint</name>
    <message>
        <source>打印日期：%1</source>
        <translation>Printed: %1</translation>
    </message>
    <message>
        <source>yyyy年MM月dd日</source>
        <translation>yyyy-MM-dd</translation>
    </message>
    <message>
        <source>第 %1 页 共 %2 页</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>打印预览 - %1</source>
        <translation>Print Preview - %1</translation>
    </message>
</context>
<context>
    <name>ListScreen</name>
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
        <source>查询</source>
        <translation>Query</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>显示字段列表</source>
        <translation>Show Column List</translation>
    </message>
    <message>
        <source>保存当前设置</source>
        <translation>Save Current Layout</translation>
    </message>
    <message>
        <source>璞朔软件  </source>
        <translation>Pushuo Software  </translation>
    </message>
    <message>
        <source>记录数/</source>
        <translation>Records/</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>登录窗口</source>
        <translation>Log In</translation>
    </message>
    <message>
        <source>姓  名：</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>密  码：</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>请输入正确的操作员编号及密码，系统管理员编号“admin”，系统初始密码为空：</source>
        <translation>Enter your operator name and password (the administrator is &quot;admin&quot;, with an empty initial password):</translation>
    </message>
</context>
<context>
    <name>LoginService</name>
    <message>
        <source>请选择用户！</source>
        <translation>Please choose a user.</translation>
    </message>
    <message>
        <source>此操作员并不存在，请重新选择操作员！</source>
        <translation>This operator does not exist. Please choose another operator.</translation>
    </message>
    <message>
        <source>此操作员已被禁用，不能登录！</source>
        <translation>This operator is disabled and cannot log in.</translation>
    </message>
    <message>
        <source>用户名或密码不正确，请重新输入！</source>
        <translation>The user name or password is wrong. Please enter it again.</translation>
    </message>
    <message>
        <source>非法操作员!</source>
        <translation>Invalid operator!</translation>
    </message>
    <message>
        <source>更换操作员失败!</source>
        <translation>Changing the operator failed!</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>操作失败，请检查数据连接... </source>
        <translation>The operation failed. Please check the data connection... </translation>
    </message>
    <message>
        <source>打开操作失败，请检查数据连接... </source>
        <translation>Opening failed. Please check the data connection... </translation>
    </message>
    <message>
        <source>保存失败，请检测数据库连接！</source>
        <translation>Saving failed. Please check the database connection.</translation>
    </message>
    <message>
        <source>删除操作失败，请检查数据连接... </source>
        <translation>Deleting failed. Please check the data connection... </translation>
    </message>
    <message>
        <source>操作失败，请检查连接...</source>
        <translation>The operation failed. Please check the connection...</translation>
    </message>
    <message>
        <source>数据库未连接</source>
        <translation>The database is not connected</translation>
    </message>
    <message>
        <source>此功能尚未提供</source>
        <translation>This function is not available yet</translation>
    </message>
    <message>
        <source>设置文件无法写入，本机设置未更改！</source>
        <translation>The settings file cannot be written; the settings of this workstation are unchanged.</translation>
    </message>
</context>
<context>
    <name>QtUserDialogs</name>
    <message>
        <source>询问</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>是(&amp;Y)</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>否(&amp;N)</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>RecordModel</name>
    <message>
        <source>(二进制)</source>
        <translation>(binary)</translation>
    </message>
    <message>
        <source>未知的数据表 </source>
        <translation>Unknown table </translation>
    </message>
</context>
<context>
    <name>RecordNavigator</name>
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
        <source>是否保存对当前记录的修改？</source>
        <translation>Save the changes to the current record?</translation>
    </message>
</context>
<context>
    <name>RecordSet</name>
    <message>
        <source>语句中没有参数 %1</source>
        <translation>The statement has no parameter %1</translation>
    </message>
    <message>
        <source>数据库未连接</source>
        <translation>The database is not connected</translation>
    </message>
</context>
<context>
    <name>RightsCatalogue</name>
    <message>
        <source>公司信息</source>
        <translation>Company Information</translation>
    </message>
    <message>
        <source>更改密码</source>
        <translation>Change Password</translation>
    </message>
    <message>
        <source>用户权限</source>
        <translation>User Rights</translation>
    </message>
    <message>
        <source>选项...</source>
        <translation>Options...</translation>
    </message>
    <message>
        <source>合同类型</source>
        <translation>Contract Types</translation>
    </message>
    <message>
        <source>单位类型</source>
        <translation>Counterpart Types</translation>
    </message>
    <message>
        <source>项目类型</source>
        <translation>Project Types</translation>
    </message>
    <message>
        <source>合同部门</source>
        <translation>Contract Departments</translation>
    </message>
    <message>
        <source>自定义设置</source>
        <translation>Custom Settings</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>New</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Edit</translation>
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
        <translation>Save Grid Layout</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>往来单位资料</source>
        <translation>Counterparts</translation>
    </message>
    <message>
        <source>工程项目资料</source>
        <translation>Projects</translation>
    </message>
    <message>
        <source>货品资料设置</source>
        <translation>Goods</translation>
    </message>
    <message>
        <source>收付款项</source>
        <translation>Receipts and Payments</translation>
    </message>
    <message>
        <source>合同执行</source>
        <translation>Contract Execution</translation>
    </message>
    <message>
        <source>合同变更</source>
        <translation>Contract Changes</translation>
    </message>
    <message>
        <source>合同附件</source>
        <translation>Contract Attachments</translation>
    </message>
    <message>
        <source>合同货品</source>
        <translation>Contract Goods</translation>
    </message>
    <message>
        <source>发货管理</source>
        <translation>Shipments</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>报表设计</source>
        <translation>Report Design</translation>
    </message>
    <message>
        <source>当前合同详单</source>
        <translation>Current Contract Details</translation>
    </message>
    <message>
        <source>合同往来款项统计</source>
        <translation>Contract Receipts and Payments Report</translation>
    </message>
    <message>
        <source>合同执行情况统计</source>
        <translation>Contract Execution Report</translation>
    </message>
    <message>
        <source>合同变更情况统计</source>
        <translation>Contract Changes Report</translation>
    </message>
    <message>
        <source>当前合同档案列表</source>
        <translation>Contract List Report</translation>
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
        <source>合同合同货品统计</source>
        <translation>Contract Goods Report</translation>
    </message>
    <message>
        <source>合同发货管理统计</source>
        <translation>Contract Shipments Report</translation>
    </message>
    <message>
        <source>统计</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>业务提醒</source>
        <translation>Business Reminders</translation>
    </message>
    <message>
        <source>合同收付款明细统计</source>
        <translation>Receipt and Payment Details</translation>
    </message>
    <message>
        <source>合同收付款汇总统计</source>
        <translation>Receipt and Payment Totals by Contract</translation>
    </message>
    <message>
        <source>客户收付款汇总统计</source>
        <translation>Receipt and Payment Totals by Client</translation>
    </message>
    <message>
        <source>合同执行统计列表</source>
        <translation>Execution Statistics</translation>
    </message>
    <message>
        <source>合同提醒统计列表</source>
        <translation>Reminder Statistics</translation>
    </message>
    <message>
        <source>合同变更查询统计</source>
        <translation>Change Statistics</translation>
    </message>
    <message>
        <source>合同货品明细统计</source>
        <translation>Goods Details</translation>
    </message>
    <message>
        <source>合同货品汇总统计</source>
        <translation>Goods Totals</translation>
    </message>
    <message>
        <source>合同发货明细统计</source>
        <translation>Shipment Details</translation>
    </message>
    <message>
        <source>合同发货汇总统计</source>
        <translation>Shipment Totals</translation>
    </message>
    <message>
        <source>导入合同资料</source>
        <translation>Import Contracts</translation>
    </message>
    <message>
        <source>系统数据清理</source>
        <translation>Data Clean-up</translation>
    </message>
    <message>
        <source>数据备份恢复</source>
        <translation>Backup and Restore</translation>
    </message>
    <message>
        <source>压缩修复数据库</source>
        <translation>Compact and Repair Database</translation>
    </message>
    <message>
        <source>连接网络数据</source>
        <translation>Connect to Network Database</translation>
    </message>
    <message>
        <source>导入客户资料</source>
        <translation>Import Clients</translation>
    </message>
</context>
<context>
    <name>RowReader</name>
    <message>
        <source>无法打开数据库</source>
        <translation>Cannot open the database</translation>
    </message>
</context>
<context>
    <name>Schema</name>
    <message>
        <source>数据表 %1 缺少关键字段 %2</source>
        <translation>The table %1 lacks its key column %2</translation>
    </message>
    <message>
        <source>数据表 %1 的关键字段 %2 不是自动编号的主键</source>
        <translation>The key column %2 of the table %1 is not an auto-numbered primary key</translation>
    </message>
    <message>
        <source>不是合同管理数据库（缺少 Contract 表）</source>
        <translation>Not a contract management database (the Contract table is missing)</translation>
    </message>
    <message>
        <source>数据库版本(%1)比本程序新(%2)，请升级程序</source>
        <translation>The database version (%1) is newer than this program&apos;s (%2). Please upgrade the program</translation>
    </message>
    <message>
        <source>不是合同管理数据库（没有数据表）</source>
        <translation>Not a contract management database (no tables)</translation>
    </message>
    <message>
        <source>数据库没有版本标记，不能确定是本系统的数据库</source>
        <translation>The database has no version stamp; it cannot be told to be a database of this system</translation>
    </message>
    <message>
        <source>数据库不是空的</source>
        <translation>The database is not empty</translation>
    </message>
    <message>
        <source>无法读取数据表结构：%1</source>
        <translation>Cannot read the table structure: %1</translation>
    </message>
    <message>
        <source>缺少数据表 %1</source>
        <translation>The table %1 is missing</translation>
    </message>
    <message>
        <source>无法读取数据表 %1 的结构：%2</source>
        <translation>Cannot read the structure of the table %1: %2</translation>
    </message>
    <message>
        <source>数据表 %1 缺少字段 %2</source>
        <translation>The table %1 lacks the column %2</translation>
    </message>
</context>
<context>
    <name>SeedData</name>
    <message>
        <source>无法生成口令</source>
        <translation>Cannot create the password</translation>
    </message>
</context>
<context>
    <name>SortDialog</name>
    <message>
        <source>排序对话框</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>字段</source>
        <translation>Column</translation>
    </message>
    <message>
        <source>排序方式</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>提示：双击空白处切换排序方式（升降无），单击上下移动键调整优先顺序</source>
        <translation>Tip: double-click the order cell to switch between ascending, descending and none; use Move Up and Move Down to set the priority</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Move Up</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Move Down</translation>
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
        <source>升序</source>
        <translation>Ascending</translation>
    </message>
    <message>
        <source>降序</source>
        <translation>Descending</translation>
    </message>
</context>
<context>
    <name>SqlDialect</name>
    <message>
        <source>此数据库不能这样恢复</source>
        <translation>This database cannot be restored this way</translation>
    </message>
    <message>
        <source>数据库驱动与程序的 SQLite 版本不同，不能恢复</source>
        <translation>The database driver&apos;s SQLite version differs from the program&apos;s; cannot restore</translation>
    </message>
    <message>
        <source>恢复不能在事务中进行</source>
        <translation>A restore cannot run inside a transaction</translation>
    </message>
    <message>
        <source>无法打开 %1: %2</source>
        <translation>Cannot open %1: %2</translation>
    </message>
</context>
<context>
    <name>TDLGenterCaption</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>部门名称不能为空！</source>
        <translation>The name cannot be empty.</translation>
    </message>
</context>
<context>
    <name>TDLGselectDeptSTR</name>
    <message>
        <source>部门选择</source>
        <translation>Choose Departments</translation>
    </message>
    <message>
        <source>请从以下列表中勾选所需项目：</source>
        <translation>Tick the departments you need:</translation>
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
        <source>没有部门选择！</source>
        <translation>No department chosen.</translation>
    </message>
</context>
<context>
    <name>TFrmCodeMan</name>
    <message>
        <source>选项设置...</source>
        <translation>Options...</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>New</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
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
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>璞朔软件  </source>
        <translation>Pushuo Software  </translation>
    </message>
    <message>
        <source>此表为空，没有记录需要修改！</source>
        <translation>This list is empty; there is nothing to edit.</translation>
    </message>
    <message>
        <source>此表是空表，不需要删除！</source>
        <translation>This list is empty; there is nothing to delete.</translation>
    </message>
    <message>
        <source>真的要删除 &quot;%1&quot;%2吗？</source>
        <translation>Really delete %2 from &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>%1设置</source>
        <translation>%1 Settings</translation>
    </message>
</context>
<context>
    <name>TFrmTreeCodeMan</name>
    <message>
        <source>数据连接失败，请与作者联系... </source>
        <translation>The data connection failed. Please contact the vendor... </translation>
    </message>
    <message>
        <source>    增加节点，需先选中左边框里的节点成灰色，然后才能选择增加同级节点或子节点</source>
        <translation>    To add a node, first select a node in the tree on the left, then add a sibling or a child node</translation>
    </message>
    <message>
        <source>添加同类(&amp;A)</source>
        <translation>Add &amp;Sibling</translation>
    </message>
    <message>
        <source>添加子类(&amp;C)</source>
        <translation>Add &amp;Child</translation>
    </message>
    <message>
        <source>修    改(&amp;E)</source>
        <translation>&amp;Rename</translation>
    </message>
    <message>
        <source>删除(包含子类)</source>
        <translation>Delete (with Children)</translation>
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
        <source>不能选择根节点！</source>
        <translation>The root node cannot be chosen.</translation>
    </message>
    <message>
        <source>不能增加根节点的同类节点，该节点只能增加子节点！</source>
        <translation>The root node cannot have siblings; only child nodes can be added to it.</translation>
    </message>
    <message>
        <source>添加 %1 %2 同类</source>
        <translation>Add a Sibling of %1 %2</translation>
    </message>
    <message>
        <source>添加 %1 %2 子类</source>
        <translation>Add a Child of %1 %2</translation>
    </message>
    <message>
        <source>类别路径超过 %1 个字符，请使用较短的名称！</source>
        <translation>The category path is longer than %1 characters. Please use a shorter name.</translation>
    </message>
    <message>
        <source>修改类别 %1 %2 子类</source>
        <translation>Rename Category %1 %2</translation>
    </message>
    <message>
        <source>类别路径超过 %1 个字符，请使用较短的名称！
%2</source>
        <translation>The category path is longer than %1 characters. Please use a shorter name.
%2</translation>
    </message>
    <message>
        <source>真的要删除当前节点 “%1%2” 吗？</source>
        <translation>Really delete the node &quot;%1%2&quot;?</translation>
    </message>
    <message>
        <source>此节点包含有子节点，真的要删除所有的子节点吗？</source>
        <translation>This node has child nodes. Really delete all of them?</translation>
    </message>
</context>
<context>
    <name>TdmData</name>
    <message>
        <source>数据库 %1 不能使用：
%2</source>
        <translation>The database %1 cannot be used:
%2</translation>
    </message>
    <message>
        <source>数据库需要升级，但%1</source>
        <translation>The database needs an upgrade, but %1</translation>
    </message>
    <message>
        <source>不是合同管理数据库（没有数据表）</source>
        <translation>Not a contract management database (no tables)</translation>
    </message>
    <message>
        <source>%1；%2，不能转换</source>
        <translation>%1; %2, so it cannot be converted</translation>
    </message>
    <message>
        <source>数据库 %1 没有版本标记，不能确定是本系统的数据库。
转换会补齐缺少的数据表和字段并修改该文件，转换前请先备份。
是否转换并打开？</source>
        <translation>The database %1 has no version stamp; it cannot be told to be a database of this system.
Converting adds the missing tables and columns and changes the file; make a backup first.
Convert and open it?</translation>
    </message>
    <message>
        <source>没有同意转换没有版本标记的数据库</source>
        <translation>Converting the database without a version stamp was not agreed to</translation>
    </message>
    <message>
        <source>数据库 %1 只能以只读方式打开：%2。
可以查看和备份数据，但不能修改。</source>
        <translation>The database %1 can only be opened read-only: %2.
You can view and back up the data, but not change it.</translation>
    </message>
    <message>
        <source>未知的数据表 %1</source>
        <translation>Unknown table %1</translation>
    </message>
    <message>
        <source>金额小数位数设置“%1”不是整数，按 2 位小数显示。请在自定义设置中改正。</source>
        <translation>The amount decimals setting &quot;%1&quot; is not a whole number; amounts show 2 decimals. Please correct it in the custom settings.</translation>
    </message>
    <message>
        <source>当前目录%1 不存在，是否创建！</source>
        <translation>The folder %1 does not exist. Create it?</translation>
    </message>
    <message>
        <source>目录%1 创建失败,请检测路径是否合法!</source>
        <translation>Creating the folder %1 failed. Please check that the path is valid.</translation>
    </message>
    <message>
        <source>数据备份失败！</source>
        <translation>The data backup failed!</translation>
    </message>
    <message>
        <source>正在连接数据库 .....</source>
        <translation>Connecting to the database .....</translation>
    </message>
    <message>
        <source>连接成功，正在登录 ...</source>
        <translation>Connected, logging in ...</translation>
    </message>
    <message>
        <source>连接网络数据库</source>
        <translation>Connect to Network Database</translation>
    </message>
    <message>
        <source>合同数据库 (*.db);;所有文件 (*)</source>
        <translation>Contract Database (*.db);;All Files (*)</translation>
    </message>
</context>
<context>
    <name>TfrmZDYset</name>
    <message>
        <source>自定义设置</source>
        <translation>Custom Settings</translation>
    </message>
    <message>
        <source>合同信息中的自定义项目，根据你的需要，可以自定义字段名称 
字符项1--字符项5为文本型;  数值项1--数值项3为数值型;  
日期项1--日期项3为日期型</source>
        <translation>Custom fields of the contract: name them as you need. 
Text 1 to Text 5 hold text;  Number 1 to Number 3 hold numbers;  
Date 1 to Date 3 hold dates</translation>
    </message>
    <message>
        <source>金    额：</source>
        <translation>Amounts:</translation>
    </message>
    <message>
        <source>默认中文输入法</source>
        <translation>Default Chinese input method</translation>
    </message>
    <message>
        <source>自动生成合同编号</source>
        <translation>Number contracts automatically</translation>
    </message>
    <message>
        <source>自动生成客户编号</source>
        <translation>Number clients automatically</translation>
    </message>
    <message>
        <source>单据打印行数：</source>
        <translation>Lines per printed form:</translation>
    </message>
    <message>
        <source>字符项一：</source>
        <translation>Text 1:</translation>
    </message>
    <message>
        <source>字符项二：</source>
        <translation>Text 2:</translation>
    </message>
    <message>
        <source>字符项三：</source>
        <translation>Text 3:</translation>
    </message>
    <message>
        <source>字符项四：</source>
        <translation>Text 4:</translation>
    </message>
    <message>
        <source>字符项五：</source>
        <translation>Text 5:</translation>
    </message>
    <message>
        <source>数值项一：</source>
        <translation>Number 1:</translation>
    </message>
    <message>
        <source>数值项二：</source>
        <translation>Number 2:</translation>
    </message>
    <message>
        <source>数值项三：</source>
        <translation>Number 3:</translation>
    </message>
    <message>
        <source>日期项一：</source>
        <translation>Date 1:</translation>
    </message>
    <message>
        <source>日期项二：</source>
        <translation>Date 2:</translation>
    </message>
    <message>
        <source>日期项三：</source>
        <translation>Date 3:</translation>
    </message>
    <message>
        <source>小数位数</source>
        <translation>Decimals</translation>
    </message>
    <message>
        <source>自定义项目</source>
        <translation>Custom Fields</translation>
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
        <source>当前软件设置更改成功！</source>
        <translation>The settings were changed.</translation>
    </message>
</context>
<context>
    <name>UserDialogs</name>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>询问</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>XlsxExport</name>
    <message>
        <source>无法创建文件，请检查文件夹是否存在、是否有写入权限。</source>
        <translation>Cannot create the file. Please check that the folder exists and can be written to.</translation>
    </message>
    <message>
        <source>无法创建临时文件，请检查临时文件夹的空间和权限。</source>
        <translation>Cannot create a temporary file. Please check the space and permissions of the temporary folder.</translation>
    </message>
    <message>
        <source>内存不足。</source>
        <translation>Not enough memory.</translation>
    </message>
    <message>
        <source>行数 %1 超过了电子表格的上限 %2。</source>
        <translation>%1 rows exceed the spreadsheet&apos;s limit of %2.</translation>
    </message>
    <message>
        <source>列数 %1 超过了电子表格的上限 %2。</source>
        <translation>%1 columns exceed the spreadsheet&apos;s limit of %2.</translation>
    </message>
    <message>
        <source>无法创建工作簿“%1”。</source>
        <translation>Cannot create the workbook &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>工作表名称“%1”无效。</source>
        <translation>The sheet name &quot;%1&quot; is not valid.</translation>
    </message>
    <message>
        <source>写入工作表失败：%1</source>
        <translation>Writing the worksheet failed: %1</translation>
    </message>
    <message>
        <source>无法写入文件“%1”：%2</source>
        <translation>Cannot write the file &quot;%1&quot;: %2</translation>
    </message>
</context>
</TS>
