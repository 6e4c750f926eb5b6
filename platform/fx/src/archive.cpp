#include <fx/archive.h>

#include <string>

namespace {

constexpr WORD kNullTag = 0;
/// Followed by the schema, the length of the class name, the name and the object's own data.
constexpr WORD kClassTag = 0xFFFF;

constinit CClassRegistration* g_registrations = nullptr;

} // namespace

CClassRegistration::CClassRegistration(const CRuntimeClass* runtimeClass)
    : m_class(runtimeClass), m_next(std::exchange(g_registrations, this)) {}

CClassRegistration::~CClassRegistration() {
    CClassRegistration** link = &g_registrations;
    while (*link != this)
        link = &(*link)->m_next;
    *link = m_next;
}

const CRuntimeClass* CClassRegistration::Find(std::string_view name) {
    for (const CClassRegistration* entry = g_registrations; entry; entry = entry->m_next)
        if (name == entry->m_class->m_lpszClassName)
            return entry->m_class;
    return nullptr;
}

void CArchive::WriteObject(CObject* object) {
    WriteWord(object ? kClassTag : kNullTag);
    if (!object)
        return;
    const CRuntimeClass* runtimeClass = object->GetRuntimeClass();
    const std::string_view name = runtimeClass->m_lpszClassName;
    WriteWord(runtimeClass->m_wSchema);
    WriteWord(static_cast<WORD>(name.size()));
    m_file.Write(name.data(), name.size());
    object->Serialize(*this);
}

std::unique_ptr<CObject> CArchive::ReadObject(const CRuntimeClass* expected) {
    const WORD tag = ReadWord();
    if (tag == kNullTag)
        return nullptr;
    if (tag != kClassTag)
        throw CArchiveException("The archive holds no object here.");

    const WORD schema = ReadWord();
    std::string name(ReadWord(), '\0');
    m_file.ReadExactly(name.data(), name.size());
    const CRuntimeClass* stored = CClassRegistration::Find(name);
    if (!stored || stored->m_wSchema != schema)
        throw CArchiveException("The archive holds an object of an unknown class or version.");

    auto object = stored->m_pfnCreateObject();
    if (!object->IsKindOf(expected))
        throw CArchiveException("The archive holds an object of another class.");
    object->Serialize(*this);
    return object;
}

void CArchive::WriteWord(WORD value) {
    m_file.Write(&value, sizeof value);
}

WORD CArchive::ReadWord() {
    WORD value;
    m_file.ReadExactly(&value, sizeof value);
    return value;
}
