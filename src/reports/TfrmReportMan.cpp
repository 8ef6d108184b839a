/*
 * Lists the contract reports in a single-selection list and opens the designer or the preview on
 * the chosen one. Each item keeps its entry's position as Qt::UserRole data, so currentEntry,
 * setCurrentEntry and chosen work by position rather than by row. Both design() and preview() go
 * through chosen(), which finds the entry, asks the provider for its data and shows the provider's
 * error, then hand the template name and data to DesignReportData or PreviewReportData.
 */
#include "reports/TfrmReportMan.h"

#include "platform/UserDialogs.h"
#include "reports/ReportCatalogue.h"
#include "reports/ReportServices.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TfrmReportMan::TfrmReportMan(const QList<ContractReport>& entries, ReportDataProvider provider,
                             QWidget* parent)
    : QDialog(parent), m_entries(entries), m_provider(std::move(provider))
{
    setObjectName(QStringLiteral("TfrmReportMan"));
    setWindowTitle(tr("报表管理器"));

    m_list = new QListWidget;
    m_list->setObjectName(QStringLiteral("lbReports"));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    for (const ContractReport& r : m_entries) {
        auto* item = new QListWidgetItem(ReportTitleCaption(r.caption), m_list);
        // The position, not the row, identifies the entry everywhere below.
        item->setData(Qt::UserRole, r.position);
        item->setToolTip(QStringLiteral("Qr/%1.html").arg(r.templateName));
    }
    // Nothing is chosen until the operator chooses.
    m_list->setCurrentRow(-1);
    // Both calls are needed: currentEntry treats a current item that is not selected as no choice.
    m_list->clearSelection();

    auto* hint = new QLabel(tr("要设计或预览报表，请先在列表框中选中后再操作"));
    hint->setObjectName(QStringLiteral("lblHint"));
    hint->setWordWrap(true);

    auto* buttons = new QVBoxLayout;
    struct Button
    {
        const char* name;
        const char* text;
    };
    const Button defs[] = {{"btnDesign", QT_TR_NOOP("设计")},
                           {"btnPreview", QT_TR_NOOP("预览")},
                           {"btnClose", QT_TR_NOOP("关闭")}};
    QPushButton* made[3] = {};
    for (int i = 0; i < 3; ++i) {
        made[i] = new QPushButton(tr(defs[i].text), this);
        made[i]->setObjectName(QLatin1String(defs[i].name));
        // No button turns into the dialog's default when it takes focus.
        made[i]->setAutoDefault(false);
        buttons->addWidget(made[i]);
    }
    buttons->addStretch(1);
    connect(made[0], &QPushButton::clicked, this, [this] { design(); });
    connect(made[1], &QPushButton::clicked, this, [this] { preview(); });
    connect(made[2], &QPushButton::clicked, this, &QDialog::reject);

    auto* top = new QHBoxLayout;
    top->addWidget(m_list, 1);
    top->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(hint);
    resize(420, 360);
}

int TfrmReportMan::currentEntry() const
{
    const QListWidgetItem* item = m_list->currentItem();
    if (!item || !item->isSelected())
        return -1;
    return item->data(Qt::UserRole).toInt();
}

void TfrmReportMan::setCurrentEntry(int position)
{
    for (int i = 0; i < m_list->count(); ++i) {
        // The first item with the position is chosen; an unknown position leaves nothing chosen.
        if (m_list->item(i)->data(Qt::UserRole).toInt() == position) {
            m_list->setCurrentRow(i);
            return;
        }
    }
    m_list->setCurrentRow(-1);
    m_list->clearSelection();
}

bool TfrmReportMan::chosen(ContractReport* report, ReportData* data)
{
    const int entry = currentEntry();
    if (entry < 0 || !m_provider)
        return false;
    // With two entries at one position the last one wins; with none, the report keeps its empty
    // template name and the check below returns false without a word.
    for (const ContractReport& r : m_entries) {
        if (r.position == entry)
            *report = r;
    }
    if (report->templateName.isEmpty())
        return false;
    QString why;
    if (!m_provider(entry, data, &why)) {
        // An empty reason means there is nothing to report, so nothing is shown.
        if (!why.isEmpty())
            ShowMess(why, mkError);
        return false;
    }
    return true;
}

bool TfrmReportMan::design()
{
    ContractReport report;
    ReportData data;
    if (!chosen(&report, &data))
        return false;
    return DesignReportData(report.templateName, data, this);
}

bool TfrmReportMan::preview()
{
    ContractReport report;
    ReportData data;
    if (!chosen(&report, &data))
        return false;
    return PreviewReportData(report.templateName, data, this);
}
