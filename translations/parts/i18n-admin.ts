<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AdminCommands</name>
    <message>
        <source>。</source>
        <translation>.</translation>
    </message>
    <message>
        <source>（加 --verbose 显示详细信息）</source>
        <translation> (add --verbose for details)</translation>
    </message>
    <message>
        <source>详细信息：
</source>
        <translation>Details:
</translation>
    </message>
    <message>
        <source>无法创建文件夹 %1</source>
        <translation>Cannot create the folder %1</translation>
    </message>
    <message>
        <source>数据库 %1 已存在，不覆盖</source>
        <translation>The database %1 already exists and is not overwritten</translation>
    </message>
    <message>
        <source>创建数据库失败：%1</source>
        <translation>Creating the database failed: %1</translation>
    </message>
    <message>
        <source>数据库 %1 已存在，不覆盖（另一个程序刚刚创建了它）</source>
        <translation>The database %1 already exists and is not overwritten (another program has just created it)</translation>
    </message>
    <message>
        <source>备份</source>
        <translation>back up</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>restore</translation>
    </message>
    <message>
        <source>导入到</source>
        <translation>import into</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>read</translation>
    </message>
    <message>
        <source>压缩</source>
        <translation>compact</translation>
    </message>
    <message>
        <source>文件夹 %1 中没有数据库 %2</source>
        <translation>There is no database %2 in the folder %1</translation>
    </message>
    <message>
        <source>不能%1数据库 %2：%3</source>
        <translation>Cannot %1 the database %2: %3</translation>
    </message>
    <message>
        <source>不是合同管理数据库（没有数据表）</source>
        <translation>not a contract management database (it has no tables)</translation>
    </message>
    <message>
        <source>；确认是本系统的数据库时，加 --convert 参数转换后压缩</source>
        <translation>; if it is a database of this system, add --convert to convert it and then compact it</translation>
    </message>
    <message>
        <source>；确认是本系统的数据库时，先用 compact --convert 转换，或在程序中同意转换</source>
        <translation>; if it is a database of this system, convert it first with compact --convert, or agree to the conversion in the program</translation>
    </message>
    <message>
        <source>无法打开数据库 %1：%2</source>
        <translation>Cannot open the database %1: %2</translation>
    </message>
    <message>
        <source>转换数据库 %1 失败：%2</source>
        <translation>Converting the database %1 failed: %2</translation>
    </message>
    <message>
        <source>已转换数据库: </source>
        <translation>Converted the database: </translation>
    </message>
    <message>
        <source>用法: contract-admin init &lt;文件夹&gt;
</source>
        <translation>Usage: contract-admin init &lt;folder&gt;
</translation>
    </message>
    <message>
        <source>已创建数据库: </source>
        <translation>Created the database: </translation>
    </message>
    <message>
        <source>用法: contract-admin demo &lt;文件夹&gt; [--contracts N] [--goods N] [--clients N] [--seed S]
</source>
        <translation>Usage: contract-admin demo &lt;folder&gt; [--contracts N] [--goods N] [--clients N] [--seed S]
</translation>
    </message>
    <message>
        <source>%1 至少为 %2</source>
        <translation>%1 must be at least %2</translation>
    </message>
    <message>
        <source>%1 需要一个非负整数</source>
        <translation>%1 needs a non-negative integer</translation>
    </message>
    <message>
        <source>无法识别的参数: </source>
        <translation>Unknown argument: </translation>
    </message>
    <message>
        <source>演示数据</source>
        <translation>Demo Data</translation>
    </message>
    <message>
        <source>正在生成演示数据……</source>
        <translation>Creating the demo data...</translation>
    </message>
    <message>
        <source>已创建演示数据库: </source>
        <translation>Created the demo database: </translation>
    </message>
    <message>
        <source>合同 %1 份，合同记录 %2 条，用时 %3 秒，文件 %4 KB</source>
        <translation>%1 contracts, %2 contract records, %3 seconds, file %4 KB</translation>
    </message>
    <message>
        <source>文件夹和备份文件都不能为空
</source>
        <translation>Neither the folder nor the backup file may be empty
</translation>
    </message>
    <message>
        <source>用法: contract-admin backup &lt;文件夹&gt; &lt;备份文件&gt;
</source>
        <translation>Usage: contract-admin backup &lt;folder&gt; &lt;backup file&gt;
</translation>
    </message>
    <message>
        <source>数据备份</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>正在备份数据库……</source>
        <translation>Backing up the database...</translation>
    </message>
    <message>
        <source>已备份到: </source>
        <translation>Backed up to: </translation>
    </message>
    <message>
        <source>备份文件 %1 已存在，不覆盖</source>
        <translation>The backup file %1 already exists and is not overwritten</translation>
    </message>
    <message>
        <source>备份失败：%1</source>
        <translation>Backup failed: %1</translation>
    </message>
    <message>
        <source>用法: contract-admin restore &lt;文件夹&gt; &lt;备份文件&gt;
</source>
        <translation>Usage: contract-admin restore &lt;folder&gt; &lt;backup file&gt;
