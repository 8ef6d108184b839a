/*
 * Turns a report template and its data into printed pages. build renders the template's HTML, then
 * takes paper and orientation from the catalogue entry, overridden by the template's page meta
 * tag. print lays the HTML out in a QTextDocument whose page is the device page minus a header
 * band and a footer band, and paints each page with the title, the print date and the page count.
 * SplitLongTables cuts long top-level tables into parts that each start a new page and repeat the
 * table head. WriteReportPdf prints into a temporary file beside the target and moves it into
 * place only after printing and syncing succeed, removing it on any failure.
 */
#include "reports/ReportDocument.h"

#include "data/FilePublish.h"
#include "platform/AppInfo.h"
#include "platform/Clock.h"
#include "platform/JobProgress.h"
#include "reports/ReportCatalogue.h"
#include "reports/ReportTemplates.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextDocument>
#include <QUrl>

namespace {

struct PaperName
{
    const char* key;
    QPageSize::PageSizeId id;
};
// Paper words recognised in the page meta tag, matched in any letter case.
const PaperName kPapers[] = {
    {"A3", QPageSize::A3}, {"A4", QPageSize::A4},         {"A5", QPageSize::A5},
    {"B5", QPageSize::B5}, {"Letter", QPageSize::Letter}, {"Legal", QPageSize::Legal},
};

QString titleOf(const QString& html)
{
    static const QRegularExpression title(QStringLiteral("<title[^>]*>(.*?)</title>"),
                                          QRegularExpression::CaseInsensitiveOption |
                                              QRegularExpression::DotMatchesEverythingOption);
    // Takes the first title element, collapses its whitespace, then turns the basic entities back
    // into characters. "&amp;" comes last so that "&amp;lt;" becomes "&lt;" and not "<".
    QString t = title.match(html).captured(1).simplified();
    t.replace(QLatin1String("&lt;"), QLatin1String("<"));
    t.replace(QLatin1String("&gt;"), QLatin1String(">"));
    t.replace(QLatin1String("&quot;"), QLatin1String("\""));
    t.replace(QLatin1String("&#39;"), QLatin1String("'"));
    t.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return t;
}

double lineHeight(const QFont& font, QPaintDevice* device)
{
    const QFontMetricsF fm(font, device);
    // Uses the taller of the font's height and the height of a sample mixing a CJK character with
    // Latin letters, so a band line fits whichever family draws the glyph.
    return qMax(fm.height(),
                fm.boundingRect(QRectF(0, 0, 1e6, 1e6), 0, QStringLiteral("国Ag")).height());
}

// Rows in one table part of a printed report (see SplitLongTables).
constexpr int kRowsPerTablePart = 400;

// One table at the top level of a report's HTML, as positions in the text.
struct TableSpan
{
    int open = 0;       // start of "<table"
    int openEnd = 0;    // just after the opening tag's ">"
    int close = 0;      // start of "</table>"
    int closeEnd = 0;   // just after it
    int headStart = -1; // "<thead" .. just after "</thead>"
    int headEnd = -1;
    QList<std::pair<int, int>> rows; // body rows: "<tr" .. just after "</tr>"
    bool splittable = true;
};

QList<TableSpan> topLevelTables(const QString& html)
{
    // Looks only at table-structure tags, in text order. Counting table depth makes a nested table
    // part of the outer row that holds it.
    static const QRegularExpression tag(
        QStringLiteral("<(/?)(table|thead|tbody|tfoot|tr)\\b[^>]*>"),
        QRegularExpression::CaseInsensitiveOption);
    QList<TableSpan> tables;
    TableSpan current;
    int depth = 0;
    bool inHead = false;
    bool inFoot = false;
    int rowStart = -1;
    // Closes a pending body row at `at`. A row with no closing tag ends where the next row, the
    // foot or the closing table tag begins.
    auto endRow = [&](int at) {
        if (rowStart >= 0)
            current.rows.append({rowStart, at});
        rowStart = -1;
    };
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const bool closing = !m.capturedView(1).isEmpty();
        const QString name = m.captured(2).toLower();
        if (name == QLatin1String("table")) {
            if (!closing) {
                // Only an outermost table opens a new span; deeper opening tags just raise the
                // depth.
                if (depth++ == 0) {
                    current = TableSpan();
                    current.open = int(m.capturedStart());
                    current.openEnd = int(m.capturedEnd());
                    inHead = inFoot = false;
                    rowStart = -1;
                }
            } else if (depth > 0 && --depth == 0) {
                endRow(int(m.capturedStart()));
                current.close = int(m.capturedStart());
                current.closeEnd = int(m.capturedEnd());
                tables.append(current);
            }
            continue;
        }
        // Tags inside nested tables are skipped, so their rows never count as rows of the outer
        // table.
        if (depth != 1)
            continue;
        if (name == QLatin1String("thead")) {
            inHead = !closing;
            if (!closing)
                current.headStart = int(m.capturedStart());
            else
                current.headEnd = int(m.capturedEnd());
        } else if (name == QLatin1String("tfoot")) {
            endRow(int(m.capturedStart()));
            inFoot = !closing;
        } else if (name == QLatin1String("tr") && !inHead && !inFoot) {
            if (!closing) {
                endRow(int(m.capturedStart()));
                rowStart = int(m.capturedStart());
            } else {
                // A closing row tag ends the span after itself; a second one finds no open row and
                // adds nothing.
                endRow(int(m.capturedEnd()));
            }
        }
    }
    // Text between two rows other than blanks and body tags: the table is
    // not only rows, and cutting it could lose or move that text.
    static const QRegularExpression bodyTag(QStringLiteral("</?tbody\\b[^>]*>"),
                                            QRegularExpression::CaseInsensitiveOption);
    for (TableSpan& t : tables) {
        // A table is marked unsplittable as soon as one gap between rows holds anything but blanks
        // and body tags.
        for (int i = 1; i < t.rows.size() && t.splittable; ++i) {
            QString between =
                html.mid(t.rows[i - 1].second, t.rows[i].first - t.rows[i - 1].second);
            between.remove(bodyTag);
            t.splittable = between.trimmed().isEmpty();
        }
    }
    return tables;
}

