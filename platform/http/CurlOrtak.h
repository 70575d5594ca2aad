#pragma once
// What the HTTP client and the mail sender share of libcurl: its one-time
// global start and the owners that free its handles.

#include <curl/curl.h>

#include <mutex>

namespace http::curl {

inline void initialiseOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct EasyDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct ListDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

}  // namespace http::curl
