#pragma once

#include <fx/string.h>
#include <tqui/pdf_info.h>

class CPdfInfo final : public TqUI::IPdfInfo {
public:
    void copyFrom(const IPdfInfo* other) override;
    bool hasSecurity() const override;

    bool getEncrypt() const override { return m_encrypt; }
    const char* getTitle() const override { return m_title; }
    const char* getAuthor() const override { return m_author; }
    const char* getSubject() const override { return m_subject; }
    const char* getKeywords() const override { return m_keywords; }
    const char* getProducer() const override { return m_producer; }
    const char* getPassword() const override { return m_password; }
    const char* getSpareText() const override { return m_spareText; }
    bool getAllowCopy() const override { return m_allowCopy; }
    bool getAllowPrint() const override { return m_allowPrint; }
    bool getAllowEdit() const override { return m_allowEdit; }

    void setTitle(const char* text) override { m_title = text; }
    void setAuthor(const char* text) override { m_author = text; }
    void setSubject(const char* text) override { m_subject = text; }
    void setKeywords(const char* text) override { m_keywords = text; }
    void setProducer(const char* text) override { m_producer = text; }
    void setPassword(const char* text) override { m_password = text; }
    void setSpareText(const char* text) override { m_spareText = text; }
    void setEncrypt(bool encrypt) override { m_encrypt = encrypt; }
    void setAllowCopy(bool allow) override { m_allowCopy = allow; }
    void setAllowPrint(bool allow) override { m_allowPrint = allow; }
    void setAllowEdit(bool allow) override { m_allowEdit = allow; }

    bool saveToRegistry(const char* keyPrefix) override;
    bool loadFromRegistry(const char* keyPrefix) override;

private:
    template <class Field>
    struct Stored {
        const char* valueName;
        Field CPdfInfo::*field;
    };
    static const Stored<CString> kStoredTexts[];
    /// The registry holds what is refused, the fields what is allowed.
    static const Stored<bool> kStoredRefusals[];

    CString m_title;
    CString m_author;
    CString m_subject;
    CString m_keywords;
    CString m_producer;
    CString m_password;
    CString m_spareText;
    bool m_allowCopy = false;
    bool m_allowPrint = false;
    bool m_allowEdit = false;
    bool m_encrypt = false;
};
