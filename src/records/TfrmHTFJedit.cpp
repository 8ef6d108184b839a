/*
 * Builds the contract attachment edit window on top of SubRecordEdit, in two variants: the
 * main-window one, handed the current contract, and the list-screen one, which first adds the
 * contract header block and lays the fields out below it. SubRecordEdit drives the form through
 * the overrides: clearFields for a new record, loadFields from the current row, and writeRecord to
 * save. browse fills path, name and type from a chosen file and sets m_fileChosen, which
 * writeRecord reads to decide whether a modify stores the file's content again; clearFields and
 * loadFields reset it. openFile opens the file at the path or, when it is gone, a copy taken out
 * of the database through AttachmentStore.
 */
#include "records/TfrmHTFJedit.h"

#include "codes/CodeStore.h"
#include "codes/PickListBox.h"
#include "contracts/TDlgContractXz.h"
#include "data/Schema.h"
#include "data/Session.h"
#include "data/TdmData.h"
#include "platform/Clock.h"
#include "platform/DesktopOpener.h"
#include "platform/Messages.h"
#include "platform/UserDialogs.h"
#include "records/AttachmentStore.h"
#include "records/ScanStore.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

const QString kTable = QStringLiteral("t_FJrec");

// Seconds precision on a 24-hour clock; the same pattern is used for the shown entry time and for
// the time the main-window variant stores.
QString enteredText(const QDateTime& moment)
{
    return moment.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

// A chosen file's text must fit its column whole: refused, never cut.
bool fits(const QString& text, const QString& column, const QString& caption)
{
    // A limit of zero or less places no bound; otherwise a text even one character over the limit
    // is refused with a message naming the caption and the limit.
    const int limit = Schema::maxLength(kTable, column);
    if (limit <= 0 || text.size() <= limit)
        return true;
    ShowMess(TfrmHTFJedit::tr("%1不能超过%2个字符！").arg(caption).arg(limit), mkInfo);
    return false;
}

} // namespace

// ---- Main-window variant

TfrmHTFJedit::TfrmHTFJedit(DataGrid* records, const QVariantMap& contract, QWidget* parent,
                           std::function<bool(QString*)> reopen)
    : TfrmHTFJedit(Variant::MainWindow, CallerList{records, std::move(reopen)}, parent)
{
    // The delegating constructor has already built every field, so the contract is set on a
    // finished window.
    setContract(contract);
}

// The variant chooses the object name, the title and the flag handed to SubRecordEdit, which is
// true only for the main-window variant.
TfrmHTFJedit::TfrmHTFJedit(Variant variant, const CallerList& caller, QWidget* parent)
    : SubRecordEdit(variant == Variant::MainWindow ? QStringLiteral("TfrmHTFJedit")
                                                   : QStringLiteral("TfrmHTFJedit1"),
                    variant == Variant::MainWindow ? tr("合同附件记录") : tr("合同附件"), caller,
                    variant == Variant::MainWindow, parent),
      m_variant(variant)
{
    ContractHeaderColumns columns;
    columns.empName = QStringLiteral("c_empName");
    // In the list-screen variant the fields start at the row addContractHeader returns, below the
    // header block; the main-window fields start at row 0.
    buildFields(variant == Variant::ListScreen ? addContractHeader(kSelectForAttachments, columns)
                                               : 0);
}

