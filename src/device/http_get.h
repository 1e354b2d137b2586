#pragma once
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

// One blocking HTTP or HTTPS GET of url (redirects followed, at most five, to HTTP or
// HTTPS only). Gives the body of a 2xx answer, or nothing on any failure: a bad URL, name
// resolution, connection, an error status, a body over maxBody bytes, or the whole exchange
// taking longer than timeout.
std::optional<std::string> HttpGet(const std::string& url, std::chrono::milliseconds timeout,
                                   std::size_t maxBody);
