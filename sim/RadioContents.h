#pragma once
// The simulated radio's contents as a document, so that they load from and save to a channel file
// exactly as the program's own files are read and written.
#include <string>

namespace larkspur {

class Document;
class RadioModel;

// Channels and both menu banks from the document into the radio (the radio's type stays as it is).
void LoadRadioContents(RadioModel& radio, const Document& doc);
// The radio's channels, menu banks and type into the document.
void StoreRadioContents(const RadioModel& radio, Document& doc);

// Reads a channel file as a radio of the radio's current type holds it; false when it cannot be read.
bool LoadRadioFile(RadioModel& radio, const std::string& path);
// Saves the radio's contents as a channel file; false when it cannot be written.
bool SaveRadioFile(const RadioModel& radio, const std::string& path);

}  // namespace larkspur
