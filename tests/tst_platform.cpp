/*
 * Tests the platform layer: scripted dialogs that answer from queues and record what they show,
 * the console dialogs' default answers, a clock that can be pinned and released, and password
 * storage and checking. While a ScriptedDialogs is alive, ShowMess and UserDialogs::current() go
 * to it, and nested instances hand control back in turn as they are destroyed. Clock::setNow stays
 * in force until Clock::reset, so each test that pins it also resets it. The password rows run
 * SavePass and then CheckPass on the stored form.
 */
#include "platform/Clock.h"
#include "platform/PasswordHash.h"
#include "platform/ScriptedDialogs.h"

#include <QTest>

class TstPlatform : public QObject
{
    Q_OBJECT

private slots:
    void scriptedDialogsQueueAndRecord();
    void scriptedDialogsInstallAndRestore();
    void consoleDefaultAnswersNo();
    void clockCanBeFixed();
    void passwords_data();
    void passwords();
    void storedFormHidesThePassword();
    void foreignStoredFormsAreRefused_data();
    void foreignStoredFormsAreRefused();
};

void TstPlatform::scriptedDialogsQueueAndRecord()
{
    ScriptedDialogs ui;
    ui.queueAnswer(1);
    ui.queueAnswer(2);
    // Question messages take queued answers in queue order; other message kinds leave the queue
    // alone.
    QCOMPARE(ShowMess("删除吗？", mkQuestion), 1);
    QCOMPARE(ShowMess("已保存", mkInfo), 1); // does not use a queued answer
    QCOMPARE(ShowMess("再删除吗？", mkQuestion), 2);
    QCOMPARE(ShowMess("还删除吗？", mkQuestion), 2); // nothing queued: negative
    // Only the fourth question found the queue empty, so exactly one is counted.
    QCOMPARE(ui.unansweredQuestions(), 1);
    ShowMess("失败", mkError);
    // Every message is recorded in the order shown, whatever its kind, including the error whose
    // result is ignored.
    QCOMPARE(ui.texts(), (QStringList{"删除吗？", "已保存", "再删除吗？", "还删除吗？", "失败"}));
    QCOMPARE(ui.lastKind(), int(mkError));
    QCOMPARE(ui.messages().at(1).kind, int(mkInfo));

    // File answers are a separate queue, and each file dialog takes the next entry; an empty
    // string stands for a cancelled dialog.
    ui.queueFile("/tmp/a.xlsx");
    ui.queueFile(QString()); // cancel
    ui.queueFiles({"/tmp/1.jpg", "/tmp/2.jpg"});
    // While ui is alive this is the scripted instance, so these calls draw on its file queue.
    auto& d = UserDialogs::current();
    QCOMPARE(d.saveFileName("导出", "/home", "Excel (*.xlsx)"), QStringLiteral("/tmp/a.xlsx"));
    QCOMPARE(d.openFileName("打开", "/", "*"), QString());
    QCOMPARE(d.openFileNames("图片", "/", "*.jpg"), (QStringList{"/tmp/1.jpg", "/tmp/2.jpg"}));
    QCOMPARE(d.existingDirectory("目录", "/"), QString()); // nothing queued: cancel
    // All four dialog calls are recorded, including the one that found nothing queued, each with
    // its type and title.
    QCOMPARE(ui.dialogs().size(), 4);
    QCOMPARE(ui.dialogs().at(0).type, QStringLiteral("save"));
    QCOMPARE(ui.dialogs().at(0).title, QStringLiteral("导出"));
    QCOMPARE(ui.dialogs().at(3).type, QStringLiteral("folder"));

    // A save dialog gives the filter entry left chosen: the queued one, or
    // the first, as a dialog opens.
    const QString filter = "JPEG (*.jpg);;位图 (*.bmp);;GIF (*.gif)";
    // queueSave pairs a path with a filter entry; the plain queueFile after it has none, so the
    // second save reports the filter string's first entry.
    ui.queueSave("/tmp/p.png", "GIF (*.gif)");
    ui.queueFile("/tmp/q.png");
    QString chosen;
    QCOMPARE(d.saveFileName("输出", "/", filter, &chosen), QStringLiteral("/tmp/p.png"));
    QCOMPARE(chosen, QStringLiteral("GIF (*.gif)"));
    QCOMPARE(d.saveFileName("输出", "/", filter, &chosen), QStringLiteral("/tmp/q.png"));
    QCOMPARE(chosen, QStringLiteral("JPEG (*.jpg)"));
}

