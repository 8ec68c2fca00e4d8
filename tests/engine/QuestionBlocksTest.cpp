#include "engine/QuestionBlocks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pelnora {
namespace {

struct AfterTheEnd {
    std::vector<std::string> asked;
    std::vector<std::string> neverAsked;
    std::vector<int> neverAskedLines;
};

AfterTheEnd Read(const std::string& bytes)
{
    QuestionFile file;
    file.AttachBytes(bytes);
    ReadQuestionCount(file);
    AfterTheEnd read;
    while (const auto block = ReadQuestionBlock(file))
        read.asked.push_back(block->pictureName + ":" + block->answers[0] + "/" + block->answers[3]);
    for (const QuestionBlock& block : ReadBlocksNeverAsked(file)) {
        read.neverAsked.push_back(block.pictureName + ":" + block.answers[0] + "/" + block.answers[3]);
        read.neverAskedLines.push_back(block.line);
    }
    return read;
}

TEST(QuestionBlocks, WhatFollowsAnEmptyPictureLineIsReadAsBlocksNeverAsked)
{
    // A stray empty line between two blocks, two more at the end.
    const AfterTheEnd stray = Read("3\nowl\nOwl\nA\nB\nC\n\nfox\nFox\nA\nB\nD\nhen\nHen\nA\nB\nE\n\n\n");
    EXPECT_EQ(stray.asked, (std::vector<std::string>{"owl:Owl/C"}));
    EXPECT_EQ(stray.neverAsked, (std::vector<std::string>{"fox:Fox/D", "hen:Hen/E"}));
    EXPECT_EQ(stray.neverAskedLines, (std::vector<int>{8, 13}));
    // The quiz simply ends: nothing is never asked.
    const AfterTheEnd ended = Read("1\nowl\nOwl\nA\nB\nC\n");
    EXPECT_EQ(ended.asked.size(), 1u);
    EXPECT_TRUE(ended.neverAsked.empty());
    // A block cut short after the line keeps its missing answers empty.
    EXPECT_EQ(Read("1\n\n\nfox\nFox\n").neverAsked, (std::vector<std::string>{"fox:Fox/"}));
}

TEST(QuestionBlocks, ALineBelongsToAQuestionAndItsField)
{
    EXPECT_EQ(QuestionLineAt(1), std::nullopt);
    EXPECT_EQ(QuestionLineAt(0), std::nullopt);
    EXPECT_EQ(QuestionLineAt(2), (QuestionLine{0, 0}));
    EXPECT_EQ(QuestionLineAt(3), (QuestionLine{0, 1}));
    EXPECT_EQ(QuestionLineAt(6), (QuestionLine{0, 4}));
    EXPECT_EQ(QuestionLineAt(7), (QuestionLine{1, 0}));
    EXPECT_EQ(QuestionLineAt(16), (QuestionLine{2, 4}));
    // An empty line where question 2 would start: the blocks after it move down a line.
    EXPECT_EQ(QuestionLineAt(6, 1), (QuestionLine{0, 4}));
    EXPECT_EQ(QuestionLineAt(7, 1), std::nullopt);
    EXPECT_EQ(QuestionLineAt(8, 1), (QuestionLine{1, 0}));
    EXPECT_EQ(QuestionLineAt(13, 1), (QuestionLine{2, 0}));
}

}  // namespace
}  // namespace pelnora
