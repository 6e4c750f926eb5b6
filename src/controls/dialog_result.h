#pragma once

#include <tqui/api.h>

/// What a dialog export answers for the result of DoModal.
constexpr int resultCode(int modalResult) {
    return modalResult == IDOK ? TqUI::kOk : TqUI::kCancelled;
}
