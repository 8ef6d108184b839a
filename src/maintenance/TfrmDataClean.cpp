/*
 * Dialog that empties the data groups listed by DataCleanup. It shows one checkbox per group, and
 * the box's index is the group's index. Ticking the first box also ticks the groups named by
 * groupsFollowingContracts. clean asks for confirmation, collects the ticked indices and runs
 * DataCleanup::run behind a cancellable progress window, then reports the cancel, failure or
 * success.
 */
#include "maintenance/TfrmDataClean.h"

#include "data/TdmData.h"
#include "maintenance/DataCleanup.h"
#include "platform/Messages.h"
#include "platform/UserDialogs.h"

#include <QCheckBox>
#include <QDebug>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmDataClean::TfrmDataClean(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmDataClean"));
    setWindowTitle(tr("数据清理"));

    auto* heading = new QLabel(tr("数据清理"), this);
    heading->setObjectName(QStringLiteral("lblHeading"));
    QFont font = heading->font();
    font.setPointSizeF(font.pointSizeF() * 1.6);
    font.setBold(true);
    heading->setFont(font);

    auto* grid = new QGridLayout;
    const QList<DataCleanup::Group>& groups = DataCleanup::groups();
    // Rows are the group count divided by three, rounded up, and the boxes fill the grid column by
    // column. For example, 7 groups give 3 rows: boxes 0 to 2 go in column 0, 3 to 5 in column 1,
    // and 6 in column 2.
    const int rows = int((groups.size() + 2) / 3);
    for (int i = 0; i < groups.size(); ++i) {
        auto* box = new QCheckBox(DataCleanup::caption(i), this);
        box->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
        m_boxes << box;
        grid->addWidget(box, i % rows, i / rows);
    }
    // Removing the contracts removes their records too, unless unticked again.
    connect(m_boxes.first(), &QCheckBox::toggled, this, [this](bool checked) {
        // Only ticking spreads to the other groups; unticking the first box leaves them ticked.
        if (!checked)
            return;
        for (int i : DataCleanup::groupsFollowingContracts())
            m_boxes.at(i)->setChecked(true);
    });

    auto makeButton = [this](const char* name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        return b;
    };
    QPushButton* all = makeButton("btnAll", tr("全选"));
    QPushButton* none = makeButton("btnNone", tr("不选"));
    QPushButton* ok = makeButton("btnOK", tr("确定"));
    QPushButton* close = makeButton("btnClose", tr("关闭"));
    connect(all, &QPushButton::clicked, this, [this] { checkAll(true); });
    connect(none, &QPushButton::clicked, this, [this] { checkAll(false); });
    connect(ok, &QPushButton::clicked, this, &TfrmDataClean::clean);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto* note = new QLabel(
        tr("    清理掉不需要的数据，及测试数据，数据被清理将不能恢复，请做好备份"), this);
    note->setObjectName(QStringLiteral("lblNote"));
    note->setWordWrap(true);

    auto* selection = new QHBoxLayout;
    selection->addWidget(all);
    selection->addWidget(none);
    selection->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(grid);
    layout->addLayout(selection);
    layout->addWidget(note);
    layout->addLayout(buttons);
    resize(460, 300);
}

void TfrmDataClean::checkAll(bool checked)
{
    for (QCheckBox* box : m_boxes)
        box->setChecked(checked);
}

bool TfrmDataClean::clean()
{
    // Confirmation is asked before the connection is checked, so declining does nothing else.
    if (ShowMess(tr("数据清理，将删除所有列表框所选中的所有数据表的数据，\n"
                    "建议您在清理之前，备份当前数据，真的要清除当前数据吗？"),
                 mkQuestion) != 1)
        return false;
    TdmData* dm = dmData();
    if (!dm) {
        ShowMess(Messages::notConnected(), mkError);
        return false;
    }
    // Indices follow the order of DataCleanup::groups(), matching the boxes.
    QList<int> chosen;
    for (int i = 0; i < m_boxes.size(); ++i) {
        if (m_boxes.at(i)->isChecked())
            chosen << i;
    }
    QString error;
    bool cleaned = false;
    bool cancelled = false;
    {
        // Every table is emptied in one transaction: stopping rolls it back.
        const std::unique_ptr<JobProgress> progress =
            UserDialogs::current().startProgress(tr("数据清理"), tr("正在清理数据……"), true);
        cleaned = DataCleanup::run(dm->db(), chosen, &error, progress.get());
        // A cancel is recorded only when the run did not finish.
        cancelled = !cleaned && progress->wasCancelled();
    }
    if (cancelled) {
        ShowMess(tr("数据清理已取消，没有删除任何数据。"), mkInfo);
        return false;
    }
    if (!cleaned) {
        qWarning().noquote() << "the clean-up failed:" << error;
        ShowFailure(Messages::writeFailed(), error);
        return false;
    }
    // With nothing ticked the run still reports success, but m_cleaned is left unchanged.
    if (!chosen.isEmpty())
        m_cleaned = true;
    ShowMess(tr("数据清理成功！"), mkInfo);
    return true;
}