</translation>
    </message>
    <message>
        <source>数据恢复</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>正在检查备份文件……</source>
        <translation>Checking the backup file...</translation>
    </message>
    <message>
        <source>不能用 %1 恢复：%2；数据库未改变</source>
        <translation>Cannot restore from %1: %2; the database is unchanged</translation>
    </message>
    <message>
        <source>无法读取备份文件夹设置：%1</source>
        <translation>Cannot read the backup folder setting: %1</translation>
    </message>
    <message>
        <source>正在恢复数据库……</source>
        <translation>Restoring the database...</translation>
    </message>
    <message>
        <source>恢复前的数据库已保存到: </source>
        <translation>The database before the restore was saved to: </translation>
    </message>
    <message>
        <source>已用 %1 恢复数据库: %2</source>
        <translation>Restored from %1 the database: %2</translation>
    </message>
    <message>
        <source>数据库 %1 正在被使用，请先关闭使用它的程序；数据库未改变</source>
        <translation>The database %1 is in use; close the programs that use it first; the database is unchanged</translation>
    </message>
    <message>
        <source>恢复失败：%1；数据库未改变</source>
        <translation>Restore failed: %1; the database is unchanged</translation>
    </message>
    <message>
        <source>用法: contract-admin compact &lt;文件夹&gt; [--convert]
</source>
        <translation>Usage: contract-admin compact &lt;folder&gt; [--convert]
</translation>
    </message>
    <message>
        <source>压缩数据库</source>
        <translation>Compact Database</translation>
    </message>
    <message>
        <source>正在检查并压缩数据库……</source>
        <translation>Checking and compacting the database...</translation>
    </message>
    <message>
        <source>压缩失败：%1</source>
        <translation>Compaction failed: %1</translation>
    </message>
    <message>
        <source>压缩完成: %1 -&gt; %2 字节</source>
        <translation>Compacted: %1 -&gt; %2 bytes</translation>
    </message>
    <message>
        <source>用法: contract-admin import &lt;文件夹&gt; &lt;表格文件&gt; --table contract|client [--sheet 名称]
</source>
        <translation>Usage: contract-admin import &lt;folder&gt; &lt;spreadsheet&gt; --table contract|client [--sheet name]
</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>正在导入……</source>
        <translation>Importing...</translation>
    </message>
    <message>
        <source>表格中没有“%1”对应的列，该字段不导入
</source>
        <translation>The spreadsheet has no column for "%1"; this field is not imported
</translation>
    </message>
    <message>
        <source>有 %1 处错误，未导入任何数据
</source>
        <translation>%1 errors found; nothing was imported
</translation>
    </message>
    <message>
        <source>已导入 %1 行，跳过 %2 行
</source>
        <translation>Imported %1 rows, skipped %2 rows
</translation>
    </message>
    <message>
        <source>用法: contract-admin report &lt;文件夹&gt; &lt;报表名&gt; &lt;PDF文件&gt; [--contract &lt;合同编号&gt; | --cltid &lt;n&gt;] [--force]
      contract-admin report --list
</source>
        <translation>Usage: contract-admin report &lt;folder&gt; &lt;report name&gt; &lt;PDF file&gt; [--contract &lt;contract number&gt; | --cltid &lt;n&gt;] [--force]
       contract-admin report --list
</translation>
    </message>
    <message>
        <source>（合同报表，命令 %1 “%2”）</source>
        <translation> (contract report, command %1 "%2")</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>    数据集：</source>
        <translation>    Datasets: </translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>--contract 和 --cltid 只能用一个
</source>
        <translation>Use only one of --contract and --cltid
</translation>
    </message>
    <message>
        <source>--contract 需要合同编号
</source>
        <translation>--contract needs a contract number
</translation>
    </message>
    <message>
        <source>--cltid 需要一个整数
</source>
        <translation>--cltid needs an integer
</translation>
    </message>
    <message>
        <source>没有名为“%1”的合同报表。可输出的报表：%2
</source>
        <translation>There is no contract report named "%1". Reports available: %2
</translation>
    </message>
    <message>
        <source>输出报表需要 QGuiApplication，本进程没有</source>
        <translation>Printing a report needs a QGuiApplication, which this process does not have</translation>
    </message>
    <message>
        <source>文件 %1 已存在，不覆盖（加 --force 覆盖）</source>
        <translation>The file %1 already exists and is not overwritten (add --force to overwrite it)</translation>
    </message>
    <message>
        <source>无法读取系统设置：%1</source>
        <translation>Cannot read the system settings: %1</translation>
    </message>
    <message>
        <source>无法读取合同列表：%1</source>
        <translation>Cannot read the contract list: %1</translation>
    </message>
    <message>
        <source>没有合同编号为“%1”的合同</source>
        <translation>There is no contract with the number "%1"</translation>
    </message>
    <message>
        <source>没有合同链接号为 %1 的合同</source>
        <translation>There is no contract with the link number %1</translation>
    </message>
    <message>
        <source>合同编号“%1”有 %2 份合同（合同链接号 %3），请用 --cltid 指定其中一份</source>
        <translation>The contract number "%1" has %2 contracts (link numbers %3); choose one with --cltid</translation>
    </message>
    <message>
        <source>合同链接号 %1 有 %2 份合同（合同编号 %3）</source>
        <translation>The link number %1 has %2 contracts (contract numbers %3)</translation>
    </message>
    <message>
        <source>合同列表中没有合同，报表 %1 没有可输出的合同</source>
        <translation>The contract list is empty; the report %1 has no contract to print</translation>
    </message>
    <message>
        <source>无法读取报表数据：%1</source>
        <translation>Cannot read the report data: %1</translation>
    </message>
    <message>
        <source>已输出 %1 页：%2