// The opening tag of a part after the first: it starts a new page.
QString pageBreakingTag(QString tag)
{
    static const QRegularExpression style(QStringLiteral("\\bstyle\\s*=\\s*([\"'])"),
                                          QRegularExpression::CaseInsensitiveOption);
    // An existing style gets the rule at the start of its value: <table style="width:100%">
    // becomes <table style="page-break-before: always; width:100%">.
    const QRegularExpressionMatch m = style.match(tag);
    if (m.hasMatch()) {
        tag.insert(int(m.capturedEnd()), QLatin1String("page-break-before: always; "));
        return tag;
    }
    // Without a style attribute, the attribute is inserted just before ">" or "/>".
    const int end = tag.endsWith(QLatin1String("/>")) ? int(tag.size()) - 2 : int(tag.size()) - 1;
    tag.insert(end, QLatin1String(" style=\"page-break-before: always\""));
    return tag;
}

} // namespace

QString SplitLongTables(const QString& html, int rowsPerPart)
{
    // A part size of 0 or less leaves the HTML unchanged.
    if (rowsPerPart <= 0)
        return html;
    const QList<TableSpan> tables = topLevelTables(html);
    QString out;
    int copied = 0;
    for (const TableSpan& t : tables) {
        // A table with no more rows than one part holds, or with text between its rows, stays
        // whole.
        if (!t.splittable || t.rows.size() <= rowsPerPart)
            continue;
        const QString breakingTag = pageBreakingTag(html.mid(t.open, t.openEnd - t.open));
        const QString head = t.headStart >= 0 && t.headEnd > t.headStart
                                 ? html.mid(t.headStart, t.headEnd - t.headStart)
                                 : QString();
        out.reserve(html.size() + html.size() / 8);
        // Up to the end of the first part's last row as it stands.
        out.append(QStringView(html).mid(copied, t.rows[rowsPerPart - 1].second - copied));
        // With 400 rows per part and 1000 rows, rows 0-399 stay as they are, then parts 400-799
        // and 800-999 follow. Each closes the previous table and reopens with the page-breaking
        // tag and the head.
        for (int first = rowsPerPart; first < t.rows.size(); first += rowsPerPart) {
            const int last = qMin(first + rowsPerPart, int(t.rows.size())) - 1;
            out.append(QLatin1String("</table>\n"));
            out.append(breakingTag);
            out.append(head);
            out.append(QStringView(html).mid(t.rows[first].first,
                                             t.rows[last].second - t.rows[first].first));
        }
        // Copying resumes after the last body row, so the table's own foot and closing tag end the
        // last part.
        copied = t.rows.last().second;
    }
    // No table was split, so the input is returned as it is.
    if (copied == 0)
        return html;
    out.append(QStringView(html).mid(copied));
    return out;
}

