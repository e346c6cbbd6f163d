#include "TextHelpers.h"

#include <windows.h>

#include <algorithm>
#include <charconv>
#include <cwctype>
#include <exception>
#include <string_view>
#include <vector>

#include "StringHelpers.h"

namespace {

constexpr int kMostBytesPerWideUnit = 3;
constexpr int kHexBase = 16;
constexpr int kHexValueOfA = 10;

// `convert` fills a zeroed buffer that holds any result and a NUL behind it.
template <class String, class Convert>
String ConvertText(int32_t length, int64_t most_units_per_unit, Convert convert) {
    const int64_t capacity = length * most_units_per_unit + 1;
    if (length < 0 || capacity > INT32_MAX) return {};

    std::vector<typename String::value_type> buffer(static_cast<size_t>(capacity));
    convert(buffer.data(), static_cast<int>(capacity));
    return buffer.data();
}

std::string WideToCodePage(UINT code_page, const wchar_t* text, int32_t length) {
    return ConvertText<std::string>(length, kMostBytesPerWideUnit, [&](char* out, int capacity) {
        WideCharToMultiByte(code_page, 0, text, length, out, capacity, nullptr, nullptr);
    });
}

// A size beyond 32 bits becomes a length that the conversions refuse.
int32_t ToLength(size_t size) { return static_cast<int32_t>(std::min<size_t>(size, INT32_MAX)); }

template <class Char, class Format>
auto FormatGuid(Format format, const Char* pattern, const GUID& guid) {
    const auto& [b0, b1, b2, b3, b4, b5, b6, b7] = guid.Data4;  // NOLINT(*-magic-numbers)
    return format(pattern, guid.Data1, guid.Data2, guid.Data3, b0, b1, b2, b3, b4, b5, b6, b7);
}

bool HasGuidForm(std::string_view text) {
    constexpr std::string_view kForm = "{########-####-####-####-############}";
    constexpr std::string_view kDigits = "0123456789ABCDEFabcdef";
    return std::equal(text.begin(), text.end(), kForm.begin(), kForm.end(), [&](char c, char form) {
        return form == '#' ? kDigits.find(c) != std::string_view::npos : c == form;
    });
}

// Throws if a number has no digit or is out of range.
GUID ReadLooseGuid(const std::vector<std::wstring>& groups) {
    const auto read = [](const std::wstring& number) {
        return std::stoi(number, nullptr, kHexBase);
    };
    GUID guid{};
    guid.Data1 = std::stoul(groups[0], nullptr, kHexBase);
    guid.Data2 = static_cast<uint16_t>(read(groups[1]));
    guid.Data3 = static_cast<uint16_t>(read(groups[2]));
    const std::wstring pairs = groups[3] + groups[4];
    for (size_t i = 0; i < sizeof guid.Data4; ++i) {
        guid.Data4[i] = static_cast<uint8_t>(read(pairs.substr(2 * i, 2)));
    }
    return guid;
}

uint8_t HexValue(char character) {
    const auto code = static_cast<uint8_t>(CharToUpper(character));
    return static_cast<uint8_t>(code <= '9' ? code - '0' : code - 'A' + kHexValueOfA);
}

}  // namespace

std::wstring AnsiToWide(const char* text, int32_t length) {
    return ConvertText<std::wstring>(length, 1, [&](wchar_t* out, int capacity) {
        MultiByteToWideChar(CP_ACP, 0, text, length, out, capacity);
    });
}

std::string AnsiToUtf8(const std::string& text) {
    const std::wstring wide = AnsiToWide(text.data(), ToLength(text.size()));
    return WideToUtf8(wide.data(), ToLength(wide.size()));
}

std::string WideToAnsi(const wchar_t* text, int32_t length) {
    return WideToCodePage(CP_ACP, text, length);
}

std::string WideToUtf8(const wchar_t* text, int32_t length) {
    return WideToCodePage(CP_UTF8, text, length);
}

#define GUID_FORMAT "{%08x-%04x-%04x-%02x%02x-%02x%02x%02x%02x%02x%02x}"

std::string GuidToString(const GUID& guid) { return FormatGuid(FormatString, GUID_FORMAT, guid); }

std::wstring GuidToWString(const GUID& guid) {
    return FormatGuid(FormatWString, L"" GUID_FORMAT, guid);
}

bool StringToGuid(const std::string& text, GUID& guid) {
    if (!HasGuidForm(std::string_view(text).substr(0, text.find('\0')))) return false;

    const char* next = text.data();
    const auto read = [&next](auto& field) {
        if (*next == '{' || *next == '-') ++next;
        const char* const end = next + 2 * sizeof field;
        next = std::from_chars(next, end, field, kHexBase).ptr;
    };
    read(guid.Data1);
    read(guid.Data2);
    read(guid.Data3);
    for (uint8_t& field : guid.Data4) read(field);
    return true;
}

bool WStringToGuid(const std::wstring& text, GUID& guid) {
    constexpr size_t kGroups = 5;
    constexpr size_t kFourthGroupLength = 4;
    constexpr size_t kFifthGroupLength = 12;

    // The C runtime would take the digits of other scripts for numbers.
    std::wstring bare = text;
    std::replace_if(
        bare.begin(), bare.end(), [](wchar_t unit) { return !iswascii(unit); }, L'?');

    std::vector<std::wstring> groups;
    SplitWString(Trim(bare, L"{}"), L"-", groups);
    if (groups.size() != kGroups || groups[3].size() != kFourthGroupLength ||
        groups[4].size() != kFifthGroupLength) {
        return false;
    }
    try {
        guid = ReadLooseGuid(groups);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

int32_t BytesToHex(const uint8_t* data, int32_t count, char* out, int32_t capacity) {
    if (count < 0 || capacity < 2 * int64_t{count} + 1) return 0;

    constexpr std::string_view kDigits = "0123456789ABCDEF";
    for (int32_t i = 0; i < count; ++i) {
        *out++ = kDigits[data[i] / kHexBase];
        *out++ = kDigits[data[i] % kHexBase];
    }
    *out = '\0';
    return 2 * count;
}

int32_t HexToBytes(const char* hex, int32_t count, uint8_t* out, int32_t capacity) {
    const int32_t bytes = count / 2;
    if (count < 0 || capacity < bytes) return 0;

    for (int32_t i = 0; i < bytes; ++i, hex += 2) {
        out[i] = static_cast<uint8_t>(HexValue(hex[0]) << 4 | HexValue(hex[1]));
    }
    return bytes;
}
