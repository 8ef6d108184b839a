/*
 * Checks that captions stored in Chinese (grid layouts, rights, code lists and classification
 * trees) are shown through Qt's translator machinery, and that the stored texts themselves stay
 * Chinese. A stub translator supplies English for a few texts, and each test installs it as
 * needed. Because cleanup removes the stub and restores the Chinese interface, every test and
 * every data row starts from Chinese with no translator. The last test also checks how
 * Database::plainReason reduces an error message under each language.
 */
#include "codes/CodeStore.h"
#include "data/Database.h"
#include "data/RightsCatalogue.h"
#include "data/SeedLayouts.h"
#include "platform/Language.h"

#include <QCoreApplication>
#include <QHash>
#include <QTest>
#include <QTranslator>

namespace {

// English for a few texts of each stored-caption context, and an entry for a
// text that no delivered grid layout has (which must never be shown).
class EnglishCaptions : public QTranslator
{
public:
    // The stub has no loaded file behind it, so it reports itself non-empty instead of relying on
    // QTranslator's default.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* = nullptr,
                      int = -1) const override
    {
        // Keys are "context|source". The code-list key keeps its surrounding spaces, so only that
        // exact stored text matches.
        static const QHash<QString, QString> english = {
            {"GridCaption|合同编号", "Contract No."},
            {"GridCaption|合计", "Total"},
            {"GridCaption|我的名称", "NOT MINE"},
            {"RightsCatalogue|公司信息", "Company Information"},
            {"CodeStore| 业 务 员 ", "Salespersons"},
            {"CodeStore|合同部门", "Contract Departments"},
            {"Database|数据库正被其他程序使用", "The database is in use by another program"},
        };
        // An unknown key yields an empty string, which QCoreApplication::translate treats as "no
        // translation", so it falls back to the source text.
        return english.value(QString::fromUtf8(context) + QLatin1Char('|') +
                             QString::fromUtf8(source));
    }
};

} // namespace

// Captions that are stored in Chinese (grid layouts, rights, code lists) and
// shown in the interface's language.
class TstCaptions : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void shownInChineseWithoutTranslation();
    void shownInEnglish_data();
    void shownInEnglish();
    void storedNamesStayChinese();
    void englishReasonsOfTheProgramItself();

private:
    EnglishCaptions m_english;
};

// Runs after every test function and every data row, so a translator installed by one row never
// leaks into the next.
void TstCaptions::cleanup()
{
    QCoreApplication::removeTranslator(&m_english);
    Language::install(Language::kChinese);
}

// With no translator installed, each accessor returns the stored text unchanged, including the
// spaces around the code-list caption.
void TstCaptions::shownInChineseWithoutTranslation()
{
    QCOMPARE(displayCaption("合同编号"), QStringLiteral("合同编号"));
    QCOMPARE(rightDisplayCaption(101), QStringLiteral("公司信息"));
    QCOMPARE(CodeStore::codeListCaption(CodeStore::codeListPages().first()),
             QStringLiteral(" 业 务 员 "));
    QCOMPARE(CodeStore::treeKind(8).caption, QStringLiteral("合同部门"));
}

// The kind column picks the accessor that shownInEnglish calls. The stub has an entry for the
// operator's own caption, yet the expected text stays Chinese, so only texts of delivered layouts
// may be translated. An unknown right code is expected to give an empty string.
void TstCaptions::shownInEnglish_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("delivered grid caption") << "grid"
                                            << "合同编号"
                                            << "Contract No.";
    QTest::newRow("delivered footer text") << "grid"
                                           << "合计"
                                           << "Total";
    QTest::newRow("operator's own caption") << "grid"
                                            << "我的名称"
                                            << "我的名称";
    QTest::newRow("caption already English") << "grid"
                                             << "Contract No."
                                             << "Contract No.";
    QTest::newRow("delivered caption not translated") << "grid"
                                                      << "合同名称"
                                                      << "合同名称";
    QTest::newRow("empty caption") << "grid"
                                   << ""
                                   << "";
    QTest::newRow("right") << "right"
                           << "101"
                           << "Company Information";
    QTest::newRow("right without translation") << "right"
                                               << "102"
                                               << "更改密码";
    QTest::newRow("unknown right") << "right"
                                   << "999"
                                   << "";
    QTest::newRow("code list page") << "codes"
                                    << "empname"
                                    << "Salespersons";
    QTest::newRow("classification tree") << "tree"
                                         << "8"
                                         << "Contract Departments";
}

