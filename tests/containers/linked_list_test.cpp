#include "support/test.h"

#include <tqui/linked_list.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

using List = CLinkedList<int>;
using Values = std::vector<int>;

static_assert(std::ranges::forward_range<List> && std::ranges::forward_range<const List>);
static_assert(offsetof(List::Node, next) == sizeof(void*));
static_assert(offsetof(List::Node, payload) == 2 * sizeof(void*));

/// The list as a host sees it.
struct HostView {
    List::Node* head;
    List::Node* tail;
    int32_t count;
};

List listOf(const Values& values) {
    List list;
    for (const int value : values)
        list.addTail(value);
    return list;
}

/// Checks the payloads in both directions, the count and the emptiness.
void checkHolds(const List& list, const Values& expected) {
    HostView view;
    std::memcpy(&view, static_cast<const void*>(&list), sizeof view);
    Values fromTail;
    for (const List::Node* node = view.tail; node; node = node->previous)
        fromTail.insert(fromTail.begin(), node->payload);

    CHECK(Values(list.begin(), list.end()) == expected);
    CHECK(fromTail == expected);
    CHECK(list.getCount() == std::ssize(expected));
    CHECK(list.isEmpty() == expected.empty());
}

} // namespace

TEST_CASE("a list removes a node by position or through a cursor, and stays linked both ways") {
    const struct {
        Values before;
        int position;
        Values after;
        std::optional<int> underCursor;
    } cases[] = {
        {{1, 2, 3}, 0, {2, 3}, 2}, {{1, 2, 3}, 1, {1, 3}, 3}, {{1, 2, 3}, 2, {1, 2}, 2},
        {{1, 2}, 2, {1, 2}, {}},   {{1}, 0, {}, {}},          {{}, 1, {}, {}},
    };
    for (const auto& [before, position, after, underCursor] : cases) {
        List list = listOf(before);
        list.removeAt(position);
        checkHolds(list, after);

        list = listOf(before);
        CLinkedListIter<int> cursor;
        cursor.attach(list);
        for (int i = 0; i < position; ++i)
            cursor.next();
        cursor.removeCurrent();
        CHECK((cursor.current() ? std::optional(*cursor.current()) : std::nullopt) == underCursor);
        cursor.storeInto(list);
        cursor.close();
        CHECK(cursor.current() == nullptr);
        checkHolds(list, after);
    }
}

TEST_CASE("a list has no payload outside its positions, and no tail to remove when empty") {
    List list = listOf({1, 2});
    CHECK(*list.getAt(1) == 2);
    CHECK(list.getAt(2) == nullptr);
    CHECK(list.getAt(-1) == nullptr);

    for (const Values& remaining : {Values{1}, Values{}, Values{}}) {
        list.removeTail();
        checkHolds(list, remaining);
    }
}

TEST_CASE("a list whose tail the host left unset is appended to at its real end") {
    List list = listOf({1, 2});
    const HostView view{list.nodeAt(0), nullptr, 2};
    std::memcpy(static_cast<void*>(&list), &view, sizeof view);
    *list.addTail() = 3;
    checkHolds(list, {1, 2, 3});
}

TEST_CASE("a list destroys each payload once, also of a type that holds a list of its own kind") {
    struct Tree {
        std::shared_ptr<int> token;
        CLinkedList<Tree> children;
    };
    const auto token = std::make_shared<int>();
    {
        CLinkedList<Tree> trees;
        for (int i = 0; i < 4; ++i)
            trees.addTail()->children.addTail()->token = token;
        trees.removeTail();
        trees.removeAt(0);
        CHECK(token.use_count() == 3);
    }
    CHECK(token.use_count() == 1);
}

TEST_CASE("a list is unchanged when memory runs out") {
    struct Greedy {
        Greedy() { throw std::bad_alloc(); }
    };
    CLinkedList<Greedy> list;
    CHECK(list.addTail() == nullptr);
    CHECK_THROWS_AS(list.addTailOrThrow(), std::bad_alloc);
    CHECK(list.isEmpty());
    CHECK(list.getCount() == 0);
}
