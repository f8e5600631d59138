#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace compute {

// A message with %1 … %9 replaced by the texts given, in one pass, so that a text put in is
// never read again; a % followed by anything else stays as it is. Every message of the program
// (computations, design files, the batch runner, the windows) names its blanks this way.
std::string formatMessage(std::string_view pattern, std::initializer_list<std::string> texts);

// The sign that an export worked: "Записан 1 файл в «…»", "Записано 3 файла в «…»", "Записано 14
// файлов в «…»", the verb and the noun agreeing with count as Russian has them.
std::string writtenFilesMessage(int count, const std::string &folder);

} // namespace compute
