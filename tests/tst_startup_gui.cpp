/*
 * Starts the program through StartUp::run with an injected login and ScriptedDialogs recording
 * every message and dialog, then checks which database opened, what was written to the config and
 * that a refused start leaves no window visible. Other tests build the Qt message box and the
 * database connection dialog themselves, answering their modal loops from zero-delay timers, and
 * check window titles, the splash and the placement DispFormPos gives. Server tests run only when
 * testOnServer allows, and two file-based tests skip on a server run.
 */
#include "app/SplashWindow.h"
#include "app/StartUp.h"
#include "browser/TFrmMain.h"
#include "data/TdmData.h"
#include "operators/LoginDialog.h"
#include "operators/LoginService.h"
#include "platform/AppPaths.h"
#include "platform/DatabaseChoiceDialog.h"
#include "platform/DispFormPos.h"
#include "platform/IniFile.h"
#include "platform/Language.h"
#include "platform/QtUserDialogs.h"
#include "platform/ScriptedDialogs.h"
#include "support/GuiTestSupport.h"
#include "support/ReadOnlyFolder.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

namespace {

// The title the desktop shows for a window: what the window sets, and the
// application's display name after " — " when one was given (as Qt's
// platform windows do).
QString shownTitle(QWidget* w)
{
    // Worked example: title T with display name D reads T — D; when no separate display name was
    // set it equals the application name and the title comes back as is, and a title already
    // ending in it is not doubled.
    const QString display = QGuiApplication::applicationDisplayName();
    if (display == QCoreApplication::applicationName() || w->windowTitle().endsWith(display))
        return w->windowTitle();
    return w->windowTitle() + QStringLiteral(" \u2014 ") + display;
}

} // namespace

class TstStartUpGui : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startsOnTheDefaultDatabase();
    void cancelledConnectionEndsTheProgram();
    void pickedFolderThenStarts();
    void cancelledLoginEndsTheProgram();
    void readOnlyDatabaseStartsWithAWarning();
    void splashShowsItsStatus();
    void qtMessageBoxAnswers_data();
    void qtMessageBoxAnswers();
    void titlesReadAsDescribed_data();
    void titlesReadAsDescribed();
    void dispFormPosCentresOnOwner();
    void connectionDialogOffersBothKinds();
    void connectionDialogTestsTheServer_data();
    void connectionDialogTestsTheServer();
    void qtConnectionDialogAnswers_data();
    void qtConnectionDialogAnswers();
    void serverChosenAtStartIsOpened();
    void serverTestLooksAtTheDatabase();
};

void TstStartUpGui::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName("PushuoTest");
    // Cleared once so DispFormPos starts without remembered sizes in dispFormPosCentresOnOwner.
    QSettings().clear(); // sizes remembered by an earlier run
}

void TstStartUpGui::startsOnTheDefaultDatabase()
{
    TempExeDir dir;
    // The database goes in the data folder beside the executable, which StartUp opens without
    // asking.
    makeContractDatabase(dir.file("data"));
    ScriptedDialogs ui;
    StartUp startUp;
    bool askedToLogIn = false;
    // The login step is injected: it records that it was asked and opens the session as admin.
    startUp.setLogin([&] {
        askedToLogIn = true;
        EstablishSession(*dmData(), "admin");
        return true;
    });
    QVERIFY(startUp.run());
    QVERIFY(askedToLogIn);
    QVERIFY(startUp.dataModule()->connected());
    QMainWindow* main = startUp.mainWindow();
    QVERIFY(main);
    QCOMPARE(main->objectName(), QStringLiteral("TFrmMain"));
    QCOMPARE(main->windowTitle(), TFrmMain::windowCaption());
    QCOMPARE(StartUp::applicationTitle(), QStringLiteral("璞朔工程合同管理软件(企业版)"));
    QVERIFY(main->isVisible());
    saveScreenshot(main, "startup-main");
    // shownTitle adds the application display name after the caption, giving the text the desktop
    // shows.
    QCOMPARE(shownTitle(main), QStringLiteral("璞朔工程合同管理软件 v2.30(企业版) "));
    // The log holds each status the splash showed, in order, the login line repeating as its dots
    // change.
    QCOMPARE(startUp.statusLog(),
             (QStringList{"系统正在启动，请稍候 .....", "正在连接数据库 .....",
                          "连接成功，正在登录 ...", "连接成功，正在登录 .....",
                          "连接成功，正在登录 ...", "连接成功，正在登录 ....."}));
    // The splash is gone once the main window shows.
    QVERIFY(!qApp->findChild<SplashWindow*>());
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<SplashWindow*>(w) || !w->isVisible());
    // A normal start shows no message at all.
    QVERIFY(ui.messages().isEmpty());
}

