// Damaged input that is the same on every machine, given its seed.
//
// A case that fails, crashes or hangs is reported with its seed. The environment variable TQUI_SEEDS replaces
// the seeds of every test: "17" runs that one again, and "1-50000" looks further than the usual run does.
#pragma once

#include <fx/string.h>

#include <functional>
#include <string>

class Mutator {
public:
    explicit Mutator(unsigned seed) : m_state(seed) {}

    /// A number from 0 to `limit` - 1.
    size_t below(size_t limit);

    template <class Range>
    auto oneOf(const Range& choices) {
        return choices[below(std::size(choices))];
    }

    /// The bytes after one to three mishaps: cut short, or with a part changed, lost, repeated or added.
    std::string damaged(std::string bytes);

    /// Gives values in and below a key of HKEY_CURRENT_USER extreme contents, and other types and sizes.
    void damageRegistry(const CString& key);

private:
    void damageOnce(std::string& bytes);
    std::string extremeContents(DWORD type, const std::string& bytes);

    uint64_t m_state;
};

/// Runs `test` for the seeds 1 to `count`. A crash or a hang ends the program.
void forEachSeed(unsigned count, const std::function<void(Mutator&)>& test);

/// Gives `read` the path of a file of that name, which holds `valid` and then a damaged copy for each seed.
/// `read` tells whether it accepted the file. It has to accept the valid one, and change neither a file nor
/// the registry.
void readDamagedFiles(const char* name, const std::string& valid, unsigned count,
                      const std::function<bool(const CString& path)>& read);

/// Calls `store` to fill the registry and then, for each seed, damages what it stored and calls `read`, which
/// must leave the registry as it finds it.
void readDamagedRegistry(unsigned count, const std::function<void()>& store,
                         const std::function<void()>& read);
