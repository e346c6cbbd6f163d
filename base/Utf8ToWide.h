#pragma once

#include <string>

// Converts through the host's text converter, on any thread. The converter is fetched once, for the
// first text that is not null or empty; if it was missing then, every result is empty for good.
std::wstring Utf8ToWide(const char* text);
