/*
 * Implements the statistic screens, each driven by a Definition that StatisticStore looks up by
 * kind. The constructor builds criteria controls from the definition's date ranges, fields and
 * radio groups inside ListScreen's criteria area, and registers them in m_fields and m_groups by
 * key. currentCriteria reads them back through those maps, so query, periodText and the reports
 * all see the same values. query loads rows through StatisticStore::load and, when the definition
 * names a line layout, refreshes a second grid from the current row. print and design choose a
 * report template or a grid print by kind and format index; create and Run map each kind to its
 * subclass.
 */
#include "statistics/StatisticScreen.h"

#include "codes/CodeCombos.h"
#include "codes/CodeStore.h"
#include "codes/PickListBox.h"
#include "codes/TDLGenterCaption.h"
#include "common/CheckedDate.h"
#include "common/DataGrid.h"
#include "common/GridLayouts.h"
#include "common/GridLayoutStore.h"
#include "common/GridPrint.h"
#include "common/MaxLength.h"
#include "common/PickerRegistry.h"
#include "data/Formats.h"
#include "data/Session.h"
#include "data/TdmData.h"
#include "platform/Clock.h"
#include "platform/DispFormPos.h"
#include "platform/Messages.h"
#include "platform/UserDialogs.h"
#include "reports/ReportData.h"
#include "reports/ReportServices.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>

#include <memory>
#include <tuple>
#include <utility>

using namespace StatisticStore;

namespace {

// Runs before ListScreen is built, so it works from the definition alone; the caption, export
// title and each print format are translated here.
ListScreen::Options screenOptions(StatisticStore::Kind kind)
{
    const Definition& def = StatisticStore::definition(kind);
    ListScreen::Options o;
    o.className = def.className;
    o.caption = translated(def.caption);
    o.layoutName = def.layoutName;
    o.exportTitle = translated(def.exportTitle);
    for (const QString& format : def.printFormats)
        o.printFormats << translated(format);
    return o;
}

// These five controls get a QLineEdit; every other control kind gets an editable combo box.
bool usesLineEdit(Control c)
{
    return c == Control::Edit || c == Control::ContractType || c == Control::Counterpart ||
           c == Control::Project || c == Control::ProjectPlain;
}

} // namespace

StatisticScreen::StatisticScreen(Kind kind, QWidget* parent)
    : ListScreen(screenOptions(kind), parent), m_def(StatisticStore::definition(kind))
{
    buildCriteria();
    RecordModel* model = grid()->model();
    // Each listed date field has values before 1901 or after 2999 shown blank.
    for (const QString& field : m_def.blankDates)
        model->setDateRule(field, RecordModel::BlankBefore1901 | RecordModel::BlankAfter2999);
    grid()->setFooterVisible(true);
    styleRows();
    // m_lines stays null without a line layout, and showLines, query and the HTFHdetail print
    // paths depend on that.
    if (!m_def.lineLayoutName.isEmpty())
        buildLineGrid();
    if (m_def.kind == Kind::HTFHdetail) {
        // "设置" offers the designer of either print format.
        auto* menu = new QMenu(this);
        menu->setObjectName(QStringLiteral("pmDesign"));
        // Each action captures its own index i, so the nth menu entry opens the designer of print
        // format n.
        for (int i = 0; i < m_def.printFormats.size(); ++i) {
            QAction* entry = menu->addAction(translated(m_def.printFormats.at(i)));
            entry->setObjectName(QStringLiteral("mnuDesign%1").arg(i + 1));
            connect(entry, &QAction::triggered, this, [this, i] { designFormat(i); });
        }
        QAction* designAction = command(QStringLiteral("tbDesign"));
        designAction->setMenu(menu);
        // MenuButtonPopup lets a click on the button run the design action, while the arrow opens
        // the menu.
        if (auto* button = qobject_cast<QToolButton*>(toolBar()->widgetForAction(designAction)))
            button->setPopupMode(QToolButton::MenuButtonPopup);
    }
    resize(1000, 640);
}