QPageLayout ReportPageSetup::pageLayout() const
{
    // Margins are taken in millimetres.
    return QPageLayout(QPageSize(paper), orientation, margins, QPageLayout::Millimeter);
}

ReportPageSetup ReportPageSetup::fromTemplate(const QString& templateText)
{
    return fromTemplate(templateText, ReportPageSetup());
}

ReportPageSetup ReportPageSetup::fromTemplate(const QString& templateText,
                                              const ReportPageSetup& fallback)
{
    static const QRegularExpression meta(
        QStringLiteral(
            "<meta\\s+name\\s*=\\s*[\"']page[\"']\\s+content\\s*=\\s*[\"']([^\"']*)[\"']"),
        QRegularExpression::CaseInsensitiveOption);
    // Starts from the fallback, so a template without the meta tag, or with only unknown words,
    // keeps the catalogue's paper and orientation.
    ReportPageSetup setup = fallback;
    const QRegularExpressionMatch m = meta.match(templateText);
    if (!m.hasMatch())
        return setup;
    // Words apply in order, so the last paper and orientation words win: "A4 landscape A3" gives
    // A3 in landscape.
    const QStringList words = m.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& w : words) {
        if (w.compare(QLatin1String("landscape"), Qt::CaseInsensitive) == 0)
            setup.orientation = QPageLayout::Landscape;
        else if (w.compare(QLatin1String("portrait"), Qt::CaseInsensitive) == 0)
            setup.orientation = QPageLayout::Portrait;
        for (const PaperName& p : kPapers) {
            if (w.compare(QLatin1String(p.key), Qt::CaseInsensitive) == 0)
                setup.paper = p.id;
        }
    }
    return setup;
}

QFont ReportFont()
{
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    // Latin letters and digits from a Latin face: set in the CJK face, digits
    // after letters lose their text in the PDF (codes could not be searched
    // or copied).
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans CJK SC")});
    font.setPointSizeF(9.5);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

bool ReportDocument::build(const QString& name, const ReportData& data, QString* error)
{
    ReportTemplates::Loaded loaded;
    // A missing or unreadable template fails here, with the loader's error.
    if (!ReportTemplates::load(name, &loaded, error))
        return false;
    return build(name, loaded.text, data, error);
}

bool ReportDocument::build(const QString& name, const QString& templateText, const ReportData& data,
                           QString* error)
{
    RenderedReport rendered;
    // Renders before touching any member, so a failed build leaves the previous document as it
    // was.
    if (!RenderReportHtml(name, templateText, data, &rendered, error))
        return false;
    ReportPageSetup fallback;
    // Reports not in the catalogue fall back to A4 portrait, the setup's defaults.
    if (const ReportCatalogueEntry* e = FindReportCatalogueEntry(name)) {
        fallback.paper = e->paper;
        fallback.orientation = e->orientation;
    }
    m_name = name;
    m_rendered = std::move(rendered);
    m_title = titleOf(m_rendered.html);
    m_setup = ReportPageSetup::fromTemplate(templateText, fallback);
    return true;
}

void ReportDocument::applyPageLayout(QPagedPaintDevice* device) const
{
    device->setPageLayout(m_setup.pageLayout());
}

int ReportDocument::print(QPagedPaintDevice* device, QString* error, JobProgress* progress) const
{
    // Laying a long report out takes most of the time: a busy indicator.
    if (progress && !progress->report(0, 0)) {
        if (error)
            *error = tr("已取消");
        return 0;
    }
    QPainter painter;
    if (!painter.begin(device)) {
        if (error)
            *error = tr("无法在打印设备上输出报表");
        return 0;
    }

    QTextDocument doc;
    // The layout uses the device, so font metrics and page size are in device units.
    doc.documentLayout()->setPaintDevice(device);
    doc.setDefaultFont(ReportFont());
    doc.setDocumentMargin(0);
    // Images are registered as resources before the HTML is set, so image references in it can
    // resolve to them.
    for (auto it = m_rendered.images.cbegin(); it != m_rendered.images.cend(); ++it)
        doc.addResource(QTextDocument::ImageResource, QUrl(it.key()), it.value());
    doc.setHtml(SplitLongTables(m_rendered.html, kRowsPerTablePart));

    QFont band = ReportFont();
    band.setPointSizeF(8.5);
    const double bandLine = lineHeight(band, device);
    // Each band is 1.8 lines high; the body gets the page height minus both bands, and at least 1.
    const double bandHeight = bandLine * 1.8;
    const double width = device->width();
    const QSizeF body(width, qMax(1.0, device->height() - 2 * bandHeight));
    doc.setPageSize(body);
    // Counted only after the page size is set, since the count depends on it.
    const int pages = doc.pageCount();

    const QString printed = tr("打印日期：%1").arg(Clock::today().toString(tr("yyyy年MM月dd日")));
    // The rule is about a 150th of an inch, and at least 1 unit: 2 units at 300 dpi.
    const double rule = qMax(1.0, device->logicalDpiX() / 150.0);
    for (int page = 0; page < pages; ++page) {
        if (progress && !progress->report(page, pages)) {
            painter.end();
            if (error)
                *error = tr("已取消");
            return 0;
        }
        // begin() already opened the first page, so a new page is requested only from the second
        // page on.
        if (page > 0 && !device->newPage()) {
            painter.end();
            if (error)
                *error = tr("无法在打印设备上开始新的一页");
            return 0;
        }
        painter.setFont(band);
        painter.setPen(Qt::black);
        const QRectF head(0, 0, width, bandLine);
        painter.drawText(head, Qt::AlignLeft | Qt::AlignVCenter, m_title);
        painter.drawText(head, Qt::AlignRight | Qt::AlignVCenter, printed);
        painter.setPen(QPen(Qt::gray, rule));
        // Drawn at 1.3 lines, below the title line and within the 1.8-line band.
        painter.drawLine(QPointF(0, bandLine * 1.3), QPointF(width, bandLine * 1.3));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(0, device->height() - bandLine, width, bandLine),
                         Qt::AlignHCenter | Qt::AlignVCenter,
                         tr("第 %1 页 共 %2 页").arg(page + 1).arg(pages));

        painter.save();
        // Shifts the document so this page's slice, starting at page × body height, lands just
        // below the header band. With a 1000-unit body, page 2 moves up 2000 units; the clip keeps
        // neighbouring pages out.
        painter.translate(0, bandHeight - page * body.height());
        QAbstractTextDocumentLayout::PaintContext ctx;
        ctx.clip = QRectF(0, page * body.height(), body.width(), body.height());
        painter.setClipRect(ctx.clip);
        doc.documentLayout()->draw(&painter, ctx);
        painter.restore();
    }
    painter.end();
    if (progress)
        progress->report(pages, pages);
    return pages;
}