void TstStartUpGui::cancelledConnectionEndsTheProgram()
{
    TempExeDir dir; // no database
    ScriptedDialogs ui;
    StartUp startUp;
    // With no database the program asks through the connection dialog; nothing is queued to answer
    // it, so run returns false and no window is left visible.
    QVERIFY(!startUp.run());
    QVERIFY(!startUp.mainWindow());
    // Exactly one dialog was asked for, the connection request.
    QCOMPARE(ui.dialogs().size(), 1);
    QCOMPARE(ui.dialogs().first().title, QStringLiteral("连接网络数据库"));
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
}

void TstStartUpGui::pickedFolderThenStarts()
{
    SKIP_ON_SERVER("a folder is picked");
    TempExeDir dir;
    QTemporaryDir shared;
    makeContractDatabase(shared.path());
    ScriptedDialogs ui;
    // Answers the program's file question with the database in the shared folder.
    ui.queueFile(shared.filePath("Contract.db"));
    StartUp startUp;
    startUp.setLogin([] { return true; });
    QVERIFY(startUp.run());
    QCOMPARE(startUp.dataModule()->db().filePath(), shared.filePath("Contract.db"));
    // After the failure a new splash started over.
    QCOMPARE(startUp.statusLog().count("系统正在启动，请稍候 ....."), 2);
    // The chosen folder is written to the config as ds, with a trailing slash.
    QCOMPARE(startUp.dataModule()->settings().readString("config", "ds"), shared.path() + "/");
}

void TstStartUpGui::cancelledLoginEndsTheProgram()
{
    TempExeDir dir;
    makeContractDatabase(dir.file("data"));
    ScriptedDialogs ui;
    StartUp startUp;
    // Declining the login ends the run with nothing shown, though the database opened.
    startUp.setLogin([] { return false; });
    QVERIFY(!startUp.run());
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
}

void TstStartUpGui::readOnlyDatabaseStartsWithAWarning()
{
    SKIP_ON_SERVER("a read-only folder");
    TempExeDir dir;
    const QString file = makeContractDatabase(dir.file("data"));
    {
        Database db("wal"); // used before: WAL mode, which needs files beside it
        QVERIFY(db.open(file));
    }
    ScriptedDialogs ui;
    StartUp startUp;
    startUp.setLogin([&] {
        EstablishSession(*dmData(), "admin");
        return true;
    });
    // The folder is made read-only only after the database was left in WAL mode and just before
    // run, so the start meets a folder it cannot write into.
    ReadOnlyFolder readOnly(dir.file("data"));
    QVERIFY(readOnly.holds());
    QVERIFY(startUp.run());
    // Told why, once, and the program carries on with what it can read.
    QCOMPARE(ui.messages().size(), 1);
    QCOMPARE(ui.lastKind(), int(mkWarning));
    QVERIFY2(ui.lastText().contains("只读") && ui.lastText().contains("不能写入"),
             qPrintable(ui.lastText()));
    // No connection dialog is asked: the read-only database is kept rather than another one
    // chosen.
    QVERIFY(startUp.dataModule()->readOnly());
    QVERIFY(startUp.mainWindow()->isVisible());
    QVERIFY(ui.dialogs().isEmpty());
    startUp.mainWindow()->close();
    startUp.dataModule()->db().close();
}

void TstStartUpGui::splashShowsItsStatus()
{
    SplashWindow splash;
    splash.show();
    splash.setStatus("正在连接数据库 .....");
    QCOMPARE(splash.status(), QStringLiteral("正在连接数据库 ....."));
    saveScreenshot(&splash, "startup-splash");
    // The splash has no window frame, and grabbing it renders at exactly the widget's size.
    QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
    const QImage image = splash.grab().toImage();
    QCOMPARE(image.size(), splash.size());
}