</source>
        <translation>Printed %1 pages: %2
</translation>
    </message>
    <message>
        <source>此命令尚未提供
</source>
        <translation>This command is not available yet
</translation>
    </message>
    <message>
        <source>init &lt;文件夹&gt;</source>
        <translation>init &lt;folder&gt;</translation>
    </message>
    <message>
        <source>在文件夹中创建新的空数据库 Contract.db（不覆盖已有文件）</source>
        <translation>Creates a new empty database Contract.db in the folder (never over an existing file)</translation>
    </message>
    <message>
        <source>demo &lt;文件夹&gt; [--contracts N] [--goods N] [--clients N] [--seed S]</source>
        <translation>demo &lt;folder&gt; [--contracts N] [--goods N] [--clients N] [--seed S]</translation>
    </message>
    <message>
        <source>在文件夹中创建带演示数据的数据库 Contract.db（默认 300 份合同；不覆盖已有文件）</source>
        <translation>Creates a database Contract.db with demo data in the folder (300 contracts by default; never over an existing file)</translation>
    </message>
    <message>
        <source>backup &lt;文件夹&gt; &lt;备份文件&gt;</source>
        <translation>backup &lt;folder&gt; &lt;backup file&gt;</translation>
    </message>
    <message>
        <source>备份数据库：写出一致的副本（不覆盖已有文件）</source>
        <translation>Backs up the database: writes a consistent copy (never over an existing file)</translation>
    </message>
    <message>
        <source>restore &lt;文件夹&gt; &lt;备份文件&gt;</source>
        <translation>restore &lt;folder&gt; &lt;backup file&gt;</translation>
    </message>
    <message>
        <source>检查备份文件后用它恢复数据库；先把当前数据库另存到备份文件夹</source>
        <translation>Checks the backup file and restores the database from it; the current database is first saved to the backup folder</translation>
    </message>
    <message>
        <source>compact &lt;文件夹&gt; [--convert]</source>
        <translation>compact &lt;folder&gt; [--convert]</translation>
    </message>
    <message>
        <source>检查并压缩数据库；--convert 同意转换没有版本标记的数据库</source>
        <translation>Checks and compacts the database; --convert agrees to convert a database without a version stamp</translation>
    </message>
    <message>
        <source>import &lt;文件夹&gt; &lt;表格文件&gt; --table contract|client [--sheet 名称]</source>
        <translation>import &lt;folder&gt; &lt;spreadsheet&gt; --table contract|client [--sheet name]</translation>
    </message>
    <message>
        <source>从电子表格（.xlsx、.ods、.xls、.csv）导入合同或往来单位；有错误的行全部列出，不写入任何数据</source>
        <translation>Imports contracts or counterparts from a spreadsheet (.xlsx, .ods, .xls, .csv); rows with errors are all listed and nothing is written</translation>
    </message>
    <message>
        <source>report &lt;文件夹&gt; &lt;报表名&gt; &lt;PDF文件&gt; [--contract &lt;合同编号&gt; | --cltid &lt;n&gt;] [--force]
  report --list</source>
        <translation>report &lt;folder&gt; &lt;report name&gt; &lt;PDF file&gt; [--contract &lt;contract number&gt; | --cltid &lt;n&gt;] [--force]
  report --list</translation>
    </message>
    <message>
        <source>把合同报表输出为 PDF：frHtList 为程序启动时的合同列表，其他报表为指定的合同（默认列表中的第一份）；--list 列出所有报表及其数据集</source>
        <translation>Prints a contract report to PDF: frHtList prints the contract list as the program shows it at start, the other reports the named contract (by default the first listed); --list lists every report with its datasets</translation>
    </message>
    <message>
        <source>用法: contract-admin &lt;命令&gt; [参数]

命令:
</source>
        <translation>Usage: contract-admin &lt;command&gt; [arguments]

Commands:
</translation>
    </message>
    <message>
        <source>（尚未提供）</source>
        <translation> (not available yet)</translation>
    </message>
    <message>
        <source>
  --help     显示本说明
  --version  显示版本
  --verbose  出错时显示详细信息
</source>
        <translation>
  --help     shows this help
  --version  shows the version
  --verbose  shows the details of a failure
</translation>
    </message>
    <message>
        <source>未知命令: </source>
        <translation>Unknown command: </translation>
    </message>
