#pragma once

#include "reports/ReportData.h"

#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <QStringList>

// Every report of the program: its template name, what it is called, the
// datasets it receives with their columns, its variables and its paper. The
// designer's palette, `contract-admin report --list`, the defaults built
// from it and the tests of the delivered templates all read this one list.
struct ReportCatalogueEntry
{
    QString name;                  // template name, e.g. "frHtList" (Qr/frHtList.html)
    QString title;                 // e.g. "合同列表"
    QList<ReportDataset> datasets; // columns only; the first is the master
    QStringList datasetTitles;     // one per dataset, e.g. "收付款项"
    QStringList variables;         // e.g. sCurKHname, memoDate
    QPageSize::PageSizeId paper = QPageSize::A4;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    bool form = false; // a document form: PageMaxRow detail lines a form
    // The datasets the built-in layout lists (empty: all); a report of the
    // main window also shows the current contract above them.
    QStringList shown;

    const ReportDataset* dataset(const QString& name) const;
    // The datasets (no rows) and variables (empty) of the report.
    ReportData emptyData() const;
    // The same with `rows` made-up rows in every dataset and a value for
    // every variable: for previews without data and for tests.
    ReportData sampleData(int rows) const;
};

const QList<ReportCatalogueEntry>& ReportCatalogue();

// The catalogue keeps its titles in Chinese, as the program is written; these
// give a report's or a dataset's title, and a column's title (the catalogue's
// own or a delivered grid layout's), in the interface language. A title the
// translation does not know (an operator's own caption) comes back as it is.
QString ReportTitleCaption(const QString& title);
QString ReportColumnCaption(const QString& title);
// By template name, any letter case; nullptr when the program has no such
// report.
const ReportCatalogueEntry* FindReportCatalogueEntry(const QString& name);