void TstStartUpGui::qtMessageBoxAnswers_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("icon");

    // Kinds: 0 information, 1 question, 2 warning, 3 error. A question returns 1 for yes and 2 for
    // no, Esc counting as no; the other kinds return 1 however they are closed, Esc included.
    QTest::newRow("question yes") << 1 << "btnYes" << 1 << int(QMessageBox::Question);
    QTest::newRow("question no") << 1 << "btnNo" << 2 << int(QMessageBox::Question);
    QTest::newRow("question escape") << 1 << "<escape>" << 2 << int(QMessageBox::Question);
    QTest::newRow("information") << 0 << "btnOK" << 1 << int(QMessageBox::Information);
    QTest::newRow("warning") << 2 << "btnOK" << 1 << int(QMessageBox::Warning);
    QTest::newRow("error") << 3 << "<escape>" << 1 << int(QMessageBox::Critical);
}

void TstStartUpGui::qtMessageBoxAnswers()
{
    QFETCH(int, kind);
    QFETCH(QString, button);
    QFETCH(int, result);
    QFETCH(int, icon);
    QtUserDialogs dialogs;
    int seenIcon = -1;
    QString seenText;
    // The box is modal: answer it from the event loop it runs.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        seenIcon = int(box->icon());
        seenText = box->text();
        if (button == "<escape>")
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->findChild<QPushButton*>(button)->click();
    });
    // showMess runs the box modally and returns only after the timer above has answered it.
    QCOMPARE(dialogs.showMess("合同已审批，不能删除！", kind), result);
    QCOMPARE(seenIcon, icon);
    QCOMPARE(seenText, QStringLiteral("合同已审批，不能删除！"));
}

void TstStartUpGui::titlesReadAsDescribed_data()
{
    QTest::addColumn<int>("kind"); // -1 the main window, -2 the login dialog
    QTest::addColumn<QString>("title");
    QTest::newRow("main window") << -1 << "璞朔工程合同管理软件 v2.30(企业版) ";
    QTest::newRow("login dialog") << -2 << "登录窗口";
    QTest::newRow("information") << int(mkInfo) << "提示";
    QTest::newRow("question") << int(mkQuestion) << "询问";
    QTest::newRow("warning") << int(mkWarning) << "警告";
    QTest::newRow("error") << int(mkError) << "错误";
}

// Every window reads its own title, once the program has started as it does.
void TstStartUpGui::titlesReadAsDescribed()
{
    QFETCH(int, kind);
    QFETCH(QString, title);
    TempExeDir dir;
    makeContractDatabase(dir.file("data"));
    ScriptedDialogs ui;
    StartUp startUp;
    // The run goes on only if EstablishSession reports success.
    startUp.setLogin([] { return EstablishSession(*dmData(), "admin"); });
    QVERIFY(startUp.run());
    std::unique_ptr<QWidget> own;
    QWidget* w = startUp.mainWindow();
    // The login dialog is built in its ReLogin mode over the main window, never run.
    if (kind == -2) {
        own = std::make_unique<LoginDialog>(LoginService::ReLogin, startUp.mainWindow());
        w = own.get();
    } else if (kind >= 0) {
        // Built as showMess shows it, without running it.
        own = QtUserDialogs::makeMessageBox(QStringLiteral("真的要删除当前合同吗？"), kind,
                                            startUp.mainWindow());
        w = own.get();
    }
    QCOMPARE(shownTitle(w), title);
    if (kind >= 0) {
        // The buttons a box of that kind answers with.
        auto* box = qobject_cast<QMessageBox*>(w);
        QVERIFY(box);
        // A question box offers two buttons, btnYes among them; every other kind offers btnOK
        // alone.
        QCOMPARE(box->buttons().size(), kind == mkQuestion ? 2 : 1);
        QVERIFY(box->findChild<QPushButton*>(kind == mkQuestion ? "btnYes" : "btnOK"));
        // The warning box's picture is taken only when the screenshot variable is set.
        if (qEnvironmentVariableIsSet("CONTRACT_SCREENSHOTS") && kind == mkWarning) {
            box->show();
            QVERIFY(QTest::qWaitForWindowExposed(box));
            saveScreenshotWithTitle(box, "message-box-title");
        }
    } else if (kind == -1) {
        saveScreenshotWithTitle(w, "main-window-title");
    }
}

