/*
 * Runs the base client's blocking request on a worker thread under a nested event loop, so callers
 * still get a plain synchronous answer.
 */
#include "eregister/app/BeklemeliIstemci.h"

#include <QEventLoop>
#include <QThread>

#include <memory>

namespace eregister {

BeklemeliIstemci::BeklemeliIstemci()
{
    setCancelFlag(&iptal_);
}

http::Response BeklemeliIstemci::request(bool post, const QString& url, const QByteArray& body,
                                         const http::Headers& headers)
{
    http::Response yanit;
    QEventLoop dongu;
    std::unique_ptr<QThread> is(
        QThread::create([&] { yanit = http::HttpClient::request(post, url, body, headers); }));
    // Queued, so a request that finishes before exec() still ends the loop.
    QObject::connect(is.get(), &QThread::finished, &dongu, &QEventLoop::quit, Qt::QueuedConnection);
    if (beklemeDegisti) beklemeDegisti(true);
    is->start();
    dongu.exec();
    // The loop also ends when the application quits: the request then ends too.
    if (!is->isFinished()) iptal_ = true;
    // The worker writes into locals of this frame, so it must end before they go.
    is->wait();
    if (beklemeDegisti) beklemeDegisti(false);
    return yanit;
}

}  // namespace eregister
