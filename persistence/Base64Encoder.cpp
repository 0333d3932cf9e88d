/*
 * Defines the shared Base64 variants, which differ in their last two characters and in padding;
 * the constructor completes the 64-character alphabet.
 */
#include "persistence/Base64Encoder.h"

namespace game {

const Base64Encoder Base64Encoder::Default('+', '/', true);
const Base64Encoder Base64Encoder::DefaultNoPadding('+', '/', false);
const Base64Encoder Base64Encoder::UrlEncoding('-', '_', false);
const Base64Encoder Base64Encoder::XmlEncoding('_', ':', false);
const Base64Encoder Base64Encoder::RegExEncoding('!', '-', false);
const Base64Encoder Base64Encoder::FileEncoding('+', '-', false);

Base64Encoder::Base64Encoder(char plusChar, char slashChar, bool paddingEnabled)
    : PlusChar(plusChar), SlashChar(slashChar) {
    CharacterSet = std::string(CharacterSetBase) + plusChar + slashChar;
    PaddingEnabled = paddingEnabled;
    // Must come last: Create() builds the decoding table from CharacterSet.
    Create();
}

}  // namespace game
