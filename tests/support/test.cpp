/*
 * Supplies doctest's implementation to the test program, and a listener that doctest calls as a
 * test case starts, is entered again for its next subcase, and ends. runTests has to store the
 * callback before the context runs, because the listener calls it with no check for null. The
 * callback runs once the new registry is in place, so what it puts back lands there and not in the
 * one of the run before.
 */
#define DOCTEST_CONFIG_IMPLEMENT
#include "support/test.h"

#include "support/dialog_driver.h"
#include "support/scratch_registry.h"

namespace {

void (*g_reset)() = nullptr;

/// Gives every run of a test case, one for each of its subcases, a fresh start.
class FreshStart : public doctest::IReporter {
public:
    explicit FreshStart(const doctest::ContextOptions&) {}

    void test_case_start(const doctest::TestCaseData&) override { start(); }
    void test_case_reenter(const doctest::TestCaseData&) override { start(); }
    void test_case_end(const doctest::CurrentTestCaseStats&) override { m_registry.reset(); }

    void report_query(const doctest::QueryData&) override {}
    void test_run_start() override {}
    void test_run_end(const doctest::TestRunStats&) override {}
    void test_case_exception(const doctest::TestCaseException&) override {}
    void subcase_start(const doctest::SubcaseSignature&) override {}
    void subcase_end() override {}
    void log_assert(const doctest::AssertData&) override {}
    void log_message(const doctest::MessageData&) override {}
    void test_case_skipped(const doctest::TestCaseData&) override {}

private:
    void start() {
        // emplace destroys the registry of the previous run before it builds the next, so two
        // never exist at the same time.
        m_registry.emplace();
        g_reset();
    }

    std::optional<ScratchRegistry> m_registry;
};

} // namespace

REGISTER_LISTENER("fresh-start", 1, FreshStart);

const char* currentTestName() {
    return doctest::getContextOptions()->currentTest->m_name;
}

int runTests(int argc, char** argv, void (*reset)()) {
    g_reset = reset;
    reportStrayDialogs([](const char* description) { FAIL_CHECK(doctest::String(description)); });
    doctest::Context context(argc, argv);
    context.setOption("no-intro", true);
    context.setOption("no-breaks", true);
    return context.run();
}
