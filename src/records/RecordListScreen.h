#pragma once

#include "records/EditingListScreen.h"
#include "records/RecordListStore.h"

#include <QPair>

class CategoryList;
class CheckedDate;
class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;

// The list screen of one kind of contract record across all contracts
// (receipts, execution, changes, attachments, goods lines), each row beside
// its contract's header. What differs between the five is their definition
// (RecordListStore::Definition) and their edit window.
//
// The list is read again on every change of a filter: each keystroke of the
// search text, either date (its date or its tick), "查询", a click on the
// value list. Choosing another "查询类型：" empties the search text. The
// list-type selector and "刷新列表" refill the value list ("全部" first,
// chosen), which reads the list again.
//
// Keys, wherever the focus is in the screen (each while its command is
// enabled): Ctrl+A 新增, Ctrl+E 修改, Delete 删除, Home 首项, Page Up 前项,
// Page Down 后项, End 末项; Esc closes.
//
// Children: tbAdd "新增", tbModify "修改", tbDelete "删除", then those of
// ListScreen (without tbQuery); the filter bar btnSidePanel, cbbSearchType
// ("查询类型："), edtSearch ("查询内容："), dtpFrom ("日    期：自"), dtpTo
// ("至"), btnQuery ("查询"); the side panel pnlSide with vleList (the value
// list), cbbListType and btnRefresh ("刷新列表").
class RecordListScreen : public EditingListScreen
{
    Q_OBJECT
public:
    using Kind = RecordListStore::Kind;
    // Makes the screen's edit window over the screen's list.
    using EditFactory =
        std::function<SubRecordEdit*(const SubRecordEdit::CallerList& list, QWidget* parent)>;

    const RecordListStore::Definition& definition() const { return m_def; }

    QComboBox* searchType() const { return m_searchType; }
    QLineEdit* searchText() const { return m_searchText; }
    CheckedDate* dateFrom() const { return m_from; }
    CheckedDate* dateTo() const { return m_to; }
    QPushButton* queryButton() const { return m_query; }
    QWidget* sidePanel() const { return m_side; }
    QToolButton* sidePanelButton() const { return m_sideButton; }
    CategoryList* valueList() const { return m_values; }
    QComboBox* listType() const { return m_listType; }
    QPushButton* refreshButton() const { return m_refresh; }

    // The filters as the controls hold them.
    RecordListStore::Filter filter() const;
    // The variables a report of the list is given: memoDate, sCurKHname.
    QList<QPair<QString, QString>> reportVariables() const;

    // The commands (新增 and 修改 are EditingListScreen's).
    void deleteRecord();
    // Refills the value list for the selector's entry; reads the list again.
    void fillValueList();

    // The named screen of a kind; the caller owns it.
    static RecordListScreen* create(Kind kind, QWidget* parent = nullptr);
    // The main window's commands 211..215: the screen of the kind, modal.
    static int Run(Kind kind, QWidget* parent);

protected:
    RecordListScreen(Kind kind, QWidget* parent);

    bool query(QString* error) override;
    void print(int format) override;
    void design() override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildFilterBar();
    void buildBody();
    void filterChanged();
    void openEdit(SubRecordEdit::Mode mode) override;
    void runReport(bool design);
    QAction* commandForKey(const QKeyCombination& key, bool* close) const;

    const RecordListStore::Definition& m_def;
    EditFactory m_editWindow;
    QComboBox* m_searchType = nullptr;
    QLineEdit* m_searchText = nullptr;
    CheckedDate* m_from = nullptr;
    CheckedDate* m_to = nullptr;
    QPushButton* m_query = nullptr;
    QToolButton* m_sideButton = nullptr;
    QWidget* m_side = nullptr;
    CategoryList* m_values = nullptr;
    QComboBox* m_listType = nullptr;
    QPushButton* m_refresh = nullptr;
    int m_filledKind = 0; // the kind the value list holds
    bool m_started = false;
};

// "合同收付款管理"
class TfrmShouKuanMan : public RecordListScreen
{
    Q_OBJECT
public:
    explicit TfrmShouKuanMan(QWidget* parent = nullptr) : RecordListScreen(Kind::Receipts, parent)
    {
    }
};

// "合同执行情况管理"
class TfrmHTZXman : public RecordListScreen
{
    Q_OBJECT
public:
    explicit TfrmHTZXman(QWidget* parent = nullptr) : RecordListScreen(Kind::Execution, parent) {}
};

// "合同变更记录管理"
class TfrmContractBGman : public RecordListScreen
{
    Q_OBJECT
public:
    explicit TfrmContractBGman(QWidget* parent = nullptr) : RecordListScreen(Kind::Changes, parent)
    {
    }
};

// "合同附件管理"
class TfrmHTFJman : public RecordListScreen
{
    Q_OBJECT
public:
    explicit TfrmHTFJman(QWidget* parent = nullptr) : RecordListScreen(Kind::Attachments, parent) {}
};

// "合同货品管理"
class TfrmHTBDman : public RecordListScreen
{
    Q_OBJECT
public:
    explicit TfrmHTBDman(QWidget* parent = nullptr) : RecordListScreen(Kind::Goods, parent) {}
};
