<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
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
        <translation>The spreadsheet has no column for &quot;%1&quot;; this field is not imported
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
        <translation> (contract report, command %1 &quot;%2&quot;)</translation>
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
        <translation>There is no contract report named &quot;%1&quot;. Reports available: %2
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
        <translation>There is no contract with the number &quot;%1&quot;</translation>
    </message>
    <message>
        <source>没有合同链接号为 %1 的合同</source>
        <translation>There is no contract with the link number %1</translation>
    </message>
    <message>
        <source>合同编号“%1”有 %2 份合同（合同链接号 %3），请用 --cltid 指定其中一份</source>
        <translation>The contract number &quot;%1&quot; has %2 contracts (link numbers %3); choose one with --cltid</translation>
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
    <message>
        <source>报表</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>正在输出报表……</source>
        <translation>Writing the report...</translation>
    </message>
    <message>
        <source>无法连接数据库 %1：%2</source>
        <translation>Cannot connect to the database %1: %2</translation>
    </message>
    <message>
        <source>无法读取数据库 %1：%2</source>
        <translation>Cannot read the database %1: %2</translation>
    </message>
    <message>
        <source>数据库 %1 不是空的，不覆盖（请先建立一个空数据库）</source>
        <translation>The database %1 is not empty and is not overwritten (create an empty database first)</translation>
    </message>
    <message>
        <source>合同 %1 份，合同记录 %2 条，用时 %3 秒</source>
        <translation>%1 contracts, %2 contract records, %3 seconds</translation>
    </message>
    <message>
        <source>数据库 %1 不是空的：服务器上的备份只恢复到新建的空数据库；数据库未改变</source>
        <translation>The database %1 is not empty: a server backup is restored only into a new, empty database; the database is unchanged</translation>
    </message>
    <message>
        <source>（%1）</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>压缩完成（VACUUM ANALYZE）: %1</source>
        <translation>Compacted (VACUUM ANALYZE): %1</translation>
    </message>
    <message>
        <source>用法: contract-admin migrate &lt;数据库文件&gt; &lt;服务器连接&gt;
</source>
        <translation>Usage: contract-admin migrate &lt;database file&gt; &lt;server connection&gt;
</translation>
    </message>
    <message>
        <source>%1 不是数据库服务器的连接（如 &quot;host=db1 dbname=contracts&quot;）
</source>
        <translation>%1 is not a database server connection (such as &quot;host=db1 dbname=contracts&quot;)
</translation>
    </message>
    <message>
        <source>数据库文件 %1 不存在</source>
        <translation>The database file %1 does not exist</translation>
    </message>
    <message>
        <source>迁移</source>
        <translation>Migration</translation>
    </message>
    <message>
        <source>正在迁移到服务器……</source>
        <translation>Migrating to the server...</translation>
    </message>
    <message>
        <source>数据表	源行数	服务器行数	源校验和	服务器校验和
</source>
        <translation>Table	Source rows	Server rows	Source checksum	Server checksum
</translation>
    </message>
    <message>
        <source>一致</source>
        <translation>same</translation>
    </message>
    <message>
        <source>不一致</source>
        <translation>DIFFERENT</translation>
    </message>
    <message>
        <source>用时 %1 秒</source>
        <translation>%1 seconds</translation>
    </message>
    <message>
        <source>迁移失败：%1</source>
        <translation>Migration failed: %1</translation>
    </message>
    <message>
        <source>已把 %1 迁移到 %2：%3 个数据表，%4 行，用时 %5 秒</source>
        <translation>Migrated %1 to %2: %3 tables, %4 rows, %5 seconds</translation>
    </message>
    <message>
        <source>migrate &lt;数据库文件&gt; &lt;服务器连接&gt;</source>
        <translation>migrate &lt;database file&gt; &lt;server connection&gt;</translation>
    </message>
    <message>
        <source>把数据库文件的全部数据在一个事务中迁移到服务器上的空数据库，并逐表比较行数和校验和</source>
        <translation>Migrates all data of a database file into an empty database on a server in one transaction, and compares the rows and checksum of every table</translation>
    </message>
    <message>
        <source>
