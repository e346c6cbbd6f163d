#include "StringHelpers.h"

#include <cstdarg>
#include <cstdio>
#include <cwchar>
#include <iterator>
#include <utility>

namespace {

constexpr int kCaseDistance = 'a' - 'A';
constexpr size_t kNotFound = std::string::npos;

template <class String>
String MapCase(String text, int (*map)(int)) {
    for (auto& character : text)
        character = static_cast<typename String::value_type>(map(character));
    return text;
}

// `find` gives the position of the next delimiter from a position on.
template <class String, class Find>
void Split(const String& text, Find find, size_t delimiter_length, bool keep_empty_end,
           std::vector<String>& pieces) {
    std::vector<String> found;  // apart from `pieces`, whose growth could move `text`
    size_t start = 0;
    for (size_t hit = find(start); hit != kNotFound; hit = find(start)) {
        if (hit > start) found.push_back(text.substr(start, hit - start));
        start = hit + delimiter_length;
    }
    if (start < text.size() || keep_empty_end) found.push_back(text.substr(start));
    std::move(found.begin(), found.end(), std::back_inserter(pieces));
}

// Takes the C runtime's own functions: the standard names have the POSIX meanings in this
// toolchain.
template <class Char>
std::basic_string<Char> Format(int (*measure)(const Char*, va_list),
                               int (*print)(Char*, size_t, const Char*, va_list),
                               const Char* format, va_list values) {
    va_list values_to_measure;
    va_copy(values_to_measure, values);
    const int length = measure(format, values_to_measure);
    va_end(values_to_measure);
    if (length < 0) return {};

    std::basic_string<Char> text(static_cast<size_t>(length), Char{});
    print(text.data(), text.size() + 1, format, values);
    text.resize(std::char_traits<Char>::length(text.c_str()));
    return text;
}

template <class String>
String& Replace(String& text, const String& pattern, const String& replacement) {
    if (pattern.empty() || pattern == replacement) return text;

    String result;
    result.reserve(text.size());
    size_t start = 0;
    for (size_t hit = text.find(pattern); hit != kNotFound; hit = text.find(pattern, start)) {
        result.append(text, start, hit - start).append(replacement);
        start = hit + pattern.size();
    }
    text = std::move(result.append(text, start));
    return text;
}

template <class String>
String& KeepRange(String& text, size_t begin, size_t end) {
    return text.erase(end).erase(0, begin);
}

template <class String>
String& TrimSet(String& text, const String& set) {
    const size_t first = text.find_first_not_of(set);
    if (first == kNotFound) return text.erase();
    return KeepRange(text, first, text.find_last_not_of(set) + 1);
}

template <class String>
String& TrimRepetitions(String& text, const String& token) {
    const size_t length = token.size();
    if (length == 0) return text;

    size_t begin = 0;
    size_t end = text.size();
    while (end - begin >= length && text.compare(begin, length, token) == 0) begin += length;
    while (end - begin >= length && text.compare(end - length, length, token) == 0) end -= length;
    return KeepRange(text, begin, end);
}

}  // namespace

int CharToLower(int code) { return code >= 'A' && code <= 'Z' ? code + kCaseDistance : code; }
int CharToUpper(int code) { return code >= 'a' && code <= 'z' ? code - kCaseDistance : code; }

std::string ToLower(const std::string& text) { return MapCase(text, CharToLower); }
std::wstring ToLower(const std::wstring& text) { return MapCase(text, CharToLower); }
std::string ToUpper(const std::string& text) { return MapCase(text, CharToUpper); }
std::wstring ToUpper(const std::wstring& text) { return MapCase(text, CharToUpper); }

void SplitString(const std::string& text, const std::string& delimiters,
                 std::vector<std::string>& pieces) {
    const auto find = [&](size_t from) { return text.find_first_of(delimiters, from); };
    Split(text, find, 1, /*keep_empty_end=*/true, pieces);
}

void SplitWString(const std::wstring& text, const std::wstring& delimiter,
                  std::vector<std::wstring>& pieces) {
    const auto find = [&](size_t from) {
        return delimiter.empty() ? kNotFound : text.find(delimiter, from);
    };
    Split(text, find, delimiter.size(), /*keep_empty_end=*/text.empty(), pieces);
}

std::string FormatString(const char* format, ...) {
    va_list values;
    va_start(values, format);
    std::string text = Format(_vscprintf, _vsnprintf, format, values);
    va_end(values);
    return text;
}

std::wstring FormatWString(const wchar_t* format, ...) {
    va_list values;
    va_start(values, format);
    std::wstring text = Format(_vscwprintf, _vsnwprintf, format, values);
    va_end(values);
    return text;
}

std::string& ReplaceAll(std::string& text, const std::string& pattern,
                        const std::string& replacement) {
    return Replace(text, pattern, replacement);
}

std::wstring& ReplaceAll(std::wstring& text, const std::wstring& pattern,
                         const std::wstring& replacement) {
    return Replace(text, pattern, replacement);
}

std::string& Trim(std::string& text, const std::string& set) { return TrimSet(text, set); }
std::wstring& Trim(std::wstring& text, const std::wstring& set) { return TrimSet(text, set); }

std::string& TrimToken(std::string& text, const std::string& token) {
    return TrimRepetitions(text, token);
}

std::wstring& TrimToken(std::wstring& text, const std::wstring& token) {
    return TrimRepetitions(text, token);
}
