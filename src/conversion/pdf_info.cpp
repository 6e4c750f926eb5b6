#include "conversion/pdf_info.h"

#include "conversion/protected_text.h"

#include <fx/registry.h>

namespace {

constexpr char kKeyName[] = "pdf_info";
constexpr char kPassword[] = "Password";
constexpr char kEncrypt[] = "Encrypt";

std::optional<CString> readPassword(const CRegKey& key) {
    const auto stored = key.readBinary(kPassword);
    // Earlier versions stored a plain string.
    return stored ? unprotectText(*stored) : key.readString(kPassword);
}

} // namespace

const CPdfInfo::Stored<CString> CPdfInfo::kStoredTexts[] = {
    {"Title", &CPdfInfo::m_title},
    {"Author", &CPdfInfo::m_author},
    {"Subject", &CPdfInfo::m_subject},
    {"Keywords", &CPdfInfo::m_keywords},
};

const CPdfInfo::Stored<bool> CPdfInfo::kStoredRefusals[] = {
    {"NoCopy", &CPdfInfo::m_allowCopy},
    {"NoPrint", &CPdfInfo::m_allowPrint},
    {"NoEdit", &CPdfInfo::m_allowEdit},
};

void CPdfInfo::copyFrom(const IPdfInfo* other) {
    if (!other)
        return;
    setTitle(other->getTitle());
    setAuthor(other->getAuthor());
    setSubject(other->getSubject());
    setKeywords(other->getKeywords());
    setProducer(other->getProducer());
    setEncrypt(other->getEncrypt());
    setPassword(other->getPassword());
    setAllowCopy(other->getAllowCopy());
    setAllowPrint(other->getAllowPrint());
    setAllowEdit(other->getAllowEdit());
}

bool CPdfInfo::hasSecurity() const {
    return m_encrypt && !(m_password.IsEmpty() && m_allowCopy && m_allowPrint && m_allowEdit);
}

bool CPdfInfo::saveToRegistry(const char* keyPrefix) {
    const auto password = protectText(m_password);
    if (!keyPrefix || !password)
        return false;
    const CRegKey key = CRegKey::create(CString(keyPrefix) + kKeyName);
    bool stored = true;
    for (const auto& [valueName, text] : kStoredTexts)
        stored &= key.writeString(valueName, this->*text);
    stored &= key.writeBinary(kPassword, *password);
    stored &= key.writeBool(kEncrypt, m_encrypt);
    for (const auto& [valueName, allowed] : kStoredRefusals)
        stored &= key.writeBool(valueName, !(this->*allowed));
    return stored;
}

bool CPdfInfo::loadFromRegistry(const char* keyPrefix) {
    const CRegKey key = CRegKey::open(CString(keyPrefix) + kKeyName);
    if (!keyPrefix || !key)
        return false;
    for (const auto& [valueName, text] : kStoredTexts)
        this->*text = key.readString(valueName).value_or(this->*text);
    m_password = readPassword(key).value_or(m_password);
    m_encrypt = key.readBool(kEncrypt).value_or(m_encrypt);
    for (const auto& [valueName, allowed] : kStoredRefusals)
        if (const auto refused = key.readBool(valueName))
            this->*allowed = !*refused;
    return true;
}

TqUI::IPdfInfo* createPdfInfo() {
    return new CPdfInfo;
}

void releasePdfInfo(TqUI::IPdfInfo* info) {
    delete static_cast<CPdfInfo*>(info);
}