void StatisticScreen::buildCriteria()
{
    // Criteria are laid out on a grid of three label/control pairs per row; each pair takes two
    // columns, label then control.
    auto* outer = new QVBoxLayout(criteria());
    outer->setContentsMargins(6, 4, 6, 4);
    outer->setSpacing(4);
    auto* g = new QGridLayout;
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(3);
    outer->addLayout(g);
    const int pairs = 3;
    int cell = 0;
    // A control that does not fit in the rest of its row moves to the next row. Example: cell 2
    // with span 2 gives 2+2 > 3, so cell jumps to 3 (row 1, column 0), and the control spans three
    // grid columns.
    auto place = [&](const QString& caption, QWidget* control, int span = 1) {
        if (cell % pairs + span > pairs)
            cell += pairs - cell % pairs;
        auto* l = new QLabel(translated(caption), criteria());
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setBuddy(control);
        const int row = cell / pairs;
        const int col = (cell % pairs) * 2;
        g->addWidget(l, row, col);
        g->addWidget(control, row, col + 1, 1, span * 2 - 1);
        cell += span;
        return l;
    };
    auto range = [&](const Range& r, const char* fromName, const char* toName, CheckedDate** from,
                     CheckedDate** to, bool monthStart) {
        // Both pickers start unticked; only the main range shows the first of the current month as
        // its start.
        const QDate today = Clock::today();
        *from = new CheckedDate(criteria());
        (*from)->setObjectName(QLatin1String(fromName));
        *to = new CheckedDate(criteria());
        (*to)->setObjectName(QLatin1String(toName));
        (*from)->setShownDate(monthStart ? QDate(today.year(), today.month(), 1) : today);
        (*to)->setShownDate(today);
        (*from)->setChecked(false);
        (*to)->setChecked(false);
        auto* box = new QWidget(criteria());
        auto* h = new QHBoxLayout(box);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(new QLabel(tr("自"), box));
        h->addWidget(*from);
        h->addWidget(new QLabel(tr("至"), box));
        h->addWidget(*to);
        h->addStretch(1);
        // A date range always takes two pairs of width.
        QLabel* l = place(r.label, box, 2);
        return std::make_pair(l, box);
    };
    QLabel* rangeLabel = nullptr;
    if (!m_def.range.label.isEmpty())
        std::tie(rangeLabel, m_rangeBox) =
            range(m_def.range, "dtpFrom", "dtpTo", &m_from, &m_to, true);
    if (!m_def.range2.label.isEmpty())
        range(m_def.range2, "dtpFrom2", "dtpTo2", &m_from2, &m_to2, false);
    // Rounds cell up to the next row start so fields begin on a fresh row: cell 2 becomes 3, while
    // cell 3 stays 3.
    cell += (pairs - cell % pairs) % pairs;

    for (const Field& f : m_def.fields) {
        QWidget* control = nullptr;
        QToolButton* button = nullptr;
        if (usesLineEdit(f.control)) {
            auto* e = new QLineEdit(criteria());
            if (!f.limitColumn.isEmpty())
                LimitToColumn(e, f.limitTable, f.limitColumn);
            control = e;
        } else {
            QComboBox* box = nullptr;
            // PickList uses the field's own pick key and Salesman uses the employee list; any
            // other combo kind is a plain editable combo.
            if (f.control == Control::PickList)
                box = new PickListBox(f.pickKey, criteria());
            else if (f.control == Control::Salesman)
                box = new PickListBox(CodeStore::kEmployees, criteria());
            else
                box = new QComboBox(criteria());
            box->setEditable(true);
            // The combo is already editable here, so lineEdit() exists to take the length limit.
            if (!f.limitColumn.isEmpty())
                LimitToColumn(box->lineEdit(), f.limitTable, f.limitColumn);
            control = box;
        }
        control->setObjectName(f.key);
        // m_fields is the only lookup from key to control; a second field with the same key would
        // replace the first in the hash.
        m_fields.insert(f.key, control);
        // These three kinds sit beside a pick button; ProjectPlain gets a line edit with no
        // button.
        if (f.control == Control::ContractType || f.control == Control::Counterpart ||
            f.control == Control::Project) {
            auto* holder = new QWidget(criteria());
            auto* h = new QHBoxLayout(holder);
            h->setContentsMargins(0, 0, 0, 0);
            h->setSpacing(2);
            button = new QToolButton(holder);
            button->setObjectName(QStringLiteral("btn") + f.key);
            button->setText(QStringLiteral("…"));
            h->addWidget(control, 1);
            h->addWidget(button);
            // The key is copied so the lambda keeps its own value after f goes out of scope.
            const QString key = f.key;
            if (f.control == Control::ContractType) {
                connect(button, &QToolButton::clicked, this, [this] { pickContractType(); });
            } else if (f.control == Control::Counterpart) {
                connect(button, &QToolButton::clicked, this, [this, key] { pickCounterpart(key); });
                PickerRegistry::bindButton(button, PickerRegistry::CounterpartName);
            } else {
                connect(button, &QToolButton::clicked, this, [this] { pickProject(); });
                PickerRegistry::bindButton(button, PickerRegistry::ProjectCode);
            }
            place(f.label, holder);
        } else {
            place(f.label, control);
        }
    }
    // The salesman and department lists as the operator's restriction allows.
    auto* salesman = qobject_cast<QComboBox*>(m_fields.value(QStringLiteral("cbbEmpName")));
    auto* dept = qobject_cast<QComboBox*>(m_fields.value(QStringLiteral("cbbDept")));
    if (dmData() && salesman && dept) {
        FillEmployeeAndDeptCombos(salesman, dept);
        // The salesman text is cleared unless Session.XtFlag is 1; the department text is always
        // cleared.
        if (Session.XtFlag != 1)
            salesman->setCurrentText(QString());
        dept->setCurrentText(QString());
    }
    // Only the control columns 1, 3 and 5 stretch, so labels keep their natural width.
    for (int c = 1; c < pairs * 2; c += 2)
        g->setColumnStretch(c, 1);

    auto* groups = new QHBoxLayout;
    groups->setSpacing(8);
    auto addGroup = [&](const Group& group) {
        // A group without captions adds nothing; m_groups then lacks it, and currentCriteria falls
        // back for it.
        if (group.captions.isEmpty())
            return;
        auto* box = new QGroupBox(translated(group.title), criteria());
        box->setObjectName(group.key);
        auto* h = new QHBoxLayout(box);
        h->setContentsMargins(6, 2, 6, 2);
        auto* buttons = new QButtonGroup(box);
        for (int i = 0; i < group.captions.size(); ++i) {
            auto* rb = new QRadioButton(translated(group.captions.at(i)), box);
            // The group key minus its first two characters names the buttons; for example,
            // rgPeriod gives rbPeriod0 and rbPeriod1.
            rb->setObjectName(QStringLiteral("rb%1%2").arg(group.key.mid(2)).arg(i));
            buttons->addButton(rb, i);
            h->addWidget(rb);
        }
        // Button ids equal caption indices, and the first entry starts checked.
        buttons->button(0)->setChecked(true);
        m_groups.insert(group.key, buttons);
        groups->addWidget(box);
    };
    if (m_def.period) {
        Group period{QStringLiteral("rgPeriod"),
                     QStringLiteral(QT_TRANSLATE_NOOP("StatisticStore", "统计期间")),
                     {QStringLiteral(QT_TRANSLATE_NOOP("StatisticStore", "本年")),
                      QStringLiteral(QT_TRANSLATE_NOOP("StatisticStore", "历史"))},
                     {0, 1}};
        addGroup(period);
        // The change dates are asked only for "历史".
        auto showRange = [this, rangeLabel](int id) {
            if (m_rangeBox) {
                m_rangeBox->setVisible(id == 1);
                rangeLabel->setVisible(id == 1);
            }
        };
        connect(m_groups.value(period.key), &QButtonGroup::idClicked, this, showRange);
        // The first entry starts checked, so the main range begins hidden.
        showRange(0);
    }
    addGroup(m_def.direction);
    addGroup(m_def.archive);
    groups->addStretch(1);
    outer->addLayout(groups);
}

