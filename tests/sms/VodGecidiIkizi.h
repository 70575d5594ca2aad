#pragma once
// The gateway double: a loopback server in a thread of its own that answers
// each request with the next reply of its queue (a SOAP "OK …", "ERROR n", an
// HTML page, a SOAP fault with status 500, a reply slower than the client's
// limit, a dropped connection) and "OK <n>" once the queue is empty. It
// records every request raw and stops by itself after a bounded time.

#include "platform/http/HttpClient.h"
#include "sms/VodAyarlari.h"
#include "tests/support/LoopbackHttpServer.h"

#include <QMutex>
#include <QQueue>

#include <memory>

namespace smstest {

inline QByteArray SoapYaniti(const QByteArray& sonuc)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
           "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><ReceiveSMSResponse "
           "xmlns=\"http://tempuri.org/\"><ReceiveSMSResult>"
           + sonuc + "</ReceiveSMSResult></ReceiveSMSResponse></soap:Body></soap:Envelope>";
}

class VodGecidiIkizi {
public:
    explicit VodGecidiIkizi(int omurMs = 20000)
        : durum_(std::make_shared<Durum>()),
          sunucu_(
              [d = durum_](const testsupport::RecordedRequest&) {
                  QMutexLocker kilit(&d->mutex);
                  if (!d->kuyruk.isEmpty()) return d->kuyruk.dequeue();
                  return testsupport::CannedReply::ok(SoapYaniti("OK " + QByteArray::number(++d->sayac)),
                                                      "text/xml; charset=utf-8");
              },
              omurMs, testsupport::throwAwayCertificate().certificate, testsupport::throwAwayCertificate().key)
    {
        // The gateway is reached over https only; the client trusts the
        // double's throw-away certificate and nothing else of the kind.
        http::setHttpTrustedCertificates(testsupport::throwAwayCertificate().certificate);
    }
    ~VodGecidiIkizi() { http::setHttpTrustedCertificates(QString()); }
    VodGecidiIkizi(const VodGecidiIkizi&) = delete;
    VodGecidiIkizi& operator=(const VodGecidiIkizi&) = delete;

    void ekle(const testsupport::CannedReply& r)
    {
        QMutexLocker kilit(&durum_->mutex);
        durum_->kuyruk.enqueue(r);
    }
    void sonuc(const QByteArray& s) { ekle(testsupport::CannedReply::ok(SoapYaniti(s), "text/xml; charset=utf-8")); }
    void html() { ekle(testsupport::CannedReply::ok(kHtml, "text/html; charset=utf-8")); }
    void soapHatasi() { ekle(testsupport::CannedReply::ok(kSoapHatasi, "text/xml; charset=utf-8", 500)); }
    void gecikme(int ms, const QByteArray& sonuc = "OK 999")
    {
        auto r = testsupport::CannedReply::ok(SoapYaniti(sonuc), "text/xml; charset=utf-8");
        r.delayMs = ms;
        ekle(r);
    }
    void kapat() { ekle(testsupport::CannedReply::closed()); }

    QList<testsupport::RecordedRequest> istekler() const { return sunucu_.requests(); }

    sms::VodSunucusu sunucu() const
    {
        sms::VodSunucusu s;
        s.adres = sunucu_.url(QString());
        s.adAlani = QStringLiteral("http://tempuri.org/");
        return s;
    }

    static constexpr const char* kHtml = "<html><head><title>Hata</title></head><body>Servis kapal\xc4\xb1</body></html>";
    static constexpr const char* kSoapHatasi =
        "<?xml version=\"1.0\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
        "<soap:Fault><faultcode>soap:Server</faultcode><faultstring>Sunucu hatasi</faultstring></soap:Fault>"
        "</soap:Body></soap:Envelope>";

private:
    struct Durum {
        QMutex mutex;
        QQueue<testsupport::CannedReply> kuyruk;
        int sayac = 100000;
    };
    std::shared_ptr<Durum> durum_;
    testsupport::LoopbackHttpServer sunucu_;
};

}  // namespace smstest
