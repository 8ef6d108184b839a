/*
 * A dialog for editing a report template beside a live preview. The constructor keeps the full
 * report data for the palette, the name warnings and the full preview. It also makes a copy cut to
 * the first kPreviewRows rows per dataset, used for the quick render. Each edit restarts a
 * single-shot timer. When it fires, refreshPreview parses the text, renders it on the cut data,
 * lays it out at the printed width and lists unknown names in the status line. The text arrives
 * only through loadTemplate, which the caller runs after construction; saving and restoring the
 * default go through ReportTemplates.
 */
#include "reports/TfrmReportDesigner.h"

#include "platform/UserDialogs.h"
#include "reports/ReportCatalogue.h"
#include "reports/ReportDocument.h"
#include "reports/ReportRenderer.h"
#include "reports/ReportTemplates.h"
#include "reports/TfrmReportPreview.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The item data role that holds the markup a double-click inserts; group items hold an empty
// string and insert nothing.
constexpr int kMarkupRole = Qt::UserRole;
// Typing restarts the timer, so the preview renders 400 ms after the last keystroke.
constexpr int kEditDelayMs = 400;
// The most unknown names listed in the status line.
constexpr int kIssuesShown = 3;

// The first `rows` rows of a dataset; a current row further down is kept as
// the last of them, so that the fields outside sections show it.
ReportDataset firstRows(const ReportDataset& ds, int rows)
{
    // A dataset that already fits is returned unchanged, current row included.
    if (ds.rowCount() <= rows)
        return ds;
    ReportDataset out(ds.name(), ds.columns());
    // For example, with rows 5 and current row 12, rows 0 to 3 are copied, then row 12 as the
    // fifth row, and the current row becomes 4. With current row 2, rows 0 to 4 are copied and the
    // current row stays 2.
    const bool currentBelow = ds.currentRow() >= rows;
    for (int r = 0; r < rows; ++r) {
        const int from = currentBelow && r == rows - 1 ? ds.currentRow() : r;
        const int row = out.appendRow();
        for (int c = 0; c < ds.columnCount(); ++c) {
            // Pictures are copied as values and skip the text. A number's stored value is copied
            // only when it is not NaN. Numbers and text then take the shown text, so formatted
            // output stays the same.
            switch (ds.column(c).kind) {
            case ReportColumn::Kind::Image:
                out.setValue(row, c, QVariant::fromValue(ds.image(from, c)));
                continue;
            case ReportColumn::Kind::Number:
                if (!std::isnan(ds.number(from, c)))
                    out.setValue(row, c, ds.number(from, c));
                break;
            default:
                break;
            }
            out.setText(row, c, ds.text(from, c));
        }
    }
    out.setCurrentRow(currentBelow ? rows - 1 : ds.currentRow());
    return out;
}

QString variableCaption(const QString& name)
{
    // QT_TRANSLATE_NOOP marks the captions under "TfrmReportDesigner"; tr() in the loop translates
    // them on lookup.
    static const struct
    {
        const char* name;
        const char* caption;
    } captions[] = {
        {"sCurKHname", QT_TRANSLATE_NOOP("TfrmReportDesigner", "公司名称")},
        {"memoDate", QT_TRANSLATE_NOOP("TfrmReportDesigner", "日期范围")},
        {"memoCaption", QT_TRANSLATE_NOOP("TfrmReportDesigner", "标题")},
        {"Memo1", QT_TRANSLATE_NOOP("TfrmReportDesigner", "说明一")},
        {"Memo2", QT_TRANSLATE_NOOP("TfrmReportDesigner", "说明二")},
        {"PageMaxRow", QT_TRANSLATE_NOOP("TfrmReportDesigner", "每张单据的行数")},
        {"PrintDate", QT_TRANSLATE_NOOP("TfrmReportDesigner", "打印日期")},
    };
    for (const auto& c : captions) {
        // Matched case-insensitively, like template names; a name not in the table gets an empty
        // caption.
        if (name.compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0)
            return TfrmReportDesigner::tr(c.caption);
    }
    return QString();
}

