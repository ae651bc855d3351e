// The two pure helpers of the error report: the text of the error box and the application title.
#include "sheets/errors.h"

#include <string>

#include <gtest/gtest.h>

using sheets::applicationTitle;
using sheets::errorBoxText;

namespace {

// A full stop is added unless the message is empty or its last character has a code of 46 or less.
TEST(ErrorText, BoxText)
{
    struct Row {
        const char *name;
        std::string message;
        std::string shown;
    };
    const Row rows[] = {
        {"EndsInLetter", "Floating point overflow", "Floating point overflow."},
        {"ConvertMessage", "'' is not a valid floating point value",
         "'' is not a valid floating point value."},
        {"Empty", "", ""},
        {"EndsInFullStop", "Done.", "Done."},                  // 46 itself: no second stop
        {"EndsInExclamation", "Stop!", "Stop!"},               // 33
        {"EndsInBlank", "Trailing blank ", "Trailing blank "}, // 32
        {"EndsInComma", "a,", "a,"},                           // 44
        {"EndsInMinus", "a-", "a-"},                           // 45
        {"EndsInSlash", "a/", "a/."},                          // 47, the first code that gets one
        {"EndsInDigit", "Code 7", "Code 7."},
        {"EndsInApostrophe", "'0.5'", "'0.5'"}, // 39
        {"EndsInControl", "line\n", "line\n"},
        {"EndsInNonAscii", "\xd0\x9e\xd1\x88\xd0\xb8\xd0\xb1\xd0\xba\xd0\xb0",
         "\xd0\x9e\xd1\x88\xd0\xb8\xd0\xb1\xd0\xba\xd0\xb0."}, // a byte above 127 is above 46
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(errorBoxText(row.message), row.shown);
    }
}

// The executable's name without its folder, cut before its first full stop, every character after
// the first lower-cased.
TEST(ErrorText, ApplicationTitle)
{
    struct Row {
        const char *name;
        std::string path;
        std::string title;
    };
    const Row rows[] = {
        {"UpperCaseWithExtension", "LAB1.EXE", "Lab1"},
        {"WithFolders", "/usr/local/bin/TALVIRO", "Talviro"},
        {"FolderWithFullStop", "/opt/v1.2/Lab1.exe", "Lab1"}, // only the file name is cut
        {"FirstCharacterKept", "talviro", "talviro"},         // the first is never changed
        {"SeveralFullStops", "LAB1.TEST.EXE", "Lab1"},        // cut before the first
        {"MixedCase", "MyLab", "Mylab"},
        {"EdgesOfTheCapitals", "XA@Z[", "Xa@z["}, // A and Z are lowered, @ and [ beside them are not
        {"LeadingFullStop", "/tmp/.hidden", ""},
        {"TrailingSlash", "/usr/bin/", ""},
        {"Empty", "", ""},
        {"NonAsciiKept", "\xd0\xa2\xd0\x90\xd0\x9b",
         "\xd0\xa2\xd0\x90\xd0\x9b"}, // bytes outside ASCII as they are
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(applicationTitle(row.path), row.title);
    }
}

} // namespace

std::string repeated(std::string_view text, int times)
{
    std::string out;
    for (int k = 0; k < times; ++k)
        out += text;
    return out;
}

// A text that is not a number is quoted as it is, up to 80 characters, but a NUL byte, which a cell may hold and a message
// box would not show, is written as \0.
TEST(ErrorText, ConvertMessageShowsTheText)
{
    struct Row {
        const char *name;
        std::string text;
        std::string message;
    };
    const Row rows[] = {
        {"Plain", "1,2x", "'1,2x' is not a valid floating point value"},
        {"NulInside", std::string("1\0" "2", 3), "'1\\02' is not a valid floating point value"},
        {"OnlyNuls", std::string("\0\0", 2), "'\\0\\0' is not a valid floating point value"},
        {"EightyKeptWhole", std::string(80, '7'), "'" + std::string(80, '7') + "' is not a valid floating point value"},
        {"EightyOneCutAfterEighty", std::string(81, '7'),
         "'" + std::string(80, '7') + "…' is not a valid floating point value"},
        {"MegabyteCutAfterEighty", std::string(1 << 20, 'x'),
         "'" + std::string(80, 'x') + "…' is not a valid floating point value"},
        // Two bytes a letter: the cut falls after the 80th letter, byte 160, never inside one.
        {"CyrillicCutBetweenLetters", repeated("ж", 81), "'" + repeated("ж", 80) + "…' is not a valid floating point value"},
        {"NulCountsAsOneCharacter", std::string(79, '1') + std::string("\0" "99", 3),
         "'" + std::string(79, '1') + "\\0…' is not a valid floating point value"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(sheets::EConvertError(row.text).message(), row.message);
    }
}
