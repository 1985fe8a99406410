#include "platform/Zeichensatz.h"

#include <gtest/gtest.h>

TEST(Zeichensatz, UmlauteSindEinByte) {
    const std::string w = Utf8NachWindows1252("Größe Äpfel ß");
    EXPECT_EQ(w, "Gr\xF6\xDF"
                 "e \xC4pfel \xDF");
    EXPECT_EQ(Utf8NachWindows1252("Ä").size(), 1u);
    EXPECT_EQ(Windows1252NachUtf8(w), "Größe Äpfel ß");
}

TEST(Zeichensatz, UnbekanntesWirdFragezeichen) {
    struct Fall {
        const char* utf8;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {"a\u4E2Db", "a?b"},       // chinesisch
        {"\xF0\x9F\x98\x80", "?"}, // Emoji (4 Byte)
        {"x\xC3", "x?"},           // abgeschnittene Folge
        {"\xC0\x80", "??"},        // überlange Null
        {"\xFF", "?"},
        {"€ – “”", "\x80 \x96 \x93\x94"},
    };
    for (const auto& f : faelle) EXPECT_EQ(Utf8NachWindows1252(f.utf8), f.erwartet) << f.utf8;
}

TEST(Zeichensatz, AlleBytesHinUndZurueck) {
    std::string alle;
    for (int i = 1; i < 256; ++i) alle += static_cast<char>(i);
    EXPECT_EQ(Utf8NachWindows1252(Windows1252NachUtf8(alle)), alle);
}
