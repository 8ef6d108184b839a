#pragma once

#include <QString>

#include <functional>

// The progress of one long job (demo data, import, export, backup, restore,
// compaction, clean-up, a report to PDF). The job reports its steps; the
// window, the terminal or a test decides how they are shown and whether the
// operator may stop the job. A job checks the answer of report() at points
// where stopping leaves nothing half-done.
class JobProgress
{
public:
    virtual ~JobProgress();

    // What is being done now ("正在复制数据库……").
    virtual void setText(const QString& text) = 0;
    // `done` of `total` steps; a total of 0 shows a busy indicator. False
    // once the operator asked to stop (always true where stopping is not
    // offered).
    virtual bool report(qint64 done, qint64 total) = 0;
    virtual bool wasCancelled() const = 0;
    // The job has ended (successfully or not): the window closes, the
    // terminal line ends. Called by the destructor of every implementation
    // too.
    virtual void finish() = 0;

    // A callback of the form the core's jobs take, reporting into `progress`
    // (which may be null: then the callback only answers "go on").
    static std::function<bool(qint64, qint64)> callback(JobProgress* progress);
};

// Reports nothing and never stops: for jobs started without a window.
class NoProgress final : public JobProgress
{
public:
    void setText(const QString&) override {}
    bool report(qint64, qint64) override { return true; }
    bool wasCancelled() const override { return false; }
    void finish() override {}
};

// One line on a terminal, rewritten in place at most a few times a second:
// "正在复制数据库…… 45%". Prints only when the stream is a terminal, so
// scripts and pipes see the program's messages alone. Never cancels (the
// terminal's Ctrl+C ends the whole program).
class TerminalProgress final : public JobProgress
{
public:
    explicit TerminalProgress(const QString& text, FILE* stream = stdout);
    ~TerminalProgress() override;

    void setText(const QString& text) override;
    bool report(qint64 done, qint64 total) override;
    bool wasCancelled() const override { return false; }
    void finish() override;

    // Whether `stream` is a terminal (false for files and pipes).
    static bool isTerminal(FILE* stream);

private:
    void print(bool force);

    FILE* m_stream;
    bool m_enabled;
    bool m_printed = false;
    QString m_text;
    qint64 m_done = 0;
    qint64 m_total = 0;
    qint64 m_lastPrintMs = -1;
    int m_lastWidth = 0;
};