</context>
<context>
    <name>BackupRestore</name>
    <message>
        <source>备份文件 %1 不存在</source>
        <translation>The backup file %1 does not exist</translation>
    </message>
    <message>
        <source>所选文件就是当前数据库</source>
        <translation>The chosen file is the current database</translation>
    </message>
    <message>
        <source>所选文件不是数据库文件（%1）</source>
        <translation>The chosen file is not a database file (%1)</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>所选文件已损坏，完整性检查未通过</source>
        <translation>The chosen file is damaged: it fails the integrity check</translation>
    </message>
    <message>
        <source>无法读取所选文件的数据表（%1）</source>
        <translation>Cannot read the tables of the chosen file (%1)</translation>
    </message>
    <message>
        <source>所选文件不是合同管理数据库（没有数据表）</source>
        <translation>The chosen file is not a contract management database (it has no tables)</translation>
    </message>
    <message>
        <source>所选文件不是完整的合同管理数据库：%1</source>
        <translation>The chosen file is not a complete contract management database: %1</translation>
    </message>
    <message>
        <source>无法在数据库文件夹中写入（%1）</source>
        <translation>Cannot write in the database folder (%1)</translation>
    </message>
    <message>
        <source>无法读取所选文件（%1）</source>
        <translation>Cannot read the chosen file (%1)</translation>
    </message>
    <message>
        <source>无法打开所选文件的副本（%1）</source>
        <translation>Cannot open the copy of the chosen file (%1)</translation>
    </message>
    <message>
        <source>无法升级所选文件的数据库版本（%1）</source>
        <translation>Cannot upgrade the database version of the chosen file (%1)</translation>
    </message>
    <message>
        <source>无法写入所选文件的副本（%1）</source>
        <translation>Cannot write the copy of the chosen file (%1)</translation>
    </message>
    <message>
        <source>没有检查过的备份文件</source>
        <translation>No checked backup file</translation>
    </message>
    <message>
        <source>无法创建备份文件夹 %1</source>
        <translation>Cannot create the backup folder %1</translation>
    </message>
</context>
<context>
    <name>DataCleanup</name>
    <message>
        <source>合同档案资料</source>
        <translation>Contracts</translation>
    </message>
    <message>
        <source>收付款项资料</source>
        <translation>Receipts and payments</translation>
    </message>
    <message>
        <source>合同执行情况</source>
        <translation>Execution notes</translation>
    </message>
    <message>
        <source>合同提醒</source>
        <translation>Reminders</translation>
    </message>
    <message>
        <source>合同变更情况</source>
        <translation>Contract changes</translation>
    </message>
    <message>
        <source>合同扫描图片</source>
        <translation>Scanned pages</translation>
    </message>
    <message>
        <source>客户附件资料</source>
        <translation>Attachments</translation>
    </message>
    <message>
        <source>合同货品</source>
        <translation>Contract goods</translation>
    </message>
    <message>
        <source>合同发货记录</source>
        <translation>Shipments</translation>
    </message>
    <message>
        <source>合同类型</source>
        <translation>Contract types</translation>
    </message>
    <message>
        <source>客户类型</source>
        <translation>Counterpart types</translation>
    </message>
    <message>
        <source>项目类型</source>
        <translation>Project types</translation>
    </message>
    <message>
        <source>客户档案资料</source>
        <translation>Counterparts</translation>
    </message>
    <message>
        <source>货品资料</source>
        <translation>Goods</translation>
    </message>
    <message>
        <source>工程项目资料</source>
        <translation>Projects</translation>
    </message>
    <message>
        <source>选项设置</source>
        <translation>Pick lists</translation>
    </message>
    <message>
        <source>部门设置</source>
        <translation>Departments</translation>
    </message>
</context>
<context>
    <name>DemoData</name>
    <message>
        <source>已取消</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>数据库未连接</source>
        <translation>The database is not connected</translation>
    </message>
    <message>
        <source>合同数量不能为负数</source>
        <translation>The number of contracts must not be negative</translation>
    </message>
    <message>
        <source>往来单位至少 %1 家</source>
        <translation>There must be at least %1 counterparts</translation>
    </message>
    <message>
        <source>数据库中已有合同，演示数据只写入新数据库</source>
        <translation>The database already holds contracts; demo data goes into a new database only</translation>
    </message>
