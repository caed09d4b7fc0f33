/*
 * Collects test classes in a registry while static objects are initialised, before main runs, and
 * then runs the one named by the first argument. An unknown or absent name prints the registered
 * classes and returns 2; otherwise the result of QTest::qExec becomes the exit code.
 */
#include "tests/support/qttest/QtTestProgram.h"

#include <QApplication>
#include <QTest>

#include <cstdio>
#include <cstring>
#include <vector>

namespace qttest
{
namespace
{

struct TestClass {
    // The text is not copied, so it must live as long as the program; the macros pass a string
    // literal.
    const char* name;
    Application application;
    TestFactory factory;
};

std::vector<TestClass>& testClasses()
{
    // A local static exists from its first use on, so registrations from other source files work
    // in whatever order those files are initialised.
    static std::vector<TestClass> classes;
    return classes;
}

const TestClass* findTestClass(const char* name)
{
    for (const TestClass& testClass : testClasses())
        if (std::strcmp(testClass.name, name) == 0)
            return &testClass;
    return nullptr;
}

int printUsage(const char* program)
{
    std::fprintf(stderr, "Usage: %s CLASS [QTest options]\nClasses:\n", program);
    for (const TestClass& testClass : testClasses())
        std::fprintf(stderr, "  %s\n", testClass.name);
    return 2;
}

// The same start as QTEST_MAIN and QTEST_GUILESS_MAIN.
int runTestClass(const TestClass& testClass, int argc, char** argv)
{
    // Declared before the test object so that it is destroyed after it; widgets need a living
    // application.
    std::unique_ptr<QCoreApplication> application;
    if (testClass.application == Application::Widgets) {
        application = std::make_unique<QApplication>(argc, argv);
        QCoreApplication::setAttribute(Qt::AA_Use96Dpi, true);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    std::vector<char*> testArguments{argv[0]};
    // Drops the class name, as QTest expects its options right after the program name: "program
    // Class -v2" becomes "program -v2". main has made sure that argv[1] exists.
    testArguments.insert(testArguments.end(), argv + 2, argv + argc);
    const std::unique_ptr<QObject> test = testClass.factory();
    return QTest::qExec(test.get(), static_cast<int>(testArguments.size()), testArguments.data());
}

} // namespace

// The return value only gives the macros something to initialise a constant with, which triggers
// the call.
bool registerTestClass(const char* name, Application application, TestFactory factory)
{
    testClasses().push_back({name, application, factory});
    return true;
}

} // namespace qttest

int main(int argc, char** argv)
{
    const qttest::TestClass* testClass = argc < 2 ? nullptr : qttest::findTestClass(argv[1]);
    if (!testClass)
        return qttest::printUsage(argv[0]);
    return qttest::runTestClass(*testClass, argc, argv);
}
