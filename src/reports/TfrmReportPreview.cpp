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

void paintReport(const ReportDocument& report, QPrinter* printer)
{
    QString why;
    if (report.print(printer, &why) == 0)
        ShowMess(QStringLiteral("报表没有打印出来：%1").arg(why), mkError);
}

} // namespace

TfrmReportPreview::TfrmReportPreview(const ReportDocument& report, QPrinter* printer,
                                     QWidget* parent)
    : QPrintPreviewDialog(printer, parent), m_report(report)
{
    setObjectName(QStringLiteral("TfrmReportPreview"));
    const QString title = report.title().isEmpty() ? report.name() : report.title();
    setWindowTitle(QStringLiteral("打印预览 - %1").arg(title));
    resize(1000, 760);

    auto* save = new QAction(QStringLiteral("保存为PDF"), this);
    save->setObjectName(QStringLiteral("actSavePdf"));
    save->setToolTip(QStringLiteral("把报表保存为 PDF 文件"));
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
        QStringLiteral("保存为PDF"), suggestedPdfName(report), QStringLiteral("PDF 文件 (*.pdf)"));
    if (path.isEmpty())
        return 0;
    lastPdfFolder() = QFileInfo(path).absolutePath();
    QString why;
    // The file dialog has asked before naming a file that exists.
    const int pages = WriteReportPdf(report, path, true, &why);
    if (pages == 0) {
        ShowMess(QStringLiteral("PDF 文件没有保存：%1").arg(why), mkError);
        return 0;
    }
    ShowMess(QStringLiteral("已输出 %1 页：%2").arg(pages).arg(QDir::toNativeSeparators(path)),
             mkInfo);
    return pages;
}
