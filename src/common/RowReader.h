#pragma once

#include "common/RecordSet.h"

#include <QByteArray>
#include <QObject>
#include <QPair>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <memory>
#include <thread>

// Reads the rest of a long list on connections of its own (to the file or
// to the server), so that the window shows the first rows at once and stays
// usable while the others come in:
// - one thread runs the list's statement again, checks that it starts with
//   the rows the window already holds, and hands over the following rows in
//   packed batches (when the start differs, because another workstation
//   changed the data in between, it hands over every row from the first);
// - another counts the rows and sums the footer fields over the same
//   statement, so that count and sums are known long before the last row.
// Both read one snapshot each and never write. Deleting the reader stops
// both threads; nothing it has not delivered reaches the window after.
class RowReader : public QObject
{
    Q_OBJECT
public:
    struct Request
    {
        QString file; // the database file
        // On a server: its connection settings (ServerStatement::settingsOf).
        QList<QPair<QByteArray, QByteArray>> server;
        QString sql;
        SqlParams params;
        int skipRows = 0;     // rows the window holds already
        quint64 skipHash = 0; // RecordSet::contentHash of them
        QStringList sumFields;
    };

    explicit RowReader(Request request, QObject* parent = nullptr);
    ~RowReader() override;

    void start();
    // Stops both threads soon; nothing more is delivered.
    void cancel() { m_cancel = true; }

    // The SELECT that counts and sums the rows of `sql`; field names that
    // are not plain names are summed as 0.
    static QString totalsStatement(const QString& sql, const QStringList& sumFields);
    // The position of the statement's own ORDER BY (outside brackets and
    // quotes); -1 when it has none or has comments.
    static qsizetype topLevelOrderBy(const QString& sql);

signals:
    // Rows that follow those delivered before; `fromStart`: they replace
    // every row the window holds.
    void rowsRead(std::shared_ptr<RecordSet> rows, bool fromStart);
    void finished(bool ok, const QString& error);
    void totalsRead(qint64 count, const QVector<double>& sums);

private:
    void readRows();
    void readTotals();

    Request m_request;
    std::atomic<bool> m_cancel{false};
    std::thread m_rows;
    std::thread m_totals;
};
