/*
 * Dialog for choosing the automatic backup mode and folder, writing today's backup on demand, and
 * restoring the database from a backup file. The constructor loads the mode from
 * Session.BackupMode and the folder from the database. Every action resolves the typed folder
 * through chosenFolder and, where it must exist, through ensureFolder. Backups and restores run
 * behind a cancellable progress window whose result is read before any message is shown. After a
 * successful restore the program is restarted through the hook set with setRestartHook or, when
 * none is set, through restartProgram; otherwise the restored file is checked and the session
 * values are reloaded.
 */
#include "maintenance/TfrmBackup.h"

#include "common/MaxLength.h"
#include "data/Backup.h"
#include "data/CompactDatabase.h"
#include "data/Schema.h"
#include "data/Session.h"
#include "data/TdmData.h"
#include "maintenance/BackupRestore.h"
#include "operators/OperatorStore.h"
#include "platform/Clock.h"
#include "platform/Messages.h"
#include "platform/PasswordHash.h"
#include "platform/UserDialogs.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Empty until setRestartHook is called; while it is empty, runRestore falls back to
// restartProgram.
TfrmBackup::RestartHook g_restart;

// Starts the same executable with the same arguments, minus the program name that arguments()
// lists first, and then ends this run with code 0. It exits even when the new process could not be
// started, after the warning has been shown.
void restartProgram()
{
    // The restored file is opened by a new run, as at any start.
    if (!QProcess::startDetached(QCoreApplication::applicationFilePath(),
                                 QCoreApplication::arguments().mid(1)))
        ShowMess(TfrmBackup::tr("无法重新启动程序，请手动启动。"), mkWarning);
    QCoreApplication::exit(0);
}

// Paths in messages use the platform's separators, so "C:/bak" is shown as "C:\bak" on Windows.
QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

// Replaces any earlier hook; passing an empty hook brings back the default restart.
void TfrmBackup::setRestartHook(RestartHook hook)
{
    g_restart = std::move(hook);
}

