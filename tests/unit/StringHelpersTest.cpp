#include "StringHelpers.h"

#include <gmock/gmock.h>

using namespace testing;
using namespace std::string_literals;

namespace {

using Pieces = std::vector<std::string>;

std::wstring Wide(const std::string& ascii) { return {ascii.begin(), ascii.end()}; }

// Checks both twins of an operation that changes its first argument and returns it.
void ExpectTwins(auto operation, const std::string& expected, std::string text, auto... arguments) {
    SCOPED_TRACE(text);
    std::wstring wide = Wide(text);
    EXPECT_EQ(&operation(text, std::string(arguments)...), &text);
    EXPECT_EQ(text, expected);
    EXPECT_EQ(&operation(wide, Wide(arguments)...), &wide);
    EXPECT_EQ(wide, Wide(expected));
}

}  // namespace

TEST(StringHelpers, CaseMappingChangesOnlyAsciiLetters) {
    EXPECT_EQ(ToLower("@AZ[`az{\xC4\0A"s), "@az[`az{\xC4\0a"s);
    EXPECT_EQ(ToUpper("@AZ[`az{\xE4"s), "@AZ[`AZ{\xE4");
    EXPECT_EQ(ToLower(L"AZ\xC4\x141\xFF41"s), L"az\xC4\x141\xFF41");
    EXPECT_EQ(ToUpper(L"az\xE4\x161\xFF61"s), L"AZ\xE4\x161\xFF61");
    EXPECT_EQ(CharToLower('A' - 256), 'A' - 256);
    EXPECT_EQ(CharToUpper('a' - 256), 'a' - 256);
}

TEST(StringHelpers, TheSplitsDifferInTheirDelimiterAndAtTheEnd) {
    const struct {
        std::string text, delimiter;
        Pieces narrow, wide;
    } cases[] = {
        {",a,,b", ",", {"a", "b"}, {"a", "b"}},
        {"a,", ",", {"a", ""}, {"a"}},
        {",,", ",", {""}, {}},
        {"", ",", {""}, {""}},
        {"ab", ",", {"ab"}, {"ab"}},
        {"a,b", "", {"a,b"}, {"a,b"}},
        {"a---b", "--", {"a", "b"}, {"a", "-b"}},
        {"a;b,;c,", ",;", {"a", "b", "c", ""}, {"a;b", "c,"}},
    };
    for (const auto& [text, delimiter, narrow, wide] : cases) {
        SCOPED_TRACE(text);
        Pieces pieces;
        SplitString(text, delimiter, pieces);
        EXPECT_EQ(pieces, narrow);

        std::vector<std::wstring> wide_pieces, expected;
        SplitWString(Wide(text), Wide(delimiter), wide_pieces);
        for (const std::string& piece : wide) expected.push_back(Wide(piece));
        EXPECT_EQ(wide_pieces, expected);
    }
}

TEST(StringHelpers, ASplitAppendsEvenToTheListThatHoldsItsText) {
    Pieces pieces = {"a,b,c"};
    SplitString(pieces[0], ",", pieces);
    EXPECT_THAT(pieces, ElementsAre("a,b,c", "a", "b", "c"));
}

TEST(StringHelpers, FormattingHasTheWindowsMeaningsAndNoLengthLimit) {
    EXPECT_EQ(FormatString("%s %S %hs %ls %c%C %03d", "ab", L"cd", "ef", L"gh", 'i', L'j', 7),
              "ab cd ef gh ij 007");
    EXPECT_EQ(FormatWString(L"%s %S %hs %ls %c%C %03d", L"a€", "cd", "ef", L"gh", L'€', 'j', 7),
              L"a€ cd ef gh €j 007");

    const std::string text(100'000, 'x');
    EXPECT_TRUE(FormatString("%s!", text.c_str()) == text + "!");
    EXPECT_TRUE(FormatWString(L"%S!", text.c_str()) == Wide(text + "!"));
}

TEST(StringHelpers, FormattingEndsAtANulAndIsEmptyOnFailure) {
    EXPECT_EQ(FormatString(""), "");
    EXPECT_EQ(FormatString("a%cb", 0), "a");
    EXPECT_EQ(FormatWString(L"a%cb", 0), L"a");
    EXPECT_EQ(FormatString("a%lsb", L"€"), "");  // the "C" locale cannot convert it
}

TEST(StringHelpers, ReplaceAllGoesLeftToRightAndNeverSearchesWhatItInserted) {
    const struct {
        const char *text, *pattern, *replacement, *expected;
    } cases[] = {
        {"aaa", "a", "aa", "aaaaaa"}, {"aaaaa", "aa", "b", "bba"}, {"xaabby", "ab", "", "xaby"},
        {"abc", "", "x", "abc"},      {"abc", "d", "x", "abc"},    {"abc", "b", "b", "abc"},
        {"", "a", "x", ""},
    };
    for (const auto& [text, pattern, replacement, expected] : cases) {
        ExpectTwins(
            [](auto&&... all) -> auto& { return ReplaceAll(all...); }, expected, text, pattern,
            replacement);
    }
}

TEST(StringHelpers, TrimTakesASetAndTrimTokenWholeTokensFromTheStartFirst) {
    const struct {
        const char *text, *argument, *without_set, *without_token;
    } cases[] = {
        {"{}{a{}b}{}", "{}", "a{}b", "{a{}b}"},
        {"ababab", "ab", "", ""},
        {"ababa", "aba", "", "ba"},
        {"a", "ab", "", "a"},
        {" a ", "", " a ", " a "},
        {"", "a", "", ""},
    };
    for (const auto& [text, argument, without_set, without_token] : cases) {
        ExpectTwins(
            [](auto&&... all) -> auto& { return Trim(all...); }, without_set, text, argument);
        ExpectTwins(
            [](auto&&... all) -> auto& { return TrimToken(all...); }, without_token, text,
            argument);
    }
    std::wstring wide = L"\x141\x41\x141";
    EXPECT_EQ(Trim(wide, L"\x141"), L"\x41");
}

TEST(StringHelpers, AnArgumentMayBeTheStringThatIsChanged) {
    std::string text = "aba";
    EXPECT_EQ(ReplaceAll(text, "a", text), "abababa");
    EXPECT_EQ(ReplaceAll(text, text, "xy"), "xy");
    EXPECT_EQ(TrimToken(text, text), "");
    text = "xy";
    EXPECT_EQ(Trim(text, text), "");
}
