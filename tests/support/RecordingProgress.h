#pragma once

#include "platform/JobProgress.h"

#include <QStringList>

// A job's progress as a core test sees it: every text and report is kept,
// and the operator's "stop" comes from the `stopAt`-th report on (0: never).
class RecordingProgress final : public JobProgress
{
public:
    explicit RecordingProgress(int stopAt = 0) : m_stopAt(stopAt) {}

    void setText(const QString& text) override { texts << text; }
    bool report(qint64 done, qint64 total) override
    {
        ++reports;
        lastDone = done;
        lastTotal = total;
        if (m_stopAt > 0 && reports >= m_stopAt)
            cancelled = true;
        return !cancelled;
    }
    bool wasCancelled() const override { return cancelled; }
    void finish() override { finished = true; }

    QStringList texts;
    int reports = 0;
    qint64 lastDone = -1;
    qint64 lastTotal = -1;
    bool cancelled = false;
    bool finished = false;

private:
    int m_stopAt;
};
