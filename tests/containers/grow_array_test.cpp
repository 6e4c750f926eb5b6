#include "containers/grow_array.h"
#include "support/test.h"

TEST_CASE("an array reallocates to 512 beyond the size that exceeds it, and keeps its elements") {
    CGrowArray<int> array;
    std::vector<int> expected, reallocatedAt;
    for (int size = 1; size <= 1100; ++size) {
        const int* before = array.getData();
        array.append(size);
        expected.push_back(size);
        if (array.getData() != before)
            reallocatedAt.push_back(size);
    }
    CHECK(reallocatedAt == std::vector{1, 514, 1027});
    CHECK(std::ranges::equal(array, expected));

    const int* storage = array.getData();
    CHECK(array.setSize(0) == storage);
    array.removeAll();
    CHECK(array.getData() == nullptr);
    CHECK(array.setSize(0) != nullptr);
}

TEST_CASE("an array can append one of its own elements while it reallocates") {
    CGrowArray<double> array;
    array.append(2.5);
    array.setSize(513);
    array.append(*array.elementAt(0));
    CHECK(*array.elementAt(513) == 2.5);
}

TEST_CASE("an array refuses a size that it cannot hold, and stays as it was") {
    CGrowArray<double> array;
    array.append(2.5);
    for (const int size : {-1, 0x20000000, INT_MAX}) {
        CHECK(array.setSize(size) == nullptr);
        CHECK(std::ranges::equal(array, std::vector{2.5}));
    }
}
