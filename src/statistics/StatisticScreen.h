#pragma once

#include "common/ListScreen.h"
#include "statistics/StatisticStore.h"

#include <QHash>
#include <QList>
#include <QPair>

class CheckedDate;
class DataGrid;
class QButtonGroup;
class QComboBox;
class QLineEdit;
class QToolButton;

// The statistic screens: one screen over a member of StatisticStore's table
// (statement, dates, criteria, order, layout, template, export title, row
// colour). Criteria are built from the member's fields; "查询" reads the
// rows (totals: fills the connection's work table first). A failed read
// tells the operator and keeps the rows shown.
//
// Children: those of ListScreen; the date pickers dtpFrom, dtpTo (main
// range), dtpFrom2, dtpTo2 (second range); one control per field, named by
// the field's key (edtHTname, cbbEmpName ...), with its pick button
// btn<key> where it has one; the groups rgDirection, rgArchive, rgPeriod
// (radio buttons rb<group><index>); the shipment screen's line grid
// DBGridEh2.
class StatisticScreen : public ListScreen
{
    Q_OBJECT
public:
    using Kind = StatisticStore::Kind;

    const StatisticStore::Definition& definition() const { return m_def; }

    CheckedDate* dateFrom() const { return m_from; }
    CheckedDate* dateTo() const { return m_to; }
    CheckedDate* date2From() const { return m_from2; }
    CheckedDate* date2To() const { return m_to2; }
    // The control of a field by its key; null when the screen has none.
    QWidget* field(const QString& key) const { return m_fields.value(key); }
    void setFieldText(const QString& key, const QString& text);
    QString fieldText(const QString& key) const;
    // Chooses the group's entry by its index (0 "全部" ...).
    void chooseGroup(const QString& key, int index);
    DataGrid* lineGrid() const { return m_lines; }

    // The criteria as the controls hold them.
    StatisticStore::Criteria currentCriteria() const;
    // The text "打印格式二" prints as the period, and memoDate of the reports.
    QString periodText() const;
    // The values the reports are given: memoDate and sCurKHname.
    QList<QPair<QString, QString>> reportAnswers() const;

    // The pickers of the criteria.
    void pickContractType();
    void pickCounterpart(const QString& key);
    void pickProject();

    static StatisticScreen* create(Kind kind, QWidget* parent = nullptr);
    // The main window's commands 403..412: the member's screen, modal.
    static int Run(Kind kind, QWidget* parent);

protected:
    StatisticScreen(Kind kind, QWidget* parent);

    bool query(QString* error) override;
    void print(int format) override;
    void design() override;

private:
    void buildCriteria();
    void buildLineGrid();
    void styleRows();
    void showLines();
    void designFormat(int format);

    const StatisticStore::Definition& m_def;
    CheckedDate* m_from = nullptr;
    CheckedDate* m_to = nullptr;
    CheckedDate* m_from2 = nullptr;
    CheckedDate* m_to2 = nullptr;
    QWidget* m_rangeBox = nullptr;
    QHash<QString, QWidget*> m_fields;
    QHash<QString, QButtonGroup*> m_groups;
    DataGrid* m_lines = nullptr;
};

// "合同收款明细统计列表"
class TfrmSKdetailTJ : public StatisticScreen
{
    Q_OBJECT
public:
    explicit TfrmSKdetailTJ(QWidget* parent = nullptr) : StatisticScreen(Kind::SKdetail, parent) {}
};

// "合同收款汇总统计列表"
class TfrmSKtotalTJ : public StatisticScreen
{
    Q_OBJECT
public:
    explicit TfrmSKtotalTJ(QWidget* parent = nullptr) : StatisticScreen(Kind::SKtotal, parent) {}
};

// "客户合同收款汇总统计列表"
class TfrmKHSKtotalTJ : public StatisticScreen
{
    Q_OBJECT
public:
    explicit TfrmKHSKtotalTJ(QWidget* parent = nullptr) : StatisticScreen(Kind::KHSKtotal, parent)
    {
    }
};

// "合同提醒统计列表"
class TfrmTXdetailTJ : public StatisticScreen
{
    Q_OBJECT
public:
    explicit TfrmTXdetailTJ(QWidget* parent = nullptr) : StatisticScreen(Kind::TXdetail, parent) {}
};

// "合同执行情况统计列表"
class TfrmZXdetailTJ : public StatisticScreen
{
    Q_OBJECT
public:
    explicit TfrmZXdetailTJ(QWidget* parent = nullptr) : StatisticScreen(Kind::ZXdetail, parent) {}
};

// "合同变更记录查询统计列表"
class TfrmBGdetailTJ : public StatisticScreen
{
    Q_OBJECT
public:
    explicit TfrmBGdetailTJ(QWidget* parent = nullptr) : StatisticScreen(Kind::BGdetail, parent) {}
};

// "合同货品明细统计列表"
class TfrmHTBDdetailTJ : public StatisticScreen
{
    Q_OBJECT
public:
    explicit TfrmHTBDdetailTJ(QWidget* parent = nullptr) : StatisticScreen(Kind::HTBDdetail, parent)
    {
    }
};

// "合同货品汇总统计列表"
class TfrmHTBDtotalTJ : public StatisticScreen
{
    Q_OBJECT
public:
    explicit TfrmHTBDtotalTJ(QWidget* parent = nullptr) : StatisticScreen(Kind::HTBDtotal, parent)
    {
    }
};

// "合同发货明细统计列表"
class TfrmHTFHdetailTJ : public StatisticScreen
{
    Q_OBJECT
public:
    explicit TfrmHTFHdetailTJ(QWidget* parent = nullptr) : StatisticScreen(Kind::HTFHdetail, parent)
    {
    }
};

// "合同发货汇总统计列表"
class TfrmHTFHtotalTJ : public StatisticScreen
{
    Q_OBJECT
public:
    explicit TfrmHTFHtotalTJ(QWidget* parent = nullptr) : StatisticScreen(Kind::HTFHtotal, parent)
    {
    }
};