void TfrmHTFJedit::buildFields(int row)
{
    const bool main = m_variant == Variant::MainWindow;

    m_path = new QLineEdit(this);
    m_path->setObjectName(QStringLiteral("edtFilePos"));
    // The path box is capped at the F_filePos column's length, as the name and type boxes are at
    // theirs.
    limitText(m_path, kTable, QStringLiteral("F_filePos"));
    m_browse = new QPushButton(QStringLiteral("..."), this);
    m_browse->setObjectName(QStringLiteral("btnBrowse"));
    m_browse->setToolTip(tr("请选择文件"));
    m_browse->setAutoDefault(false);
    m_browse->setFixedWidth(32);
    m_open = new QPushButton(tr("打开"), this);
    m_open->setObjectName(QStringLiteral("btnOpen"));
    m_open->setAutoDefault(false);
    auto* pathRow = new QWidget(this);
    auto* pathLayout = new QHBoxLayout(pathRow);
    pathLayout->setContentsMargins(0, 0, 0, 0);
    pathLayout->addWidget(m_path, 1);
    pathLayout->addWidget(m_browse);
    pathLayout->addWidget(m_open);
    // Focus sent to the row widget goes straight to the path box.
    pathRow->setFocusProxy(m_path);
    addFieldWidget(tr("文档位置："), pathRow, row++, 0, 2);
    connect(m_browse, &QPushButton::clicked, this, [this] { browse(); });
    connect(m_open, &QPushButton::clicked, this, &TfrmHTFJedit::openFile);

    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("edtFileName"));
    limitText(m_name, kTable, QStringLiteral("F_fileName"));
    addField(tr("文件名称："), m_name, row, 0);
    m_ext = new QLineEdit(this);
    m_ext->setObjectName(QStringLiteral("edtFileExt"));
    limitText(m_ext, kTable, QStringLiteral("F_fileExt"));
    addField(tr("文件类型："), m_ext, row++, 1);

    // The employee list in both variants; any name may be typed.
    m_person = new PickListBox(CodeStore::kEmployees, this);
    m_person->setObjectName(QStringLiteral("cbbEmpName"));
    // The same column cap is put on the pick list's editable part; a limit of zero or less leaves
    // it unbounded.
    if (const int limit = Schema::maxLength(kTable, QStringLiteral("F_empName")); limit > 0)
        m_person->lineEdit()->setMaxLength(limit);
    addField(main ? tr("业务人员：") : tr("经 手 人："), m_person, row, 0);
    m_entered = new QLineEdit(this);
    m_entered->setObjectName(QStringLiteral("edtEditDate"));
    m_entered->setReadOnly(true);
    addField(main ? tr("登记日期：") : tr("录入日期："), m_entered, row++, 1);

    m_memo = new QPlainTextEdit(this);
    m_memo->setObjectName(QStringLiteral("memMemo1"));
    m_memo->setTabChangesFocus(true);
    addFieldWidget(tr("备    注："), m_memo, row, 0, 2);
    // The memo row takes the extra height when the window grows.
    form()->setRowStretch(row, 1);

    // The chain runs from the path box through both buttons to the memo and passes over the
    // read-only entry-date box.
    setTabOrder(m_path, m_browse);
    setTabOrder(m_browse, m_open);
    setTabOrder(m_open, m_name);
    setTabOrder(m_name, m_ext);
    setTabOrder(m_ext, m_person);
    setTabOrder(m_person, m_memo);
    resize(main ? 760 : 700, main ? 380 : 540);
}

bool TfrmHTFJedit::browse()
{
    const QString path =
        UserDialogs::current().openFileName(tr("请选择文件"), QString(), tr("所有文件 (*)"));
    // A cancelled dialog gives an empty path: false, and every field stays as it was.
    if (path.isEmpty())
        return false;
    const QString name = QFileInfo(path).fileName();
    const QString ext = ScanStore::extensionOf(path);
    // All three texts are checked before any field is written, so a refused file leaves the
    // previous path, name, type and m_fileChosen untouched.
    if (!fits(path, QStringLiteral("F_filePos"), tr("文档位置")) ||
        !fits(name, QStringLiteral("F_fileName"), tr("文件名称")) ||
        !fits(ext, QStringLiteral("F_fileExt"), tr("文件类型")))
        return false;
    m_path->setText(path);
    m_name->setText(name);
    m_ext->setText(ext);
    // Marks that writeRecord must read this file's content again on a modify.
    m_fileChosen = true;
    return true;
}

