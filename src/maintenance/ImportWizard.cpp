/*
 * Runs a four-step dialog that imports spreadsheet rows into the database: choose a file, choose a
 * sheet, map the table's fields to the sheet's headings, then preview, correct and write.
 * ImportRowsModel shows either a raw sheet or the collected batch with its problems, and the
 * wizard keeps one instance for each. Each press of "下一步" runs the current step's work (openFile,
 * buildMapping, buildPreview or finish) and moves on only if that work allows it. m_busy marks a
 * long read or write; while it is set, page changes are refused and the cancel button only sets
 * m_cancelRequested, which the progress callbacks pass back to the reader or writer.
 */
#include "maintenance/ImportWizard.h"

#include "common/FieldValueDialog.h"
#include "data/Database.h"
#include "data/Schema.h"
#include "data/SeedLayouts.h"
#include "data/TdmData.h"
#include "platform/AppPaths.h"
#include "platform/DesktopOpener.h"
#include "platform/DispFormPos.h"
#include "platform/Messages.h"
#include "platform/UserDialogs.h"

#include <QApplication>
#include <QBrush>
#include <QComboBox>
#include <QDebug>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace SpreadsheetImport;

namespace {

// Packs a row and a column into one key: the row in the high 32 bits and the column in the low 32,
// so row 3, column 2 gives (3 << 32) | 2. The casts through quint32 keep a negative value from
// sign-extending into the other half.
quint64 cellKey(int row, int column)
{
    return (quint64(quint32(row)) << 32) | quint32(column);
}

// Word wrap lets the long Chinese instruction texts break inside the pages instead of widening the
// dialog.
QLabel* label(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setWordWrap(true);
    return l;
}

} // namespace

// ---- rows of a sheet or of the preview

void ImportRowsModel::showSheet(const SpreadsheetSheet* sheet)
{
    // Sheet mode: the batch, the check result and the problem map are dropped, so data() and
    // setData() take the sheet branch only. Passing nullptr empties the view.
    beginResetModel();
    m_sheet = sheet;
    m_batch = nullptr;
    m_checked = nullptr;
    m_problems.clear();
    endResetModel();
}

void ImportRowsModel::showBatch(Batch* batch, const Checked* checked)
{
    // Batch mode: the problem map is rebuilt from the check result, keyed by (row index, mapping
    // index). It must be rebuilt after every check, because row indexes shift when rows are
    // deleted.
    beginResetModel();
    m_sheet = nullptr;
    m_batch = batch;
    m_checked = checked;
    m_problems.clear();
    for (const Problem& p : checked->problems)
        m_problems.insert(cellKey(p.rowIndex, p.mappingIndex), p.reason);
    endResetModel();
}

void ImportRowsModel::changed()
{
    // Resets the view from the same batch and check result; it does nothing in sheet mode or
    // before a batch has been shown.
    if (m_batch && m_checked)
        showBatch(m_batch, m_checked);
}

int ImportRowsModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    // Row 0 of a sheet holds the headings, so the model shows one row fewer; an empty sheet gives
    // 0, not -1.
    if (m_sheet)
        return qMax(0, int(m_sheet->rows.size()) - 1);
    return m_batch ? int(m_batch->rows.size()) : 0;
}

int ImportRowsModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    // In sheet mode there is one column per heading; in batch mode there is one per mapping entry,
    // whatever the sheet held.
    if (m_sheet)
        return int(m_sheet->headings().size());
    return m_batch ? int(m_batch->mapping.size()) : 0;
}

QString ImportRowsModel::problemAt(int row, int column) const
{
    // An empty string means the cell has no problem; data() uses this to decide the colour and the
    // tooltip.
    return m_problems.value(cellKey(row, column));
}

QVariant ImportRowsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (m_sheet) {
        if (role == Qt::DisplayRole)
            return m_sheet->cell(index.row() + 1, index.column()).shown();
        return {};
    }
    if (!m_batch)
        return {};
    // value() gives an empty cell when a row has fewer cells than the mapping has entries, so
    // short rows show blanks instead of failing.
    const SpreadsheetCell cell = m_batch->rows.at(index.row()).cells.value(index.column());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return cell.shown();
    case Qt::BackgroundRole:
        // Cells with a recorded problem are tinted red, and the tooltip gives the reason.
        if (!problemAt(index.row(), index.column()).isEmpty())
            return QBrush(QColor(255, 200, 200));
        return {};
    case Qt::ToolTipRole:
        return problemAt(index.row(), index.column());
    default:
        return {};
    }
}

