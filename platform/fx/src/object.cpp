#include <fx/object.h>

#include <cstring>

const CRuntimeClass* CObject::GetThisClass() {
    static const CRuntimeClass info{"CObject", nullptr, nullptr, 0};
    return &info;
}

const CRuntimeClass* CObject::GetRuntimeClass() const {
    return GetThisClass();
}

CObject::~CObject() = default;

void CObject::Serialize(CArchive&) {}

bool CObject::IsKindOf(const CRuntimeClass* runtimeClass) const {
    // By name: each module has its own copy of the record of a class that it uses.
    for (const CRuntimeClass* own = GetRuntimeClass(); own; own = own->m_pBaseClass)
        if (std::strcmp(own->m_lpszClassName, runtimeClass->m_lpszClassName) == 0)
            return true;
    return false;
}
