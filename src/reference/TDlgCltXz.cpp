/*
 * Configures the generic TypeTreePicker as the counterpart picker: a type tree flagged "clttype",
 * three search fields and a fixed set of columns, with F_Name as the value a pick returns. Each
 * query turns the search fields and the selected tree node into ClientStore::pickQuery and opens
 * the result in the grid.
 */
#include "reference/TDlgCltXz.h"

#include "common/DataGrid.h"
#include "data/TdmData.h"
#include "reference/ClientStore.h"
#include "reference/TfrmCltEdit.h"

#include <QLineEdit>
#include <QTreeWidget>

namespace {

TypeTreePicker::Kind counterpartKind()
{
    TypeTreePicker::Kind k;
    k.className = QStringLiteral("TDlgCltXz");
    k.caption = TDlgCltXz::tr("往来单位选择");
    k.addCaption = TDlgCltXz::tr("新增单位");
    k.treeFlag = QStringLiteral("clttype");
    k.treeCaption = TDlgCltXz::tr("客户类型");
    k.resultField = QStringLiteral("F_Name");
    k.width = 860;
    return k;
}

} // namespace

TDlgCltXz::TDlgCltXz(QWidget* parent) : TypeTreePicker(counterpartKind(), parent)
{
    m_code = addSearchField("edtCode", TDlgCltXz::tr("单位编码："));
    m_name = addSearchField("edtName", TDlgCltXz::tr("单位名称："));
    m_address = addSearchField("edtAddress", TDlgCltXz::tr("地    址："));

    // The code column's footer shows the fixed text "合  计", not a computed value.
    GridColumn code = textColumn(QStringLiteral("F_Code"), TDlgCltXz::tr("编号"), 90);
    code.footerType = GridColumn::FooterText;
    code.footerValue = TDlgCltXz::tr("合  计");
    grid()->setColumns({code, textColumn(QStringLiteral("F_Name"), TDlgCltXz::tr("名称"), 200),
                        textColumn(QStringLiteral("F_Address"), TDlgCltXz::tr("地址"), 200),
                        textColumn(QStringLiteral("F_LinkMan"), TDlgCltXz::tr("联系人"), 70),
                        textColumn(QStringLiteral("F_HandPhone"), TDlgCltXz::tr("手机"), 100),
                        textColumn(QStringLiteral("F_Fax"), TDlgCltXz::tr("传真"), 100),
                        textColumn(QStringLiteral("F_Phone"), TDlgCltXz::tr("电话"), 100),
                        textColumn(QStringLiteral("F_type"), TDlgCltXz::tr("类型"), 120),
                        textColumn(QStringLiteral("F_EmpName"), TDlgCltXz::tr("业务员"), 70),
                        textColumn(QStringLiteral("F_Mem"), TDlgCltXz::tr("备注"), 160)});
    grid()->setFooterVisible(true);
    finish();
}

bool TDlgCltXz::query(QString* error)
{
    // With no tree node selected, nothing is queried and the call still counts as successful.
    if (!tree()->currentItem())
        return true;
    ClientStore::PickCriteria c;
    c.code = m_code->text();
    c.name = m_name->text();
    c.address = m_address->text();
    c.typePath = typePath();
    const SqlBuilder b = ClientStore::pickQuery(dmData()->db().dialect(), c);
    return grid()->open(dmData()->db(), b.sql(), b.params(), error);
}

void TDlgCltXz::addRecord()
{
    // The edit window gets the grid and a callback that reruns query(), so it can refresh the list
    // with the current search fields and tree node.
    TfrmCltEdit window({grid(), [this](QString* error) { return query(error); }}, true, this);
    window.Open(SubRecordEdit::AddMode);
}

// Returns what pick() returns; this picker is configured with F_Name as its result field, so that
// is a unit's name, not its code.
QString PickCounterpartName(const QString& current, QWidget* parent)
{
    TDlgCltXz dialog(parent);
    return dialog.pick(current);
}
