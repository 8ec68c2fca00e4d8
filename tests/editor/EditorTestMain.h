#pragma once

#include "editor/EditorWindow.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTest>

// An editor test's main: offscreen, and with Qt's test folders in place of
// the user's settings and recent quizzes.
template <class Test>
int RunEditorTest(int argc, char** argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    Test test;
    return QTest::qExec(&test, argc, argv);
}

// Opens the quiz and waits until it is read and shown.
inline bool OpenAndWait(pelnora::editor::EditorWindow& window, const QString& folder)
{
    return window.OpenQuiz(folder) && QTest::qWaitFor([&window] { return !window.Opening(); });
}
