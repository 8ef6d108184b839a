/*
 * Holds the fixed list of access rights, each a numeric code with the caption stored for it, and
 * looks captions up by code. QT_TRANSLATE_NOOP only marks each caption for translation, so the
 * table holds the stored names. rightCaption returns those names as stored, and
 * rightDisplayCaption translates them at run time in the "RightsCatalogue" context.
 */
#include "data/RightsCatalogue.h"

#include <QCoreApplication>

namespace {
// The captions are the rights' stored names (Limits.F_name); the interface shows
// them through the "RightsCatalogue" translation context.
const RightDef kRights[] = {
    {101, QT_TRANSLATE_NOOP("RightsCatalogue", "公司信息")},
    {102, QT_TRANSLATE_NOOP("RightsCatalogue", "更改密码")},
    {103, QT_TRANSLATE_NOOP("RightsCatalogue", "用户权限")},
    {104, QT_TRANSLATE_NOOP("RightsCatalogue", "选项...")},
    {105, QT_TRANSLATE_NOOP("RightsCatalogue", "合同类型")},
    {106, QT_TRANSLATE_NOOP("RightsCatalogue", "单位类型")},
    {107, QT_TRANSLATE_NOOP("RightsCatalogue", "项目类型")},
    {108, QT_TRANSLATE_NOOP("RightsCatalogue", "合同部门")},
    {109, QT_TRANSLATE_NOOP("RightsCatalogue", "自定义设置")},
    {201, QT_TRANSLATE_NOOP("RightsCatalogue", "新增")},
    {202, QT_TRANSLATE_NOOP("RightsCatalogue", "修改")},
    {203, QT_TRANSLATE_NOOP("RightsCatalogue", "删除")},
    {204, QT_TRANSLATE_NOOP("RightsCatalogue", "排序...")},
    {205, QT_TRANSLATE_NOOP("RightsCatalogue", "显示字段选择")},
    {206, QT_TRANSLATE_NOOP("RightsCatalogue", "保存当前网格")},
    {207, QT_TRANSLATE_NOOP("RightsCatalogue", "复制")},
    {208, QT_TRANSLATE_NOOP("RightsCatalogue", "往来单位资料")},
    {209, QT_TRANSLATE_NOOP("RightsCatalogue", "工程项目资料")},
    {210, QT_TRANSLATE_NOOP("RightsCatalogue", "货品资料设置")},
    {211, QT_TRANSLATE_NOOP("RightsCatalogue", "收付款项")},
    {212, QT_TRANSLATE_NOOP("RightsCatalogue", "合同执行")},
    {213, QT_TRANSLATE_NOOP("RightsCatalogue", "合同变更")},
    {214, QT_TRANSLATE_NOOP("RightsCatalogue", "合同附件")},
    {215, QT_TRANSLATE_NOOP("RightsCatalogue", "合同货品")},
    {216, QT_TRANSLATE_NOOP("RightsCatalogue", "发货管理")},
    {301, QT_TRANSLATE_NOOP("RightsCatalogue", "导出")},
    {302, QT_TRANSLATE_NOOP("RightsCatalogue", "报表设计")},
    {303, QT_TRANSLATE_NOOP("RightsCatalogue", "当前合同详单")},
    {304, QT_TRANSLATE_NOOP("RightsCatalogue", "合同往来款项统计")},
    {305, QT_TRANSLATE_NOOP("RightsCatalogue", "合同执行情况统计")},
    {306, QT_TRANSLATE_NOOP("RightsCatalogue", "合同变更情况统计")},
    {307, QT_TRANSLATE_NOOP("RightsCatalogue", "当前合同档案列表")},
    {308, QT_TRANSLATE_NOOP("RightsCatalogue", "合同样式一")},
    {309, QT_TRANSLATE_NOOP("RightsCatalogue", "合同样式二")},
    {310, QT_TRANSLATE_NOOP("RightsCatalogue", "合同样式三")},
    {311, QT_TRANSLATE_NOOP("RightsCatalogue", "合同样式四")},
    {312, QT_TRANSLATE_NOOP("RightsCatalogue", "合同合同货品统计")},
    {313, QT_TRANSLATE_NOOP("RightsCatalogue", "合同发货管理统计")},
    {401, QT_TRANSLATE_NOOP("RightsCatalogue", "统计")},
    {402, QT_TRANSLATE_NOOP("RightsCatalogue", "业务提醒")},
    {403, QT_TRANSLATE_NOOP("RightsCatalogue", "合同收付款明细统计")},
    {404, QT_TRANSLATE_NOOP("RightsCatalogue", "合同收付款汇总统计")},
    {405, QT_TRANSLATE_NOOP("RightsCatalogue", "客户收付款汇总统计")},
    {406, QT_TRANSLATE_NOOP("RightsCatalogue", "合同执行统计列表")},
    {407, QT_TRANSLATE_NOOP("RightsCatalogue", "合同提醒统计列表")},
    {408, QT_TRANSLATE_NOOP("RightsCatalogue", "合同变更查询统计")},
    {409, QT_TRANSLATE_NOOP("RightsCatalogue", "合同货品明细统计")},
    {410, QT_TRANSLATE_NOOP("RightsCatalogue", "合同货品汇总统计")},
    {411, QT_TRANSLATE_NOOP("RightsCatalogue", "合同发货明细统计")},
    {412, QT_TRANSLATE_NOOP("RightsCatalogue", "合同发货汇总统计")},
    {501, QT_TRANSLATE_NOOP("RightsCatalogue", "导入合同资料")},
    {502, QT_TRANSLATE_NOOP("RightsCatalogue", "系统数据清理")},
    {503, QT_TRANSLATE_NOOP("RightsCatalogue", "数据备份恢复")},
    {504, QT_TRANSLATE_NOOP("RightsCatalogue", "压缩修复数据库")},
    {505, QT_TRANSLATE_NOOP("RightsCatalogue", "连接网络数据")},
    {506, QT_TRANSLATE_NOOP("RightsCatalogue", "导入客户资料")},
};
} // namespace

// A view of all 56 entries in table order, grouped by the hundreds of their codes; the table is
// static, so the view stays valid for the whole run.
std::span<const RightDef> rightsCatalogue()
{
    return kRights;
}

QString rightCaption(int code)
{
    // A linear search over the 56 entries; the codes are unique, so the first match is the only
    // one. An unknown code gives an empty string. The caption is decoded from UTF-8 and stays
    // untranslated, to be compared with stored names.
    for (const RightDef& r : kRights) {
        if (r.code == code)
            return QString::fromUtf8(r.caption);
    }
    return {};
}

QString rightDisplayCaption(const RightDef& right)
{
    // The stored caption is the lookup key, so a caption with no translation comes back unchanged.
    return QCoreApplication::translate("RightsCatalogue", right.caption);
}

QString rightDisplayCaption(int code)
{
    // The same search as rightCaption, but the result is translated; an unknown code gives empty
    // text, not an untranslated name.
    for (const RightDef& r : kRights) {
        if (r.code == code)
            return rightDisplayCaption(r);
    }
    return {};
}
