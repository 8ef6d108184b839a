#pragma once

#include "reports/ReportData.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QString>

// Report templates are HTML with Mustache markup. What a template sees, all
// names in any letter case:
//
//   {{#frxDM}} ... {{/frxDM}}   one pass per row of the dataset, in order;
//                               inside, the row's fields ({{F_code}}) and
//                               {{line_no}} (1, 2, ...)
//   {{^frxDD}} ... {{/frxDD}}   only when the dataset has no rows
//   {{F_code}}                  outside sections: the master's current row
//   {{frxDM_count}}             the number of rows
//   {{frxDM_sum_F_totalPrice}}  the sum of a number column, in its format
//   {{sCurKHname}} {{memoDate}} the variables; {{PrintDate}} is today
//   {{#MoneyMinToBig}}{{F_totalPrice}}{{/MoneyMinToBig}}
//                               the capitals of the stored value of the
//                               named field or sum (not of its shown text);
//                               any other content is rendered and read as a
//                               number
//   {{#frxDD_forms}} ... {{/frxDD_forms}}
//                               printed forms of PageMaxRow lines each: per
//                               form {{form_no}}, {{form_count}},
//                               {{#form_break}} (every form after the
//                               first), {{form_sum_<field>}} and
//                               {{#rows}} ... {{/rows}}, the form's lines,
//                               the last form filled up with blank lines
//                               ({{#blank}} on those)
//
// An empty value is "false": {{#F_memo1}}备注：{{F_memo1}}{{/F_memo1}} prints
// only when there is one. Values are HTML-escaped (line breaks become <br>);
// {{{F_x}}} or {{&F_x}} leaves them as they are. Pictures (scanned pages)
// are addresses for <img src="{{F_HTimage}}">.

struct RenderedReport
{
    QString html;
    QHash<QString, QImage> images; // by address, for the text document's resources
};

// Renders a template on the data. A template that does not parse gives
// "报表模板 <name>.html 第 N 行：<reason>" and no output.
bool RenderReportHtml(const QString& name, const QString& templateText, const ReportData& data,
                      RenderedReport* out, QString* error);

// Only checks that the template parses; `line` gets the line of the fault.
bool CheckReportTemplateSyntax(const QString& name, const QString& templateText, QString* error,
                               int* line = nullptr);

// A name the template uses that the data does not offer at that place.
struct ReportNameIssue
{
    int line = 0;
    QString name;
    QString text; // "第 3 行：没有名为“F_x”的字段或变量"
};

// The names a template uses that are neither a column of the dataset whose
// section they stand in, nor a name of the report (the master's columns,
// variables, datasets with their counts, sums and forms, PrintDate,
// MoneyMinToBig). The data may hold no rows: only columns and variables
// count. Used by the designer's warnings and by the tests of the delivered
// templates.
QList<ReportNameIssue> UnknownReportNames(const QString& templateText, const ReportData& data);
