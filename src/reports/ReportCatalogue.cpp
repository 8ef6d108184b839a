/*
 * Builds the fixed catalogue of printable reports: each entry's name, title, datasets and typed
 * columns, dataset titles, variables, page orientation and paper. Columns come either from a
 * Schema table, typed by column type and titled from the seed grid layouts, or from a seed grid
 * layout alone. build assembles the contract reports, the single-dataset lists, shipment forms,
 * reminder boards and the statistics report, and ReportCatalogue caches the result for lookup by
 * name. emptyData and sampleData produce report data shaped like one entry, either blank or filled
 * with example values.
 */
#include "reports/ReportCatalogue.h"

#include "data/Formats.h"
#include "data/Schema.h"
#include "data/SeedLayouts.h"
#include "platform/Clock.h"

#include <QCoreApplication>
#include <QDate>

namespace {

// Decodes the UTF-8 source literals used as untranslated titles and captions.
QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// Grouped two-decimal format, given to Double table columns, to the statistics amount and to
// unformatted numeric layout columns.
const QString kMoney = QStringLiteral(",0.00");

// The title a delivered grid layout gives a field; the field itself when the
// layout has none.
QString titleIn(const char* layout, const QString& field)
{
    // The layout name must match exactly while the field matches case-insensitively, and the first
    // matching seed column wins; for example, "f_name" matches a seed "F_name".
    if (layout) {
        for (const SeedGridColumn& c : seedGridColumns()) {
            if (qstrcmp(c.layout, layout) == 0 &&
                field.compare(QLatin1String(c.field), Qt::CaseInsensitive) == 0)
                return QString::fromUtf8(c.caption);
        }
    }
    return field;
}

ReportColumn columnOfType(const QString& field, Schema::ColumnType type, const char* layout)
{
    // Each column starts as Text with no format; Text and Memo columns keep that.
    ReportColumn c{field, titleIn(layout, field), ReportColumn::Kind::Text, QString()};
    switch (type) {
    case Schema::ColumnType::Counter:
    case Schema::ColumnType::Long:
        c.kind = ReportColumn::Kind::Number;
        break;
    case Schema::ColumnType::Double:
        c.kind = ReportColumn::Kind::Number;
        c.format = kMoney;
        break;
    case Schema::ColumnType::DateTime:
        c.kind = ReportColumn::Kind::Date;
        break;
    case Schema::ColumnType::Bool:
        c.kind = ReportColumn::Kind::Bool;
        break;
    case Schema::ColumnType::Blob:
        c.kind = ReportColumn::Kind::Image;
        break;
    case Schema::ColumnType::Text:
    case Schema::ColumnType::Memo:
        break;
    }
    return c;
}

// Every column of a table, as `select *` gives them; binary columns only
// when they hold pictures (`picture`).
ReportDataset tableDataset(const QString& name, const char* table, const char* layout,
                           const char* picture = nullptr)
{
    ReportDataset ds(name);
    // An unknown table gives a dataset that has its name but no columns.
    const Schema::Table* t = Schema::findTable(QLatin1String(table));
    if (!t)
        return ds;
    for (const Schema::Column& col : t->columns) {
        // For example, t_TPrec with "F_HTimage" keeps that blob as an Image column and drops any
        // other blob.
        if (col.type == Schema::ColumnType::Blob &&
            (!picture || col.name.compare(QLatin1String(picture), Qt::CaseInsensitive) != 0))
            continue;
        ds.addColumn(columnOfType(col.name, col.type, layout));
    }
    return ds;
}

// The columns of a screen's delivered grid layout: right-aligned or summed
// columns are numbers, fields named after dates are dates.
ReportDataset layoutDataset(const QString& name, const char* layout)
{
    ReportDataset ds(name);
    for (const SeedGridColumn& c : seedGridColumns()) {
        // Only the seed rows of the named layout are used, in seed order.
        if (qstrcmp(c.layout, layout) != 0)
            continue;
        const QString field = QString::fromUtf8(c.field);
        // A field that appears twice in the layout is added only at its first occurrence.
        if (ds.columnIndex(field) >= 0)
            continue;
        ReportColumn col{field, QString::fromUtf8(c.caption), ReportColumn::Kind::Text, QString()};
        // Numeric columns keep the layout's display format. Without one, a field containing "num"
        // stays unformatted and any other gets kMoney: "F_num" has no format, while "F_price" gets
        // ",0.00".
        if (c.alignment == 2 || c.footerType == 2) {
            col.kind = ReportColumn::Kind::Number;
            col.format = QString::fromUtf8(c.displayFormat);
            if (col.format.isEmpty() && !field.contains(QLatin1String("num"), Qt::CaseInsensitive))
                col.format = kMoney;
        } else if (field.contains(QLatin1String("date"), Qt::CaseInsensitive)) {
            col.kind = ReportColumn::Kind::Date;
        }
        ds.addColumn(col);
    }
    return ds;
}

QStringList commonVariables()
{
    // Every entry carries these four variables; emptyData also gives PageMaxRow its value of "5".
    return {QStringLiteral("sCurKHname"), QStringLiteral("memoDate"), QStringLiteral("memoCaption"),
            QStringLiteral("PageMaxRow")};
}

// Paper and the form flag are left at their defaults; callers set them afterwards where needed.
ReportCatalogueEntry entry(const char* name, const char* title, QList<ReportDataset> datasets,
                           QStringList titles,
                           QPageLayout::Orientation orientation = QPageLayout::Portrait)
{
    ReportCatalogueEntry e;
    e.name = QString::fromLatin1(name);
    e.title = u(title);
    e.datasets = std::move(datasets);
    e.datasetTitles = std::move(titles);
    e.variables = commonVariables();
    e.orientation = orientation;
    return e;
}

// The main window's nine datasets: the contract list and the eight detail
// lists of the current contract in page order.
QList<ReportDataset> contractDatasets()
{
    // The order must match contractDatasetTitles title by title. t_TPrec has no layout, so its
    // columns are titled by field name.
    return {tableDataset(QStringLiteral("frxMain"), "Contract", "clientmain"),
            tableDataset(QStringLiteral("frxDetail1"), "t_SKrec", "detail2"),
            tableDataset(QStringLiteral("frxDetail2"), "t_ZXrec", "detail3"),
            tableDataset(QStringLiteral("frxDetail3"), "t_TXrec", "detail4"),
            tableDataset(QStringLiteral("frxDetail4"), "t_BGrec", "detail5"),
            tableDataset(QStringLiteral("frxDetail5"), "t_TPrec", nullptr, "F_HTimage"),
            tableDataset(QStringLiteral("frxDetail6"), "t_FJrec", "detail6"),
            tableDataset(QStringLiteral("frxDetail7"), "t_GDrec", "detail7"),
            tableDataset(QStringLiteral("frxDetail8"), "t_FHrec", "detail8")};
}

QStringList contractDatasetTitles()
{
    return {u(QT_TRANSLATE_NOOP("ReportCatalogue", "合同")),
            u(QT_TRANSLATE_NOOP("ReportCatalogue", "收付款项")),
            u(QT_TRANSLATE_NOOP("ReportCatalogue", "执行情况")),
            u(QT_TRANSLATE_NOOP("ReportCatalogue", "合同提醒")),
            u(QT_TRANSLATE_NOOP("ReportCatalogue", "合同变更")),
            u(QT_TRANSLATE_NOOP("ReportCatalogue", "合同扫描")),
            u(QT_TRANSLATE_NOOP("ReportCatalogue", "合同附件")),
            u(QT_TRANSLATE_NOOP("ReportCatalogue", "合同货品")),
            u(QT_TRANSLATE_NOOP("ReportCatalogue", "发货记录"))};
}

// The shipment management's day list: the shipment with its contract's code
// and name.
ReportDataset shipmentDayList()
{
    // Starts from the whole t_FHrec table titled by the detail8 layout, drops F_mainID, and then
    // appends the contract's code and name.
    ReportDataset ds = tableDataset(QStringLiteral("frxDM"), "t_FHrec", "detail8");
    for (const char* f : {"F_mainID"}) {
        const int c = ds.columnIndex(QLatin1String(f));
        if (c >= 0) {
            QList<ReportColumn> cols = ds.columns();
            cols.removeAt(c);
            // The dataset is rebuilt from the remaining columns under the same name, because the
            // column is removed from a copy of the list.
            ds = ReportDataset(ds.name(), cols);
        }
    }
    ds.addColumn({QStringLiteral("F_HTcode"), u(QT_TRANSLATE_NOOP("ReportCatalogue", "合同编号")),
                  ReportColumn::Kind::Text, QString()});
    ds.addColumn({QStringLiteral("F_HTname"), u(QT_TRANSLATE_NOOP("ReportCatalogue", "合同名称")),
                  ReportColumn::Kind::Text, QString()});
    return ds;
}

QList<ReportCatalogueEntry> build()
{
    using O = QPageLayout::Orientation;
    QList<ReportCatalogueEntry> all;

    // The main window's contract reports (the report manager's list).
    const struct
    {
        const char* name;
        const char* title;
        O orientation;
        const char* shown;
    } contractReports[] = {
        {"frHtXianqing", QT_TRANSLATE_NOOP("ReportCatalogue", "当前合同详单"), O::Portrait, ""},
        {"frHtShouKuan", QT_TRANSLATE_NOOP("ReportCatalogue", "当前合同及往来款项"), O::Portrait,
         "frxDetail1"},
        {"frHtZhiXing", QT_TRANSLATE_NOOP("ReportCatalogue", "当前合同及执行情况"), O::Portrait,
         "frxDetail2"},
        {"frHtBianGeng", QT_TRANSLATE_NOOP("ReportCatalogue", "当前合同及变更情况"), O::Portrait,
         "frxDetail4"},
        {"frHtList", QT_TRANSLATE_NOOP("ReportCatalogue", "当前合同列表"), O::Landscape, "frxMain"},
        {"frHTreport1", QT_TRANSLATE_NOOP("ReportCatalogue", "合同样式一"), O::Portrait, ""},
        {"frHTreport2", QT_TRANSLATE_NOOP("ReportCatalogue", "合同样式二"), O::Portrait,
         "frxDetail7"},
        {"frHTreport3", QT_TRANSLATE_NOOP("ReportCatalogue", "合同样式三"), O::Portrait,
         "frxDetail1"},
        {"frHTreport4", QT_TRANSLATE_NOOP("ReportCatalogue", "合同样式四"), O::Portrait, ""},
        {"frHtBDrec", QT_TRANSLATE_NOOP("ReportCatalogue", "当前合同及合同货品"), O::Portrait,
         "frxDetail7"},
        {"frHtFHrec", QT_TRANSLATE_NOOP("ReportCatalogue", "当前合同及发货记录"), O::Portrait,
         "frxDetail8"},
    };
    // Every contract report gets all nine datasets; an empty shown string adds nothing to e.shown,
    // and any other adds that one dataset name.
    for (const auto& r : contractReports) {
        ReportCatalogueEntry e =
            entry(r.name, r.title, contractDatasets(), contractDatasetTitles(), r.orientation);
        if (*r.shown)
            e.shown << QString::fromLatin1(r.shown);
        all << e;
    }

    // Lists of one dataset, frxDM, with the columns of the screen's grid.
    const struct
    {
        const char* name;
        const char* title;
        const char* layout;
        const char* table; // the whole table instead of the layout's columns
    } lists[] = {
        {"frShouKuanMan", QT_TRANSLATE_NOOP("ReportCatalogue", "收付款项列表"), "ShouKuanMan",
         nullptr},
        {"frHTZXman", QT_TRANSLATE_NOOP("ReportCatalogue", "合同执行情况列表"), "HTZXman", nullptr},
        {"frContractBGman", QT_TRANSLATE_NOOP("ReportCatalogue", "合同变更列表"), "contractBGman",
         nullptr},
        {"frHTFJman", QT_TRANSLATE_NOOP("ReportCatalogue", "合同附件列表"), "HTFJman", nullptr},
        {"frHTBDman", QT_TRANSLATE_NOOP("ReportCatalogue", "合同货品列表"), "HTBDman", nullptr},
        {"frOutXiaoShouDeptCX", QT_TRANSLATE_NOOP("ReportCatalogue", "发货查询"),
         "outxiaoshoudeptcx", nullptr},
        {"frCltMan", QT_TRANSLATE_NOOP("ReportCatalogue", "往来单位列表"), "cltman", "Client"},
        {"frGCitemMan", QT_TRANSLATE_NOOP("ReportCatalogue", "工程项目列表"), "GCitemMan",
         "GCitem"},
        {"frGoodSet", QT_TRANSLATE_NOOP("ReportCatalogue", "货品列表"), "GoodSet", "t_goods"},
        {"frSKdetailTj", QT_TRANSLATE_NOOP("ReportCatalogue", "收付款明细统计"), "skdetailtj",
         nullptr},
        {"frTXdetailTj", QT_TRANSLATE_NOOP("ReportCatalogue", "提醒明细统计"), "txdetailtj",
         nullptr},
        {"frZXdetailTj", QT_TRANSLATE_NOOP("ReportCatalogue", "执行明细统计"), "zxdetailtj",
         nullptr},
        {"frBGdetailTJ", QT_TRANSLATE_NOOP("ReportCatalogue", "变更明细统计"), "bgdetailtj",
         nullptr},
        {"frmHTBDdetailTJ", QT_TRANSLATE_NOOP("ReportCatalogue", "合同货品明细统计"),
         "HTBDdetailTJ", nullptr},
        {"frmHTFHdetailTJ1", QT_TRANSLATE_NOOP("ReportCatalogue", "合同发货明细统计"),
         "HTFHdetailTJ1", nullptr},
        {"frSKtotalTj", QT_TRANSLATE_NOOP("ReportCatalogue", "收付款汇总统计"), "sktotaltj",
         nullptr},
        {"frKHSKtotalTj", QT_TRANSLATE_NOOP("ReportCatalogue", "单位收付款汇总统计"), "khsktotaltj",
         nullptr},
        {"frmHTBDtotalTJ", QT_TRANSLATE_NOOP("ReportCatalogue", "合同货品汇总统计"), "HTBDtotalTJ",
         nullptr},
        {"frmHTFHtotalTJ", QT_TRANSLATE_NOOP("ReportCatalogue", "合同发货汇总统计"), "HTFHtotalTJ",
         nullptr},
    };
    for (const auto& l : lists) {
        // With a table, every column of that table is used, titled by the layout; without one,
        // only the layout's columns are used.
        ReportDataset ds = l.table ? tableDataset(QStringLiteral("frxDM"), l.table, l.layout)
                                   : layoutDataset(QStringLiteral("frxDM"), l.layout);
        // More than nine columns switches to landscape; for example, 10 columns print landscape
        // and 9 print portrait.
        const O o = ds.columnCount() > 9 ? O::Landscape : O::Portrait;
        all << entry(l.name, l.title, {ds}, {u(l.title)}, o);
    }

    // Unlike frmHTFHdetailTJ1 in the lists, this entry has two datasets, frxDM and frxDD, and is
    // always landscape.
    all << entry("frmHTFHdetailTJ", QT_TRANSLATE_NOOP("ReportCatalogue", "合同发货明细统计"),
                 {layoutDataset(QStringLiteral("frxDM"), "HTFHdetailTJ1"),
                  layoutDataset(QStringLiteral("frxDD"), "HTFHdetailTJ2")},
                 {u(QT_TRANSLATE_NOOP("ReportCatalogue", "发货记录")),
                  u(QT_TRANSLATE_NOOP("ReportCatalogue", "发货货品"))},
                 O::Landscape);

    // Shipment documents: the day's shipments, one of them current, and its
    // lines, PageMaxRow lines a form.
    const struct
    {
        const char* name;
        const char* title;
    } notes[] = {
        {"frXiaoshouOutDept", QT_TRANSLATE_NOOP("ReportCatalogue", "发货单")},
        {"frXiaoshouOutDept1", QT_TRANSLATE_NOOP("ReportCatalogue", "发货单（A4）")},
        {"frXiaoshouOutDept2", QT_TRANSLATE_NOOP("ReportCatalogue", "发货单（无单价）")},
    };
    for (const auto& n : notes) {
        ReportCatalogueEntry e = entry(
            n.name, n.title,
            {shipmentDayList(), tableDataset(QStringLiteral("frxDD"), "t_FHdetail", "detail81")},
            {u(QT_TRANSLATE_NOOP("ReportCatalogue", "发货记录")),
             u(QT_TRANSLATE_NOOP("ReportCatalogue", "发货货品"))});
        e.form = true;
        // Every form except frXiaoshouOutDept1 is set to A5; that one keeps the default paper and
        // portrait.
        if (qstrcmp(n.name, "frXiaoshouOutDept1") != 0)
            e.paper = QPageSize::A5;
        // A5 forms are always turned to landscape.
        if (e.paper == QPageSize::A5)
            e.orientation = O::Landscape;
        all << e;
    }

    // The reminder board: customers and suppliers of each page.
    const struct
    {
        const char* name;
        const char* title;
        const char* customers;
        const char* suppliers;
    } boards[] = {
        {"frAwokeFx", QT_TRANSLATE_NOOP("ReportCatalogue", "应收应付提醒"), "awokegl1", "awokegl2"},
        {"frAwokeFx1", QT_TRANSLATE_NOOP("ReportCatalogue", "合同到期提醒"), "awokegl3",
         "awokegl4"},
        {"frAwokeFx2", QT_TRANSLATE_NOOP("ReportCatalogue", "业务事务提醒"), "awokegl5",
         "awokegl6"},
    };
    // Each board has one dataset per layout, frxDBD1 for customers and frxDBD2 for suppliers, and
    // prints landscape.
    for (const auto& b : boards)
        all << entry(b.name, b.title,
                     {layoutDataset(QStringLiteral("frxDBD1"), b.customers),
                      layoutDataset(QStringLiteral("frxDBD2"), b.suppliers)},
                     {u(QT_TRANSLATE_NOOP("ReportCatalogue", "客户")),
                      u(QT_TRANSLATE_NOOP("ReportCatalogue", "供应商"))},
                     O::Landscape);

    // The statistics report's columns are written out by hand: a group name, a count formatted "0"
    // and an amount in kMoney. It adds Memo1 and Memo2 to the common variables.
    ReportCatalogueEntry stat = entry(
        "frStatFx", QT_TRANSLATE_NOOP("ReportCatalogue", "合同统计"),
        {ReportDataset(
            QStringLiteral("frxDM"),
            {{QStringLiteral("F_name"), u(QT_TRANSLATE_NOOP("ReportCatalogue", "分组")),
              ReportColumn::Kind::Text, QString()},
             {QStringLiteral("F_num"), u(QT_TRANSLATE_NOOP("ReportCatalogue", "合同数")),
              ReportColumn::Kind::Number, QStringLiteral("0")},
             {QStringLiteral("F_totalprice"), u(QT_TRANSLATE_NOOP("ReportCatalogue", "合同金额")),
              ReportColumn::Kind::Number, kMoney}})},
        {u(QT_TRANSLATE_NOOP("ReportCatalogue", "合同统计"))});
    stat.variables << QStringLiteral("Memo1") << QStringLiteral("Memo2");
    all << stat;
    return all;
}

} // namespace

