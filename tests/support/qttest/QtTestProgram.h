#pragma once

#include <QObject>

#include <memory>

// Several QtTest classes in one test program, so that a folder's window tests are compiled and
// linked once. CTest still runs each class as a test of its own, in a process of its own: the
// program's first argument names the class, the rest go to QTest as usual.

namespace qttest
{

enum class Application {
    Widgets,
    WithoutWindows,
};

using TestFactory = std::unique_ptr<QObject> (*)();

bool registerTestClass(const char* name, Application application, TestFactory factory);

} // namespace qttest

// In place of QTEST_MAIN, after the class.
#define ZENSIO_QT_TEST(Class)                                                                                          \
    namespace                                                                                                          \
    {                                                                                                                  \
    const bool zensioRegistered##Class = qttest::registerTestClass(                                                    \
        #Class, qttest::Application::Widgets, [] { return std::unique_ptr<QObject>(new Class); });                     \
    }

// In place of QTEST_GUILESS_MAIN, after the class.
#define ZENSIO_QT_TEST_WITHOUT_WINDOWS(Class)                                                                          \
    namespace                                                                                                          \
    {                                                                                                                  \
    const bool zensioRegistered##Class = qttest::registerTestClass(                                                    \
        #Class, qttest::Application::WithoutWindows, [] { return std::unique_ptr<QObject>(new Class); });              \
    }
