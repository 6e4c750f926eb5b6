// The root class and its run-time class information.
#pragma once

#include <fx/api.h>

#include <memory>

class CArchive;
class CObject;

struct CRuntimeClass {
    const char* m_lpszClassName;
    const CRuntimeClass* m_pBaseClass;
    /// Makes a default-constructed instance; null for a class without dynamic creation.
    std::unique_ptr<CObject> (*m_pfnCreateObject)();
    /// The version of the class's stored form.
    WORD m_wSchema;
};

class FX_API CObject : fx::NonCopyable {
public:
    static const CRuntimeClass* GetThisClass();
    virtual const CRuntimeClass* GetRuntimeClass() const;
    virtual ~CObject();
    /// Stores the object in the archive or loads it from there. The root class has nothing to store.
    virtual void Serialize(CArchive& archive);

    bool IsKindOf(const CRuntimeClass* runtimeClass) const;
};

#define RUNTIME_CLASS(Class) (Class::GetThisClass())

#define FX_RUNTIME_CLASS(Class, Base, factory, schema)                                                       \
public:                                                                                                      \
    static const CRuntimeClass* GetThisClass() {                                                             \
        static const CRuntimeClass info{#Class, Base::GetThisClass(), factory, schema};                      \
        return &info;                                                                                        \
    }                                                                                                        \
    const CRuntimeClass* GetRuntimeClass() const override {                                                  \
        return GetThisClass();                                                                               \
    }

/// First in a class body: gives the class run-time class information.
#define DECLARE_DYNAMIC(Class, Base) FX_RUNTIME_CLASS(Class, Base, nullptr, 0)

/// As DECLARE_DYNAMIC, and the run-time class can create instances.
#define DECLARE_DYNCREATE(Class, Base) DECLARE_SERIAL(Class, Base, 0)

/// As DECLARE_DYNCREATE, for a class that overrides Serialize. Archives find it through a CClassRegistration.
#define DECLARE_SERIAL(Class, Base, schema)                                                                  \
    FX_RUNTIME_CLASS(                                                                                        \
        Class, Base, []() -> std::unique_ptr<CObject> { return std::make_unique<Class>(); }, schema)
