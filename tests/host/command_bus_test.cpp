/*
 * Drives the command manager through a small bus that records in one string the order in which
 * receivers are called and released. A test connects labelled receivers, sends commands or ends
 * connections, and compares the letters collected since the last look. Two tables run actions from
 * inside a callback, during a broadcast and during a release, when the connections change while
 * the manager is working through them.
 */
#include "host/command_manager.h"
#include "support/test.h"

#include <deque>
#include <functional>
#include <utility>

namespace {

using Action = std::function<void()>;

/// A bus whose receivers note their calls: "a" for a delivery to receiver a, "~a" for its release.
class Bus {
public:
    // Members die in reverse order, m_calls and m_receivers before manager. Shutting down here
    // lets the release callbacks run while both still exist.
    ~Bus() { manager.shutDown(); }

    bool connect(const char* name, ULONG_PTR key, char label, Action onDelivery = {}, Action onRelease = {}) {
        m_receivers.push_back({this, key, label, std::move(onDelivery), std::move(onRelease)});
        return manager.connect(name, key, &m_receivers.back(), callback);
    }

    void send(const char* name, ULONG_PTR receiver = 0) {
        // The receiver's key travels as a pointer; 0 becomes null, which makes the command a
        // broadcast.
        manager.send(zel::Command(name, 0, 0, nullptr, reinterpret_cast<void*>(receiver)));
    }

    /// The calls since it was last asked.
    std::string calls() { return std::exchange(m_calls, {}); }

    std::string callsOf(const char* name, ULONG_PTR receiver = 0) {
        send(name, receiver);
        return calls();
    }

    zel::CommandManager manager;

private:
    struct Receiver {
        Bus* bus;
        ULONG_PTR key;
        char label;
        Action onDelivery;
        Action onRelease;
    };

    static void callback(zel::CMDCALLBACK code, ULONG_PTR key, void* userData, const zel::Command* command) {
        const auto& receiver = *static_cast<Receiver*>(userData);
        const bool delivered = code == 1;
        // A release comes with key 0 and no command, whatever key the connection had.
        CHECK(key == (delivered ? receiver.key : 0));
        CHECK((command != nullptr) == delivered);
        // Noted before the action runs, so calls that it causes are written after this one.
        receiver.bus->m_calls += std::string(delivered ? "" : "~") + receiver.label;
        if (const Action& action = delivered ? receiver.onDelivery : receiver.onRelease)
            action();
    }

    // A deque, as push_back leaves existing elements in place. In a vector, connecting from a
    // callback could move receivers whose addresses the manager was given.
    std::deque<Receiver> m_receivers;
    std::string m_calls;
};

void fail() {
    // An int, so a handler for std::exception alone would not stop it.
    throw 1;
}

} // namespace

TEST_CASE("a command owns its name") {
    char name[] = "zoom";
    const int sender = 0, receiver = 0;
    const zel::Command original(name, 1, 2, &sender, &receiver);
    // A command that had kept the pointer would now read boom.
    name[0] = 'b';

    zel::Command copied(original), assigned("other");
    assigned = original;
    for (const zel::Command* command : {&copied, &assigned}) {
        CHECK(std::string(command->message()) == "zoom");
        CHECK(static_cast<const void*>(command->message()) != original.message());
        CHECK(std::tuple(command->lParam(), command->wParam(), command->sender(), command->receiver()) ==
              std::tuple(1ul, 2ul, &sender, &receiver));
    }

    // Self-assignment must not free the name before copying it.
    assigned = std::as_const(assigned);
    CHECK(std::string(assigned.message()) == "zoom");
    assigned = zel::Command(nullptr);
    CHECK(zel::Command(assigned).message() == nullptr);
}

TEST_CASE_FIXTURE(Bus, "a command goes to its receiver, or to all of its name in key order") {
    connect("N", 200, 'b');
    connect("N", 100, 'a');
    connect("M", 300, 'c');
    // A connection without a callback is accepted, and the broadcast passes over it.
    REQUIRE(manager.connect("N", 150, nullptr, nullptr));
    CHECK(callsOf("N") == "ab");
    CHECK(callsOf("N", 100) == "a");
    CHECK(callsOf("N", 300) == "");
    CHECK(callsOf("n") == "");
    CHECK(callsOf(nullptr) == "");

    // The same name and key replace the connection without a release: no ~a is noted.
    connect("N", 100, 'x');
    CHECK(callsOf("N") == "xb");
}

TEST_CASE_FIXTURE(Bus, "the filter sees every command while the bus is active, and can consume it") {
    static int seen;
    seen = 0;
    manager.setFilter([](const zel::Command& command) {
        ++seen;
        return command.receiver() != nullptr;
    });
    connect("N", 1, 'a', [&] { send("N"); });
    CHECK(callsOf("N", 1) == "");
    CHECK(callsOf("N") == "a");
    send(nullptr);
    // One for the addressed send, two for the broadcast and the one nested in it, one for the null
    // name. The nested one reaches the filter although a is not called again.
    CHECK(seen == 4);

    manager.shutDown();
    send("N");
    CHECK(seen == 4);
}

