/*
 * Edits application settings on two pages. The first holds money decimals, the default input
 * method, automatic contract and client numbering, and the print row count. The second holds
 * eleven custom field captions. Captions live in numbered key-value slots 1–11 and the decimals in
 * slots 12–14; they are filled from Session and written together through KeyValueStore::rewrite.
 * That write is checked against row versions read when the window opened. The other options go to
 * the settings file. Session takes the new values only after the slot write succeeds, and a
 * conflict goes to resolveConflict.
 */
#include "codes/TfrmZDYset.h"

#include "codes/KeyValueStore.h"
#include "common/EditConflict.h"
#include "common/EnterActsAsTab.h"
#include "common/InputState.h"
#include "data/DataServicesUi.h"
#include "data/Formats.h"
#include "data/Session.h"
#include "data/TdmData.h"
#include "platform/Messages.h"
#include "platform/UserDialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QEvent>
#include <QFile>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The stored value is clamped into the range, so a value outside it shows as the nearest bound.
QSpinBox* spinner(const char* name, int from, int to, int value)
{
    auto* box = new QSpinBox;
    box->setObjectName(QLatin1String(name));
    box->setRange(from, to);
    box->setValue(qBound(from, value, to));
    return box;
}

// Lists the engines of one input method framework; empty when it is not
// installed or does not answer in time.
QStringList engines(const QString& program, const QStringList& args)
{
    // When the program is not found, the result is an empty list and no process starts.
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty())
        return {};
    QProcess p;
    p.start(path, args);
    // Waits at most 3 seconds, then kills the process and waits briefly so it does not outlive the
    // call.
    if (!p.waitForFinished(3000)) {
        p.kill();
        p.waitForFinished(500);
        return {};
    }
    QStringList out;
    for (const QString& line :
         QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const QString name = line.trimmed();
        // Lines are trimmed, and blank or repeated names are dropped while the output order is
        // kept.
        if (!name.isEmpty() && !out.contains(name))
            out << name;
    }
    return out;
}

} // namespace

QStringList TfrmZDYset::installedInputMethods()
{
    // ibus engines come first, then fcitx5 names are appended without duplicates; either source
    // may add nothing.
    QStringList all = engines(QStringLiteral("ibus"),
                              {QStringLiteral("list-engine"), QStringLiteral("--name-only")});
    // fcitx5 has no listing command of its own; its configured engines are
    // named in its profile.
    const QString profile = QStandardPaths::locate(QStandardPaths::GenericConfigLocation,
                                                   QStringLiteral("fcitx5/profile"));
    if (!profile.isEmpty()) {
        QFile file(profile);
        if (file.open(QIODevice::ReadOnly)) {
            for (const QByteArray& line : file.readAll().split('\n')) {
                // Only lines beginning with Name= count, and the text after those five characters
                // is the engine name.
                if (line.startsWith("Name=")) {
                    const QString name = QString::fromUtf8(line.mid(5)).trimmed();
                    if (!name.isEmpty() && !all.contains(name))
                        all << name;
                }
            }
        }
    }
    return all;
}

