// One QApplication for the whole test run (offscreen).
#include <QApplication>
#include <gtest/gtest.h>

namespace {
class QtApplication : public ::testing::Environment {
public:
    void SetUp() override
    {
        // QApplication keeps argc and argv for its whole life, so they are static and outlive
        // SetUp.
        static int argc = 1;
        static char name[] = "quorvane_test";
        static char* argv[] = {name, nullptr};
        app_ = new QApplication(argc, argv);
    }
    void TearDown() override { delete app_; }

private:
    QApplication* app_ = nullptr;
};

// Registered during static initialization, so gtest creates the application before the first test
// and deletes it after the last.
[[maybe_unused]] const auto* environment = ::testing::AddGlobalTestEnvironment(new QtApplication);
} // namespace