int WriteReportPdf(const ReportDocument& report, const QString& path, bool replaceExisting,
                   QString* error, JobProgress* progress)
{
    const QString shown = QDir::toNativeSeparators(path);
    // Without replacing, an existing file fails before anything is written.
    if (!replaceExisting && QFileInfo::exists(path)) {
        if (error)
            *error = ReportDocument::tr("文件已存在：%1").arg(shown);
        return 0;
    }
    QString why;
    // Writing goes to a temporary file next to the target, so the target never holds a
    // half-written PDF.
    const QString temp = FilePublish::createTemporaryBeside(path, &why);
    if (temp.isEmpty()) {
        if (error)
            *error = ReportDocument::tr("无法写入文件“%1”：%2").arg(shown, why);
        return 0;
    }
    int pages = 0;
    {
        // The writer lives in its own scope, so it is closed before the file's size is read.
        QPdfWriter writer(temp);
        writer.setResolution(300);
        writer.setTitle(report.title());
        writer.setCreator(AppInfo::applicationTitle());
        report.applyPageLayout(&writer);
        pages = report.print(&writer, &why, progress);
    }
    // Success needs at least one page and a non-empty file. A failure that left no message gets a
    // generic one.
    bool ok = pages > 0 && QFileInfo(temp).size() > 0;
    if (!ok && why.isEmpty())
        why = ReportDocument::tr("PDF 没有写成");
    if (ok) {
        if (replaceExisting) {
            // When replacing, the temporary file takes the target's place. Otherwise only a
            // Published result counts as success.
            ok = FilePublish::syncFile(temp, &why) && FilePublish::replace(temp, path, &why);
        } else {
            ok = FilePublish::syncFile(temp, &why) &&
                 FilePublish::publish(temp, path, &why) == FilePublish::Result::Published;
        }
    }
    if (!ok) {
        // On any failure the temporary file is removed and 0 pages are returned.
        QFile::remove(temp);
        if (error)
            *error = ReportDocument::tr("无法写入文件“%1”：%2").arg(shown, why);
        return 0;
    }
    return pages;
}
