#pragma once

#include "data/Database.h"
#include "data/Session.h"
#include "data/SqlBuilder.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class RecordSet;

// The ten statistic screens: what each lists, its criteria and the
// statements behind "查询". The windows hand the criteria as values; every
// value is bound. The totals screens compute in work tables private to the
// connection, filled by one INSERT ... SELECT whose GROUP BY does the
// summing, so two workstations never see each other's rows and nothing
// takes the shared database's write lock.
namespace StatisticStore {

enum class Kind
{
    SKdetail,
    SKtotal,
    KHSKtotal,
    TXdetail,
    ZXdetail,
    BGdetail,
    HTBDdetail,
    HTBDtotal,
    HTFHdetail,
    HTFHtotal
};
inline constexpr int kKindCount = 10;

// How a criterion's text is matched.
enum class Match
{
    Prefix,            // trimmed text at the start
    Anywhere,          // trimmed text anywhere
    AnywhereUntrimmed, // the text as typed, anywhere
};

// Where a criterion applies.
enum class Scope
{
    Row,           // the listed row or its contract
    ShipmentLines, // shipments having a line that matches (by F_code)
    OwnLine,       // each ordered and shipped line by itself (shipment totals)
};

// The control a criterion is entered with.
enum class Control
{
    Edit,
    PickList,     // editable list of a code list (`pickKey`), read on entry
    Salesman,     // code list of employees, filled by the operator's restriction
    Department,   // departments by the operator's restriction
    ContractType, // text with the classification tree picker (mode 2)
    Counterpart,  // text with the counterpart picker
    Project,      // text with the project picker (the name goes in)
    ProjectPlain  // the project text without picker
};

struct Field
{
    QString key;   // objectName of the control
    QString label; // its caption
    QString column;
    Match match = Match::Prefix;
    Control control = Control::Edit;
    QString pickKey; // code list of a PickList
    Scope scope = Scope::Row;
    QString limitTable; // column whose width limits the text
    QString limitColumn;
};

// An optional date range: "自" / "至" with tick boxes.
struct Range
{
    QString label;
    QString fromColumn;  // `from` compares with it (>=)
    QString toColumn;    // `to` compares with it (< the next day)
    bool ticked = false; // both ticked when shown
};

// A choice group: captions in order and what each means.
struct Group
{
    QString key;
    QString title;
    QStringList captions;
    QList<int> values; // 0 nothing; archive 1 not archived, 2 archived; direction 1, -1
};

enum class RedRows
{
    None,
    Payable,    // F_SFflag = -1
    OperFlag,   // F_OperFlag = -1
    Overshipped // F_WFamount as a whole number below 0
};

struct Definition
{
    Kind kind;
    QString className;
    QString caption;
    QString layoutName;
    QString lineLayoutName; // shipment detail: the line grid
    QString reportTemplate;
    QString exportTitle;
    QStringList printFormats;   // "打印" menu; empty: the button alone
    QStringList printTemplates; // template of each print format 0 (one per menu entry)
    Range range;
    Range range2; // a second range when label is set
    QList<Field> fields;
    Group direction; // empty captions: none
    Group archive;
    bool period = false; // changes: "本年" / "历史"
    QString baseSql;
    QString orderBy;
    QStringList blankDates; // shown empty when unset
    RedRows red = RedRows::None;
    bool totals = false;          // fills a work table
    bool restrictionLast = false; // receipt totals: after the criteria
};

const Definition& definition(Kind kind);
// The table keeps its captions, labels and print formats as the program is
// written (Chinese); the screens show them through this, in the interface
// language.
QString translated(const QString& text);
QList<Kind> kinds();

// The criteria as a screen's controls hold them.
struct Criteria
{
    bool fromTicked = false;
    QDate from;
    bool toTicked = false;
    QDate to;
    bool from2Ticked = false;
    QDate from2;
    bool to2Ticked = false;
    QDate to2;
    QHash<QString, QString> texts; // by Field::key
    int direction = 0;             // value of Definition::direction
    int archive = 0;               // value of Definition::archive
    bool history = false;          // changes: "历史" (else "本年")
};

// The change screen's period: the current year, or the pickers with an
// unticked bound as the no-date and open-end values.
void changePeriod(const Criteria& c, const QDate& today, QDate* from, QDate* to);
// The changes' period text of both print formats.
QString changePeriodText(const Criteria& c, const QDate& today);

// The statement of a detail screen or of the goods totals.
SqlBuilder listStatement(const SqlDialect& dialect, const Definition& def, const Criteria& c,
                         const SessionData& session, const QDate& today);
// The one statement that fills a totals screen's work table (receipt and
// shipment totals), and the statement that reads it.
SqlBuilder fillStatement(const SqlDialect& dialect, const Definition& def, const Criteria& c,
                         const SessionData& session);
QString readStatement(const SqlDialect& dialect, const Definition& def);
// Creates the connection's work table of the screen when missing and
// empties it.
bool prepareWorkTable(Database& db, const Definition& def, QString* error = nullptr);

// Reads the screen's rows: fills the work table first where the screen
// has one. On failure `rows` is left as it was.
bool load(Database& db, const Definition& def, const Criteria& c, const SessionData& session,
          const QDate& today, RecordSet* rows, QString* error = nullptr);

// The lines of one shipment (shipment detail screen).
QString shipmentLinesSql();
SqlParams shipmentLinesParams(const QString& shipmentCode);

// The name of the project with the code; empty when there is none.
bool projectName(Database& db, const QString& code, QString* name, QString* error = nullptr);

} // namespace StatisticStore