void TstStartUpGui::dispFormPosCentresOnOwner()
{
    QMainWindow owner;
    owner.setGeometry(100, 100, 1000, 700);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));

    QDialog edit(&owner);
    edit.setObjectName("TestEditWindow");
    edit.resize(400, 300);
    // fpEdit keeps the dialog's size and centres it on the owner's frame, within 2 pixels for
    // rounding.
    DispFormPos(&edit, fpEdit);
    QCOMPARE(edit.size(), QSize(400, 300));
    QVERIFY(qAbs(edit.geometry().center().x() - owner.frameGeometry().center().x()) <= 2);
    QVERIFY(qAbs(edit.geometry().center().y() - owner.frameGeometry().center().y()) <= 2);

    // The size the window had when closed comes back next time.
    edit.show();
    edit.resize(520, 340);
    edit.close();
    // A new dialog with the same object name gets the size the first one had when closed, so the
    // name is what the size is kept under.
    QDialog again(&owner);
    again.setObjectName("TestEditWindow");
    DispFormPos(&again, fpEdit);
    QCOMPARE(again.size(), QSize(520, 340));

    QDialog list(&owner);
    list.setObjectName("TestListWindow");
    // fpList gives a list window a width of at least 800 pixels.
    DispFormPos(&list, fpList);
    QVERIFY(list.width() >= 800);
}

namespace {

DatabaseChoiceRequest connectionRequest()
{
    // The request with a file as the current kind and a server string ready beside it; its test
    // always reports success.
    DatabaseChoiceRequest request;
    // As the program asks, in the interface's language (English pictures).
    request.title = QCoreApplication::translate("TdmData", "连接网络数据库");
    request.dir = QStringLiteral("/srv");
    request.filter = QStringLiteral("合同数据库 (*.db);;所有文件 (*)");
    request.current.file = QStringLiteral("/srv/old/Contract.db");
    request.current.server = QStringLiteral("host=db1 dbname=contracts");
    request.testServer = [](const DatabaseChoice&, QString* message, QString*) {
        *message = QStringLiteral("连接成功");
        return true;
    };
    return request;
}

// A server choice; the password is empty unless given.
DatabaseChoice serverChoice(const QString& server, const QString& password = QString())
{
    DatabaseChoice choice;
    choice.kind = DatabaseChoice::Kind::Server;
    choice.server = server;
    choice.password = password;
    return choice;
}

} // namespace

