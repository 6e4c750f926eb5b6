#pragma once

#include <tqui/command_bus.h>

#include <map>

namespace zel {

struct CommandConnection {
    void* userData;
    CommandCallback callback;
};

/// The connections of one command name. Any callback may connect and release, so the channel holds no
/// position in its table across a call.
class CommandChannel : fx::NonCopyable {
public:
    /// Replaces an earlier connection of the key, without releasing it.
    void connect(ULONG_PTR key, CommandConnection connection);
    /// Ends the key's connection, if there is one, and tells its callback.
    void release(ULONG_PTR key);
    void releaseAll();

    /// Does nothing while the channel is already delivering.
    void deliver(const Command& command);

private:
    bool m_busy = false;
    std::map<ULONG_PTR, CommandConnection> m_connections;
};

} // namespace zel
