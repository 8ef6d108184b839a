/*
 * Lays out a grid's visible columns and rows on a printer and paints them page by page. The
 * GridPrintLayout constructor does all the measuring once: it places the columns across the device
 * width, scales the fonts, measures each row's height in mode 0, and splits the rows into pages,
 * marking the page that carries the footer row. paintPage then only draws from that stored plan,
 * so a layout must be painted on the device it was measured on. renderGridToPrinter builds one
 * layout and paints every page of it. PrintGrid sets up the printer and hands a painting closure
 * to the installed preview runner or to a QPrintPreviewDialog, keeping the mode and the page
 * layout between calls.
 */
#include "common/GridPrint.h"

#include "common/DataGrid.h"
#include "common/RecordModel.h"
#include "common/XlsxExport.h"
#include "data/SeedLayouts.h"
#include "platform/Clock.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPrinter>
#include <QPrintPreviewDialog>

#include <algorithm>
#include <optional>

namespace {

// The runner lives in a function-local static created on first use; while it holds an empty
// function, PrintGrid shows its own preview dialog.
PrintPreviewRunner& previewRunner()
{
    static PrintPreviewRunner runner;
    return runner;
}

const QColor kLineColour(110, 110, 110);
const QColor kTitlesFill(228, 228, 228);
const QColor kFooterFill(242, 242, 242);
constexpr int kTextFlagsWrapped = Qt::TextWordWrap;

// Chinese text comes from a fallback font that is taller than the
// document font; a line has to hold both.
double lineHeight(const QFont& font, QPaintDevice* device)
{
    const QFontMetricsF fm(font, device);
    return qMax(fm.height(),
                fm.boundingRect(QRectF(0, 0, 1e6, 1e6), 0, QStringLiteral("国Ag")).height());
}

double ruleWidth(const QPaintDevice* device)
{
    // The rule is one device pixel for every 150 dpi and never under one pixel: a 1200 dpi printer
    // gets 8-pixel lines and a 96 dpi screen gets 1.
    return qMax(1.0, device->logicalDpiX() / 150.0);
}

Qt::Alignment alignmentOf(const QVariant& v, Qt::Alignment fallback)
{
    // A model that gives no alignment returns an invalid variant, and the fallback is used then.
    return v.isValid() ? v.value<Qt::Alignment>() : fallback;
}

} // namespace

QString GridPrintFooterText(const QString& footer)
{
    // The trimmed text is only used to test for blank and "date"; any other footer is returned
    // with its spaces, so " x " prints as " x ".
    const QString t = footer.trimmed();
    if (t.isEmpty())
        return QString();
    if (t.compare(QLatin1String("date"), Qt::CaseInsensitive) == 0)
        return QCoreApplication::translate("GridPrint", "打印日期：%1")
            .arg(Clock::today().toString(
                QCoreApplication::translate("GridPrint", "yyyy年MM月dd日")));
    return footer;
}

// ---- Layout