TfrmZDYset::TfrmZDYset(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmZDYset"));
    setWindowTitle(tr("自定义设置"));

    auto* hint = new QLabel(tr("合同信息中的自定义项目，根据你的需要，可以自定义字段名称 \n"
                               "字符项1--字符项5为文本型;  数值项1--数值项3为数值型;  \n"
                               "日期项1--日期项3为日期型"),
                            this);
    hint->setObjectName(QStringLiteral("lblHint"));

    // Page "小数位数".
    auto* decimals = new QWidget;
    auto* decimalsForm = new QFormLayout(decimals);
    // Slot 14 holds money, 12 quantities and 13 prices. decimalsFromSlot turns the stored text
    // into a count, which the spinner clamps to 0–8.
    m_moneyDecimals = spinner("spnMoney", 0, 8, decimalsFromSlot(Session.keyValue(14)));
    m_quantityDecimals = spinner("spnQuantity", 0, 8, decimalsFromSlot(Session.keyValue(12)));
    m_priceDecimals = spinner("spnPrice", 0, 8, decimalsFromSlot(Session.keyValue(13)));
    // Quantities and prices keep the decimals they have; the boxes are not shown.
    for (QSpinBox* hidden : {m_quantityDecimals, m_priceDecimals}) {
        hidden->setParent(decimals);
        hidden->setVisible(false);
    }
    decimalsForm->addRow(tr("金    额："), m_moneyDecimals);
    m_ime = new QComboBox;
    m_ime->setObjectName(QStringLiteral("cbbIme"));
    m_ime->setEditable(true);
    // A typed name is not added to the list; only the edit text is kept and saved.
    m_ime->setInsertPolicy(QComboBox::NoInsert);
    m_ime->setEditText(Session.ImeName);
    // The filter fills the list with installed methods the first time the box takes focus.
    m_ime->installEventFilter(this);
    decimalsForm->addRow(tr("默认中文输入法"), m_ime);
    m_autoContractCode = new QCheckBox(tr("自动生成合同编号"));
    m_autoContractCode->setObjectName(QStringLiteral("chkAutoContractCode"));
    m_autoCode = new QCheckBox(tr("自动生成客户编号"));
    m_autoCode->setObjectName(QStringLiteral("chkAutoCode"));
    // Without a connection both boxes stay unticked.
    if (TdmData* dm = dmData()) {
        m_autoCode->setChecked(
            dm->settings().readBool(QStringLiteral("sys"), QStringLiteral("bZDcode"), false));
        m_autoContractCode->setChecked(
            dm->settings().readBool(QStringLiteral("sys"), QStringLiteral("bZDHTcode"), false));
    }
    decimalsForm->addRow(m_autoContractCode);
    decimalsForm->addRow(m_autoCode);
    m_printRows = spinner("spnPrintRows", 5, 30, Session.PrintRows);
    decimalsForm->addRow(tr("单据打印行数："), m_printRows);

    // Sized so that index n is slot n, with index 0 unused. The captions name slots in conflict
    // questions.
    m_slotCaptions = QStringList(KeyValueStore::kSlots + 1);
    m_slotCaptions[14] = tr("金    额：");
    // Page "自定义项目".
    auto* captions = new QWidget;
    auto* captionsGrid = new QGridLayout(captions);
    const char* const labels[11] = {
        QT_TRANSLATE_NOOP("TfrmZDYset", "字符项一："),
        QT_TRANSLATE_NOOP("TfrmZDYset", "字符项二："),
        QT_TRANSLATE_NOOP("TfrmZDYset", "字符项三："),
        QT_TRANSLATE_NOOP("TfrmZDYset", "字符项四："),
        QT_TRANSLATE_NOOP("TfrmZDYset", "字符项五："),
        QT_TRANSLATE_NOOP("TfrmZDYset", "数值项一："),
        QT_TRANSLATE_NOOP("TfrmZDYset", "数值项二："),
        QT_TRANSLATE_NOOP("TfrmZDYset", "数值项三："),
        QT_TRANSLATE_NOOP("TfrmZDYset", "日期项一："),
        QT_TRANSLATE_NOOP("TfrmZDYset", "日期项二："),
        QT_TRANSLATE_NOOP("TfrmZDYset", "日期项三："),
    };
    for (int i = 0; i < 11; ++i) {
        // Caption i is stored in slot i + 1.
        m_captions[i] = new QLineEdit(Session.keyValue(i + 1));
        m_captions[i]->setObjectName(QStringLiteral("edtKey%1").arg(i + 1));
        // Text fields in the first column, numbers and dates in the second.
        const int column = i < 5 ? 0 : 2;
        // For example, i = 7 (the third number field) goes to row 2, with its label in column 2
        // and its edit box in column 3.
        const int row = i < 5 ? i : i - 5;
        captionsGrid->addWidget(new QLabel(tr(labels[i])), row, column);
        m_slotCaptions[i + 1] = tr(labels[i]);
        captionsGrid->addWidget(m_captions[i], row, column + 1);
    }
    captionsGrid->setRowStretch(6, 1);

    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("pcPages"));
    m_pages->addWidget(decimals);
    m_pages->addWidget(captions);
    auto* tabs = new QHBoxLayout;
    auto* group = new QButtonGroup(this);
    const char* const pageNames[2] = {"btnPageDecimals", "btnPageCaptions"};
    const QString pageCaptions[2] = {tr("小数位数"), tr("自定义项目")};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QToolButton(this);
        b->setObjectName(QLatin1String(pageNames[i]));
        b->setText(pageCaptions[i]);
        b->setCheckable(true);
        b->setAutoRaise(true);
        b->setChecked(i == 0);
        group->addButton(b, i);
        tabs->addWidget(b);
    }
    tabs->addStretch(1);
    // A button's id is its page's index in the stack.
    connect(group, &QButtonGroup::idClicked, m_pages, &QStackedWidget::setCurrentIndex);

    auto* ok = new QPushButton(tr("确定"), this);
    ok->setObjectName(QStringLiteral("btnOK"));
    auto* close = new QPushButton(tr("关闭"), this);
    close->setObjectName(QStringLiteral("btnClose"));
    for (QPushButton* b : {ok, close})
        b->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &TfrmZDYset::save);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(hint);
    layout->addLayout(tabs);
    layout->addWidget(m_pages, 1);
    layout->addLayout(buttons);
    new EnterActsAsTab(this, ok, close);
    ApplyInputMethod(this);
    resize(520, 330);
    if (TdmData* dm = dmData()) {
        // The versions the save goes over: the rows as they are now.
        QStringList stored;
        QString error;
        // When this read fails, it is only logged and m_rows stays empty; save then writes without
        // any version check.
        if (!KeyValueStore::read(dm->db(), &stored, &m_rows, &error))
            qWarning().noquote() << "reading the settings' versions failed:" << error;
    }
    // A snapshot of the inputs as first shown, which keepEditing compares against after a
    // conflict.
    m_shown = InputState(this);
}

