/*
 * Logs each callback in one string, a delivery as the command's message and any other code as "~",
 * and compares that string after the steps from connecting to shutdown.
 */
#include "support/test.h"

#include <tqui/command_bus.h>

// One test for the whole life of the bus, which a process cannot start again.
TEST_CASE("the host talks over the command bus until it shuts it down") {
    std::string calls;
    const auto connect = [&calls](const char* name) {
        return zel::connect_helper(
            name, reinterpret_cast<ULONG_PTR>(&calls), &calls,
            [](zel::CMDCALLBACK code, ULONG_PTR, void* out, const zel::Command* command) {
                *static_cast<std::string*>(out) += code == zel::kDelivered ? command->message() : "~";
            });
    };
    REQUIRE((connect("a") && connect("b")));

    // The command for "a" is made with 1 and leaves no trace in calls, as the filter returns true
    // for it.
    zel::initCommand([](const zel::Command& command) { return command.lParam() != 0; });
    zel::sendCommand(zel::Command("a", 1));
    zel::Command directed("b");
    directed.setReceiver(&calls);
    zel::sendCommand(directed);
    CHECK(zel::disconnect("b", &calls));
    CHECK(calls == "b~");
    CHECK(zel::disconnectAll(&calls));
    CHECK(calls == "b~~");

    REQUIRE(connect("a"));
    zel::exitCommand();
    zel::initCommand(nullptr);
    CHECK_FALSE(connect("a"));
    CHECK_FALSE(zel::disconnect("a", &calls));
    // The connection made before exitCommand is still there to be ended, which adds the third "~".
    CHECK(zel::disconnectAll(&calls));
    CHECK(calls == "b~~~");
}
