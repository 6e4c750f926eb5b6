/*
 * Stores an object and a null pointer in memory, loads them back, and then breaks one condition in
 * each subcase. `load` opens a new file over `bytes` each time, so a subcase spoils the input by
 * changing `bytes`.
 */
#include "support/test.h"

#include <fx/archive.h>

namespace {

class CCounter : public CObject {
    DECLARE_SERIAL(CCounter, CObject, 3)

    void Serialize(CArchive& archive) override {
        if (archive.IsStoring())
            archive.GetFile().Write(&m_count, sizeof m_count);
        else
            archive.GetFile().ReadExactly(&m_count, sizeof m_count);
    }

    int m_count = 0;
};

class CUnrelated : public CObject {
    DECLARE_DYNAMIC(CUnrelated, CObject)
};

} // namespace

TEST_CASE("an archive recreates the objects of a class for as long as it is registered") {
    std::optional<CClassRegistration> registration(std::in_place, RUNTIME_CLASS(CCounter));
    CCounter counter;
    counter.m_count = 42;
    CMemFile stored;
    CArchive(stored, CArchive::store) << &counter << nullptr;
    std::vector<BYTE> bytes(stored.GetBytes().begin(), stored.GetBytes().end());

    // `second` starts out filled, so finding it null later proves that the stored null was read.
    std::unique_ptr<CCounter> first, second = std::make_unique<CCounter>();
    const auto load = [&](auto& object) {
        CMemFile file(bytes);
        CArchive(file, CArchive::load) >> object >> second;
    };
    load(first);
    CHECK(first->m_count == 42);
    CHECK(second == nullptr);

    SUBCASE("not as another class") {
        std::unique_ptr<CUnrelated> unrelated;
        CHECK_THROWS_AS(load(unrelated), CArchiveException);
    }
    SUBCASE("not from another schema") {
        // The low byte of the schema, which DECLARE_SERIAL set to 3.
        bytes[2] = 4;
        CHECK_THROWS_AS(load(first), CArchiveException);
    }
    SUBCASE("not from a cut file") {
        // A file that ends early is reported as a file error, not as an archive error.
        bytes.resize(9);
        CHECK_THROWS_AS(load(first), CFileException);
    }
    SUBCASE("not once the class is withdrawn") {
        registration.reset();
        CHECK_THROWS_AS(load(first), CArchiveException);
    }
}