void StatisticScreen::buildLineGrid()
{
    // The splitter takes the main grid, and setBody puts the pair in its place, split 3:2.
    auto* split = new QSplitter(Qt::Vertical, this);
    split->setObjectName(QStringLiteral("splitLines"));
    split->addWidget(grid());
    m_lines = new DataGrid(split);
    m_lines->setObjectName(QStringLiteral("DBGridEh2"));
    // The columns come from the layout first; the saved layout and column formats are then applied
    // on top of them.
    m_lines->setColumns(GridLayoutStore::builtColumns(m_def.lineLayoutName));
    LoadGridLayout(m_lines, m_def.lineLayoutName);
    ApplyColumnFormats(m_lines, m_def.lineLayoutName);
    m_lines->setFooterVisible(true);
    split->addWidget(m_lines);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    setBody(split);

    // The grid menu acts on the line grid.
    m_lines->view()->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* chooseColumns = new QAction(tr("显示字段列表"), m_lines->view());
    chooseColumns->setObjectName(QStringLiteral("mnuLineFieldList"));
    connect(chooseColumns, &QAction::triggered, this, [this] { ChooseGridColumns(m_lines); });
    auto* saveLayout = new QAction(tr("保存当前设置"), m_lines->view());
    saveLayout->setObjectName(QStringLiteral("mnuLineSaveLayout"));
    connect(saveLayout, &QAction::triggered, this,
            [this] { AskAndSaveGridLayout(m_lines, m_def.lineLayoutName); });
    m_lines->view()->addAction(chooseColumns);
    m_lines->view()->addAction(saveLayout);
    // The main grid's context menu is turned off, so the grid commands appear only on the line
    // grid.
    grid()->view()->setContextMenuPolicy(Qt::NoContextMenu);
    // Every move of the current row in the main grid reloads the lines.
    connect(grid(), &DataGrid::currentRowChanged, this, [this] { showLines(); });
}