QVariant ImportRowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::TextAlignmentRole && orientation == Qt::Horizontal)
        return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical) {
        // The row number the spreadsheet shows, so the operator finds it there.
        if (m_sheet)
            return section + 2;
        // The batch row keeps the sheet row it came from, so the numbers stay correct after rows
        // are skipped or deleted; for sheet mode, section 0 is sheet row 1, shown as 2 because the
        // headings are row 1.
        return m_batch ? m_batch->rows.value(section).sheetRow : QVariant();
    }
    if (m_sheet)
        return m_sheet->headings().value(section);
    // Headings come from the sheet in sheet mode; in batch mode they come from the mapping's
    // captions.
    return m_batch ? QVariant(displayCaption(m_batch->mapping.value(section).caption)) : QVariant();
}

Qt::ItemFlags ImportRowsModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    // Only the preview, which is in batch mode, can be edited; the raw sheet stays read-only.
    if (m_batch)
        f |= Qt::ItemIsEditable;
    return f;
}

bool ImportRowsModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!m_batch || role != Qt::EditRole || !index.isValid())
        return false;
    QList<SpreadsheetCell>& cells = m_batch->rows[index.row()].cells;
    // Editing a column past the end of a short row is refused, because the cell list is not
    // extended here.
    if (index.column() >= cells.size())
        return false;
    const QString text = value.toString();
    // Clearing a cell stores an empty cell instead of an empty text cell. The dataChanged signal
    // makes the wizard recheck the batch.
    cells[index.column()] = text.isEmpty() ? SpreadsheetCell{} : SpreadsheetCell::fromText(text);
    emit dataChanged(index, index);
    return true;
}

void ImportRowsModel::removeBatchRows(QList<int> rows)
{
    if (!m_batch)
        return;
    // Removing from the highest index down keeps the indexes still to be removed valid: for rows
    // {2, 5}, 5 goes first, so row 2 is still row 2.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (int r : rows) {
        beginRemoveRows({}, r, r);
        m_batch->rows.removeAt(r);
        endRemoveRows();
    }
}

// ---- the wizard

