/*
 * Exports a DataGrid to an .xlsx file. It first makes the grid read all of its rows, then asks for
 * a file name, suggesting the cleaned title in the documents folder. It writes through
 * WriteGridToXlsx under a cancellable progress window and a wait cursor, reports a cancel or a
 * failure, and can open the file on the desktop afterwards.
 */
#include "common/GridExport.h"

#include "common/DataGrid.h"
#include "common/XlsxExport.h"
#include "platform/DesktopOpener.h"
#include "platform/JobProgress.h"
#include "platform/UserDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace {

// A title may hold characters that no file name can.
QString fileNameFor(const QString& title)
{
    // Each character that Windows file names forbid, and each control character, becomes '_':
    // "Sales 1/2" gives "Sales 1_2.xlsx". An empty title falls back to a translated default name.
    QString name = title.trimmed();
    for (QChar& c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') ||
            c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('"') ||
            c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('|') ||
            c.unicode() < 0x20)
            c = QLatin1Char('_');
    }
    if (name.isEmpty())
        name = QCoreApplication::translate("GridExport", "导出");
    return name + QStringLiteral(".xlsx");
}

// Shows the wait cursor for as long as it lives and restores it on every way out of the scope.
// Copying is deleted so the cursor is restored exactly once.
class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

bool ExportGridToExcel(DataGrid* grid, const QString& title, bool show)
{
    // A long list still being read would otherwise export only part of its rows. A cancel or a
    // failed read ends the export here, without a message from this function.
    if (!grid || !grid->readAllRows())
        return false;
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Falls back to the home folder when the platform reports no documents folder.
    if (documents.isEmpty())
        documents = QDir::homePath();
    QString path = UserDialogs::current().saveFileName(
        QCoreApplication::translate("GridExport", "导出到 Excel"),
        QDir(documents).filePath(fileNameFor(title)),
        QCoreApplication::translate("GridExport", "Excel 工作簿 (*.xlsx)"));
    if (path.isEmpty())
        return false;
    // "report" becomes "report.xlsx", while "report.XLSX" is kept as it is.
    if (QFileInfo(path).suffix().compare(QLatin1String("xlsx"), Qt::CaseInsensitive) != 0) {
        path += QStringLiteral(".xlsx");
        // The dialog asked about replacing the name without the suffix, if
        // about any: ask about the file that will really be replaced.
        if (QFileInfo::exists(path) &&
            ShowMess(QCoreApplication::translate("GridExport", "文件“%1”已经存在，要替换它吗？")
                         .arg(QDir::toNativeSeparators(path)),
                     mkQuestion) != 1)
            return false;
    }

    QString error;
    bool written;
    bool cancelled;
    {
        // A long list shows how far the export has come and may be
        // stopped; a stopped export leaves no file behind (an existing file
        // of that name stays as it was).
        const std::unique_ptr<JobProgress> progress = UserDialogs::current().startProgress(
            QCoreApplication::translate("GridExport", "导出到 Excel"),
            QCoreApplication::translate("GridExport", "正在导出 %1 ……")
                .arg(QDir::toNativeSeparators(path)),
            true);
        // Declared after the progress window, so the cursor is restored before that window is
        // destroyed.
        WaitCursor wait;
        written = WriteGridToXlsx(path, title, *grid->model(), grid->columns(), &error,
                                  JobProgress::callback(progress.get()));
        // A cancel counts only when the write failed. An export that finished despite a late
        // cancel is reported as written.
        cancelled = !written && progress->wasCancelled();
        progress->finish();
    }
    if (cancelled) {
        ShowMess(QCoreApplication::translate("GridExport", "导出已取消，没有写入文件。"), mkInfo);
        return false;
    }
    if (!written) {
        ShowMess(QCoreApplication::translate("GridExport", "导出到 Excel 失败！\n%1").arg(error),
                 mkError);
        return false;
    }
    if (!show)
        return true;
    const QUrl url = QUrl::fromLocalFile(path);
    // When no program takes the file, the operator is told its path instead.
    const bool opened = OpenWithDesktop(url);
    if (!opened)
        ShowMess(QCoreApplication::translate("GridExport", "已导出到 %1")
                     .arg(QDir::toNativeSeparators(path)),
                 mkInfo);
    return true;
}
