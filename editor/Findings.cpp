/*
 * Turns a checker report into the lines the editor shows. Kinds the editor looks after itself are
 * dropped, and a diagnostic in either question file has its line mapped through QuestionLineAt to
 * a question and a field, so the text names the question, field and language. Then two kinds of
 * findings found only from the document are added: letters Windows-1251 cannot hold, and answers
 * copied from the other language. Last, a stable sort by question index groups everything under
 * its question.
 */
#include "editor/Findings.h"

#include "engine/QuestionBlocks.h"
#include "engine/QuizFiles.h"

#include <QCoreApplication>

#include <algorithm>

namespace pelnora::editor {

namespace {

using checker::Say;

// Its texts, as lupdate finds them.
class FindingText {
    // The macro gives FindingText a tr() with "Findings" as its translation context, so every text
    // here is translated under that one context.
    Q_DECLARE_TR_FUNCTIONS(Findings)
};

QString LanguageName(Language language)
{
    return language == Language::English ? FindingText::tr("English") : FindingText::tr("Russian");
}

// Field 0 is the picture name and fields 1 to 4 are the four answers, so answer row r is field r +
// 1. Any value above 3 falls to the default and reads as the third wrong answer.
QString FieldName(int field)
{
    switch (field) {
    case 0:
        return FindingText::tr("picture name");
    case 1:
        return FindingText::tr("right answer");
    case 2:
        return FindingText::tr("first wrong answer");
    case 3:
        return FindingText::tr("second wrong answer");
    default:
        return FindingText::tr("third wrong answer");
    }
}

// EditorFindings skips every kind for which this returns true, so those kinds never reach the
// list.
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

// Answers Fill copied from the other language and nobody edited since: the
// Russian voice would read English words, and the child sees them too.
void AddCopiedNotes(const EditorDocument& document, std::vector<EditorFinding>& findings)
{
    for (int i = 0; i < document.Count(); ++i) {
        const EditedQuestion& question = document.Questions()[static_cast<std::size_t>(i)];
        for (const Language language : {Language::English, Language::Russian}) {
            QStringList fields;
            for (int row = 0; row < 4; ++row) {
                if (question.Copied(language)[static_cast<std::size_t>(row)])
                    fields.append(FieldName(row + 1));
            }
            if (fields.isEmpty())
                continue;
            const QString into = LanguageName(language);
            const QString from = LanguageName(language == Language::English ? Language::Russian : Language::English);
            QString which;
            // The sentence is built from how many rows were copied. For example, if rows 0 and 2
            // were copied into Russian, the fields are "right answer" and "second wrong answer",
            // and it reads "the right answer and the second wrong answer in Russian are". With
            // three rows, the first two are joined by ", the ".
            if (fields.size() == 4)
                which = FindingText::tr("all four answers in %1 are").arg(into);
            else if (fields.size() == 1)
                which = FindingText::tr("the %1 in %2 is").arg(fields.front(), into);
            else
                which = FindingText::tr("the %1 and the %2 in %3 are")
                            .arg(fields.mid(0, fields.size() - 1).join(FindingText::tr(", the ")), fields.back(), into);
            // The note carries question index i, so after the sort it lands under that question,
            // after the checker's findings for it.
            findings.push_back({i, checker::Severity::Note,
                                FindingText::tr("Question %1: %2 copied from %3, not translated").arg(i + 1).arg(which, from)});
        }
    }
}

// A question file kept in Windows-1251 has no place for some letters typed:
// the save would write "?" for them unless the file becomes UTF-8.
void AddLostLetters(const EditorDocument& document, std::vector<EditorFinding>& findings)
{
    for (const Language language : {Language::English, Language::Russian}) {
        const QString lost = document.LostLetters(language);
        if (lost.isEmpty())
            continue;
        QStringList letters;
        // Each letter is quoted on its own and the quoted letters are joined with ", ". This is
        // one finding per language, not one per letter.
        for (const char32_t letter : lost.toUcs4())
            letters.append(QStringLiteral("\"%1\"").arg(QString::fromUcs4(&letter, 1)));
        findings.push_back(
            {-1, checker::Severity::Warning,
             FindingText::tr("The %1 file is kept in Windows-1251, which has no place for %2: saved so, they would become \"?\". "
                "Saving offers to keep them by saving the file as UTF-8.")
                 .arg(LanguageName(language),
                      letters.join(QStringLiteral(", ")))});
    }
}

}  // namespace

std::vector<EditorFinding> EditorFindings(const checker::CheckReport& report, const EditorDocument& document)
{
    std::vector<EditorFinding> findings;
    for (const checker::Diagnostic& diagnostic : report.diagnostics) {
        if (EditorLooksAfter(diagnostic.kind))
            continue;
        // The language comes from the file name's ending. A file that is neither question file
        // counts as Russian, but questionFile is then false, so no line is mapped and the language
        // name is never used.
        const bool english = diagnostic.file.ends_with(kEnglishQuestionFileName);
        const bool questionFile = english || diagnostic.file.ends_with(kRussianQuestionFileName);
        const Language language = english ? Language::English : Language::Russian;
        std::optional<QuestionLine> at;
        if (questionFile && diagnostic.line > 0) {
            // The document's empty-line position in this language goes to QuestionLineAt with the
            // diagnostic's line, or nullopt when there is none.
            const auto emptyLine = document.Quiz().EmptyLineAt(language);
            at = QuestionLineAt(diagnostic.line,
                                emptyLine ? std::optional<int>(static_cast<int>(*emptyLine)) : std::nullopt);
        }
        EditorFinding finding;
        finding.severity = diagnostic.severity;
        const QString languageName = LanguageName(language);
        // A line that maps to no question, or to one past the document's count, falls through to
        // the other branches.
        if (at && at->question < document.Count()) {
            finding.question = at->question;
            if (diagnostic.kind == Say::EmptyAnswer)
                finding.text = FindingText::tr("Question %1: the %2 in %3 is empty")
                                   .arg(at->question + 1)
                                   .arg(FieldName(at->field), languageName);
            else
                finding.text = FindingText::tr("Question %1, %2 in %3: %4")
                                   .arg(at->question + 1)
                                   .arg(FieldName(at->field), languageName, QString::fromStdString(diagnostic.message));
        } else if (diagnostic.kind == Say::NeverAsked && questionFile) {
            finding.text = FindingText::tr("%1: %2").arg(languageName, QString::fromStdString(diagnostic.message));
            // An unasked-question finding is filed under index AskedCount(), which puts it after
            // the questions that are asked.
            finding.question = document.AskedCount();
        } else {
            finding.text = QString::fromStdString(diagnostic.message);
        }
        findings.push_back(std::move(finding));
    }
    AddLostLetters(document, findings);
    AddCopiedNotes(document, findings);
    // The stable sort keeps the report's order within each question. The lost-letter findings,
    // filed under -1, come first.
    std::stable_sort(findings.begin(), findings.end(),
                     [](const EditorFinding& a, const EditorFinding& b) { return a.question < b.question; });
    return findings;
}

}  // namespace pelnora::editor
