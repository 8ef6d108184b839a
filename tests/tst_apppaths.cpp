/*
 * Tests where AppPaths puts the configuration, data, templates and delivered files, both for a
 * program run from its own folder and for one installed under usr/bin with a
 * usr/share/contract-manager folder. For each test, init creates a new temporary root and points
 * the XDG variables into it. Each test then tells AppPaths which folder holds the executable.
 * cleanup clears that override before deleting the root, so the next test does not inherit a
 * folder that no longer exists. A data-driven test checks every path for three layouts, and two
 * more tests check how prepareUserFolders copies the administrator's settings.
 */
#include "platform/AppPaths.h"
#include "reports/ReportTemplates.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Where the program keeps its files: beside the executable, or, installed
// system-wide, each user's in the XDG folders.
class TstAppPaths : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void layouts_data();
    void layouts();
    void userGetsTheAdministratorsSettingsOnce();
    void besideTheProgramNothingIsPrepared();

private:
    // A system-wide installation: <root>/usr/bin and <root>/usr/share/contract-manager.
    QString installedExe();
    QString path(const QString& relative) const { return m_root->filePath(relative); }

    // Owned by the test. It is created in init and deleted in cleanup, so every test function
    // starts from empty folders.
    QTemporaryDir* m_root = nullptr;
};

void TstAppPaths::init()
{
    m_root = new QTemporaryDir;
    QVERIFY(m_root->isValid());
    // The user's XDG folders and the administrator's, inside the test.
    qputenv("XDG_CONFIG_HOME", path("home/config").toUtf8());
    qputenv("XDG_DATA_HOME", path("home/data").toUtf8());
    // XDG_CONFIG_DIRS stands in for the administrator's folders, which is where the settings tests
    // place the config.ini to be copied.
    qputenv("XDG_CONFIG_DIRS", path("etc-xdg").toUtf8());
}

void TstAppPaths::cleanup()
{
    // Reset with an empty string before the root is deleted, so the next test starts without an
    // executable folder set.
    AppPaths::setExeDirForTesting(QString());
    delete m_root;
    m_root = nullptr;
}

QString TstAppPaths::installedExe()
{
    // QVERIFY returns from the function it is in, and installedExe returns a QString, so each
    // check is wrapped in a void lambda.
    [&] { QVERIFY(QDir().mkpath(path("usr/share/contract-manager"))); }();
    [&] { QVERIFY(QDir().mkpath(path("usr/bin"))); }();
    return path("usr/bin");
}

void TstAppPaths::layouts_data()
{
    QTest::addColumn<QString>("layout");
    // Expected result of installedSystemWide. The third row is false even though its layout is
    // installed, because a config.ini beside the executable takes precedence.
    QTest::addColumn<bool>("installed");
    // Relative to the temporary root; <exe> is the executable's folder.
    QTest::addColumn<QString>("config");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("templates");
    QTest::addColumn<QString>("help");
    QTest::addColumn<QString>("relativeDs");
    QTest::newRow("beside the program") << "dist" << false << "<exe>/config.ini"
                                        << "<exe>/data/"
                                        << "<exe>/Qr"
                                        << "<exe>/help.html"
                                        << "<exe>/shared/";
    // Per-user config and data go under the XDG homes set in init, inside contract-manager.
    // help.html is a delivered file and comes from usr/share/contract-manager, next to usr/bin.
    QTest::newRow("installed") << "installed" << true << "home/config/contract-manager/config.ini"
                               << "home/data/contract-manager/data/"
                               << "home/data/contract-manager/Qr"
                               << "usr/share/contract-manager/help.html"
                               << "home/data/contract-manager/shared/";
    // A config.ini beside the installed executable wins: all beside it.
    QTest::newRow("installed, config.ini beside")
        << "installed+config" << false << "<exe>/config.ini"
        << "<exe>/data/"
        << "<exe>/Qr"
        << "<exe>/help.html"
        << "<exe>/shared/";
}