ImportWizard::ImportWizard(const QString& kind, QWidget* parent)
    : QDialog(parent), m_kind(kind.toLower())
{
    // The object names on the widgets and actions give each one a fixed, findable name.
    setObjectName(QStringLiteral("ImportWizard"));
    setWindowTitle(tr("Excel 数据导入"));
    resize(760, 520);

    m_pageTitle = new QLabel(this);
    m_pageTitle->setObjectName(QStringLiteral("lblPage"));
    QFont titleFont = m_pageTitle->font();
    titleFont.setBold(true);
    m_pageTitle->setFont(titleFont);
    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("pages"));

    // Page 1: the sample and the source file.
    auto* page1 = new QWidget;
    page1->setObjectName(QStringLiteral("tsPrepare"));
    auto* l1 = new QVBoxLayout(page1);
    auto* welcome = label(tr("欢迎使用璞朔数据导入向导"), page1);
    QFont big = welcome->font();
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    welcome->setFont(big);
    l1->addWidget(welcome);
    l1->addSpacing(12);
    l1->addWidget(label(tr("您可以参考以下模版来制做导入源文件"), page1));
    auto* sampleRow = new QHBoxLayout;
    m_sampleEdit = new QLineEdit(samplePath(), page1);
    m_sampleEdit->setObjectName(QStringLiteral("edtSample"));
    m_sampleEdit->setReadOnly(true);
    auto* openSample = new QPushButton(tr("打开"), page1);
    openSample->setObjectName(QStringLiteral("btnOpenSample"));
    sampleRow->addWidget(m_sampleEdit);
    sampleRow->addWidget(openSample);
    l1->addLayout(sampleRow);
    l1->addSpacing(12);
    l1->addWidget(label(tr("请选择要导入的Excel源文件"), page1));
    auto* fileRow = new QHBoxLayout;
    m_fileEdit = new QLineEdit(page1);
    m_fileEdit->setObjectName(QStringLiteral("edtFile"));
    auto* browse = new QPushButton(tr("打开"), page1);
    browse->setObjectName(QStringLiteral("btnBrowse"));
    fileRow->addWidget(m_fileEdit);
    fileRow->addWidget(browse);
    l1->addLayout(fileRow);
    l1->addStretch();
    // The sample file is checked before it is opened, so a missing file gets its own message
    // instead of a failure from the desktop.
    connect(openSample, &QPushButton::clicked, this, [this] {
        if (!QFileInfo::exists(samplePath())) {
            ShowMess(tr("例子Excel文件不存在，请检查！"), mkInfo);
            return;
        }
        if (!OpenFileWithDesktop(samplePath()))
            ShowMess(tr("无法打开文件：%1").arg(samplePath()), mkWarning);
    });
    connect(browse, &QPushButton::clicked, this, [this] {
        // The file dialog starts in the folder of the path typed so far.
        const QString file = UserDialogs::current().openFileName(
            tr("请选择excel源文件"), QFileInfo(m_fileEdit->text().trimmed()).path(),
            tr("Excel文件 (*.xlsx *.xls *.ods *.csv);;所有文件 (*)"));
        if (!file.isEmpty())
            m_fileEdit->setText(file);
    });

    // Page 2: the sheets and the chosen sheet's rows.
    auto* page2 = new QWidget;
    page2->setObjectName(QStringLiteral("tsSource"));
    auto* l2 = new QVBoxLayout(page2);
    auto* sheetRow = new QHBoxLayout;
    sheetRow->addWidget(label(tr("请选择一个表名："), page2));
    m_sheetList = new QListWidget(page2);
    m_sheetList->setObjectName(QStringLiteral("lstSheets"));
    m_sheetList->setMaximumHeight(80);
    sheetRow->addWidget(m_sheetList, 1);
    l2->addLayout(sheetRow);
    m_sheetModel = new ImportRowsModel(this);
    m_sheetView = new QTableView(page2);
    m_sheetView->setObjectName(QStringLiteral("gridSheet"));
    m_sheetView->setModel(m_sheetModel);
    m_sheetView->horizontalHeader()->setDefaultSectionSize(75);
    l2->addWidget(m_sheetView, 1);
    l2->addWidget(label(tr("以上是要导入的数据，请检查是否有误！"), page2));
    // Picking another sheet re-reads it at once; openFile blocks this signal while it refills the
    // list.
    connect(m_sheetList, &QListWidget::currentRowChanged, this, &ImportWizard::chooseSheet);

    // Page 3: the mapping.
    auto* page3 = new QWidget;
    page3->setObjectName(QStringLiteral("tsMapping"));
    auto* l3 = new QVBoxLayout(page3);
    m_mappingGrid = new QTableWidget(0, 2, page3);
    m_mappingGrid->setObjectName(QStringLiteral("gridMapping"));
    m_mappingGrid->setHorizontalHeaderLabels({tr("源字段名"), tr("对应的Excel字段")});
    m_mappingGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    l3->addWidget(m_mappingGrid, 1);
    m_missingLabel = label(QString(), page3);
    m_missingLabel->setObjectName(QStringLiteral("lblMissing"));
    m_missingLabel->setStyleSheet(QStringLiteral("color: #b00000"));
    l3->addWidget(m_missingLabel);
    l3->addWidget(label(tr("“源字段名”是指在本系统资料中显示的字段名称（中文）；"
                           "“对应的Excel字段”是指在Excel表格中显示的第一行名称（中文）。"
                           "请从对应的Excel字段列表中选择相对应的项目来，"
                           "匹配源字段；若没有对应的源字段，请把该源字段"
                           "清为空白即可。"),
                        page3));

    // Page 4: the preview.
    auto* page4 = new QWidget;
    page4->setObjectName(QStringLiteral("tsPreview"));
    auto* l4 = new QVBoxLayout(page4);
    m_previewModel = new ImportRowsModel(this);
    m_previewView = new QTableView(page4);
    m_previewView->setObjectName(QStringLiteral("gridPreview"));
    m_previewView->setModel(m_previewModel);
    m_previewView->horizontalHeader()->setDefaultSectionSize(75);
    m_previewView->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_previewView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_previewView->setContextMenuPolicy(Qt::CustomContextMenu);
    l4->addWidget(m_previewView, 3);
    m_summaryLabel = label(QString(), page4);
    m_summaryLabel->setObjectName(QStringLiteral("lblSummary"));
    l4->addWidget(m_summaryLabel);
    m_problemList = new QListWidget(page4);
    m_problemList->setObjectName(QStringLiteral("lstProblems"));
    l4->addWidget(m_problemList, 1);
    l4->addWidget(label(tr("以上表格处于预览状态，未正式导入数据库中。"
                           "你可以在些表格中将各项补充完整；要批量修改时，"
                           "请先选择要修改的行，然后右键点击要修改的某列，"
                           "在弹出的对话框中输入要修改的值即可。对于不需要导入的行，"
                           "选中后删除。"),
                        page4));
    // The context menu offers batch editing of the current column for the selected rows, and
    // deletion of the selected rows.
    auto* menu = new QMenu(this);
    QAction* batch = menu->addAction(tr("批量修改当前所选列"));
    batch->setObjectName(QStringLiteral("actBatchChange"));
    QAction* remove = menu->addAction(tr("删除当前指定所选行"));
    remove->setObjectName(QStringLiteral("actDeleteRows"));
    connect(batch, &QAction::triggered, this, &ImportWizard::batchChangeColumn);
    connect(remove, &QAction::triggered, this, &ImportWizard::deleteSelectedRows);
    connect(m_previewView, &QWidget::customContextMenuRequested, this,
            [this, menu](const QPoint& pos) {
                menu->popup(m_previewView->viewport()->mapToGlobal(pos));
            });
    // Each cell edit made through setData rechecks the whole batch, so the summary and problem
    // list follow the edit; this is skipped while m_busy is set.
    connect(m_previewModel, &QAbstractItemModel::dataChanged, this, [this] {
        if (!m_busy)
            recheck();
    });

    // The order of addWidget sets the page indexes that m_step uses: 0 prepare, 1 source, 2
    // mapping, 3 preview.
    m_pages->addWidget(page1);
    m_pages->addWidget(page2);
    m_pages->addWidget(page3);
    m_pages->addWidget(page4);

    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("progressBar"));
    m_progress->setVisible(false);
    m_prevButton = new QPushButton(tr("上一步"), this);
    m_prevButton->setObjectName(QStringLiteral("btnPrev"));
    m_nextButton = new QPushButton(tr("下一步"), this);
    m_nextButton->setObjectName(QStringLiteral("btnNext"));
    m_cancelButton = new QPushButton(tr("取  消"), this);
    m_cancelButton->setObjectName(QStringLiteral("btnCancel"));
    // With auto-default off, pressing Enter in a line edit or grid does not press a navigation
    // button.
    m_nextButton->setAutoDefault(false);
    m_prevButton->setAutoDefault(false);
    m_cancelButton->setAutoDefault(false);
    connect(m_prevButton, &QPushButton::clicked, this, &ImportWizard::previous);
    connect(m_nextButton, &QPushButton::clicked, this, &ImportWizard::next);
    // reject is overridden: while a read or write runs, this button asks it to stop instead of
    // closing the dialog.
    connect(m_cancelButton, &QPushButton::clicked, this, &ImportWizard::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_progress, 1);
    buttons->addStretch();
    buttons->addWidget(m_prevButton);
    buttons->addWidget(m_nextButton);
    buttons->addWidget(m_cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pageTitle);
    layout->addWidget(m_pages, 1);
    layout->addLayout(buttons);
    // Shows step 0, with "上一步" disabled.
    showStep();
}

