/*
 * Makes one GET with a libcurl handle of its own, gathering the body in memory through Collect,
 * and gives it back only if both the transfer and the status succeed.
 */
#include "device/http_get.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <mutex>

namespace {

struct Body {
  std::string text;
  std::size_t limit;
};

// Called by libcurl for each chunk. Returning fewer bytes than it was given makes
// curl_easy_perform fail; a body of exactly limit bytes still passes.
std::size_t Collect(char* data, std::size_t size, std::size_t count, void* user) {
  auto* body = static_cast<Body*>(user);
  std::size_t bytes = size * count;
  if (body->text.size() + bytes > body->limit) return 0;  // aborts the transfer
  body->text.append(data, bytes);
  return bytes;
}

}  // namespace

std::optional<std::string> HttpGet(const std::string& url, std::chrono::milliseconds timeout,
                                   std::size_t maxBody) {
  static std::once_flag once;
  // The global setup must come before the first handle, even when several threads call at once.
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) return std::nullopt;
  Body body{{}, maxBody};
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, std::max(1L, long(timeout.count())));  // 0 = none
  // Keeps timeouts from using signals, which suit no multi-threaded program.
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, Collect);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &body);
  if (curl_easy_perform(c) != CURLE_OK) return std::nullopt;
  long status = 0;
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
  // A 404 is still a completed transfer to libcurl, so the status needs its own test.
  if (status < 200 || status > 299) return std::nullopt;
  return std::move(body.text);
}