GridPrintLayout::GridPrintLayout(const RecordModel& model, const GridColumns& columns,
                                 const GridPrintOptions& options, QPaintDevice* device)
    : m_model(model), m_options(options), m_device(device)
{
    // Every position and size in the layout is in these device pixels.
    m_width = device->width();
    m_height = device->height();
    // Grid widths are screen pixels; the device may have 1200 of them an inch.
    const double perPixel = device->logicalDpiX() / 96.0;

    // The list is indexed in step with columns; an entry below 0 has no model column and prints as
    // an empty cell.
    const QList<int> modelColumns = ModelColumnsOf(model, columns);
    // Each visible column counts at least 8 grid pixels, so a column of width 0 still gets a share
    // of the page.
    double total = 0;
    for (int i = 0; i < columns.size(); ++i) {
        if (columns.at(i).visible)
            total += qMax(columns.at(i).width, 8);
    }
    // Worked example: a 1200 dpi printer gives perPixel 12.5; with a page 9000 pixels wide, an
    // 8-pixel rule and grid columns totalling 1000 pixels, fit = 8992 / 12500 ≈ 0.72.
    const double fit = total > 0 ? (m_width - ruleWidth(device)) / (total * perPixel) : 1.0;
    // A grid wider than the page prints smaller; a narrow one keeps its
    // letters and gets wider columns.
    const double shrink = std::clamp(fit, 0.25, 1.0);
    // The outer rules are drawn on the edge of the table, so keep it inside.
    const double rule = ruleWidth(device);
    const double tableWidth = m_width - rule;
    double x = rule / 2;
    for (int i = 0; i < columns.size(); ++i) {
        const GridColumn& c = columns.at(i);
        if (!c.visible)
            continue;
        // Widths are shares of tableWidth whatever the shrink, so the table always spans the page:
        // a 250-pixel column of a 1000-pixel grid gets 2248 of 8992 device pixels.
        const double w = total > 0 ? qMax(c.width, 8) / total * tableWidth : 0;
        // The first column starts half a rule in, so the left rule, drawn centred on x, stays on
        // the device.
        m_columns << Column{modelColumns.at(i), x, w};
        x += w;
    }

    // Only the body and bold fonts follow the shrink (9 pt × 0.72 ≈ 6.5 pt); the title and
    // page-margin fonts keep fixed sizes.
    m_body.setPointSizeF(9.0 * shrink);
    m_bold = m_body;
    m_bold.setBold(true);
    m_title.setPointSizeF(14.0);
    m_title.setBold(true);
    m_margin.setPointSizeF(9.0);

    // The padding is 3 grid pixels, turned into device pixels and shrunk along with the text.
    m_pad = 3.0 * perPixel * shrink;
    m_line = lineHeight(m_body, device);
    // The height of every row in mode 1, where m_rowHeights stays empty.
    m_oneLine = m_line + 2 * m_pad;
    m_bandHeight = lineHeight(m_margin, device) * 1.8;
    // Three title lines are kept: an empty one, the title and another empty one. paintPage draws
    // the title in the middle third.
    m_titleBlock = 3 * lineHeight(m_title, device);

    const double boldLine = lineHeight(m_bold, device) + 2 * m_pad;
    m_titlesRow = boldLine;
    // In mode 0 captions wrap, so the titles row grows to the tallest wrapped caption; mode 1
    // elides the captions to one bold line instead.
    if (m_options.mode == 0) {
        for (const Column& c : m_columns) {
            if (c.modelColumn >= 0)
                m_titlesRow = qMax(m_titlesRow,
                                   textHeight(displayCaption(model.gridColumn(c.modelColumn).title),
                                              c.width - 2 * m_pad, m_bold) +
                                       2 * m_pad);
        }
    }
    // A footer row is kept only when it is asked for and at least one printed column has footer
    // text; a height of 0 makes the page loop ignore it.
    bool anyFooter = false;
    for (const Column& c : m_columns)
        anyFooter = anyFooter || (c.modelColumn >= 0 && !model.footerText(c.modelColumn).isEmpty());
    m_footerRow = m_options.gridFooter && anyFooter ? boldLine : 0;

    const int rows = model.rowCount();
    // Row heights are measured only in mode 0; in mode 1 the vector stays empty and every row is
    // m_oneLine high.
    if (m_options.mode == 0) {
        const QFontMetricsF fm(m_body, device);
        m_rowHeights.resize(size_t(rows));
        for (int r = 0; r < rows; ++r) {
            double h = m_line;
            for (const Column& c : m_columns) {
                const QString text = cellText(r, c);
                if (text.isEmpty())
                    continue;
                const double inner = c.width - 2 * m_pad;
                // Most cells fit on one line; measuring only the others keeps
                // long lists quick.
                if (!text.contains(QLatin1Char('\n')) && fm.horizontalAdvance(text) <= inner)
                    continue;
                h = qMax(h, textHeight(text, inner, m_body));
            }
            // The stored height already holds the padding above and below the text.
            m_rowHeights[size_t(r)] = float(h + 2 * m_pad);
        }
    }

    // The height left for the titles row, the rows and the footer row between the page header and
    // footer bands.
    const double body = m_height - 2 * m_bandHeight;
    int row = 0;
    for (;;) {
        // Only the first page holds the title block; every page repeats the titles row.
        double y = (m_pages.empty() ? m_titleBlock : 0) + m_titlesRow;
        const int first = row;
        while (row < rows) {
            const double h = m_rowHeights.empty() ? m_oneLine : m_rowHeights[size_t(row)];
            // The row > first test puts at least one row on each page, even a row taller than the
            // page, so the loop always moves on and ends.
            if (y + h > body && row > first)
                break;
            y += h;
            ++row;
        }
        // The footer row goes after the last row when it fits there. A page with no rows exists
        // only to carry it, so the footer is placed there regardless. Example: rows end at y 9500
        // with body 9600 and a footer row of 200, so a further page {rows, rows, true} is added.
        const bool footer =
            row == rows && m_footerRow > 0 && (y + m_footerRow <= body || first == row);
        m_pages.push_back({first, row, footer});
        // Stop once every row is placed and the footer is either not wanted or placed. With no
        // rows at all, one page {0, 0, footer} results.
        if (row == rows && (m_footerRow == 0 || footer))
            break;
    }
}

