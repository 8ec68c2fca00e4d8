/*
 * Checks FindPicture, which picks from a list of file names the JPEG that a picture name from a
 * question file refers to, using the folding function it is given. An exact byte match wins over a
 * folded one, and among folded matches the first in byte order wins. A name may also match the
 * file as UTF-8, by the text as written, or through a folder written with either separator. Names
 * that lead out of the folder or start with a separator find nothing.
 */
#include "engine/PictureNames.h"

#include <gtest/gtest.h>

#include <cctype>

namespace pelnora {
namespace {

// Enough folding to see the rule at work: ASCII letters only.
std::string AsciiFold(const std::string& utf8)
{
    // Unless a locale is set, std::tolower changes only ASCII letters, so the non-ASCII bytes of
    // the Windows-1251 and UTF-8 rows pass through unchanged.
    std::string folded = utf8;
    for (char& c : folded)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return folded;
}

struct FindCase {
    const char* what;
    std::vector<std::string> files;
    std::string pictureName;  // Windows-1251, as the engine reads it
    std::string asWritten;    // for a UTF-8 file
    std::optional<std::string> found;
};

TEST(PictureNames, FindsTheFileAWindowsProgramOpens)
{
    const std::string sovaCp1251 = "\xF1\xEE\xE2\xE0";       // "сова"
    const std::string sovaUtf8 = "\xD1\x81\xD0\xBE\xD0\xB2\xD0\xB0";
    // "Owl.jpg" wins over "owl.JPG" because 'O' sorts below 'o' as a byte. In the emoji row the
    // UTF-8 name as written is what finds the file, not the "?" in the picture name. A folder part
    // is folded like the file name, so "Birds" finds "birds".
    const FindCase cases[] = {
        {"the name itself", {"owl.jpg", "fox.jpg"}, "owl", "", "owl.jpg"},
        {"in another case", {"OWL.JPG"}, "owl", "", "OWL.JPG"},
        {"the first in byte order of two that fold alike", {"owl.JPG", "Owl.jpg"}, "OWL", "", "Owl.jpg"},
        {"exact before folded", {"Owl.jpg", "owl.jpg"}, "owl", "", "owl.jpg"},
        {"a Windows-1251 name saved as UTF-8", {sovaUtf8 + ".jpg"}, sovaCp1251, "", sovaUtf8 + ".jpg"},
        {"Windows-1251 bytes as they stand", {sovaCp1251 + ".jpg"}, sovaCp1251, "", sovaCp1251 + ".jpg"},
        {"a UTF-8 file's name as written", {"\xF0\x9F\xA6\x89.jpg", "?.jpg"}, "?", "\xF0\x9F\xA6\x89",
         "\xF0\x9F\xA6\x89.jpg"},
        {"a folder of ris, Windows style", {"birds/owl.jpg"}, "Birds\\owl", "", "birds/owl.jpg"},
        {"a folder of ris, with a slash", {"birds/owl.jpg"}, "birds/owl", "", "birds/owl.jpg"},
        {"no such file", {"fox.jpg"}, "owl", "", std::nullopt},
        {"not a JPEG name", {"owl.png"}, "owl", "", std::nullopt},
        {"outside the picture folder", {"owl.jpg"}, "../owl", "", std::nullopt},
        {"a leading separator", {"owl.jpg"}, "\\owl", "", std::nullopt},
        {"a folder name is no picture", {"owl.jpg/x.jpg"}, "owl", "", std::nullopt},
    };
    for (const FindCase& c : cases)
        EXPECT_EQ(FindPicture(c.files, c.pictureName, c.asWritten, AsciiFold), c.found) << c.what;
}

}  // namespace
}  // namespace pelnora