</context>
<context>
    <name>ImportWizard</name>
    <message>
        <source>Excel 数据导入</source>
        <translation>Excel Data Import</translation>
    </message>
    <message>
        <source>欢迎使用璞朔数据导入向导</source>
        <translation>Welcome to the Pushuo Data Import Wizard</translation>
    </message>
    <message>
        <source>您可以参考以下模版来制做导入源文件</source>
        <translation>You can use this template to prepare the file to import</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>请选择要导入的Excel源文件</source>
        <translation>Choose the Excel file to import</translation>
    </message>
    <message>
        <source>例子Excel文件不存在，请检查！</source>
        <translation>The sample Excel file does not exist. Please check!</translation>
    </message>
    <message>
        <source>无法打开文件：%1</source>
        <translation>Cannot open the file: %1</translation>
    </message>
    <message>
        <source>请选择excel源文件</source>
        <translation>Choose the Excel File</translation>
    </message>
    <message>
        <source>Excel文件 (*.xlsx *.xls *.ods *.csv);;所有文件 (*)</source>
        <translation>Excel files (*.xlsx *.xls *.ods *.csv);;All files (*)</translation>
    </message>
    <message>
        <source>请选择一个表名：</source>
        <translation>Choose a sheet:</translation>
    </message>
    <message>
        <source>以上是要导入的数据，请检查是否有误！</source>
        <translation>Above is the data to import. Please check it for mistakes!</translation>
    </message>
    <message>
        <source>源字段名</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>对应的Excel字段</source>
        <translation>Excel Column</translation>
    </message>
    <message>
        <source>“源字段名”是指在本系统资料中显示的字段名称（中文）；“对应的Excel字段”是指在Excel表格中显示的第一行名称（中文）。请从对应的Excel字段列表中选择相对应的项目来，匹配源字段；若没有对应的源字段，请把该源字段清为空白即可。</source>
        <translation>"Field" is the name of the field as this program shows it; "Excel Column" is the name in the first row of the Excel sheet. Choose from the Excel Column list the column that matches each field; if a field has no matching column, leave its column empty.</translation>
    </message>
    <message>
        <source>以上表格处于预览状态，未正式导入数据库中。你可以在些表格中将各项补充完整；要批量修改时，请先选择要修改的行，然后右键点击要修改的某列，在弹出的对话框中输入要修改的值即可。对于不需要导入的行，选中后删除。</source>
        <translation>The table above is a preview; nothing has been imported into the database yet. You can complete the values here. To change many rows at once, select the rows, right-click the column to change and enter the new value in the dialog. Select rows you do not want to import and delete them.</translation>
    </message>
    <message>
        <source>批量修改当前所选列</source>
        <translation>Change This Column in the Selected Rows</translation>
    </message>
    <message>
        <source>删除当前指定所选行</source>
        <translation>Delete the Selected Rows</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>&lt; Back</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Next &gt;</translation>
    </message>
    <message>
        <source>取  消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source> 数据准备 </source>
        <translation> Preparation </translation>
    </message>
    <message>
        <source> 源 文 件 </source>
        <translation> Source File </translation>
    </message>
    <message>
        <source> 对应字段 </source>
        <translation> Field Mapping </translation>
    </message>
    <message>
        <source> 结果预览 </source>
        <translation> Preview </translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>请选择要导入的excel源文件！</source>
        <translation>Please choose the Excel file to import!</translation>
    </message>
    <message>
        <source>正在读取工作表“%1”……</source>
        <translation>Reading the sheet "%1"...</translation>
    </message>
    <message>
        <source>无法读取工作表“%1”！</source>
        <translation>Cannot read the sheet "%1"!</translation>
    </message>
    <message>
        <source>表格中没有这些字段对应的列：%1</source>
        <translation>The sheet has no columns for these fields: %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>共 %1 行：导入 %2 行，跳过 %3 行（空行或编号、名称都为空）</source>
        <translation>%1 rows: %2 to import, %3 skipped (empty, or without number and name)</translation>
    </message>
    <message>
        <source>；有 %1 处错误，请改正或删除这些行</source>
        <translation>; %1 errors: correct or delete these rows</translation>
    </message>
    <message>
        <source>请选中要更新的行，前面的固定行显示为箭头，
表示选中行！</source>
        <translation>Please select the rows to change; an arrow in the fixed column on the left
marks a selected row!</translation>
    </message>
    <message>
        <source>真的要删除当前行吗？</source>
        <translation>Do you really want to delete the current row?</translation>
    </message>
    <message>
        <source>真的要删除当前选中的多行数据吗？</source>
        <translation>Do you really want to delete the selected rows?</translation>
    </message>
    <message>
        <source>还有 %1 处错误，请改正或删除这些行后再导入！</source>
        <translation>There are still %1 errors. Correct or delete these rows before importing!</translation>
    </message>
    <message>
        <source>没有可导入的数据行，请检查对应字段！</source>
        <translation>There are no rows to import. Please check the field mapping!</translation>
    </message>
    <message>
        <source>正在导入数据……</source>
        <translation>Importing the data...</translation>
    </message>
    <message>
        <source>导入已取消，没有写入任何数据。</source>
        <translation>The import was cancelled; nothing was written.</translation>
    </message>
    <message>
        <source>导入失败，请联系管理人员.....</source>
        <translation>The import failed. Please contact your administrator.....</translation>
    </message>
    <message>
        <source>导入非常成功，请检查资料表核对！</source>
        <translation>The import succeeded. Please check the imported records!</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>合同 · 收付款 · 发货 · 提醒 · 统计</source>
        <translation>Contracts · Receipts · Shipments · Reminders · Statistics</translation>
    </message>
</context>
<context>
    <name>Spreadsheet</name>
    <message>
        <source>Excel 2007 及以上版本文件（.xlsx）</source>
        <translation>Excel 2007 or later file (.xlsx)</translation>
    </message>
    <message>
        <source>OpenDocument 表格文件（.ods）</source>
        <translation>OpenDocument spreadsheet (.ods)</translation>
    </message>
    <message>
        <source>不是可读的 %1：%2
%3</source>
        <translation>Not a readable %1: %2
%3</translation>
    </message>
    <message>
        <source>文件不存在：%1</source>
        <translation>The file does not exist: %1</translation>
    </message>
    <message>
        <source>不是可读的 Excel 97-2003 文件：%1
freexl %2</source>
        <translation>Not a readable Excel 97-2003 file: %1
freexl %2</translation>
    </message>
    <message>
        <source>无法打开文件：%1
%2</source>
        <translation>Cannot open the file: %1
%2</translation>
    </message>
    <message>
        <source>不支持的文件类型（可用 .xlsx、.xls、.ods、.csv）：%1</source>
        <translation>Unsupported file type (use .xlsx, .xls, .ods or .csv): %1</translation>
    </message>
    <message>
        <source>表格文件中没有第 %1 个工作表</source>
        <translation>The spreadsheet has no sheet number %1</translation>
    </message>
    <message>
        <source>读取 Excel 文件失败：%1
