#pragma once

#include "checker/QuizChecker.h"
#include "editor/EditorDocument.h"

#include <QString>

#include <vector>

namespace pelnora::editor {

// A finding of the checker as a parent reads it in the editor: which
// question, which field, in words, not the file's line numbers.
struct EditorFinding {
    int question = -1;  // -1: the quiz as a whole
    checker::Severity severity = checker::Severity::Error;
    QString text;
};

// Sorted by question, the whole quiz first. What the editor looks after
// itself (the count line, the files it writes) is left out; answers copied
// by Fill and not translated since are notes.
std::vector<EditorFinding> EditorFindings(const checker::CheckReport& report, const EditorDocument& document);

}  // namespace pelnora::editor