QTreeWidgetItem* addItem(QTreeWidgetItem* parent, const QString& name, const QString& caption,
                         const QString& markup)
{
    // The parent item takes ownership of the new item.
    auto* item = new QTreeWidgetItem(parent, QStringList{name, caption});
    item->setData(0, kMarkupRole, markup);
    if (!markup.isEmpty())
        item->setToolTip(0, TfrmReportDesigner::tr("双击插入 %1").arg(markup));
    return item;
}

QString field(const QString& name)
{
    return QStringLiteral("{{%1}}").arg(name);
}

// A section with an empty body; insertMarkup recognises this shape and wraps the selection in it.
QString section(const QString& name)
{
    return QStringLiteral("{{#%1}}{{/%1}}").arg(name);
}

} // namespace

TfrmReportDesigner::TfrmReportDesigner(const QString& name, const ReportData& data, QWidget* parent)
    : QDialog(parent), m_name(name), m_data(data)
{
    setObjectName(QStringLiteral("TfrmReportDesigner"));
    // The [*] placeholder shows the modified mark, driven by the document's modificationChanged
    // signal connected below.
    setWindowTitle(tr("报表设计 - %1[*]").arg(name));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    resize(1280, 780);

    // The preview data keeps the master's name and all the variables, so every name resolves as it
    // does on the full data.
    for (const ReportDataset& ds : m_data.datasets())
        m_previewData.addDataset(firstRows(ds, kPreviewRows));
    if (const ReportDataset* master = m_data.master())
        m_previewData.setMaster(master->name());
    for (const auto& v : m_data.variables())
        m_previewData.setVariable(v.first, v.second);

    m_palette = new QTreeWidget;
    m_palette->setObjectName(QStringLiteral("tvPalette"));
    m_palette->setHeaderLabels({tr("名称"), tr("说明")});
    m_palette->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    connect(m_palette, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { insertPaletteItem(item); });

    m_editor = new QPlainTextEdit;
    m_editor->setObjectName(QStringLiteral("memTemplate"));
    m_editor->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_editor->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_editor->setTabStopDistance(4 * m_editor->fontMetrics().horizontalAdvance(QLatin1Char(' ')));

    m_preview = new QTextBrowser;
    m_preview->setObjectName(QStringLiteral("tbPreview"));
    // Links in the rendered preview are not followed.
    m_preview->setOpenLinks(false);
    // A fixed pixel width, which refreshPreview sets to the printed area of the page.
    m_preview->setLineWrapMode(QTextEdit::FixedPixelWidth);

    auto* splitter = new QSplitter(Qt::Horizontal);
    splitter->addWidget(m_palette);
    splitter->addWidget(m_editor);
    splitter->addWidget(m_preview);
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 4);
    splitter->setStretchFactor(2, 6);
    // The sizes set the opening widths; the stretch factors share later resizing 2:4:6.
    splitter->setSizes({250, 430, 600});

    m_status = new QLabel;
    m_status->setObjectName(QStringLiteral("lblStatus"));
    m_status->setWordWrap(true);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* buttons = new QHBoxLayout;
    struct Button
    {
        const char* name;
        const char* text;
    };
    const Button defs[] = {{"btnSave", QT_TR_NOOP("保存")},
                           {"btnDefault", QT_TR_NOOP("恢复默认")},
                           {"btnPreview", QT_TR_NOOP("预览")},
                           {"btnClose", QT_TR_NOOP("关闭")}};
    QPushButton* made[4] = {};
    for (int i = 0; i < 4; ++i) {
        made[i] = new QPushButton(tr(defs[i].text), this);
        made[i]->setObjectName(QLatin1String(defs[i].name));
        // With autoDefault off, no button becomes the default, so Enter does not press one.
        made[i]->setAutoDefault(false);
        // The stretch goes in before the fourth button (Close), pushing it to the right.
        if (i == 3)
            buttons->addStretch(1);
        buttons->addWidget(made[i]);
    }
    made[0]->setToolTip(tr("保存模板（Ctrl+S）"));
    connect(made[0], &QPushButton::clicked, this, [this] { save(); });
    connect(made[1], &QPushButton::clicked, this, [this] { restoreDefault(); });
    connect(made[2], &QPushButton::clicked, this, [this] { previewReport(); });
    // Close goes through the reject override, which offers to save modified text; Esc reaches the
    // same override.
    connect(made[3], &QPushButton::clicked, this, &TfrmReportDesigner::reject);

    auto* saveKey = new QShortcut(QKeySequence::Save, this);
    saveKey->setObjectName(QStringLiteral("scSave"));
    connect(saveKey, &QShortcut::activated, this, [this] { save(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter, 1);
    layout->addWidget(m_status);
    layout->addLayout(buttons);

    m_refresh = new QTimer(this);
    m_refresh->setObjectName(QStringLiteral("tmRefresh"));
    m_refresh->setSingleShot(true);
    m_refresh->setInterval(kEditDelayMs);
    connect(m_refresh, &QTimer::timeout, this, &TfrmReportDesigner::refreshPreview);
    // qOverload<> picks the argument-less start(), so each change restarts the full delay.
    connect(m_editor, &QPlainTextEdit::textChanged, m_refresh, qOverload<>(&QTimer::start));
    connect(m_editor->document(), &QTextDocument::modificationChanged, this,
            &QWidget::setWindowModified);

    // Built last, once every widget exists; the palette reads m_data and the catalogue.
    buildPalette();
}

void TfrmReportDesigner::buildPalette()
{
    // The palette merges the catalogue entry's datasets with the data's. Datasets are matched by
    // name in any letter case, and catalogue columns the data lacks are appended. Datasets the
    // data lacks entirely are added with the catalogue's columns, so names can be offered even
    // when the screen passed none.
    const ReportCatalogueEntry* entry = FindReportCatalogueEntry(m_name);

    // The data's datasets, with what the catalogue knows of them besides.
    QList<ReportDataset> datasets = m_data.datasets();
    QStringList titles;
    if (entry) {
        for (const ReportDataset& known : entry->datasets) {
            bool found = false;
            for (ReportDataset& ds : datasets) {
                if (ds.name().compare(known.name(), Qt::CaseInsensitive) != 0)
                    continue;
                found = true;
                for (const ReportColumn& c : known.columns()) {
                    if (ds.columnIndex(c.name) < 0)
                        ds.addColumn(c);
                }
            }
            if (!found)
                datasets << ReportDataset(known.name(), known.columns());
        }
    }

    auto* sets = new QTreeWidgetItem(m_palette, QStringList{tr("数据集")});
    const ReportDataset* master = m_data.master();
    for (const ReportDataset& ds : datasets) {
        QString title;
        if (entry) {
            // Without a catalogue match the title stays empty.
            for (int i = 0; i < entry->datasets.size(); ++i) {
                if (entry->datasets.at(i).name().compare(ds.name(), Qt::CaseInsensitive) == 0)
                    title = ReportTitleCaption(entry->datasetTitles.value(i));
            }
        }
        QTreeWidgetItem* set = addItem(sets, ds.name(), title, section(ds.name()));
        addItem(set, ds.name() + QStringLiteral("_count"), tr("记录数"),
                field(ds.name() + QStringLiteral("_count")));
        QTreeWidgetItem* sums = nullptr;
        for (const ReportColumn& c : ds.columns()) {
            // A column whose title is its name gets no caption.
            addItem(set, c.name, c.title == c.name ? QString() : ReportColumnCaption(c.title),
                    field(c.name));
            if (c.kind != ReportColumn::Kind::Number)
                continue;
            // The 合计 node is made on the first number column, so datasets without numbers have
            // none.
            if (!sums)
                sums = addItem(set, tr("合计"), QString(), QString());
            const QString sum = ds.name() + QStringLiteral("_sum_") + c.name;
            addItem(sums, sum, ReportColumnCaption(c.title), field(sum));
        }
        if (master && master->name().compare(ds.name(), Qt::CaseInsensitive) == 0)
            set->setExpanded(true);
    }
    sets->setExpanded(true);

    // The variables are those the report is given (the service defines
    // them), as the warnings about unknown names count them.
    QStringList names;
    for (const auto& v : m_data.variables())
        names << v.first;
    // PrintDate is always offered, since the renderer supplies it without being given it.
    names << QStringLiteral("PrintDate");
    auto* vars = new QTreeWidgetItem(m_palette, QStringList{tr("变量")});
    for (const QString& v : names)
        addItem(vars, v, variableCaption(v), field(v));
    addItem(vars, QStringLiteral("line_no"), tr("行号（数据集之内）"),
            field(QStringLiteral("line_no")));
    vars->setExpanded(true);

    auto* functions = new QTreeWidgetItem(m_palette, QStringList{tr("函数")});
    QTreeWidgetItem* capitals =
        addItem(functions, QStringLiteral("MoneyMinToBig"), tr("金额小写转大写"),
                section(QStringLiteral("MoneyMinToBig")));
    // The capitals entries are offered only for the master's number columns, since outside
    // sections a field reads the master's current row.
    for (const ReportDataset& ds : datasets) {
        if (!master || master->name().compare(ds.name(), Qt::CaseInsensitive) != 0)
            continue;
        for (const ReportColumn& c : ds.columns()) {
            if (c.kind == ReportColumn::Kind::Number)
                addItem(capitals, c.name, tr("大写：%1").arg(ReportColumnCaption(c.title)),
                        QStringLiteral("{{#MoneyMinToBig}}{{%1}}{{/MoneyMinToBig}}").arg(c.name));
        }
    }
    functions->setExpanded(true);
}

bool TfrmReportDesigner::loadTemplate()
{
    ReportTemplates::Loaded loaded;
    QString why;
    if (ReportTemplates::load(m_name, &loaded, &why)) {
        loadText(loaded.text);
        return true;
    }
    // A report with neither a copy nor a default starts on an empty
    // template; an invalid name or a copy that cannot be read is a fault.
    if (!ReportTemplates::isValidName(m_name) ||
        QFileInfo::exists(ReportTemplates::operatorPath(m_name))) {
        ShowMess(why, mkError);
        return false;
    }
    loadText(QString());
    return true;
}

void TfrmReportDesigner::loadText(const QString& text)
{
    m_editor->setPlainText(text);
    // Cleared after setPlainText, so loading does not count as a change. The preview is then
    // rendered at once instead of waiting for the timer that textChanged started.
    m_editor->document()->setModified(false);
    refreshPreview();
    // refreshPreview sets m_errorLine, so a template that loads with a fault opens at the faulty
    // line.
    if (m_errorLine > 0)
        moveCursorToLine(m_errorLine);
}

QString TfrmReportDesigner::text() const
{
    return m_editor->toPlainText();
}

void TfrmReportDesigner::setText(const QString& text)
{
    // Replacing the text through a cursor keeps it undoable and marks the document modified,
    // unlike setPlainText.
    QTextCursor cursor(m_editor->document());
    cursor.select(QTextCursor::Document);
    cursor.insertText(text);
}

bool TfrmReportDesigner::isModified() const
{
    return m_editor->document()->isModified();
}

QString TfrmReportDesigner::statusText() const
{
    return m_status->text();
}

QString TfrmReportDesigner::markupOf(const QTreeWidgetItem* item)
{
    return item ? item->data(0, kMarkupRole).toString() : QString();
}

void TfrmReportDesigner::insertPaletteItem(QTreeWidgetItem* item)
{
    const QString markup = markupOf(item);
    if (!markup.isEmpty())
        insertMarkup(markup);
}

void TfrmReportDesigner::insertMarkup(const QString& markup)
{
    // Group 1 is the opening tag, group 2 the name, group 3 the body and group 4 the closing tag;
    // the \2 backreference requires the closing tag to use the same name.
    static const QRegularExpression emptySection(
        QStringLiteral("^(\\{\\{#(\\w+)\\}\\})(.*)(\\{\\{/\\2\\}\\})$"));
    QTextCursor cursor = m_editor->textCursor();
    const QRegularExpressionMatch m = emptySection.match(markup);
    // Only an empty section wraps the selection, leaving the cursor just before the closing tag.
    // Selecting "<tr>…</tr>" and inserting frxDM, for example, gives
    // {{#frxDM}}<tr>…</tr>{{/frxDM}}. selectedText marks line breaks as U+2029, which are turned
    // back into "\n".
    if (m.hasMatch() && m.captured(3).isEmpty()) {
        const QString inner = cursor.selectedText().replace(QChar::ParagraphSeparator, u'\n');
        // The edit block makes the whole wrap a single undo step.
        cursor.beginEditBlock();
        cursor.insertText(m.captured(1) + inner);
        const int inside = cursor.position();
        cursor.insertText(m.captured(4));
        cursor.endEditBlock();
        cursor.setPosition(inside);
    } else {
        cursor.insertText(markup);
    }
    m_editor->setTextCursor(cursor);
    m_editor->setFocus();
}

void TfrmReportDesigner::showStatus(const QString& text, int level)
{
    // Level 0 is green (no fault), 1 amber (warnings) and 2 red (errors); qBound clamps any other
    // level into this range.
    static const char* colours[] = {"#1b5e20", "#8a5a00", "#b00020"};
    m_status->setText(text);
    m_status->setStyleSheet(
        QStringLiteral("color: %1;").arg(QLatin1String(colours[qBound(0, level, 2)])));
}

void TfrmReportDesigner::markErrorLine(int line)
{
    QList<QTextEdit::ExtraSelection> marks;
    if (line > 0) {
        const QTextBlock block = m_editor->document()->findBlockByNumber(line - 1);
        if (block.isValid()) {
            QTextEdit::ExtraSelection mark;
            mark.cursor = QTextCursor(block);
            mark.format.setBackground(QColor(255, 220, 220));
            mark.format.setProperty(QTextFormat::FullWidthSelection, true);
            marks << mark;
        }
    }
    m_editor->setExtraSelections(marks);
}

void TfrmReportDesigner::moveCursorToLine(int line)
{
    const QTextBlock block = m_editor->document()->findBlockByNumber(qMax(0, line - 1));
    if (!block.isValid())
        return;
    m_editor->setTextCursor(QTextCursor(block));
    m_editor->centerCursor();
}

void TfrmReportDesigner::refreshPreview()
{
    // Stopping the timer keeps a direct call from being followed by a second render of the same
    // text.
    m_refresh->stop();
    const QString t = text();
    QString why;
    int line = 0;
    // While the fault stands the preview keeps the last picture that parsed;
    // the cursor stays where the operator types.
    if (!CheckReportTemplateSyntax(m_name, t, &why, &line)) {
        m_errorLine = qMax(1, line);
        markErrorLine(m_errorLine);
        showStatus(why + tr("（预览仍是上一次无误的模板）"), 2);
        // Disabled, but it keeps showing the last document that rendered.
        m_preview->setEnabled(false);
        return;
    }
    m_errorLine = 0;
    markErrorLine(0);
    RenderedReport rendered;
    // Rendering can still fail after the text parses; that also shows in red.
    if (!RenderReportHtml(m_name, t, m_previewData, &rendered, &why)) {
        showStatus(why, 2);
        m_preview->setEnabled(false);
        return;
    }
    m_preview->setEnabled(true);
    // Laid out as wide as the page's printed area, so that the lines break
    // where they will on paper.
    ReportPageSetup fallback;
    // Page setup comes from the template, falling back to the catalogue's paper and orientation,
    // and otherwise to ReportPageSetup's own defaults.
    if (const ReportCatalogueEntry* e = FindReportCatalogueEntry(m_name)) {
        fallback.paper = e->paper;
        fallback.orientation = e->orientation;
    }
    const QRect printed = ReportPageSetup::fromTemplate(t, fallback)
                              .pageLayout()
                              .paintRectPixels(m_preview->logicalDpiX());
    m_preview->setLineWrapColumnOrWidth(printed.width());
    // The images are added as resources before setHtml, so that <img src> addresses resolve while
    // the HTML is laid out.
    auto* doc = new QTextDocument(m_preview);
    doc->setDefaultFont(ReportFont());
    for (auto it = rendered.images.cbegin(); it != rendered.images.cend(); ++it)
        doc->addResource(QTextDocument::ImageResource, QUrl(it.key()), it.value());
    doc->setHtml(rendered.html);
    // The scroll position is restored after the document is swapped, so the preview does not jump
    // to the top on every keystroke.
    const int scrolled = m_preview->verticalScrollBar()->value();
    // The browser's own first document goes with the browser's text control;
    // the ones made here are deleted here.
    QTextDocument* old = m_preview->document();
    const bool ours = old && old->parent() == m_preview;
    m_preview->setDocument(doc);
    // The old document is deleted only after setDocument, so the browser never holds a deleted
    // one.
    if (ours)
        delete old;
    m_preview->verticalScrollBar()->setValue(scrolled);

    // Checked against the full data; only its columns and variables matter, not its rows.
    const QList<ReportNameIssue> issues = UnknownReportNames(t, m_data);
    if (!issues.isEmpty()) {
        QStringList shown;
        for (int i = 0; i < issues.size() && i < kIssuesShown; ++i)
            shown << issues.at(i).text;
        QString status = tr("数据中没有的名称：") + shown.join(QStringLiteral("；"));
        // For example, 5 issues list the first 3, followed by "（共 5 处）".
        if (issues.size() > kIssuesShown)
            status += tr("（共 %1 处）").arg(issues.size());
        showStatus(status, 1);
        return;
    }
    showStatus(tr("模板无误。预览取每个数据集的前 %1 条记录。").arg(kPreviewRows), 0);
}

bool TfrmReportDesigner::save()
{
    const QString t = text();
    QString why;
    int line = 0;
    // The parse is checked here as well as in saveOperatorCopy, so that the cursor can be moved to
    // the faulty line before the message appears.
    if (!CheckReportTemplateSyntax(m_name, t, &why, &line)) {
        m_errorLine = qMax(1, line);
        markErrorLine(m_errorLine);
        showStatus(why, 2);
        moveCursorToLine(m_errorLine);
        ShowMess(tr("%1\n模板有错误，没有保存。").arg(why), mkError);
        return false;
    }
    if (!ReportTemplates::saveOperatorCopy(m_name, t, &why)) {
        showStatus(why, 2);
        ShowMess(tr("模板没有保存：%1").arg(why), mkError);
        return false;
    }
    // The modified flag is cleared only after the file is written. The status set next replaces
    // any warning that refreshPreview showed.
    m_editor->document()->setModified(false);
    refreshPreview();
    showStatus(
        tr("已保存：%1").arg(QDir::toNativeSeparators(ReportTemplates::operatorPath(m_name))), 0);
    return true;
}

bool TfrmReportDesigner::restoreDefault()
{
    const QString path = ReportTemplates::operatorPath(m_name);
    const QString question =
        QFileInfo::exists(path)
            ? tr("要恢复报表 %1 的默认模板吗？已保存的模板 %2 将被删除。")
                  .arg(m_name, QDir::toNativeSeparators(path))
            : tr("要恢复报表 %1 的默认模板吗？编辑器中的修改将被放弃。").arg(m_name);
    // ShowMess returns 1 for yes; any other answer leaves both the file and the editor alone.
    if (ShowMess(question, mkQuestion) != 1)
        return false;
    QString why;
    // If removal fails, the editor keeps its text.
    if (!ReportTemplates::removeOperatorCopy(m_name, &why)) {
        ShowMess(why, mkError);
        return false;
    }
    // loadText clears the modified flag; a report with no default opens empty.
    loadText(ReportTemplates::defaultText(m_name));
    return true;
}

void TfrmReportDesigner::previewReport()
{
    ReportDocument report;
    QString why;
    // The full preview uses the unsaved editor text and all rows of m_data, not the cut preview
    // data.
    if (!report.build(m_name, text(), m_data, &why)) {
        int line = 0;
        // The message comes from build; the second parse only finds a line to move the cursor to.
        if (!CheckReportTemplateSyntax(m_name, text(), nullptr, &line) && line > 0)
            moveCursorToLine(line);
        ShowMess(why, mkError);
        return;
    }
    ShowReportPreview(report, this);
}

void TfrmReportDesigner::reject()
{
    if (isModified()) {
        // An answer of 1 saves and closes, but only if saving succeeds. An answer of 2 discards
        // the edits and closes. Any other answer keeps the dialog open.
        const int answer =
            ShowMess(tr("报表模板 %1 已修改，要保存吗？").arg(m_name), mkQuestionCancel);
        if (answer == 1) {
            if (!save())
                return;
        } else if (answer != 2) {
            return;
        }
    }
    QDialog::reject();
}