freexl %2</source>
        <translation>Reading the Excel file failed: %1
freexl %2</translation>
    </message>
</context>
<context>
    <name>SpreadsheetImport</name>
    <message>
        <source>没有这种导入：%1</source>
        <translation>There is no such import: %1</translation>
    </message>
    <message>
        <source>导入设置中的字段“%1”不能导入到 %2</source>
        <translation>The field "%1" of the import settings cannot be imported into %2</translation>
    </message>
    <message>
        <source>第 %1 行 %2: %3</source>
        <translation>Row %1 %2: %3</translation>
    </message>
    <message>
        <source>没有这个字段</source>
        <translation>no such field</translation>
    </message>
    <message>
        <source>超过 %1 个字（%2 个字）</source>
        <translation>longer than %1 characters (%2 characters)</translation>
    </message>
    <message>
        <source>不是日期（如 2024-01-15、2024/1/15、2024年1月15日）</source>
        <translation>not a date (such as 2024-01-15, 2024/1/15, 2024年1月15日)</translation>
    </message>
    <message>
        <source>不是数字</source>
        <translation>not a number</translation>
    </message>
    <message>
        <source>只能是 1、-1、收款 或 付款</source>
        <translation>must be 1, -1, 收款 or 付款</translation>
    </message>
    <message>
        <source>不是整数</source>
        <translation>not an integer</translation>
    </message>
    <message>
        <source>只能是 是/否、1/0 或 TRUE/FALSE</source>
        <translation>must be 是/否, 1/0 or TRUE/FALSE</translation>
    </message>
    <message>
        <source>这个字段不能导入</source>
        <translation>this field cannot be imported</translation>
    </message>
    <message>
        <source>还有 %1 处错误</source>
        <translation>%1 errors remain</translation>
    </message>
    <message>
        <source>第 %1 行有错误</source>
        <translation>Row %1 has errors</translation>
    </message>
    <message>
        <source>表格文件中没有工作表：%1</source>
        <translation>The spreadsheet has no sheets: %1</translation>
    </message>
    <message>
        <source>表格文件中没有工作表“%1”（有：%2）</source>
        <translation>The spreadsheet has no sheet "%1" (it has: %2)</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>读取导入设置失败：%1
%2</source>
        <translation>Reading the import settings failed: %1
%2</translation>
    </message>
    <message>
        <source>导入失败：%1
%2</source>
        <translation>The import failed: %1
%2</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>表格第一行中没有与导入字段对应的列名（如“%1”），未导入任何数据</source>
        <translation>The first row of the sheet names no column of the import (such as "%1"); nothing was imported</translation>
    </message>
    <message>
        <source>”、“</source>
        <translation>", "</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>系统正在启动，请稍候 .....</source>
        <translation>Starting, please wait .....</translation>
    </message>
    <message>
        <source>无法准备本用户的设置和数据文件夹。</source>
        <translation>Cannot prepare your settings and data folders.</translation>
    </message>
    <message>
        <source>正在创建新的数据库 .....</source>
        <translation>Creating a new database .....</translation>
    </message>
    <message>
        <source>无法创建新的数据库。</source>
        <translation>Cannot create a new database.</translation>
    </message>
    <message>
        <source>连接成功，正在登录 .....</source>
        <translation>Connected, logging in .....</translation>
    </message>
    <message>
        <source>连接成功，正在登录 ...</source>
        <translation>Connected, logging in ...</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>关于我们</source>
        <translation>About</translation>
    </message>
    <message>
        <source>版本 %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>合同、收付款、执行、变更、附件、货品、发货与提醒的管理。</source>
        <translation>Contracts, receipts and payments, execution notes, changes, attachments, goods, shipments and reminders in one place.</translation>
    </message>
    <message>
        <source>网址：</source>
        <translation>Web: </translation>
    </message>
    <message>
        <source>邮箱：</source>
        <translation>Mail: </translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TfrmBackup</name>
    <message>
        <source>无法重新启动程序，请手动启动。</source>
        <translation>Cannot restart the program. Please start it yourself.</translation>
    </message>
    <message>
        <source>系统备份及恢复</source>
        <translation>Backup and Restore</translation>
    </message>
    <message>
        <source>自动备份</source>
        <translation>Automatic Backup</translation>
    </message>
    <message>
        <source>不备份</source>
        <translation>No backup</translation>
    </message>
    <message>
        <source>每次系统启动备份</source>
        <translation>At every start</translation>
    </message>
    <message>
        <source>每周星期一备份</source>
        <translation>Every Monday</translation>
    </message>
    <message>
        <source>每月一号备份</source>
        <translation>On the first day of each month</translation>
    </message>
    <message>
        <source>备份路径</source>
        <translation>Backup Folder</translation>
    </message>
    <message>
        <source>注意：路径指的是数据库所在机器上的目录</source>
        <translation>Note: the folder is on the computer that holds the database</translation>
    </message>
    <message>
        <source>备份</source>
        <translation>Back Up</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Restore</translation>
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
        <source>当前目录%1 不存在，是否创建！</source>
        <translation>The folder %1 does not exist. Create it?</translation>
    </message>
    <message>
        <source>目录%1 创建失败,请检测路径是否合法!</source>
        <translation>The folder %1 could not be created. Please check that the path is valid!</translation>
    </message>
    <message>
        <source>目录%1创建失败,请检测路径是否合法!</source>
        <translation>The folder %1 could not be created. Please check that the path is valid!</translation>
    </message>
    <message>
        <source>选择文件路径</source>
        <translation>Choose a Folder</translation>
    </message>
    <message>
        <source>自动备份设置无法写入设置文件！</source>
        <translation>The automatic backup setting cannot be written to the settings file!</translation>
    </message>
    <message>
        <source>当前软件设置更改成功！</source>
        <translation>The settings have been changed!</translation>
    </message>
    <message>
        <source>备份文件 "%1" 已经存在，
