#pragma once
// The HTTP client of the tool's start (the version text, the page-constants
// list): each request runs on a worker thread while the caller's thread keeps
// handling window events in a local loop, so the window paints and its
// "Kapat" works while a server is slow or never answers. The request is
// bounded by the client's limits and can be cancelled from the window; a
// cancelled request fails with CURLE_ABORTED_BY_CALLBACK.

#include "platform/http/HttpClient.h"

#include <atomic>
#include <functional>

namespace eregister {

class BeklemeliIstemci : public http::HttpClient {
public:
    BeklemeliIstemci();

    // Told true when a request starts waiting and false when it is over.
    std::function<void(bool bekliyor)> beklemeDegisti;

    // Ends the running request (if any) and refuses the next ones until
    // `iptalKaldir`.
    void iptal() { iptal_ = true; }
    void iptalKaldir() { iptal_ = false; }
    bool iptalEdildi() const { return iptal_; }

protected:
    http::Response request(bool post, const QString& url, const QByteArray& body,
                           const http::Headers& headers) override;

private:
    std::atomic<bool> iptal_{false};
};

}  // namespace eregister
