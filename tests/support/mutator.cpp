#include "support/mutator.h"

#include "support/registry_snapshot.h"
#include "support/temp_folder.h"
#include "support/test.h"

#include <fx/handle.h>

#include <cfloat>
#include <cmath>
#include <csignal>
#include <cstdio>

namespace {

/// Above every key of the library.
constexpr const char* kVendorKey = "Software\\Korvane";
constexpr DWORD kHangMilliseconds = 30'000;

constexpr uint32_t kIntegers[] = {
    0,      1,      2,       3,         9,       16,      32,       255,          256,     0x7FFF,
    0x8000, 0xFFFF, 0x10000, 1'000'000, 1 << 26, INT_MAX, 1u << 31, UINT_MAX - 1, UINT_MAX};
constexpr double kReals[] = {0, -1, 1e-9, DBL_TRUE_MIN, 999, 1e5, 3e9, -3e9, 1e300, -DBL_MAX, INFINITY, NAN};
constexpr float kFloats[] = {-1, FLT_TRUE_MIN, 100, FLT_MAX, -INFINITY, NAN};
constexpr const char* kNumerals[] = {
    "",      "0",    "-1",    "256",   "32768", "2147483647", "-2147483648", "4294967296", "1e9",
    "1e-40", "1e49", "-1e49", "1e308", "1e999", "1e-320",     "nan",         "inf"};
constexpr const char* kMarks[] = {"\r\n", "\n\n", "=", "|", ",", "*",    "~",    "%s%n",
                                  "\\",   "..\\", "{", "}", "[", "\x81", "\xFF", "W"};
constexpr size_t kRunLengths[] = {1, 1, 1, 2, 130, 260, 512, 5000};
constexpr DWORD kValueTypes[] = {REG_NONE,  REG_SZ,       REG_EXPAND_SZ, REG_BINARY,
                                 REG_DWORD, REG_MULTI_SZ, REG_QWORD};
constexpr size_t kValueSizes[] = {0, 1, 3, 4, 7, 8, 9, 65, 5000};

template <class T>
std::string bytesOf(T value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

/// While it lives, a crash or a hang ends the program with a line that tells how to run the case again.
class Watchdog : fx::NonCopyable {
public:
    explicit Watchdog(unsigned seed)
        : m_trapHandler(AddVectoredExceptionHandler(true, onException)),
          m_outerFilter(SetUnhandledExceptionFilter(onCrash)),
          m_outerAbortHandler(std::signal(SIGABRT, [](int) { giveUp("aborted"); })) {
        s_seed = seed;
        CreateTimerQueueTimer(&m_timer, nullptr, onTimeout, nullptr, kHangMilliseconds, 0, 0);
    }

    ~Watchdog() {
        DeleteTimerQueueTimer(nullptr, m_timer, nullptr);
        std::signal(SIGABRT, m_outerAbortHandler);
        SetUnhandledExceptionFilter(m_outerFilter);
        RemoveVectoredExceptionHandler(m_trapHandler);
    }

private:
    static void giveUp(const char* reason) {
        std::printf("FATAL: the test \"%s\" %s with TQUI_SEEDS=%u\n", currentTestName(), reason, s_seed);
        std::fflush(stdout);
        TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
    }

    static void CALLBACK onTimeout(void*, BOOLEAN) { giveUp("hung"); }

    static LONG CALLBACK onCrash(EXCEPTION_POINTERS* crash) {
        const EXCEPTION_RECORD& record = *crash->ExceptionRecord;
        giveUp(CString::Format("crashed (%08lX at %p)", record.ExceptionCode, record.ExceptionAddress));
        return EXCEPTION_CONTINUE_SEARCH;
    }

    /// The system may swallow what a window procedure raises, so the checked build's traps are caught first.
    static LONG CALLBACK onException(EXCEPTION_POINTERS* raised) {
        const bool isTrap = raised->ExceptionRecord->ExceptionCode == EXCEPTION_ILLEGAL_INSTRUCTION;
        return isTrap ? onCrash(raised) : EXCEPTION_CONTINUE_SEARCH;
    }

    static inline unsigned s_seed = 0;

    void* m_trapHandler;
    LPTOP_LEVEL_EXCEPTION_FILTER m_outerFilter;
    void (*m_outerAbortHandler)(int);
    HANDLE m_timer = nullptr;
};

} // namespace

size_t Mutator::below(size_t limit) {
    // SplitMix64, whose neighbouring seeds give unrelated sequences.
    uint64_t bits = m_state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return static_cast<size_t>((bits ^ bits >> 31) % limit);
}

std::string Mutator::damaged(std::string bytes) {
    for (size_t mishaps = 1 + below(3); mishaps > 0 && !bytes.empty(); --mishaps)
        damageOnce(bytes);
    return bytes;
}

void Mutator::damageOnce(std::string& bytes) {
    // Counts and sizes stand near the start of a file.
    constexpr size_t kHeaderSize = 64;
    const size_t at = below(below(4) == 0 ? std::min(bytes.size(), kHeaderSize) : bytes.size());
    const size_t length = 1 + below(24);
    const auto overwrite = [&](const std::string& part) { bytes.replace(at, part.size(), part); };

    switch (below(12)) {
    case 0:
        bytes.resize(at);
        break;
    case 1:
        bytes.erase(at, length);
        break;
    case 2:
        bytes.insert(at, bytes.substr(at, length));
        break;
    case 3:
        bytes[at] = static_cast<char>(bytes[at] ^ 1 << below(CHAR_BIT));
        break;
    case 4:
        overwrite(bytesOf(static_cast<BYTE>(oneOf(kIntegers))));
        break;
    case 5:
    case 6:
        overwrite(bytesOf(oneOf(kIntegers)));
        break;
    case 7:
        overwrite(bytesOf(oneOf(kReals)));
        break;
    case 8: {
        const char* mark = oneOf(kMarks);
        for (size_t count = oneOf(kRunLengths); count > 0; --count)
            bytes.insert(at, mark);
        break;
    }
    default: {
        constexpr const char* kNumeric = "0123456789.-";
        const size_t first = std::min(bytes.find_first_of(kNumeric, at), bytes.size());
        bytes.replace(first, bytes.find_first_not_of(kNumeric, first) - first, oneOf(kNumerals));
    }
    }
}

void Mutator::damageRegistry(const CString& key) {
    // A reader may stop at the first value of a wrong type, and then never meets the extreme ones behind it.
    constexpr size_t kRetypedOfEight[] = {0, 0, 1, 8};
    const size_t retyped = oneOf(kRetypedOfEight);
    const size_t extreme = 2 + below(7);

    RegistrySnapshot snapshot = snapshotOf(key);
    for (auto& [path, values] : snapshot) {
        for (auto& [name, value] : values) {
            if (below(8) < extreme)
                value.bytes = extremeContents(value.type, value.bytes);
            if (below(8) < retyped) {
                value.type = oneOf(kValueTypes);
                value.bytes.resize(oneOf(kValueSizes), '\xFF');
            }
        }
    }
    restore(snapshot);
}

std::string Mutator::extremeContents(DWORD type, const std::string& bytes) {
    if (type == REG_DWORD)
        return bytesOf(oneOf(kIntegers));
    if (type == REG_BINARY && bytes.size() == sizeof(double))
        return bytesOf(oneOf(kReals));
    if (type == REG_BINARY && bytes.size() == sizeof(float))
        return bytesOf(oneOf(kFloats));
    return damaged(bytes);
}

void forEachSeed(unsigned count, const std::function<void(Mutator&)>& test) {
    unsigned first = 1, last = count;
    if (const char* wanted = std::getenv("TQUI_SEEDS");
        wanted && std::sscanf(wanted, "%u-%u", &first, &last) == 1)
        last = first;

    for (unsigned seed = first; seed <= last; ++seed) {
        INFO("TQUI_SEEDS=", seed);
        const Watchdog watchdog(seed);
        Mutator mutator(seed);
        CHECK_NOTHROW(test(mutator));
    }
}

void readDamagedFiles(const char* name, const std::string& valid, unsigned count,
                      const std::function<bool(const CString& path)>& read) {
    INFO(doctest::String(name));
    const TempFolder folder;
    const RegistrySnapshot stored = snapshotOf(kVendorKey);
    REQUIRE(read(folder.write(name, valid)));

    forEachSeed(count, [&](Mutator& mutator) {
        const std::string bytes = mutator.damaged(valid);
        read(folder.write(name, bytes));
        CHECK((fileContents(folder.path(name)) == bytes));
    });
    CHECK((snapshotOf(kVendorKey) == stored));
}

void readDamagedRegistry(unsigned count, const std::function<void()>& store,
                         const std::function<void()>& read) {
    store();
    const RegistrySnapshot valid = snapshotOf(kVendorKey);
    REQUIRE(!valid.empty());

    forEachSeed(count, [&](Mutator& mutator) {
        restore(valid);
        mutator.damageRegistry(kVendorKey);
        const RegistrySnapshot damaged = snapshotOf(kVendorKey);
        read();
        CHECK((snapshotOf(kVendorKey) == damaged));
    });
}