void TstStartUpGui::connectionDialogOffersBothKinds()
{
    ScriptedDialogs ui;
    const DatabaseChoiceRequest request = connectionRequest();
    DatabaseChoiceDialog dialog(request);
    // The dialog takes its title from the request.
    QCOMPARE(dialog.windowTitle(), request.title);
    // It opens on the configured kind; the other kind's fields wait.
    QVERIFY(dialog.fileKind()->isChecked());
    QCOMPARE(dialog.fileEdit()->text(), QStringLiteral("/srv/old/Contract.db"));
    QVERIFY(dialog.fileEdit()->isEnabled());
    QVERIFY(!dialog.serverEdit()->isEnabled());
    QVERIFY(!dialog.testButton()->isEnabled());
    QVERIFY(dialog.okButton()->isEnabled());

    // "浏览..." is the file dialog of the request, from the file's folder.
    ui.queueFile("/srv/share/合同/backup.db");
    dialog.findChild<QPushButton*>("btnBrowse")->click();
    QCOMPARE(ui.dialogs().size(), 1);
    QCOMPARE(ui.dialogs().last().type, QStringLiteral("open"));
    QCOMPARE(ui.dialogs().last().title, request.title);
    // The file dialog opens in the current file's folder, not in the request's dir.
    QCOMPARE(ui.dialogs().last().dir, QStringLiteral("/srv/old"));
    QVERIFY(ui.dialogs().last().filter.contains("*.db"));
    QCOMPARE(dialog.choice().file, QStringLiteral("/srv/share/合同/backup.db"));
    QVERIFY(!dialog.choice().isServer());
    dialog.findChild<QPushButton*>("btnBrowse")->click(); // cancelled: kept
    QCOMPARE(dialog.choice().file, QStringLiteral("/srv/share/合同/backup.db"));
    // A file name of spaces only counts as none and disables OK.
    dialog.fileEdit()->setText("  ");
    QVERIFY(!dialog.okButton()->isEnabled());

    // The server kind: a connection string or a service name, and a
    // password that is only shown as dots.
    QTest::mouseClick(dialog.serverKind(), Qt::LeftButton);
    QVERIFY(dialog.serverKind()->isChecked());
    QVERIFY(dialog.serverEdit()->isEnabled());
    QVERIFY(dialog.passwordEdit()->isEnabled());
    QVERIFY(!dialog.fileEdit()->isEnabled());
    QVERIFY(dialog.okButton()->isEnabled());
    QVERIFY(dialog.testButton()->isEnabled());
    QCOMPARE(dialog.passwordEdit()->echoMode(), QLineEdit::Password);
    // An empty server text disables both OK and the test button.
    dialog.serverEdit()->clear();
    QVERIFY(!dialog.okButton()->isEnabled());
    QVERIFY(!dialog.testButton()->isEnabled());
    // Spaces around the server text are trimmed from the choice, as the check below shows.
    QTest::keyClicks(dialog.serverEdit(), " host=db2 dbname=contracts user=li ");
    QTest::keyClicks(dialog.passwordEdit(), "pw 1");
    QVERIFY(dialog.okButton()->isEnabled());
    const DatabaseChoice choice = dialog.choice();
    QVERIFY(choice.isServer());
    QCOMPARE(choice.server, QStringLiteral("host=db2 dbname=contracts user=li"));
    QCOMPARE(choice.password, QStringLiteral("pw 1"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    saveScreenshotWithTitle(&dialog, "connect-dialog-server");
    QVERIFY(ui.messages().isEmpty());
    // Label texts are compared only when the interface is not in English.
    if (Language::current() != Language::kEnglish) {
        QCOMPARE(dialog.fileKind()->text(), QStringLiteral("数据库文件"));
        QCOMPARE(dialog.serverKind()->text(), QStringLiteral("PostgreSQL 数据库服务器"));
    }
}

void TstStartUpGui::connectionDialogTestsTheServer_data()
{
    QTest::addColumn<bool>("answers");
    QTest::addColumn<int>("kind");
    QTest::newRow("server answers") << true << int(mkInfo);
    QTest::newRow("server fails") << false << int(mkError);
}

// "测试连接" tries what the fields say, and the operator reads the outcome
// in a message; a failure keeps the engine's text behind it.
void TstStartUpGui::connectionDialogTestsTheServer()
{
    QFETCH(bool, answers);
    QFETCH(int, kind);
    ScriptedDialogs ui;
    DatabaseChoiceRequest request = connectionRequest();
    // Opens on the server kind with the request's server string.
    request.current.kind = DatabaseChoice::Kind::Server;
    QList<DatabaseChoice> tried;
    // Records every choice tried and answers success, or failure with an engine-style detail text.
    request.testServer = [&](const DatabaseChoice& c, QString* message, QString* details) {
        tried << c;
        *message = answers ? QStringLiteral("连接成功") : QStringLiteral("无法连接数据库服务器");
        *details = answers ? QString() : QStringLiteral("could not connect to server");
        return answers;
    };
    DatabaseChoiceDialog dialog(request);
    QVERIFY(dialog.serverKind()->isChecked());
    QTest::keyClicks(dialog.passwordEdit(), "secret");
    // The test tries the fields as they stand: the request's server and the typed password.
    QTest::mouseClick(dialog.testButton(), Qt::LeftButton);
    QCOMPARE(tried.size(), 1);
    QVERIFY(tried.first().isServer());
    QCOMPARE(tried.first().server, QStringLiteral("host=db1 dbname=contracts"));
    QCOMPARE(tried.first().password, QStringLiteral("secret"));
    QCOMPARE(ui.messages().size(), 1);
    // Success shows an information message, failure an error carrying the engine's text as
    // details.
    QCOMPARE(ui.lastKind(), kind);
    QCOMPARE(ui.lastDetails(), answers ? QString() : QStringLiteral("could not connect to server"));
    // The dialog stays open for another try.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));

    // Without a test the button is not offered.
    request.testServer = nullptr;
    DatabaseChoiceDialog plain(request);
    QVERIFY(plain.testButton()->isHidden());
}

void TstStartUpGui::qtConnectionDialogAnswers_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("chosen");
    // Only OK yields a choice; Cancel and Esc both give none.
    QTest::newRow("ok") << "btnOK" << true;
    QTest::newRow("cancel") << "btnCancel" << false;
    QTest::newRow("escape") << "<escape>" << false;
}

void TstStartUpGui::qtConnectionDialogAnswers()
{
    QFETCH(QString, button);
    QFETCH(bool, chosen);
    QtUserDialogs dialogs;
    bool seen = false;
    // The dialog is modal: answer it from the event loop it runs.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<DatabaseChoiceDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        seen = true;
        // Switches to the server kind and names a database, with no password typed.
        dialog->serverKind()->click();
        dialog->serverEdit()->setText("contracts");
        if (button == "<escape>")
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            dialog->findChild<QPushButton*>(button)->click();
    });
    // chooseDatabase runs the dialog modally and returns once the timer has pressed a button.
    const std::optional<DatabaseChoice> choice = dialogs.chooseDatabase(connectionRequest());
    QVERIFY(seen);
    QCOMPARE(choice.has_value(), chosen);
    if (chosen) {
        QVERIFY(choice->isServer());
        QCOMPARE(choice->server, QStringLiteral("contracts"));
        QVERIFY(choice->password.isEmpty());
    }
}