真的要复盖当前备份吗？</source>
        <translation>The backup file "%1" already exists.
Do you really want to replace it?</translation>
    </message>
    <message>
        <source>数据备份</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>正在备份数据库……</source>
        <translation>Backing up the database...</translation>
    </message>
    <message>
        <source>数据备份已取消，没有写入备份文件。</source>
        <translation>The backup was cancelled; no backup file was written.</translation>
    </message>
    <message>
        <source>数据备份失败！</source>
        <translation>The backup failed!</translation>
    </message>
    <message>
        <source>是否需要压缩当前数据库！</source>
        <translation>Compact the current database as well?</translation>
    </message>
    <message>
        <source>压缩数据库</source>
        <translation>Compact Database</translation>
    </message>
    <message>
        <source>正在压缩数据库……</source>
        <translation>Compacting the database...</translation>
    </message>
    <message>
        <source>压缩已取消，数据库未改变。</source>
        <translation>The compaction was cancelled; the database is unchanged.</translation>
    </message>
    <message>
        <source>压缩数据库失败！</source>
        <translation>Compacting the database failed!</translation>
    </message>
    <message>
        <source>数据备份成功！</source>
        <translation>The backup succeeded!</translation>
    </message>
    <message>
        <source>密码提示</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>请输入恢复密码</source>
        <translation>Enter the restore password</translation>
    </message>
    <message>
        <source>对不起,恢复密码错误，你没有恢复数据的权限！</source>
        <translation>Sorry, the restore password is wrong; you may not restore data!</translation>
    </message>
    <message>
        <source>正在恢复数据....</source>
        <translation>Restoring data....</translation>
    </message>
    <message>
        <source>数据备份及恢复</source>
        <translation>Backup and Restore</translation>
    </message>
    <message>
        <source>选择备份文件</source>
        <translation>Choose a Backup File</translation>
    </message>
    <message>
        <source>备份文件 (*.back);;所有文件 (*)</source>
        <translation>Backup files (*.back);;All files (*)</translation>
    </message>
    <message>
        <source>数据恢复</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>正在检查备份文件……</source>
        <translation>Checking the backup file...</translation>
    </message>
    <message>
        <source>数据恢复已取消，数据库未改变。</source>
        <translation>The restore was cancelled; the database is unchanged.</translation>
    </message>
    <message>
        <source>不能用此文件恢复：%1。</source>
        <translation>Cannot restore from this file: %1.</translation>
    </message>
    <message>
        <source>此操作将使上次备份以来的所有数据丢失，是否继续？</source>
        <translation>All data entered since the backup will be lost. Continue?</translation>
    </message>
    <message>
        <source>正在恢复数据库……</source>
        <translation>Restoring the database...</translation>
    </message>
    <message>
        <source>数据库正在被使用！请确定已关闭其它使用该数据库程序！</source>
        <translation>The database is in use! Please close the other programs that use it!</translation>
    </message>
    <message>
        <source>恢复失败！</source>
        <translation>The restore failed!</translation>
    </message>
    <message>
        <source>恢复前的数据库已保存为：
%1</source>
        <translation>The database before the restore was saved as:
%1</translation>
    </message>
    <message>
        <source>数据恢复成功,重新启动当前程序吗？</source>
        <translation>The restore succeeded. Restart the program now?</translation>
    </message>
    <message>
        <source>恢复失败,数据文件已破坏，请联系技术人员处理...</source>
        <translation>The restore failed: the data file is damaged. Please contact a technician...</translation>
    </message>
</context>
<context>
    <name>TfrmChangePass</name>
    <message>
        <source>更改密码</source>
        <translation>Change Password</translation>
    </message>
    <message>
        <source>当前操作员：%1</source>
        <translation>Operator: %1</translation>
    </message>
    <message>
        <source>旧 密 码：</source>
        <translation>Old password:</translation>
    </message>
    <message>
        <source>新 密 码：</source>
        <translation>New password:</translation>
    </message>
    <message>
        <source>再输一遍：</source>
        <translation>Repeat:</translation>
    </message>
    <message>
        <source>确定(&amp;O)</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>取消(&amp;C)</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>当前操作员已不存在，不能更改口令！</source>
        <translation>The operator no longer exists; the password cannot be changed!</translation>
    </message>
    <message>
        <source>旧口令输入错误，不能更改！</source>
        <translation>The old password is wrong; the password cannot be changed!</translation>
    </message>
    <message>
        <source>新口令错误，不能更改！</source>
        <translation>The new passwords differ; the password cannot be changed!</translation>
    </message>
    <message>
        <source>更改口令成功！</source>
        <translation>The password has been changed!</translation>
    </message>
