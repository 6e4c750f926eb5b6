/*
 * Loads texts through the library's loaders for files, buffers and resources, and looks them up
 * with a key and an English default. A load replaces the whole set of texts, which the library
 * keeps between calls. The later cases therefore load the test resource first, so that there is
 * something to lose.
 */
#include "resources/language_ids.h"
#include "support/temp_folder.h"
#include "support/test.h"

#include <tqui/color.h>
#include <tqui/language.h>

namespace {

CString okCaption() {
    return ReadLanguageTextDLL("OkCaption", "OK");
}

} // namespace

TEST_CASE(
    "The library gets its texts from a file, a buffer and a resource of the host, each replacing the last") {
    const TempFolder folder;
    CHECK(okCaption() == "OK");

    CHECK(InitLanguageDLL(folder.write("french.lan", "Francais\r\nOkCaption=Valider\r\nclRed=Rouge\r\n")));
    CHECK(okCaption() == "Valider");
    char name[TqUI::kColorNameSize];
    GetColorIndex(1, name);
    CHECK(CString(name) == "Rouge");

    const std::string_view buffer = "OkCaption=Aceptar, and what lies beyond the length";
    // The comma is at index 17, the length of "OkCaption=Aceptar", so the text after it must not
    // be read.
    CHECK(InitLanguageBufferDLL(buffer.data(), buffer.find(',')));
    CHECK(okCaption() == "Aceptar");
    // The French file had set this key; the buffer lacks it, and nothing of the earlier load may
    // remain.
    CHECK(CString(languageText("clRed", "Red")) == "Red");

    CHECK(InitLanguageResDLL(IDR_TEST_LANGUAGE));
    CHECK(okCaption() == "Fertig");
    CHECK(CString(languageText("cancelcaption", "Cancel")) == "Abbrechen");
}

TEST_CASE("A load with nothing to read brings the English texts back") {
    REQUIRE(InitLanguageResDLL(IDR_TEST_LANGUAGE));
    SUBCASE("missing file") {
        CHECK_FALSE(InitLanguageDLL("C:\\no such folder\\a.lan"));
    }
    SUBCASE("null path") {
        CHECK_FALSE(InitLanguageDLL(nullptr));
    }
    SUBCASE("missing resource") {
        CHECK_FALSE(InitLanguageResDLL(IDR_TEST_LANGUAGE + 1));
    }
    SUBCASE("null buffer") {
        // A null buffer or a negative length counts as an empty load that succeeds, unlike a
        // missing file or resource.
        CHECK(InitLanguageBufferDLL(nullptr, 10));
    }
    SUBCASE("negative length") {
        CHECK(InitLanguageBufferDLL("OkCaption=x", -1));
    }
    CHECK(okCaption() == "OK");
}

TEST_CASE("An absent or null key gives the caller's own default pointer") {
    REQUIRE(InitLanguageResDLL(IDR_TEST_LANGUAGE));
    const char english[] = "English";
    // Returned as const void*, so that the checks compare addresses: an equal text elsewhere would
    // not do.
    const auto answer = [](const char* key, const char* text) -> const void* {
        return ReadLanguageTextDLL(key, text);
    };
    CHECK(answer("Absent", english) == static_cast<const void*>(english));
    CHECK(answer(nullptr, english) == static_cast<const void*>(english));
    CHECK(answer("Absent", nullptr) == nullptr);
}
