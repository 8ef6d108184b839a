/*
 * Holds the built-in grid layouts and spreadsheet import targets as constant arrays, and turns
 * stored captions back into display text. kGridColumns lists, layout by layout, each grid column
 * with its caption, width, alignment and footer, built through small constexpr helpers;
 * kImportFields pairs import tables and fields with captions. seedGridColumns() and
 * seedImportFields() give both arrays to SeedData, which writes them to cfg_grid and cfg_import
 * with captions in their source text. displayCaption() later translates a stored caption only when
 * it is one of the texts in these two arrays.
 */
#include "data/SeedLayouts.h"

#include <QCoreApplication>
#include <QSet>

namespace {

// Column builders. Every built-in column is read-only and visible unless made
// otherwise; money and quantity columns are right-aligned.

constexpr SeedGridColumn text(const char* layout, const char* field, const char* caption, int width)
{
    // After the width come the two flags, both true, then display format, footer text, footer type
    // and alignment. Every builder here leaves the display format empty; a plain column has no
    // footer (type 0) and alignment 0.
    return {layout, field, caption, width, true, true, "", "", 0, 0};
}

constexpr SeedGridColumn centred(const char* layout, const char* field, const char* caption,
                                 int width)
{
    // Alignment 1 is the centred code; only the F_GDflag columns of clientmain and dlgcontractxz
    // use it.
    return {layout, field, caption, width, true, true, "", "", 0, 1};
}

constexpr SeedGridColumn number(const char* layout, const char* field, const char* caption,
                                int width)
{
    // Alignment 2 is the right alignment the note above gives money and quantity columns; no
    // footer.
    return {layout, field, caption, width, true, true, "", "", 0, 2};
}

// A number column whose footer shows the column's sum.
constexpr SeedGridColumn summed(const char* layout, const char* field, const char* caption,
                                int width)
{
    // Footer type 2 asks for the column's sum; the alignment stays 2 as in number().
    return {layout, field, caption, width, true, true, "", "", 2, 2};
}

// A text column whose footer shows a fixed label such as "合计".
constexpr SeedGridColumn labelled(const char* layout, const char* field, const char* caption,
                                  int width, const char* footer)
{
    // Footer type 1 shows the footer text as given, with text alignment 0. In every layout below
    // that has a labelled column, it is the first column.
    return {layout, field, caption, width, true, true, "", footer, 1, 0};
}

// Changes only the read-only flag, so it wraps any builder: editable(summed(...)) keeps the sum
// footer and right alignment. Being constexpr, it can sit inside the array's initialiser.
constexpr SeedGridColumn editable(SeedGridColumn column)
{
    column.readOnly = false;
    // Returned by value, so the column passed in, often a temporary from another builder, stays as
    // it was.
    return column;
}

// Rows of one layout must stay together and in display order, because SeedData numbers F_Order by
// counting consecutive rows with the same layout name and restarts at 0 when the name changes.
// Layout, field and caption go to cfg_grid, whose F_name is 50 wide and F_FieldName and F_Caption
// 100. Field names keep the spelling given, which differs between layouts (F_totalPrice,
// F_totalprice); c_date, f_num and g_type are columns of no Schema table. QT_TRANSLATE_NOOP only
// marks each caption for the GridCaption context and leaves the literal itself as the stored
// value.
const SeedGridColumn kGridColumns[] = {
    // Contract list of the main window
    labelled("clientmain", "F_code", QT_TRANSLATE_NOOP("GridCaption", "合同编号"), 100,
             QT_TRANSLATE_NOOP("GridCaption", "合计")),
    text("clientmain", "F_name", QT_TRANSLATE_NOOP("GridCaption", "合同名称"), 180),
    text("clientmain", "F_type", QT_TRANSLATE_NOOP("GridCaption", "合同类型"), 120),
    text("clientmain", "F_empname", QT_TRANSLATE_NOOP("GridCaption", "业务员"), 70),
    text("clientmain", "F_date", QT_TRANSLATE_NOOP("GridCaption", "签订日期"), 90),
    summed("clientmain", "F_totalPrice", QT_TRANSLATE_NOOP("GridCaption", "合同金额"), 100),
    text("clientmain", "F_priceunit", QT_TRANSLATE_NOOP("GridCaption", "币种"), 50),
    text("clientmain", "F_dept", QT_TRANSLATE_NOOP("GridCaption", "部门"), 90),
    text("clientmain", "F_beginDate", QT_TRANSLATE_NOOP("GridCaption", "合同开始日期"), 90),
    text("clientmain", "F_endDate", QT_TRANSLATE_NOOP("GridCaption", "合同截止日期"), 90),
    text("clientmain", "F_status", QT_TRANSLATE_NOOP("GridCaption", "合同状态"), 80),
    text("clientmain", "F_memo1", QT_TRANSLATE_NOOP("GridCaption", "合同主要内容"), 200),
    text("clientmain", "F_memo2", QT_TRANSLATE_NOOP("GridCaption", "合同异常描述"), 200),
    text("clientmain", "F_client1", QT_TRANSLATE_NOOP("GridCaption", "甲方单位"), 180),
    text("clientmain", "F_FZR1", QT_TRANSLATE_NOOP("GridCaption", "负责人"), 70),
    text("clientmain", "F_client2", QT_TRANSLATE_NOOP("GridCaption", "乙方单位"), 180),
    text("clientmain", "F_FZR2", QT_TRANSLATE_NOOP("GridCaption", "负责人"), 70),
    centred("clientmain", "F_GDflag", QT_TRANSLATE_NOOP("GridCaption", "归档"), 40),
    text("clientmain", "F_ZF1", QT_TRANSLATE_NOOP("GridCaption", "字符项一"), 100),
    text("clientmain", "F_ZF2", QT_TRANSLATE_NOOP("GridCaption", "字符项二"), 100),
    text("clientmain", "F_ZF3", QT_TRANSLATE_NOOP("GridCaption", "字符项三"), 100),
    text("clientmain", "F_ZF4", QT_TRANSLATE_NOOP("GridCaption", "字符项四"), 100),
    text("clientmain", "F_ZF5", QT_TRANSLATE_NOOP("GridCaption", "字符项五"), 100),
    number("clientmain", "F_SZ1", QT_TRANSLATE_NOOP("GridCaption", "数值项一"), 80),
    number("clientmain", "F_SZ2", QT_TRANSLATE_NOOP("GridCaption", "数值项二"), 80),
    number("clientmain", "F_SZ3", QT_TRANSLATE_NOOP("GridCaption", "数值项三"), 80),
    text("clientmain", "F_RQ1", QT_TRANSLATE_NOOP("GridCaption", "日期项一"), 90),
    text("clientmain", "F_RQ2", QT_TRANSLATE_NOOP("GridCaption", "日期项二"), 90),
    text("clientmain", "F_RQ3", QT_TRANSLATE_NOOP("GridCaption", "日期项三"), 90),

    // Receipts and payments page of the main window
    labelled("detail2", "F_date", QT_TRANSLATE_NOOP("GridCaption", "发生日期"), 90,
             QT_TRANSLATE_NOOP("GridCaption", "合计")),
    text("detail2", "F_OldCode", QT_TRANSLATE_NOOP("GridCaption", "票据号码"), 100),
    summed("detail2", "F_YSprice", QT_TRANSLATE_NOOP("GridCaption", "应收金额"), 100),
    text("detail2", "F_YSdate", QT_TRANSLATE_NOOP("GridCaption", "应收日期"), 90),
    summed("detail2", "F_SKprice", QT_TRANSLATE_NOOP("GridCaption", "收款金额"), 100),
    text("detail2", "F_SKdate", QT_TRANSLATE_NOOP("GridCaption", "收款日期"), 90),
    summed("detail2", "F_KPprice", QT_TRANSLATE_NOOP("GridCaption", "开票金额"), 100),

    // Execution page of the main window
    text("detail3", "F_ZXdate", QT_TRANSLATE_NOOP("GridCaption", "执行时间"), 90),
    text("detail3", "F_ZXmem", QT_TRANSLATE_NOOP("GridCaption", "执行情况"), 200),
    text("detail3", "F_GZL", QT_TRANSLATE_NOOP("GridCaption", "执行工作量"), 120),
    text("detail3", "F_JD", QT_TRANSLATE_NOOP("GridCaption", "执行进度"), 100),
    text("detail3", "F_empName", QT_TRANSLATE_NOOP("GridCaption", "业务员"), 70),
    text("detail3", "F_editDate", QT_TRANSLATE_NOOP("GridCaption", "编辑日期"), 130),
    text("detail3", "F_Memo1", QT_TRANSLATE_NOOP("GridCaption", "备注"), 200),

    // Reminders page of the main window
    text("detail4", "F_awokeDate", QT_TRANSLATE_NOOP("GridCaption", "提醒日期"), 90),
    text("detail4", "F_awokeTime", QT_TRANSLATE_NOOP("GridCaption", "提醒时间"), 80),
    text("detail4", "F_caption", QT_TRANSLATE_NOOP("GridCaption", "事务主题"), 160),
    text("detail4", "F_memo1", QT_TRANSLATE_NOOP("GridCaption", "详细描述"), 200),
    text("detail4", "F_editDate", QT_TRANSLATE_NOOP("GridCaption", "编辑日期"), 130),
    text("detail4", "F_operName", QT_TRANSLATE_NOOP("GridCaption", "录入人员"), 70),

    // Changes page of the main window
    text("detail5", "F_HTcode", QT_TRANSLATE_NOOP("GridCaption", "合同编号"), 100),
    text("detail5", "F_HTname", QT_TRANSLATE_NOOP("GridCaption", "合同名称"), 180),
    text("detail5", "F_BGitem", QT_TRANSLATE_NOOP("GridCaption", "变更项目"), 100),
    text("detail5", "F_BGreason", QT_TRANSLATE_NOOP("GridCaption", "变更理由"), 200),
    text("detail5", "F_BGbegin", QT_TRANSLATE_NOOP("GridCaption", "变 更 前"), 120),
    text("detail5", "F_BGend", QT_TRANSLATE_NOOP("GridCaption", "变 更 后"), 120),
    text("detail5", "F_STemp", QT_TRANSLATE_NOOP("GridCaption", "申请人"), 70),
    text("detail5", "F_STdate", QT_TRANSLATE_NOOP("GridCaption", "申请日期"), 90),
    text("detail5", "F_PZemp", QT_TRANSLATE_NOOP("GridCaption", "批准人"), 70),
    text("detail5", "F_PZdate", QT_TRANSLATE_NOOP("GridCaption", "批准日期"), 90),
    text("detail5", "F_operName", QT_TRANSLATE_NOOP("GridCaption", "操作员"), 70),
    text("detail5", "F_editDate", QT_TRANSLATE_NOOP("GridCaption", "制单日期"), 90),
    text("detail5", "F_memo1", QT_TRANSLATE_NOOP("GridCaption", "备注"), 200),

    // Attachments page of the main window
    text("detail6", "F_fileName", QT_TRANSLATE_NOOP("GridCaption", "文件名"), 160),
    text("detail6", "F_filePos", QT_TRANSLATE_NOOP("GridCaption", "所在位置"), 200),
    text("detail6", "F_fileExt", QT_TRANSLATE_NOOP("GridCaption", "文件类型"), 70),
    text("detail6", "F_memo1", QT_TRANSLATE_NOOP("GridCaption", "主要内容"), 200),

    // Goods lines page of the main window
    labelled("detail7", "F_GDcode", QT_TRANSLATE_NOOP("GridCaption", "货品编号"), 100,
             QT_TRANSLATE_NOOP("GridCaption", "合计")),
    text("detail7", "F_GDname", QT_TRANSLATE_NOOP("GridCaption", "货品名称"), 160),
    text("detail7", "F_type", QT_TRANSLATE_NOOP("GridCaption", "类型"), 100),
    text("detail7", "F_spec", QT_TRANSLATE_NOOP("GridCaption", "规格"), 100),
    text("detail7", "F_unit", QT_TRANSLATE_NOOP("GridCaption", "单位"), 50),
    summed("detail7", "F_amount", QT_TRANSLATE_NOOP("GridCaption", "数量"), 80),
    number("detail7", "F_price", QT_TRANSLATE_NOOP("GridCaption", "单价"), 90),
    summed("detail7", "F_totalprice", QT_TRANSLATE_NOOP("GridCaption", "金额"), 100),
    text("detail7", "F_memo1", QT_TRANSLATE_NOOP("GridCaption", "备注"), 200),

    // Shipments page of the main window
    text("detail8", "F_FHemp", QT_TRANSLATE_NOOP("GridCaption", "发货人"), 70),
    text("detail8", "F_FHdate", QT_TRANSLATE_NOOP("GridCaption", "实际发货时间"), 90),
    text("detail8", "F_SHdate", QT_TRANSLATE_NOOP("GridCaption", "收货时间"), 90),
    text("detail8", "F_SHemp", QT_TRANSLATE_NOOP("GridCaption", "收货人"), 70),
    text("detail8", "F_SHaddress", QT_TRANSLATE_NOOP("GridCaption", "收货地址"), 200),
    text("detail8", "F_SHphone", QT_TRANSLATE_NOOP("GridCaption", "收货人座机"), 100),
    text("detail8", "F_SHhandPhone", QT_TRANSLATE_NOOP("GridCaption", "收货人手机"), 100),
    text("detail8", "F_FHfilePath", QT_TRANSLATE_NOOP("GridCaption", "收货相关文件"), 200),
    text("detail8", "F_memo1", QT_TRANSLATE_NOOP("GridCaption", "备注"), 200),

    // Shipment goods lines beside the shipments page of the main window
    text("detail81", "F_GDcode", QT_TRANSLATE_NOOP("GridCaption", "编号"), 100),
    text("detail81", "F_GDname", QT_TRANSLATE_NOOP("GridCaption", "名称"), 160),
    text("detail81", "F_type", QT_TRANSLATE_NOOP("GridCaption", "类型"), 100),
    text("detail81", "F_spec", QT_TRANSLATE_NOOP("GridCaption", "规格"), 100),
    text("detail81", "F_unit", QT_TRANSLATE_NOOP("GridCaption", "单位"), 50),
    summed("detail81", "F_amount", QT_TRANSLATE_NOOP("GridCaption", "数量"), 80),
    number("detail81", "F_price", QT_TRANSLATE_NOOP("GridCaption", "单价"), 90),
    summed("detail81", "F_totalprice", QT_TRANSLATE_NOOP("GridCaption", "金额"), 100),
    text("detail81", "F_memo1", QT_TRANSLATE_NOOP("GridCaption", "备注"), 200),

    // Reminder board: receivables due
    text("awokegl1", "F_code", QT_TRANSLATE_NOOP("GridCaption", "合同编号"), 100),
    text("awokegl1", "F_Name", QT_TRANSLATE_NOOP("GridCaption", "合同名称"), 180),
    text("awokegl1", "F_client1", QT_TRANSLATE_NOOP("GridCaption", "甲方单位"), 180),
    text("awokegl1", "F_FZR1", QT_TRANSLATE_NOOP("GridCaption", "负责人"), 70),
    text("awokegl1", "F_OLDcode", QT_TRANSLATE_NOOP("GridCaption", "原始单号"), 100),
    number("awokegl1", "F_YSprice", QT_TRANSLATE_NOOP("GridCaption", "应收金额"), 100),
    text("awokegl1", "F_YSdate", QT_TRANSLATE_NOOP("GridCaption", "应收日期"), 90),
    number("awokegl1", "F_KPprice", QT_TRANSLATE_NOOP("GridCaption", "开票金额"), 100),
    text("awokegl1", "F_memo1", QT_TRANSLATE_NOOP("GridCaption", "备注"), 200),
    number("awokegl1", "f_num", QT_TRANSLATE_NOOP("GridCaption", "天数"), 50),

    // Reminder board: payables due
    text("awokegl2", "F_code", QT_TRANSLATE_NOOP("GridCaption", "合同编号"), 100),
    text("awokegl2", "F_Name", QT_TRANSLATE_NOOP("GridCaption", "合同名称"), 180),
    text("awokegl2", "F_client2", QT_TRANSLATE_NOOP("GridCaption", "乙方单位"), 180),
    text("awokegl2", "F_FZR2", QT_TRANSLATE_NOOP("GridCaption", "负责人"), 70),
    text("awokegl2", "F_OLDcode", QT_TRANSLATE_NOOP("GridCaption", "原始单号"), 100),
    number("awokegl2", "F_YSprice", QT_TRANSLATE_NOOP("GridCaption", "应付金额"), 100),
    text("awokegl2", "F_YSdate", QT_TRANSLATE_NOOP("GridCaption", "应付日期"), 90),
    number("awokegl2", "F_KPprice", QT_TRANSLATE_NOOP("GridCaption", "开票金额"), 100),
    text("awokegl2", "F_memo1", QT_TRANSLATE_NOOP("GridCaption", "备注"), 200),
    number("awokegl2", "f_num", QT_TRANSLATE_NOOP("GridCaption", "天数"), 50),

    // Reminder board: customer contracts reaching their end date
    text("awokegl3", "F_code", QT_TRANSLATE_NOOP("GridCaption", "合同编号"), 100),
    text("awokegl3", "F_Name", QT_TRANSLATE_NOOP("GridCaption", "合同名称"), 180),
    text("awokegl3", "F_type", QT_TRANSLATE_NOOP("GridCaption", "合同类型"), 120),
    text("awokegl3", "F_empName", QT_TRANSLATE_NOOP("GridCaption", "经手人"), 70),
    text("awokegl3", "F_date", QT_TRANSLATE_NOOP("GridCaption", "签订日期"), 90),
    number("awokegl3", "F_totalprice", QT_TRANSLATE_NOOP("GridCaption", "合同金额"), 100),
    text("awokegl3", "F_priceUnit", QT_TRANSLATE_NOOP("GridCaption", "币种"), 50),
    text("awokegl3", "F_beginDate", QT_TRANSLATE_NOOP("GridCaption", "合同开始日期"), 90),
    text("awokegl3", "F_endDate", QT_TRANSLATE_NOOP("GridCaption", "合同截止日期"), 90),
    text("awokegl3", "F_dept", QT_TRANSLATE_NOOP("GridCaption", "部门"), 90),
    text("awokegl3", "F_memo1", QT_TRANSLATE_NOOP("GridCaption", "合同主要内容"), 200),
    text("awokegl3", "F_client1", QT_TRANSLATE_NOOP("GridCaption", "甲方单位"), 180),
    text("awokegl3", "F_FZR1", QT_TRANSLATE_NOOP("GridCaption", "负责人"), 70),
    text("awokegl3", "F_status", QT_TRANSLATE_NOOP("GridCaption", "合同状态"), 80),
    number("awokegl3", "f_num", QT_TRANSLATE_NOOP("GridCaption", "天数"), 50),

    // Reminder board: supplier contracts reaching their end date
    text("awokegl4", "F_code", QT_TRANSLATE_NOOP("GridCaption", "合同编号"), 100),
    text("awokegl4", "F_Name", QT_TRANSLATE_NOOP("GridCaption", "合同名称"), 180),
    text("awokegl4", "F_type", QT_TRANSLATE_NOOP("GridCaption", "合同类型"), 120),
    text("awokegl4", "F_empName", QT_TRANSLATE_NOOP("GridCaption", "经手人"), 70),
    text("awokegl4", "F_date", QT_TRANSLATE_NOOP("GridCaption", "签订日期"), 90),
    number("awokegl4", "F_totalprice", QT_TRANSLATE_NOOP("GridCaption", "合同金额"), 100),
    text("awokegl4", "F_priceUnit", QT_TRANSLATE_NOOP("GridCaption", "币种"), 50),
    text("awokegl4", "F_beginDate", QT_TRANSLATE_NOOP("GridCaption", "合同开始日期"), 90),
    text("awokegl4", "F_endDate", QT_TRANSLATE_NOOP("GridCaption", "合同截止日期"), 90),
    text("awokegl4", "F_dept", QT_TRANSLATE_NOOP("GridCaption", "部门"), 90),
    text("awokegl4", "F_memo1", QT_TRANSLATE_NOOP("GridCaption", "合同主要内容"), 200),
    text("awokegl4", "F_client2", QT_TRANSLATE_NOOP("GridCaption", "乙方单位"), 180),
    text("awokegl4", "F_FZR2", QT_TRANSLATE_NOOP("GridCaption", "负责人"), 70),
    text("awokegl4", "F_status", QT_TRANSLATE_NOOP("GridCaption", "合同状态"), 80),
    number("awokegl4", "f_num", QT_TRANSLATE_NOOP("GridCaption", "天数"), 50),

    // Reminder board: reminders of customer contracts
    text("awokegl5", "F_code", QT_TRANSLATE_NOOP("GridCaption", "合同编号"), 100),
    text("awokegl5", "F_name", QT_TRANSLATE_NOOP("GridCaption", "合同名称"), 180),
    text("awokegl5", "F_client1", QT_TRANSLATE_NOOP("GridCaption", "甲方单位"), 180),
    text("awokegl5", "F_FZR1", QT_TRANSLATE_NOOP("GridCaption", "负责人"), 70),
    text("awokegl5", "F_awokeDate", QT_TRANSLATE_NOOP("GridCaption", "提醒日期"), 90),
    text("awokegl5", "F_awokeTime", QT_TRANSLATE_NOOP("GridCaption", "提醒时间"), 80),
    text("awokegl5", "F_caption", QT_TRANSLATE_NOOP("GridCaption", "业务主题"), 160),
    text("awokegl5", "F_memo1", QT_TRANSLATE_NOOP("GridCaption", "备注"), 200),
    number("awokegl5", "f_num", QT_TRANSLATE_NOOP("GridCaption", "天数"), 50),

    // Reminder board: reminders of supplier contracts
    text("awokegl6", "F_code", QT_TRANSLATE_NOOP("GridCaption", "合同编号"), 100),
    text("awokegl6", "F_name", QT_TRANSLATE_NOOP("GridCaption", "合同名称"), 180),
    text("awokegl6", "F_client2", QT_TRANSLATE_NOOP("GridCaption", "乙方单位"), 180),
    text("awokegl6", "F_FZR2", QT_TRANSLATE_NOOP("GridCaption", "负责人"), 70),
    text("awokegl6", "F_awokeDate", QT_TRANSLATE_NOOP("GridCaption", "提醒日期"), 90),
    text("awokegl6", "F_awokeTime", QT_TRANSLATE_NOOP("GridCaption", "提醒时间"), 80),
    text("awokegl6", "F_caption", QT_TRANSLATE_NOOP("GridCaption", "业务主题"), 160),
    text("awokegl6", "F_memo1", QT_TRANSLATE_NOOP("GridCaption", "备注"), 200),
    number("awokegl6", "f_num", QT_TRANSLATE_NOOP("GridCaption", "天数"), 50),

    // Receipts and payments list screen
    labelled("ShouKuanMan", "F_code", QT_TRANSLATE_NOOP("GridCaption", "合同编号"), 100,
             QT_TRANSLATE_NOOP("GridCaption", "合计")),
    text("ShouKuanMan", "F_name", QT_TRANSLATE_NOOP("GridCaption", "合同名称"), 180),
    text("ShouKuanMan", "F_type", QT_TRANSLATE_NOOP("GridCaption", "类型"), 120),
    text("ShouKuanMan", "c_date", QT_TRANSLATE_NOOP("GridCaption", "签订日期"), 90),
    number("ShouKuanMan", "F_totalprice", QT_TRANSLATE_NOOP("GridCaption", "合同金额"), 100),
    text("ShouKuanMan", "F_priceUnit", QT_TRANSLATE_NOOP("GridCaption", "币种"), 50),
    text("ShouKuanMan", "F_beginDate", QT_TRANSLATE_NOOP("GridCaption", "合同开始日期"), 90),
    text("ShouKuanMan", "F_endDate", QT_TRANSLATE_NOOP("GridCaption", "合同截止日期"), 90),
    text("ShouKuanMan", "F_dept", QT_TRANSLATE_NOOP("GridCaption", "所属部门"), 90),
    text("ShouKuanMan", "F_status", QT_TRANSLATE_NOOP("GridCaption", "合同状态"), 80),
    text("ShouKuanMan", "F_empName", QT_TRANSLATE_NOOP("GridCaption", "业务员"), 70),
    text("ShouKuanMan", "F_date", QT_TRANSLATE_NOOP("GridCaption", "日期"), 90),
    text("ShouKuanMan", "F_Oldcode", QT_TRANSLATE_NOOP("GridCaption", "原始单号"), 100),
    summed("ShouKuanMan", "F_YSprice", QT_TRANSLATE_NOOP("GridCaption", "应收(付)金额"), 100),
    text("ShouKuanMan", "F_YSdate", QT_TRANSLATE_NOOP("GridCaption", "应收(付)日期"), 90),
    summed("ShouKuanMan", "F_SKprice", QT_TRANSLATE_NOOP("GridCaption", "实收(付)金额"), 100),
    text("ShouKuanMan", "F_SKdate", QT_TRANSLATE_NOOP("GridCaption", "实收(付)日期"), 90),
    summed("ShouKuanMan", "F_KPprice", QT_TRANSLATE_NOOP("GridCaption", "开票金额"), 100),
    text("ShouKuanMan", "F_memo1", QT_TRANSLATE_NOOP("GridCaption", "备注"), 200),
    text("ShouKuanMan", "F_operName", QT_TRANSLATE_NOOP("GridCaption", "录入人员"), 70),
    text("ShouKuanMan", "F_GCcode", QT_TRANSLATE_NOOP("GridCaption", "项目编号"), 100),
    text("ShouKuanMan", "F_GCname", QT_TRANSLATE_NOOP("GridCaption", "工程项目"), 160),

    // Execution records list screen
    text("HTZXman", "F_code", QT_TRANSLATE_NOOP("GridCaption", "合同编号"), 100),
    text("HTZXman", "F_name", QT_TRANSLATE_NOOP("GridCaption", "合同名称"), 180),
    text("HTZXman", "F_type", QT_TRANSLATE_NOOP("GridCaption", "类型"), 120),
    text("HTZXman", "c_date", QT_TRANSLATE_NOOP("GridCaption", "日期"), 90),
    number("HTZXman", "F_totalprice", QT_TRANSLATE_NOOP("GridCaption", "金额"), 100),
    text("HTZXman", "F_priceUnit", QT_TRANSLATE_NOOP("GridCaption", "币种"), 50),
    text("HTZXman", "F_beginDate", QT_TRANSLATE_NOOP("GridCaption", "合同开始日期"), 90),
    text("HTZXman", "F_endDate", QT_TRANSLATE_NOOP("GridCaption", "合同截止日期"), 90),
    text("HTZXman", "F_dept", QT_TRANSLATE_NOOP("GridCaption", "部门"), 90),
    text("HTZXman", "F_status", QT_TRANSLATE_NOOP("GridCaption", "合同状态"), 80),
    text("HTZXman", "c_empName", QT_TRANSLATE_NOOP("GridCaption", "业务员"), 70),
    text("HTZXman", "F_ZXdate", QT_TRANSLATE_NOOP("GridCaption", "执行日期"), 90),
    text("HTZXman", "F_ZXmem", QT_TRANSLATE_NOOP("GridCaption", "执行情况"), 200),
    text("HTZXman", "F_GZL", QT_TRANSLATE_NOOP("GridCaption", "执行工作量"), 120),
    text("HTZXman", "F_JD", QT_TRANSLATE_NOOP("GridCaption", "执行进度"), 100),
    text("HTZXman", "F_empName", QT_TRANSLATE_NOOP("GridCaption", "经手人"), 70),
    text("HTZXman", "F_editDate", QT_TRANSLATE_NOOP("GridCaption", "录入日期"), 130),
    text("HTZXman", "F_memo1", QT_TRANSLATE_NOOP("GridCaption", "备注"), 200),
    text("HTZXman", "F_GCcode", QT_TRANSLATE_NOOP("GridCaption", "项目编号"), 100),
    text("HTZXman", "F_GCname", QT_TRANSLATE_NOOP("GridCaption", "工程项目"), 160),

    // Change records list screen
    text("contractBGman", "F_code", QT_TRANSLATE_NOOP("GridCaption", "合同编号"), 100),
    text("contractBGman", "F_name", QT_TRANSLATE_NOOP("GridCaption", "合同名称"), 180),
    text("contractBGman", "F_type", QT_TRANSLATE_NOOP("GridCaption", "类型"), 120),
    text("contractBGman", "c_date", QT_TRANSLATE_NOOP("GridCaption", "签订日期"), 90),
    number("contractBGman", "F_totalprice", QT_TRANSLATE_NOOP("GridCaption", "金额"), 100),
    text("contractBGman", "F_priceUnit", QT_TRANSLATE_NOOP("GridCaption", "币种"), 50),
    text("contractBGman", "F_beginDate", QT_TRANSLATE_NOOP("GridCaption", "合同开始日期"), 90),
    text("contractBGman", "F_endDate", QT_TRANSLATE_NOOP("GridCaption", "合同截止日期"), 90),
    text("contractBGman", "F_dept", QT_TRANSLATE_NOOP("GridCaption", "部门"), 90),
    text("contractBGman", "F_status", QT_TRANSLATE_NOOP("GridCaption", "合同状态"), 80),
    text("contractBGman", "F_empName", QT_TRANSLATE_NOOP("GridCaption", "业务员"), 70),
    text("contractBGman", "F_STdate", QT_TRANSLATE_NOOP("GridCaption", "申请日期"), 90),
    text("contractBGman", "F_BGitem", QT_TRANSLATE_NOOP("GridCaption", "变更项目"), 100),
    text("contractBGman", "F_BGbegin", QT_TRANSLATE_NOOP("GridCaption", "变更前"), 120),
    text("contractBGman", "F_BGend", QT_TRANSLATE_NOOP("GridCaption", "变更后"), 120),
    text("contractBGman", "F_BGreason", QT_TRANSLATE_NOOP("GridCaption", "变列理由"), 200),
    text("contractBGman", "F_STemp", QT_TRANSLATE_NOOP("GridCaption", "申请人"), 70),
    text("contractBGman", "F_memo1", QT_TRANSLATE_NOOP("GridCaption", "备注"), 200),
    text("contractBGman", "F_PZemp", QT_TRANSLATE_NOOP("GridCaption", "批准人"), 70),
    text("contractBGman", "F_PZdate", QT_TRANSLATE_NOOP("GridCaption", "批准日期"), 90),
    text("contractBGman", "F_operName", QT_TRANSLATE_NOOP("GridCaption", "录入人员"), 70),
    text("contractBGman", "F_editDate", QT_TRANSLATE_NOOP("GridCaption", "录入日期"), 90),
    text("contractBGman", "F_BGdate", QT_TRANSLATE_NOOP("GridCaption", "变更日期"), 90),
    text("contractBGman", "F_GCcode", QT_TRANSLATE_NOOP("GridCaption", "项目编号"), 100),
    text("contractBGman", "F_GCname", QT_TRANSLATE_NOOP("GridCaption", "工程项目"), 160),

    // Attachments list screen
    text("HTFJman", "F_code", QT_TRANSLATE_NOOP("GridCaption", "合同编号"), 100),
    text("HTFJman", "F_name", QT_TRANSLATE_NOOP("GridCaption", "合同名称"), 180),
    text("HTFJman", "F_type", QT_TRANSLATE_NOOP("GridCaption", "类型"), 120),
    text("HTFJman", "c_date", QT_TRANSLATE_NOOP("GridCaption", "签订"), 90),
    number("HTFJman", "F_totalprice", QT_TRANSLATE_NOOP("GridCaption", "金额"), 100),
    text("HTFJman", "F_priceUnit", QT_TRANSLATE_NOOP("GridCaption", "币种"), 50),
    text("HTFJman", "F_beginDate", QT_TRANSLATE_NOOP("GridCaption", "合同开始日期"), 90),
    text("HTFJman", "F_endDate", QT_TRANSLATE_NOOP("GridCaption", "合同截止日期"), 90),
    text("HTFJman", "F_dept", QT_TRANSLATE_NOOP("GridCaption", "部门"), 90),
    text("HTFJman", "F_status", QT_TRANSLATE_NOOP("GridCaption", "合同状态"), 80),
    text("HTFJman", "c_empName", QT_TRANSLATE_NOOP("GridCaption", "业务员"), 70),
    text("HTFJman", "F_filePos", QT_TRANSLATE_NOOP("GridCaption", "文档位置"), 200),
    text("HTFJman", "F_fileName", QT_TRANSLATE_NOOP("GridCaption", "文件名称"), 160),
    text("HTFJman", "F_fileExt", QT_TRANSLATE_NOOP("GridCaption", "文件类型"), 70),
    text("HTFJman", "F_memo1", QT_TRANSLATE_NOOP("GridCaption", "备注"), 200),
    text("HTFJman", "F_empName", QT_TRANSLATE_NOOP("GridCaption", "经手人员"), 70),
    text("HTFJman", "F_editDate", QT_TRANSLATE_NOOP("GridCaption", "录入日期"), 130),
    text("HTFJman", "F_GCcode", QT_TRANSLATE_NOOP("GridCaption", "项目编号"), 100),
    text("HTFJman", "F_GCname", QT_TRANSLATE_NOOP("GridCaption", "工程项目"), 160),

    // Contract goods lines list screen
    labelled("HTBDman", "F_code", QT_TRANSLATE_NOOP("GridCaption", "合同编号"), 100,
             QT_TRANSLATE_NOOP("GridCaption", "合计")),
    text("HTBDman", "F_name", QT_TRANSLATE_NOOP("GridCaption", "合同名称"), 180),
    text("HTBDman", "c_type", QT_TRANSLATE_NOOP("GridCaption", "类型"), 120),
    text("HTBDman", "c_date", QT_TRANSLATE_NOOP("GridCaption", "签订"), 90),
    number("HTBDman", "c_totalprice", QT_TRANSLATE_NOOP("GridCaption", "金额"), 100),
    text("HTBDman", "F_priceUnit", QT_TRANSLATE_NOOP("GridCaption", "币种"), 50),
    text("HTBDman", "F_beginDate", QT_TRANSLATE_NOOP("GridCaption", "合同开始日期"), 90),
    text("HTBDman", "F_endDate", QT_TRANSLATE_NOOP("GridCaption", "合同截止日期"), 90),
    text("HTBDman", "F_dept", QT_TRANSLATE_NOOP("GridCaption", "部门"), 90),
    text("HTBDman", "F_status", QT_TRANSLATE_NOOP("GridCaption", "合同状态"), 80),
    text("HTBDman", "c_empName", QT_TRANSLATE_NOOP("GridCaption", "业务员"), 70),
    text("HTBDman", "F_GDcode", QT_TRANSLATE_NOOP("GridCaption", "货品编号"), 100),
    text("HTBDman", "F_GDname", QT_TRANSLATE_NOOP("GridCaption", "货品名称"), 160),
    text("HTBDman", "F_spec", QT_TRANSLATE_NOOP("GridCaption", "规格"), 100),
    text("HTBDman", "F_type", QT_TRANSLATE_NOOP("GridCaption", "类型"), 100),
    text("HTBDman", "F_unit", QT_TRANSLATE_NOOP("GridCaption", "单位"), 50),
    number("HTBDman", "F_price", QT_TRANSLATE_NOOP("GridCaption", "单价"), 90),
    summed("HTBDman", "F_amount", QT_TRANSLATE_NOOP("GridCaption", "数量"), 80),
    summed("HTBDman", "F_totalprice", QT_TRANSLATE_NOOP("GridCaption", "金额"), 100),
    text("HTBDman", "F_memo1", QT_TRANSLATE_NOOP("GridCaption", "备注"), 200),
    text("HTBDman", "F_GCcode", QT_TRANSLATE_NOOP("GridCaption", "项目编号"), 100),
    text("HTBDman", "F_GCname", QT_TRANSLATE_NOOP("GridCaption", "工程项目"), 160),

    // Contract selection dialog
    text("dlgcontractxz", "F_code", QT_TRANSLATE_NOOP("GridCaption", "合同编号"), 100),
    text("dlgcontractxz", "F_name", QT_TRANSLATE_NOOP("GridCaption", "合同名称"), 180),
    text("dlgcontractxz", "F_type", QT_TRANSLATE_NOOP("GridCaption", "合同类型"), 120),
    text("dlgcontractxz", "F_empname", QT_TRANSLATE_NOOP("GridCaption", "业务员"), 70),
    text("dlgcontractxz", "F_GCname", QT_TRANSLATE_NOOP("GridCaption", "项目名称"), 160),
    text("dlgcontractxz", "F_date", QT_TRANSLATE_NOOP("GridCaption", "签订日期"), 90),
    number("dlgcontractxz", "F_totalPrice", QT_TRANSLATE_NOOP("GridCaption", "合同金额"), 100),
    text("dlgcontractxz", "F_priceunit", QT_TRANSLATE_NOOP("GridCaption", "币种"), 50),
    text("dlgcontractxz", "F_dept", QT_TRANSLATE_NOOP("GridCaption", "部门"), 90),
    text("dlgcontractxz", "F_beginDate", QT_TRANSLATE_NOOP("GridCaption", "合同开始日期"), 90),
    text("dlgcontractxz", "F_endDate", QT_TRANSLATE_NOOP("GridCaption", "合同截止日期"), 90),
    text("dlgcontractxz", "F_status", QT_TRANSLATE_NOOP("GridCaption", "合同状态"), 80),
    text("dlgcontractxz", "F_memo1", QT_TRANSLATE_NOOP("GridCaption", "合同主要内容"), 200),
    text("dlgcontractxz", "F_memo2", QT_TRANSLATE_NOOP("GridCaption", "合同异常描述"), 200),
    text("dlgcontractxz", "F_client1", QT_TRANSLATE_NOOP("GridCaption", "甲方单位"), 180),
    text("dlgcontractxz", "F_FZR1", QT_TRANSLATE_NOOP("GridCaption", "负责人"), 70),
    text("dlgcontractxz", "F_client2", QT_TRANSLATE_NOOP("GridCaption", "乙方单位"), 180),
    text("dlgcontractxz", "F_FZR2", QT_TRANSLATE_NOOP("GridCaption", "负责人"), 70),
    centred("dlgcontractxz", "F_GDflag", QT_TRANSLATE_NOOP("GridCaption", "归档"), 40),

    // Goods lines of the shipment management window (editable while editing)
    editable(labelled("outxiaoshoudeptgl", "F_GDcode", QT_TRANSLATE_NOOP("GridCaption", "编号"),
                      100, QT_TRANSLATE_NOOP("GridCaption", "合  计"))),
    text("outxiaoshoudeptgl", "F_GDname", QT_TRANSLATE_NOOP("GridCaption", "名称"), 160),
    text("outxiaoshoudeptgl", "F_type", QT_TRANSLATE_NOOP("GridCaption", "类型"), 100),
    text("outxiaoshoudeptgl", "F_spec", QT_TRANSLATE_NOOP("GridCaption", "规格"), 100),
    text("outxiaoshoudeptgl", "F_unit", QT_TRANSLATE_NOOP("GridCaption", "单位"), 50),
    editable(summed("outxiaoshoudeptgl", "F_amount", QT_TRANSLATE_NOOP("GridCaption", "数量"), 80)),
    editable(number("outxiaoshoudeptgl", "F_price", QT_TRANSLATE_NOOP("GridCaption", "单价"), 90)),
    editable(
        summed("outxiaoshoudeptgl", "F_totalPrice", QT_TRANSLATE_NOOP("GridCaption", "金额"), 100)),
    editable(text("outxiaoshoudeptgl", "F_memo1", QT_TRANSLATE_NOOP("GridCaption", "备注"), 200)),

    // Shipment query window
    labelled("outxiaoshoudeptcx", "F_HTcode", QT_TRANSLATE_NOOP("GridCaption", "合同编号"), 100,
             QT_TRANSLATE_NOOP("GridCaption", "合计")),
    text("outxiaoshoudeptcx", "F_HTname", QT_TRANSLATE_NOOP("GridCaption", "合同名称"), 180),
    text("outxiaoshoudeptcx", "F_code", QT_TRANSLATE_NOOP("GridCaption", "销售单号"), 120),
    text("outxiaoshoudeptcx", "F_OLDcode", QT_TRANSLATE_NOOP("GridCaption", "原始单号"), 100),
    text("outxiaoshoudeptcx", "F_FHemp", QT_TRANSLATE_NOOP("GridCaption", "发货人"), 70),
    text("outxiaoshoudeptcx", "F_FHdate", QT_TRANSLATE_NOOP("GridCaption", "发货日期"), 90),
    text("outxiaoshoudeptcx", "F_SHemp", QT_TRANSLATE_NOOP("GridCaption", "收货人"), 70),
    text("outxiaoshoudeptcx", "F_SHdate", QT_TRANSLATE_NOOP("GridCaption", "收货时间"), 90),
    text("outxiaoshoudeptcx", "F_SHaddress", QT_TRANSLATE_NOOP("GridCaption", "收货地址"), 200),
    text("outxiaoshoudeptcx", "F_SHphone", QT_TRANSLATE_NOOP("GridCaption", "收货电话"), 100),
    text("outxiaoshoudeptcx", "F_FHfilePath", QT_TRANSLATE_NOOP("GridCaption", "文件路径"), 200),
    text("outxiaoshoudeptcx", "F_memo1", QT_TRANSLATE_NOOP("GridCaption", "备注"), 200),
    summed("outxiaoshoudeptcx", "F_totalPrice", QT_TRANSLATE_NOOP("GridCaption", "金额"), 100),
    text("outxiaoshoudeptcx", "F_editDate", QT_TRANSLATE_NOOP("GridCaption", "制单日期"), 90),
    text("outxiaoshoudeptcx", "F_GCcode", QT_TRANSLATE_NOOP("GridCaption", "项目编号"), 100),
    text("outxiaoshoudeptcx", "F_GCname", QT_TRANSLATE_NOOP("GridCaption", "工程项目"), 160),

    // Counterpart list window
    text("cltman", "F_type", QT_TRANSLATE_NOOP("GridCaption", "单位类型"), 120),
    text("cltman", "F_Code", QT_TRANSLATE_NOOP("GridCaption", "单位编码"), 100),
    text("cltman", "F_Name", QT_TRANSLATE_NOOP("GridCaption", "单位名称"), 200),
    text("cltman", "F_LinkMan", QT_TRANSLATE_NOOP("GridCaption", "联 系 人"), 70),
    text("cltman", "F_HandPhone", QT_TRANSLATE_NOOP("GridCaption", "手    机"), 100),
    text("cltman", "F_Fax", QT_TRANSLATE_NOOP("GridCaption", "传   真"), 100),
    text("cltman", "F_PostCode", QT_TRANSLATE_NOOP("GridCaption", "邮    编"), 60),
    text("cltman", "F_Address", QT_TRANSLATE_NOOP("GridCaption", "地    址"), 200),
    text("cltman", "F_Phone", QT_TRANSLATE_NOOP("GridCaption", "电    话"), 100),
    text("cltman", "F_Bank", QT_TRANSLATE_NOOP("GridCaption", "开户银行"), 160),
    text("cltman", "F_Homepage", QT_TRANSLATE_NOOP("GridCaption", "公司主页"), 160),
    text("cltman", "F_Email", QT_TRANSLATE_NOOP("GridCaption", "电子邮箱"), 160),
    text("cltman", "F_Enrol", QT_TRANSLATE_NOOP("GridCaption", "法    人"), 70),
    text("cltman", "F_Mem", QT_TRANSLATE_NOOP("GridCaption", "备    注"), 200),

    // Project list window
    text("GCitemMan", "F_code", QT_TRANSLATE_NOOP("GridCaption", "项目编号"), 100),
    text("GCitemMan", "F_name", QT_TRANSLATE_NOOP("GridCaption", "项目名称"), 180),
    text("GCitemMan", "F_type", QT_TRANSLATE_NOOP("GridCaption", "项目类型"), 120),
    text("GCitemMan", "F_FZRemp", QT_TRANSLATE_NOOP("GridCaption", "负责人"), 70),
    text("GCitemMan", "F_GCphone", QT_TRANSLATE_NOOP("GridCaption", "电话"), 100),
    text("GCitemMan", "F_GCname", QT_TRANSLATE_NOOP("GridCaption", "工程名称"), 160),
    text("GCitemMan", "F_GCpos", QT_TRANSLATE_NOOP("GridCaption", "工程位置"), 200),
    text("GCitemMan", "F_GCtype", QT_TRANSLATE_NOOP("GridCaption", "工程性质"), 90),
    number("GCitemMan", "F_GCprice", QT_TRANSLATE_NOOP("GridCaption", "工程投资"), 100),
    text("GCitemMan", "F_fromDate", QT_TRANSLATE_NOOP("GridCaption", "工程起始日期"), 90),
    text("GCitemMan", "F_toDate", QT_TRANSLATE_NOOP("GridCaption", "工程截止日期"), 90),
    text("GCitemMan", "F_memo1", QT_TRANSLATE_NOOP("GridCaption", "备注"), 200),

    // Goods list window
    text("GoodSet", "F_code", QT_TRANSLATE_NOOP("GridCaption", "编号"), 100),
    text("GoodSet", "F_name", QT_TRANSLATE_NOOP("GridCaption", "名称"), 180),
    text("GoodSet", "F_type", QT_TRANSLATE_NOOP("GridCaption", "类型"), 120),
    text("GoodSet", "F_spec", QT_TRANSLATE_NOOP("GridCaption", "规格"), 100),
    text("GoodSet", "F_unit", QT_TRANSLATE_NOOP("GridCaption", "单位"), 50),
    number("GoodSet", "F_price", QT_TRANSLATE_NOOP("GridCaption", "单价"), 90),
    text("GoodSet", "F_memo1", QT_TRANSLATE_NOOP("GridCaption", "备注"), 200),

    // Goods picker
    text("dlggoodxz", "F_code", QT_TRANSLATE_NOOP("GridCaption", "编号"), 100),
    text("dlggoodxz", "F_name", QT_TRANSLATE_NOOP("GridCaption", "名称"), 180),
    text("dlggoodxz", "F_type", QT_TRANSLATE_NOOP("GridCaption", "类型"), 120),
    text("dlggoodxz", "F_spec", QT_TRANSLATE_NOOP("GridCaption", "规格"), 100),
    text("dlggoodxz", "F_unit", QT_TRANSLATE_NOOP("GridCaption", "单位"), 50),
    number("dlggoodxz", "F_price", QT_TRANSLATE_NOOP("GridCaption", "单价"), 90),
    text("dlggoodxz", "F_memo1", QT_TRANSLATE_NOOP("GridCaption", "备注"), 200),

    // Receipt and payment detail statistics
    labelled("skdetailtj", "F_code", QT_TRANSLATE_NOOP("GridCaption", "合同编号"), 100,
             QT_TRANSLATE_NOOP("GridCaption", "合计")),
    text("skdetailtj", "F_name", QT_TRANSLATE_NOOP("GridCaption", "合同名称"), 180),
    text("skdetailtj", "F_date", QT_TRANSLATE_NOOP("GridCaption", "款项日期"), 90),
    text("skdetailtj", "F_oldcode", QT_TRANSLATE_NOOP("GridCaption", "原始单号"), 100),
    summed("skdetailtj", "F_ysPrice", QT_TRANSLATE_NOOP("GridCaption", "应收(付)金额"), 100),
    text("skdetailtj", "F_ysDate", QT_TRANSLATE_NOOP("GridCaption", "应收(付)日期"), 90),
    summed("skdetailtj", "F_skPrice", QT_TRANSLATE_NOOP("GridCaption", "实收(付)金额"), 100),
    text("skdetailtj", "F_skDate", QT_TRANSLATE_NOOP("GridCaption", "实收(付)日期"), 90),
    summed("skdetailtj", "F_kpPrice", QT_TRANSLATE_NOOP("GridCaption", "开票金额"), 100),
    text("skdetailtj", "F_type", QT_TRANSLATE_NOOP("GridCaption", "合同类型"), 120),
    text("skdetailtj", "F_empname", QT_TRANSLATE_NOOP("GridCaption", "业务员"), 70),
    text("skdetailtj", "c_date", QT_TRANSLATE_NOOP("GridCaption", "签订日期"), 90),
    text("skdetailtj", "F_dept", QT_TRANSLATE_NOOP("GridCaption", "所属部门"), 90),
    number("skdetailtj", "F_totalPrice", QT_TRANSLATE_NOOP("GridCaption", "合同金额"), 100),
    text("skdetailtj", "F_beginDate", QT_TRANSLATE_NOOP("GridCaption", "合同开始日期"), 90),
    text("skdetailtj", "F_endDate", QT_TRANSLATE_NOOP("GridCaption", "合同截止日期"), 90),
    text("skdetailtj", "F_client1", QT_TRANSLATE_NOOP("GridCaption", "甲方单位"), 180),
    text("skdetailtj", "F_fzr1", QT_TRANSLATE_NOOP("GridCaption", "负责人"), 70),
    text("skdetailtj", "F_client2", QT_TRANSLATE_NOOP("GridCaption", "乙方单位"), 180),
    text("skdetailtj", "F_fzr2", QT_TRANSLATE_NOOP("GridCaption", "负责人"), 70),
    text("skdetailtj", "F_status", QT_TRANSLATE_NOOP("GridCaption", "合同状态"), 80),
    text("skdetailtj", "F_GCcode", QT_TRANSLATE_NOOP("GridCaption", "项目编号"), 100),
    text("skdetailtj", "F_GCname", QT_TRANSLATE_NOOP("GridCaption", "工程项目"), 160),
    text("skdetailtj", "F_operName", QT_TRANSLATE_NOOP("GridCaption", "录入人员"), 70),
    text("skdetailtj", "F_memo1", QT_TRANSLATE_NOOP("GridCaption", "备注"), 200),

    // Receipt totals per contract
    labelled("sktotaltj", "F_HTcode", QT_TRANSLATE_NOOP("GridCaption", "合同编号"), 100,
             QT_TRANSLATE_NOOP("GridCaption", "合计")),
    text("sktotaltj", "F_HTname", QT_TRANSLATE_NOOP("GridCaption", "合同名称"), 180),
    text("sktotaltj", "F_client1", QT_TRANSLATE_NOOP("GridCaption", "甲方单位"), 180),
    text("sktotaltj", "F_client2", QT_TRANSLATE_NOOP("GridCaption", "乙方单位"), 180),
    text("sktotaltj", "F_EmpName", QT_TRANSLATE_NOOP("GridCaption", "业务员"), 70),
    summed("sktotaltj", "F_totalPrice", QT_TRANSLATE_NOOP("GridCaption", "合同金额"), 100),
    text("sktotaltj", "F_priceUnit", QT_TRANSLATE_NOOP("GridCaption", "币种"), 50),
    summed("sktotaltj", "F_SKprice", QT_TRANSLATE_NOOP("GridCaption", "已收金额"), 100),
    summed("sktotaltj", "F_wSKprice", QT_TRANSLATE_NOOP("GridCaption", "欠款余额"), 100),
    summed("sktotaltj", "F_KPprice", QT_TRANSLATE_NOOP("GridCaption", "开票金额"), 100),
    summed("sktotaltj", "F_wKPprice", QT_TRANSLATE_NOOP("GridCaption", "未开票金额"), 100),

    // Receipt totals per counterpart pair
    labelled("khsktotaltj", "F_client1", QT_TRANSLATE_NOOP("GridCaption", "甲方单位"), 180,
             QT_TRANSLATE_NOOP("GridCaption", "合计")),
    text("khsktotaltj", "F_client2", QT_TRANSLATE_NOOP("GridCaption", "乙方单位"), 180),
    summed("khsktotaltj", "F_totalPrice", QT_TRANSLATE_NOOP("GridCaption", "合同金额"), 100),
    text("khsktotaltj", "F_priceUnit", QT_TRANSLATE_NOOP("GridCaption", "币种"), 50),
    summed("khsktotaltj", "F_SKprice", QT_TRANSLATE_NOOP("GridCaption", "已收金额"), 100),
    summed("khsktotaltj", "F_wSKprice", QT_TRANSLATE_NOOP("GridCaption", "欠款余额"), 100),
    summed("khsktotaltj", "F_KPprice", QT_TRANSLATE_NOOP("GridCaption", "开票金额"), 100),
    summed("khsktotaltj", "F_wKPprice", QT_TRANSLATE_NOOP("GridCaption", "未开票金额"), 100),

    // Execution statistics
    text("zxdetailtj", "F_code", QT_TRANSLATE_NOOP("GridCaption", "合同编号"), 100),
    text("zxdetailtj", "F_name", QT_TRANSLATE_NOOP("GridCaption", "合同名称"), 180),
    text("zxdetailtj", "F_ZXdate", QT_TRANSLATE_NOOP("GridCaption", "执行日期"), 90),
    text("zxdetailtj", "F_ZXmem", QT_TRANSLATE_NOOP("GridCaption", "执行情况"), 200),
    text("zxdetailtj", "F_GZL", QT_TRANSLATE_NOOP("GridCaption", "执行工作量"), 120),
    text("zxdetailtj", "F_JD", QT_TRANSLATE_NOOP("GridCaption", "执行进度"), 100),
    text("zxdetailtj", "F_YWemp", QT_TRANSLATE_NOOP("GridCaption", "执行业务员"), 70),
    text("zxdetailtj", "F_empName", QT_TRANSLATE_NOOP("GridCaption", "经手人"), 70),
    text("zxdetailtj", "F_editDate", QT_TRANSLATE_NOOP("GridCaption", "录入日期"), 130),
    text("zxdetailtj", "F_Memo1", QT_TRANSLATE_NOOP("GridCaption", "备注"), 200),
    text("zxdetailtj", "F_type", QT_TRANSLATE_NOOP("GridCaption", "合同类型"), 120),
    text("zxdetailtj", "c_empname", QT_TRANSLATE_NOOP("GridCaption", "业务员"), 70),
    text("zxdetailtj", "c_date", QT_TRANSLATE_NOOP("GridCaption", "签订日期"), 90),
    number("zxdetailtj", "F_totalPrice", QT_TRANSLATE_NOOP("GridCaption", "合同金额"), 100),
    text("zxdetailtj", "F_beginDate", QT_TRANSLATE_NOOP("GridCaption", "合同开始日期"), 90),
    text("zxdetailtj", "F_endDate", QT_TRANSLATE_NOOP("GridCaption", "合同截止日期"), 90),
    text("zxdetailtj", "F_client1", QT_TRANSLATE_NOOP("GridCaption", "甲方单位"), 180),
    text("zxdetailtj", "F_fzr1", QT_TRANSLATE_NOOP("GridCaption", "负责人"), 70),
    text("zxdetailtj", "F_client2", QT_TRANSLATE_NOOP("GridCaption", "乙方单位"), 180),
    text("zxdetailtj", "F_fzr2", QT_TRANSLATE_NOOP("GridCaption", "负责人"), 70),
    text("zxdetailtj", "F_status", QT_TRANSLATE_NOOP("GridCaption", "合同状态"), 80),
    text("zxdetailtj", "F_dept", QT_TRANSLATE_NOOP("GridCaption", "所属部门"), 90),
    text("zxdetailtj", "F_GCcode", QT_TRANSLATE_NOOP("GridCaption", "项目编号"), 100),
    text("zxdetailtj", "F_GCname", QT_TRANSLATE_NOOP("GridCaption", "工程项目"), 160),

    // Reminder statistics
    text("txdetailtj", "F_code", QT_TRANSLATE_NOOP("GridCaption", "合同编号"), 100),
    text("txdetailtj", "F_name", QT_TRANSLATE_NOOP("GridCaption", "合同名称"), 180),
    text("txdetailtj", "F_awokeDate", QT_TRANSLATE_NOOP("GridCaption", "提醒日期"), 90),
    text("txdetailtj", "F_awokeTime", QT_TRANSLATE_NOOP("GridCaption", "提醒时间"), 80),
    text("txdetailtj", "F_caption", QT_TRANSLATE_NOOP("GridCaption", "事务主题"), 160),
    text("txdetailtj", "F_memo1", QT_TRANSLATE_NOOP("GridCaption", "详细描述"), 200),
    text("txdetailtj", "F_operName", QT_TRANSLATE_NOOP("GridCaption", "录入人员"), 70),
    text("txdetailtj", "F_editDate", QT_TRANSLATE_NOOP("GridCaption", "编辑日期"), 130),
    text("txdetailtj", "F_type", QT_TRANSLATE_NOOP("GridCaption", "合同类型"), 120),
    text("txdetailtj", "F_empname", QT_TRANSLATE_NOOP("GridCaption", "业务员"), 70),
    text("txdetailtj", "c_date", QT_TRANSLATE_NOOP("GridCaption", "签订日期"), 90),
    number("txdetailtj", "F_totalPrice", QT_TRANSLATE_NOOP("GridCaption", "合同金额"), 100),
    text("txdetailtj", "F_beginDate", QT_TRANSLATE_NOOP("GridCaption", "合同开始日期"), 90),
    text("txdetailtj", "F_endDate", QT_TRANSLATE_NOOP("GridCaption", "合同截止日期"), 90),
    text("txdetailtj", "F_client1", QT_TRANSLATE_NOOP("GridCaption", "甲方单位"), 180),
    text("txdetailtj", "F_fzr1", QT_TRANSLATE_NOOP("GridCaption", "负责人"), 70),
    text("txdetailtj", "F_client2", QT_TRANSLATE_NOOP("GridCaption", "乙方单位"), 180),
    text("txdetailtj", "F_fzr2", QT_TRANSLATE_NOOP("GridCaption", "负责人"), 70),
    text("txdetailtj", "F_status", QT_TRANSLATE_NOOP("GridCaption", "合同状态"), 80),
    text("txdetailtj", "F_dept", QT_TRANSLATE_NOOP("GridCaption", "所属部门"), 90),
    text("txdetailtj", "F_GCcode", QT_TRANSLATE_NOOP("GridCaption", "项目编号"), 100),
    text("txdetailtj", "F_GCname", QT_TRANSLATE_NOOP("GridCaption", "工程项目"), 160),

    // Change record statistics
    text("bgdetailtj", "F_HTcode", QT_TRANSLATE_NOOP("GridCaption", "合同编号"), 100),
    text("bgdetailtj", "F_HTname", QT_TRANSLATE_NOOP("GridCaption", "合同名称"), 180),
    text("bgdetailtj", "F_BGitem", QT_TRANSLATE_NOOP("GridCaption", "变更项目"), 100),
    text("bgdetailtj", "F_BGbegin", QT_TRANSLATE_NOOP("GridCaption", "变更前"), 120),
    text("bgdetailtj", "F_BGend", QT_TRANSLATE_NOOP("GridCaption", "变更后"), 120),
    text("bgdetailtj", "F_BGreason", QT_TRANSLATE_NOOP("GridCaption", "变更理由"), 200),
    text("bgdetailtj", "F_BGdate", QT_TRANSLATE_NOOP("GridCaption", "变更日期"), 90),
    text("bgdetailtj", "F_STemp", QT_TRANSLATE_NOOP("GridCaption", "申请人"), 70),
    text("bgdetailtj", "F_STdate", QT_TRANSLATE_NOOP("GridCaption", "申请日期"), 90),
    text("bgdetailtj", "F_PZemp", QT_TRANSLATE_NOOP("GridCaption", "批准人"), 70),
    text("bgdetailtj", "F_PZdate", QT_TRANSLATE_NOOP("GridCaption", "批准日期"), 90),
    text("bgdetailtj", "F_operName", QT_TRANSLATE_NOOP("GridCaption", "操作员"), 70),
    text("bgdetailtj", "F_editDate", QT_TRANSLATE_NOOP("GridCaption", "制单日期"), 90),
    text("bgdetailtj", "F_memo1", QT_TRANSLATE_NOOP("GridCaption", "备注"), 200),

    // Contract goods detail statistics
    labelled("HTBDdetailTJ", "F_code", QT_TRANSLATE_NOOP("GridCaption", "合同编号"), 100,
             QT_TRANSLATE_NOOP("GridCaption", "合计")),
    text("HTBDdetailTJ", "F_name", QT_TRANSLATE_NOOP("GridCaption", "合同名称"), 180),
    text("HTBDdetailTJ", "F_GDcode", QT_TRANSLATE_NOOP("GridCaption", "货品编号"), 100),
    text("HTBDdetailTJ", "F_GDname", QT_TRANSLATE_NOOP("GridCaption", "货品名称"), 160),
    text("HTBDdetailTJ", "g_type", QT_TRANSLATE_NOOP("GridCaption", "类型"), 100),
    text("HTBDdetailTJ", "F_spec", QT_TRANSLATE_NOOP("GridCaption", "规格"), 100),
    text("HTBDdetailTJ", "F_unit", QT_TRANSLATE_NOOP("GridCaption", "单位"), 50),
    number("HTBDdetailTJ", "F_price", QT_TRANSLATE_NOOP("GridCaption", "单价"), 90),
    summed("HTBDdetailTJ", "F_amount", QT_TRANSLATE_NOOP("GridCaption", "数量"), 80),
    summed("HTBDdetailTJ", "g_totalprice", QT_TRANSLATE_NOOP("GridCaption", "金额"), 100),
    text("HTBDdetailTJ", "F_memo1", QT_TRANSLATE_NOOP("GridCaption", "备注"), 200),
    text("HTBDdetailTJ", "F_type", QT_TRANSLATE_NOOP("GridCaption", "合同类型"), 120),
    text("HTBDdetailTJ", "F_empname", QT_TRANSLATE_NOOP("GridCaption", "项目主管"), 70),
    text("HTBDdetailTJ", "c_date", QT_TRANSLATE_NOOP("GridCaption", "签订日期"), 90),
    number("HTBDdetailTJ", "F_totalPrice", QT_TRANSLATE_NOOP("GridCaption", "合同金额"), 100),
    text("HTBDdetailTJ", "F_beginDate", QT_TRANSLATE_NOOP("GridCaption", "合同开始日期"), 90),
    text("HTBDdetailTJ", "F_endDate", QT_TRANSLATE_NOOP("GridCaption", "合同截止日期"), 90),
    text("HTBDdetailTJ", "F_client1", QT_TRANSLATE_NOOP("GridCaption", "甲方单位"), 180),
    text("HTBDdetailTJ", "F_fzr1", QT_TRANSLATE_NOOP("GridCaption", "负责人"), 70),
    text("HTBDdetailTJ", "F_client2", QT_TRANSLATE_NOOP("GridCaption", "乙方单位"), 180),
    text("HTBDdetailTJ", "F_fzr2", QT_TRANSLATE_NOOP("GridCaption", "负责人"), 70),
    text("HTBDdetailTJ", "F_status", QT_TRANSLATE_NOOP("GridCaption", "合同状态"), 80),
    text("HTBDdetailTJ", "F_dept", QT_TRANSLATE_NOOP("GridCaption", "所属部门"), 90),
    text("HTBDdetailTJ", "F_GCcode", QT_TRANSLATE_NOOP("GridCaption", "项目编号"), 100),
    text("HTBDdetailTJ", "F_GCname", QT_TRANSLATE_NOOP("GridCaption", "工程项目"), 160),

    // Contract goods totals per goods
    labelled("HTBDtotalTJ", "F_GDcode", QT_TRANSLATE_NOOP("GridCaption", "货品编号"), 100,
             QT_TRANSLATE_NOOP("GridCaption", "合计")),
    text("HTBDtotalTJ", "F_GDname", QT_TRANSLATE_NOOP("GridCaption", "货品名称"), 160),
    text("HTBDtotalTJ", "F_type", QT_TRANSLATE_NOOP("GridCaption", "类型"), 100),
    text("HTBDtotalTJ", "F_spec", QT_TRANSLATE_NOOP("GridCaption", "规格"), 100),
    text("HTBDtotalTJ", "F_unit", QT_TRANSLATE_NOOP("GridCaption", "单位"), 50),
    number("HTBDtotalTJ", "F_price", QT_TRANSLATE_NOOP("GridCaption", "单价"), 90),
    summed("HTBDtotalTJ", "F_amount", QT_TRANSLATE_NOOP("GridCaption", "数量"), 80),
    summed("HTBDtotalTJ", "f_totalprice", QT_TRANSLATE_NOOP("GridCaption", "金额"), 100),

    // Shipment detail statistics: shipments
    text("HTFHdetailTJ1", "F_code", QT_TRANSLATE_NOOP("GridCaption", "合同编号"), 100),
    text("HTFHdetailTJ1", "F_name", QT_TRANSLATE_NOOP("GridCaption", "合同名称"), 180),
    text("HTFHdetailTJ1", "F_FHcode", QT_TRANSLATE_NOOP("GridCaption", "销售单号"), 120),
    text("HTFHdetailTJ1", "F_FHemp", QT_TRANSLATE_NOOP("GridCaption", "发货人"), 70),
    text("HTFHdetailTJ1", "F_FHdate", QT_TRANSLATE_NOOP("GridCaption", "发货时间"), 90),
    text("HTFHdetailTJ1", "F_SHdate", QT_TRANSLATE_NOOP("GridCaption", "收货时间"), 90),
    text("HTFHdetailTJ1", "F_SHemp", QT_TRANSLATE_NOOP("GridCaption", "收货人"), 70),
    text("HTFHdetailTJ1", "F_SHaddress", QT_TRANSLATE_NOOP("GridCaption", "收货地址"), 200),
    text("HTFHdetailTJ1", "F_SHphone", QT_TRANSLATE_NOOP("GridCaption", "收货人座机"), 100),
    text("HTFHdetailTJ1", "F_SHhandphone", QT_TRANSLATE_NOOP("GridCaption", "收货人手机"), 100),
    text("HTFHdetailTJ1", "F_memo1", QT_TRANSLATE_NOOP("GridCaption", "备注"), 200),
    text("HTFHdetailTJ1", "F_type", QT_TRANSLATE_NOOP("GridCaption", "合同类型"), 120),
    text("HTFHdetailTJ1", "F_empname", QT_TRANSLATE_NOOP("GridCaption", "项目主管"), 70),
    text("HTFHdetailTJ1", "c_date", QT_TRANSLATE_NOOP("GridCaption", "签订日期"), 90),
    number("HTFHdetailTJ1", "F_totalPrice", QT_TRANSLATE_NOOP("GridCaption", "合同金额"), 100),
    text("HTFHdetailTJ1", "F_beginDate", QT_TRANSLATE_NOOP("GridCaption", "合同开始日期"), 90),
    text("HTFHdetailTJ1", "F_endDate", QT_TRANSLATE_NOOP("GridCaption", "合同截止日期"), 90),
    text("HTFHdetailTJ1", "F_client1", QT_TRANSLATE_NOOP("GridCaption", "甲方单位"), 180),
    text("HTFHdetailTJ1", "F_fzr1", QT_TRANSLATE_NOOP("GridCaption", "负责人"), 70),
    text("HTFHdetailTJ1", "F_client2", QT_TRANSLATE_NOOP("GridCaption", "乙方单位"), 180),
    text("HTFHdetailTJ1", "F_fzr2", QT_TRANSLATE_NOOP("GridCaption", "负责人"), 70),
    text("HTFHdetailTJ1", "F_status", QT_TRANSLATE_NOOP("GridCaption", "合同状态"), 80),
    text("HTFHdetailTJ1", "F_dept", QT_TRANSLATE_NOOP("GridCaption", "所属部门"), 90),
    text("HTFHdetailTJ1", "F_GCcode", QT_TRANSLATE_NOOP("GridCaption", "项目编号"), 100),
    text("HTFHdetailTJ1", "F_GCname", QT_TRANSLATE_NOOP("GridCaption", "工程项目"), 160),

    // Shipment detail statistics: goods lines of the current shipment
    labelled("HTFHdetailTJ2", "F_GDcode", QT_TRANSLATE_NOOP("GridCaption", "编号"), 100,
             QT_TRANSLATE_NOOP("GridCaption", "合计")),
    text("HTFHdetailTJ2", "F_GDname", QT_TRANSLATE_NOOP("GridCaption", "名称"), 160),
    text("HTFHdetailTJ2", "F_type", QT_TRANSLATE_NOOP("GridCaption", "类型"), 100),
    text("HTFHdetailTJ2", "F_spec", QT_TRANSLATE_NOOP("GridCaption", "规格"), 100),
    text("HTFHdetailTJ2", "F_unit", QT_TRANSLATE_NOOP("GridCaption", "单位"), 50),
    summed("HTFHdetailTJ2", "F_amount", QT_TRANSLATE_NOOP("GridCaption", "数量"), 80),
    number("HTFHdetailTJ2", "F_price", QT_TRANSLATE_NOOP("GridCaption", "单价"), 90),
    summed("HTFHdetailTJ2", "F_totalprice", QT_TRANSLATE_NOOP("GridCaption", "金额"), 100),
    text("HTFHdetailTJ2", "F_memo1", QT_TRANSLATE_NOOP("GridCaption", "备注"), 200),

    // Shipment totals per contract and goods
    labelled("HTFHtotalTJ", "F_HTcode", QT_TRANSLATE_NOOP("GridCaption", "合同编号"), 100,
             QT_TRANSLATE_NOOP("GridCaption", "合计")),
    text("HTFHtotalTJ", "F_HTname", QT_TRANSLATE_NOOP("GridCaption", "合同名称"), 180),
    text("HTFHtotalTJ", "F_empName", QT_TRANSLATE_NOOP("GridCaption", "业务员"), 70),
    text("HTFHtotalTJ", "F_client1", QT_TRANSLATE_NOOP("GridCaption", "甲方单位"), 180),
    text("HTFHtotalTJ", "F_client2", QT_TRANSLATE_NOOP("GridCaption", "乙方单位"), 180),
    number("HTFHtotalTJ", "F_totalPrice", QT_TRANSLATE_NOOP("GridCaption", "合同金额"), 100),
    text("HTFHtotalTJ", "F_priceUnit", QT_TRANSLATE_NOOP("GridCaption", "币种"), 50),
    text("HTFHtotalTJ", "F_dept", QT_TRANSLATE_NOOP("GridCaption", "部门"), 90),
    text("HTFHtotalTJ", "F_GDcode", QT_TRANSLATE_NOOP("GridCaption", "货品编号"), 100),
    text("HTFHtotalTJ", "F_GDname", QT_TRANSLATE_NOOP("GridCaption", "货品名称"), 160),
    text("HTFHtotalTJ", "F_type", QT_TRANSLATE_NOOP("GridCaption", "类型"), 100),
    text("HTFHtotalTJ", "F_spec", QT_TRANSLATE_NOOP("GridCaption", "规格"), 100),
    text("HTFHtotalTJ", "F_unit", QT_TRANSLATE_NOOP("GridCaption", "单位"), 50),
    number("HTFHtotalTJ", "F_price", QT_TRANSLATE_NOOP("GridCaption", "单价"), 90),
    summed("HTFHtotalTJ", "F_YFamount", QT_TRANSLATE_NOOP("GridCaption", "应发数量"), 80),
    summed("HTFHtotalTJ", "F_YFtotal", QT_TRANSLATE_NOOP("GridCaption", "应发金额"), 100),
    summed("HTFHtotalTJ", "F_SFamount", QT_TRANSLATE_NOOP("GridCaption", "已发数量"), 80),
    summed("HTFHtotalTJ", "F_SFtotal", QT_TRANSLATE_NOOP("GridCaption", "已发金额"), 100),
    summed("HTFHtotalTJ", "F_WFamount", QT_TRANSLATE_NOOP("GridCaption", "未发数量"), 80),
    summed("HTFHtotalTJ", "F_WFtotal", QT_TRANSLATE_NOOP("GridCaption", "未发金额"), 100),
    number("HTFHtotalTJ", "F_WFrate", QT_TRANSLATE_NOOP("GridCaption", "未发比率(%)"), 90),
};

// Target columns of the spreadsheet import in table order; keys, link numbers,
// approval marks and columns the system does not use are left out. The
// captions are stored and matched against a sheet's headings as they stand;
// only their display is translated.
const SeedImportField kImportFields[] = {
    // Contracts
    {"contract", "F_code", QT_TRANSLATE_NOOP("GridCaption", "合同编号")},
    {"contract", "F_name", QT_TRANSLATE_NOOP("GridCaption", "合同名称")},
    {"contract", "F_type", QT_TRANSLATE_NOOP("GridCaption", "合同类型")},
    {"contract", "F_empname", QT_TRANSLATE_NOOP("GridCaption", "业务员")},
    {"contract", "F_date", QT_TRANSLATE_NOOP("GridCaption", "签订日期")},
    {"contract", "F_totalPrice", QT_TRANSLATE_NOOP("GridCaption", "合同金额")},
    {"contract", "F_beginDate", QT_TRANSLATE_NOOP("GridCaption", "合同开始日期")},
    {"contract", "F_endDate", QT_TRANSLATE_NOOP("GridCaption", "合同截止日期")},
    {"contract", "F_status", QT_TRANSLATE_NOOP("GridCaption", "合同状态")},
    {"contract", "F_memo1", QT_TRANSLATE_NOOP("GridCaption", "合同主要内容")},
    {"contract", "F_filePath", QT_TRANSLATE_NOOP("GridCaption", "文件位置")},
    {"contract", "F_memo2", QT_TRANSLATE_NOOP("GridCaption", "合同异常描述")},
    {"contract", "F_GDflag", QT_TRANSLATE_NOOP("GridCaption", "合同归档")},
    {"contract", "F_GDpath", QT_TRANSLATE_NOOP("GridCaption", "归档文件存放位置")},
    {"contract", "F_editDate", QT_TRANSLATE_NOOP("GridCaption", "录入日期")},
    {"contract", "F_client1", QT_TRANSLATE_NOOP("GridCaption", "甲方单位")},
    {"contract", "F_client2", QT_TRANSLATE_NOOP("GridCaption", "乙方单位")},
    {"contract", "F_FZR1", QT_TRANSLATE_NOOP("GridCaption", "甲方负责人")},
    {"contract", "F_FZR2", QT_TRANSLATE_NOOP("GridCaption", "乙方负责人")},
    {"contract", "F_SFflag", QT_TRANSLATE_NOOP("GridCaption", "收付标志")},
    {"contract", "F_priceunit", QT_TRANSLATE_NOOP("GridCaption", "币种")},
    {"contract", "F_dept", QT_TRANSLATE_NOOP("GridCaption", "所属部门")},
    {"contract", "F_ZF1", QT_TRANSLATE_NOOP("GridCaption", "字符项一")},
    {"contract", "F_ZF2", QT_TRANSLATE_NOOP("GridCaption", "字符项二")},
    {"contract", "F_ZF3", QT_TRANSLATE_NOOP("GridCaption", "字符项三")},
    {"contract", "F_ZF4", QT_TRANSLATE_NOOP("GridCaption", "字符项四")},
    {"contract", "F_ZF5", QT_TRANSLATE_NOOP("GridCaption", "字符项五")},
    {"contract", "F_RQ1", QT_TRANSLATE_NOOP("GridCaption", "日期项一")},
    {"contract", "F_RQ2", QT_TRANSLATE_NOOP("GridCaption", "日期项二")},
    {"contract", "F_RQ3", QT_TRANSLATE_NOOP("GridCaption", "日期项三")},
    {"contract", "F_SZ1", QT_TRANSLATE_NOOP("GridCaption", "数值项一")},
    {"contract", "F_SZ2", QT_TRANSLATE_NOOP("GridCaption", "数值项二")},
    {"contract", "F_SZ3", QT_TRANSLATE_NOOP("GridCaption", "数值项三")},
    {"contract", "F_GCcode", QT_TRANSLATE_NOOP("GridCaption", "项目编号")},
    {"contract", "F_GCname", QT_TRANSLATE_NOOP("GridCaption", "工程项目")},

    // Counterpart units
    {"client", "F_Code", QT_TRANSLATE_NOOP("GridCaption", "单位编码")},
    {"client", "F_Name", QT_TRANSLATE_NOOP("GridCaption", "单位名称")},
    {"client", "F_Type", QT_TRANSLATE_NOOP("GridCaption", "单位类型")},
    {"client", "F_LinkMan", QT_TRANSLATE_NOOP("GridCaption", "联系人")},
    {"client", "F_Phone", QT_TRANSLATE_NOOP("GridCaption", "固定电话")},
    {"client", "F_Address", QT_TRANSLATE_NOOP("GridCaption", "单位地址")},
    {"client", "F_Postcode", QT_TRANSLATE_NOOP("GridCaption", "邮编")},
    {"client", "F_fax", QT_TRANSLATE_NOOP("GridCaption", "传真")},
    {"client", "F_handPhone", QT_TRANSLATE_NOOP("GridCaption", "手机")},
    {"client", "F_Mem", QT_TRANSLATE_NOOP("GridCaption", "备注")},
    {"client", "F_useFlag", QT_TRANSLATE_NOOP("GridCaption", "停用")},
    {"client", "F_bank", QT_TRANSLATE_NOOP("GridCaption", "开户银行")},
    {"client", "F_account", QT_TRANSLATE_NOOP("GridCaption", "银行帐号")},
    {"client", "F_ratecode", QT_TRANSLATE_NOOP("GridCaption", "纳税号")},
    {"client", "F_homepage", QT_TRANSLATE_NOOP("GridCaption", "公司主页")},
    {"client", "F_Email", QT_TRANSLATE_NOOP("GridCaption", "电子邮箱")},
    {"client", "F_Enrol", QT_TRANSLATE_NOOP("GridCaption", "公司法人")},
};

} // namespace

