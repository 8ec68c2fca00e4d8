#pragma once

#include <initializer_list>
#include <string>

namespace pelnora::checker {

// Every sentence the quiz checker says, in English and in Russian.
enum class Say {
    FileMissing,
    NotARegularFile,
    CannotOpen,
    CountRefused,
    CountAboveQuestions,
    CountBelowQuestions,
    CutShort,
    NeverAsked,
    PictureMissing,
    PictureOutside,
    PictureBroken,
    PictureCutShort,
    SameAnswers,
    EmptyAnswer,
    BareCarriageReturns,
    LineCut,
    ReadAsUtf8,
    AlmostUtf8,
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
    Summary,
};

// Russian when the user's locale is: LC_ALL, else LC_MESSAGES, else LANG,
// the first one set, starting with "ru".
bool RussianLocale();

// The sentence with {1}, {2}, ... replaced by the arguments (UTF-8).
std::string Text(Say what, bool russian, std::initializer_list<std::string> arguments = {});

}  // namespace pelnora::checker
