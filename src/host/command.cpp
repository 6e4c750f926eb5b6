#include <tqui/command_bus.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace zel {
namespace {

char* duplicate(const char* text) {
    char* copy = text ? _strdup(text) : nullptr;
    if (text && !copy)
        throw std::bad_alloc();
    return copy;
}

} // namespace

Command::Command(const char* message, unsigned long lParam, unsigned long wParam, const void* sender,
                 const void* receiver)
    : m_message(duplicate(message)), m_sender(sender), m_receiver(receiver), m_lParam(lParam),
      m_wParam(wParam) {
    static_assert(offsetof(Command, m_message) == 0);
    static_assert(offsetof(Command, m_sender) == sizeof(void*));
    static_assert(offsetof(Command, m_receiver) == 2 * sizeof(void*));
    static_assert(offsetof(Command, m_lParam) == 3 * sizeof(void*));
    static_assert(offsetof(Command, m_wParam) == 3 * sizeof(void*) + 4);
    static_assert(sizeof(Command) == 3 * sizeof(void*) + 8);
}

Command::Command(const Command& other)
    : Command(other.m_message, other.m_lParam, other.m_wParam, other.m_sender, other.m_receiver) {}

Command& Command::operator=(const Command& other) {
    if (this != &other) {
        std::free(std::exchange(m_message, duplicate(other.m_message)));
        m_sender = other.m_sender;
        m_receiver = other.m_receiver;
        m_lParam = other.m_lParam;
        m_wParam = other.m_wParam;
    }
    return *this;
}

Command::~Command() {
    std::free(m_message);
}

const char* Command::message() const {
    return m_message;
}

unsigned long Command::lParam() const {
    return m_lParam;
}

unsigned long Command::wParam() const {
    return m_wParam;
}

const void* Command::sender() const {
    return m_sender;
}

const void* Command::receiver() const {
    return m_receiver;
}

void Command::setReceiver(const void* receiver) {
    m_receiver = receiver;
}

} // namespace zel
