#include "host/command_channel.h"

#include <fx/handle.h>

namespace zel {
namespace {

/// False when the callback threw.
bool call(CommandConnection connection, CMDCALLBACK code, ULONG_PTR key, const Command* command) {
    try {
        if (connection.callback)
            connection.callback(code, key, connection.userData, command);
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

void CommandChannel::connect(ULONG_PTR key, CommandConnection connection) {
    m_connections[key] = connection;
}

void CommandChannel::release(ULONG_PTR key) {
    // Out of the table first, so that nothing the callback does can reach the connection again.
    if (const auto entry = m_connections.extract(key))
        call(entry.mapped(), kReleased, 0, nullptr);
}

void CommandChannel::releaseAll() {
    while (!m_connections.empty())
        release(m_connections.begin()->first);
}

void CommandChannel::deliver(const Command& command) {
    if (m_busy)
        return;
    const auto busy = fx::scopedValue(m_busy, true);

    const auto receiver = reinterpret_cast<ULONG_PTR>(command.receiver());
    auto next = receiver ? m_connections.find(receiver) : m_connections.begin();
    while (next != m_connections.end()) {
        const auto [key, connection] = *next;
        if (!call(connection, kDelivered, key, &command) || receiver)
            return;
        next = m_connections.upper_bound(key);
    }
}

} // namespace zel