QString ImportWizard::samplePath() const
{
    // m_kind was lowercased in the constructor, so any kind containing "contract" in any case gets
    // sample1.xls, and every other kind gets sample2.xls.
    return AppPaths::deliveredFile(m_kind.contains(QLatin1String("contract"))
                                       ? QStringLiteral("sample1.xls")
                                       : QStringLiteral("sample2.xls"));
}

QStringList ImportWizard::problemTexts() const
{
    QStringList out;
    // Each problem becomes one line of text, in the order the check reported them.
    for (const Problem& p : m_checked.problems)
        out << describe(p);
    return out;
}

void ImportWizard::showStep()
{
    // QT_TR_NOOP only marks the titles for translation; tr() translates them when the step is
    // shown, and trimmed() drops the padding spaces.
    static const char* const kTitles[] = {QT_TR_NOOP(" 数据准备 "), QT_TR_NOOP(" 源 文 件 "),
                                          QT_TR_NOOP(" 对应字段 "), QT_TR_NOOP(" 结果预览 ")};
    m_pageTitle->setText(tr(kTitles[m_step]).trimmed());
    m_pages->setCurrentIndex(m_step);
    m_prevButton->setEnabled(m_step > 0);
    // On the last page the next button becomes "完成" and runs finish() instead of moving on.
    m_nextButton->setText(m_step == 3 ? tr("完成") : tr("下一步"));
}