&lt;文件夹&gt; 也可以是 PostgreSQL 服务器的连接（如 &quot;host=db1 dbname=contracts&quot;）：init、demo 和 restore 需要一个空数据库；密码取自 PGPASSWORD 或 ~/.pgpass。
</source>
        <translation>
&lt;folder&gt; may also be a PostgreSQL server connection (such as &quot;host=db1 dbname=contracts&quot;): init, demo and restore need an empty database; the password comes from PGPASSWORD or ~/.pgpass.
</translation>
    </message>
</context>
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
    <name>Backup</name>
    <message>
        <source>没有指定备份文件</source>
        <translation>No backup file was given</translation>
    </message>
    <message>
        <source>文件已存在：%1</source>
        <translation>The file already exists: %1</translation>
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
    <message>
        <source>无法保存恢复前的数据库（%1）</source>
        <translation>Cannot keep the database before the restore (%1)</translation>
    </message>
    <message>
        <source>数据库正在被其他程序使用</source>
        <translation>The database is in use by another program</translation>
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
    <name>CheckedDate</name>
    <message>
        <source>“%1”不是有效的日期，请重新输入！</source>
        <translation>&quot;%1&quot; is not a valid date. Please enter it again.</translation>
    </message>
</context>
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
    <name>CompactDatabase</name>
    <message>
        <source>数据库文件已损坏（完整性检查发现 %1 处问题）
%2</source>
        <translation>The database file is damaged (the integrity check found %1 problems)
%2</translation>
    </message>
    <message>
        <source>数据库未连接</source>
        <translation>The database is not connected</translation>
    </message>
    <message>
        <source>事务进行中，不能压缩</source>
        <translation>A transaction is in progress; the database cannot be compacted</translation>
    </message>
    <message>
        <source>数据库是只读打开的，不能压缩</source>
        <translation>The database is open read-only and cannot be compacted</translation>
    </message>
    <message>
        <source>压缩没有完成：%1
%2</source>
        <translation>The compaction did not finish: %1
%2</translation>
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
        <translation>Compaction cancelled; the database is unchanged.</translation>
    </message>
    <message>
        <source>压缩数据库失败！</source>
        <translation>The database could not be compacted!</translation>
    </message>
    <message>
        <source>不能压缩数据库：%1</source>
        <translation>The database cannot be compacted: %1</translation>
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
    <message>
        <source>该合同已被其他工作站修改，未删除！</source>
        <translation>This contract was changed by another workstation; it was not deleted!</translation>
    </message>
    <message>
        <source>已修改 %1 个合同；%2 个合同已被其他工作站修改，未作更改；%3 个合同已不存在。</source>
        <translation>%1 contracts changed; %2 contracts were changed by another workstation and were left as they are; %3 contracts no longer exist.</translation>
    </message>
    <message>
        <source>无法写入设置文件 %1，所选数据库没有保存。</source>
        <translation>The settings file %1 cannot be written; the chosen database was not saved.</translation>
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
    <message>
        <source>数据库服务器上不能建立文件</source>
        <translation>A file cannot be created on a database server</translation>
    </message>
    <message>
        <source>无法连接数据库服务器</source>
        <translation>Cannot connect to the database server</translation>
    </message>
    <message>
        <source>数据库服务器的密码不对</source>
        <translation>The password for the database server is wrong</translation>
    </message>
    <message>
        <source>数据库服务器需要密码</source>
        <translation>The database server needs a password</translation>
    </message>
    <message>
        <source>没有操作数据库的权限</source>
        <translation>No permission for this database operation</translation>
    </message>
    <message>
        <source>数据库缺少数据表或字段</source>
        <translation>The database lacks a table or column</translation>
    </message>