void TfrmZDYset::showSlots(const QStringList& values)
{
    // Values are indexed by slot, and a missing slot shows as empty text.
    for (int i = 0; i < 11; ++i)
        m_captions[i]->setText(values.value(i + 1));
    m_moneyDecimals->setValue(decimalsFromSlot(values.value(14)));
}

bool TfrmZDYset::resolveConflict(const RowVersion::Result& conflict)
{
    // The row at index i is slot i + 1. A conflicting id not found falls back to slot 0, which has
    // no caption.
    int slot = 0;
    for (int i = 0; i < m_rows.size(); ++i) {
        if (m_rows.at(i).id == conflict.id)
            slot = i + 1;
    }
    const EditConflict::Captions captions{{QStringLiteral("f_value"), m_slotCaptions.value(slot)}};
    const ConflictChoice choice = EditConflict::ask(conflict, captions, false);
    // Any other choice abandons the save and leaves the window open with the operator's inputs.
    if (choice != ConflictChoice::KeepEditing && choice != ConflictChoice::Overwrite)
        return false;
    QStringList stored;
    QList<RowVersion::VersionedId> rows;
    QString error;
    if (!KeyValueStore::read(dmData()->db(), &stored, &rows, &error)) {
        ShowFailure(Messages::openFailed(), error);
        return false;
    }
    // The fresh versions make the next save go over the rows as they are now.
    m_rows = rows;
    // The inputs are written again at once against the new versions; a further conflict asks
    // again.
    if (choice == ConflictChoice::Overwrite)
        return save();
    m_shown = EditConflict::keepEditing(this, m_shown, [&] { showSlots(stored); });
    // What the other stored is what this session shows from here on.
    for (int n = 1; n <= KeyValueStore::kSlots && n < Session.KeyValues.size(); ++n) {
        if (n < stored.size())
            Session.KeyValues[n] = stored.at(n);
    }
    return false;
}

bool TfrmZDYset::eventFilter(QObject* watched, QEvent* event)
{
    // The installed input methods are listed when the field is first entered.
    if (watched == m_ime && event->type() == QEvent::FocusIn && !m_imeListed) {
        // The flag is set first so listing happens once. The typed text is restored because adding
        // items can change the edit text.
        m_imeListed = true;
        const QString typed = m_ime->currentText();
        m_ime->addItems(installedInputMethods());
        m_ime->setEditText(typed);
    }
    return QDialog::eventFilter(watched, event);
}

bool TfrmZDYset::save()
{
    TdmData* dm = dmData();
    if (!dm) {
        ShowMess(Messages::notConnected(), mkError);
        return false;
    }
    FinishTyping(this);
    // Starting from Session keeps slots this form does not edit, including 12 and 13, as they are.
    // The list is padded to kSlots + 1 entries so every slot index exists.
    QStringList values = Session.KeyValues;
    while (values.size() <= KeyValueStore::kSlots)
        values << QString();
    for (int i = 0; i < 11; ++i)
        values[i + 1] = m_captions[i]->text();
    // Slots 12 and 13 are written back as they are: their boxes are hidden,
    // and a value the box cannot show must not be rounded away.
    values[14] = QString::number(m_moneyDecimals->value());

    QString error;
    RowVersion::Result conflict;
    // Versions are passed only when they were read at opening.
    if (!KeyValueStore::rewrite(dm->db(), values, &error, m_rows.isEmpty() ? nullptr : &m_rows,
                                &conflict)) {
        if (conflict.conflicted())
            return resolveConflict(conflict);
        qWarning().noquote() << "storing the custom field settings failed:" << error;
        ShowFailure(Messages::saveFailed(), error);
        return false;
    }
    // What is in the table from here on is what the session shows.
    Session.KeyValues = values;
    Session.MoneyFormat = NumberFormat(decimalsFromSlot(values.value(14)), 3);

    IniFile& ini = dm->settings();
    const QString ime = m_ime->currentText();
    // The && chain stops at the first failed write, so the keys after it are not written.
    const bool written =
        ini.writeString(QStringLiteral("Config"), QStringLiteral("CurImeName"), ime) &&
        ini.writeBool(QStringLiteral("sys"), QStringLiteral("bZDcode"), m_autoCode->isChecked()) &&
        ini.writeBool(QStringLiteral("sys"), QStringLiteral("bZDHTcode"),
                      m_autoContractCode->isChecked()) &&
        ini.writeInteger(QStringLiteral("sys"), QStringLiteral("iPrintNum"), m_printRows->value());
    if (!written) {
        qWarning().noquote() << "writing the settings file failed:" << ini.path();
        ShowFailure(Messages::settingsNotWritten(), ini.path());
        return false;
    }
    // The settings-file values reach Session only when every write succeeded. A failure there
    // leaves the slots already stored and Session.KeyValues already updated.
    Session.ImeName = ime;
    Session.AutoCode = m_autoCode->isChecked();
    Session.AutoContractCode = m_autoContractCode->isChecked();
    Session.PrintRows = m_printRows->value();
    ShowMess(tr("当前软件设置更改成功！"), mkInfo);
    // The window closes only after both stores succeeded.
    accept();
    return true;
}