void ImportWizard::next()
{
    // A running read or write keeps the pages where they are.
    if (m_busy)
        return;
    switch (m_step) {
    case 0:
        if (!openFile())
            return;
        break;
    case 1:
        // After a failed or stopped sheet read, no sheet is held, so the mapping page cannot be
        // reached until a sheet is read.
        if (!m_sheet)
            return;
        buildMapping();
        break;
    case 2:
        buildPreview();
        break;
    case 3:
        // finish() closes the dialog itself on success; the step never goes past 3.
        finish();
        return;
    }
    ++m_step;
    showStep();
}

void ImportWizard::previous()
{
    if (m_busy || m_step == 0)
        return;
    --m_step;
    showStep();
}

bool ImportWizard::openFile()
{
    const QString path = m_fileEdit->text().trimmed();
    QString error;
    // An empty path, a file that does not open and a file with no sheets all get the same message;
    // the reader's error is logged only when there is one.
    if (path.isEmpty() || !m_source.open(path, &error) || m_source.sheetNames().isEmpty()) {
        if (!error.isEmpty())
            qWarning().noquote() << "the spreadsheet could not be read:" << error;
        ShowMess(tr("请选择要导入的excel源文件！"), mkInfo);
        return false;
    }
    // A newly opened file drops the sheet read from any earlier file before the list is refilled.
    m_sheet = nullptr;
    m_sheetData = {};
    // The blocker keeps clear(), addItems() and setCurrentRow() from firing chooseSheet, so the
    // first sheet is read once, by the call below.
    const QSignalBlocker quiet(m_sheetList);
    m_sheetList->clear();
    m_sheetList->addItems(m_source.sheetNames());
    m_sheetList->setCurrentRow(0);
    // Stopped while the first sheet was read: the file stays to be chosen.
    return readSheet(0);
}

void ImportWizard::chooseSheet(int index)
{
    // The result is ignored here: a stopped read just leaves no sheet chosen.
    readSheet(index);
}

bool ImportWizard::readSheet(int index)
{
    // Only the chosen sheet is held. A large one shows its progress and can
    // be stopped with "取  消".
    m_sheet = nullptr;
    // The old sheet is dropped first, so after a failure or a stop the wizard holds no sheet.
    m_sheetData = {};
    m_sheetModel->showSheet(nullptr);
    // A list with no current row reports -1, which reads nothing and leaves the wizard with no
    // sheet.
    if (index < 0 || index >= m_source.sheetNames().size())
        return true;
    m_busy = true;
    m_cancelRequested = false;
    // The list is disabled so that another sheet cannot be chosen while this one is still being
    // read.
    m_sheetList->setEnabled(false);
    SpreadsheetSheet sheet;
    sheet.name = m_source.sheetNames().at(index);
    QString error;
    bool ok = false;
    {
        // Only read: stopping leaves the sheet unchosen and nothing else.
        const std::unique_ptr<JobProgress> progress = UserDialogs::current().startProgress(
            tr("Excel 数据导入"), tr("正在读取工作表“%1”……").arg(sheet.name), true);
        ok = m_source.readSheet(
            index,
            [&](int row, const QList<SpreadsheetCell>& cells) {
                // Rows may arrive with gaps, so the list grows to fit each row index and skipped
                // rows stay empty.
                if (sheet.rows.size() <= row)
                    sheet.rows.resize(row + 1);
                sheet.rows[row] = cells;
                // The progress dialog's own cancel and the wizard's cancel button both end up in
                // m_cancelRequested; returning false asks the reader to stop.
                if (!progress->report(row, 0))
                    m_cancelRequested = true;
                return !m_cancelRequested;
            },
            &error);
    }
    m_sheetList->setEnabled(true);
    m_busy = false;
    // Only a stop returns false, so that step 0 stays on the file page.
    if (m_cancelRequested) {
        m_cancelRequested = false;
        return false;
    }
    if (!ok) {
        qWarning().noquote() << "the spreadsheet could not be read:" << error;
        UserDialogs::current().showFailure(tr("无法读取工作表“%1”！").arg(sheet.name), error);
        // A read error still returns true: the wizard moves to the sheet page, where another sheet
        // can be tried.
        return true;
    }
    // The model points at m_sheetData, so it is moved in before the pointer is taken.
    m_sheetData = std::move(sheet);
    m_sheet = &m_sheetData;
    m_sheetModel->showSheet(m_sheet);
    return true;
}