TfrmBackup::TfrmBackup(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmBackup"));
    setWindowTitle(tr("系统备份及恢复"));

    auto* autoGroup = new QGroupBox(tr("自动备份"), this);
    autoGroup->setObjectName(QStringLiteral("rgAutoBak"));
    auto* autoLayout = new QVBoxLayout(autoGroup);
    m_mode = new QButtonGroup(this);
    // The button id equals the stored mode: 0 no backup, 1 at each start, 2 on Mondays, 3 on the
    // first of the month. checkedId and Session.BackupMode therefore convert without a table.
    const char* const choices[] = {QT_TR_NOOP("不备份"), QT_TR_NOOP("每次系统启动备份"),
                                   QT_TR_NOOP("每周星期一备份"), QT_TR_NOOP("每月一号备份")};
    for (int i = 0; i < 4; ++i) {
        auto* choice = new QRadioButton(tr(choices[i]), autoGroup);
        choice->setObjectName(QStringLiteral("rbBak%1").arg(i));
        m_mode->addButton(choice, i);
        autoLayout->addWidget(choice);
    }

    auto* pathGroup = new QGroupBox(tr("备份路径"), this);
    pathGroup->setObjectName(QStringLiteral("gbPath"));
    auto* pathLayout = new QVBoxLayout(pathGroup);
    auto* pathRow = new QHBoxLayout;
    m_path = new QLineEdit(pathGroup);
    m_path->setObjectName(QStringLiteral("edtPath"));
    LimitToColumn(m_path, QStringLiteral("SysInfo"), QStringLiteral("F_BakPath"));
    auto* pick = new QPushButton(QStringLiteral("..."), pathGroup);
    pick->setObjectName(QStringLiteral("btnPath"));
    pick->setAutoDefault(false);
    // Narrows the picker button to the width of its three dots plus 24 pixels of padding.
    pick->setMaximumWidth(pick->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 24);
    pathRow->addWidget(m_path, 1);
    pathRow->addWidget(pick);
    pathLayout->addLayout(pathRow);
    auto* note = new QLabel(tr("注意：路径指的是数据库所在机器上的目录"), pathGroup);
    note->setObjectName(QStringLiteral("lblNote"));
    pathLayout->addWidget(note);

    auto* buttons = new QHBoxLayout;
    struct Button
    {
        const char* name;
        const char* text;
    };
    const Button defs[] = {{"btnBackup", QT_TR_NOOP("备份")},
                           {"btnRestore", QT_TR_NOOP("恢复")},
                           {"btnOK", QT_TR_NOOP("确定")},
                           {"btnClose", QT_TR_NOOP("关闭")}};
    QPushButton* made[4] = {};
    for (int i = 0; i < 4; ++i) {
        made[i] = new QPushButton(tr(defs[i].text), this);
        made[i]->setObjectName(QLatin1String(defs[i].name));
        made[i]->setAutoDefault(false);
        buttons->addWidget(made[i]);
        // The stretch after the second button separates the backup and restore buttons from the OK
        // and close buttons.
        if (i == 1)
            buttons->addStretch(1);
    }
    // Kept so that restore can disable this button while a restore runs.
    m_restore = made[1];
    connect(pick, &QPushButton::clicked, this, &TfrmBackup::pickFolder);
    connect(made[0], &QPushButton::clicked, this, &TfrmBackup::backup);
    connect(made[1], &QPushButton::clicked, this, &TfrmBackup::restore);
    connect(made[2], &QPushButton::clicked, this, &TfrmBackup::saveSettings);
    connect(made[3], &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(autoGroup);
    layout->addWidget(pathGroup);
    layout->addStretch(1);
    layout->addLayout(buttons);
    resize(420, 300);

    // An out-of-range mode falls back to 0; for example, a stored 7 shows "不备份".
    const int mode = Session.BackupMode >= 0 && Session.BackupMode <= 3 ? Session.BackupMode : 0;
    m_mode->button(mode)->setChecked(true);
    // Without a connection the path stays empty. A failed read is reported, but the dialog still
    // opens.
    if (TdmData* dm = dmData()) {
        QString folder;
        QString error;
        if (BackupSettings::readFolder(dm->db(), &folder, &error))
            m_path->setText(folder);
        else
            ShowFailure(Messages::openFailed(), error);
    }
}

// Resolves a relative folder against the database file's location. Without a connection the base
// path is empty.
QString TfrmBackup::chosenFolder() const
{
    TdmData* dm = dmData();
    return Backup::resolveFolder(m_path->text(), dm ? dm->db().filePath() : QString());
}

// An existing directory passes at once. Otherwise the operator is asked, and declining returns
// false without a further message. The flag only selects between two wordings of the failure text,
// which differ by a blank before "创建失败".
bool TfrmBackup::ensureFolder(const QString& folder, bool blankBeforeCreateFailed)
{
    if (QFileInfo(folder).isDir())
        return true;
    if (ShowMess(tr("当前目录%1 不存在，是否创建！").arg(shown(folder)), mkQuestion) != 1)
        return false;
    // Creation counts only when a directory is present afterwards, not merely when mkpath reports
    // success.
    if (QDir().mkpath(folder) && QFileInfo(folder).isDir())
        return true;
    ShowMess((blankBeforeCreateFailed ? tr("目录%1 创建失败,请检测路径是否合法!")
                                      : tr("目录%1创建失败,请检测路径是否合法!"))
                 .arg(shown(folder)),
             mkError);
    return false;
}

void TfrmBackup::pickFolder()
{
    const QString typed = m_path->text().trimmed();
    // The folder dialog opens at the resolved folder; an empty result means it was cancelled.
    const QString picked =
        UserDialogs::current().existingDirectory(tr("选择文件路径"), chosenFolder());
    // The field is rewritten only when the picked folder differs from what was typed, and then
    // with native separators.
    if (!picked.isEmpty() && picked.trimmed() != typed)
        m_path->setText(QDir::toNativeSeparators(picked.trimmed()));
}

bool TfrmBackup::saveSettings()
{
    TdmData* dm = dmData();
    if (!dm) {
        ShowMess(Messages::notConnected(), mkError);
        return false;
    }
    // The folder must exist before anything is stored. On failure, focus returns to the path so
    // that it can be corrected.
    if (!ensureFolder(chosenFolder(), false)) {
        m_path->setFocus();
        return false;
    }
    QString error;
    // Stored as typed (trimmed): a relative folder stays relative to the
    // database wherever the database is reached from.
    if (!BackupSettings::saveFolder(dm->db(), m_path->text().trimmed(), &error)) {
        ShowFailure(Messages::saveFailed(), error);
        return false;
    }
    // With no button checked, checkedId is -1, which is stored as mode 0.
    const int mode = m_mode->checkedId() < 0 ? 0 : m_mode->checkedId();
    // The mode goes into the settings file under config/ibak, not into the database. If this write
    // fails, the folder has already been saved.
    if (!dm->settings().writeInteger(QStringLiteral("config"), QStringLiteral("ibak"), mode)) {
        ShowFailure(tr("自动备份设置无法写入设置文件！"), dm->settings().path());
        return false;
    }
    // The session takes the new mode only after both writes have succeeded.
    Session.BackupMode = mode;
    ShowMess(tr("当前软件设置更改成功！"), mkInfo);
    accept();
    return true;
}

// Writes one file per day into the resolved folder. An existing file is replaced only after the
// operator agrees, and the dialog stays open whatever happens.
bool TfrmBackup::backup()
{
    TdmData* dm = dmData();
    if (!dm) {
        ShowMess(Messages::notConnected(), mkError);
        return false;
    }
    const QString folder = chosenFolder();
    if (!ensureFolder(folder, true))
        return false;
    // The name comes from today's date, so a second backup on the same day finds the first one and
    // asks before replacing it.
    const QString file = QDir(folder).filePath(Backup::dailyFileName(Clock::today()));
    // Only answer 1 of the question counts as consent.
    const auto agreeToReplace = [&file] {
        return ShowMess(tr("备份文件 \"%1\" 已经存在，\n真的要复盖当前备份吗？").arg(shown(file)),
                        mkQuestion) == 1;
    };
    QString error;
    bool written = false;
    bool cancelled = false;
    // The copy is written under a temporary name: stopping it leaves no
    // backup file, and an older one it was to replace stays as it was.
    const auto copyOver = [&] {
        const std::unique_ptr<JobProgress> progress =
            UserDialogs::current().startProgress(tr("数据备份"), tr("正在备份数据库……"), true);
        written = Backup::copyDatabaseOver(dm->db(), file, &error, progress.get());
        // A cancel is recorded only when nothing was written, so a copy that finished as the
        // cancel arrived still counts as a backup.
        cancelled = !written && progress->wasCancelled();
    };
    {
        const QFileInfo existing(file);
        // A dangling link makes exists() false but isSymLink() true; it is still treated as a
        // present file, so the operator is asked first.
        if (existing.exists() || existing.isSymLink()) {
            if (!agreeToReplace())
                return false;
            copyOver();
        } else {
            Backup::Result result;
            {
                // The progress window closes at the end of this block, before any question or
                // message.
                const std::unique_ptr<JobProgress> progress = UserDialogs::current().startProgress(
                    tr("数据备份"), tr("正在备份数据库……"), true);
                // This copy refuses an existing target and reports TargetExists instead of writing
                // over it.
                result = Backup::copyDatabase(dm->db(), file, &error, progress.get());
                cancelled = result != Backup::Result::Written && progress->wasCancelled();
            }
            if (!cancelled && result == Backup::Result::TargetExists) {
                // Another workstation wrote today's backup meanwhile.
                if (!agreeToReplace())
                    return false;
                copyOver();
            } else {
                // Any other result leaves written false and the reason in error.
                written = result == Backup::Result::Written;
            }
        }
    }
    // A cancel is checked before a failure, so a stopped copy shows the cancel notice and not an
    // error.
    if (cancelled) {
        ShowMess(tr("数据备份已取消，没有写入备份文件。"), mkInfo);
        return false;
    }
    if (!written) {
        qWarning().noquote() << "backup failed:" << error;
        ShowFailure(tr("数据备份失败！"), error);
        return false;
    }
    // Compaction is offered only after a backup was written; its outcome does not change the true
    // result.
    if (ShowMess(tr("是否需要压缩当前数据库！"), mkQuestion) == 1)
        CompactDatabaseShown(dm->db());
    ShowMess(tr("数据备份成功！"), mkInfo);
    return true;
}

// Closing the password prompt returns false without a message.
bool TfrmBackup::passwordAccepted()
{
    const std::optional<QString> typed =
        UserDialogs::current().askPassword(tr("密码提示"), tr("请输入恢复密码"));
    if (!typed)
        return false;
    TdmData* dm = dmData();
    qint64 id = 0;
    QString stored;
    bool found = false;
    QString error;
    // The typed password is checked against the one stored for Session.OperName. A failed read is
    // reported and returns false.
    if (!OperatorStore::storedPassword(dm->db(), Session.OperName, &id, &stored, &found, &error)) {
        qWarning().noquote() << "reading the operator's password failed:" << error;
        ShowFailure(Messages::openFailed(), error);
        return false;
    }
    // The logged-in operator's own password, exactly as typed.
    if (!found || !CheckPass(*typed, stored)) {
        ShowMess(tr("对不起,恢复密码错误，你没有恢复数据的权限！"), mkError);
        return false;
    }
    return true;
}

// Requires a connection and the operator's password. Both the button state and the title are reset
// after runRestore, whatever it returns.
bool TfrmBackup::restore()
{
    if (!dmData()) {
        ShowMess(Messages::notConnected(), mkError);
        return false;
    }
    if (!passwordAccepted())
        return false;
    m_restore->setEnabled(false);
    setWindowTitle(tr("正在恢复数据...."));
    const bool done = runRestore();
    m_restore->setEnabled(true);
    setWindowTitle(tr("数据备份及恢复"));
    return done;
}

// Lets the operator choose a file, checks it through PreparedRestore, asks for confirmation, and
// then replaces the database. The database changes only after the confirmation. Returns true once
// the file has been replaced, whether the program then restarts or goes on.
bool TfrmBackup::runRestore()
{
    TdmData* dm = dmData();
    Database& db = dm->db();
    const QString folder = chosenFolder();
    // The file dialog opens in the resolved backup folder and first lists "*.back" files.
    const QString file = UserDialogs::current().openFileName(tr("选择备份文件"), folder,
                                                             tr("备份文件 (*.back);;所有文件 (*)"));
    if (file.isEmpty())
        return false;

    BackupRestore::PreparedRestore prepared;
    bool usable = false;
    bool cancelled = false;
    {
        // Only the chosen file is read and a copy of it made: stopping
        // changes nothing.
        const std::unique_ptr<JobProgress> progress =
            UserDialogs::current().startProgress(tr("数据恢复"), tr("正在检查备份文件……"), true);
        // The chosen file is checked against the path of the current database file.
        usable = prepared.prepare(file, db.filePath(), progress.get());
        cancelled = !usable && progress->wasCancelled();
    }
    if (cancelled) {
        ShowMess(tr("数据恢复已取消，数据库未改变。"), mkInfo);
        return false;
    }
    if (!usable) {
        qWarning().noquote() << "backup file refused:" << file << prepared.reason()
                             << prepared.details();
        ShowFailure(tr("不能用此文件恢复：%1。").arg(prepared.reason()), prepared.details());
        return false;
    }
    // Confirmation is asked only after the file has passed the checks, so a refused file never
    // reaches this question.
    if (ShowMess(tr("此操作将使上次备份以来的所有数据丢失，是否继续？"), mkQuestion) != 1)
        return false;

    BackupRestore::Result result;
    {
        // Stoppable while the current database is copied aside; the
        // replacement that follows runs to its end.
        const std::unique_ptr<JobProgress> progress =
            UserDialogs::current().startProgress(tr("数据恢复"), tr("正在恢复数据库……"), true);
        // The resolved backup folder is passed along with the prepared file.
        result = BackupRestore::restore(db, prepared, folder, progress.get());
    }
    switch (result.outcome) {
    case BackupRestore::Outcome::Restored:
        break;
    case BackupRestore::Outcome::Cancelled:
        ShowMess(tr("数据恢复已取消，数据库未改变。"), mkInfo);
        return false;
    // A database in use produces two messages: a warning with the reason, then the failure with
    // the details.
    case BackupRestore::Outcome::InUse:
        qWarning().noquote() << "restore refused, database in use:" << result.error;
        ShowMess(tr("数据库正在被使用！请确定已关闭其它使用该数据库程序！") + QLatin1Char('\n') +
                     result.reason,
                 mkWarning);
        ShowFailure(tr("恢复失败！"), result.error);
        return false;
    case BackupRestore::Outcome::Failed:
        qWarning().noquote() << "restore failed:" << result.error;
        ShowFailure(tr("恢复失败！"), result.error);
        return false;
    }
    // Set as soon as the file has been replaced, before the restart question.
    m_restored = true;
    ShowMess(tr("恢复前的数据库已保存为：\n%1").arg(shown(result.safetyCopy)), mkInfo);
    if (ShowMess(tr("数据恢复成功,重新启动当前程序吗？"), mkQuestion) == 1) {
        if (g_restart)
            g_restart();
        else
            restartProgram();
        // Returns true as soon as the restart has been started.
        return true;
    }
    // Going on without a restart: the connection must read the restored file
    // as a database of this version, and the session takes its settings.
    Schema::Inspection found;
    QString error;
    // Any state other than Current counts as unreadable. The result is still true because the file
    // has already been replaced.
    if (!Schema::inspect(db, &found, &error) || found.state != Schema::State::Current) {
        qWarning().noquote() << "the restored database cannot be read:" << error << found.problem;
        ShowFailure(tr("恢复失败,数据文件已破坏，请联系技术人员处理..."),
                    error.isEmpty() ? found.problem : error);
        return true;
    }
    // Loads the session values from the restored database.
    dm->LoadSessionValues();
    return true;
}