void TstCaptions::shownInEnglish()
{
    QFETCH(QString, kind);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    // The translator is installed anew for each row because cleanup removed it after the previous
    // row.
    QVERIFY(QCoreApplication::installTranslator(&m_english));
    QString actual;
    if (kind == "grid") {
        actual = displayCaption(stored);
    } else if (kind == "right") {
        actual = rightDisplayCaption(stored.toInt());
        // Both rightDisplayCaption overloads, by code and by catalogue entry, must agree. For code
        // 999 the loop finds no entry and returns an empty string, matching the expected "".
        QCOMPARE(actual, [&] {
            for (const RightDef& r : rightsCatalogue()) {
                if (r.code == stored.toInt())
                    return rightDisplayCaption(r);
            }
            return QString();
        }());
    } else if (kind == "codes") {
        // If no page has the key, actual stays empty and the comparison fails.
        for (const CodeStore::CodeListPage& page : CodeStore::codeListPages()) {
            if (page.key == stored)
                actual = CodeStore::codeListCaption(page);
        }
    } else {
        // The remaining kind is "tree", whose stored value is the tree number.
        actual = CodeStore::treeKind(stored.toInt()).caption;
    }
    QCOMPARE(actual, shown);
}

// What is written into the database does not follow the language.
void TstCaptions::storedNamesStayChinese()
{
    // Even with English installed, rightCaption and the page caption and key return the stored
    // Chinese, because these are the values written into the database.
    QVERIFY(QCoreApplication::installTranslator(&m_english));
    QCOMPARE(rightCaption(101), QStringLiteral("公司信息"));
    QCOMPARE(CodeStore::codeListPages().first().caption, QStringLiteral(" 业 务 员 "));
    QCOMPARE(CodeStore::codeListPages().first().key, QStringLiteral("empname"));
    // Without this flag the test would pass vacuously if the seed layout lost its
    // clientmain/F_code column.
    bool found = false;
    for (const SeedGridColumn& c : seedGridColumns()) {
        if (qstrcmp(c.layout, "clientmain") == 0 && qstrcmp(c.field, "F_code") == 0) {
            QCOMPARE(QString::fromUtf8(c.caption), QStringLiteral("合同编号"));
            QCOMPARE(QString::fromUtf8(c.footerValue), QStringLiteral("合计"));
            found = true;
        }
    }
    QVERIFY(found);
}

// Under the English interface the program's own reasons are English
// sentences: their first line is the plain reason, as a Chinese one's is.
void TstCaptions::englishReasonsOfTheProgramItself()
{
    // Under the Chinese interface an English reason is replaced by a generic Chinese text.
    QCOMPARE(Database::plainReason("Cannot create the folder /x.\nmore"),
             QStringLiteral("数据库操作失败"));
    QVERIFY(Language::install(Language::kEnglish));
    QVERIFY(QCoreApplication::installTranslator(&m_english));
    // Under English only the first line is kept and its final period is dropped.
    QCOMPARE(Database::plainReason("Cannot create the folder /x.\nmore"),
             QStringLiteral("Cannot create the folder /x"));
    // The locking message is mapped to the Database-context text, so the English comes from the
    // stub translator.
    QCOMPARE(Database::plainReason("database is locked Unable to fetch row"),
             QStringLiteral("The database is in use by another program"));
    // A Chinese reason stays Chinese even under English; only its trailing full-width period is
    // removed.
    QCOMPARE(Database::plainReason("数据表 Contract 缺少字段 F_code。"),
             QStringLiteral("数据表 Contract 缺少字段 F_code"));
}

// Creates a QCoreApplication without a display, which the translator calls need.
QTEST_GUILESS_MAIN(TstCaptions)
#include "tst_captions.moc"
