#include <QApplication>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

// The platform's widgets need an application object; the tests run on the
// offscreen platform that CTest names. Listing the tests needs no display.
int main(int argc, char** argv)
{
    bool listing = false;
    for (int i = 1; i < argc; ++i)
        listing = listing || std::strcmp(argv[i], "--gtest_list_tests") == 0;
    std::unique_ptr<QApplication> application;
    if (!listing)
        application = std::make_unique<QApplication>(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
