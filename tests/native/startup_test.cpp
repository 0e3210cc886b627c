/*
 * Drives run_application through StartupSeams and checks the exit code and stderr each startup
 * path ends with. Fakes stand in for the thread start, the context factory and the window shell.
 * Each EXPECT_EXIT runs the call in a child process, so globals set there never reach the parent.
 * Its third argument is a regular expression searched in the child's stderr. Two further tests
 * check the fixed settings from build_generated_context and the rules of parse_semantic_version.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <stdexcept>

#include "startup.h"

namespace orvanta {
namespace {

// Stands in for pthread_create and fails every call with EAGAIN without starting anything; the
// expected message ends with that error's text.
int refuse_thread(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*) { return EAGAIN; }

// Written by the start hook inside the death-test child, which is why the size check has to happen
// there too.
size_t observed_stack_size = 0;
int record_stack_size(pthread_t* thread, const pthread_attr_t* attributes, void* (*body)(void*), void* argument) {
    // Records the stack size asked for in the attributes, then starts the thread for real so
    // startup can run on to a normal exit.
    pthread_attr_getstacksize(attributes, &observed_stack_size);
    return pthread_create(thread, attributes, body, argument);
}

// Replaces the context factory; run_application must turn this exception into its two-line report
// and exit 101.
GeneratedContext panicking_context(EmbeddedAssetTable) { throw std::runtime_error("version text did not parse"); }

// Shell with fixed answers: build returns the stored error, or nullopt for success, and run
// returns the stored outcome.
class FakeShell final : public WindowShell {
public:
    FakeShell(std::optional<std::string> build_error, RunOutcome outcome)
        : build_error_(std::move(build_error)), outcome_(std::move(outcome)) {}
    std::optional<std::string> build(const GeneratedContext&, CommandHandler, LastChangeUnsaved) override { return build_error_; }
    RunOutcome run() override { return outcome_; }

private:
    std::optional<std::string> build_error_;
    RunOutcome outcome_;
};

StartupSeams with_shell(std::optional<std::string> build_error, RunOutcome outcome) {
    StartupSeams seams;
    // Captures by value, so each make_shell call builds a new shell holding the same answers.
    seams.make_shell = [=] { return std::make_unique<FakeShell>(build_error, outcome); };
    return seams;
}

TEST(StartupDeathTest, ThreadThatCannotStartStopsWith101) {
    StartupSeams seams = with_shell(std::nullopt, {});
    seams.start_thread = refuse_thread;
    EXPECT_EXIT(run_application(seams), ::testing::ExitedWithCode(101),
                "thread 'main' panicked: unable to create thread with 8MiB stack: Resource temporarily unavailable");
}

TEST(StartupDeathTest, ContextThatPanicsGivesTwoReportsAnd101) {
    StartupSeams seams = with_shell(std::nullopt, {});
    seams.create_context = panicking_context;
    EXPECT_EXIT(run_application(seams), ::testing::ExitedWithCode(101),
                "panicked: version text did not parse\nfailed to create the generated application context");
}

TEST(StartupDeathTest, ShellFailuresStopWith101) {
    // A build error is reported as the application failing to run. A run outcome carrying code 101
    // and a message is reported as setup failing, and the process exits with that code.
    EXPECT_EXIT(run_application(with_shell("cannot open display", {})), ::testing::ExitedWithCode(101),
                "running the application failed: cannot open display");
    EXPECT_EXIT(run_application(with_shell(std::nullopt, RunOutcome{101, "web view could not be created"})),
                ::testing::ExitedWithCode(101), "setting up the application failed: web view could not be created");
}

TEST(StartupDeathTest, ClosingTheWindowEndsWithTheLoopsExitCode) {
    EXPECT_EXIT(run_application(with_shell(std::nullopt, RunOutcome{0, std::nullopt})), ::testing::ExitedWithCode(0), "");
}

TEST(StartupDeathTest, ContextThreadGetsAnEightMebibyteStack) {
    StartupSeams seams = with_shell(std::nullopt, RunOutcome{0, std::nullopt});
    seams.start_thread = [](pthread_t* t, const pthread_attr_t* a, void* (*b)(void*), void* arg) {
        const int result = record_stack_size(t, a, b, arg);
        // Anything other than 8 * 1024 * 1024 = 8388608 bytes ends the child with 7, which fails
        // the expected exit code of 0.
        if (observed_stack_size != 8u * 1024 * 1024) std::_Exit(7);
        return result;
    };
    EXPECT_EXIT(run_application(seams), ::testing::ExitedWithCode(0), "");
}

TEST(GeneratedContext, CarriesTheConfiguration) {
    // An empty asset table is enough. The checks cover the product settings and one main window
    // sized 1360 by 880 with a 960 by 680 minimum and no maximum, theme or centring. They also
    // cover the policy constant, the package version and description, and that a default icon is
    // present.
    const GeneratedContext context = build_generated_context(EmbeddedAssetTable{});
    EXPECT_EQ(context.settings.product_name, "Orvanta");
    EXPECT_EQ(context.settings.identifier, "com.brennick.dravo");
    ASSERT_EQ(context.settings.windows.size(), 1u);
    const WindowSettings& main = context.settings.windows[0];
    EXPECT_EQ(main.label, "main");
    EXPECT_EQ(main.title, "Orvanta");
    EXPECT_EQ(main.inner_size.width, 1360);
    EXPECT_EQ(main.inner_size.height, 880);
    EXPECT_EQ(main.min_inner_size->width, 960);
    EXPECT_EQ(main.min_inner_size->height, 680);
    EXPECT_FALSE(main.max_inner_size.has_value());
    EXPECT_FALSE(main.theme.has_value());
    EXPECT_FALSE(main.center);
    EXPECT_EQ(context.settings.security.content_security_policy, std::string(kContentSecurityPolicy));
    EXPECT_EQ(context.package_details.version.minor, 1u);
    EXPECT_EQ(context.package_details.description, "Dravo Vorel \u2014 Offline-First Interactive Syntax & I'rab Sandbox");
    EXPECT_TRUE(context.default_window_icon.has_value());
}

TEST(SemanticVersion, ParsesAndRefuses) {
    // Pre-release and build parts come back without their '-' and '+' separators.
    const SemanticVersion v = parse_semantic_version("1.22.3-beta.1+build.5");
    EXPECT_EQ(v.major, 1u);
    EXPECT_EQ(v.minor, 22u);
    EXPECT_EQ(v.patch, 3u);
    EXPECT_EQ(v.pre_release, "beta.1");
    EXPECT_EQ(v.build, "build.5");
    // Refused: empty text, too few parts, a non-number, a leading zero, an empty part, and letters
    // in every part.
    for (const char* bad : {"", "1.2", "1.2.x", "01.2.3", "1..3", "a.b.c"}) {
        EXPECT_THROW(parse_semantic_version(bad), std::invalid_argument) << bad;
    }
}

}  // namespace
}  // namespace orvanta
