// Filling a pattern's numbered places with its parts, as the catalogues'
// texts are written: the words of the window and the lines of the copied
// times.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace windowlogic {

// A pattern with its parts: Fill("%1 in %2", {"07:00 am", "Osaka"}) ==
// "07:00 am in Osaka", in one pass (a part's own "%2" stays as it is). A %n
// without a part, or any other %, stays as it is.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> parts);

}  // namespace windowlogic
