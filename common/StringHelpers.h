#pragma once

#include <string>
#include <vector>

// Operations on narrow and wide strings. They compare unit by unit, know no locale and keep no
// state. An argument may be the very string that is changed, or one of the list that is added to.

// Case mapping of the ASCII letters; every other code stays as it is.
int CharToLower(int code);
int CharToUpper(int code);
std::string ToLower(const std::string& text);
std::wstring ToLower(const std::wstring& text);
std::string ToUpper(const std::string& text);
std::wstring ToUpper(const std::wstring& text);

// The splits append to `pieces` and skip the empty piece in front of a delimiter. A text without a
// delimiter, even the empty text, is one piece. They differ at the end of the text, and callers may
// rely on that.

// Splits at each character of `delimiters`. A trailing delimiter gives a last, empty piece.
void SplitString(const std::string& text, const std::string& delimiters,
                 std::vector<std::string>& pieces);

// Splits at the whole of `delimiter`. A trailing delimiter gives no further piece.
void SplitWString(const std::wstring& text, const std::wstring& delimiter,
                  std::vector<std::wstring>& pieces);

// printf with the Windows meanings: %s and %c have the format's own width, %S and %C the other, h
// makes them narrow and l wide. The result has any length and ends at the first NUL; it is empty if
// the formatting fails.
std::string FormatString(const char* format, ...);
std::wstring FormatWString(const wchar_t* format, ...);

// The rest change `text` in place and return it. An empty pattern, set or token changes nothing.

// Replaces from left to right; what was inserted is not searched again.
std::string& ReplaceAll(std::string& text, const std::string& pattern,
                        const std::string& replacement);
std::wstring& ReplaceAll(std::wstring& text, const std::wstring& pattern,
                         const std::wstring& replacement);

// Removes the characters of `set` from both ends.
std::string& Trim(std::string& text, const std::string& set);
std::wstring& Trim(std::wstring& text, const std::wstring& set);

// Removes whole repetitions of `token` from the start, and then from the end.
std::string& TrimToken(std::string& text, const std::string& token);
std::wstring& TrimToken(std::wstring& text, const std::wstring& token);
