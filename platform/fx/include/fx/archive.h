// Storing objects in files and loading them again.
#pragma once

#include <fx/file.h>
#include <fx/object.h>

#include <concepts>
#include <string_view>

/// Lets archives create the objects of a DECLARE_SERIAL class. Define one as a global of the class's module:
/// it withdraws the class when that module is unloaded, which this library may outlive.
class FX_API CClassRegistration : fx::NonCopyable {
public:
    explicit CClassRegistration(const CRuntimeClass* runtimeClass);
    ~CClassRegistration();

    /// The registered class of that name, or null.
    static const CRuntimeClass* Find(std::string_view name);

private:
    const CRuntimeClass* m_class;
    CClassRegistration* m_next;
};

/// A sequence of objects in a file, each behind its class's name and schema. Nothing is buffered, so a
/// Serialize may work on the file directly. Throws CFileException and CArchiveException.
class FX_API CArchive : fx::NonCopyable {
public:
    enum Mode { store, load };

    CArchive(CFile& file, Mode mode) : m_file(file), m_mode(mode) {}

    bool IsStoring() const { return m_mode == store; }
    CFile& GetFile() const { return m_file; }

    /// A null object is stored as such, and loaded as null.
    void WriteObject(CObject* object);
    /// The next object, which has to be of the expected class or of one derived from it.
    std::unique_ptr<CObject> ReadObject(const CRuntimeClass* expected);

    CArchive& operator<<(CObject* object) {
        WriteObject(object);
        return *this;
    }
    template <std::derived_from<CObject> Class>
    CArchive& operator>>(std::unique_ptr<Class>& object) {
        object.reset(static_cast<Class*>(ReadObject(RUNTIME_CLASS(Class)).release()));
        return *this;
    }

private:
    void WriteWord(WORD value);
    WORD ReadWord();

    CFile& m_file;
    Mode m_mode;
};