QString GridPrintLayout::cellText(int row, const Column& c) const
{
    if (c.modelColumn < 0)
        return QString();
    return m_model.displayText(row, c.modelColumn);
}

double GridPrintLayout::textHeight(const QString& text, double width, const QFont& font) const
{
    // Text is measured on the layout's own device so that heights match what is painted. The width
    // is kept at least 1, and the 1e9 height leaves the wrapping unlimited.
    const QFontMetricsF fm(font, m_device);
    if (text.isEmpty())
        return fm.height();
    return fm.boundingRect(QRectF(0, 0, qMax(width, 1.0), 1e9), kTextFlagsWrapped, text).height();
}

// Every column gets the titles fill, also those without a model column. Wrapped captions fit
// because the constructor sized the titles row from the same text, width and font.
void GridPrintLayout::paintTitles(QPainter& painter, double y) const
{
    painter.setFont(m_bold);
    for (const Column& c : m_columns) {
        const QRectF cell(c.x, y, c.width, m_titlesRow);
        painter.fillRect(cell, kTitlesFill);
        painter.setPen(Qt::black);
        if (c.modelColumn >= 0) {
            const QString title = displayCaption(m_model.gridColumn(c.modelColumn).title);
            const QRectF inner = cell.adjusted(m_pad, m_pad, -m_pad, -m_pad);
            if (m_options.mode == 0)
                painter.drawText(inner, int(Qt::AlignCenter) | kTextFlagsWrapped, title);
            else
                painter.drawText(inner, Qt::AlignCenter,
                                 QFontMetricsF(m_bold, m_device)
                                     .elidedText(title, Qt::ElideRight, inner.width()));
        }
    }
}

// Background and text colours come from the model's roles for each cell; black is used when no
// foreground is given.
void GridPrintLayout::paintRow(QPainter& painter, double y, double height, int row) const
{
    painter.setFont(m_body);
    const QFontMetricsF fm(m_body, m_device);
    const RecordSet& records = m_model.records();
    for (const Column& c : m_columns) {
        const QRectF cell(c.x, y, c.width, height);
        if (c.modelColumn < 0)
            continue;
        const QModelIndex index = m_model.index(row, c.modelColumn);
        const QVariant background = m_model.data(index, Qt::BackgroundRole);
        if (background.isValid())
            painter.fillRect(cell, background.value<QColor>());
        const QVariant foreground = m_model.data(index, Qt::ForegroundRole);
        painter.setPen(foreground.isValid() ? foreground.value<QColor>() : QColor(Qt::black));
        const QRectF inner = cell.adjusted(m_pad, m_pad, -m_pad, -m_pad);

        // Boolean fields draw a check box from CheckStateRole instead of text; a cell with no
        // check state stays blank.
        const int field = records.fieldIndex(m_model.gridColumn(c.modelColumn).fieldName);
        if (field >= 0 && records.field(field).isBool()) {
            const QVariant check = m_model.data(index, Qt::CheckStateRole);
            if (!check.isValid())
                continue;
            // The box is 0.7 of a body line, centred across the cell and set on the first line of
            // the cell. The tick's points are fractions of its side.
            const double side = m_line * 0.7;
            const QRectF box(inner.center().x() - side / 2, inner.top() + (m_line - side) / 2, side,
                             side);
            // save/restore keeps the thicker box pen from carrying over to the next cell.
            painter.save();
            painter.setPen(QPen(painter.pen().color(), side / 10));
            painter.drawRect(box);
            if (check.value<Qt::CheckState>() == Qt::Checked) {
                QPainterPath tick;
                tick.moveTo(box.left() + side * 0.2, box.top() + side * 0.5);
                tick.lineTo(box.left() + side * 0.42, box.top() + side * 0.75);
                tick.lineTo(box.left() + side * 0.8, box.top() + side * 0.25);
                painter.drawPath(tick);
            }
            painter.restore();
            continue;
        }
        const QString text = cellText(row, c);
        if (text.isEmpty())
            continue;
        // Only the horizontal part of the model's alignment is kept. Wrapped text in mode 0 starts
        // at the top of its grown row; in mode 1 the single line is centred vertically.
        Qt::Alignment align =
            alignmentOf(m_model.data(index, Qt::TextAlignmentRole), Qt::AlignLeft) &
            Qt::AlignHorizontal_Mask;
        if (m_options.mode == 0)
            painter.drawText(inner, int(align | Qt::AlignTop) | kTextFlagsWrapped, text);
        else
            painter.drawText(inner, int(align | Qt::AlignVCenter),
                             fm.elidedText(text, Qt::ElideRight, inner.width()));
    }
}

