#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <functional>

class RecordModel;
class QWidget;

// "打印" and "设置" of the list screens reach the report windows through
// this hook, which the report windows install; while none is installed the
// screens say that the function is not yet available.
namespace ListReportHook {

enum class Action
{
    Preview, // "打印"
    Design   // "设置"
};

// What a screen hands over: the template name, the list to print (the
// grid's rows in the grid's order, its current row outside sections) and
// the variables the screen answers (memoDate, sCurKHname ...).
struct Request
{
    QString templateName;
    const RecordModel* model = nullptr;
    int currentRow = 0;
    QList<QPair<QString, QString>> variables;
    QWidget* parent = nullptr;
};

using Handler = std::function<void(Action action, const Request& request)>;

// An empty handler removes the installed one.
void setHandler(Handler handler);
bool isInstalled();
// Runs the installed handler; false when there is none.
bool run(Action action, const Request& request);

} // namespace ListReportHook
