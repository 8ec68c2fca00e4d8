#pragma once

#include "engine/QuestionFile.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace pelnora {

// Line 1 of a question file read by the count rule: an integer as the
// integer rule reads it, and 1 or more (the status and the mark divide by
// it, and the bars take it as their maximum).
struct QuestionCount {
    std::optional<std::int32_t> count;
    std::string error;  // the message shown when there is no count
    std::string line;   // line 1 as read
};
QuestionCount ReadQuestionCount(QuestionFile& file);

// One question: its picture name and its four answers in file order, the
// first of them right.
struct QuestionBlock {
    std::string pictureName;
    // The name's bytes as written in a UTF-8 file, tried first as a file
    // name; empty for a Windows-1251 file.
    std::string pictureNameAsWritten;
    std::array<std::string, 4> answers;  // Windows-1251
    // The same answers as the file wrote them, to judge by, and as UTF-8,
    // to be shown.
    std::array<WrittenLine, 4> answersWritten;
    std::array<std::string, 4> answerTexts;
};

// Reads the next question block, or nothing when its picture-name line is
// empty: the end of the quiz.
std::optional<QuestionBlock> ReadQuestionBlock(QuestionFile& file);

}  // namespace pelnora
