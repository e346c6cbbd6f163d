#pragma once

#include <guiddef.h>

#include <cstdint>
#include <string>

// Conversions of text, GUIDs and bytes. They keep no state. A negative length or count, or one too
// large for a 32-bit capacity, gives the empty string or 0 and touches no buffer.

// Between the system's ANSI code page, UTF-16 and UTF-8. `length` counts the source's units. The
// result ends at the first NUL, and is empty if the conversion fails.
std::wstring AnsiToWide(const char* text, int32_t length);
std::string AnsiToUtf8(const std::string& text);
std::string WideToAnsi(const wchar_t* text, int32_t length);
std::string WideToUtf8(const wchar_t* text, int32_t length);

// "{0454fbf8-88b2-40c2-af7c-0a532b3eddc8}"
std::string GuidToString(const GUID& guid);
std::wstring GuidToWString(const GUID& guid);

// Strict: up to its first NUL the text has exactly the form above, with digits of either case.
// `guid` is written only on success.
bool StringToGuid(const std::string& text, GUID& guid);

// Loose, and callers may rely on that: braces at the ends and extra dashes are ignored, only the
// last two of the five groups have a fixed length, and numbers are read as std::stoi reads them and
// cut to their fields. `guid` is written only on success.
bool WStringToGuid(const std::wstring& text, GUID& guid);

// Writes two upper-case digits for each byte, then a NUL, and returns the number of digits. Returns
// 0 and writes nothing if `capacity` is too small.
int32_t BytesToHex(const uint8_t* data, int32_t count, char* out, int32_t capacity);

// Writes one byte for each pair of characters and returns the number of bytes. Returns 0 and writes
// nothing if `capacity` is too small. It validates nothing, and callers may rely on that: any
// character gives some value, and an odd last one is ignored.
int32_t HexToBytes(const char* hex, int32_t count, uint8_t* out, int32_t capacity);