// The name is matched case-insensitively, and the result points into this entry's own list; it is
// null when no dataset has the name.
const ReportDataset* ReportCatalogueEntry::dataset(const QString& name) const
{
    for (const ReportDataset& d : datasets) {
        if (d.name().compare(name, Qt::CaseInsensitive) == 0)
            return &d;
    }
    return nullptr;
}

ReportData ReportCatalogueEntry::emptyData() const
{
    ReportData data;
    // Only each dataset's name and columns are copied, so the result has no rows.
    for (const ReportDataset& d : datasets)
        data.addDataset(ReportDataset(d.name(), d.columns()));
    for (const QString& v : variables)
        data.setVariable(v, QString());
    // This is set after the loop so that it replaces the blank value the loop gave PageMaxRow.
    data.setVariable(QStringLiteral("PageMaxRow"), QStringLiteral("5"));
    return data;
}

ReportData ReportCatalogueEntry::sampleData(int rows) const
{
    // For example, with rows 2, numbers are 1234.5 and 2469.0, dates are today and tomorrow, bools
    // are true and false, and text is the column caption followed by 1 and 2.
    ReportData data = emptyData();
    const QDate day = Clock::today();
    for (const ReportDataset& d : datasets) {
        // emptyData added one dataset under each entry's dataset name, so the lookup by the same
        // name finds it.
        ReportDataset* ds = data.dataset(d.name());
        for (int r = 0; r < rows; ++r) {
            const int row = ds->appendRow();
            for (int c = 0; c < ds->columnCount(); ++c) {
                const ReportColumn& col = ds->column(c);
                switch (col.kind) {
                case ReportColumn::Kind::Number:
                    ds->setValue(row, c, 1234.5 * (r + 1));
                    break;
                case ReportColumn::Kind::Date:
                    ds->setValue(row, c, day.addDays(r));
                    break;
                case ReportColumn::Kind::Bool:
                    ds->setValue(row, c, r % 2 == 0);
                    break;
                // Image columns are left without a value.
                case ReportColumn::Kind::Image:
                    break;
                case ReportColumn::Kind::Text:
                    ds->setValue(
                        row, c,
                        QStringLiteral("%1%2").arg(ReportColumnCaption(col.title)).arg(r + 1));
                    break;
                }
            }
        }
    }
    data.setVariable(QStringLiteral("sCurKHname"),
                     ReportTitleCaption(u(QT_TRANSLATE_NOOP("ReportCatalogue", "示例公司"))));
    data.setVariable(QStringLiteral("memoDate"),
                     PeriodCaption(day.addDays(-30), true, day, true, QString()));
    // Variables still empty are filled with their own names, for example memoCaption. PageMaxRow
    // keeps "5", and sCurKHname and memoDate keep their sample values.
    for (const QString& v : variables) {
        if (data.variable(v).isEmpty())
            data.setVariable(v, v);
    }
    return data;
}

QString ReportTitleCaption(const QString& title)
{
    // Uses the "ReportCatalogue" translation context; when no translation exists, Qt returns the
    // source text unchanged.
    return QCoreApplication::translate("ReportCatalogue", title.toUtf8().constData());
}

QString ReportColumnCaption(const QString& title)
{
    const QByteArray source = title.toUtf8();
    const QString own = QCoreApplication::translate("ReportCatalogue", source.constData());
    // A translation in the catalogue's own context takes precedence over the fallback.
    if (own != title)
        return own;
    // Most columns are titled as the delivered grid layouts title them.
    return displayCaption(title);
}

const QList<ReportCatalogueEntry>& ReportCatalogue()
{
    // Built once on first call as a function-local static, so references and entry pointers handed
    // out stay valid for the rest of the program.
    static const QList<ReportCatalogueEntry> all = build();
    return all;
}

const ReportCatalogueEntry* FindReportCatalogueEntry(const QString& name)
{
    // The catalogue is searched in build order and the name is compared case-insensitively; null
    // is returned when no entry has the name.
    for (const ReportCatalogueEntry& e : ReportCatalogue()) {
        if (e.name.compare(name, Qt::CaseInsensitive) == 0)
            return &e;
    }
    return nullptr;
}
