#pragma once

#include "engine/QuestionFile.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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
    int line = 0;  // the number of its picture-name line in the file
};

// Reads the next question block, or nothing when its picture-name line is
// empty: the end of the quiz.
std::optional<QuestionBlock> ReadQuestionBlock(QuestionFile& file);

// The blocks a file still holds after the empty picture-name line that ended
// its quiz, which the game never reaches: empty lines are skipped and each
// block starts at the next line with text. Reads to the end of the file.
std::vector<QuestionBlock> ReadBlocksNeverAsked(QuestionFile& file);

// Which question (0 for the first) and which of its lines (0 the picture
// name, 1 the right answer, 2 to 4 the wrong ones) a line of a question file
// belongs to; nothing for line 1, the count. In a file with an empty
// picture-name line before question `emptyLineAt`, the blocks after it are
// counted on from there, and the empty line itself belongs to none.
struct QuestionLine {
    int question = 0;
    int field = 0;
    bool operator==(const QuestionLine&) const = default;
};
std::optional<QuestionLine> QuestionLineAt(int line, std::optional<int> emptyLineAt = std::nullopt);

}  // namespace pelnora
