#pragma once

#include <map>
#include <string>

namespace rezadiv::test {

// Every file of a ZIP archive (an XLSX workbook) by its name, unpacked; empty
// when the archive cannot be read.
std::map<std::string, std::string> ReadZipEntries(const std::string& path);

}  // namespace rezadiv::test