void StatisticScreen::showLines()
{
    if (!m_lines || !dmData())
        return;
    // The current row's F_FHcode is the parameter of the lines statement.
    const QString code = grid()->currentValue(QStringLiteral("F_FHcode")).toString();
    QString error;
    if (!m_lines->open(dmData()->db(), shipmentLinesSql(), shipmentLinesParams(code), &error))
        ShowFailure(Messages::openFailed(), error);
}

void StatisticScreen::styleRows()
{
    // red and face are copied into the styler, so it uses the palette's button colour as it was
    // when the screen was built.
    const RedRows red = m_def.red;
    if (red == RedRows::None)
        return;
    const QColor face = palette().color(QPalette::Button);
    grid()->model()->setRowStyler([red, face](const RecordModel& model, int row) {
        bool isRed = false;
        switch (red) {
        case RedRows::Payable:
            isRed = model.value(row, QStringLiteral("F_SFflag")).toInt() == -1;
            break;
        case RedRows::OperFlag:
            isRed = model.value(row, QStringLiteral("F_operFlag")).toInt() == -1;
            break;
        case RedRows::Overshipped:
            // The outstanding quantity taken as a whole number.
            isRed = qint64(model.value(row, QStringLiteral("F_WFamount")).toDouble()) < 0;
            break;
        case RedRows::None:
            break;
        }
        return isRed ? RecordModel::RowStyle{QColor(Qt::red), face} : RecordModel::RowStyle{};
    });
}

// An unknown key or a control of another type is ignored.
void StatisticScreen::setFieldText(const QString& key, const QString& text)
{
    QWidget* w = m_fields.value(key);
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(text);
    else if (auto* b = qobject_cast<QComboBox*>(w))
        b->setCurrentText(text);
}

