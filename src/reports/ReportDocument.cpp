#include "reports/ReportDocument.h"

#include "data/FilePublish.h"
#include "platform/AppInfo.h"
#include "platform/Clock.h"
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
const PaperName kPapers[] = {
    {"A3", QPageSize::A3}, {"A4", QPageSize::A4},         {"A5", QPageSize::A5},
    {"B5", QPageSize::B5}, {"Letter", QPageSize::Letter}, {"Legal", QPageSize::Legal},
};

QString titleOf(const QString& html)
{
    static const QRegularExpression title(QStringLiteral("<title[^>]*>(.*?)</title>"),
                                          QRegularExpression::CaseInsensitiveOption |
                                              QRegularExpression::DotMatchesEverythingOption);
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
    return qMax(fm.height(),
                fm.boundingRect(QRectF(0, 0, 1e6, 1e6), 0, QStringLiteral("国Ag")).height());
}

} // namespace

QPageLayout ReportPageSetup::pageLayout() const
{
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
    ReportPageSetup setup = fallback;
    const QRegularExpressionMatch m = meta.match(templateText);
    if (!m.hasMatch())
        return setup;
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
    if (!ReportTemplates::load(name, &loaded, error))
        return false;
    return build(name, loaded.text, data, error);
}

bool ReportDocument::build(const QString& name, const QString& templateText, const ReportData& data,
                           QString* error)
{
    RenderedReport rendered;
    if (!RenderReportHtml(name, templateText, data, &rendered, error))
        return false;
    ReportPageSetup fallback;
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

int ReportDocument::print(QPagedPaintDevice* device, QString* error) const
{
    QPainter painter;
    if (!painter.begin(device)) {
        if (error)
            *error = QStringLiteral("无法在打印设备上输出报表");
        return 0;
    }

    QTextDocument doc;
    doc.documentLayout()->setPaintDevice(device);
    doc.setDefaultFont(ReportFont());
    doc.setDocumentMargin(0);
    for (auto it = m_rendered.images.cbegin(); it != m_rendered.images.cend(); ++it)
        doc.addResource(QTextDocument::ImageResource, QUrl(it.key()), it.value());
    doc.setHtml(m_rendered.html);

    QFont band = ReportFont();
    band.setPointSizeF(8.5);
    const double bandLine = lineHeight(band, device);
    const double bandHeight = bandLine * 1.8;
    const double width = device->width();
    const QSizeF body(width, qMax(1.0, device->height() - 2 * bandHeight));
    doc.setPageSize(body);
    const int pages = doc.pageCount();

    const QString printed =
        QStringLiteral("打印日期：") + Clock::today().toString(QStringLiteral("yyyy年MM月dd日"));
    const double rule = qMax(1.0, device->logicalDpiX() / 150.0);
    for (int page = 0; page < pages; ++page) {
        if (page > 0 && !device->newPage()) {
            painter.end();
            if (error)
                *error = QStringLiteral("无法在打印设备上开始新的一页");
            return 0;
        }
        painter.setFont(band);
        painter.setPen(Qt::black);
        const QRectF head(0, 0, width, bandLine);
        painter.drawText(head, Qt::AlignLeft | Qt::AlignVCenter, m_title);
        painter.drawText(head, Qt::AlignRight | Qt::AlignVCenter, printed);
        painter.setPen(QPen(Qt::gray, rule));
        painter.drawLine(QPointF(0, bandLine * 1.3), QPointF(width, bandLine * 1.3));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(0, device->height() - bandLine, width, bandLine),
                         Qt::AlignHCenter | Qt::AlignVCenter,
                         QStringLiteral("第 %1 页 共 %2 页").arg(page + 1).arg(pages));

        painter.save();
        painter.translate(0, bandHeight - page * body.height());
        QAbstractTextDocumentLayout::PaintContext ctx;
        ctx.clip = QRectF(0, page * body.height(), body.width(), body.height());
        painter.setClipRect(ctx.clip);
        doc.documentLayout()->draw(&painter, ctx);
        painter.restore();
    }
    painter.end();
    return pages;
}

int WriteReportPdf(const ReportDocument& report, const QString& path, bool replaceExisting,
                   QString* error)
{
    const QString shown = QDir::toNativeSeparators(path);
    if (!replaceExisting && QFileInfo::exists(path)) {
        if (error)
            *error = QStringLiteral("文件已存在：%1").arg(shown);
        return 0;
    }
    QString why;
    const QString temp = FilePublish::createTemporaryBeside(path, &why);
    if (temp.isEmpty()) {
        if (error)
            *error = QStringLiteral("无法写入文件“%1”：%2").arg(shown, why);
        return 0;
    }
    int pages = 0;
    {
        QPdfWriter writer(temp);
        writer.setResolution(300);
        writer.setTitle(report.title());
        writer.setCreator(AppInfo::applicationTitle());
        report.applyPageLayout(&writer);
        pages = report.print(&writer, &why);
    }
    bool ok = pages > 0 && QFileInfo(temp).size() > 0;
    if (!ok && why.isEmpty())
        why = QStringLiteral("PDF 没有写成");
    if (ok) {
        if (replaceExisting) {
            ok = FilePublish::syncFile(temp, &why) && FilePublish::replace(temp, path, &why);
        } else {
            ok = FilePublish::syncFile(temp, &why) &&
                 FilePublish::publish(temp, path, &why) == FilePublish::Result::Published;
        }
    }
    if (!ok) {
        QFile::remove(temp);
        if (error)
            *error = QStringLiteral("无法写入文件“%1”：%2").arg(shown, why);
        return 0;
    }
    return pages;
}