// At start the connection dialog names the server, with the password typed
// for this run: the program opens it and writes the server down, never the
// password.
void TstStartUpGui::serverChosenAtStartIsOpened()
{
    if (!testOnServer())
        QSKIP("needs a database server");
    TempExeDir dir;
    const QString location = makeContractDatabase(dir.file("data"));
    // The config names sqlite with no file there, so the program asks through the connection
    // dialog, which the queued server choice answers.
    dir.writeConfig("[config]\nengine=sqlite\n"); // no file there
    ScriptedDialogs ui;
    const QString password = qEnvironmentVariable("PGPASSWORD");
    // The location makeContractDatabase returned is given as the server string, with the password
    // from the environment.
    ui.queueDatabaseChoice(serverChoice(location, password));
    StartUp startUp;
    startUp.setLogin([] { return true; });
    QVERIFY(startUp.run());
    QVERIFY(startUp.dataModule()->db().isServer());
    QCOMPARE(startUp.dataModule()->db().filePath(), location);
    QCOMPARE(ui.dialogs().size(), 1);
    QVERIFY(ui.messages().isEmpty());
    IniFile ini(AppPaths::configFile());
    // The config now names the postgresql engine and records the connection string.
    QCOMPARE(ini.readString("config", "engine"), QStringLiteral("postgresql"));
    QCOMPARE(ini.readString("config", "connection"), location);
    QFile config(AppPaths::configFile());
    QVERIFY(config.open(QIODevice::ReadOnly));
    const QByteArray written = config.readAll();
    // The written file holds neither the typed password nor the word password.
    QVERIFY(password.isEmpty() || !written.contains(password.toUtf8()));
    QVERIFY(!written.contains("password"));
    startUp.mainWindow()->close();
}

void TstStartUpGui::serverTestLooksAtTheDatabase()
{
    if (!testOnServer())
        QSKIP("needs a database server");
    TempExeDir dir;
    const QString contracts = makeContractDatabase(dir.file("data"));
    TdmData dm;
    QString message, details;
    // The request's test reaches the contracts database but leaves the data module's own
    // connection closed, as the next checks show.
    QVERIFY2(dm.connectionRequest().testServer(serverChoice(contracts), &message, &details),
             qPrintable(message + details));
    QVERIFY2(message.contains("连接成功"), qPrintable(message));
    QVERIFY(!dm.db().isOpen());
    // An empty database can be reached but not used yet: it says how to make it one.
    QVERIFY(!TdmData::testServer(serverChoice(makeEmptyServerDatabase()), &message, &details));
    QVERIFY2(message.contains("contract-admin init"), qPrintable(message));
    // A database that does not exist.
    QVERIFY(!TdmData::testServer(serverChoice("dbname=ct_no_such_database"), &message, &details));
    QVERIFY2(message.contains("无法连接数据库服务器"), qPrintable(message));
    QVERIFY(details.contains("ct_no_such_database"));
}

QTEST_MAIN(TstStartUpGui)
#include "tst_startup_gui.moc"