// An unknown key gives an empty string.
QString StatisticScreen::fieldText(const QString& key) const
{
    QWidget* w = m_fields.value(key);
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* b = qobject_cast<QComboBox*>(w))
        return b->currentText();
    return QString();
}

void StatisticScreen::chooseGroup(const QString& key, int index)
{
    if (QButtonGroup* g = m_groups.value(key))
        if (QAbstractButton* b = g->button(index))
            b->click();
}

StatisticStore::Criteria StatisticScreen::currentCriteria() const
{
    Criteria c;
    // m_to is read without a check because range() creates both pickers together.
    if (m_from) {
        c.fromTicked = m_from->isChecked();
        c.from = m_from->date();
        c.toTicked = m_to->isChecked();
        c.to = m_to->date();
    }
    if (m_from2) {
        c.from2Ticked = m_from2->isChecked();
        c.from2 = m_from2->date();
        c.to2Ticked = m_to2->isChecked();
        c.to2 = m_to2->date();
    }
    for (const Field& f : m_def.fields)
        c.texts.insert(f.key, fieldText(f.key));
    // A missing group gives id 0 and so its first value; no checked button (id -1) gives 0 through
    // the default of value().
    auto value = [this](const Group& group) {
        QButtonGroup* g = m_groups.value(group.key);
        const int id = g ? g->checkedId() : 0;
        return group.values.value(id, 0);
    };
    c.direction = value(m_def.direction);
    c.archive = value(m_def.archive);
    if (QButtonGroup* g = m_groups.value(QStringLiteral("rgPeriod")))
        c.history = g->checkedId() == 1;
    return c;
}

QString StatisticScreen::periodText() const
{
    if (m_def.period)
        return changePeriodText(currentCriteria(), Clock::today());
    if (!m_from)
        return PeriodCaption(QDate(), false, QDate(), false, QString());
    // The shown dates are used together with the tick states, so an unticked bound still passes
    // its shown date.
    return PeriodCaption(m_from->shownDate(), m_from->isChecked(), m_to->shownDate(),
                         m_to->isChecked(), QString());
}

QList<QPair<QString, QString>> StatisticScreen::reportAnswers() const
{
    return {{QStringLiteral("memoDate"), periodText()},
            {QStringLiteral("sCurKHname"), Session.SysCode}};
}

bool StatisticScreen::query(QString* error)
{
    if (!dmData()) {
        *error = QStringLiteral("no database");
        return false;
    }
    RecordSet rows;
    // Only the main grid's records are replaced, and only when the load succeeds.
    if (!StatisticStore::load(dmData()->db(), m_def, currentCriteria(), Session, Clock::today(),
                              &rows, error))
        return false;
    grid()->setRecords(std::move(rows));
    // New records can change the current row, so the lines are reread.
    if (m_lines)
        showLines();
    return true;
}

void StatisticScreen::print(int format)
{
    const RecordModel& model = *grid()->model();
    // A grid with no current row (-1) gives row 0 to the dataset.
    const int row = qMax(0, grid()->currentRow());
    const ReportDataset rows = ReportDataset::fromModel(QStringLiteral("frxDM"), model, row);
    // HTFHdetail has two templates: format 0 is a master/detail report with the line grid as
    // frxDD, and any other format uses the second template. Other kinds use the report template
    // for format 0 and print the grid for any other format.
    if (m_def.kind == Kind::HTFHdetail) {
        if (format == 0)
            PreviewMasterDetailReport(m_def.printTemplates.at(0), rows,
                                      ReportDataset::fromModel(QStringLiteral("frxDD"),
                                                               *m_lines->model(),
                                                               qMax(0, m_lines->currentRow())),
                                      reportAnswers(), this);
        else
            PreviewReport(m_def.printTemplates.at(1), rows, reportAnswers(), this);
        return;
    }
    if (format == 0)
        PreviewReport(m_def.reportTemplate, rows, reportAnswers(), this);
    else
        PrintGrid(grid(), translated(m_def.caption), 0, QStringLiteral("date"), periodText());
}