// Views the static array without copying; the span stays valid for the whole run. SeedData walks
// it in order, so array order is the order rows reach cfg_grid.
std::span<const SeedGridColumn> seedGridColumns()
{
    return kGridColumns;
}

// Same for the import targets; SeedData writes each with F_iFlag 1 and an empty F_Field.
std::span<const SeedImportField> seedImportFields()
{
    return kImportFields;
}

// Example: stored "合计" is a footer of a delivered layout, so it goes through translate under
// GridCaption, while a caption an operator typed with an extra word is not in the set and comes
// back unchanged. A typed caption identical to a delivered one, say "备注", is translated like it,
// because the set holds texts, not the rows they came from. When no translation is loaded,
// translate returns the source text, so the result is the stored text.
QString displayCaption(const QString& stored)
{
    // Captions and footer texts of the delivered layouts: only these have a
    // translation; an operator's own caption stays as typed even when some
    // other context happens to translate the same text.
    static const QSet<QString> delivered = [] {
        // Built once, on the first call; function-local static initialisation is thread-safe in
        // C++.
        QSet<QString> texts;
        for (const SeedGridColumn& c : kGridColumns) {
            // Each distinct text is one entry, so "合  计" with its spaces sits beside "合计" as a
            // separate text.
            texts.insert(QString::fromUtf8(c.caption));
            // This tests the first character, so empty footers ("") are skipped; the builders
            // always pass a literal here, never a null pointer.
            if (*c.footerValue)
                texts.insert(QString::fromUtf8(c.footerValue));
        }
        // Import captions share the set and the GridCaption context, so a caption used in both
        // arrays, such as "合同编号", needs only one translation.
        for (const SeedImportField& f : kImportFields)
            texts.insert(QString::fromUtf8(f.caption));
        return texts;
    }();
    // An empty text returns at once, without a lookup.
    if (stored.isEmpty() || !delivered.contains(stored))
        return stored;
    // The stored text is turned back into UTF-8 bytes, the same text as the literal in the arrays,
    // and used as the lookup key.
    return QCoreApplication::translate("GridCaption", stored.toUtf8().constData());
}
