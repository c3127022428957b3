#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

// Text from a document on its way to a terminal: every control character (C0
// including tab and line breaks, DEL, and the C1 range U+0080 to U+009F) and every
// byte that is not UTF-8 is shown escaped as \xHH (C1 as \u00HH), so that a file
// can neither move the cursor, colour the screen nor break a line of output.
// Other text is shown as it is.
std::string TerminalText(std::string_view text);

// A copy of value with every key and string passed through TerminalText.
nlohmann::ordered_json TerminalTexts(const nlohmann::ordered_json& value);

// JSON text with DEL and the C1 range, which JSON may carry raw, written as \u
// escapes instead (the JSON means the same).
std::string TerminalJson(const std::string& json);
