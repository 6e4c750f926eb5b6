// For pinning the order of an interface's operations.
#pragma once

#include <bit>
#include <cstddef>

/// The position of a virtual operation in its table. A pointer to one holds 1 + its offset there.
template <class Operation>
int slotOf(Operation operation) {
    struct Representation {
        size_t offsetPlusOne;
        ptrdiff_t thisAdjustment;
    };
    return static_cast<int>(std::bit_cast<Representation>(operation).offsetPlusOne / sizeof(void*));
}

/// Whether the operations follow each other in their interface, in this order, from the slot `first`.
template <class... Operations>
bool occupySlotsFrom(int first, Operations... operations) {
    int slot = first;
    return ((slotOf(operations) == slot++) && ...);
}

/// Whether the operations are the first ones of their interface, in this order.
template <class... Operations>
bool occupySlotsInOrder(Operations... operations) {
    return occupySlotsFrom(0, operations...);
}