void ImportWizard::buildMapping()
{
    QString error;
    // A failed load is reported, but the page is still built from whatever m_mapping now holds.
    if (!loadMapping(dmData()->db(), m_kind, &m_mapping, &error)) {
        qWarning().noquote() << "the import mapping could not be read:" << error;
        UserDialogs::current().showFailure(Messages::openFailed(), error);
    }
    const QStringList headings = m_sheet->headings();
    // Headings not set yet are taken from the sheet's headings that match the field captions.
    takeHeadingsFromCaptions(&m_mapping, headings);
    m_mappingGrid->setRowCount(int(m_mapping.size()));
    for (int i = 0; i < m_mapping.size(); ++i) {
        auto* caption = new QTableWidgetItem(displayCaption(m_mapping.at(i).caption));
        caption->setFlags(caption->flags() & ~Qt::ItemIsEditable);
        m_mappingGrid->setItem(i, 0, caption);
        auto* combo = new QComboBox(m_mappingGrid);
        // The blank first entry lets the operator clear a field's heading, leaving that field out
        // of the import.
        combo->addItem(QString());
        combo->addItems(headings);
        const QString heading = m_mapping.at(i).heading;
        // A saved heading that this sheet lacks is still added to the list, so it stays shown and
        // is reported as missing instead of silently cleared.
        if (!heading.isEmpty() && !headings.contains(heading))
            combo->addItem(heading);
        combo->setCurrentText(heading);
        m_mappingGrid->setCellWidget(i, 1, combo);
        // The combo writes back to the mapping entry at index i, which holds because the grid is
        // rebuilt each time the mapping is loaded.
        connect(combo, &QComboBox::currentTextChanged, this, [this, i](const QString& text) {
            m_mapping[i].heading = text;
            const QStringList missing = missingHeadings(m_mapping, m_sheet->headings());
            m_missingLabel->setText(
                missing.isEmpty()
                    ? QString()
                    : tr("表格中没有这些字段对应的列：%1").arg(missing.join(tr("、"))));
        });
    }
    // The missing-columns warning is computed once for the loaded state; later changes update it
    // in the combo handler above.
    const QStringList missing = missingHeadings(m_mapping, headings);
    m_missingLabel->setText(missing.isEmpty()
                                ? QString()
                                : tr("表格中没有这些字段对应的列：%1").arg(missing.join(tr("、"))));
}

void ImportWizard::buildPreview()
{
    // Going back and forward again starts from the sheet once more.
    m_busy = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The range is the number of data rows, with at least 1 so that the bar never has an empty
    // range; it only jumps to half after collecting and to full after checking.
    m_progress->setRange(0, qMax(1, int(m_sheet->rows.size()) - 1));
    m_progress->setValue(0);
    m_progress->setVisible(true);
    // collect rebuilds the batch from the sheet and the current mapping, so any edits made on an
    // earlier visit to the preview are discarded.
    m_batch = collect(m_kind, m_mapping, *m_sheet);
    m_progress->setValue(m_progress->maximum() / 2);
    // Lets the progress bar repaint without letting the operator click during the work.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    recheck();
    m_progress->setValue(m_progress->maximum());
    m_progress->setVisible(false);
    QApplication::restoreOverrideCursor();
    m_busy = false;
}

void ImportWizard::recheck()
{
    // The check result gives the problems, the rows that will be written and the count of skipped
    // rows; the model and the summary are refreshed from it.
    m_checked = check(m_batch);
    m_previewModel->showBatch(&m_batch, &m_checked);
    m_problemList->clear();
    m_problemList->addItems(problemTexts());
    QString summary = tr("共 %1 行：导入 %2 行，跳过 %3 行（空行或编号、名称都为空）")
                          .arg(m_batch.rows.size())
                          .arg(m_checked.rowsToWrite.size())
                          .arg(m_checked.skipped);
    if (!m_checked.problems.isEmpty())
        summary += tr("；有 %1 处错误，请改正或删除这些行").arg(m_checked.problems.size());
    m_summaryLabel->setText(summary);
}

