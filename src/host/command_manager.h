#pragma once

#include "host/command_channel.h"

#include <memory>
#include <string>
#include <vector>

namespace zel {

/// The command bus. <tqui/command_bus.h> gives the contract of each operation.
class CommandManager : fx::NonCopyable {
public:
    virtual ~CommandManager() { shutDown(); }

    void setFilter(CommandFilter filter) { m_filter = filter; }
    bool connect(const char* name, ULONG_PTR key, void* userData, CommandCallback callback);
    bool disconnect(const char* name, ULONG_PTR key);
    void disconnectAll(ULONG_PTR key);
    void send(const Command& command);
    void shutDown();

private:
    /// While the bus is closing it still carries the commands of the receivers that it releases, but it takes
    /// no new connections: they would never be released.
    enum class State { active, closing, shutDown };

    /// Shared with the operation under way, because a callback may shut the bus down beneath it.
    using ChannelPtr = std::shared_ptr<CommandChannel>;

    ChannelPtr findChannel(const char* name) const;
    /// In the order of their names.
    std::vector<ChannelPtr> allChannels() const;

    std::map<std::string, ChannelPtr, std::less<>> m_channels;
    CommandFilter m_filter = nullptr;
    State m_state = State::active;
};

} // namespace zel

extern zel::CommandManager g_commandManager;
