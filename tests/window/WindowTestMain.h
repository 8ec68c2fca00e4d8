#pragma once

#include "platform/Application.h"
#include "window/Texts.h"

#include <QStandardPaths>
#include <QTest>

// Runs a QtTest class inside the program's own application object, with its
// title, as the program itself starts.
#define PELNORA_WINDOW_TEST_MAIN(TestClass)                                     \
    int main(int argc, char** argv)                                             \
    {                                                                           \
        QStandardPaths::setTestModeEnabled(true); /* settings go elsewhere */   \
        pelnora::platform::Application application(argc, argv);                \
        pelnora::platform::InitializePlatform(pelnora::texts::kApplicationTitle); \
        TestClass test;                                                         \
        return QTest::qExec(&test, argc, argv);                                 \
    }
