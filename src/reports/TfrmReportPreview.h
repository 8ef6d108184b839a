#pragma once

#include <QPrintPreviewDialog>

class QAction;
class ReportDocument;

// The preview of a report: the pages as they will print, with "保存为PDF"
// beside the print button. The printer it shows has the report's paper; the
// operator may change it before printing.
class TfrmReportPreview : public QPrintPreviewDialog
{
    Q_OBJECT
public:
    TfrmReportPreview(const ReportDocument& report, QPrinter* printer, QWidget* parent = nullptr);

    // "保存为PDF"
    int savePdf();

private:
    const ReportDocument& m_report;
};

// Shows the report's preview (the replaceable print preview of the lists):
// the printer gets the report's paper once, then the pages are painted on
// whatever the preview asks for.
void ShowReportPreview(const ReportDocument& report, QWidget* parent = nullptr);

// Asks for a file and writes the report there as a PDF. An existing file is
// replaced only when the file dialog has had the operator confirm that. The
// number of pages written; 0 when cancelled or failed (said, with the reason).
int SaveReportPdf(const ReportDocument& report);
