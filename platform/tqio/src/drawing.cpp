// No drawing format is read yet, so there are no drawings and no previews.
#include <tqio/tqio.h>

CDrawing* CDrawing::CreateDrawing(int) {
    return nullptr;
}

void CDrawing::DeleteDrawing(CDrawing*) {}

bool lpppw(const wchar_t*, BYTE** data, uint32_t* size) {
    *data = nullptr;
    *size = 0;
    return false;
}

bool lppp(const char* path, BYTE** data, uint32_t* size) {
    return lpppw(tq_A2U(path), data, size);
}

void ppll(BYTE**) {}