void TfrmHTFJedit::openFile()
{
    const QString path = m_path->text().trimmed();
    // An empty or blank path box does nothing.
    if (path.isEmpty())
        return;
    // A directory, or a path that no longer exists, falls through to the stored copy.
    if (QFileInfo(path).isFile()) {
        OpenFileWithDesktop(path);
        return;
    }
    // The original is gone: a copy of what the record stores. A record not
    // saved yet stores nothing.
    const qint64 id = mode() == ModifyMode ? currentValue(QStringLiteral("F_ID")).toLongLong() : 0;
    QString name = m_name->text().trimmed();
    // For example, a blank name box with a path ending in report.doc names the copy report.doc.
    if (name.isEmpty())
        name = QFileInfo(path).fileName();
    QString copy;
    QString error;
    // Each of the three outcomes gives its own answer: the copy opened, a message that no content
    // is stored, or the failure with the store's error text.
    switch (AttachmentStore::extractCopy(dmData()->db(), id, name, &copy, &error)) {
    case AttachmentStore::Extract::Written:
        OpenFileWithDesktop(copy);
        break;
    case AttachmentStore::Extract::NoContent:
        ShowMess(tr("文件“%1”不存在，数据库中也没有保存该文件的内容！").arg(path), mkInfo);
        break;
    case AttachmentStore::Extract::Failed:
        ShowFailure(tr("无法取出保存的文件“%1”！").arg(name), error);
        break;
    }
}

void TfrmHTFJedit::clearFields()
{
    m_path->clear();
    m_name->clear();
    m_ext->clear();
    m_memo->clear();
    // A new record defaults its person to the logged-in operator's name, which may be overwritten.
    m_person->setEditText(Session.OperName);
    // Shown only: the time stored is the one of "确定".
    m_entered->setText(enteredText(Clock::now()));
    m_fileChosen = false;
}

void TfrmHTFJedit::loadFields()
{
    m_path->setText(currentValue(QStringLiteral("F_filePos")).toString());
    m_name->setText(currentValue(QStringLiteral("F_fileName")).toString());
    m_ext->setText(currentValue(QStringLiteral("F_fileExt")).toString());
    m_memo->setPlainText(currentValue(QStringLiteral("F_memo1")).toString());
    m_person->setEditText(currentValue(QStringLiteral("F_empName")).toString());
    const QVariant entered = currentValue(QStringLiteral("F_editDate"));
    // A stored QDateTime is shown in the same pattern as a new one; any other value, such as the
    // date-only text the list-screen variant stores, is shown as its text.
    m_entered->setText(entered.typeId() == QMetaType::QDateTime ? enteredText(entered.toDateTime())
                                                                : entered.toString());
    // A file chosen for one record is never stored into another.
    m_fileChosen = false;
}

bool TfrmHTFJedit::writeRecord(Database& db, qint64 id, qint64* savedId, QString* error)
{
    // The list-screen variant is also passed on to the update as its last argument.
    const bool list = m_variant == Variant::ListScreen;
    Attachment a;
    a.id = id;
    a.cltID = contractLink();
    a.filePos = m_path->text();
    a.fileName = m_name->text();
    a.fileExt = m_ext->text();
    a.memo1 = m_memo->toPlainText();
    a.empName = m_person->currentText();
    // The list-screen variant stores the date only; the main-window variant stores the date and
    // time of the save.
    a.editDate =
        list ? Clock::today().toString(QStringLiteral("yyyy-MM-dd")) : enteredText(Clock::now());
    // On an add, insert fills in a.id, and that new id is handed back as savedId.
    if (mode() == AddMode) {
        if (!AttachmentStore::insert(db, &a, error))
            return false;
        *savedId = a.id;
        return true;
    }
    *savedId = id;
    // The content is read again only for a file chosen now; otherwise the
    // stored copy stays, whatever the file at the path has become.
    return written(AttachmentStore::update(db, a, rowVersion(), list), error) &&
           (!m_fileChosen || AttachmentStore::updateContent(db, id, a.filePos, error));
}

QWidget* TfrmHTFJedit::firstField() const
{
    // The path box is the first field in both variants, including the list-screen one with its
    // header block.
    return m_path;
}

int OpenAttachmentEdit(SubRecordEdit::Mode mode, DataGrid* records, const QVariantMap& contract,
                       std::function<bool(QString*)> reopen, QWidget* parent)
{
    // The window lives on the stack for the whole modal Open call, whose answer is returned
    // unchanged.
    TfrmHTFJedit window(records, contract, parent, std::move(reopen));
    return window.Open(mode);
}

// ---- List-screen variant

TfrmHTFJedit1::TfrmHTFJedit1(const CallerList& list, QWidget* parent)
    : TfrmHTFJedit(Variant::ListScreen, list, parent)
{
    // In the list-screen variant Tab goes from the header's contract code box straight into the
    // path box.
    setTabOrder(contractHeader()->codeEdit(), pathEdit());
}