TEST_CASE_FIXTURE(Bus, "disconnecting releases a connection once") {
    connect("N", 1, 'n');
    connect("M", 1, 'm');
    connect("L", 1, 'l');
    connect("L", 2, 'x');
    CHECK(manager.disconnect("M", 1));
    // The second call still succeeds but releases nothing; a name that was never connected gives
    // false.
    CHECK(manager.disconnect("M", 1));
    CHECK(calls() == "~m");
    CHECK_FALSE(manager.disconnect("never", 1));
    CHECK_FALSE(manager.disconnect(nullptr, 1));
    CHECK_FALSE(connect(nullptr, 1, 'z'));

    manager.disconnectAll(1);
    CHECK(callsOf("L") == "~l~nx");
}

TEST_CASE("a callback can use the bus during a broadcast") {
    // first and second are the calls of two broadcasts in a row, with b acting whenever it is
    // reached. A lower key has been passed by then, so 15 gives abc and only then axbc; a higher
    // one is met in the same broadcast, so 25 gives abxc. A throw ends the broadcast at b but does
    // not leave send.
    const struct {
        const char* action;
        void (*run)(Bus&);
        const char* first;
        const char* second;
    } cases[] = {
        {"sends its own name", [](Bus& bus) { bus.send("N"); }, "abc", "abc"},
        {"sends another name", [](Bus& bus) { bus.send("M"); }, "abmc", "abmc"},
        {"throws", [](Bus&) { fail(); }, "ab", "ab"},
        {"connects a lower key", [](Bus& bus) { bus.connect("N", 15, 'x'); }, "abc", "axbc"},
        {"connects a higher key", [](Bus& bus) { bus.connect("N", 25, 'x'); }, "abxc", "abxc"},
        {"replaces the next", [](Bus& bus) { bus.connect("N", 30, 'x'); }, "abx", "abx"},
        {"disconnects itself", [](Bus& bus) { bus.manager.disconnect("N", 20); }, "ab~bc", "ac"},
        {"disconnects the next", [](Bus& bus) { bus.manager.disconnectAll(30); }, "ab~c", "ab"},
        {"shuts down", [](Bus& bus) { bus.manager.shutDown(); }, "ab~m~a~b~c", ""},
    };
    for (const auto& test : cases) {
        INFO(std::string(test.action));
        Bus bus;
        bus.connect("N", 10, 'a');
        bus.connect("N", 20, 'b', [&] { test.run(bus); });
        bus.connect("N", 30, 'c');
        bus.connect("M", 40, 'm');
        CHECK(bus.callsOf("N") == test.first);
        CHECK(bus.callsOf("N") == test.second);
    }
}

TEST_CASE("a callback can use the bus while it is released") {
    // The remaining releases follow whatever a does in its own, and none comes twice. If a
    // disconnects key 1 again during a shutdown, the inner call takes c first and b follows:
    // ~a~c~b.
    const struct {
        const char* action;
        void (*run)(Bus&);
        const char* byDisconnectAll;
        const char* byShutDown;
    } cases[] = {
        {"sends", [](Bus& bus) { bus.send("M"); }, "~ab~c", "~ab~b~c"},
        {"throws", [](Bus&) { fail(); }, "~a~c", "~a~b~c"},
        {"disconnects again", [](Bus& bus) { bus.manager.disconnectAll(1); }, "~a~c", "~a~c~b"},
        {"connects again", [](Bus& bus) { bus.connect("M", 1, 'x'); }, "~a~c", "~a~b~c"},
        {"shuts down", [](Bus& bus) { bus.manager.shutDown(); }, "~a~b~c", "~a~b~c"},
    };
    for (const auto& test : cases) {
        INFO(std::string(test.action));
        Bus disconnected, closed;
        for (Bus* bus : {&disconnected, &closed}) {
            // bus is captured by value, as the loop variable is gone by the time the release runs.
            bus->connect("M", 1, 'a', {}, [&test, bus] { test.run(*bus); });
            bus->connect("M", 2, 'b');
            bus->connect("N", 1, 'c');
        }
        disconnected.manager.disconnectAll(1);
        CHECK(disconnected.calls() == test.byDisconnectAll);
        closed.manager.shutDown();
        CHECK(closed.calls() == test.byShutDown);
    }
}

TEST_CASE("destroying the bus releases what is still connected") {
    // -1 differs from the codes for delivery and release, so 0 proves that the callback ran.
    int code = -1;
    zel::CommandManager().connect("N", 1, &code, [](zel::CMDCALLBACK called, ULONG_PTR, void* out, auto) {
        *static_cast<int*>(out) = called;
    });
    CHECK(code == 0);
}
