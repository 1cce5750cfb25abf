#pragma once
// The language the windows speak: the program's catalogue for it, compiled into the program, and Qt's
// own for its buttons and dialogs, from Qt's translations folder. English needs neither; a catalogue
// that is missing leaves its texts in English without a word.
#include <QString>

namespace larkspur {

// Installs the catalogues of `language` ("en", "es", "de", "fr", "ja") in place of those installed
// before. Returns whether the program's own catalogue was found ("en" always counts as found).
bool SpeakLanguage(const QString& language);

// The language spoken now: "en" until SpeakLanguage installed another.
QString SpokenLanguage();

// At start-up: the language of the settings' choice or, for "System", the desktop's.
void SpeakChosenLanguage();

// The language's own name for the language menu: "Deutsch", "日本語"; "English" for "en".
QString NativeLanguageName(const QString& language);

}  // namespace larkspur
