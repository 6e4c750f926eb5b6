// The command bus, over which the modules of the host talk by named commands without knowing one another.
//
// Names are case-sensitive. Callbacks run synchronously, and may call any function of the bus. The bus is
// active from the library's load until exitCommand or the unload, and cannot be started again.
#pragma once

#include <tqui/api.h>

namespace zel {

/// A name, of which the command keeps a copy, with two parameters that mean nothing to the bus.
class TQUI_API Command {
public:
    /// A command without a message reaches the filter alone. One without a receiver is a broadcast.
    explicit Command(const char* message, unsigned long lParam = 0, unsigned long wParam = 0,
                     const void* sender = nullptr, const void* receiver = nullptr);
    Command(const Command& other);
    Command& operator=(const Command& other);
    ~Command();

    const char* message() const;
    unsigned long lParam() const;
    unsigned long wParam() const;
    const void* sender() const;
    const void* receiver() const;
    void setReceiver(const void* receiver);

private:
    char* m_message;
    const void* m_sender;
    const void* m_receiver;
    unsigned long m_lParam;
    unsigned long m_wParam;
};

/// Why a callback is called.
enum CMDCALLBACK : int {
    /// The connection has ended, and this is its last call. The key is 0 and the command null.
    kReleased = 0,
    kDelivered = 1,
};

/// An exception that leaves a callback ends the command's dispatch, and goes no further.
using CommandCallback = void (*)(CMDCALLBACK code, ULONG_PTR key, void* userData, const Command* command);

/// Sees every command first, and returns true to consume it.
using CommandFilter = bool (*)(const Command& command);

/// Installs the filter in place of any earlier one; null removes it.
TQUI_API void initCommand(CommandFilter filter);

/// Releases every connection, by name and then by key, and shuts the bus down. A host that wants no callbacks
/// while the library unloads calls it while its receivers are still alive.
TQUI_API void exitCommand();

/// Connects a receiver to a name; the key is the receiver's address. Connecting it again replaces the user
/// data and the callback, without a release. False when the name is null or the bus is shut down.
TQUI_API bool connect_helper(const char* name, ULONG_PTR key, void* userData, CommandCallback callback);

/// Releases the receiver's connection to a name, if it has one. False when nothing was ever connected to the
/// name or the bus is shut down.
TQUI_API bool disconnect(const char* name, void* receiver);

/// Releases the receiver's connections to all names. Always true.
TQUI_API bool disconnectAll(void* receiver);

/// Delivers a command to its receiver or, when it has none, to all connections of its name in the order of
/// their keys. A command is dropped while another of the same name is being delivered.
TQUI_API void sendCommand(const Command& command);

} // namespace zel
