#include "TextHelpers.h"

#include <gmock/gmock.h>
#include <windows.h>

#include <optional>

#include "IPluginC.h"

using namespace testing;
using namespace std::string_literals;

namespace {

// The GUID as a parser reads it, or nothing if it refuses the text and leaves the GUID alone.
std::optional<GUID> Read(auto parser, const auto& text) {
    GUID guid = IID_ISmartUnknown;
    const bool accepted = parser(text, guid);
    return accepted || guid != IID_ISmartUnknown ? std::optional(guid) : std::nullopt;
}

}  // namespace

TEST(TextHelpers, CodePageConversionsKeepToTheLengthAndEndAtANul) {
    ASSERT_EQ(GetACP(), 1252U);
    EXPECT_EQ(AnsiToWide("\x80\xE4x", 2), L"€ä");
    EXPECT_EQ(AnsiToWide("a\0b", 3), L"a");
    EXPECT_EQ(WideToAnsi(L"€报ax", 3), "\x80?a");
    EXPECT_EQ(WideToUtf8(L"€€€x", 3), "€€€");
    EXPECT_EQ(WideToUtf8(L"😀", 2), "\xF0\x9F\x98\x80");
    EXPECT_EQ(AnsiToUtf8("\x80\xE4"), "€ä");
}

TEST(TextHelpers, ALengthThatIsZeroNegativeOrTooLargeGivesNothing) {
    for (const int32_t length : {0, -1, INT32_MIN, INT32_MAX}) {
        EXPECT_EQ(AnsiToWide("text", length), L"");
        EXPECT_EQ(WideToAnsi(L"text", length), "");
    }
    EXPECT_EQ(WideToUtf8(L"text", INT32_MAX / 3 + 1), "");
    for (const int32_t count : {-1, -2, INT32_MIN}) {
        EXPECT_EQ(BytesToHex(nullptr, count, nullptr, INT32_MAX), 0);
        EXPECT_EQ(HexToBytes(nullptr, count, nullptr, INT32_MAX), 0);
    }
    EXPECT_EQ(BytesToHex(nullptr, 1 << 30, nullptr, INT32_MAX), 0);
}

TEST(TextHelpers, GuidsAreWrittenPaddedInLowerCaseAndReadBack) {
    const std::pair<GUID, std::string> cases[] = {
        {IID_IPluginC, "{a9f4148c-d5a0-4e7e-b632-184640323089}"},
        {{1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 255}}, "{00000001-0002-0003-0405-060708090aff}"},
    };
    for (const auto& [guid, text] : cases) {
        const std::wstring wide(text.begin(), text.end());
        EXPECT_EQ(GuidToString(guid), text);
        EXPECT_EQ(GuidToWString(guid), wide);
        EXPECT_EQ(Read(StringToGuid, text), guid);
        EXPECT_EQ(Read(WStringToGuid, wide), guid);
    }
}

TEST(TextHelpers, StringToGuidIsStrict) {
    EXPECT_EQ(Read(StringToGuid, "{A9F4148C-D5A0-4E7E-B632-184640323089}\0more"s), IID_IPluginC);
    for (const char* text : {
             "",
             "{A9F4148C-D5A0-4E7E-B632-184640323089",
             "{A9F4148C-D5A0-4E7E-B632-184640323089}}",
             "(A9F4148C-D5A0-4E7E-B632-184640323089}",
             "{A9F4148-CD5A0-4E7E-B632-184640323089}",
             "{A9F4148C-D5A0-4E7E-B632-18464032308g}",
             "{A9F4148C-+5A0-4E7E-B632-184640323089}",
         }) {
        EXPECT_EQ(Read(StringToGuid, text), std::nullopt) << text;
    }
}

TEST(TextHelpers, WStringToGuidIsLoose) {
    for (const wchar_t* text : {
             L"A9F4148C-D5A0-4E7E-B632-184640323089",
             L"}{A9F4148C--D5A0-4E7E-B632-184640323089}}",
             L"-A9F4148C-D5A0-4E7E-B632-184640323089-",
             L" 0xA9F4148Cz-7D5A0-+4E7E-B632-184640323089",
         }) {
        EXPECT_EQ(Read(WStringToGuid, text), IID_IPluginC) << text;
    }
    for (const wchar_t* text : {
             L"",
             L"A9F4148C-D5A0-4E7E-B63-2184640323089",
             L"A9F4148C-D5A0-4E7E-B63-184640323089",
             L"\uFF11-D5A0-4E7E-B632-184640323089",
             L"1A9F4148C-D5A0-4E7E-B632-184640323089",
             L"A9F4148C-8000D5A0-4E7E-B632-184640323089",
             L"A9F4148C-D5A0-4E7E-B632-1846403230z9",
             L" {A9F4148C-D5A0-4E7E-B632-184640323089}",
             L"{A9F4148C-D5A0-4E7E-B632-184640323089}-",
             L"A9F4148C-D5A0-B632-184640323089",
             L"A9F4148C-D5A0-4E7E-B632-184640323089-1",
         }) {
        EXPECT_EQ(Read(WStringToGuid, text), std::nullopt) << text;
    }
}

TEST(TextHelpers, BytesToHexWritesAllWithANulOrNothing) {
    const uint8_t bytes[] = {0x00, 0xAB, 0x7F};
    const struct {
        int32_t count, capacity, result;
        std::string out;
    } cases[] = {
        {3, 7, 6, "00AB7F\0."s},
        {3, 6, 0, "........"},
        {0, 1, 0, "\0......."s},
        {0, 0, 0, "........"},
    };
    for (const auto& [count, capacity, result, expected] : cases) {
        std::string out = "........";
        EXPECT_EQ(BytesToHex(bytes, count, out.data(), capacity), result);
        EXPECT_EQ(out, expected);
    }
}

TEST(TextHelpers, HexToBytesReadsPairsAndValidatesNothing) {
    const struct {
        std::string hex;
        int32_t capacity, result;
        std::vector<uint8_t> out;
    } cases[] = {
        {"0aB7f", 2, 2, {0x0A, 0xB7, 0xEE}},
        {"0aB7f", 1, 0, {0xEE, 0xEE, 0xEE}},
        {"f", 3, 0, {0xEE, 0xEE, 0xEE}},
        {"GG0 0\xE4", 3, 3, {0x10, 0xF0, 0xAD}},
    };
    for (const auto& [hex, capacity, result, expected] : cases) {
        std::vector<uint8_t> out(3, 0xEE);
        EXPECT_EQ(HexToBytes(hex.data(), static_cast<int32_t>(hex.size()), out.data(), capacity),
                  result);
        EXPECT_EQ(out, expected) << hex;
    }
}
