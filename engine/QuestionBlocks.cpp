/*
 * Reads a question file as the game reads it: a count line, then blocks of five lines (a picture
 * name and four answers) until a block starts with an empty line. Also maps a file line number
 * back to its question and field.
 */
#include "engine/QuestionBlocks.h"

#include "engine/IntegerText.h"
#include "engine/Quoting.h"
#include "engine/RuntimeErrors.h"

namespace pelnora {

QuestionCount ReadQuestionCount(QuestionFile& file)
{
    const std::string line = file.ReadLine();
    try {
        // StrToInt throws ConvertError for text that is not an integer, and its message becomes
        // the error.
        const std::int32_t count = StrToInt(line);
        if (count <= 0)
            return {std::nullopt, "'" + QuotedCp1251(line) + "' is not a valid number of questions", line};
        return {count, {}, line};
    } catch (const ConvertError& error) {
        return {std::nullopt, error.what(), line};
    }
}

std::optional<QuestionBlock> ReadQuestionBlock(QuestionFile& file)
{
    QuestionBlock block;
    block.pictureName = file.ReadLine();
    if (block.pictureName.empty())
        return std::nullopt;
    // The number is taken after the picture name is read, so it is that line's number.
    block.line = file.LineNumber();
    if (file.Encoding().encoding == TextEncoding::Utf8)
        block.pictureNameAsWritten = file.LineAsWritten();
    for (std::size_t i = 0; i < block.answers.size(); ++i) {
        block.answers[i] = file.ReadLine();
        // LineText must come before TakeWritten, which moves lineAsWritten_ out and leaves
        // LineText empty.
        block.answerTexts[i] = file.LineText();
        block.answersWritten[i] = file.TakeWritten();
    }
    return block;
}

std::vector<QuestionBlock> ReadBlocksNeverAsked(QuestionFile& file)
{
    std::vector<QuestionBlock> blocks;
    // An empty line yields no block but still uses up one line, so the loop always advances until
    // PastTheEnd.
    while (!file.PastTheEnd()) {
        if (auto block = ReadQuestionBlock(file))
            blocks.push_back(std::move(*block));
    }
    return blocks;
}

std::optional<QuestionLine> QuestionLineAt(int line, std::optional<int> emptyLineAt)
{
    if (emptyLineAt) {
        const int empty = 2 + 5 * *emptyLineAt;
        if (line == empty)
            return std::nullopt;
        if (line > empty)
            --line;
    }
    if (line < 2)
        return std::nullopt;
    return QuestionLine{(line - 2) / 5, (line - 2) % 5};
}

}  // namespace pelnora
