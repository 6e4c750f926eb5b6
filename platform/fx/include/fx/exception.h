// The class library's exceptions. Exhausted memory is std::bad_alloc.
#pragma once

#include <fx/api.h>

#include <stdexcept>

class CException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A read, write or seek that failed.
class CFileException : public CException {
public:
    using CException::CException;
};

/// An archive that does not hold what it should.
class CArchiveException : public CException {
public:
    using CException::CException;
};
