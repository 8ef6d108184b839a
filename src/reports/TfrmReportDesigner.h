#pragma once

#include "reports/ReportData.h"

#include <QDialog>
#include <QString>

class QLabel;
class QPlainTextEdit;
class QTextBrowser;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

// "报表设计 - <name>": the template of one report in a text editor, a
// palette of what the report's data offers (datasets with their fields,
// counts and sums, variables, MoneyMinToBig; a double click inserts the
// markup at the cursor), and a live preview on the first rows of the data.
// Names the data does not offer are warned in the status line; a template
// that does not parse shows its line and cannot be saved. Ctrl+S saves the
// operator's copy (Qr/<name>.html); "恢复默认" removes it after asking;
// closing with unsaved changes asks.
class TfrmReportDesigner : public QDialog
{
    Q_OBJECT
public:
    // The rows the live preview takes of each dataset.
    static constexpr int kPreviewRows = 200;

    TfrmReportDesigner(const QString& name, const ReportData& data, QWidget* parent = nullptr);

    // Reads the report's template into the editor (the operator's copy, else
    // the default; a report with neither starts empty). False, said, when
    // the operator's copy cannot be read.
    bool loadTemplate();

    const QString& templateName() const { return m_name; }
    QString text() const;
    // Replaces the editor's text as an edit would (unsaved afterwards).
    void setText(const QString& text);
    bool isModified() const;

    // Ctrl+S: true when saved.
    bool save();
    // "恢复默认": asks, removes the operator's copy, shows the default.
    bool restoreDefault();
    // "预览": the report on all of its data, in the print preview.
    void previewReport();
    // Inserts markup at the cursor; markup of a section ("{{#x}}{{/x}}")
    // wraps the selection and leaves the cursor inside.
    void insertMarkup(const QString& markup);
    void insertPaletteItem(QTreeWidgetItem* item);
    // What the edit timer runs: renders the preview and checks the names.
    void refreshPreview();

    QString statusText() const;
    // The line of the parse fault shown; 0 when the template parses.
    int errorLine() const { return m_errorLine; }
    // The markup a palette item inserts (its data); empty for a heading.
    static QString markupOf(const QTreeWidgetItem* item);

public slots:
    void reject() override;

private:
    void buildPalette();
    void showStatus(const QString& text, int level); // 0 fine, 1 warning, 2 error
    void markErrorLine(int line);
    void moveCursorToLine(int line);
    void loadText(const QString& text);

    QString m_name;
    ReportData m_data;
    ReportData m_previewData; // the first kPreviewRows rows of each dataset
    QTreeWidget* m_palette = nullptr;
    QPlainTextEdit* m_editor = nullptr;
    QTextBrowser* m_preview = nullptr;
    QLabel* m_status = nullptr;
    QTimer* m_refresh = nullptr;
    int m_errorLine = 0;
};