</context>
<context>
    <name>DatabaseChoiceDialog</name>
    <message>
        <source>数据库文件</source>
        <translation>Database file</translation>
    </message>
    <message>
        <source>PostgreSQL 数据库服务器</source>
        <translation>PostgreSQL database server</translation>
    </message>
    <message>
        <source>浏览...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>程序打开所选文件所在文件夹中的 Contract.db。</source>
        <translation>The program opens Contract.db in the folder of the chosen file.</translation>
    </message>
    <message>
        <source>测试连接</source>
        <translation>Test connection</translation>
    </message>
    <message>
        <source>连接:</source>
        <translation>Connection:</translation>
    </message>
    <message>
        <source>连接字符串（如 host=db1 dbname=contracts user=li），或 pg_service.conf 中的服务名。</source>
        <translation>A connection string (such as host=db1 dbname=contracts user=li), or the name of a service in pg_service.conf.</translation>
    </message>
    <message>
        <source>密码:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>只用于本次运行，不会保存；不填时使用 ~/.pgpass，需要时再询问。</source>
        <translation>For this run only, never saved. When empty, ~/.pgpass is used, and the program asks when it needs one.</translation>
    </message>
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
    <name>DatabaseLocation</name>
    <message>
        <source>连接设置无法识别</source>
        <translation>The connection settings cannot be read</translation>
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
    <name>DesktopOpener</name>
    <message>
        <source>没有可以打开 %1 的程序。</source>
        <translation>No program can open %1.</translation>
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
    <name>ExclusiveUse</name>
    <message>
        <source>数据库未连接</source>
        <translation>The database is not connected</translation>
    </message>
    <message>
        <source>无法查看数据库的其他连接（%1）</source>
        <translation>Cannot see the other connections to the database (%1)</translation>
    </message>
    <message>
        <source>其他工作站正在使用此数据库（另有 %1 个连接），请先让其他工作站退出程序</source>
        <translation>Other workstations are using this database (%1 more connections); have them leave the program first</translation>
    </message>
    <message>
        <source>其他工作站或程序正在使用此数据库文件，请先让其他工作站退出程序</source>
        <translation>Other workstations or programs are using this database file; have them leave the program first</translation>
    </message>
    <message>
        <source>无法独占数据库（%1）</source>
        <translation>Cannot have the database to itself (%1)</translation>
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
    <message>
        <source>文件位置</source>
        <translation>File Location</translation>
    </message>
    <message>
        <source>合同归档</source>
        <translation>Archived</translation>
    </message>
    <message>
        <source>归档文件存放位置</source>
        <translation>Archive Location</translation>
    </message>
    <message>
        <source>甲方负责人</source>
        <translation>Party A Contact</translation>
    </message>
    <message>
        <source>乙方负责人</source>
        <translation>Party B Contact</translation>
    </message>
    <message>
        <source>收付标志</source>
        <translation>Receive/Pay</translation>
    </message>
    <message>
        <source>联系人</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>固定电话</source>
        <translation>Telephone</translation>
    </message>
    <message>
        <source>单位地址</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>邮编</source>
        <translation>Postcode</translation>
    </message>
    <message>
        <source>传真</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>手机</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <source>停用</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>银行帐号</source>
        <translation>Bank Account</translation>
    </message>
    <message>
        <source>纳税号</source>
        <translation>Tax Number</translation>
    </message>
    <message>
        <source>公司法人</source>
        <translation>Legal Representative</translation>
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
    <name>HelpBrowser</name>
    <message>
        <source>后退</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>前进</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>目录</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>帮助 - %1</source>
        <translation>Help - %1</translation>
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
        <translation>&quot;Field&quot; is the name of the field as this program shows it; &quot;Excel Column&quot; is the name in the first row of the Excel sheet. Choose from the Excel Column list the column that matches each field; if a field has no matching column, leave its column empty.</translation>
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
        <translation>Reading the sheet &quot;%1&quot;...</translation>
    </message>
    <message>
        <source>无法读取工作表“%1”！</source>
        <translation>Cannot read the sheet &quot;%1&quot;!</translation>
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
    <name>LanguageChoice</name>
    <message>
        <source>无法重新启动程序，请手动重新启动。</source>
        <translation>The program could not be restarted; please start it again yourself.</translation>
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
    <message>
        <source>已取消</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>该记录已被其他工作站修改，未删除！</source>
        <translation>This record was changed by another workstation; it was not deleted!</translation>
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
    <message>
        <source>字段</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>我的值</source>
        <translation>My value</translation>
    </message>
    <message>
        <source>数据库中的值</source>
        <translation>In the database</translation>
    </message>
    <message>
        <source>可以把本窗口中的内容另存为一条新记录。</source>
        <translation>What this window holds can be saved as a new record.</translation>
    </message>
    <message>
        <source>继续编辑</source>
        <translation>Keep editing</translation>
    </message>
    <message>
        <source>用我的覆盖</source>
        <translation>Overwrite with mine</translation>
    </message>
    <message>
        <source>另存为新记录</source>
        <translation>Save as new</translation>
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
        <translation>The file &quot;%1&quot; could not be written: %2</translation>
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
        <translation>A tag is not closed (missing &quot;}}&quot;)</translation>
    </message>
    <message>
        <source>区段“%1”没有结束标记“{{/%1}}”</source>
        <translation>The section &quot;%1&quot; has no closing tag &quot;{{/%1}}&quot;</translation>
    </message>
    <message>
        <source>结束标记“{{/%1}}”没有对应的开始标记</source>
        <translation>The closing tag &quot;{{/%1}}&quot; has no matching opening tag</translation>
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
        <translation>Partial templates are not supported (&quot;%1&quot;)</translation>
    </message>
    <message>
        <source>没有名为“%1”的数据集、字段或变量</source>
        <translation>There is no dataset, field or variable named &quot;%1&quot;</translation>
    </message>
    <message>
        <source>没有名为“%1”的字段或变量</source>
        <translation>There is no field or variable named &quot;%1&quot;</translation>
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
        <translation>The report name &quot;%1&quot; is not valid</translation>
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
    <name>RowVersion</name>
    <message>
        <source>该记录已被其他工作站修改</source>
        <translation>This record was changed by another workstation</translation>
    </message>
    <message>
        <source>该记录已被其他工作站删除</source>
        <translation>This record was deleted by another workstation</translation>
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
    <message>
        <source>图片名称</source>
        <translation>Picture name</translation>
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
    <name>ServerMigration</name>
    <message>
        <source>没有数据表 %1</source>
        <translation>There is no table %1</translation>
    </message>
    <message>
        <source>目标不是数据库服务器</source>
        <translation>The target is not a database server</translation>
    </message>
    <message>
        <source>无法读取源数据库（%1）</source>
        <translation>Cannot read the source database (%1)</translation>
    </message>
    <message>
        <source>源数据库的版本（%1）较旧，请先用本程序打开它一次，升级后再迁移</source>
        <translation>The source database's version (%1) is older; open it once with this program to upgrade it, then migrate it</translation>
    </message>
    <message>
        <source>源文件不是合同管理数据库（没有数据表）</source>
        <translation>The source file is not a contract management database (it has no tables)</translation>
    </message>
    <message>
        <source>源数据库不完整：%1</source>
        <translation>The source database is incomplete: %1</translation>
    </message>
    <message>
        <source>无法读取目标数据库（%1）</source>
        <translation>Cannot read the target database (%1)</translation>
    </message>
    <message>
        <source>目标数据库不是空的，只能迁移到新建的空数据库</source>
        <translation>The target database is not empty; migrate only into a new, empty database</translation>
    </message>
    <message>
        <source>无法开始事务（%1）</source>
        <translation>Cannot begin a transaction (%1)</translation>
    </message>
    <message>
        <source>无法在服务器上建立数据表（%1）</source>
        <translation>Cannot create the tables on the server (%1)</translation>
    </message>
    <message>
        <source>无法写入数据表 %1（%2）</source>
        <translation>Cannot write the table %1 (%2)</translation>
    </message>
    <message>
        <source>无法读取数据表 %1（%2）</source>
        <translation>Cannot read the table %1 (%2)</translation>
    </message>
    <message>
        <source>第 %1 行</source>
        <translation>row %1</translation>
    </message>
    <message>
        <source>第 %1 行（%2 = %3）</source>
        <translation>row %1 (%2 = %3)</translation>
    </message>
    <message>
        <source>数据表 %1 %2 字段 %3 的日期“%4”无法识别，未迁移任何数据</source>
        <translation>Table %1, %2, column %3: the date &quot;%4&quot; cannot be read; nothing was migrated</translation>
    </message>
    <message>
        <source>数据表 %1 %2 字段 %3 的值“%4”不是数字，未迁移任何数据</source>
        <translation>Table %1, %2, column %3: the value &quot;%4&quot; is not a number; nothing was migrated</translation>
    </message>
    <message>
        <source>无法设置数据表 %1 的编号（%2）</source>
        <translation>Cannot set the numbering of the table %1 (%2)</translation>
    </message>
    <message>
        <source>无法读取服务器上的数据表 %1（%2）</source>
        <translation>Cannot read the table %1 on the server (%2)</translation>
    </message>
    <message>
        <source>服务器上的数据与源数据库不一致，未迁移任何数据</source>
        <translation>The data on the server differs from the source database; nothing was migrated</translation>
    </message>
    <message>
        <source>无法提交（%1）</source>
        <translation>Cannot commit (%1)</translation>
    </message>
