#pragma once
#include <string>
#include <string_view>

// The address in a what-is-my-IP answer: BODY without any CR or LF character, when that is
// an IPv4 address in dotted decimal or an IPv6 address; else "" (a portal's page, an error).
std::string AddressInAnswer(std::string_view body);
