#pragma once

#include <initializer_list>
#include <string>

namespace pelnora::checker {

// Every sentence the quiz checker says, in English and in Russian.
enum class Say {
    NoPictureFolder,
    PictureFolderUnreadable,
    FileMissing,
    OtherLanguageMissing,
    NotARegularFile,
    LinkedOutside,
    CannotOpen,
    CountRefused,
    CountHasBlanks,
    CountAboveQuestions,
    CountBelowQuestions,
    CutShort,
    NeverAsked,
    PictureMissing,
    PictureNameHasBlanks,
    PictureOutside,
    PictureNameHasControls,
    PictureLinkedOutside,
    PictureNotAFile,
    PictureNotJpeg,
    PictureUnreadable,
    PictureTooLarge,
    PictureBroken,
    PictureCutShort,
    PictureCorrupt,
    SameAnswers,
    EmptyAnswer,
    BareCarriageReturns,
    LineCut,
    ReadAsUtf8,
    ReadAsUtf16,
    AlmostUtf8,
    MarkOverOtherText,
    BrokenUtf8,
    Unmappable,
    EnglishHighBytes,
    OnlyBlanksDiffer,
    TextAfterCtrlZ,
    AnswerTooWide,
    CountsDiffer,
    PicturesDiffer,
    NotSquare,
    SmallerThanArea,
    Unused,
    MoreLikeThis,
    Summary,
};

// Russian when the user's locale is: LC_ALL, else LC_MESSAGES, else LANG,
// the first one set, starting with "ru".
bool RussianLocale();

// The sentence with {1}, {2}, ... replaced by the arguments (UTF-8), {1|a|b}
// by the noun that goes with the count {1}, and {begin} and the like by the
// child's own texts.
std::string Text(Say what, bool russian, std::initializer_list<std::string> arguments = {});

}  // namespace pelnora::checker
