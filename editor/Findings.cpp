#include "editor/Findings.h"

#include "engine/QuestionBlocks.h"
#include "engine/QuizFiles.h"

#include <QCoreApplication>

#include <algorithm>

namespace pelnora::editor {

namespace {

using checker::Say;

QString Tr(const char* text)
{
    return QCoreApplication::translate("Findings", text);
}

QString FieldName(int field)
{
    switch (field) {
    case 0:
        return Tr("picture name");
    case 1:
        return Tr("right answer");
    case 2:
        return Tr("first wrong answer");
    case 3:
        return Tr("second wrong answer");
    default:
        return Tr("third wrong answer");
    }
}

bool EditorLooksAfter(Say kind)
{
    switch (kind) {
    case Say::FileMissing:
    case Say::OtherLanguageMissing:
    case Say::CountRefused:
    case Say::CountHasBlanks:
    case Say::CountAboveQuestions:
    case Say::CountBelowQuestions:
    case Say::Summary:
        return true;
    default:
        return false;
    }
}

}  // namespace

std::vector<EditorFinding> EditorFindings(const checker::CheckReport& report, const EditorDocument& document)
{
    std::vector<EditorFinding> findings;
    for (const checker::Diagnostic& diagnostic : report.diagnostics) {
        if (EditorLooksAfter(diagnostic.kind))
            continue;
        const bool english = diagnostic.file.ends_with(kEnglishQuestionFileName);
        const bool questionFile = english || diagnostic.file.ends_with(kRussianQuestionFileName);
        const Language language = english ? Language::English : Language::Russian;
        std::optional<QuestionLine> at;
        if (questionFile && diagnostic.line > 0) {
            const auto emptyLine = document.Quiz().EmptyLineAt(language);
            at = QuestionLineAt(diagnostic.line,
                                emptyLine ? std::optional<int>(static_cast<int>(*emptyLine)) : std::nullopt);
        }
        EditorFinding finding;
        finding.severity = diagnostic.severity;
        const QString languageName = english ? Tr("English") : Tr("Russian");
        if (at && at->question < document.Count()) {
            finding.question = at->question;
            if (diagnostic.kind == Say::EmptyAnswer)
                finding.text = Tr("Question %1: the %2 in %3 is empty")
                                   .arg(at->question + 1)
                                   .arg(FieldName(at->field), languageName);
            else
                finding.text = Tr("Question %1, %2 in %3: %4")
                                   .arg(at->question + 1)
                                   .arg(FieldName(at->field), languageName, QString::fromStdString(diagnostic.message));
        } else if (diagnostic.kind == Say::NeverAsked && questionFile) {
            finding.text = Tr("%1: %2").arg(languageName, QString::fromStdString(diagnostic.message));
            finding.question = document.AskedCount();
        } else {
            finding.text = QString::fromStdString(diagnostic.message);
        }
        findings.push_back(std::move(finding));
    }
    std::stable_sort(findings.begin(), findings.end(),
                     [](const EditorFinding& a, const EditorFinding& b) { return a.question < b.question; });
    return findings;
}

}  // namespace pelnora::editor