void ImportWizard::batchChangeColumn()
{
    QList<int> chosen;
    // The selection holds one index per cell, so the row numbers are made distinct before use.
    for (const QModelIndex& i : m_previewView->selectionModel()->selectedIndexes()) {
        if (!chosen.contains(i.row()))
            chosen << i.row();
    }
    const QModelIndex current = m_previewView->currentIndex();
    if (chosen.isEmpty() || !current.isValid()) {
        ShowMess(tr("请选中要更新的行，前面的固定行显示为箭头，\n表示选中行！"), mkInfo);
        return;
    }
    // The column of the current cell, not the selection, decides which field is changed.
    const Mapping& m = m_batch.mapping.at(current.column());
    const std::optional<QString> value = FieldValueDialog::askBatchValue(
        m.field, QString(), Schema::maxLength(m_batch.table, m.field), this);
    if (!value)
        return;
    for (int r : chosen)
        m_batch.rows[r].cells[current.column()] = SpreadsheetCell::fromText(*value);
    recheck();
}

void ImportWizard::deleteSelectedRows()
{
    QList<int> chosen;
    for (const QModelIndex& i : m_previewView->selectionModel()->selectedIndexes()) {
        if (!chosen.contains(i.row()))
            chosen << i.row();
    }
    // With nothing selected, only the current row is offered for deletion.
    if (chosen.isEmpty()) {
        const QModelIndex current = m_previewView->currentIndex();
        // Any answer other than 1 keeps the row.
        if (!current.isValid() || ShowMess(tr("真的要删除当前行吗？"), mkQuestion) != 1)
            return;
        chosen << current.row();
    } else if (ShowMess(tr("真的要删除当前选中的多行数据吗？"), mkQuestion) == 2) {
        return;
    }
    // m_busy blocks rechecks while rows are removed; one recheck follows.
    m_busy = true;
    m_previewModel->removeBatchRows(chosen);
    m_busy = false;
    recheck();
}

void ImportWizard::finish()
{
    // The batch is checked again first, so the last edits decide whether it may be written.
    recheck();
    if (!m_checked.problems.isEmpty()) {
        ShowMess(tr("还有 %1 处错误，请改正或删除这些行后再导入！").arg(m_checked.problems.size()),
                 mkWarning);
        return;
    }
    // All the rows may have been skipped, for example when every key field is empty.
    if (m_checked.rowsToWrite.isEmpty()) {
        // Nothing would be written: saying the import succeeded would mislead.
        ShowMess(tr("没有可导入的数据行，请检查对应字段！"), mkWarning);
        return;
    }
    m_busy = true;
    m_cancelRequested = false;
    // The navigation buttons are disabled so that the pages cannot change while rows are written.
    m_prevButton->setEnabled(false);
    m_nextButton->setEnabled(false);
    WriteResult r;
    {
        // One transaction: stopping rolls back every row written so far.
        const std::unique_ptr<JobProgress> progress =
            UserDialogs::current().startProgress(tr("Excel 数据导入"), tr("正在导入数据……"), true);
        // The callback passes the progress on and stops the write when either cancel path has set
        // m_cancelRequested.
        r = write(dmData()->db(), m_batch, m_checked, [this, &progress](int done, int total) {
            if (!progress->report(done, total))
                m_cancelRequested = true;
            return !m_cancelRequested;
        });
    }
    m_busy = false;
    m_cancelRequested = false;
    m_nextButton->setEnabled(true);
    // showStep enables "上一步" again, since the step is still 3.
    showStep();
    if (r.cancelled) {
        // The preview stays as it is: the operator may import it again.
        ShowMess(tr("导入已取消，没有写入任何数据。"), mkInfo);
        return;
    }
    if (!r.ok) {
        qWarning().noquote() << "the import failed:" << r.error;
        UserDialogs::current().showFailure(tr("导入失败，请联系管理人员....."), r.error);
        return;
    }
    // written() reports this to ImportFromSpreadsheet after the dialog closes.
    m_written = true;
    ShowMess(tr("导入非常成功，请检查资料表核对！"), mkInfo);
    accept();
}

void ImportWizard::reject()
{
    // During a read or a write, closing would destroy state that the running callback still uses,
    // so the request only sets the flag the callback checks.
    if (m_busy) {
        m_cancelRequested = true;
        return;
    }
    QDialog::reject();
}

// Shows the wizard modally for one kind of data and returns whether an import was written, not how
// the dialog was closed.
bool ImportFromSpreadsheet(const QString& kind, QWidget* parent)
{
    ImportWizard wizard(kind, parent);
    DispFormPos(&wizard, fpEdit);
    wizard.exec();
    return wizard.written();
}
