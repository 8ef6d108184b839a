/*
 * A list window for goods records, filtered by a type combo and a free search text, with toolbar
 * actions on F2 to F8. Queries go through GoodsStore::listQuery and open the shared grid. Add and
 * modify open TfrmGoodEdit with this grid and requery as its reopen callback, so the list is
 * refreshed and repositioned after each save. A copy-add gets no list. Criteria edits only query
 * once the first show has run its own query.
 */
#include "reference/TfrmGoodSet.h"

#include "codes/CodeCombos.h"
#include "common/DataGrid.h"
#include "data/DataServicesUi.h"
#include "data/RowVersion.h"
#include "data/TdmData.h"
#include "platform/DispFormPos.h"
#include "platform/UserDialogs.h"
#include "reference/GoodsStore.h"
#include "reference/TfrmGoodEdit.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

// Fixed settings for the ListScreen base, covering captions, saved-layout name, export title and
// the count prefix.
ListScreen::Options goodSetOptions()
{
    ListScreen::Options o;
    o.className = QStringLiteral("TfrmGoodSet");
    o.caption = TfrmGoodSet::tr("货品资料设置");
    o.layoutName = QStringLiteral("GoodSet");
    o.exportTitle = TfrmGoodSet::tr("货品资料档案列表");
    o.queryCommand = false;
    o.outputsAfterFirstQuery = false;
    o.countPrefix = TfrmGoodSet::tr("记录数：");
    return o;
}

} // namespace

TfrmGoodSet::TfrmGoodSet(QWidget* parent) : ListScreen(goodSetOptions(), parent)
{
    // Each leading action gets an object name, a caption and a shortcut; its triggered signal
    // starts the matching handler.
    connect(addLeadingAction(QStringLiteral("tbAdd"), TfrmGoodSet::tr("添加(F2)"), Qt::Key_F2),
            &QAction::triggered, this, &TfrmGoodSet::addGoods);
    connect(addLeadingAction(QStringLiteral("tbModify"), TfrmGoodSet::tr("修改(F3)"), Qt::Key_F3),
            &QAction::triggered, this, &TfrmGoodSet::modifyGoods);
    connect(addLeadingAction(QStringLiteral("tbDelete"), TfrmGoodSet::tr("删除(F4)"), Qt::Key_F4),
            &QAction::triggered, this, &TfrmGoodSet::deleteGoods);
    connect(addLeadingAction(QStringLiteral("tbCopy"), TfrmGoodSet::tr("复制(F5)"), Qt::Key_F5),
            &QAction::triggered, this, &TfrmGoodSet::copyGoods);
    connect(addLeadingAction(QStringLiteral("tbFind"), TfrmGoodSet::tr("查询(F8)"), Qt::Key_F8),
            &QAction::triggered, this, [this] { requery(); });

    m_type = new QComboBox(criteria());
    m_type->setObjectName(QStringLiteral("cbbType"));
    m_type->setEditable(true);
    m_type->setInsertPolicy(QComboBox::NoInsert);
    m_type->setMinimumWidth(140);
    // A blank first entry lets the operator clear the type filter; the window starts on that blank
    // entry, which means no type filter.
    FillComboBox(QStringList{QString()} + CodePickList(QStringLiteral("gdtype")), m_type);
    m_type->setCurrentText(QString());
    m_search = new QLineEdit(criteria());
    m_search->setObjectName(QStringLiteral("edtSearch"));
    m_search->setMinimumWidth(200);
    auto* row = new QHBoxLayout(criteria());
    row->setContentsMargins(6, 4, 6, 4);
    row->addWidget(new QLabel(TfrmGoodSet::tr("按类别过滤："), criteria()));
    row->addWidget(m_type);
    row->addSpacing(12);
    row->addWidget(new QLabel(TfrmGoodSet::tr("请输入商品的编号、名称或备注："), criteria()));
    row->addWidget(m_search, 1);

    // Until m_shown is set, changes to the criteria run no query; the first query comes from
    // showEvent.
    connect(m_type, &QComboBox::currentTextChanged, this, [this] {
        if (m_shown)
            requery();
    });
    connect(m_search, &QLineEdit::textChanged, this, [this] {
        if (m_shown)
            requery();
    });
    // Double-clicking a row behaves like "修改(F3)".
    connect(grid(), &DataGrid::rowDoubleClicked, this, &TfrmGoodSet::modifyGoods);
    resize(820, 520);
}

void TfrmGoodSet::Run(QWidget* parent)
{
    // The window lives on the stack and is destroyed when the modal exec returns.
    TfrmGoodSet window(parent);
    DispFormPos(&window, fpList);
    window.exec();
}

void TfrmGoodSet::showEvent(QShowEvent* event)
{
    ListScreen::showEvent(event);
    // The query runs once, on the first show only; later shows keep the list as it is.
    if (!m_shown) {
        m_shown = true;
        requery();
    }
}

bool TfrmGoodSet::query(QString* error)
{
    Database& db = dmData()->db();
    // The type text and search text become the SQL and its parameters; any failure text goes back
    // through error.
    const SqlBuilder b =
        GoodsStore::listQuery(db.dialect(), m_type->currentText(), m_search->text());
    return grid()->open(db, b.sql(), b.params(), error);
}

void TfrmGoodSet::reject()
{
    if (ShowMess(TfrmGoodEdit::leaveQuestion(windowTitle()), mkQuestion) == 1)
        ListScreen::reject();
}

void TfrmGoodSet::addGoods()
{
    // requery's bool becomes reopen's result, so the edit window only repositions the list after a
    // successful query.
    TfrmGoodEdit edit({grid(), [this] { return requery(); }}, this);
    edit.Open(TfrmGoodEdit::AddMode);
}

void TfrmGoodSet::modifyGoods()
{
    // A modify on an empty list is refused here, before any edit window opens.
    if (grid()->model()->rowCount() == 0) {
        ShowMess(TfrmGoodSet::tr("此表为空，没有记录需要修改！"), mkError);
        return;
    }
    TfrmGoodEdit edit({grid(), [this] { return requery(); }}, this);
    edit.Open(TfrmGoodEdit::ModifyMode);
}

void TfrmGoodSet::copyGoods()
{
    // A copy-add starts empty and leaves this list as it is until the next
    // query.
    TfrmGoodEdit edit({}, this);
    edit.Open(TfrmGoodEdit::CopyAddMode);
}

void TfrmGoodSet::deleteGoods()
{
    // Nothing happens, without a message, when there are no rows or no current row.
    if (grid()->model()->rowCount() == 0 || grid()->currentRow() < 0)
        return;
    const QString name = grid()->currentValue(QStringLiteral("F_name")).toString();
    // An answer of 2 leaves the record as it is.
    if (ShowMess(TfrmGoodSet::tr("真的要删除当前货品资料 \"%1\" 的记录？").arg(name), mkQuestion) ==
        2)
        return;
    // Lines that carry the code keep their own copies of it.
    if (dmData()->DeleteById(QStringLiteral("t_goods"),
                             grid()->currentValue(QStringLiteral("F_ID")).toLongLong(),
                             grid()->currentValue(RowVersion::column())))
        requery();
}
