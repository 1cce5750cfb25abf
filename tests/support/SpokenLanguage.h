#pragma once
// The window program in one of its languages for the lifetime of the object; English again after it.
#include "ui/common/ProgramLanguage.h"

#include <QString>
#include <gtest/gtest.h>

namespace larkspur::test {

class SpokenLanguageScope {
public:
    explicit SpokenLanguageScope(const char* language)
    {
        EXPECT_TRUE(SpeakLanguage(QString::fromLatin1(language))) << "no catalogue for " << language;
    }
    ~SpokenLanguageScope() { SpeakLanguage(QStringLiteral("en")); }
    SpokenLanguageScope(const SpokenLanguageScope&) = delete;
    SpokenLanguageScope& operator=(const SpokenLanguageScope&) = delete;
};

// The program's languages, English first.
inline constexpr const char* kProgramLanguages[] = {"en", "es", "de", "fr", "ja"};

}  // namespace larkspur::test
