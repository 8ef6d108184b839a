/*
 * Adapts a JobProgress to the core's callback form and draws a terminal progress line.
 * TerminalProgress decides once, at construction, whether its stream is a terminal. After that,
 * report and setText redraw one line in place, and report does so at most every 200 ms. finish
 * ends the line and disables output, so the destructor's call after an explicit one prints
 * nothing.
 */
#include "platform/JobProgress.h"

#include <QDateTime>

#include <cstdio>
#include <unistd.h>

JobProgress::~JobProgress() = default;

std::function<bool(qint64, qint64)> JobProgress::callback(JobProgress* progress)
{
    if (!progress)
        return [](qint64, qint64) { return true; };
    // The lambda holds the raw pointer, so the progress object must outlive every use of the
    // callback.
    return [progress](qint64 done, qint64 total) { return progress->report(done, total); };
}

TerminalProgress::TerminalProgress(const QString& text, FILE* stream)
    : m_stream(stream), m_enabled(isTerminal(stream)), m_text(text)
{
}

TerminalProgress::~TerminalProgress()
{
    finish();
}

bool TerminalProgress::isTerminal(FILE* stream)
{
    return stream && isatty(fileno(stream)) == 1;
}

void TerminalProgress::setText(const QString& text)
{
    m_text = text;
    print(true);
}

bool TerminalProgress::report(qint64 done, qint64 total)
{
    m_done = done;
    m_total = total;
    print(false);
    return true;
}

void TerminalProgress::finish()
{
    if (!m_enabled || !m_printed)
        return;
    print(true);
    std::fputc('\n', m_stream);
    std::fflush(m_stream);
    m_printed = false;
    m_enabled = false;
}

void TerminalProgress::print(bool force)
{
    if (!m_enabled)
        return;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (!force && m_lastPrintMs >= 0 && now - m_lastPrintMs < 200)
        return;
    m_lastPrintMs = now;
    QString line = m_text;
    if (m_total > 0)
        line += QStringLiteral(" %1%").arg(qBound(qint64(0), m_done * 100 / m_total, qint64(100)));
    else if (m_done > 0)
        line += QStringLiteral(" %1").arg(m_done);
    const QByteArray bytes = line.toLocal8Bit();
    // Blank out what is left of a longer earlier line.
    const int width = int(bytes.size());
    // Pads with spaces to the previous width: after a 30-byte line, a 26-byte one gets 4 blanks.
    std::fprintf(m_stream, "\r%s%*s", bytes.constData(), qMax(0, m_lastWidth - width), "");
    std::fflush(m_stream);
    m_lastWidth = width;
    m_printed = true;
}