void TstAppPaths::layouts()
{
    QFETCH(QString, layout);
    QFETCH(bool, installed);
    QString exe = path("dist");
    // Both installed rows use the usr/bin layout. Only the +config suffix adds the config.ini that
    // switches back to paths beside the program.
    if (layout.startsWith("installed"))
        exe = installedExe();
    else
        QVERIFY(QDir().mkpath(exe));
    if (layout.endsWith("+config"))
        writeFile(exe + "/config.ini", "[config]\n");
    AppPaths::setExeDirForTesting(exe);
    // Paths starting with <exe> are placed in the executable's folder, and all others under the
    // root. For example, "home/data/contract-manager/Qr" becomes
    // <root>/home/data/contract-manager/Qr.
    const auto expand = [&](QString p) {
        return p.startsWith("<exe>") ? p.replace("<exe>", exe) : path(p);
    };

    QCOMPARE(AppPaths::installedSystemWide(), installed);
    QFETCH(QString, config);
    QFETCH(QString, data);
    QFETCH(QString, templates);
    QFETCH(QString, help);
    QFETCH(QString, relativeDs);
    // Only configFile and deliveredFile are compared after cleanPath. The other paths must match
    // character for character, trailing slash included.
    QCOMPARE(QDir::cleanPath(AppPaths::configFile()), QDir::cleanPath(expand(config)));
    QCOMPARE(AppPaths::defaultDataDir(), expand(data));
    // An empty setting gives the default data folder. A relative setting is resolved under the
    // same base, and an absolute one comes back unchanged.
    QCOMPARE(AppPaths::dataDirFromSetting(""), expand(data));
    QCOMPARE(AppPaths::dataDirFromSetting("shared/"), expand(relativeDs));
    QCOMPARE(AppPaths::dataDirFromSetting("/srv/db/"), QStringLiteral("/srv/db/"));
    QCOMPARE(AppPaths::templateDir(), expand(templates));
    QCOMPARE(ReportTemplates::operatorPath("frHtList"), expand(templates) + "/frHtList.html");
    QCOMPARE(QDir::cleanPath(AppPaths::deliveredFile("help.html")), QDir::cleanPath(expand(help)));
}

void TstAppPaths::userGetsTheAdministratorsSettingsOnce()
{
    AppPaths::setExeDirForTesting(installedExe());
    writeFile(path("etc-xdg/contract-manager/config.ini"), "[config]\nds=/srv/contracts/\n");
    // The user's file must not exist yet, otherwise the copy step would not be exercised.
    QVERIFY(!QFile::exists(AppPaths::configFile()));
    QString error;
    // The data folder is created and the administrator's file is copied byte for byte. The entry
    // list below shows that no other file is written next to it.
    QVERIFY2(AppPaths::prepareUserFolders(&error), qPrintable(error));
    QVERIFY(QDir(path("home/data/contract-manager")).exists());
    QFile mine(AppPaths::configFile());
    QVERIFY(mine.open(QIODevice::ReadOnly));
    QCOMPARE(mine.readAll(), QByteArray("[config]\nds=/srv/contracts/\n"));
    mine.close();
    QCOMPARE(QDir(path("home/config/contract-manager")).entryList(QDir::Files),
             QStringList{"config.ini"});

    // The user's own settings are theirs from then on.
    writeFile(AppPaths::configFile(), "[config]\nds=\n");
    // A second call leaves the existing user file alone. mine is reopened because it was closed
    // above.
    QVERIFY(AppPaths::prepareUserFolders(&error));
    QVERIFY(mine.open(QIODevice::ReadOnly));
    QCOMPARE(mine.readAll(), QByteArray("[config]\nds=\n"));
}

void TstAppPaths::besideTheProgramNothingIsPrepared()
{
    QVERIFY(QDir().mkpath(path("dist")));
    AppPaths::setExeDirForTesting(path("dist"));
    writeFile(path("etc-xdg/contract-manager/config.ini"), "[config]\nds=/srv/contracts/\n");
    // The call succeeds, but beside the program it creates no XDG folder and copies nothing next
    // to the executable.
    QVERIFY(AppPaths::prepareUserFolders());
    QVERIFY(!QDir(path("home")).exists());
    QVERIFY(!QFile::exists(path("dist/config.ini")));
}

QTEST_GUILESS_MAIN(TstAppPaths)
#include "tst_apppaths.moc"
