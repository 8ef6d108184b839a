#include "reports/TfrmReportPreview.h"

#include "common/GridPrint.h"
#include "platform/UserDialogs.h"
#include "reports/ReportDocument.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QToolBar>

#include <memory>

namespace {

// The folder the last PDF went to, for the next one.
QString& lastPdfFolder()
{
    static QString folder;
    return folder;
}

QString suggestedPdfName(const ReportDocument& report)
{
    QString base = report.title().trimmed();
    // Characters no file name may hold on either desktop.
    base.replace(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|]")), QStringLiteral("_"));
    if (base.isEmpty())
        base = report.name();
    QString folder = lastPdfFolder();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    return QDir(folder).filePath(base + QStringLiteral(".pdf"));
}

// The preview's pages and the printer's: a report of many pages shows its
// progress. It cannot be stopped halfway: a printer (or the print dialog's
// PDF file) would keep the pages painted so far.
void paintReport(const ReportDocument& report, QPrinter* printer)
{
    const std::unique_ptr<JobProgress> progress = UserDialogs::current().startProgress(
        TfrmReportPreview::tr("打印"), TfrmReportPreview::tr("正在排版报表……"), false);
    QString why;
    const int pages = report.print(printer, &why, progress.get());
    progress->finish();
    if (pages == 0)
        ShowMess(TfrmReportPreview::tr("报表没有打印出来：%1").arg(why), mkError);
}

} // namespace

TfrmReportPreview::TfrmReportPreview(const ReportDocument& report, QPrinter* printer,
                                     QWidget* parent)
    : QPrintPreviewDialog(printer, parent), m_report(report)
{
    setObjectName(QStringLiteral("TfrmReportPreview"));
    const QString title = report.title().isEmpty() ? report.name() : report.title();
    setWindowTitle(TfrmReportPreview::tr("打印预览 - %1").arg(title));
    resize(1000, 760);

    auto* save = new QAction(TfrmReportPreview::tr("保存为PDF"), this);
    save->setObjectName(QStringLiteral("actSavePdf"));
    save->setToolTip(TfrmReportPreview::tr("把报表保存为 PDF 文件"));
    connect(save, &QAction::triggered, this, [this] { savePdf(); });
    if (auto* bar = findChild<QToolBar*>()) {
        bar->addSeparator();
        bar->addAction(save);
        bar->setToolButtonStyle(Qt::ToolButtonFollowStyle);
        if (QWidget* button = bar->widgetForAction(save))
            button->setObjectName(QStringLiteral("btnSavePdf"));
    } else {
        addAction(save);
    }
    connect(this, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* p) { paintReport(m_report, p); });
}

int TfrmReportPreview::savePdf()
{
    return SaveReportPdf(m_report);
}

void ShowReportPreview(const ReportDocument& report, QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setColorMode(QPrinter::Color);
    printer.setDocName(report.title().isEmpty() ? report.name() : report.title());
    // Once, before the preview: what the operator then chooses in it stays.
    report.applyPageLayout(&printer);
    if (const PrintPreviewRunner runner = printPreviewRunner()) {
        runner(&printer, [&report](QPrinter* p) { paintReport(report, p); });
        return;
    }
    TfrmReportPreview dialog(report, &printer, parent);
    dialog.exec();
}

int SaveReportPdf(const ReportDocument& report)
{
    const QString path = UserDialogs::current().saveFileName(
        TfrmReportPreview::tr("保存为PDF"), suggestedPdfName(report),
        TfrmReportPreview::tr("PDF 文件 (*.pdf)"));
    if (path.isEmpty())
        return 0;
    lastPdfFolder() = QFileInfo(path).absolutePath();
    QString why;
    const std::unique_ptr<JobProgress> progress = UserDialogs::current().startProgress(
        TfrmReportPreview::tr("保存为PDF"), TfrmReportPreview::tr("正在输出报表……"), true);
    // The file dialog has asked before naming a file that exists.
    const int pages = WriteReportPdf(report, path, true, &why, progress.get());
    // Stopped: nothing was written, and nothing is said.
    if (progress->wasCancelled())
        return 0;
    progress->finish();
    if (pages == 0) {
        ShowMess(TfrmReportPreview::tr("PDF 文件没有保存：%1").arg(why), mkError);
        return 0;
    }
    ShowMess(
        TfrmReportPreview::tr("已输出 %1 页：%2").arg(pages).arg(QDir::toNativeSeparators(path)),
        mkInfo);
    return pages;
}