</context>
<context>
    <name>ServerTools</name>
    <message>
        <source>没有连接到数据库服务器</source>
        <translation>Not connected to a database server</translation>
    </message>
    <message>
        <source>无法读取连接设置</source>
        <translation>Cannot read the connection settings</translation>
    </message>
    <message>
        <source>%1 没有成功结束（%2）</source>
        <translation>%1 did not finish successfully (%2)</translation>
    </message>
    <message>
        <source>找不到 PostgreSQL 客户端程序 %1，请安装 postgresql-client</source>
        <translation>The PostgreSQL client program %1 cannot be found; install postgresql-client</translation>
    </message>
    <message>
        <source>备份文件 %1 不存在或不能读取</source>
        <translation>The backup file %1 does not exist or cannot be read</translation>
    </message>
    <message>
        <source>所选文件是数据库文件的备份，不是数据库服务器的备份（可用 contract-admin migrate 把它迁移到服务器上）</source>
        <translation>The chosen file is a backup of a database file, not of a database server (contract-admin migrate moves it onto a server)</translation>
    </message>
    <message>
        <source>所选文件不是数据库服务器的备份文件</source>
        <translation>The chosen file is not a backup file of a database server</translation>
    </message>
    <message>
        <source>所选文件不是合同管理数据库的备份</source>
        <translation>The chosen file is not a backup of a contract management database</translation>
    </message>
    <message>
        <source>无法读取备份文件</source>
        <translation>Cannot read the backup file</translation>
    </message>
    <message>
        <source>所选备份中的数据库没有版本标记</source>
        <translation>The database in the chosen backup has no version stamp</translation>
    </message>
    <message>
        <source>所选备份由较新版本的程序写出（数据库版本 %1，本程序为 %2），请先升级程序</source>
        <translation>The chosen backup was written by a newer program (database version %1, this program %2); upgrade the program first</translation>
    </message>
    <message>
        <source>所选文件不是完整的合同管理数据库备份：缺少数据表 %1</source>
        <translation>The chosen file is not a complete contract management database backup: the table %1 is missing</translation>
    </message>
    <message>
        <source>恢复不能在事务中进行</source>
        <translation>A restore cannot run inside a transaction</translation>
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
        <translation>The field &quot;%1&quot; of the import settings cannot be imported into %2</translation>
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
        <translation>The spreadsheet has no sheet &quot;%1&quot; (it has: %2)</translation>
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
        <translation>The first row of the sheet names no column of the import (such as &quot;%1&quot;); nothing was imported</translation>
    </message>
    <message>
        <source>”、“</source>
        <translation>&quot;, &quot;</translation>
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
    <message>
        <source>部门名称</source>
        <translation>Department</translation>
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
    <message>
        <source>类别名称</source>
        <translation>Category name</translation>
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
    <message>
        <source>数据备份</source>
        <translation>Data Backup</translation>
    </message>
    <message>
        <source>正在备份数据……</source>
        <translation>Backing up the data...</translation>
    </message>
    <message>
        <source>连接数据库服务器</source>
        <translation>Connect to Database Server</translation>
    </message>
    <message>
        <source>数据库服务器 %1 的密码：</source>
        <translation>Password for the database server %1:</translation>
    </message>
    <message>
        <source>无法连接数据库服务器 %1：%2</source>
        <translation>Cannot connect to the database server %1: %2</translation>
    </message>
    <message>
        <source>连接成功：%1 是本系统的数据库。</source>
        <translation>Connected: %1 is a database of this system.</translation>
    </message>
    <message>
        <source>连接成功：%1 是本系统较早版本的数据库，打开时会自动升级。</source>
        <translation>Connected: %1 is a database of an earlier version of this system; it will be upgraded when opened.</translation>
    </message>
    <message>
        <source>可以连接 %1，但其中还没有数据表。请先在服务器上用 contract-admin init 建立合同管理数据库。</source>
        <translation>%1 can be reached, but it holds no tables yet. First create the contracts database on the server with contract-admin init.</translation>
    </message>
    <message>
        <source>可以连接 %1，但它不能使用：