</context>
<context>
    <name>TfrmCompanyInfo</name>
    <message>
        <source>公司信息</source>
        <translation>Company Information</translation>
    </message>
    <message>
        <source>公司名称：</source>
        <translation>Company name:</translation>
    </message>
    <message>
        <source>联系地址：</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>负 责 人：</source>
        <translation>Manager:</translation>
    </message>
    <message>
        <source>联系电话：</source>
        <translation>Telephone:</translation>
    </message>
    <message>
        <source>手    机：</source>
        <translation>Mobile:</translation>
    </message>
    <message>
        <source>主    页：</source>
        <translation>Home page:</translation>
    </message>
    <message>
        <source>电子邮箱：</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source> 主要资料 </source>
        <translation> Main </translation>
    </message>
    <message>
        <source>注册法人：</source>
        <translation>Legal representative:</translation>
    </message>
    <message>
        <source>公司简介：</source>
        <translation>Profile:</translation>
    </message>
    <message>
        <source> 其他资料 </source>
        <translation> Other </translation>
    </message>
    <message>
        <source>重填</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Reload</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>当前更改成功！</source>
        <translation>The changes have been saved!</translation>
    </message>
</context>
<context>
    <name>TfrmDataClean</name>
    <message>
        <source>数据清理</source>
        <translation>Data Clean-up</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>不选</source>
        <translation>Select None</translation>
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
        <source>    清理掉不需要的数据，及测试数据，数据被清理将不能恢复，请做好备份</source>
        <translation>    Clears data that is not needed, such as test data. Cleared data cannot be restored: make a backup first.</translation>
    </message>
    <message>
        <source>数据清理，将删除所有列表框所选中的所有数据表的数据，
建议您在清理之前，备份当前数据，真的要清除当前数据吗？</source>
        <translation>The clean-up deletes all data of every table ticked in the list.
We recommend a backup before the clean-up. Do you really want to clear the data?</translation>
    </message>
    <message>
        <source>正在清理数据……</source>
        <translation>Clearing the data...</translation>
    </message>
    <message>
        <source>数据清理已取消，没有删除任何数据。</source>
        <translation>The clean-up was cancelled; nothing was deleted.</translation>
    </message>
    <message>
        <source>数据清理成功！</source>
        <translation>The clean-up succeeded!</translation>
    </message>
</context>
<context>
    <name>TfrmOperEdit</name>
    <message>
        <source>操作员</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>用户名称：</source>
        <translation>User name:</translation>
    </message>
    <message>
        <source>初始密码：</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>密码确认：</source>
        <translation>Confirm password:</translation>
    </message>
    <message>
        <source>详细描述：</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>权限属性：</source>
        <translation>Rights:</translation>
    </message>
    <message>
        <source>合同审批</source>
        <translation>Contract approval</translation>
    </message>
    <message>
        <source>全部  所有  合同</source>
        <translation>All contracts</translation>
    </message>
    <message>
        <source>只管理自己的合同</source>
        <translation>Own contracts only</translation>
    </message>
    <message>
        <source>管理所列部门合同</source>
        <translation>Contracts of the listed departments</translation>
    </message>
    <message>
        <source>用户禁用</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>操作员名称不能为空！</source>
        <translation>The operator name must not be empty!</translation>
    </message>
    <message>
        <source>验正码不正确，请重新确认输入！</source>
        <translation>The passwords do not match. Please enter them again!</translation>
    </message>
    <message>
        <source>操作员名称重复，请重新输入！</source>
        <translation>This operator name is taken. Please enter another!</translation>
    </message>
    <message>
        <source>此用户为系统默认用户，不能修改和编辑！</source>
        <translation>This is the system's built-in user and cannot be changed!</translation>
    </message>
</context>
<context>
    <name>TfrmOperMan</name>
    <message>
        <source>操作员权限管理</source>
        <translation>Operators and Rights</translation>
    </message>
    <message>
        <source>操作员</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>部门</source>
        <translation>Departments</translation>
    </message>
    <message>
        <source>全部  所有  合同</source>
        <translation>All contracts</translation>
    </message>
    <message>
        <source>只管理自己的合同</source>
        <translation>Own contracts only</translation>
    </message>
    <message>
        <source>管理所列部门合同</source>
        <translation>Contracts of the listed departments</translation>
    </message>
    <message>
        <source>显示禁用操作员</source>
        <translation>Show disabled operators</translation>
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
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>其他描述：</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>此表为空，没有记录需要修改！</source>
        <translation>The list is empty; there is no record to modify!</translation>
    </message>
    <message>
        <source>此用户为系统默认用户，不能修改和编辑！</source>
        <translation>This is the system's built-in user and cannot be changed!</translation>
    </message>
    <message>
        <source>此用户为系统默认用户，不能删除！</source>
        <translation>This is the system's built-in user and cannot be deleted!</translation>
    </message>
    <message>
        <source>真的要删除当前操作员 "%1" 吗？</source>
        <translation>Do you really want to delete the operator "%1"?</translation>
    </message>
</context>
<context>
    <name>XlsxReader</name>
    <message>
        <source>没有第 %1 个工作表</source>
        <translation>There is no sheet number %1</translation>
    </message>
</context>
</TS>