void StatisticScreen::design()
{
    designFormat(0);
}

void StatisticScreen::designFormat(int format)
{
    const RecordModel& model = *grid()->model();
    const int row = qMax(0, grid()->currentRow());
    const ReportDataset rows = ReportDataset::fromModel(QStringLiteral("frxDM"), model, row);
    // Follows print's choice of template, except that kinds other than HTFHdetail always design
    // reportTemplate, whatever the format.
    if (m_def.kind == Kind::HTFHdetail && format == 0) {
        DesignMasterDetailReport(m_def.printTemplates.at(0), rows,
                                 ReportDataset::fromModel(QStringLiteral("frxDD"),
                                                          *m_lines->model(),
                                                          qMax(0, m_lines->currentRow())),
                                 reportAnswers(), this);
        return;
    }
    const QString name =
        m_def.kind == Kind::HTFHdetail ? m_def.printTemplates.at(1) : m_def.reportTemplate;
    DesignReport(name, rows, 0, reportAnswers(), this);
}

void StatisticScreen::pickContractType()
{
    auto* e = qobject_cast<QLineEdit*>(m_fields.value(QStringLiteral("edtHTtype")));
    // The picker's return value replaces the text as it is, with no check for an empty result.
    if (e)
        e->setText(PickTreeNode(2, e->text(), this));
}

void StatisticScreen::pickCounterpart(const QString& key)
{
    auto* e = qobject_cast<QLineEdit*>(m_fields.value(key));
    if (!e)
        return;
    const QString chosen =
        PickerRegistry::pickOne(PickerRegistry::CounterpartName, e->text(), this);
    // An empty choice leaves the text as it was.
    if (!chosen.isEmpty())
        e->setText(chosen);
}

void StatisticScreen::pickProject()
{
    auto* e = qobject_cast<QLineEdit*>(m_fields.value(QStringLiteral("edtGCname")));
    if (!e || !dmData())
        return;
    // The picker starts with no text and returns a project code, which is then turned into the
    // name placed in the field.
    const QString code = PickerRegistry::pickOne(PickerRegistry::ProjectCode, QString(), this);
    if (code.isEmpty())
        return;
    QString name, error;
    // On failure the message is shown and the field keeps its text.
    if (!StatisticStore::projectName(dmData()->db(), code, &name, &error)) {
        ShowFailure(Messages::openFailed(), error);
        return;
    }
    e->setText(name);
}

StatisticScreen* StatisticScreen::create(Kind kind, QWidget* parent)
{
    switch (kind) {
    case Kind::SKdetail:
        return new TfrmSKdetailTJ(parent);
    case Kind::SKtotal:
        return new TfrmSKtotalTJ(parent);
    case Kind::KHSKtotal:
        return new TfrmKHSKtotalTJ(parent);
    case Kind::TXdetail:
        return new TfrmTXdetailTJ(parent);
    case Kind::ZXdetail:
        return new TfrmZXdetailTJ(parent);
    case Kind::BGdetail:
        return new TfrmBGdetailTJ(parent);
    case Kind::HTBDdetail:
        return new TfrmHTBDdetailTJ(parent);
    case Kind::HTBDtotal:
        return new TfrmHTBDtotalTJ(parent);
    case Kind::HTFHdetail:
        return new TfrmHTFHdetailTJ(parent);
    case Kind::HTFHtotal:
        return new TfrmHTFHtotalTJ(parent);
    }
    // A kind not listed above gives null.
    return nullptr;
}

int StatisticScreen::Run(Kind kind, QWidget* parent)
{
    // The unique_ptr deletes the window once exec returns; create's result is used without a null
    // check.
    std::unique_ptr<StatisticScreen> window(create(kind, parent));
    DispFormPos(window.get(), fpList);
    return window->exec();
}
