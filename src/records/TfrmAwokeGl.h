#pragma once

#include "records/ReminderBoard.h"

#include <QDialog>

#include <functional>

class DataGrid;
class QCheckBox;
class QSpinBox;
class QTabWidget;
class QPushButton;

// The business reminder board ("业务提醒"): on three pages, receivables and
// payables not yet settled, contracts about to reach their end date, and
// reminder records, each falling due from today up to the page's number of
// days ahead, customers' contracts above and suppliers' below. Rows due
// today are red. The board reads its settings when built and writes them
// when closed.
//
// Children: pcAwoke (the pages), gridAwoke1..gridAwoke6, seDays1..seDays3
// (the day windows, 1..31), chkAwoke ("每次启动弹出提醒窗口"), btnRefresh,
// btnPrint, btnDesign (shown to "admin" only), btnClose; each grid's pop-up:
// "显示字段列表", "保存当前设置", "定位到此合同".
class TfrmAwokeGl : public QDialog
{
    Q_OBJECT
public:
    // Puts the main window's contract list on the contract with that F_ID.
    using Locate = std::function<void(qint64 contractId)>;
    explicit TfrmAwokeGl(Locate locate, QWidget* parent = nullptr);

    DataGrid* list(int index) const { return m_lists[index]; }
    QSpinBox* daysBox(int page) const { return m_days[page]; }
    QCheckBox* showAtStartBox() const { return m_showAtStart; }

    // "刷新(&R)": every list again with the day windows shown.
    void refresh();
    // True when all six lists are empty.
    bool nothingDue() const;
    // "定位到此合同" for a list's current row. A board shown modally closes.
    void locateContract(int list);

    // The menu command: modal, freed by the caller.
    static void showModal(Locate locate, QWidget* parent);
    // At start-up: beside the main window and above it; closes at once when
    // nothing is due. Gives the board, or null when it closed.
    static TfrmAwokeGl* showAtStartUp(Locate locate, QWidget* parent);

protected:
    // Every way of closing writes the settings (once).
    void done(int result) override;

private:
    void writeSettings();
    void print(bool design);

    Locate m_locate;
    QTabWidget* m_pages = nullptr;
    DataGrid* m_lists[ReminderBoard::kLists] = {};
    QSpinBox* m_days[ReminderBoard::kPages] = {};
    QCheckBox* m_showAtStart = nullptr;
    QPushButton* m_design = nullptr;
    bool m_settingsWritten = false;
};