// The footer row is one bold line high, so its text is always elided to one line and centred
// vertically.
void GridPrintLayout::paintFooterRow(QPainter& painter, double y) const
{
    painter.setFont(m_bold);
    const QFontMetricsF fm(m_bold, m_device);
    for (const Column& c : m_columns) {
        const QRectF cell(c.x, y, c.width, m_footerRow);
        painter.fillRect(cell, kFooterFill);
        if (c.modelColumn < 0)
            continue;
        const QString text = m_model.footerText(c.modelColumn);
        if (text.isEmpty())
            continue;
        const GridColumn& gc = m_model.gridColumn(c.modelColumn);
        // Right alignment applies when the column asks for it, or when it has no alignment and its
        // footer is a sum. Centre becomes horizontal centring; everything else is left aligned.
        const Qt::Alignment align =
            gc.alignment == GridColumn::AlignRight || (gc.alignment == GridColumn::AlignDefault &&
                                                       gc.footerType == GridColumn::FooterSum)
                ? Qt::AlignRight
            : gc.alignment == GridColumn::AlignCenter ? Qt::AlignHCenter
                                                      : Qt::AlignLeft;
        painter.setPen(Qt::black);
        const QRectF inner = cell.adjusted(m_pad, 0, -m_pad, 0);
        painter.drawText(inner, int(align | Qt::AlignVCenter),
                         fm.elidedText(text, Qt::ElideRight, inner.width()));
    }
}

