// The list in which records cross between the host and the library. Both sides walk it in place, so the
// members of the list and of its nodes, and their order, are part of the binary interface.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <new>
#include <utility>

template <class T>
class CLinkedListIter;

/// A doubly linked list that owns its payloads. A payload keeps its address for as long as it is in the list.
template <class T>
class CLinkedList {
public:
    struct Node {
        Node* previous;
        Node* next;
        T payload;
    };

    /// Walks the payloads from head to tail. `Value` is T or const T.
    template <class Value>
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using difference_type = std::ptrdiff_t;
        using value_type = T;
        using pointer = Value*;
        using reference = Value&;

        Iterator() = default;
        explicit Iterator(Node* node) : m_node(node) {}

        Value& operator*() const { return m_node->payload; }
        Value* operator->() const { return &m_node->payload; }
        Iterator& operator++() {
            m_node = m_node->next;
            return *this;
        }
        Iterator operator++(int) { return Iterator(std::exchange(m_node, m_node->next)); }
        bool operator==(const Iterator&) const = default;

    private:
        Node* m_node = nullptr;
    };

    CLinkedList() = default;
    CLinkedList(CLinkedList&& other) noexcept { swap(other); }
    CLinkedList& operator=(CLinkedList&& other) noexcept {
        CLinkedList(std::move(other)).swap(*this);
        return *this;
    }
    ~CLinkedList() {
        static_assert(offsetof(CLinkedList, m_head) == 0);
        static_assert(offsetof(CLinkedList, m_tail) == sizeof(void*));
        static_assert(offsetof(CLinkedList, m_count) == 2 * sizeof(void*));
        static_assert(sizeof(CLinkedList) == 3 * sizeof(void*));
        removeAll();
    }

    /// Appends a default payload for the caller to fill. Null, and the list unchanged, when memory runs out.
    T* addTail() { return append(); }
    /// Appends a copy, or does nothing when memory runs out.
    void addTail(const T& value) { append(value); }
    /// As addTail, for a caller that must not go on without the payload: throws std::bad_alloc.
    T& addTailOrThrow() {
        if (T* payload = addTail())
            return *payload;
        throw std::bad_alloc();
    }

    void removeAll() {
        while (m_head)
            delete std::exchange(m_head, m_head->next);
        m_tail = nullptr;
        m_count = 0;
    }
    /// Does nothing on an empty list.
    void removeTail() { remove(findTail()); }
    /// Does nothing for a position outside the list.
    void removeAt(int position) { remove(nodeAt(position)); }

    /// Walks from the head to a zero-based position. Null for a position outside the list.
    Node* nodeAt(int position) { return findNode(position); }
    const Node* nodeAt(int position) const { return findNode(position); }
    T* getAt(int position) { return payloadOf(findNode(position)); }
    const T* getAt(int position) const { return payloadOf(findNode(position)); }

    int getCount() const { return m_count; }
    bool isEmpty() const { return !m_head; }

    Iterator<T> begin() { return Iterator<T>(m_head); }
    Iterator<T> end() { return {}; }
    Iterator<const T> begin() const { return Iterator<const T>(m_head); }
    Iterator<const T> end() const { return {}; }

private:
    friend class CLinkedListIter<T>;

    static T* payloadOf(Node* node) { return node ? &node->payload : nullptr; }

    /// Takes a node out of the chain from `first` to `last` and deletes it.
    static void erase(Node* node, Node*& first, Node*& last) {
        (node->previous ? node->previous->next : first) = node->next;
        (node->next ? node->next->previous : last) = node->previous;
        delete node;
    }

    template <class... Source>
    T* append(const Source&... source) {
        Node* const last = findTail();
        try {
            m_tail = new Node{last, nullptr, T(source...)};
        } catch (const std::bad_alloc&) {
            return nullptr;
        }
        (last ? last->next : m_head) = m_tail;
        ++m_count;
        return &m_tail->payload;
    }

    void remove(Node* node) {
        if (!node)
            return;
        erase(node, m_head, m_tail);
        --m_count;
    }

    Node* findNode(int position) const {
        Node* node = position >= 0 && position < m_count ? m_head : nullptr;
        for (; node && position > 0; --position)
            node = node->next;
        return node;
    }

    /// A host that links the nodes by hand may leave the tail unset.
    Node* findTail() const {
        Node* last = m_tail ? m_tail : m_head;
        while (last && last->next)
            last = last->next;
        return last;
    }

    void swap(CLinkedList& other) noexcept {
        std::swap(m_head, other.m_head);
        std::swap(m_tail, other.m_tail);
        std::swap(m_count, other.m_count);
    }

    Node* m_head = nullptr;
    Node* m_tail = nullptr;
    int32_t m_count = 0;
};

/// A cursor over a list, which can delete the node under it. After a removal the list must not be used until
/// storeInto has brought it up to date.
template <class T>
class CLinkedListIter {
public:
    /// Stands on the list's head.
    void attach(CLinkedList<T>& list) {
        m_first = m_current = list.m_head;
        m_last = list.m_tail;
    }
    void close() { m_first = m_last = m_current = nullptr; }

    /// Null once the walk has ended.
    T* current() const { return List::payloadOf(m_current); }
    void next() {
        if (m_current)
            m_current = m_current->next;
    }

    /// Deletes the current node and stands on the next one or, when there is none, on the new last one.
    void removeCurrent() {
        if (!m_current)
            return;
        Node* const following = m_current->next;
        List::erase(m_current, m_first, m_last);
        m_current = following ? following : m_last;
    }

    /// Gives the list that the cursor was attached to the ends and the count of the nodes that remain.
    void storeInto(CLinkedList<T>& list) const {
        list.m_head = m_first;
        list.m_tail = m_last;
        list.m_count = static_cast<int32_t>(std::distance(list.begin(), list.end()));
    }

private:
    using List = CLinkedList<T>;
    using Node = typename List::Node;

    Node* m_first = nullptr;
    Node* m_last = nullptr;
    Node* m_current = nullptr;
};
