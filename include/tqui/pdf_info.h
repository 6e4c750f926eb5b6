// The document information and security options that the host writes into a PDF file.
#pragma once

#include <tqui/api.h>

namespace TqUI {

/// The order of the operations is part of the binary interface. A text that a getter returns is valid until
/// that field next changes; a null text empties a field.
class TQUI_API IPdfInfo {
public:
    /// Takes over everything but the spare text. Null changes nothing.
    virtual void copyFrom(const IPdfInfo* other) = 0;
    /// Whether encryption is on and has something to protect: a password, or a permission that is refused.
    virtual bool hasSecurity() const = 0;

    virtual bool getEncrypt() const = 0;
    virtual const char* getTitle() const = 0;
    virtual const char* getAuthor() const = 0;
    virtual const char* getSubject() const = 0;
    virtual const char* getKeywords() const = 0;
    virtual const char* getProducer() const = 0;
    /// The password that opens the document, as plain text; empty for none.
    virtual const char* getPassword() const = 0;
    /// The host's own: never shown, copied or stored.
    virtual const char* getSpareText() const = 0;
    virtual bool getAllowCopy() const = 0;
    virtual bool getAllowPrint() const = 0;
    virtual bool getAllowEdit() const = 0;

    virtual void setTitle(const char* text) = 0;
    virtual void setAuthor(const char* text) = 0;
    virtual void setSubject(const char* text) = 0;
    virtual void setKeywords(const char* text) = 0;
    virtual void setProducer(const char* text) = 0;
    virtual void setPassword(const char* text) = 0;
    virtual void setSpareText(const char* text) = 0;
    virtual void setEncrypt(bool encrypt) = 0;
    virtual void setAllowCopy(bool allow) = 0;
    virtual void setAllowPrint(bool allow) = 0;
    virtual void setAllowEdit(bool allow) = 0;

    /// Stores all but the producer and the spare text under HKEY_CURRENT_USER, in the key `keyPrefix` +
    /// "pdf_info"; so the prefix ends with a backslash. Only the same user can read the password back. False
    /// unless everything was stored.
    virtual bool saveToRegistry(const char* keyPrefix) = 0;
    /// A value that is missing or unreadable leaves its field as it is. False when there is no such key.
    virtual bool loadFromRegistry(const char* keyPrefix) = 0;

protected:
    ~IPdfInfo() = default;
};

static_assert(sizeof(IPdfInfo) == sizeof(void*));

} // namespace TqUI

/// Settings with empty texts, no encryption and no permissions.
TQUI_FUNCTION TqUI::IPdfInfo* createPdfInfo();
/// Accepts null.
TQUI_FUNCTION void releasePdfInfo(TqUI::IPdfInfo* info);

/// Lets the user edit the settings, which change only when the result is true. Storing them is up to the
/// host. Null shows nothing.
TQUI_FUNCTION bool showPdfInfoDlg(TqUI::IPdfInfo* info);
