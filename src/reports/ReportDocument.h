#pragma once

#include "reports/ReportData.h"
#include "reports/ReportRenderer.h"

#include <QCoreApplication>
#include <QFont>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QString>

class JobProgress;
class QPagedPaintDevice;
class QPainter;

// The paper of a report. A template states it in its head:
//   <meta name="page" content="A4 landscape">
// (A3, A4, A5, B5, Letter, Legal; portrait or landscape; either may be left
// out). Margins are 12 mm.
struct ReportPageSetup
{
    QPageSize::PageSizeId paper = QPageSize::A4;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF margins{12, 12, 12, 12}; // millimetres

    QPageLayout pageLayout() const;
    // The setup a template states; what it leaves out comes from `fallback`.
    static ReportPageSetup fromTemplate(const QString& templateText);
    static ReportPageSetup fromTemplate(const QString& templateText,
                                        const ReportPageSetup& fallback);
};

// The font every report is set in unless its template says otherwise: the
// simplified-Chinese face of Noto Sans CJK, named so that the Japanese face
// is never taken in its place.
QFont ReportFont();

// A report ready for paper: the template rendered on its data, laid out in
// pages on whatever paged device it is printed on (a PDF writer, the
// preview's printer). Every page carries a header (the title on the left,
// the print date on the right) and the footer "第 n 页 共 m 页"; table heads
// (<thead>) repeat on every page a table runs over.
class ReportDocument
{
    Q_DECLARE_TR_FUNCTIONS(ReportDocument)

public:
    // Looks the template up (the operator's copy, else the default) and
    // renders it. False with the reason (a template that does not parse
    // names its line).
    bool build(const QString& name, const ReportData& data, QString* error);
    // Renders the given template text (the designer's unsaved text).
    bool build(const QString& name, const QString& templateText, const ReportData& data,
               QString* error);

    const QString& name() const { return m_name; }
    const QString& title() const { return m_title; } // the template's <title>
    const QString& html() const { return m_rendered.html; }
    const ReportPageSetup& pageSetup() const { return m_setup; }

    // Gives the device the report's paper and orientation. The preview does
    // this once, so that the operator may change them before printing.
    void applyPageLayout(QPagedPaintDevice* device) const;
    // Lays the pages out for the device's current page layout and paints
    // them all; returns the number of pages, 0 (with the reason) when the
    // device cannot be painted on. `progress` (may be null) hears of every
    // page; when the operator stops there, painting ends with 0 and the
    // pages painted so far are to be thrown away.
    int print(QPagedPaintDevice* device, QString* error = nullptr,
              JobProgress* progress = nullptr) const;

private:
    QString m_name;
    QString m_title;
    RenderedReport m_rendered;
    ReportPageSetup m_setup;
};

// Cuts every table of more than `rowsPerPart` rows into tables of that many
// rows, each after the first starting on a new page with the table's head
// (<thead>) again. Laying out and painting one table costs more per row the
// longer it grows; parts keep a report of ten thousand lines as cheap per
// line as one of a thousand. Rows of <tfoot>, and whatever follows the last
// row, stay with the last part. A table with text between its rows that is
// not a row is left whole; so are tables inside table cells.
QString SplitLongTables(const QString& html, int rowsPerPart);

// Writes the report as a PDF file: built under a temporary name beside
// `path` and renamed into place when whole. An existing file is replaced
// only when `replaceExisting`. Returns the number of pages; 0 with the reason
// on failure, leaving no file behind. Stopped through `progress`, it also
// leaves no file behind (and an existing one untouched).
int WriteReportPdf(const ReportDocument& report, const QString& path, bool replaceExisting,
                   QString* error, JobProgress* progress = nullptr);