%2</source>
        <translation>%1 can be reached, but it cannot be used:
%2</translation>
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
        <source>备份文件 &quot;%1&quot; 已经存在，
真的要复盖当前备份吗？</source>
        <translation>The backup file &quot;%1&quot; already exists.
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
        <source>真的要删除文件名为 &quot;%1&quot; 的文件资料吗？</source>
        <translation>Do you really want to delete the file record &quot;%1&quot;?</translation>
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
        <source>真的要退 &quot;%1&quot; 操作界面吗？</source>
        <translation>Do you really want to leave &quot;%1&quot;?</translation>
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
        <source>真的要删除当前货品资料 &quot;%1&quot; 的记录？</source>
        <translation>Do you really want to delete the goods record &quot;%1&quot;?</translation>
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
        <translation>This is the system&apos;s built-in user and cannot be changed!</translation>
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
        <translation>This is the system&apos;s built-in user and cannot be changed!</translation>
    </message>
    <message>
        <source>此用户为系统默认用户，不能删除！</source>
        <translation>This is the system&apos;s built-in user and cannot be deleted!</translation>
    </message>
    <message>
        <source>真的要删除当前操作员 &quot;%1&quot; 吗？</source>
        <translation>Do you really want to delete the operator &quot;%1&quot;?</translation>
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
    <message>
        <source>该记录已被其他工作站删除</source>
        <translation>This record was deleted by another workstation</translation>
    </message>
    <message>
        <source>该记录已被其他工作站修改</source>
        <translation>This record was changed by another workstation</translation>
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
<context>
    <name>XlsxReader</name>
    <message>
        <source>没有第 %1 个工作表</source>
        <translation>There is no sheet number %1</translation>
    </message>
</context>
</TS>
