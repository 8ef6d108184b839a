/*
 * Holds one process-wide report handler in a function-local static, so it exists on first use; run
 * calls it only when one is set.
 */
#include "common/ListReportHook.h"

namespace ListReportHook {

namespace {

Handler& installed()
{
    static Handler handler;
    return handler;
}

} // namespace

void setHandler(Handler handler)
{
    installed() = std::move(handler);
}

bool isInstalled()
{
    return bool(installed());
}

bool run(Action action, const Request& request)
{
    if (!installed())
        return false;
    installed()(action, request);
    return true;
}

} // namespace ListReportHook
