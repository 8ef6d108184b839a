#pragma once

#include <QString>

class Database;

// A job that rewrites or replaces the whole database (compaction,
// restore) on a connection that must be the only one: take() refuses while
// another workstation or program has the database open, naming the reason,
// and on a file keeps newcomers out until this object goes.
class ExclusiveUse
{
public:
    explicit ExclusiveUse(Database& db);
    ~ExclusiveUse();
    ExclusiveUse(const ExclusiveUse&) = delete;
    ExclusiveUse& operator=(const ExclusiveUse&) = delete;

    // False when others are connected (othersConnected(), reason() says so
    // in one sentence) or the check failed (reason() and details()).
    bool take();
    void release();

    bool othersConnected() const { return m_others; }
    QString reason() const { return m_reason; }
    QString details() const { return m_details; }

private:
    Database& m_db;
    bool m_taken = false;
    bool m_others = false;
    QString m_reason;
    QString m_details;
};