void TstPlatform::scriptedDialogsInstallAndRestore()
{
    // Taken before any scripted instance exists, so the last check proves that both scopes
    // restored it.
    UserDialogs* before = &UserDialogs::current();
    {
        ScriptedDialogs outer;
        {
            ScriptedDialogs inner;
            ShowMess("inner", mkInfo);
            // The newest instance gets the messages; outer records nothing while inner lives.
            QCOMPARE(inner.texts(), QStringList{"inner"});
        }
        ShowMess("outer", mkInfo);
        QCOMPARE(outer.texts(), QStringList{"outer"});
    }
    QCOMPARE(&UserDialogs::current(), before);
}

void TstPlatform::consoleDefaultAnswersNo()
{
    ConsoleDialogs console;
    // With no one to answer, the console returns 2, the same value scripted dialogs give when
    // nothing is queued, and its file dialogs return empty.
    QCOMPARE(console.showMess("继续吗？", mkQuestion), 2);
    QCOMPARE(console.openFileName("t", "/", "*"), QString());
}

void TstPlatform::clockCanBeFixed()
{
    const QDateTime monday(QDate(2026, 12, 7), QTime(9, 30));
    Clock::setNow(monday);
    QCOMPARE(Clock::today(), QDate(2026, 12, 7));
    QCOMPARE(Clock::today().dayOfWeek(), 1);
    QCOMPARE(Clock::now(), monday);
    // Without this reset, later tests would keep seeing the pinned time.
    Clock::reset();
    QVERIFY(qAbs(Clock::now().secsTo(QDateTime::currentDateTime())) < 5);
}

void TstPlatform::passwords_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("right") << "s3cret"
                           << "s3cret" << true;
    QTest::newRow("wrong") << "s3cret"
                           << "s3cre" << false;
    QTest::newRow("letter case counts") << "Secret"
                                        << "secret" << false;
    // An empty password still gets a stored form that accepts only empty input, as the next row
    // shows.
    QTest::newRow("empty password") << ""
                                    << "" << true;
    QTest::newRow("empty stored, typed something") << ""
                                                   << "x" << false;
    QTest::newRow("chinese") << "合同管理"
                             << "合同管理" << true;
    // Blanks are not trimmed from either side.
    QTest::newRow("blanks are kept") << " pw "
                                     << "pw" << false;
    QTest::newRow("quote") << "a'b\"c"
                           << "a'b\"c" << true;
}

void TstPlatform::passwords()
{
    QFETCH(QString, password);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    // The stored form must never be empty, even for an empty password.
    const QString stored = SavePass(password);
    QVERIFY(!stored.isEmpty());
    QCOMPARE(CheckPass(typed, stored), accepted);
}

void TstPlatform::storedFormHidesThePassword()
{
    const QString a = SavePass("hunter2pass");
    const QString b = SavePass("hunter2pass");
    QVERIFY(a.startsWith("$argon2id$"));
    QVERIFY2(a.contains("m=65536,t=2"), qPrintable(a)); // the cost the program uses
    QVERIFY(!a.contains("hunter2pass"));
    // Rules out a stored form that only encodes the plain text.
    QVERIFY(!a.contains(QString::fromLatin1(QByteArray("hunter2pass").toBase64())));
    QVERIFY(a != b); // salted
    QVERIFY(CheckPass("hunter2pass", a) && CheckPass("hunter2pass", b));
}

void TstPlatform::foreignStoredFormsAreRefused_data()
{
    QTest::addColumn<QString>("stored");
    QTest::newRow("empty") << "";
    QTest::newRow("plain text") << "secret";
    QTest::newRow("truncated hash") << "$argon2id$v=19$m=65536,t=2,p=1$abc";
    QTest::newRow("too long") << QString("$argon2id$") + QString(300, 'a');
}

void TstPlatform::foreignStoredFormsAreRefused()
{
    QFETCH(QString, stored);
    // Each stored form is also tried as the typed text, so comparing the raw strings would accept
    // it; every row must refuse that and refuse empty input too.
    QVERIFY(!CheckPass(stored, stored));
    QVERIFY(!CheckPass("", stored));
}

QTEST_GUILESS_MAIN(TstPlatform)
#include "tst_platform.moc"
