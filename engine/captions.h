// Small texts that many windows put together in the same way.
#pragma once

#include <string>
#include <string_view>

namespace vantrell {

// The start of a caption followed by the name, or by "(unnamed)".
std::string MakeNamedCaption(std::string_view start, std::string_view name);
// "&3 Name" or "1&2 Name": the last digit is the mnemonic.
std::string MakeNumberedMenuText(int number, std::string_view name);

// Whether a character may stand in a text that is read from a file.
bool IsTextChar(char c);

}  // namespace vantrell
