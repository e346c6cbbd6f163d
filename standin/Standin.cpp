#include "Standin.h"

#include <cstdarg>
#include <cwchar>
#include <iterator>

#include "Observer.h"

static Observer g_observer;

void SetObserver(Observer observer) { g_observer = observer; }

bool Report(const wchar_t* format, ...) {
    if (!g_observer) return true;

    wchar_t call[2048]{};
    va_list values;
    va_start(values, format);
    _vsnwprintf(call, std::size(call) - 1, format, values);
    va_end(values);
    return g_observer(call);
}