void GridPrintLayout::paintPage(QPainter& painter, int page) const
{
    // A page outside the layout paints nothing.
    if (page < 0 || page >= pageCount())
        return;
    const Page& p = m_pages.at(size_t(page));
    // save/restore leaves the caller's painter as it was.
    painter.save();
    painter.setPen(Qt::black);
    painter.setFont(m_margin);
    const QFontMetricsF margin(m_margin, m_device);
    if (!m_options.header.isEmpty())
        painter.drawText(QRectF(0, 0, m_width, m_bandHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         margin.elidedText(m_options.header, Qt::ElideRight, m_width));
    // The page count is centred in the bottom band and the footer text is right-aligned in the
    // same band.
    const QRectF footerBand(0, m_height - m_bandHeight, m_width, m_bandHeight);
    painter.drawText(footerBand, Qt::AlignHCenter | Qt::AlignVCenter,
                     QCoreApplication::translate("GridPrint", "第 %1 页 共 %2 页")
                         .arg(page + 1)
                         .arg(pageCount()));
    if (!m_options.footer.isEmpty())
        painter.drawText(footerBand, Qt::AlignRight | Qt::AlignVCenter, m_options.footer);

    double y = m_bandHeight;
    if (page == 0) {
        const double line = m_titleBlock / 3;
        painter.setFont(m_title);
        painter.drawText(
            QRectF(0, y + line, m_width, line), Qt::AlignCenter,
            QFontMetricsF(m_title, m_device).elidedText(m_options.title, Qt::ElideRight, m_width));
        y += m_titleBlock;
    }
    // The top of the titles row, where the column rules start.
    const double top = y;
    paintTitles(painter, y);
    y += m_titlesRow;
    for (int row = p.first; row < p.end; ++row) {
        const double h = m_rowHeights.empty() ? m_oneLine : m_rowHeights[size_t(row)];
        paintRow(painter, y, h, row);
        y += h;
    }
    if (p.footerRow) {
        paintFooterRow(painter, y);
        y += m_footerRow;
    }

    // The rules go on last so that no cell colour covers them.
    painter.setPen(QPen(kLineColour, ruleWidth(m_device)));
    painter.setBrush(Qt::NoBrush);
    if (!m_columns.isEmpty()) {
        const double left = m_columns.first().x;
        const double right = m_columns.last().x + m_columns.last().width;
        // Each column gets a rule at its left edge, and the table one at its right. Across the
        // table there are rules at the top, under the titles, under every row and under the footer
        // row.
        for (const Column& c : m_columns)
            painter.drawLine(QPointF(c.x, top), QPointF(c.x, y));
        painter.drawLine(QPointF(right, top), QPointF(right, y));
        painter.drawLine(QPointF(left, top), QPointF(right, top));
        // Row positions are summed the same way as in the painting loop above, so each rule falls
        // on a row edge.
        double ry = top + m_titlesRow;
        painter.drawLine(QPointF(left, ry), QPointF(right, ry));
        for (int row = p.first; row < p.end; ++row) {
            ry += m_rowHeights.empty() ? m_oneLine : m_rowHeights[size_t(row)];
            painter.drawLine(QPointF(left, ry), QPointF(right, ry));
        }
        if (p.footerRow)
            painter.drawLine(QPointF(left, y), QPointF(right, y));
    }
    painter.restore();
}

// ---- Printing

int renderGridToPrinter(DataGrid* grid, QPrinter* printer, const GridPrintOptions& options)
{
    // 0 is returned without a grid or printer, or when the painter cannot begin on the printer.
    if (!grid || !printer)
        return 0;
    QPainter painter;
    if (!painter.begin(printer))
        return 0;
    GridPrintOptions o = options;
    // The sums row prints only when it is asked for and the grid shows its footer.
    o.gridFooter = options.gridFooter && grid->footerVisible();
    // The layout is measured on the printer itself, so its pixels are those of the page being
    // painted.
    const GridPrintLayout layout(*grid->model(), grid->columns(), o, printer);
    for (int page = 0; page < layout.pageCount(); ++page) {
        // Every page after the first needs newPage. If it fails, painting stops, and the layout's
        // full page count is still returned.
        if (page > 0 && !printer->newPage())
            break;
        layout.paintPage(painter, page);
    }
    painter.end();
    return layout.pageCount();
}

void setPrintPreviewRunner(PrintPreviewRunner runner)
{
    previewRunner() = std::move(runner);
}

PrintPreviewRunner printPreviewRunner()
{
    return previewRunner();
}

void PrintGrid(DataGrid* grid, const QString& title, int mode, const QString& footer,
               const QString& header)
{
    // Nothing is printed when there is no grid or readAllRows returns false.
    if (!grid || !grid->readAllRows())
        return;
    // The grid printer lives for the whole run: its fitting mode and paper
    // stay as last chosen.
    static int lastMode = 0;
    static std::optional<QPageLayout> lastPage;
    if (mode == 0 || mode == 1)
        lastMode = mode;

    GridPrintOptions options;
    options.title = title;
    options.mode = lastMode;
    // A blank header becomes empty, so paintPage draws no header text.
    options.header = header.trimmed().isEmpty() ? QString() : header;
    options.footer = GridPrintFooterText(footer);

    // HighResolution gives the printer's own resolution, which is why the layout converts grid
    // pixels through logicalDpiX.
    QPrinter printer(QPrinter::HighResolution);
    printer.setColorMode(QPrinter::Color);
    printer.setDocName(title);
    // The first print gets 12 mm margins; later prints reuse the paper and margins left in the
    // previous preview.
    if (lastPage)
        printer.setPageLayout(*lastPage);
    else
        printer.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);

    // The closure holds a copy of the options and the grid pointer. Each repaint of the preview
    // builds a fresh layout for the printer it is given.
    const auto paint = [grid, options](QPrinter* p) { renderGridToPrinter(grid, p, options); };
    if (previewRunner()) {
        previewRunner()(&printer, paint);
    } else {
        QPrintPreviewDialog dialog(&printer, grid->window());
        dialog.setWindowTitle(QCoreApplication::translate("GridPrint", "打印预览 - %1").arg(title));
        dialog.resize(1000, 760);
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, paint);
        dialog.exec();
    }
    // The layout is read back after the preview closes, so the user's choices there carry over to
    // the next print.
    lastPage = printer.pageLayout();
}
