#include "host/command_manager.h"

namespace zel {

bool CommandManager::connect(const char* name, ULONG_PTR key, void* userData, CommandCallback callback) {
    if (m_state != State::active || !name)
        return false;
    ChannelPtr channel = findChannel(name);
    if (!channel) {
        channel = std::make_shared<CommandChannel>();
        m_channels.emplace(name, channel);
    }
    channel->connect(key, {userData, callback});
    return true;
}

bool CommandManager::disconnect(const char* name, ULONG_PTR key) {
    const ChannelPtr channel = findChannel(name);
    if (channel)
        channel->release(key);
    return channel != nullptr;
}

void CommandManager::disconnectAll(ULONG_PTR key) {
    for (const ChannelPtr& channel : allChannels())
        channel->release(key);
}

void CommandManager::send(const Command& command) {
    if (m_state == State::shutDown || (m_filter && m_filter(command)))
        return;
    if (const ChannelPtr channel = findChannel(command.message()))
        channel->deliver(command);
}

void CommandManager::shutDown() {
    if (m_state != State::active)
        return;
    m_state = State::closing;
    for (const auto& [name, channel] : m_channels)
        channel->releaseAll();
    m_channels.clear();
    m_state = State::shutDown;
}

CommandManager::ChannelPtr CommandManager::findChannel(const char* name) const {
    const auto found = name ? m_channels.find(name) : m_channels.end();
    return found != m_channels.end() ? found->second : nullptr;
}

std::vector<CommandManager::ChannelPtr> CommandManager::allChannels() const {
    std::vector<ChannelPtr> channels;
    for (const auto& [name, channel] : m_channels)
        channels.push_back(channel);
    return channels;
}

void initCommand(CommandFilter filter) {
    g_commandManager.setFilter(filter);
}

void exitCommand() {
    g_commandManager.shutDown();
}

bool connect_helper(const char* name, ULONG_PTR key, void* userData, CommandCallback callback) {
    return g_commandManager.connect(name, key, userData, callback);
}

bool disconnect(const char* name, void* receiver) {
    return g_commandManager.disconnect(name, reinterpret_cast<ULONG_PTR>(receiver));
}

bool disconnectAll(void* receiver) {
    g_commandManager.disconnectAll(reinterpret_cast<ULONG_PTR>(receiver));
    return true;
}

void sendCommand(const Command& command) {
    g_commandManager.send(command);
}

} // namespace zel
